#include "city/npc/controllers/smart_humanoid_controller.h"

#include "character/human/attack_state.h"
#include "city/factions/factions_manager.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/npc/talking_object.h"
#include "combat/explosions/explosion.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_types.h"
#include "core/game_manager.h"
#include "core/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(SmartHumanoidAnimationController, Component);
REGISTER_CLASS(SmartHumanoidWeaponController, Component);
REGISTER_CLASS(SmartHumanoidController, BaseControllerNPC);
REGISTER_CLASS(NPCMeleeHitAssistant, StateBehaviour);
REGISTER_CLASS(ForceGetOutReset, StateBehaviour);
REGISTER_CLASS(NPCSensor, Component);
REGISTER_CLASS(SmartHumanoidCollisionTrigger, Component);

namespace {

constexpr std::string_view ForwardParameter = "Forward";
constexpr std::string_view MeleeParameter = "Melee";
constexpr std::string_view DoMeleeParameter = "DoMelee";
constexpr std::string_view AimParameter = "Aim";
constexpr std::string_view ShootParameter = "Shoot";
constexpr std::string_view HoldParameter = "Hold";
constexpr std::string_view StrafeParameter = "Strafe";
constexpr std::string_view StrafeDirParameter = "StrafeDir";
constexpr std::string_view DoSmashParameter = "DoSmash";
constexpr std::string_view VehicleTypeParameter = "VehicleType";
constexpr std::string_view ForceGetParameter = "ForceGet";
constexpr std::string_view DeadInCarParameter = "DeadInCar";
constexpr std::string_view StartInCarParameter = "StartInCar";
constexpr int PistolHold = 0;
constexpr int RifleHold = 1;
constexpr int JabMove = 0;
constexpr int CrossMove = 3;
constexpr int SwingMove = 30;
constexpr float RunGait = 2;     ///< "Forward" of a run
constexpr float FleeGait = 2.5f; ///< "Forward" of a sprint
constexpr float NeutralFleeShare = 0.3f;
constexpr float RunOutDistance = 20; ///< how far a fleeing NPC means to get from its threat
constexpr float CloseQuarters = 4;   ///< nearer than this it goes straight at its target

} // namespace

void SmartHumanoidAnimationController::Describe(TypeInfo<SmartHumanoidAnimationController>& type)
{
    type.Field("SmashPrefab", &SmartHumanoidAnimationController::SmashPrefab)
        .Property("CantMove", &SmartHumanoidAnimationController::CantMove)
        .Property("HasRobotInFront", &SmartHumanoidAnimationController::HasRobotInFront);
}

void SmartHumanoidAnimationController::Init(Ref<BaseNPC> controlled)
{
    npc = controlled;
}

void SmartHumanoidAnimationController::DeInit()
{
    npc = nullptr;
}

void SmartHumanoidAnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead)
{
    if (!npc || !npc->NPCAnimator)
        return;
    Animator& animator = *npc->NPCAnimator;
    animator.SetInteger(VehicleTypeParameter, static_cast<int>(vehicleType));
    animator.SetBool(ForceGetParameter, force);
    animator.SetBool(DeadInCarParameter, driverDead);
    animator.SetTrigger(StartInCarParameter);
}

bool SmartHumanoidAnimationController::CantMove() const
{
    return npc && npc->NPCAnimator && npc->NPCAnimator->GetBool(ForceGetParameter);
}

bool SmartHumanoidAnimationController::SmashesInsteadOfBlow() const
{
    return SmashPrefab && GetObject().HasTag("Robot") && !HasRobotInFront();
}

bool SmartHumanoidAnimationController::HasRobotInFront() const
{
    const Ref<TargetManager> targets = TargetManager::Instance();
    const LayerMask mask = targets ? targets->ShootingLayerMask : Physics::DefaultLayers();
    const std::optional<RaycastHit> hit = Physics::Raycast(
        {Position() + Vector3(0, RobotProbeHeight, 0), GetObject().Forward()}, RobotProbeLength, {mask});
    return hit && (hit->GetObject().Root().HasTag("Player") || hit->GetObject().Root().HasTag("Robot"));
}

void SmartHumanoidAnimationController::Smash(Ref<HitEntity> owner, const std::vector<Ref<Object>>& ignored)
{
    if (!SmashPrefab || !PoolManager::HasInstance())
        return;
    if (const Ref<Explosion> blast =
            PoolManager::Instance()->GetFromPool<Explosion>(SmashPrefab, Position() + GetObject().Forward()))
        blast->Init(owner, ignored);
}

void ForceGetOutReset::Describe(TypeInfo<ForceGetOutReset>& /*type*/) {}

void ForceGetOutReset::OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/)
{
    reseted = false;
}

void ForceGetOutReset::OnStateUpdate(Animator& animator, const StateInfo& state)
{
    if (reseted || state.normalizedTime <= releaseShare)
        return;
    reseted = true;
    animator.SetBool(ForceGetParameter, false);
}

void SmartHumanoidWeaponController::Describe(TypeInfo<SmartHumanoidWeaponController>&) {}

void SmartHumanoidWeaponController::Init(Ref<BaseNPC> controlled)
{
    npc = controlled;
    ranged = controlled ? controlled->GetObject().GetComponentInChildren<RangedWeapon>(Inactive::Include) : nullptr;
    melee = controlled ? controlled->GetObject().GetComponentInChildren<MeleeWeapon>(Inactive::Include) : nullptr;
    if (ranged) {
        ranged->Init();
        ranged->InflictDamageEvent.Add(this, &SmartHumanoidWeaponController::InflictDamage);
        ShowWeapon();
    }
    if (melee) {
        melee->Init();
        melee->InflictDamageEvent.Add(this, &SmartHumanoidWeaponController::InflictDamage);
    }
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(int attackState)
{
    if (const Ref<MeleeWeapon> club = melee.As<MeleeWeapon>())
        club->MeleeAttack(attackState);
}

void SmartHumanoidWeaponController::InflictDamage(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim,
                                                  Vector3 hitPosition, Vector3 hitVector, float defenceReduction)
{
    if (weapon && victim)
        victim->OnHit(weapon->WeaponDamageType, owner, weapon->Damage, hitPosition, hitVector, defenceReduction);
}

void SmartHumanoidWeaponController::DeInit()
{
    if (ranged)
        ranged->InflictDamageEvent.Remove(this, &SmartHumanoidWeaponController::InflictDamage);
    if (melee)
        melee->InflictDamageEvent.Remove(this, &SmartHumanoidWeaponController::InflictDamage);
    npc = nullptr;
    ranged = nullptr;
    melee = nullptr;
}

void SmartHumanoidWeaponController::HideWeapon()
{
    if (ranged)
        ranged->GetObject().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon()
{
    if (ranged)
        ranged->GetObject().SetActive(true);
}

RangedAttackState SmartHumanoidWeaponController::Shoot(const Ref<HitEntity>& owner, const Ref<HitEntity>& target)
{
    if (!ranged || !target)
        return RangedAttackState::None;
    // A friend in the line of fire holds the shot even while the gun cools down.
    const RangedAttackState state = ranged->GetRangedAttackState();
    if (state == RangedAttackState::Shoot)
        ranged->Attack(owner, target);
    return state;
}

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
        .Field("TurnSpeed", &SmartHumanoidController::TurnSpeed)
        .Field("MeleeDamage", &SmartHumanoidController::MeleeDamage)
        .Field("MeleeCooldown", &SmartHumanoidController::MeleeCooldown)
        .Property("currentActionState", &SmartHumanoidController::currentActionState)
        .Property("FrontBlocked", &SmartHumanoidController::frontBlocked)
        .Property("EvadeTimer", &SmartHumanoidController::evadeTimer)
        .Property("SightTargets",
                  [](SmartHumanoidController& self) { return static_cast<int>(self.targetInSightSensor.size()); })
        .Property("Target", &SmartHumanoidController::enemyTarget);
}

void SmartHumanoidController::Init(Ref<BaseNPC> controlledNPC)
{
    BaseControllerNPC::Init(controlledNPC);
    if (controlledNPC->SpecificNpcLinks) {
        NPCActionType = controlledNPC->SpecificNpcLinks->SmartActionType;
        SprintDurationTime = controlledNPC->SpecificNpcLinks->SmartSprintTime;
    }
    currentStatus = controlledNPC->StatusNpc;
    if (currentStatus)
        currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::AggroOnHitEvent);
    if (AnimationController)
        AnimationController->Init(controlledNPC);
    if (WeaponController) {
        WeaponController->Init(controlledNPC);
        if (const Ref<RangedWeapon> gun = WeaponController->Ranged())
            RangeAttackDistance = gun->RangedFireDistanceNPC;
    }
    if (AutoAimTrigger)
        AutoAimTrigger->SetEnabled(true);
    if (NavMeshAgent)
        NavMeshAgent->SetEnabled(true);
    noTargetSince = Time::Now();
    SearchingStartTime = 0;
}

void SmartHumanoidController::DeInit()
{
    if (currentStatus) {
        if (changeOnDummy)
            currentStatus->OnHitEvent.Remove(this, &SmartHumanoidController::ResetSearchTimer);
        currentStatus->OnHitEvent.Remove(this, &SmartHumanoidController::AggroOnHitEvent);
    }
    BackToTargetSearching = 0;
    changeOnDummy = false;
    // A respawn point's maniac is that NPC's alone: the pooled controller forgets it.
    IsFCKingManiac = false;
    if (CurrentControlledNpc)
        SetGait(0);
    currentStatus = nullptr;
    stashedMoveVector = {};
    evadeTimer = 0;
    DropSensorStatus();
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    enemyTarget = nullptr;
    currentActionState = ActionState::None;
    if (AnimationController)
        AnimationController->DeInit();
    if (WeaponController)
        WeaponController->DeInit();
    if (AutoAimTrigger)
        AutoAimTrigger->SetEnabled(false);
    if (NavMeshAgent) {
        NavMeshAgent->ResetPath();
        NavMeshAgent->SetEnabled(false);
    }
    BaseControllerNPC::DeInit();
}

bool SmartHumanoidController::IsTarget(const Ref<HitEntity>& target) const
{
    if (!target || !currentStatus || target == currentStatus.As<HitEntity>() || target->Dead)
        return false;
    if (target->GetObject().IsWithin(CurrentControlledNpc->GetObject()))
        return false;
    return FactionsManager::Instance()->GetRelations(currentStatus->Faction, target->Faction) != Relations::Friendly;
}

void SmartHumanoidController::AddPersonalTarget(Ref<HitEntity> newTarget)
{
    if (!isInited || !IsTarget(newTarget))
        return;
    if (std::ranges::find(personalTargets, newTarget) == personalTargets.end())
        personalTargets.push_back(newTarget);
    AddTarget(newTarget, false);
}

void SmartHumanoidController::AddTarget(Ref<HitEntity> newTarget, bool toSecondary)
{
    if (!isInited || !IsTarget(newTarget))
        return;
    std::vector<Ref<HitEntity>>& list = toSecondary ? secondaryTargetInSightSensor : targetInSightSensor;
    if (std::ranges::find(list, newTarget) == list.end())
        list.push_back(newTarget);
}

void SmartHumanoidController::RemoveTarget(Ref<HitEntity> oldTarget, bool fromSighnLine)
{
    if (!isInited || !oldTarget)
        return;
    if (fromSighnLine && oldTarget->Faction == Faction::Player)
        return;
    if (currentActionState != ActionState::RunOut)
        std::erase(targetInSightSensor, oldTarget);
    std::erase(secondaryTargetInSightSensor, oldTarget);
}

void SmartHumanoidController::InitBackToDummyLogic()
{
    if (!isInited || changeOnDummy || !currentStatus)
        return;
    currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::ResetSearchTimer);
    changeOnDummy = true;
    BackToTargetSearching = BackToTargetSearchingTime;
}

bool SmartHumanoidController::Fights() const
{
    switch (NPCActionType) {
    case ActionType::Coward:
        return false;
    case ActionType::Agressive:
        return true;
    case ActionType::Neutral:
        return currentStatus && currentStatus->Health.Current > currentStatus->Health.Max * NeutralFleeShare;
    }
    return false;
}

void SmartHumanoidController::SlowUpdate()
{
    if (!isInited)
        return;
    const auto alive = [this](const Ref<HitEntity>& target) { return !IsTarget(target); };
    std::erase_if(personalTargets, alive);
    std::erase_if(targetInSightSensor, alive);
    std::erase_if(secondaryTargetInSightSensor, alive);
    const Vector3 position = CurrentControlledNpc->Position();
    const auto nearest = [&](const std::vector<Ref<HitEntity>>& list) {
        Ref<HitEntity> best;
        float bestDistance = infinity;
        for (const Ref<HitEntity>& target : list) {
            const float distance = DistanceSquared(target->Position(), position);
            if (distance < bestDistance) {
                best = target;
                bestDistance = distance;
            }
        }
        return best;
    };
    // What it only sees it fights when that is Hostile to it; a maniac fights all that is not Friendly.
    std::vector<Ref<HitEntity>> seen;
    const auto sighted = [&](const std::vector<Ref<HitEntity>>& list) -> const std::vector<Ref<HitEntity>>& {
        seen.clear();
        std::ranges::copy_if(list, std::back_inserter(seen), [this](const Ref<HitEntity>& target) {
            return IsFCKingManiac || FactionsManager::Instance()->GetRelations(currentStatus->Faction,
                                                                               target->Faction) == Relations::Hostile;
        });
        return seen;
    };
    const ActionState previous = currentActionState;
    enemyTarget = nearest(personalTargets);
    if (!enemyTarget)
        enemyTarget = nearest(sighted(targetInSightSensor));
    if (!enemyTarget)
        enemyTarget = nearest(sighted(secondaryTargetInSightSensor));
    if (enemyTarget) {
        currentActionState = Fights() ? ActionState::Enemy : ActionState::RunOut;
        if (NavMeshAgent && NavMeshAgent->IsActiveAndEnabled()) {
            // Round the corners of the streets: towards the target, or a good way off from it.
            const Vector3 away = Normalized((position - enemyTarget->Position()) * Vector3(1, 0, 1));
            NavMeshAgent->SetDestination(currentActionState == ActionState::RunOut ? position + away * RunOutDistance
                                                                                   : enemyTarget->Position());
        }
        if (currentActionState != previous) {
            CurrentControlledNpc->TryTalk(currentActionState == ActionState::RunOut ? PhraseType::RunOut
                                                                                    : PhraseType::Alarm);
            if (currentActionState == ActionState::RunOut)
                startRunTime = Time::Now();
        }
        noTargetSince = Time::Now();
        SearchingStartTime = 0;
        return;
    }
    currentActionState = ActionState::None;
    if (!changeOnDummy)
        return;
    // Without targets it waits a moment, then searches for a few seconds before it calms down.
    if (SearchingStartTime == 0 && Time::Now() - noTargetSince >= BackToTargetSearching)
        SearchingStartTime = Time::Now();
    if (SearchingStartTime != 0 && Time::Now() - SearchingStartTime > BackToDummyTime)
        CurrentControlledNpc->ChangeController(CurrentControlledNpc->QuietControllerType);
}

void SmartHumanoidController::SetGait(float forward)
{
    if (CurrentControlledNpc && CurrentControlledNpc->NPCAnimator)
        CurrentControlledNpc->NPCAnimator->SetFloat(ForwardParameter, forward, 0.2f, Time::Delta());
}

void SmartHumanoidController::FaceTowards(Vector3 direction)
{
    direction.y = 0;
    if (Length(direction) < 1e-5f)
        return;
    Object& npc = CurrentControlledNpc->GetObject();
    const Quaternion wanted = LookRotation(Normalized(direction));
    const float angle = Angle(npc.Rotation(), wanted);
    const float step = TurnSpeed * Time::Delta();
    npc.SetRotation(angle <= step ? wanted : Slerp(npc.Rotation(), wanted, step / angle));
}

void SmartHumanoidController::Strike()
{
    lastBlowTime = Time::Now();
    CurrentControlledNpc->TryTalk(PhraseType::Attack);
    Animator* const animator = CurrentControlledNpc->NPCAnimator.Get();
    const Ref<Weapon> club = WeaponController ? WeaponController->Melee() : nullptr;
    if (!animator)
        return;
    animator->SetBool(DoMeleeParameter, true);
    if (AnimationController && AnimationController->SmashesInsteadOfBlow()) {
        animator->SetBool(DoSmashParameter, true);
        return;
    }
    const int fist = static_cast<int>(Time::Now() * 10) % 2 == 0 ? JabMove : CrossMove;
    animator->SetInteger(MeleeParameter, club ? SwingMove : fist);
}

void SmartHumanoidController::LandBlow(int attackState)
{
    if (!isInited || !CurrentControlledNpc)
        return;
    if (WeaponController && WeaponController->Melee()) {
        WeaponController->MeleeWeaponAttack(attackState);
        return;
    }
    if (!enemyTarget || !IsTarget(enemyTarget))
        return;
    const Vector3 toTarget = enemyTarget->Position() - CurrentControlledNpc->Position();
    // A fist meets only what is still within reach and in front when the clip swings it.
    if (Length(toTarget) > MeleeAttackDistance || Dot(toTarget, CurrentControlledNpc->GetObject().Forward()) < 0)
        return;
    enemyTarget->OnHit(DamageType::MeleeHit, currentStatus, MeleeDamage, enemyTarget->Position() + Vector3(0, 1.2f, 0),
                       Normalized(toTarget), 0);
}

void SmartHumanoidController::Strafe(Vector3 toTarget)
{
    Animator* const animator = CurrentControlledNpc->NPCAnimator.Get();
    strafeTimer -= Time::Delta();
    if (animator) {
        animator->SetBool(StrafeParameter, strafeTimer > 0);
        animator->SetFloat(StrafeDirParameter, strafeSide);
    }
    FaceTowards(toTarget);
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
        currentMoveVector += leftBlocked || !rightBlocked ? right : -right;
        currentMoveVector = Length(currentMoveVector) > 1e-5f ? Normalized(currentMoveVector) : right;
        stashedMoveVector = currentMoveVector;
        evadeTimer = evadeTime;
    }
    return currentMoveVector;
}

void NPCSensor::Describe(TypeInfo<NPCSensor>& type)
{
    type.Field("DebugLog", &NPCSensor::DebugLog).Field("SmartNpcController", &NPCSensor::SmartNpcController);
}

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
        if (vehicle->DriverIsVulnerable())
            controller.AddTarget(vehicle->CurrentDriver, true);
        else if (status)
            controller.AddTarget(status, false);
    }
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

void SmartHumanoidCollisionTrigger::OnTriggerStay(Collider& /*other*/)
{
    if (HumanoidController)
        HumanoidController->UpdateSensorInfo(SensorType);
}

void NPCMeleeHitAssistant::Describe(TypeInfo<NPCMeleeHitAssistant>& /*type*/) {}

void NPCMeleeHitAssistant::OnStateEnter(Animator& animator, const StateInfo& /*state*/)
{
    // Looked up on every entry: a pooled NPC runs another controller object each time it turns Smart.
    const Ref<BaseNPC> npc = animator.GetObject().GetComponentInParent<BaseNPC>();
    controller = npc ? npc->CurrentController().As<SmartHumanoidController>() : nullptr;
    meleeAttackState = animator.GetInteger(MeleeParameter);
    hitted = false;
}

void NPCMeleeHitAssistant::OnStateUpdate(Animator& /*animator*/, const StateInfo& state)
{
    if (hitted || state.normalizedTime < impactShare)
        return;
    hitted = true;
    if (controller)
        controller->LandBlow(meleeAttackState);
}

void SmartHumanoidController::OnFrame()
{
    if (!isInited || !CurrentControlledNpc || (AnimationController && AnimationController->CantMove()))
        return;
    ProceedMove();
    // The side triggers report again in the next step for as long as something stays in them.
    DropSensorStatus();
}

void SmartHumanoidController::ProceedMove()
{
    GetObject().SetLocalPosition({});
    GetObject().SetLocalRotation(noRotation);
    if (CurrentControlledNpc->NPCAnimator && Time::Now() - lastBlowTime > 0.3f) {
        CurrentControlledNpc->NPCAnimator->SetBool(DoMeleeParameter, false);
        if (AnimationController && AnimationController->SmashPrefab)
            CurrentControlledNpc->NPCAnimator->SetBool(DoSmashParameter, false);
    }
    if (!enemyTarget || !IsTarget(enemyTarget)) {
        SetGait(0);
        return;
    }
    const Vector3 position = CurrentControlledNpc->Position();
    const Vector3 toTarget = enemyTarget->Position() - position;
    const float distance = Length(Vector3(toTarget.x, 0, toTarget.z));
    const bool onPath = NavMeshAgent && NavMeshAgent->IsActiveAndEnabled() && NavMeshAgent->HasPath() &&
                        Distance(NavMeshAgent->SteeringTarget(), position) > 0.3f;
    const auto flat = [](Vector3 direction) {
        direction.y = 0;
        return Length(direction) > 1e-5f ? Normalized(direction) : Vector3{};
    };
    if (currentActionState == ActionState::RunOut) {
        FaceTowards(CalculateMoveVectorWithObstaclesAvoid(
            flat(onPath ? NavMeshAgent->SteeringTarget() - position : -toTarget), true, RunOutEvadeTime));
        // A sprint at first, then a run.
        SetGait(Time::Now() - startRunTime < SprintDurationTime ? FleeGait : RunGait);
        return;
    }
    // On its way it steps round what stands ahead; at close quarters it goes straight at its target.
    if (distance > CloseQuarters)
        FaceTowards(CalculateMoveVectorWithObstaclesAvoid(
            flat(onPath ? NavMeshAgent->SteeringTarget() - position : toTarget), true, EvadeTime));
    else
        FaceTowards(toTarget);
    const Ref<RangedWeapon> gun = WeaponController ? WeaponController->Ranged() : nullptr;
    Animator* const animator = CurrentControlledNpc->NPCAnimator.Get();
    const bool aims = gun && distance <= RangeAttackDistance && distance > MeleeAttackDistance;
    if (animator) {
        animator->SetBool(AimParameter, aims);
        if (gun)
            animator->SetInteger(HoldParameter, gun->RangedWeaponType == RangedWeaponType::Pistol ||
                                                        gun->RangedWeaponType == RangedWeaponType::Revolver
                                                    ? PistolHold
                                                    : RifleHold);
    }
    if (aims) {
        FaceTowards(toTarget);
        SetGait(0);
        const RangedAttackState state = WeaponController->Shoot(currentStatus, enemyTarget);
        if (state == RangedAttackState::Shoot && animator) {
            animator->SetTrigger(ShootParameter);
            CurrentControlledNpc->TryTalk(PhraseType::Attack);
        }
        if (state == RangedAttackState::ShootInFriendly && strafeTimer <= 0) {
            strafeTimer = StrafeTime;
            strafeSide = -strafeSide;
        }
        if (strafeTimer > 0)
            Strafe(toTarget);
        return;
    }
    strafeTimer = 0;
    if (animator)
        animator->SetBool(StrafeParameter, false);
    if (distance > MeleeAttackDistance * 0.6f) {
        SetGait(RunGait);
        return;
    }
    SetGait(0);
    if (Time::Now() - lastBlowTime > MeleeCooldown)
        Strike();
}

} // namespace Game
