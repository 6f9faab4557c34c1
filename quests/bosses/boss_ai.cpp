/*
 * Supplies the actions and decisions of a boss's state machine. They all work on the
 * StateController they are given: actions steer its movement and shooting, and decisions answer a
 * yes or no question about it. The target and the current way point live in the controller, so one
 * action or decision can pick up what another left there. Some decisions also act: looking and
 * selecting the player set chaseTarget, and scanning turns the boss.
 */
#include "quests/bosses/boss_ai.h"

#include "platform/physics/queries.h"
#include "platform/render/debug_draw.h"
#include "quests/bosses/boss_body.h"
#include "quests/bosses/boss_manager.h"

namespace Game {

REGISTER_CLASS(ChaseAction, Action);
REGISTER_CLASS(PatrolAction, Action);
REGISTER_CLASS(WalkToPoint, Action);
REGISTER_CLASS(RotateToChaserAction, Action);
REGISTER_CLASS(AttackAction, Action);
REGISTER_CLASS(ActiveStateDecision, Decision);
REGISTER_CLASS(FullHealthDecision, Decision);
REGISTER_CLASS(HealthLowerThanDecision, Decision);
REGISTER_CLASS(OnHitDecision, Decision);
REGISTER_CLASS(RangeDecision, Decision);
REGISTER_CLASS(ScanDecision, Decision);
REGISTER_CLASS(SelectPlayerTransformDecision, Decision);
REGISTER_CLASS(TimeOverStateDesition, Decision);
REGISTER_CLASS(LookDecision, Decision);

// A target can be missing (none chosen yet, or a change of form destroyed it): then nothing moves or turns toward it,
// and every question about it is answered no.

void ChaseAction::Act(StateController& controller)
{
    const std::optional<Vector3> target = controller.ChasePosition();
    if (!target)
        return;
    controller.m_Movment->SetDestination(*target);
    // Needed because rotating, attacking or scanning may have left the movement stopped.
    controller.m_Movment->Stoping(false);
}

void PatrolAction::Act(StateController& controller)
{
    if (controller.m_WayPoints.empty())
        return;
    const int count = static_cast<int>(controller.m_WayPoints.size());
    // The stored index may not fit this list, so it is clamped before use: with 3 points, 5
    // becomes 2.
    controller.nextWayPoint = std::clamp(controller.nextWayPoint, 0, count - 1);
    BossMovment& movement = *controller.m_Movment;
    movement.SetDestination(controller.m_WayPoints[controller.nextWayPoint].position);
    movement.Stoping(false);
    // While a path is pending the remaining distance is not taken as arrival. The index wraps, so
    // after point 2 of 3 comes point 0, which becomes the destination on the next call.
    if (movement.remainingDistance() < movement.stoppingDistance() && !movement.pathPending())
        controller.nextWayPoint = (controller.nextWayPoint + 1) % count;
}

void WalkToPoint::Describe(TypeInfo<WalkToPoint>& type)
{
    type.Field("indexLevelPoint", &WalkToPoint::indexLevelPoint);
}

void WalkToPoint::Act(StateController& controller)
{
    if (indexLevelPoint < 0 || indexLevelPoint >= static_cast<int>(controller.m_WayPoints.size()))
        return;
    // Patrolling shares this index, so a later patrol heads for this point first.
    controller.nextWayPoint = indexLevelPoint;
    controller.m_Movment->SetDestination(controller.m_WayPoints[indexLevelPoint].position);
    controller.m_Movment->Stoping(false);
}

void RotateToChaserAction::Describe(TypeInfo<RotateToChaserAction>& type)
{
    type.Field("turnSpeed", &RotateToChaserAction::turnSpeed);
}

void RotateToChaserAction::Act(StateController& controller)
{
    controller.m_Movment->Stoping(true);
    if (const std::optional<Vector3> target = controller.ChasePosition())
        controller.m_Movment->RotateToTarget(*target, turnSpeed * Time::Delta(), true);
}

void AttackAction::Describe(TypeInfo<AttackAction>& type)
{
    type.Field("indexWeapon", &AttackAction::indexWeapon)
        .Field("stopMove", &AttackAction::stopMove)
        .Field("rotateToTarget", &AttackAction::rotateToTarget);
}

void AttackAction::Act(StateController& controller)
{
    // Comes before the target check, so stopMove takes effect even with no target.
    controller.m_Movment->Stoping(stopMove);
    const std::optional<Vector3> target = controller.ChasePosition();
    if (!target)
        return;
    // Turns at twice the scanning speed: with searchingTurnSpeed 90 and a frame of 0.02 the step
    // is 3.6, against 1.8 in ScanDecision.
    if (rotateToTarget)
        controller.m_Movment->RotateToTarget(*target, controller.m_EnemyStats->searchingTurnSpeed * 2 * Time::Delta(),
                                             false);
    controller.m_Shooting->Atack(indexWeapon);
}

bool ActiveStateDecision::Decide(StateController& controller)
{
    return controller.chaseTarget && controller.chaseTarget->IsActive();
}

bool FullHealthDecision::Decide(StateController& controller)
{
    const float fraction = controller.m_HitEntity->GetHpStatus();
    // Up to a fraction of 1 the tolerance is 1e-6. A fraction of 1 gives no and 0.5 gives yes, so
    // the answer is yes while health is away from full.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(fraction), 1.0f), 8 * std::numeric_limits<float>::denorm_min());
    return !(std::abs(1 - fraction) < tolerance);
}

void HealthLowerThanDecision::Describe(TypeInfo<HealthLowerThanDecision>& type)
{
    type.Field("value", &HealthLowerThanDecision::value);
}

bool HealthLowerThanDecision::Decide(StateController& controller)
{
    return controller.m_HitEntity->GetHpStatus() < value;
}

bool OnHitDecision::Decide(StateController& controller)
{
    // A negative time counts as no hit; without this test it could pass as recent while the clock
    // is still low.
    return controller.m_HitEntity->m_LastHitTime >= 0 &&
           Time::Now() - controller.m_HitEntity->m_LastHitTime < recentHit;
}

void RangeDecision::Describe(TypeInfo<RangeDecision>& type)
{
    type.Field("range", &RangeDecision::range);
}

bool RangeDecision::Decide(StateController& controller)
{
    const std::optional<Vector3> target = controller.ChasePosition();
    return target && Distance(controller.Position(), *target) < range;
}

// Turns toward the position stored in the hit entity, not toward chaseTarget, so it works without
// a target. The answer stays no until searchDuration has run out.
bool ScanDecision::Decide(StateController& controller)
{
    controller.m_Movment->Stoping(true);
    controller.m_Movment->RotateToTarget(controller.m_HitEntity->m_ChaserPosition,
                                         controller.m_EnemyStats->searchingTurnSpeed * Time::Delta(), true);
    return controller.CheckIfCountDownElapsed(controller.m_EnemyStats->searchDuration);
}

void SelectPlayerTransformDecision::Describe(TypeInfo<SelectPlayerTransformDecision>& type)
{
    type.Field("m_PlayerTransform", &SelectPlayerTransformDecision::m_PlayerTransform);
}

bool SelectPlayerTransformDecision::Decide(StateController& controller)
{
    // With no player set, the current chaseTarget is left as it was.
    if (!m_PlayerTransform)
        return false;
    controller.chaseTarget = m_PlayerTransform;
    return true;
}

void TimeOverStateDesition::Describe(TypeInfo<TimeOverStateDesition>& type)
{
    type.Field("time", &TimeOverStateDesition::time);
}

bool TimeOverStateDesition::Decide(StateController& controller)
{
    return controller.stateTimeElapsed > time;
}

void LookDecision::Describe(TypeInfo<LookDecision>& type)
{
    type.Field("LookMask", &LookDecision::LookMask);
}

bool LookDecision::Decide(StateController& controller)
{
    if (!controller.eyes)
        return false;
    const EnemyStats& stats = *controller.m_EnemyStats;
    const Ray sight{controller.eyes->Position(), controller.eyes->Forward()};
    DebugDraw::Line(sight.origin, sight.PointAt(stats.lookRange), Color{1, 0, 0, 1});
    const std::optional<RaycastHit> hit =
        Physics::SphereCast(sight, stats.lookSphereCastRadius, stats.lookRange, Physics::Filter(LookMask));
    // The tag may sit on the object that was hit or on its body. Any other hit means not seen, and
    // an earlier chaseTarget is kept.
    if (!hit || !(hit->GetObject().HasTag("Player") || hit->BodyObject().HasTag("Player")))
        return false;
    // The body becomes the target even when the tag was found on the object that was hit.
    controller.chaseTarget = Ref<Object>(&hit->BodyObject());
    return true;
}

} // namespace Game
