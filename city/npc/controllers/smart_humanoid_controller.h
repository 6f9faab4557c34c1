#pragma once

#include "city/npc/base_npc.h"
#include "city/npc/specific_npc_links.h"
#include "core/timing/slow_update_proc.h"
#include "platform/animation/state_behaviour.h"
#include "platform/physics/contact.h"

namespace Platform {
class Collider;
class NavMeshAgent;
} // namespace Platform

namespace Game {

class RangedWeapon;
class Weapon;

enum class RangedAttackState;
enum class VehicleType;

/// Moves and animates a Smart NPC: the gait, aiming, blows and getting out of a vehicle.
class SmartHumanoidAnimationController : public Component {
public:
    static void Describe(TypeInfo<SmartHumanoidAnimationController>& type);

    static constexpr float RobotProbeHeight = 3; ///< a robot's fist meets what stands this high in front
    static constexpr float RobotProbeLength = 5;

    void Init(Ref<BaseNPC> npc);
    void DeInit();
    /// The get-out of a driver who leaves a vehicle; a forced one is pulled out, a dead one falls out.
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);
    /// While it is being pulled out of a car, until the clip has nearly played.
    bool CantMove() const;
    /// A robot smashes the ground in front unless another robot or the hero stands tall there: that one it punches.
    bool SmashesInsteadOfBlow() const;
    bool HasRobotInFront() const;
    /// The ground smash at the fist: its blast starts just in front, sparing the robot itself.
    void Smash(Ref<HitEntity> owner, const std::vector<Ref<Object>>& ignored);

    Ref<Object> SmashPrefab; ///< robots only

protected:
    Ref<BaseNPC> npc;
};

/// On the get-out states of a Smart NPC's animator: lets a pulled-out driver move again once the clip has nearly
/// played, once per entry.
class ForceGetOutReset : public StateBehaviour {
public:
    static constexpr float releaseShare = 0.9f;

    static void Describe(TypeInfo<ForceGetOutReset>& type);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;

private:
    bool reseted = false;
};

/// The weapons of a Smart NPC: the firearm in its hand, if it carries one, and its fists.
class SmartHumanoidWeaponController : public Component {
public:
    static void Describe(TypeInfo<SmartHumanoidWeaponController>& type);

    void Init(Ref<BaseNPC> npc);
    void DeInit();
    void HideWeapon();
    void ShowWeapon();
    /// The firearm it carries, or none.
    Ref<RangedWeapon> Ranged() const { return ranged; }
    /// The club or blade in its hand, or none: then it fights with its fists.
    Ref<Weapon> Melee() const { return melee; }
    /// Shoots at the target when the gun is ready, and tells the gun's state: `Shoot` when it fired.
    RangedAttackState Shoot(const Ref<HitEntity>& owner, const Ref<HitEntity>& target);
    /// Opens the club's damage volume for the blow its clip plays; nothing for bare hands.
    void MeleeWeaponAttack(int attackState);

protected:
    void InflictDamage(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vector3 hitPosition,
                       Vector3 hitVector, float defenceReduction);

    Ref<BaseNPC> npc;
    Ref<RangedWeapon> ranged;
    Ref<Weapon> melee;
};

enum class HumanoidSensorType { Front = 0, Right = 1, Left = 2 };

/// Reacts to danger: picks the nearest of its targets twice a second and fights it or runs from it, by temperament.
/// Without targets it waits, searches for a few seconds and then hands the NPC back to its quiet controller.
class SmartHumanoidController : public BaseControllerNPC {
public:
    enum class ActionState { None = 0, Waypoints = 1, Enemy = 2, RunOut = 3 };

    static constexpr float BackToTargetSearchingTime = 0.5f;
    static constexpr float BackToDummyTime = 3;
    static constexpr float StrafeTime = 1; ///< seconds it side-steps a friend in its line of fire

    static void Describe(TypeInfo<SmartHumanoidController>& type);

    void Init(Ref<BaseNPC> controlledNPC) override;
    void DeInit() override;

    /// Chased before all others.
    void AddPersonalTarget(Ref<HitEntity> newTarget);
    void AddTarget(Ref<HitEntity> newTarget, bool toSecondary);
    void RemoveTarget(Ref<HitEntity> oldTarget, bool fromSighnLine);
    /// Lets the NPC calm down and go back to its quiet controller once it has lost all targets.
    void InitBackToDummyLogic();
    /// The blow of a melee clip reaches its target: through the club's volume, or the bare fist on a target within
    /// reach.
    void LandBlow(int attackState);
    /// What one of its side triggers reports this step: something stands there.
    void UpdateSensorInfo(HumanoidSensorType sensorType);
    void DropSensorStatus();
    float EvadeTimerLeft() const { return evadeTimer; }
    /// Steps aside from what blocks the way ahead, and keeps to that side for `evadeTime` seconds.
    Vector3 CalculateMoveVectorWithObstaclesAvoid(Vector3 currentMoveVector, bool resetEvade, float evadeTime);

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

    static constexpr float EvadeTime = 1;       ///< seconds it keeps to a side-step while it chases
    static constexpr float RunOutEvadeTime = 5; ///< and while it flees

    float TurnSpeed = 360;   ///< degrees a second
    float MeleeDamage = 10;  ///< of a bare-handed blow
    float MeleeCooldown = 1; ///< seconds between blows

    ActionState currentActionState = ActionState::None;

protected:
    void OnFrame() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();
    void ProceedMove();
    void AggroOnHitEvent(Ref<HitEntity> disturber) { AddPersonalTarget(disturber); }
    void ResetSearchTimer(Ref<HitEntity>) { BackToTargetSearching = BackToTargetSearchingTime; }
    bool IsTarget(const Ref<HitEntity>& target) const;
    /// Whether it fights the target now, or runs from it.
    bool Fights() const;
    void FaceTowards(Vector3 direction);
    void SetGait(float forward);
    void Strike();
    /// Side-steps while it keeps its gun on the target.
    void Strafe(Vector3 toTarget);

    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
    float lastBlowTime = -100;
    float noTargetSince = 0;
    float startRunTime = 0; ///< when it last began to flee
    float strafeTimer = 0;  ///< seconds of side-stepping left
    float strafeSide = 1;   ///< +1 right, -1 left

    Vector3 stashedMoveVector;
    float evadeTimer = 0;
    bool frontBlocked = false;
    bool rightBlocked = false;
    bool leftBlocked = false;

    std::vector<Ref<HitEntity>> personalTargets;
    std::vector<Ref<HitEntity>> targetInSightSensor;
    std::vector<Ref<HitEntity>> secondaryTargetInSightSensor;
    Ref<BaseStatusNPC> currentStatus;
    Ref<HitEntity> enemyTarget;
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

/// On the melee states of a Smart NPC's animator: strikes once per entry, when the clip has wound up.
class NPCMeleeHitAssistant : public StateBehaviour {
public:
    static constexpr float impactShare = 0.35f; ///< of the clip, where the blow meets

    static void Describe(TypeInfo<NPCMeleeHitAssistant>& type);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;

private:
    Ref<SmartHumanoidController> controller;
    int meleeAttackState = 0;
    bool hitted = false;
};

} // namespace Game
