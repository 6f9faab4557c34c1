#pragma once

#include "camera/input/input_filter.h"
#include "character/animation/animation_controller.h"
#include "character/human/attack_state.h"
#include "city/npc/base_npc.h"
#include "city/npc/specific_npc_links.h"
#include "combat/weapons/weapon.h"
#include "core/timing/slow_update_proc.h"
#include "platform/animation/state_behaviour.h"
#include "platform/navmesh/nav_path.h"
#include "platform/physics/contact.h"

namespace Platform {
class AudioSource;
class Collider;
class NavMeshAgent;
class PhysicsMaterial;
} // namespace Platform

namespace Game {

class MeleeWeapon;
class RangedWeapon;
class Weapon;
class WeaponForSmartHumanoidNPC;

enum class RangedAttackState;
enum class VehicleType;

/// Moves and animates a Smart NPC: the gait, aiming, blows and getting out of a vehicle. Each frame the Smart
/// controller hands it one `Input`; it turns it into animator parameters, keeps the body on the ground, steers it in
/// the air, lets the clips carry it on the ground, turns it in the physics step and turns the head to what it looks at.
class SmartHumanoidAnimationController : public Component, public RootMotionHandler, public IkHandler {
public:
    /// What the Smart controller asks of the body for one frame.
    struct Input {
        Vector3 CamMove;   ///< the wanted move in world space, direction times speed
        Vector3 InputMove; ///< while aiming: x the strafe, y the forward amount
        Vector3 LookPos;   ///< the world point it looks and turns at
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        Game::AttackState AttackState;
    };

    /// Heard on landing, with the speed of the fall.
    using FallImpact = Event<float /*speed*/>;

    static void Describe(TypeInfo<SmartHumanoidAnimationController>& type);

    static constexpr float RobotProbeHeight = 3; ///< a robot's fist meets what stands this high in front
    static constexpr float RobotProbeLength = 5;
    static constexpr float GroundProbeHeight = 0.1f; ///< the ground ray starts this far above the feet
    static constexpr float GroundProbeLength = 0.5f;
    static constexpr float WallProbeLength = 0.4f; ///< ground this near ahead is a wall, and stops the snap
    /// Half of it is the rise above which the body keeps its ground state.
    static constexpr float MaxCheckGroundVerticalVelocity = 5;
    static constexpr float AirSpeed = 6;
    static constexpr float AirControl = 2;
    static constexpr float AnimSpeedMultiplier = 1;

    void Init(Ref<BaseNPC> npc);
    void DeInit();
    /// The frame's wish: parameters for the animator, the body's ground state, friction and velocity, and the turn
    /// the next physics steps make.
    void Move(const Input& input);
    /// The get-out of a driver who leaves a vehicle; a forced one is pulled out, a dead one falls out.
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);
    /// While it is being pulled out of a car, until the clip has nearly played.
    bool CantMove() const;
    /// A robot smashes the ground in front unless another robot or the hero stands tall there: that one it punches.
    bool SmashesInsteadOfBlow() const;
    bool HasRobotInFront() const;
    /// The ground smash at the fist: its blast starts just in front, sparing the robot itself.
    void Smash(Ref<HitEntity> owner, const std::vector<Ref<Object>>& ignored);

    float TurnAmount() const { return turnAmount; }
    float ForwardAmount() const { return forwardAmount; }
    bool OnGround() const { return onGround; }
    /// Where the head turns to: the look target's position when there is one.
    Vector3 HeadLookPosition() const;

    bool DebugLog = false;
    float AutoTurnThresholdAngle = 100; ///< degrees off the look position at which a standing body turns harder
    float AutoTurnSpeed = 2;
    float StationaryTurnSpeed = 180; ///< degrees a second per radian of turn
    float MovingTurnSpeed = 360;
    float MoveSpeedMultiplier = 1; ///< of the clips' travel on the ground
    LayerMask GroundLayerMask;
    float GroundStickyEffect = 1;              ///< metres a second at which the body is drawn down onto the ground
    Ref<PhysicsMaterial> ZeroFrictionMaterial; ///< while it moves or is in the air
    Ref<PhysicsMaterial> HighFrictionMaterial; ///< while it stands on the ground
    float GravityMultiplier = 2;               ///< of gravity while in the air
    AnimationController::LookAtWeights LookAtWeights;
    FallImpact OnFallImpactCallback;
    Ref<Object> SmashPrefab; ///< robots only
    Ref<Object> LookTarget;  ///< replaces the look position when set

protected:
    void OnStep() override;
    void OnRootMotion(const RootMotion& motion) override;
    void OnIk(IkGoals& goals) override;
    void ConvertMoveInput();
    void TurnTowardsLookPos();
    void GroundCheck();
    void SetFriction();
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();
    void UpdateAnimator();
    void SetUseGravity(bool on) const;

    Ref<BaseNPC> npc;
    Ref<RigidBody> rbody;
    Ref<Collider> mainCollider;
    Input input;
    Vector3 lookPos;
    Vector3 velocity;
    Quaternion animationRotation = noRotation; ///< the clips' turn since the last physics step
    float turnAmount = 0;
    float forwardAmount = 0;
    float strafeAmount = 0;
    bool onGround = true;
    bool moved = false; ///< whether a `Move` came since `Init`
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

/// The weapons of a Smart NPC: the set its kind carries, the one in hand, and the attack it asks of the animator.
/// The shots and blows themselves are fired from the animation states.
class SmartHumanoidWeaponController : public Component {
public:
    static void Describe(TypeInfo<SmartHumanoidWeaponController>& type);

    void Init(Ref<BaseNPC> npc);
    void DeInit();
    /// Names the victim of the next shot or blow; the animation fires it.
    void Attack(Ref<HitEntity> entity);
    /// The attack to play this frame: aiming and shooting with a gun, a blow with a melee weapon.
    const AttackState& UpdateAttackState(bool attack);
    /// Takes the first weapon of that archetype it may use; a gun needs ammunition.
    bool ActivateWeaponByType(WeaponArchetype archetype);
    /// False only for a gun in hand without ammunition.
    bool CheckCurrentWeaponAmmoExist() const;
    void ChangeWeapon(Ref<Weapon> newWeapon);
    /// Opens the damage volume of the blow its clip plays; a weapon without one strikes the victim within reach.
    void MeleeWeaponAttack(int attackState);
    /// The shot of the shooting clip, at the named victim.
    void AttackWithWeapon();
    void InvokedAttack() { AttackWithWeapon(); }
    void HideWeapon();
    void ShowWeapon();

    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    WeaponArchetype CurrentArchetype() const;
    /// The gun in hand, or none.
    Ref<RangedWeapon> Ranged() const;
    /// The melee weapon in hand, or none.
    Ref<MeleeWeapon> Melee() const;
    Ref<HitEntity> Victim() const { return attackTargetParameters.Victim; }

    static constexpr float BareBlowReach = 2.2f; ///< a blow without a damage volume lands this far in front

    bool DebugLog = false;
    Ref<AudioSource> WeaponAudio;
    std::vector<Ref<Weapon>> Weapons;

protected:
    void OnEnable() override { CheckReloadOnWakeUp(); }
    void CheckReloadOnWakeUp();
    void InitWeapon(Ref<Weapon> newWeapon);
    void DeInitWeapon();
    void PerformAttackEvent(Ref<Weapon> weapon);
    void RechargeStartedEvent(Ref<Weapon> weapon);
    void InflictDamageEvent(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vector3 hitPosition,
                            Vector3 hitVector, float defenceReduction);

    Ref<BaseNPC> npc;
    Ref<HitEntity> controllerOwner;
    Ref<Object> usingWeapons;
    Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Ref<Weapon> currentWeapon;
    AttackTargetParameters attackTargetParameters;
    AttackState attackState;
};

/// A pooled set of an NPC kind's weapons: at `Init` its two placeholders go into the NPC's hands.
class WeaponForSmartHumanoidNPC : public Component {
public:
    static void Describe(TypeInfo<WeaponForSmartHumanoidNPC>& type);

    void Init(Ref<BaseNPC> npc, Ref<SmartHumanoidWeaponController> parentWeaponController);
    void DeInit();
    /// The first time finds its weapons; later restores each gun's reserve to what it started with.
    void WeaponsInitialize();
    static void MovePlaceholder(Object& placeHolder, Object& toTransform);

    Ref<Object> RightHandWeaponPlaceholder;
    Ref<Object> LeftHandWeaponPlaceholder;

private:
    std::vector<Ref<Weapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;
    Ref<SmartHumanoidWeaponController> currentWeaponController;
};

/// On the shooting states of a Smart NPC's animator: one shot per cycle, the cycle as long as the gun's delay.
class NPCShootingAssistant : public StateBehaviour {
public:
    static constexpr float cycleEnd = 0.9f;

    static void Describe(TypeInfo<NPCShootingAssistant>& type);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;

private:
    Ref<SmartHumanoidWeaponController> weaponController;
    bool shooted = false;
};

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

/// On the melee states of a Smart NPC's animator: strikes once per entry, when the clip has wound up.
class NPCMeleeHitAssistant : public StateBehaviour {
public:
    static constexpr float impactShare = 0.35f; ///< of the clip, where the blow meets

    static void Describe(TypeInfo<NPCMeleeHitAssistant>& type);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;

private:
    Ref<SmartHumanoidWeaponController> weaponController;
    int meleeAttackState = 0;
    bool hitted = false;
};

} // namespace Game
