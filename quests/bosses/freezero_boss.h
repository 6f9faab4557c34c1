// The frost giant: a boss whose graph is the generic state system. Its graph's actions hold still; it moves and
// fights with the mission bosses' state controller and weapons beside it.
#pragma once

#include "platform/math/curve.h"
#include "quests/bosses/boss_manager.h"
#include "quests/bosses/state_system/behaviour_state.h"

namespace Platform {
class Animator;
class RigidBody;
} // namespace Platform

namespace Game {

class FreezeroBoss;
class FreezeroBossAnimationController;
class GroundSensor;

class FreezeroBehaviourState : public StateSystem::BehaviourState<FreezeroBoss> {};

class FreezeroBossController : public StateSystem::BehaviourController<FreezeroBoss> {
public:
    using BehaviourController::BehaviourController;
};

class FreezeroBehaviourGraph : public StateSystem::BehaviourGraph<FreezeroBoss> {
public:
    static void Describe(TypeInfo<FreezeroBehaviourGraph>& type);
};

class AttackTarget : public StateSystem::StateActionOf<FreezeroBoss> {
public:
    void OnStateEnter(FreezeroBoss&) override {}
    void OnStateExit(FreezeroBoss&) override {}
    void OnStateUpdate(FreezeroBoss&) override {}
};

class RunToTarget : public StateSystem::StateActionOf<FreezeroBoss> {
public:
    void OnStateEnter(FreezeroBoss&) override {}
    void OnStateExit(FreezeroBoss&) override {}
    void OnStateUpdate(FreezeroBoss&) override {}
};

/// Where the boss would be told to go; the frost giant's graph asks nothing of it yet.
class Movable : public Component {
public:
    static void Describe(TypeInfo<Movable>& type);

    void MoveTo(Vector3) {}
    void FollowTo(Ref<Object>) {}
    void FlyTo(Vector3) {}
    void FlyHeight(float) {}

    Ref<FreezeroBossAnimationController> m_animatorController;
    Ref<Game::GroundSensor> m_groundSensor;
};

/// A number that eases toward each new target over a threshold time, along a curve.
struct SmoothValue {
    static void Describe(TypeInfo<SmoothValue>& type);

    float Value();
    void SetValue(float value);

    float ThresholdTime = 0.25f; ///< seconds
    Curve ModifyCurve = Curve::Linear(0, 0, 1, 1);

private:
    float m_Value = 0;
    float m_oldValue = 0;
    float m_TargetValue = 0;
    float m_changeTime = 0;
    float m_getterTime = -1;
};

/// The frost giant's animator parameters. "Horizontal" follows its smoothed value every frame.
class FreezeroBossAnimationController : public Component {
public:
    static void Describe(TypeInfo<FreezeroBossAnimationController>& type);

    void GenerateAnimatorHashes();
    float Vertical() const;
    void SetVertical(float value);
    float Horizontal() const;
    void SetHorizontal(float value) { HorizontalSettings.SetValue(value); }
    void Dead();

    Ref<Animator> m_animator;
    SmoothValue HorizontalSettings;

private:
    void OnCreate() override { GenerateAnimatorHashes(); }
    void OnFrame() override;
    bool AnimatorShown() const;

    int onAttackHash = 0, onDeadHash = 0, verticalHash = 0, horizontalHash = 0, runHash = 0;
};

enum class SensorDetecting { Ray, Sphere, Box };

/// Whether the ground is under the boss, by a ray, a sphere or a box.
class GroundSensor : public Component {
public:
    struct RayDetectingData {
        static void Describe(TypeInfo<RayDetectingData>& type);
        Vector3 Ray();
        Vector3 Direction();
        float Distance();
        void Recalculate();

        Vector3 m_Direction{0, -1, 0};
        float m_Distance = 0.3f; ///< units; a negative one casts the other way
        Vector3 m_Ray;
        bool IsCalculated = false;
    };
    struct SphereDetectingData {
        static void Describe(TypeInfo<SphereDetectingData>& type);
        float Radius();
        void Recalculate();

        float m_Radius = 0.3f;
        bool IsCalculated = false;
    };
    struct BoxDetectionData {
        static void Describe(TypeInfo<BoxDetectionData>& type);
        Vector3 Extents();
        Vector3 HalfExtents();
        void Recalculate();

        Vector3 m_Size{0.5f, 0.2f, 0.5f};
        Vector3 m_halfExtents, m_Extents;
        bool IsCalculated = false;
    };

    static void Describe(TypeInfo<GroundSensor>& type);

    bool IsGrounded() const { return m_isGrounded; }
    /// One check now; the sensor also makes one every physics step.
    void Check();

    SensorDetecting m_DetectingType = SensorDetecting::Ray;
    RayDetectingData m_RayData;
    BoxDetectionData m_BoxData;
    SphereDetectingData m_SphereData;
    LayerMask GroundLayer = LayerMask::All();

private:
    void OnStep() override { Check(); }

    bool m_isGrounded = false;
};

/// The frost giant itself: what its graph acts on.
class FreezeroBoss : public Component {
public:
    static void Describe(TypeInfo<FreezeroBoss>& type);

    FreezeroBoss();
    ~FreezeroBoss() override;

    Ref<HitEntity> Target() const { return m_target; }
    /// Forgets the target again when it dies.
    void SetTarget(Ref<HitEntity> target);
    void TargetDead() { m_target = nullptr; }
    void AutoFindLinks();
    const StateSystem::BehaviourController<FreezeroBoss>* Controller() const { return behaviourController.get(); }

    Ref<FreezeroBehaviourGraph> m_behaviour;
    Ref<HitEntity> m_hitEntity;
    Ref<RigidBody> m_rigidbody;
    Ref<FreezeroBossAnimationController> m_animationController;
    Ref<Movable> m_movable;

private:
    void OnCreate() override;
    void OnStep() override;

    std::unique_ptr<StateSystem::BehaviourController<FreezeroBoss>> behaviourController;
    Ref<HitEntity> m_target;
};

/// Sets the frost giant up for a mission and hands it the player as its target.
class FreezeroBossManager : public BossManager {
public:
    static void Describe(TypeInfo<FreezeroBossManager>& type);

    void Setup(const std::vector<MissionPoint>& wayPoints) override;

    Ref<FreezeroBoss> boss;
};

} // namespace Game
