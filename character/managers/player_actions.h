#pragma once

#include "core/game.h"

namespace Game {

class StuffHelper;

/// What a form hands to its actions.
class IPlayerContext {
public:
    virtual ~IPlayerContext() = default;
    virtual Ref<StuffHelper> GetStuffHelper() = 0;
};

enum class PlayerActionTriggerTypes {
    Default,
    OnVehicleEnterStart,
    OnVehicleEnterEnd,
    OnVehicleExitStart,
    OnVehicleExitEnd,
};

/// Something a form does when one of its moments comes: the argument list is the puller's.
class BasePlayerAction : public Component {
public:
    static void Describe(TypeInfo<BasePlayerAction>& type);

    virtual void Init(IPlayerContext* newContext) { context = newContext; }
    virtual void Act(const std::vector<Ref<Object>>& /*theObjects*/) {}

protected:
    IPlayerContext* context = nullptr;
};

/// The actions of one moment, in order.
struct PlayerActionTrigger {
    static void Describe(TypeInfo<PlayerActionTrigger>& type);

    PlayerActionTriggerTypes GetType() const { return triggerType; }
    void Init(IPlayerContext* context);
    void Pull(const std::vector<Ref<Object>>& theObjects) const;
    void AddActions(const std::vector<Ref<BasePlayerAction>>& incActions);
    const std::vector<Ref<BasePlayerAction>>& GetActions() const { return playerActions; }

    PlayerActionTriggerTypes triggerType = PlayerActionTriggerTypes::Default;
    std::vector<Ref<BasePlayerAction>> actions;

private:
    std::vector<Ref<BasePlayerAction>> playerActions;
};

/// The moments of a form, each with its actions.
class PlayerActionController : public Component {
public:
    static void Describe(TypeInfo<PlayerActionController>& type);

    void Init(IPlayerContext* context);
    /// Nothing for a moment without actions.
    void PullActionTrigger(PlayerActionTriggerTypes trigger, const std::vector<Ref<Object>>& theObjects);

    std::vector<PlayerActionTrigger> triggers;

private:
    void OnCreate() override;

    std::map<PlayerActionTriggerTypes, PlayerActionTrigger> triggersMap;
};

/// Gives a form's clothing rig to its actions.
class SimplePlayerContext : public Component, public IPlayerContext {
public:
    static void Describe(TypeInfo<SimplePlayerContext>& type);

    Ref<Game::StuffHelper> GetStuffHelper() override { return StuffHelper; }

    Ref<Game::StuffHelper> StuffHelper;
};

} // namespace Game
