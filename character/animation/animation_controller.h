#pragma once

#include "character/animation/obstacle_helper.h"
#include "character/human/attack_state.h"
#include "platform/animation/animator.h"
#include "platform/physics/contact.h"
#include "platform/physics/queries.h"

namespace Platform {
class CapsuleCollider;
class PhysicsMaterial;
} // namespace Platform

namespace Game {

class ClimbingSensors;
class DrivableVehicle;
class Player;
class Rope;
class SurfaceSensor;
class WeaponController;
enum class VehicleInOutType;
enum class VehicleType;

/// The locomotion state of a hero form.
enum class AnimState { Move, MoveAim, Crouch, Death, Obstacle, Jump, WallClimb, GetInOutVehicle, Fly, FlyAim };

/// The locomotion brain of a hero form. Every physics step the `Player` hands it an `Input`; it decides the state,
/// finds the ground, turns the body, sizes the capsule, sets friction and velocity, and writes the animator, whose
/// root motion then carries the body.
class AnimationController : public Component, public RootMotionHandler, public IkHandler, public ContactListener {
public:
    enum class RopeShootState { FlyStarting, DragStarting, Flying, Default };

    struct Input {
        static void Describe(TypeInfo<Input>& type);

        Vector3 camMove;   ///< world direction, camera-relative, length at most 1
        Vector3 inputMove; ///< the stick: x sideways, y forward
        Vector3 lookPos;
        bool crouch = false;
        bool jump = false;
        bool die = false;
        bool reset = false;
        bool smoothAimRotation = false;
        bool aimTurn = false;
        bool sprint = false;
        bool shootRope = false;
        bool fly = false;
        Game::AttackState* AttackState = nullptr; ///< owned by the caller
    };

    struct LookAtWeights {
        static void Describe(TypeInfo<LookAtWeights>& type);

        float weight = 1;
        float bodyWeight = 0.2f;
        float headWeight = 2.5f;
        float eyesWeight = 0;
        float clampWeight = 0.5f;
    };

    struct AdvancedSettings {
        static void Describe(TypeInfo<AdvancedSettings>& type);

        float stationaryTurnSpeed = 180; ///< degrees a second per unit of turn
        float movingTurnSpeed = 360;
        float crouchHeightFactor = 0.6f;
        float FlyHeightFactor = 1.2f;
        float autoTurnThresholdAngle = 100; ///< degrees
        float autoTurnSpeed = 2;
        Ref<PhysicsMaterial> zeroFrictionMaterial;
        Ref<PhysicsMaterial> highFrictionMaterial;
        float jumpRepeatDelayTime = 0.25f; ///< seconds on the ground before the next jump
        float runCycleLegOffset = 0.2f;
        LayerMask GroundLayerMask;
        float groundStickyEffect = 1;
        float climbVelocityLow = 1;
        float climbVelocityMedium = 1;
        LookAtWeights IdlelookAtWeights;
        LookAtWeights AimlookAtWeights;
        LookAtWeights FlyAimlookAtWeights;
        float DefaultSpeedMult = 1;
        float UnderWaterSpeedMult = 0.5f;
    };

    using OnFallImpact = std::function<void(Vector3 velocity)>;
    using Jumping = Event<>;
    using SuperFlyDelegate = Event<>;

    static constexpr int BaseLayer = 0;
    static constexpr float ExitTimeMultipler = 0.7f;
    static constexpr float MaxmaxHeightObstacle = 3;

    static void Describe(TypeInfo<AnimationController>& type);

    AnimationController();
    ~AnimationController() override;

    /// One physics step of locomotion.
    void Move(const Input& move);
    void Initialization();
    void InicializeWithoutDestroyChildAnimator();
    void SetAnimator(Ref<Animator> animator) { MainAnimator = animator; }
    /// Stands the character up in its default state.
    void Reset();

    AnimState CurAnimState() const { return animState; }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    bool IsGliding() const { return gliding; }
    void SetIsGliding(bool on) { gliding = on; }
    bool FlyNearWalls() const { return flyNearWalls; }
    bool HasWall() const { return hasWall; }
    void SetHasWall(bool on);
    bool IsAming() const { return isAiming; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    Vector2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(Vector2 mults);
    float AirSpeed() const { return airSpeed; }
    void SetAirSpeed(float speed) { airSpeed = speed; }
    bool CanStartSuperFly() const;
    bool CanShootInCurrentState() const;
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;
    bool CanRotate() const;
    /// Shoots the rope again from wherever the stage is.
    void RopeFlyReshoot();
    /// Ends a running rope action: the flight or drag stops, the line goes, and gravity returns to a hero in the air.
    void CancelRope();
    /// The strength of a yank from that far: 8 at 10, largest at 50, and pushing away beyond about 99.
    static float ForceScale(float distance);
    /// The length of a rope ray that reaches `maxXZDistance` horizontally at any elevation.
    static float RopeRayLength(Vector3 direction, float maxXZDistance);
    static bool LayerInLayerMask(int layer, LayerMask mask) { return mask.Contains(layer); }
    void PreventStandingInLowHeadroom();
    Ref<Game::Player> Player() const { return player; }
    Ref<Game::SurfaceSensor> Sensor() const { return SurfaceSensor; }

    // Jumping, falling and obstacles.
    void ClimbStart();
    void ClimbEnd();
    bool CanClimb() const;

    // Walls, flight and gliding.
    void SetCollisionInvulStatus(bool status);
    void SetExplosionInvulStatus(bool status);
    void SetGliding(bool on);
    void StartSuperFlying();
    void StopSuperFlying();
    void ManageSuperFlying();
    void SetCapsuleToVertical();
    void SetCapsuleToHorizontal();
    void ResetDrag();
    void ResetCollisionNormal();
    void UpdatePlayerStats();
    void JumpOffTheWall();
    bool IsClimbAngle(Vector3 normal) const;
    bool EnoughHeightForGlide();
    /// Returns the new toggle time.
    static float SwitchButtonsState(std::vector<Ref<Object>>& buttons, float cdStart, float cd);
    static float AutoResetButtonsState(std::vector<Ref<Object>>& buttons, float cdStart, float cd);

    // Attacks and vehicles.
    void GetInOutVehicle(VehicleInOutType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                         bool jumpInAir);
    void SetGetInTrigger(const Ref<DrivableVehicle>& vehicle);
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);
    void ExitAnimStart();
    void ExitAnimEnd();
    void ExitAnimEndDelay(float delay);
    void NotAnimatedGetInOutVehicle(bool on, Ref<Object> hidedObject);
    void StartTweak() { tweakStart = true; }
    void Smash();
    bool HasRobotInFront() const;

    void OnRootMotion(const RootMotion& motion) override;
    void OnIk(IkGoals& goals) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    AdvancedSettings advancedSettings;
    float moveToSprintMultiplier = 0.8f;
    float moveSpeedMultiplier = 1;
    float animSpeedMultiplier = 1;
    bool useIKLook = true;
    AnimState defAnimState = AnimState::Move;
    Ref<Animator> MainAnimator;
    Ref<Game::SurfaceSensor> SurfaceSensor;
    Ref<Object> CharacterModel;
    bool DebugLog = false;
    bool AnimOnGround = true;
    Ref<Object> lookTarget;

    // Jumping.
    float jumpPower = 12;
    float airSpeed = 6;
    float airControl = 2;
    bool useGravityMults = false;
    float jumpGravityMultiplier = 1;
    float fallGravityMultiplier = 1;
    float gravityMultiplier = 1;
    float MaxFallSpeed = 110;
    float jumpToFallSpeed = 3;
    bool useSuperheroLandings = false;
    OnFallImpact OnFallImpactCallback;
    Jumping JumpEvent;
    bool EnableClimbOverObstacles = false;
    LayerMask ObstaclesLayerMask;

    // Walls and flight.
    bool EnableClimbWalls = false;
    float ClimbingForwardSpeed = 3;
    float ClimbingSpeed = 2;
    float JumpOffTheWallForce = 500;
    float climbDotParameter = 0.5f;
    bool UseSuperFly = false;
    bool IsSuperFlying = false;
    SuperFlyDelegate StartSuperFlyEvent;
    SuperFlyDelegate StopSuperFlyEvent;
    std::vector<Ref<Object>> FlyInputs = std::vector<Ref<Object>>(2);
    float FlyInputsCD = 1;
    float SuperFlyDefaultSpeed = 10;
    float SuperFlyDefaultSprintSpeed = 30;
    float SuperFlySpeed = 10;
    float SuperFlyBackwardsSpeed = 5;
    float SuperFlyStrafeSpeed = 5;
    float SuperFlySprintSpeed = 30;
    float MaxAngleNearTheGround = 5;
    float FlyRotationLerpMult = 10;
    bool KeepFlyingAfterRagdoll = true;
    bool RDExpInvulOnFly = false;
    bool RDCollInvulOnFly = false;
    bool UseRopeWhileFlying = false;
    float MaxHigh = 100;
    float OverHighDamagePerTic = 25; ///< per second
    float superheroAirSpeed = 5;
    float superheroFastAirSpeed = 10;
    float fallToGlideSpeed = 10;
    float MinHeightForGlide = 5;

    // Attacks and vehicles.
    float meleeWeaponAttackSpeedMultipler = 1;
    Ref<Object> SmashPrefab;
    Vector3 SmashOffset{0, 0, 1};
    bool isGetinOutState = false;
    bool tweakStart = false;

    // The rope.
    bool useRope = false;
    Ref<Game::Rope> rope;
    std::vector<Ref<Object>> ShootRopeButtons;
    Ref<Object> SprintButton;
    LayerMask WallsLayerMask;
    LayerMask DragLayerMask;
    LayerMask DoNotShootThroughThisLayerMask;
    float maxRopeXZDistance = 100;
    float ropeStartForce = 1000;
    float ropeForce = 800;
    float flyStartDelay = 0.4f;
    float dragDelay = 0.5f;
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    float dragVerticalSpeedComponent = 5;
    Vector3 targetOffset{0, 1, 0};
    float cooldownTime = 1;
    float cooldownStartTime = -1000;
    float StaminaCost = 0;
    RopeShootState ropeState = RopeShootState::Default;
    bool ropeIsActive = false;

private:
    void OnStep() override;
    /// A body put away mid-swing, for another form or a teleport, comes back without the rope's hold on it.
    void OnDisable() override { CancelRope(); }

    void DecideState();
    void ConvertMove();
    void TurnTowardsLookPoint();
    void ApplyExtraTurn();
    void ScaleCapsule();
    void CheckGround();
    bool ShouldStickToGround() const;
    void SetFriction();
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();
    void SnapToGround();
    void HandleJump();
    bool CanJump() const;
    void Land();
    void CheckObstacle();
    void ObstacleMovement();
    void SampleFallVelocity();
    void CheckWallClimb();
    void CheckWallSensors();
    void FlightMovement(Vector3 look);
    /// Ends flight's hold on the body: immunity, capsule, the stop event; the buttons stay.
    void ReleaseFlight();
    void RopeStage();
    void RopeButtons();
    void ShootRope();
    /// Pays for a hit and starts the flight's or the drag's wait; false when a stage is already under way.
    bool BeginRopeStage(RopeShootState stage);
    void BeginRopeFlight();
    void RopeFlightStart();
    void RopeFlight();
    void CancelRopeFlight();
    void FinishRopeFlight();
    void RopeDrag();
    /// Stops the body, then yanks it at its position + `shift`.
    void RopePull(RigidBody& body, float directionMult, float upMult, Vector3 shift);
    /// The yank alone: up and toward the hero, strongest at mid range, applied at `at`.
    void RopeYank(RigidBody& body, float directionMult, float upMult, Vector3 at);
    void OnRopeContact(const Collision& collision);
    void HideRope();
    Vector3 RopeTargetDirection() const;
    float RopeTargetDistance() const;
    void WriteAnimatorParameters();
    void WriteAttackParameters();
    void ClimbMovement(const RootMotion& motion);
    void SetUseGravity(bool on) const;

    Ref<WeaponController> weaponController;
    Ref<Game::Player> player;
    Ref<RigidBody> rbody;
    Ref<Collider> coll;
    Ref<CapsuleCollider> capsule;
    Ref<ClimbingSensors> climbingSensors;
    Ref<Object> cameraTransform;
    bool isPlayer = false;
    float defaultDrag = 1;
    float originalHeight = 2;
    bool componentsSetUp = false; ///< drag and height are recorded only the first time
    int SimpleObjectsLH = -1;
    int ComplexObjectsLH = -1;
    int SmallDynamicLH = -1;
    Input input;
    AnimState animState = AnimState::Move;
    Vector3 velocity;
    float forwardAmount = 0;
    float turnAmount = 0;
    float strafeAmount = 0;
    float turnAmountAnimation = 0;
    int turnAnimMult = 1;
    Vector3 lookPos;
    bool isAiming = false;
    float lastAirTime = 0;
    float FUCounts = 0;
    bool wasGrounded = true;

    Vector3 prevFallVelocity;
    Obstacle obstacle;
    bool climbTrigger = false;
    int climbTriggerHash = 0;
    float climbVelocity = 1;
    bool startClimbEvent = false;
    Vector3 obstacleVelocity;

    bool hasWall = false;
    Vector3 WallNormal;
    bool reverseTurn = false;
    bool tweening = false;
    float FlyInputsCDstart = -1000;
    Vector3 collisionNormal;
    bool resetNearWalls = false;
    bool flyNearWalls = false;
    bool gliding = false;
    bool flyCameraEnabled = false;
    bool meleePerformed = false;

    float ropeStartTime = 0;    ///< when the rope hooked what it flies to or drags
    RaycastHit ropeTarget;      ///< the hook: for a flight the point is lowered by `targetOffset`
    Vector3 movingTargetOffset; ///< the hook point from the hooked collider's position
    float activateTimer = 0;    ///< the rope buttons' shared delay
};

} // namespace Game
