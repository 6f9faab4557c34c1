/*
 * Runs a boss whose behaviour comes from a state graph. FreezeroBoss finds its components and
 * builds the behaviour controller when created, then advances it every step; its manager does the
 * common boss setup and afterwards hands it the player as target. Beside it stand an animation
 * controller, which eases the horizontal parameter toward its goal, and a ground sensor, which
 * tests for ground by sphere, box or ray. The sensor's shapes tidy their settings on first use and
 * keep the results.
 */
#include "quests/bosses/freezero_boss.h"

#include "character/managers/player_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"

namespace Game {

REGISTER_CLASS(FreezeroBehaviourState, StateSystem::BehaviourStateData);
REGISTER_CLASS(FreezeroBehaviourGraph, NodeGraph);
REGISTER_CLASS(AttackTarget, StateSystem::StateAction);
REGISTER_CLASS(RunToTarget, StateSystem::StateAction);
REGISTER_CLASS(Movable, Component);
REGISTER_CLASS(FreezeroBossAnimationController, Component);
REGISTER_CLASS(GroundSensor, Component);
REGISTER_CLASS(FreezeroBoss, Component);
REGISTER_CLASS(FreezeroBossManager, BossManager);

void FreezeroBehaviourGraph::Describe(TypeInfo<FreezeroBehaviourGraph>& type)
{
    type.Field("StartState", &FreezeroBehaviourGraph::startState);
}

void Movable::Describe(TypeInfo<Movable>& type)
{
    type.Field("m_animatorController", &Movable::m_animatorController)
        .Field("m_groundSensor", &Movable::m_groundSensor);
}

// The smoothed value.

void SmoothValue::Describe(TypeInfo<SmoothValue>& type)
{
    type.Field("ThresholdTime", &SmoothValue::ThresholdTime).Field("ModifyCurve", &SmoothValue::ModifyCurve);
}

// The blend restarts from the value reached so far, so a change halfway through causes no jump.
// The old value has to be read before the target is replaced.
void SmoothValue::SetValue(float value)
{
    m_oldValue = Value();
    m_TargetValue = value;
    m_changeTime = Time::Now();
}

float SmoothValue::Value()
{
    // A finished blend, or a second read at the same game time, returns the stored value, so
    // readers within one frame agree.
    if (m_Value == m_TargetValue || Time::Now() <= m_getterTime)
        return m_Value;
    const float t = Time::StepTime() - m_changeTime;
    // A threshold of zero or less switches at once and keeps the division below from meeting zero.
    if (t > ThresholdTime || ThresholdTime <= 0)
        m_Value = m_TargetValue;
    else
        m_Value = m_oldValue + (m_TargetValue - m_oldValue) * Clamp01(ModifyCurve.Evaluate(t / ThresholdTime));
    m_getterTime = Time::Now();
    return m_Value;
}

// The animator.

void FreezeroBossAnimationController::Describe(TypeInfo<FreezeroBossAnimationController>& type)
{
    type.Field("m_animator", &FreezeroBossAnimationController::m_animator)
        .Field("HorizontalSettings", &FreezeroBossAnimationController::HorizontalSettings)
        .Method("Dead", &FreezeroBossAnimationController::Dead)
        .Property("Horizontal", &FreezeroBossAnimationController::Horizontal,
                  &FreezeroBossAnimationController::SetHorizontal)
        .Property("Vertical", &FreezeroBossAnimationController::Vertical,
                  &FreezeroBossAnimationController::SetVertical);
}

// Has to run before the other methods, which address the animator by these hashes alone.
void FreezeroBossAnimationController::GenerateAnimatorHashes()
{
    onAttackHash = Animator::Hash("OnAttack");
    onDeadHash = Animator::Hash("OnDead");
    verticalHash = Animator::Hash("Vertical");
    horizontalHash = Animator::Hash("Horizontal");
    runHash = Animator::Hash("Run");
}

// The methods that write to the animator ask this first and do nothing while its object is
// switched off; the getters need only the animator itself.
bool FreezeroBossAnimationController::AnimatorShown() const
{
    return m_animator && m_animator->GetObject().IsActiveSelf();
}

float FreezeroBossAnimationController::Vertical() const
{
    return m_animator ? m_animator->GetFloat(verticalHash) : 0;
}

void FreezeroBossAnimationController::SetVertical(float value)
{
    if (AnimatorShown())
        m_animator->SetFloat(verticalHash, value);
}

// Gives what the animator holds now, which trails the goal in HorizontalSettings while a blend
// runs.
float FreezeroBossAnimationController::Horizontal() const
{
    return m_animator ? m_animator->GetFloat(horizontalHash) : 0;
}

void FreezeroBossAnimationController::Dead()
{
    if (AnimatorShown())
        m_animator->SetTrigger(onDeadHash);
}

void FreezeroBossAnimationController::OnFrame()
{
    if (AnimatorShown())
        m_animator->SetFloat(horizontalHash, HorizontalSettings.Value());
}

// The ground sensor.

void GroundSensor::RayDetectingData::Describe(TypeInfo<RayDetectingData>& type)
{
    type.Field("m_Direction", &RayDetectingData::m_Direction).Field("m_Distance", &RayDetectingData::m_Distance);
}

// A negative distance means the opposite way: direction (0, 2, 0) with distance -3 becomes (0, -1,
// 0) with 3, and the ray (0, -3, 0). The settings are overwritten in place, and running it again
// changes nothing.
void GroundSensor::RayDetectingData::Recalculate()
{
    m_Direction = Normalized(m_Direction);
    if (m_Distance < 0) {
        m_Direction = -m_Direction;
        m_Distance = -m_Distance;
    }
    m_Ray = m_Direction * m_Distance;
    IsCalculated = true;
}

// The getters compute on first use only; settings changed later take effect after another
// Recalculate.
Vector3 GroundSensor::RayDetectingData::Ray()
{
    if (!IsCalculated)
        Recalculate();
    return m_Ray;
}

Vector3 GroundSensor::RayDetectingData::Direction()
{
    if (!IsCalculated)
        Recalculate();
    return m_Direction;
}

float GroundSensor::RayDetectingData::Distance()
{
    if (!IsCalculated)
        Recalculate();
    return m_Distance;
}

void GroundSensor::SphereDetectingData::Describe(TypeInfo<SphereDetectingData>& type)
{
    type.Field("m_Radius", &SphereDetectingData::m_Radius);
}

void GroundSensor::SphereDetectingData::Recalculate()
{
    m_Radius = std::abs(m_Radius);
    IsCalculated = true;
}

float GroundSensor::SphereDetectingData::Radius()
{
    if (!IsCalculated)
        Recalculate();
    return m_Radius;
}

void GroundSensor::BoxDetectionData::Describe(TypeInfo<BoxDetectionData>& type)
{
    type.Field("m_Size", &BoxDetectionData::m_Size);
}

// Signs are dropped: a size of (2, -4, 6) gives extents (2, 4, 6) and halves (1, 2, 3).
void GroundSensor::BoxDetectionData::Recalculate()
{
    m_Extents = Vector3(std::abs(m_Size.x), std::abs(m_Size.y), std::abs(m_Size.z));
    m_halfExtents = m_Extents / 2.0f;
    IsCalculated = true;
}

Vector3 GroundSensor::BoxDetectionData::Extents()
{
    if (!IsCalculated)
        Recalculate();
    return m_Extents;
}

Vector3 GroundSensor::BoxDetectionData::HalfExtents()
{
    if (!IsCalculated)
        Recalculate();
    return m_halfExtents;
}

void GroundSensor::Describe(TypeInfo<GroundSensor>& type)
{
    type.Field("m_DetectingType", &GroundSensor::m_DetectingType)
        .Field("m_RayData", &GroundSensor::m_RayData)
        .Field("m_BoxData", &GroundSensor::m_BoxData)
        .Field("m_SphereData", &GroundSensor::m_SphereData)
        .Field("GroundLayer", &GroundSensor::GroundLayer)
        .Property("IsGrounded", &GroundSensor::IsGrounded);
}

// Stores the answer for later reads, so it is as fresh as the last call.
void GroundSensor::Check()
{
    const Physics::Filter ground(GroundLayer);
    switch (m_DetectingType) {
    case SensorDetecting::Sphere:
        m_isGrounded = !Physics::OverlapSphere(Position(), m_SphereData.Radius(), ground).empty();
        return;
    case SensorDetecting::Box:
        // The overlap query takes half sizes, and the box turns with the object.
        m_isGrounded =
            !Physics::OverlapBox(Position(), m_BoxData.HalfExtents(), GetObject().Rotation(), ground).empty();
        return;
    case SensorDetecting::Ray:
    default: {
        const Vector3 ray = m_RayData.Ray();
        // A ray of no length finds no ground, and the test also spares Normalized a zero vector.
        // This shape alone asks explicitly to ignore triggers.
        m_isGrounded = Length(ray) > 0 && Physics::Raycast({Position(), Normalized(ray)}, m_RayData.Distance(),
                                                           Physics::Filter(GroundLayer, Physics::Triggers::Ignore));
        return;
    }
    }
}

// The boss.

void FreezeroBoss::Describe(TypeInfo<FreezeroBoss>& type)
{
    type.Field("m_behaviour", &FreezeroBoss::m_behaviour)
        .Field("m_hitEntity", &FreezeroBoss::m_hitEntity)
        .Field("m_rigidbody", &FreezeroBoss::m_rigidbody)
        .Field("m_animationController", &FreezeroBoss::m_animationController)
        .Field("m_movable", &FreezeroBoss::m_movable)
        .Property("Target", &FreezeroBoss::Target)
        .Property("CurrentStateName", [](const FreezeroBoss& boss) {
            // The name is empty while there is no controller or no current state.
            const auto* controller = boss.Controller();
            return controller && controller->CurrentState() ? controller->CurrentState()->nodeName : std::string();
        });
}

FreezeroBoss::FreezeroBoss() = default;
FreezeroBoss::~FreezeroBoss() = default;

void FreezeroBoss::OnCreate()
{
    // The links come first, so the controller is built around a boss that already has its
    // components.
    AutoFindLinks();
    behaviourController =
        std::make_unique<StateSystem::BehaviourController<FreezeroBoss>>(Ref<FreezeroBoss>(this), m_behaviour);
}

void FreezeroBoss::OnStep()
{
    behaviourController->ProcessUpdate();
}

// An empty target is accepted and leaves the boss without one; a real one reports its death to
// TargetDead.
void FreezeroBoss::SetTarget(Ref<HitEntity> target)
{
    m_target = target;
    if (target)
        target->DiedEvent.Add(this, &FreezeroBoss::TargetDead);
}

// Links already set are kept; only the empty ones are looked up on this object.
void FreezeroBoss::AutoFindLinks()
{
    if (!m_hitEntity)
        m_hitEntity = GetComponent<HitEntity>();
    if (!m_rigidbody)
        m_rigidbody = GetComponent<RigidBody>();
    if (!m_animationController)
        m_animationController = GetComponent<FreezeroBossAnimationController>();
    if (!m_movable)
        m_movable = GetComponent<Movable>();
}

void FreezeroBossManager::Describe(TypeInfo<FreezeroBossManager>& type)
{
    type.Field("boss", &FreezeroBossManager::boss);
}

void FreezeroBossManager::Setup(const std::vector<MissionPoint>& wayPoints)
{
    BossManager::Setup(wayPoints);
    // Replaces whatever the field held with the component on this object. Without that component,
    // or without a player manager, no target is given.
    boss = GetComponent<FreezeroBoss>();
    if (boss && PlayerManager::Instance())
        boss->SetTarget(PlayerManager::Instance()->Player.As<HitEntity>());
}

} // namespace Game
