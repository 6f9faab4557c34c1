#pragma once

#include "character/animation/animation_controller.h"
#include "character/human/attack_state.h"
#include "platform/animation/state_behaviour.h"

namespace Platform {
class Collider;
class PhysicsMaterial;
} // namespace Platform

namespace Game {

class BaseNPC;
class HitEntity;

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

} // namespace Game
