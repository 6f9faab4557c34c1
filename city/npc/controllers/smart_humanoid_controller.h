#pragma once

#include "camera/input/input_filter.h"
#include "character/human/attack_state.h"
#include "city/npc/base_npc.h"
#include "city/npc/specific_npc_links.h"
#include "combat/weapons/weapon.h"
#include "core/timing/slow_update_proc.h"
#include "platform/navmesh/nav_path.h"
#include "platform/physics/contact.h"

namespace Platform {
class Collider;
class NavMeshAgent;
} // namespace Platform

namespace Game {

class SmartHumanoidAnimationController;
class SmartHumanoidWeaponController;

enum class HumanoidSensorType { Front = 0, Right = 1, Left = 2 };

/// Reacts to danger: picks the nearest of its targets twice a second and fights it or runs from it, by temperament.
/// Without targets it waits, searches for a few seconds and then hands the NPC back to its quiet controller.
class SmartHumanoidController : public BaseControllerNPC {
public:
    enum class ActionState { None = 0, Waypoints = 1, Enemy = 2, RunOut = 3 };

    static constexpr float TargetHeightOffset = 1.4f;
    static constexpr float LerpMult = 2;
    static constexpr float RunOutSpeedCounter = 2.5f;
    static constexpr float TargetCornersError = 1;
    static constexpr float AimDelay = 2;
    static constexpr float StrafeTime = 1; ///< seconds it side-steps a friend in its line of fire
    static constexpr float BackToTargetSearchingTime = 0.5f;
    static constexpr float BackToDummyTime = 3;
    static constexpr float EvadeTime = 1;       ///< seconds it keeps to a side-step while it chases
    static constexpr float RunOutEvadeTime = 5; ///< and while it flees
    static constexpr float AirAttackDistanceCounter = 2;
    static constexpr float SlowUpdatePeriod = 0.5f;
    static constexpr float FlyingCheckHigh = 1;
    static constexpr float FleeReach = 20;         ///< how far off a fleeing NPC looks for a way out along the streets
    static constexpr float FleeReplanShare = 0.3f; ///< of its way left at which it looks further

    static void Describe(TypeInfo<SmartHumanoidController>& type);

    void Init(Ref<BaseNPC> controlledNPC) override;
    void DeInit() override;

    /// Chased before all others.
    void AddPersonalTarget(Ref<HitEntity> newTarget);
    void AddTarget(Ref<HitEntity> newTarget, bool toSecondary);
    void RemoveTarget(Ref<HitEntity> oldTarget, bool fromSighnLine);
    /// Whether it has this one among its targets, of any list.
    bool HasTarget(const Ref<HitEntity>& target) const;
    /// Lets the NPC calm down and go back to its quiet controller once it has lost all targets.
    void InitBackToDummyLogic();
    /// The nearest target it may fight: attackers first, then what it sees, then drivers and vehicles.
    Ref<HitEntity> FindNearesEnemyTarget(float& minRange);
    /// Nothing but the player's own vehicle stands between its muzzle and the target's.
    bool TargetInSightLine(const Ref<HitEntity>& target) const;
    static bool IsPlayersVehicle(const Object& vehicle);
    float RangeToPoint(Vector3 point) const;
    /// What one of its side triggers reports this step: something stands there.
    void UpdateSensorInfo(HumanoidSensorType sensorType);
    void DropSensorStatus();
    float EvadeTimerLeft() const { return evadeTimer; }
    /// Whether it flees along a way over the walkable ground rather than straight away from the threat.
    bool FleesAlongAWay() const { return fleesAlongAWay; }
    /// Steps aside from what blocks the way ahead, and keeps to that side for `evadeTime` seconds.
    Vector3 CalculateMoveVectorWithObstaclesAvoid(Vector3 currentMoveVector, bool resetEvade, float evadeTime);
    float FollowDistance() const { return attackDistance - 2; }
    bool AttacksEnemy() const { return attackEnemy; }
    float AttackDistance() const { return attackDistance; }

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Coward;
    float WalkSpeed = 0.5f;
    float RunSpeed = 1;
    float SprintDurationTime = 2;
    float RangeAttackDistance = 15;
    float MeleeWeaponDistance = 2;
    float MeleeAttackDistance = 3.4f;
    /// Set by a respawn point for its own NPC: every entity seen that is not Friendly is a target. It lasts until
    /// this controller is next taken down.
    bool IsFCKingManiac = false;
    bool VehiclesAsTargets = false;
    Ref<SmartHumanoidAnimationController> AnimationController;
    Ref<SmartHumanoidWeaponController> WeaponController;
    Ref<Collider> AutoAimTrigger;
    Ref<Platform::NavMeshAgent> NavMeshAgent;

    ActionState currentActionState = ActionState::None;

protected:
    void OnFrame() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();
    void UpdateEnemyState(float minRangeToTarget);
    void UpdateEnemyLostState();
    void RunAwayFromTarget(const Ref<HitEntity>& target);
    /// A way over the navigation mesh that leads away from the threat, round the buildings rather than into them.
    void PlanRunOut(Vector3 threat);
    /// Roads are out of its way while it flees.
    void KeepToFootways(bool fleeing);
    void SearchForTarget();
    void ProceedMove();
    void UpdateAttack(AttackState& state);
    void SwitchOnComfortWeapon(float rangeToClosestTarget);
    bool ChangeWeaponType(WeaponArchetype archetype);
    void DropGunOnDeath();
    void AggroOnHitEvent(Ref<HitEntity> disturber) { AddPersonalTarget(disturber); }
    void ResetSearchTimer(Ref<HitEntity>) { BackToTargetSearching = BackToTargetSearchingTime; }
    bool Befriends(const Ref<HitEntity>& target) const;
    /// The ground point under a position, or none.
    std::optional<Vector3> ProjectionOnGround(Vector3 point) const;
    bool CalculatePathToPoint(Vector3 point);
    void SetNavMeshPath();
    Vector3 SmoothVelocityVector(Vector3 v);
    float DistanceToBounds(const HitEntity& target) const;
    void DropTarget(const Ref<HitEntity>& target);

    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, SlowUpdatePeriod};
    Ref<BaseStatusNPC> currentStatus;
    std::vector<Ref<HitEntity>> personalTargets;
    std::vector<Ref<HitEntity>> targetInSightSensor;
    std::vector<Ref<HitEntity>> secondaryTargetInSightSensor;
    Ref<HitEntity> enemyTarget;
    float rangeToNearestTarget = 0;
    Vector3 enemyTargetPosition;
    float attackDistance = 0;
    bool attackEnemy = false;
    bool moveToDestination = false;

    Platform::NavPath path;
    InputFilter velocityFilter{10, 1}; ///< the last wanted directions, averaged
    float moveSpeed = 1;
    float smoothedSpeed = 0;
    float startRunTime = 0; ///< when it last began to flee
    bool fleesAlongAWay = false;
    /// The ground its way may cross while it fights; fleeing, it keeps to pavements, squares and parks, off the roads.
    NavAreaMask fightingAreaMask = allNavAreas;
    Vector3 stashedMoveVector;
    float evadeTimer = 0;
    bool frontBlocked = false;
    bool rightBlocked = false;
    bool leftBlocked = false;
    float strafeTimer = 0; ///< seconds of side-stepping left
    float strafeSide = 1;  ///< +1 right, -1 left

    bool previousAim = false;
    float lastAimTime = 0;
    bool smoothAim = false;
    AttackState currentAttackState;

    float BackToTargetSearching = 0;
    bool changeOnDummy = false;
    float SearchingStartTime = 0;
};

/// The wide trigger round a Smart NPC: what it sees come near. Entities become targets of its sight (the controller
/// keeps only those it may fight); a vehicle's driver, or the armoured vehicle itself, becomes one too.
class NPCSensor : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<NPCSensor>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool DebugLog = false;
    Ref<SmartHumanoidController> SmartNpcController;

private:
    bool Listens() const { return SmartNpcController && SmartNpcController->IsInited(); }
};

/// One of three small triggers in front of and beside a Smart NPC: while anything stands in it, that way is blocked.
class SmartHumanoidCollisionTrigger : public Component, public TriggerListener {
public:
    using HumanoidSensorType = Game::HumanoidSensorType;

    static void Describe(TypeInfo<SmartHumanoidCollisionTrigger>& type);

    void OnTriggerStay(Collider& other) override;

    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Ref<SmartHumanoidController> HumanoidController;
};

} // namespace Game
