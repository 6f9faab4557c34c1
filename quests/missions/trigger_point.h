#pragma once

#include "core/game.h"
#include "platform/physics/contact.h"

namespace Platform {
class Collider;
}

namespace Game {

/// A zone that answers the hero's sensor alone: the start of a mission, the door of an interior. It answers once
/// until it is reset, unless told otherwise.
class TriggerPoint : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<TriggerPoint>& type);

    void Reset();
    bool Triggered() const { return triggered; }

    bool m_Once = true;
    Ref<Collider> m_Collider; ///< its own when left empty
    BoundEvent<> m_OnCharacterEnter;
    BoundEvent<> m_OnTriggerReset;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    bool triggered = false;
};

} // namespace Game
