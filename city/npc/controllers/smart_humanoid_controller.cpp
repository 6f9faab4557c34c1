/*
 * Drives an NPC that fights or flees, on two clocks. SlowUpdate takes the nearest fitting target
 * from three lists, filled by the sight sensor and by AddPersonalTarget, and decides by temper
 * whether to chase, attack or run. It leaves its verdict in attackEnemy, moveToDestination,
 * moveSpeed and the agent's route. OnFrame turns that verdict into weapon use and one Move call on
 * the animation controller, so the body carries on with the last decision between slow updates.
 * Obstacle triggers raise flags that ProceedMove reads and then clears. The target and update
 * methods do nothing until the controller has been initialised.
 */
#include "city/npc/controllers/smart_humanoid_controller.h"

#include "character/managers/player_manager.h"
#include "city/factions/factions_manager.h"
#include "city/npc/controllers/smart_humanoid_animation_controller.h"
#include "city/npc/controllers/smart_humanoid_weapon_controller.h"
#include "city/npc/ragdolls/ragdoll_wake_uper.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/npc/talking_object.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_types.h"
#include "core/game_manager.h"
#include "core/sectors/sector_manager.h"
#include "navigation/pickups/pick_up_manager.h"
#include "platform/navmesh/navmesh.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(SmartHumanoidController, BaseControllerNPC);
REGISTER_CLASS(NPCSensor, Component);
REGISTER_CLASS(SmartHumanoidCollisionTrigger, Component);

namespace {

// Of full health: a neutral NPC with a maximum of 100 fights above 30 and runs at 30 or less.
constexpr float NeutralFleeShare = 0.3f;
constexpr float SearchRadius = 1; ///< of the spot it searches round before it calms down

// The direction along the ground with length 1, so (3, 5, 4) gives (0.6, 0, 0.8). A vector with
// almost no ground part gives zero instead of a division by nearly nothing, and callers test for
// that zero.
Vector3 Flat(Vector3 v)
{
    v.y = 0;
    return Length(v) > 1e-5f ? Normalized(v) : Vector3{};
}

} // namespace

void SmartHumanoidController::Describe(TypeInfo<SmartHumanoidController>& type)
{
    type.Field("DebugLog", &SmartHumanoidController::DebugLog)
        .Field("NPCActionType", &SmartHumanoidController::NPCActionType)
        .Field("WalkSpeed", &SmartHumanoidController::WalkSpeed)
        .Field("RunSpeed", &SmartHumanoidController::RunSpeed)
        .Field("SprintDurationTime", &SmartHumanoidController::SprintDurationTime)
        .Field("RangeAttackDistance", &SmartHumanoidController::RangeAttackDistance)
        .Field("MeleeWeaponDistance", &SmartHumanoidController::MeleeWeaponDistance)
        .Field("MeleeAttackDistance", &SmartHumanoidController::MeleeAttackDistance)
        .Field("IsFCKingManiac", &SmartHumanoidController::IsFCKingManiac)
        .Field("VehiclesAsTargets", &SmartHumanoidController::VehiclesAsTargets)
        .Field("AnimationController", &SmartHumanoidController::AnimationController)
        .Field("WeaponController", &SmartHumanoidController::WeaponController)
        .Field("AutoAimTrigger", &SmartHumanoidController::AutoAimTrigger)
        .Field("NavMeshAgent", &SmartHumanoidController::NavMeshAgent)
        .Property("currentActionState", &SmartHumanoidController::currentActionState)
        .Property("FleesAlongAWay", &SmartHumanoidController::FleesAlongAWay)
        .Property("FrontBlocked", &SmartHumanoidController::frontBlocked)
        .Property("EvadeTimer", &SmartHumanoidController::evadeTimer)
        .Property("AttackEnemy", &SmartHumanoidController::attackEnemy)
        .Property("SightTargets",
                  [](SmartHumanoidController& self) { return static_cast<int>(self.targetInSightSensor.size()); })
        .Property("Target", &SmartHumanoidController::enemyTarget)
        .Method("HasTarget", &SmartHumanoidController::HasTarget);
}

bool SmartHumanoidController::HasTarget(const Ref<HitEntity>& target) const
{
    return std::ranges::find(personalTargets, target) != personalTargets.end() ||
           std::ranges::find(targetInSightSensor, target) != targetInSightSensor.end() ||
           std::ranges::find(secondaryTargetInSightSensor, target) != secondaryTargetInSightSensor.end();
}

// Ties the controller to one NPC and takes over its status, weapons and agent settings. DeInit
// undoes each subscription and switch made here, so the two must stay in step when one of them
// changes.
void SmartHumanoidController::Init(Ref<BaseNPC> controlledNPC)
{
    BaseControllerNPC::Init(controlledNPC);
    if (controlledNPC->SpecificNpcLinks) {
        NPCActionType = controlledNPC->SpecificNpcLinks->SmartActionType;
        SprintDurationTime = controlledNPC->SpecificNpcLinks->SmartSprintTime;
    }
    currentStatus = controlledNPC->StatusNpc;
    if (currentStatus) {
        currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::AggroOnHitEvent);
        currentStatus->DiedEvent.Add(this, &SmartHumanoidController::DropGunOnDeath);
    }
    if (AnimationController)
        AnimationController->Init(controlledNPC);
    if (WeaponController)
        WeaponController->Init(controlledNPC);
    attackDistance = MeleeAttackDistance;
    // The range of the gun replaces the configured one. With several ranged weapons the last in
    // the list decides.
    if (WeaponController)
        for (const Ref<Weapon>& weapon : WeaponController->Weapons)
            if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
                gun && gun->Archetype == WeaponArchetype::Ranged)
                RangeAttackDistance = gun->RangedFireDistanceNPC;
    SwitchOnComfortWeapon(RangeAttackDistance);
    if (AutoAimTrigger)
        AutoAimTrigger->SetEnabled(true);
    if (NavMeshAgent) {
        NavMeshAgent->SetEnabled(true);
        // The agent's own mask is remembered here as the one for fighting, because KeepToFootways
        // narrows it during a flight and has to find its way back.
        fightingAreaMask = NavMeshAgent->areaMask;
    }
    moveSpeed = RunSpeed;
    smoothedSpeed = 0;
    velocityFilter.Reset({});
}

// Unsubscribes while currentStatus is still set, then clears what the next NPC must not inherit:
// targets, timers, aim and obstacle flags.
void SmartHumanoidController::DeInit()
{
    if (currentStatus) {
        // ResetSearchTimer was subscribed only if InitBackToDummyLogic ran, and changeOnDummy
        // records that.
        if (changeOnDummy)
            currentStatus->OnHitEvent.Remove(this, &SmartHumanoidController::ResetSearchTimer);
        currentStatus->OnHitEvent.Remove(this, &SmartHumanoidController::AggroOnHitEvent);
        currentStatus->DiedEvent.Remove(this, &SmartHumanoidController::DropGunOnDeath);
    }
    BackToTargetSearching = 0;
    changeOnDummy = false;
    // A respawn point's maniac is that NPC's alone: the pooled controller forgets it.
    IsFCKingManiac = false;
    currentStatus = nullptr;
    previousAim = false;
    smoothAim = false;
    stashedMoveVector = {};
    evadeTimer = 0;
    strafeTimer = 0;
    DropSensorStatus();
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    enemyTarget = nullptr;
    attackEnemy = moveToDestination = fleesAlongAWay = false;
    currentActionState = ActionState::None;
    if (AnimationController)
        AnimationController->DeInit();
    if (WeaponController)
        WeaponController->DeInit();
    if (AutoAimTrigger)
        AutoAimTrigger->SetEnabled(false);
    if (NavMeshAgent) {
        // The mask must be widened again before the agent is let go. The next Init reads it from
        // the agent as the fighting mask, and would otherwise keep a fleeing NPC's narrow mask for
        // good.
        KeepToFootways(false);
        NavMeshAgent->ResetPath();
        NavMeshAgent->SetEnabled(false);
    }
    BaseControllerNPC::DeInit();
}

// Without a status everybody counts as a friend. AddTarget and AddPersonalTarget therefore refuse
// all candidates in that state, and the faction lookup never meets a null status.
bool SmartHumanoidController::Befriends(const Ref<HitEntity>& target) const
{
    return !currentStatus ||
           FactionsManager::Instance()->GetRelations(currentStatus->Faction, target->Faction) == Relations::Friendly;
}

// A personal target is fought unless it is friendly, even when the factions are merely neutral to
// each other. It also goes on the sight list, where the stricter test for hostility applies.
void SmartHumanoidController::AddPersonalTarget(Ref<HitEntity> newTarget)
{
    if (!isInited || !newTarget || Befriends(newTarget))
        return;
    if (std::ranges::find(personalTargets, newTarget) == personalTargets.end())
        personalTargets.push_back(newTarget);
    AddTarget(newTarget, false);
}

// Enters a target once in the chosen list. The primary list is searched before the secondary one,
// so the flag sets a priority and not just a place.
void SmartHumanoidController::AddTarget(Ref<HitEntity> newTarget, bool toSecondary)
{
    // The NPC's own status and whatever hangs on its own body are turned away, since its sensor
    // can touch its own parts.
    if (!isInited || !newTarget || Befriends(newTarget) || newTarget == currentStatus.As<HitEntity>() ||
        newTarget->GetObject().IsWithin(CurrentControlledNpc->GetObject()))
        return;
    std::vector<Ref<HitEntity>>& list = toSecondary ? secondaryTargetInSightSensor : targetInSightSensor;
    if (std::ranges::find(list, newTarget) == list.end())
        list.push_back(newTarget);
}

void SmartHumanoidController::RemoveTarget(Ref<HitEntity> oldTarget, bool fromSighnLine)
{
    if (!isInited || !oldTarget)
        return;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // The player is not forgotten for merely leaving the sensor. He leaves the lists through
    // DropTarget, or through a call that does not come from the sight line.
    if (fromSighnLine && players && oldTarget == players->Player.As<HitEntity>())
        return;
    // While it runs, the NPC soon leaves its pursuer outside the sensor. The primary entry stays,
    // or the flight would end as soon as it gained some ground.
    if (currentActionState != ActionState::RunOut)
        std::erase(targetInSightSensor, oldTarget);
    std::erase(secondaryTargetInSightSensor, oldTarget);
}

void SmartHumanoidController::DropTarget(const Ref<HitEntity>& target)
{
    std::erase(personalTargets, target);
    std::erase(targetInSightSensor, target);
    std::erase(secondaryTargetInSightSensor, target);
}

// Starts the countdown after which an NPC without targets looks about and then goes back to its
// quiet controller. A repeated call does nothing, which keeps the hit handler from being
// subscribed twice.
void SmartHumanoidController::InitBackToDummyLogic()
{
    if (!isInited || changeOnDummy || !currentStatus)
        return;
    currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::ResetSearchTimer);
    changeOnDummy = true;
    BackToTargetSearching = BackToTargetSearchingTime;
}

// The squared distance from the NPC to the nearest point of the target's bounds, or to its
// position when it has no collider. For a large vehicle this is the distance to its side, not its
// middle. Callers compare it with squared ranges or take the root: 3 metres away gives 9.
float SmartHumanoidController::DistanceToBounds(const HitEntity& target) const
{
    const Vector3 position = CurrentControlledNpc->Position();
    const Vector3 closest =
        target.MainCollider ? target.MainCollider->ClosestPointOnBounds(position) : target.Position();
    return DistanceSquared(position, closest);
}

// Goes through the lists in order of priority: personal targets, those in sight, then the
// secondary ones. A later list is consulted only when the earlier ones gave no winner, so a
// distant personal target beats a near one in sight. minRange comes back squared, and stays
// infinite when nobody fits.
Ref<HitEntity> SmartHumanoidController::FindNearesEnemyTarget(float& minRange)
{
    minRange = infinity;
    if (personalTargets.empty() && targetInSightSensor.empty() && secondaryTargetInSightSensor.empty()) {
        if (DebugLog)
            Log::Info("{}: nobody around", GetObject().Name());
        return nullptr;
    }
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<HitEntity> player = players ? players->Player.As<HitEntity>() : nullptr;
    // Tells whether a candidate is the player in one of his shapes: himself, the driver of a
    // vehicle, or his fallen body. The body counts only where the caller allows ragdolls, which is
    // the pass over personal targets.
    const auto standsForPlayer = [&](const Ref<HitEntity>& candidate, bool ragdolls) {
        if (!player)
            return false;
        if (candidate == player)
            return true;
        if (const Ref<DriverStatus> driver = candidate.As<DriverStatus>())
            return driver->IsPlayer();
        const Ref<RagdollStatus> body = candidate.As<RagdollStatus>();
        return ragdolls && body && body->MainRootObject() == &player->GetObject();
    };
    // An ordinary NPC picks out only hostile factions here; a maniac takes on neutral ones too and
    // spares just the friendly.
    const auto hostile = [this](const Ref<HitEntity>& target) {
        const Relations relation = FactionsManager::Instance()->GetRelations(currentStatus->Faction, target->Faction);
        return IsFCKingManiac ? relation != Relations::Friendly : relation == Relations::Hostile;
    };
    // One pass over a list: the nearest living candidate that passes the filter. A player who has just got into a
    // car, fallen down or got up again is taken up in his new shape.
    const auto nearest = [&](std::vector<Ref<HitEntity>>& list, auto&& passes, bool personal, bool secondary) {
        Ref<HitEntity> best;
        // The loop walks a copy, because DropTarget and AddTarget change the lists themselves and
        // would invalidate the iteration.
        const std::vector<Ref<HitEntity>> candidates = list;
        for (const Ref<HitEntity>& candidate : candidates) {
            if (!candidate) {
                DropTarget(candidate);
                continue;
            }
            if (!passes(candidate))
                continue;
            if (!candidate->IsActiveAndEnabled()) {
                if (standsForPlayer(candidate, personal)) {
                    if (const Ref<HitEntity> replacement = players->PlayerAsTarget(); replacement != candidate) {
                        if (personal)
                            AddPersonalTarget(replacement);
                        else
                            AddTarget(replacement, secondary);
                    }
                }
                // While the player is getting in or out his entry stays although he is inactive,
                // so the change of shape does not make the NPC lose him.
                if (!(candidate == player && players->IsGettingInOrOut()))
                    DropTarget(candidate);
            }
            if (candidate->Dead) {
                DropTarget(candidate);
                continue;
            }
            const float range = DistanceToBounds(*candidate);
            if (range < minRange) {
                minRange = range;
                best = candidate;
            }
        }
        return best;
    };
    const auto notFriendly = [this](const Ref<HitEntity>& target) { return currentStatus && !Befriends(target); };
    Ref<HitEntity> winner = nearest(personalTargets, notFriendly, true, false);
    if (!winner)
        winner = nearest(targetInSightSensor, hostile, false, false);
    if (!winner)
        winner = nearest(secondaryTargetInSightSensor, hostile, false, true);
    // Bullets do not reach a driver behind armour: the vehicle itself is fought.
    if (const Ref<DriverStatus> driver = winner.As<DriverStatus>(); driver && driver->InArmoredVehicle())
        if (const Ref<DrivableVehicle> vehicle = driver->GetObject().GetComponentInParent<DrivableVehicle>())
            if (const Ref<VehicleStatus> status = vehicle->GetVehicleStatus())
                winner = status;
    if (DebugLog)
        Log::Info("{}: {}", GetObject().Name(), winner ? "chose " + winner->GetObject().Name() : "no target fits");
    return winner;
}

// Looks for the tag among the direct children only; an object deeper in the hierarchy is not
// found.
bool SmartHumanoidController::IsPlayersVehicle(const Object& vehicle)
{
    for (const Ref<Object>& child : vehicle.Children())
        if (child->HasTag("Player"))
            return true;
    return false;
}

// Casts a line from the NPC's shooting point to the target's. Nothing in the way means it can be
// hit. An obstacle still counts as a clear view if it is the vehicle the player sits in, since
// that is what surrounds him.
bool SmartHumanoidController::TargetInSightLine(const Ref<HitEntity>& target) const
{
    if (!target || !currentStatus)
        return false;
    LayerMask mask = AnimationController ? AnimationController->GroundLayerMask : Physics::DefaultLayers();
    // Ragdoll parts may themselves lie on the small dynamic layer, and leaving it in the mask
    // would let a body block the view of itself.
    if (target.As<RagdollDamageReciever>() || target.As<RagdollStatus>())
        mask = mask & ~LayerMask::Of({"SmallDynamic"});
    const Vector3 from = CurrentControlledNpc->Position() + currentStatus->NPCShootVectorOffset();
    const Vector3 to = target->Position() + target->NPCShootVectorOffset();
    const std::optional<RaycastHit> hit = Physics::Linecast(from, to, {mask, Physics::Triggers::Ignore});
    if (!hit)
        return true;
    return hit->body && IsPlayersVehicle(hit->BodyObject());
}

float SmartHumanoidController::RangeToPoint(Vector3 point) const
{
    return DistanceSquared(CurrentControlledNpc->Position(), point);
}

// The ground straight below the point, or nothing when the ray meets none; the caller then has to
// choose a height itself.
std::optional<Vector3> SmartHumanoidController::ProjectionOnGround(Vector3 point) const
{
    const LayerMask mask = AnimationController ? AnimationController->GroundLayerMask : Physics::DefaultLayers();
    const std::optional<RaycastHit> hit =
        Physics::Raycast({point, {0, -1, 0}}, infinity, {mask, Physics::Triggers::Ignore});
    if (!hit)
        return std::nullopt;
    return hit->point;
}

// Only stores the route in path; the agent does not follow it until SetNavMeshPath hands it over.
// False means there is no usable agent on the mesh or no valid route, and SetNavMeshPath should
// not follow.
bool SmartHumanoidController::CalculatePathToPoint(Vector3 point)
{
    if (!NavMeshAgent || !NavMeshAgent->IsActiveAndEnabled() || !NavMeshAgent->IsOnNavMesh())
        return false;
    path = NavMeshAgent->CalculatePath(point);
    return path.IsValid();
}

void SmartHumanoidController::SetNavMeshPath()
{
    if (NavMeshAgent)
        NavMeshAgent->SetPath(path);
    moveToDestination = true;
    moveSpeed = RunSpeed;
}

// Smooths the heading over recent samples, so a new corner of the route does not snap the body
// round. Only the direction survives: the result has length 1 or is zero, and speed is applied
// separately.
Vector3 SmartHumanoidController::SmoothVelocityVector(Vector3 v)
{
    velocityFilter.AddSample({v.x, v.z});
    const Vector2 value = velocityFilter.GetValue();
    return Flat({value.x, 0, value.y});
}

// Both flags start out false on each pass, so an NPC that gets no new order stands still and holds
// its fire. With a target the countdown to searching is refilled; without one it runs down by one
// period per pass.
void SmartHumanoidController::SlowUpdate()
{
    if (!isInited)
        return;
    enemyTarget = FindNearesEnemyTarget(rangeToNearestTarget);
    attackEnemy = false;
    moveToDestination = false;
    if (enemyTarget) {
        BackToTargetSearching = BackToTargetSearchingTime;
        switch (NPCActionType) {
        case ActionType::Agressive:
            UpdateEnemyState(rangeToNearestTarget);
            break;
        case ActionType::Neutral:
            if (currentStatus && currentStatus->Health.Current > currentStatus->Health.Max * NeutralFleeShare)
                UpdateEnemyState(rangeToNearestTarget);
            else
                RunAwayFromTarget(enemyTarget);
            break;
        case ActionType::Coward:
            RunAwayFromTarget(enemyTarget);
            break;
        }
        KeepToFootways(currentActionState == ActionState::RunOut);
        return;
    }
    if (changeOnDummy && BackToTargetSearching <= 0)
        SearchForTarget();
    else if (BackToTargetSearching > 0)
        BackToTargetSearching -= SlowUpdatePeriod;
    // SearchForTarget may have handed the NPC to another controller, which ends this one in the
    // middle of the pass. Nothing below may run on it then.
    if (!isInited)
        return;
    if (currentActionState == ActionState::Enemy)
        UpdateEnemyLostState();
    else
        currentActionState = ActionState::None;
    KeepToFootways(false);
}

void SmartHumanoidController::KeepToFootways(bool fleeing)
{
    if (NavMeshAgent)
        NavMeshAgent->areaMask = fleeing ? MaskOf(NavArea::Walkable) : fightingAreaMask;
}

// Sends the NPC towards the ground below the target, picks the weapon for the distance and decides
// whether it may attack. The order matters: the attack distance is set for flying targets first,
// and a change of weapon can replace it before it is compared with the range.
void SmartHumanoidController::UpdateEnemyState(float minRangeToTarget)
{
    const Vector3 targetPosition = enemyTarget->Position();
    // The ray starts a centimetre above the target's position so that a target standing exactly on
    // the floor still has ground below it. Where there is none, its own position serves.
    enemyTargetPosition = ProjectionOnGround(targetPosition + Vector3(0, 0.01f, 0)).value_or(targetPosition);
    // Height above the ground, squared, and so the threshold it is compared with is a squared one
    // as well.
    const float h2 = DistanceSquared(targetPosition, enemyTargetPosition);
    const bool flies = h2 >= FlyingCheckHigh;
    if (WeaponController && WeaponController->Ranged())
        attackDistance = flies ? RangeAttackDistance * AirAttackDistanceCounter : RangeAttackDistance;
    // A target high above its reach is fought from where it stands, not chased under.
    if ((!flies || h2 <= attackDistance * attackDistance) && CalculatePathToPoint(enemyTargetPosition))
        SetNavMeshPath();
    else
        moveToDestination = false;
    SwitchOnComfortWeapon(std::sqrt(DistanceToBounds(*enemyTarget)));
    if (minRangeToTarget < attackDistance * attackDistance && TargetInSightLine(enemyTarget)) {
        // An agent without a route gives its own place for both, so one with nowhere to go fights where it stands.
        const bool atGoal =
            NavMeshAgent && DistanceSquared(NavMeshAgent->SteeringTarget(), NavMeshAgent->Destination()) <
                                TargetCornersError * TargetCornersError;
        attackEnemy = atGoal || flies;
        // A negative follow distance would become positive when squared. Clamped to 0, it means
        // the NPC is never near enough to stop.
        const float follow = std::max(FollowDistance(), 0.0f);
        if (minRangeToTarget < follow * follow && attackEnemy)
            moveToDestination = false;
        CurrentControlledNpc->TryTalk(PhraseType::Attack);
    } else {
        CurrentControlledNpc->TryTalk(PhraseType::Alarm);
    }
    currentActionState = ActionState::Enemy;
}

void SmartHumanoidController::UpdateEnemyLostState()
{
    // The distance is squared, and 1 squared is still 1: it runs on to where the enemy was last
    // seen until it is within a metre, then gives up.
    if (RangeToPoint(enemyTargetPosition) > 1) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
        return;
    }
    currentActionState = ActionState::None;
}

// The sprint is timed from the moment the flight begins, so startRunTime is set on entering the
// state and not on later passes. Until SprintDurationTime has gone by the speed is raised by
// RunOutSpeedCounter, after that it is plain RunSpeed.
void SmartHumanoidController::RunAwayFromTarget(const Ref<HitEntity>& target)
{
    if (currentActionState != ActionState::RunOut) {
        startRunTime = Time::Now();
        CurrentControlledNpc->TryTalk(PhraseType::RunOut);
        fleesAlongAWay = false;
    }
    const Ref<SectorManager> sectors = SectorManager::HasInstance() ? SectorManager::Instance() : nullptr;
    if (!sectors || sectors->IsInActiveSector(CurrentControlledNpc->Position())) {
        previousAim = false;
        moveToDestination = true;
        moveSpeed = RunSpeed * (Time::Now() - startRunTime < SprintDurationTime ? RunOutSpeedCounter : 1);
        currentActionState = ActionState::RunOut;
        // This has to come before the planning: PlanRunOut samples and routes with the agent's
        // current mask, and would otherwise lead the NPC over areas it should keep off.
        KeepToFootways(true);
        PlanRunOut(target->Position());
        return;
    }
    RemoveTarget(target, false);
    IsFCKingManiac = false;
    moveSpeed = WalkSpeed;
}

// Looks for a route that leads away from the threat and gives it to the agent. If none qualifies,
// fleesAlongAWay stays false and ProceedMove runs straight away from the enemy instead.
void SmartHumanoidController::PlanRunOut(Vector3 threat)
{
    const Vector3 pos = CurrentControlledNpc->Position();
    const Vector3 away = Flat(pos - threat);
    const auto across = [threat](Vector3 point) { return Length(Vector2(point.x - threat.x, point.z - threat.z)); };
    const float distance = across(pos);
    // The way it is on still leads off: it keeps to it until most of it is run.
    if (fleesAlongAWay && NavMeshAgent && NavMeshAgent->HasPath()) {
        const float left = NavMeshAgent->RemainingDistance();
        // The next corner may lie somewhat sideways or even slightly back: -0.2 allows about 101
        // degrees off the straight way out. This keeps a bend in the route from forcing a new plan
        // on each pass.
        const bool leadsOff = Dot(Flat(NavMeshAgent->SteeringTarget() - pos), away) > -0.2f;
        if (leadsOff && left > FleeReach * FleeReplanShare)
            return;
    }
    fleesAlongAWay = false;
    if (!NavMeshAgent || !NavMeshAgent->IsActiveAndEnabled() || !NavMeshAgent->IsOnNavMesh() || away == Vector3{})
        return;
    // Straight away first, then ever wider to either side: the way whose first stretch leads most nearly away, and
    // that ends well further from the threat, is the one taken.
    constexpr std::array<float, 7> turns{0, 35, -35, 70, -70, 110, -110};
    float bestScore = -infinity;
    NavPath best;
    for (const float turn : turns) {
        const Vector3 direction = AngleAxis(turn, {0, 1, 0}) * away;
        // The goal need not be on the mesh exactly. With a FleeReach of 20, say, the point is
        // sought within 6 metres of the spot 20 metres off.
        const std::optional<NavHit> goal =
            NavMesh::SamplePosition(pos + direction * FleeReach, FleeReach * 0.3f, NavMeshAgent->areaMask);
        if (!goal)
            continue;
        NavPath way = NavMeshAgent->CalculatePath(goal->position);
        // A partial route could end at a wall, and one with a single corner has no first stretch
        // to judge.
        if (way.status != NavPathStatus::Complete || way.corners.size() < 2)
            continue;
        const Vector3 end = way.corners.back();
        const float gained = across(end) - distance;
        // What counts is distance won from the threat, not distance run. With a FleeReach of 20 a
        // route must end at least 5 metres further off, which rules out those that curl back.
        if (gained < FleeReach * 0.25f)
            continue;
        const Vector3 first = Flat(way.corners[1] - pos);
        // The first part rates how directly the route sets off, the second how much of its length
        // is real gain. A straight run directly away scores 1 + 1 = 2. One that starts 70 degrees
        // aside and gains 12 metres over 20 scores about 0.34 + 0.6 = 0.94.
        const float score = Dot(first, away) + gained / way.Length();
        if (score > bestScore) {
            bestScore = score;
            best = std::move(way);
        }
    }
    if (!best.IsValid())
        return;
    NavMeshAgent->SetPath(best);
    fleesAlongAWay = true;
}

// Zero in SearchingStartTime means that no search is running. The first call starts the clock, and
// once BackToDummyTime has passed the NPC returns to its quiet controller.
void SmartHumanoidController::SearchForTarget()
{
    if (SearchingStartTime == 0)
        SearchingStartTime = Time::Now();
    if (Time::Now() - SearchingStartTime >= BackToDummyTime) {
        SearchingStartTime = 0;
        CurrentControlledNpc->ChangeController(CurrentControlledNpc->QuietControllerType);
    }
    // It looks about its own spot a little; once pooled, the agent is off and no path is found.
    const Vector3 spot = GetObject().Position() + Vector3(Random::Range(-SearchRadius, SearchRadius), 0,
                                                          Random::Range(-SearchRadius, SearchRadius));
    if (CalculatePathToPoint(spot))
        SetNavMeshPath();
    moveToDestination = true;
}

bool SmartHumanoidController::ChangeWeaponType(WeaponArchetype archetype)
{
    return WeaponController && WeaponController->ActivateWeaponByType(archetype);
}

// Picks a weapon by distance, in metres and not squared. With a gun range of 20 and a melee limit
// of 3, a target at 10 calls for the gun and one at 2 for the melee weapon, while at 25 the held
// one stays. attackDistance follows only when the switch succeeds, so it keeps matching the weapon
// in hand.
void SmartHumanoidController::SwitchOnComfortWeapon(float rangeToClosestTarget)
{
    if (!WeaponController)
        return;
    const WeaponArchetype held = WeaponController->CurrentArchetype();
    const bool armed = WeaponController->CurrentWeapon() != nullptr;
    if (rangeToClosestTarget < RangeAttackDistance && rangeToClosestTarget > MeleeWeaponDistance &&
        !(armed && held == WeaponArchetype::Ranged)) {
        if (ChangeWeaponType(WeaponArchetype::Ranged))
            attackDistance = RangeAttackDistance;
    } else if (rangeToClosestTarget < MeleeWeaponDistance && !(armed && held == WeaponArchetype::Melee)) {
        if (ChangeWeaponType(WeaponArchetype::Melee)) {
            previousAim = false;
            attackDistance = MeleeAttackDistance;
        }
    }
}

// Adjusts the weapon controller's state before it is used, and the altered state is also what the
// animation gets. It holds the aim a little longer, starts side-steps, falls back to melee and
// delivers the attack.
void SmartHumanoidController::UpdateAttack(AttackState& state)
{
    if (!state.Aim && previousAim) {
        lastAimTime = Time::Now();
        smoothAim = true;
    }
    // Stores the aim as the weapon controller reported it, before it is prolonged below. Stored
    // afterwards, the prolonged aim would look like a fresh one and restart the delay when it ran
    // out.
    previousAim = state.Aim;
    if (smoothAim) {
        if (Time::Now() < lastAimTime + AimDelay)
            state.Aim = true;
        else
            smoothAim = false;
    }
    // A friend is in the line of fire, so it steps aside. The side changes only when the last
    // side-step is over; reports during one merely extend it, which keeps the body from jittering
    // left and right.
    if (state.RangedAttackState == RangedAttackState::ShootInFriendly) {
        if (strafeTimer <= 0)
            strafeSide = -strafeSide;
        strafeTimer = StrafeTime;
    }
    // With no ammunition left it goes over to melee. Clearing previousAim keeps the lowered gun
    // from starting the aim delay again on the next frame.
    if (WeaponController && !WeaponController->CheckCurrentWeaponAmmoExist() &&
        ChangeWeaponType(WeaponArchetype::Melee)) {
        previousAim = false;
        attackDistance = MeleeAttackDistance;
    }
    if (state.CanAttack && WeaponController) {
        WeaponController->Attack(enemyTarget);
        if (DebugLog && enemyTarget)
            Log::Info("{} attacks {}", GetObject().Name(), enemyTarget->GetObject().Name());
    }
}

// Leaves loot one unit to the NPC's left. In the transformers game only transformers leave
// something, and that is energy; otherwise it is ammunition for the ranged weapon in hand, if
// there is one.
void SmartHumanoidController::DropGunOnDeath()
{
    if (!CurrentControlledNpc || !PickUpManager::HasInstance())
        return;
    const Vector3 spot = CurrentControlledNpc->Position() - CurrentControlledNpc->GetObject().Right();
    const bool transformersGame = GameManager::Instance() && GameManager::Instance()->IsTransformersGame;
    const Ref<HumanoidStatusNPC> status = currentStatus.As<HumanoidStatusNPC>();
    if (transformersGame) {
        if (status && status->IsTransformer)
            PickUpManager::Instance()->GenerateEnergyOnPoint(spot);
        return;
    }
    if (const Ref<RangedWeapon> gun = WeaponController ? WeaponController->Ranged() : nullptr)
        PickUpManager::Instance()->GenerateBulletsOnPoint(spot, gun->AmmoType);
}

void SmartHumanoidController::UpdateSensorInfo(HumanoidSensorType sensorType)
{
    switch (sensorType) {
    case HumanoidSensorType::Front:
        frontBlocked = true;
        break;
    case HumanoidSensorType::Right:
        rightBlocked = true;
        break;
    case HumanoidSensorType::Left:
        leftBlocked = true;
        break;
    }
}

void SmartHumanoidController::DropSensorStatus()
{
    frontBlocked = rightBlocked = leftBlocked = false;
}

// Bends the wanted direction round an obstacle and holds the bend for evadeTime after the last
// report of a blocked front. The stashed direction bridges the frames in which the triggers have
// reported nothing, so the body does not swing back at once. The timer runs down only when
// resetEvade is set.
Vector3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(Vector3 currentMoveVector, bool resetEvade,
                                                                       float evadeTime)
{
    if (evadeTimer > 0) {
        // While the way ahead is still blocked the side-step is taken afresh from the wanted way, not stacked on
        // the last one: stacked, it would turn the body right round and run it back into what it fled.
        if (stashedMoveVector == Vector3{})
            stashedMoveVector = currentMoveVector;
        else if (!frontBlocked)
            currentMoveVector = stashedMoveVector;
        if (resetEvade) {
            evadeTimer -= Time::Delta();
            if (evadeTimer <= 0)
                stashedMoveVector = {};
        }
    }
    if (frontBlocked && CurrentControlledNpc) {
        // Round the side that is free, the right one when both are.
        const Vector3 right = Normalized(CurrentControlledNpc->GetObject().Right());
        // Adding the sideways vector to the wanted one turns it by 45 degrees when the NPC faces
        // where it wants to go: (0, 0, 1) plus (1, 0, 0) becomes about (0.71, 0, 0.71). If the two
        // cancel out, the right side stands in, so that the result still has a length.
        currentMoveVector += leftBlocked || !rightBlocked ? right : -right;
        currentMoveVector = Length(currentMoveVector) > 1e-5f ? Normalized(currentMoveVector) : right;
        stashedMoveVector = currentMoveVector;
        evadeTimer = evadeTime;
    }
    return currentMoveVector;
}

// The weapon comes before the movement, because ProceedMove passes the attack state on to the
// animation. While the NPC is being pulled out of a car neither happens.
void SmartHumanoidController::OnFrame()
{
    if (!isInited || !CurrentControlledNpc || (AnimationController && AnimationController->CantMove()))
        return;
    GetObject().SetLocalPosition({});
    GetObject().SetLocalRotation(noRotation);
    if (WeaponController) {
        currentAttackState = WeaponController->UpdateAttackState(attackEnemy);
        UpdateAttack(currentAttackState);
    }
    ProceedMove();
}

// Builds the frame's move, speed and look point from the last slow decision. The cases come in
// rising priority: a route, then the flight, then a side-step, each overwriting what the one
// before it chose.
void SmartHumanoidController::ProceedMove()
{
    if (!isInited || (AnimationController && AnimationController->CantMove()))
        return;
    const Vector3 pos = CurrentControlledNpc->Position();
    const Vector3 up{0, 1, 0};
    const Vector3 lift = up * TargetHeightOffset;
    const float frame = Time::Delta();
    Vector3 moveVector;
    float targetSpeed = 0;
    Vector3 strafe;
    Vector3 lookPosition = pos + CurrentControlledNpc->GetObject().Forward() + lift;
    const bool onPath = NavMeshAgent && NavMeshAgent->IsActiveAndEnabled() && NavMeshAgent->HasPath();
    if (moveToDestination) {
        if (onPath) {
            Vector3 v = SmoothVelocityVector(Flat(NavMeshAgent->SteeringTarget() - pos));
            if (!attackEnemy)
                v = CalculateMoveVectorWithObstaclesAvoid(v, true, EvadeTime);
            moveVector = v;
            targetSpeed = moveSpeed;
            lookPosition = pos + v + lift;
        }
        if (currentActionState == ActionState::RunOut && enemyTarget) {
            // With a planned way it heads for the next corner; without one it runs directly away
            // from the enemy, whatever lies there.
            const Vector3 away =
                fleesAlongAWay && onPath ? NavMeshAgent->SteeringTarget() - pos : pos - enemyTarget->Position();
            Vector3 v = SmoothVelocityVector(Flat(away));
            v = CalculateMoveVectorWithObstaclesAvoid(v, true, RunOutEvadeTime);
            moveVector = v;
            targetSpeed = moveSpeed;
            lookPosition = pos + v + lift;
        }
    } else {
        if (NavMeshAgent && NavMeshAgent->IsActiveAndEnabled() && NavMeshAgent->IsOnNavMesh())
            NavMeshAgent->ResetPath();
        lookPosition = enemyTargetPosition + lift;
        if (enemyTarget) {
            // Only turns to face it.
            moveVector = Flat(enemyTargetPosition - pos);
            // A tiny speed instead of zero: the move keeps a direction for the body to turn to,
            // but hardly any travel. RunSpeed returns with the next order to move.
            moveSpeed = 0.01f;
        }
    }
    if (strafeTimer > 0) {
        // A side-step while the gun stays on the target.
        strafe = {strafeSide, 0, 0};
        moveVector = Flat(enemyTargetPosition - pos);
        strafeTimer -= frame;
    }
    // Closes a share of the gap each frame. With a LerpMult of 5 and a frame of 0.02 seconds the
    // share is 0.1, so from 0 towards 4 the first step gives 0.4. The clamp keeps a very long
    // frame from overshooting the target speed.
    smoothedSpeed += (targetSpeed - smoothedSpeed) * Clamp01(LerpMult * frame);
    if (AnimationController) {
        SmartHumanoidAnimationController::Input input;
        input.CamMove = moveVector * moveSpeed;
        input.InputMove = {strafe.x, smoothedSpeed, strafe.z};
        input.LookPos = lookPosition;
        input.SmoothAimRotation = input.AimTurn = true;
        input.AttackState = currentAttackState;
        AnimationController->Move(input);
    }
    // The side triggers report again in the next step for as long as something stays in them.
    DropSensorStatus();
}

void NPCSensor::Describe(TypeInfo<NPCSensor>& type)
{
    type.Field("DebugLog", &NPCSensor::DebugLog).Field("SmartNpcController", &NPCSensor::SmartNpcController);
}

// One collider can yield several targets: the entity it belongs to, and the driver or the vehicle
// around it. AddTarget sorts out friends and duplicates, so each find can be offered without a
// check here.
void NPCSensor::OnTriggerEnter(Collider& other)
{
    if (!Listens())
        return;
    SmartHumanoidController& controller = *SmartNpcController;
    if (const Ref<HitEntity> entity = other.GetObject().GetComponentInParent<HitEntity>())
        controller.AddTarget(entity, false);
    const Ref<DrivableVehicle> vehicle = other.GetObject().GetComponentInParent<DrivableVehicle>();
    if (!vehicle)
        return;
    const Ref<VehicleStatus> status = vehicle->GetVehicleStatus();
    if (vehicle->CurrentDriver) {
        // A driver who can be hit is taken as a secondary target. Behind armour the vehicle takes
        // his place, and goes on the primary list.
        if (vehicle->DriverIsVulnerable())
            controller.AddTarget(vehicle->CurrentDriver, true);
        else if (status)
            controller.AddTarget(status, false);
    }
    // With this switch on a vehicle is a target even when nobody drives it, but a secondary one,
    // so living enemies in sight come first.
    if (controller.VehiclesAsTargets) {
        if (status)
            controller.AddTarget(status, true);
        else if (GameManager::ShowDebugs)
            Log::Warning("A vehicle without a status in sight of {}", controller.GetObject().Name());
    }
}

void NPCSensor::OnTriggerExit(Collider& other)
{
    if (!Listens())
        return;
    if (const Ref<HitEntity> entity = other.GetObject().GetComponentInParent<HitEntity>()) {
        SmartNpcController->RemoveTarget(entity, true);
        if (DebugLog && GameManager::ShowDebugs)
            Log::Info("{} left the sight of {}", entity->GetObject().Name(), SmartNpcController->GetObject().Name());
    }
}

void SmartHumanoidCollisionTrigger::Describe(TypeInfo<SmartHumanoidCollisionTrigger>& type)
{
    type.Field("SensorType", &SmartHumanoidCollisionTrigger::SensorType)
        .Field("HumanoidController", &SmartHumanoidCollisionTrigger::HumanoidController);
}

// Reports for as long as something stays in the trigger, not just on entry. It has to, because
// ProceedMove clears the flags at the end of its frame.
void SmartHumanoidCollisionTrigger::OnTriggerStay(Collider& /*other*/)
{
    if (HumanoidController)
        HumanoidController->UpdateSensorInfo(SensorType);
}

} // namespace Game
