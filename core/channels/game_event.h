#pragma once

#include "core/game.h"

namespace Game {

class GameEventListener;

/// A channel that code raises without knowing who listens; scene data decides what happens.
class GameEvent : public Asset {
public:
    static void Describe(TypeInfo<GameEvent>& type);

    /// The latest listener answers first.
    void Raise();
    void RegisterListener(GameEventListener& listener);
    void UnregisterListener(GameEventListener& listener);

private:
    bool IsRegistered(const Ref<GameEventListener>& listener) const;

    std::vector<Ref<GameEventListener>> eventListeners;
};

/// Answers a channel with calls bound in data, while it is enabled.
class GameEventListener : public Component {
public:
    static void Describe(TypeInfo<GameEventListener>& type);

    void OnEventRaised() { Response(); }

    Ref<GameEvent> Event;
    BoundEvent<> Response;

private:
    void OnEnable() override { Event->RegisterListener(*this); }
    void OnDisable() override { Event->UnregisterListener(*this); }
};

} // namespace Game
