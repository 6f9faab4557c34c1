// The actions and decisions that mission bosses' graphs are made of. Each reads the boss through its controller.
#pragma once

#include "quests/bosses/state_controller.h"

namespace Game {

/// Heads for the chased target.
class ChaseAction : public Action {
public:
    void Act(StateController& controller) override;
};

/// Walks the way points in turn, from the last back to the first.
class PatrolAction : public Action {
public:
    void Act(StateController& controller) override;
};

/// Heads for one way point.
class WalkToPoint : public Action {
public:
    static void Describe(TypeInfo<WalkToPoint>& type);
    void Act(StateController& controller) override;

    int indexLevelPoint = 0;
};

/// Stands and turns to the chased target.
class RotateToChaserAction : public Action {
public:
    static void Describe(TypeInfo<RotateToChaserAction>& type);
    void Act(StateController& controller) override;

    float turnSpeed = 120; ///< radians a second, as the turn takes it
};

/// Fires one of the boss's weapons, standing or not, turning to the target or not.
class AttackAction : public Action {
public:
    static void Describe(TypeInfo<AttackAction>& type);
    void Act(StateController& controller) override;

    int indexWeapon = 0;
    bool stopMove = true;
    bool rotateToTarget = true;
};

/// Whether the chased target is about.
class ActiveStateDecision : public Decision {
public:
    bool Decide(StateController& controller) override;
};

/// Whether the boss has lost any health.
class FullHealthDecision : public Decision {
public:
    bool Decide(StateController& controller) override;
};

class HealthLowerThanDecision : public Decision {
public:
    static void Describe(TypeInfo<HealthLowerThanDecision>& type);
    bool Decide(StateController& controller) override;

    float value = 0.5f; ///< of the maximum health
};

/// Whether an attacker hit the boss in the last moment.
class OnHitDecision : public Decision {
public:
    static constexpr float recentHit = 0.3f; ///< seconds
    bool Decide(StateController& controller) override;
};

class RangeDecision : public Decision {
public:
    static void Describe(TypeInfo<RangeDecision>& type);
    bool Decide(StateController& controller) override;

    float range = 10; ///< units, in a straight line to the target
};

/// Stands and turns toward where the last hit came from, until the search time is up.
class ScanDecision : public Decision {
public:
    bool Decide(StateController& controller) override;
};

/// Chases the player, once a tracker on the player has made itself known.
class SelectPlayerTransformDecision : public Decision {
public:
    static void Describe(TypeInfo<SelectPlayerTransformDecision>& type);
    bool Decide(StateController& controller) override;

    void SetPlayerTransform(Ref<Object> value) { m_PlayerTransform = value; }
    bool PlayerTransfromIsNull() const { return !m_PlayerTransform; }
    /// Whether the one known is still in play.
    bool PlayerTransformIsLive() const { return m_PlayerTransform && m_PlayerTransform->IsActive(); }

    Ref<Object> m_PlayerTransform;
};

class TimeOverStateDesition : public Decision {
public:
    static void Describe(TypeInfo<TimeOverStateDesition>& type);
    bool Decide(StateController& controller) override;

    float time = 1; ///< seconds in the state
};

/// Whether the player stands in sight, straight ahead of the boss's eyes; the seen player becomes the target.
class LookDecision : public Decision {
public:
    static void Describe(TypeInfo<LookDecision>& type);
    bool Decide(StateController& controller) override;

    LayerMask LookMask = LayerMask::All();
};

} // namespace Game
