/*
 * Moves and animates a character from one Input per call of Move. Move settles the state, turns
 * the stick into local amounts, fits the capsule, tests the ground, adjusts a working copy of the
 * body's velocity, and hands the results to the animator and the body. The animator answers
 * through OnRootMotion, which replaces that velocity by the one of the animation on the ground and
 * in water, while OnStep applies the turning both have asked for. Initialization has to come
 * first, since it finds the body, capsule, sensor and animator used throughout. The stages share
 * `animState`, `AnimOnGround` and `velocity`, so their order matters.
 */
#include "character/animation/animation_controller.h"

#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "character/rope/rope.h"
#include "character/sensors/water_sensor.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/layers.h"

namespace Game {

REGISTER_CLASS(AnimationController, Component);

// The strings are the names under which the type information knows the fields; they are separate
// from the C++ identifiers and do not follow when a member is renamed.
void AnimationController::Input::Describe(TypeInfo<Input>& type)
{
    type.Field("camMove", &Input::camMove)
        .Field("inputMove", &Input::inputMove)
        .Field("lookPos", &Input::lookPos)
        .Field("crouch", &Input::crouch)
        .Field("jump", &Input::jump)
        .Field("die", &Input::die)
        .Field("reset", &Input::reset)
        .Field("sprint", &Input::sprint)
        .Field("shootRope", &Input::shootRope)
        .Field("fly", &Input::fly);
}

void AnimationController::LookAtWeights::Describe(TypeInfo<LookAtWeights>& type)
{
    type.Field("weight", &LookAtWeights::weight)
        .Field("bodyWeight", &LookAtWeights::bodyWeight)
        .Field("headWeight", &LookAtWeights::headWeight)
        .Field("eyesWeight", &LookAtWeights::eyesWeight)
        .Field("clampWeight", &LookAtWeights::clampWeight);
}

void AnimationController::AdvancedSettings::Describe(TypeInfo<AdvancedSettings>& type)
{
    type.Field("stationaryTurnSpeed", &AdvancedSettings::stationaryTurnSpeed)
        .Field("movingTurnSpeed", &AdvancedSettings::movingTurnSpeed)
        .Field("crouchHeightFactor", &AdvancedSettings::crouchHeightFactor)
        .Field("FlyHeightFactor", &AdvancedSettings::FlyHeightFactor)
        .Field("autoTurnThresholdAngle", &AdvancedSettings::autoTurnThresholdAngle)
        .Field("autoTurnSpeed", &AdvancedSettings::autoTurnSpeed)
        .Field("zeroFrictionMaterial", &AdvancedSettings::zeroFrictionMaterial)
        .Field("highFrictionMaterial", &AdvancedSettings::highFrictionMaterial)
        .Field("jumpRepeatDelayTime", &AdvancedSettings::jumpRepeatDelayTime)
        .Field("runCycleLegOffset", &AdvancedSettings::runCycleLegOffset)
        .Field("GroundLayerMask", &AdvancedSettings::GroundLayerMask)
        .Field("groundStickyEffect", &AdvancedSettings::groundStickyEffect)
        .Field("climbVelocityLow", &AdvancedSettings::climbVelocityLow)
        .Field("climbVelocityMedium", &AdvancedSettings::climbVelocityMedium)
        .Field("IdlelookAtWeights", &AdvancedSettings::IdlelookAtWeights)
        .Field("AimlookAtWeights", &AdvancedSettings::AimlookAtWeights)
        .Field("FlyAimlookAtWeights", &AdvancedSettings::FlyAimlookAtWeights)
        .Field("DefaultSpeedMult", &AdvancedSettings::DefaultSpeedMult)
        .Field("UnderWaterSpeedMult", &AdvancedSettings::UnderWaterSpeedMult);
}

// Registers fields by member pointer and computed values by function. FallVelocity returns
// `prevFallVelocity`, and RopeState casts the enum to an int. LookWhereHeGoes empties
// `lookTarget`, after which OnIk goes back to the look point of the input.
void AnimationController::Describe(TypeInfo<AnimationController>& type)
{
    type.Field("advancedSettings", &AnimationController::advancedSettings)
        .Field("moveToSprintMultiplier", &AnimationController::moveToSprintMultiplier)
        .Field("moveSpeedMultiplier", &AnimationController::moveSpeedMultiplier)
        .Field("animSpeedMultiplier", &AnimationController::animSpeedMultiplier)
        .Field("useIKLook", &AnimationController::useIKLook)
        .Field("defAnimState", &AnimationController::defAnimState)
        .Field("MainAnimator", &AnimationController::MainAnimator)
        .Field("SurfaceSensor", &AnimationController::SurfaceSensor)
        .Field("CharacterModel", &AnimationController::CharacterModel)
        .Field("DebugLog", &AnimationController::DebugLog)
        .Field("lookTarget", &AnimationController::lookTarget)
        .Field("jumpPower", &AnimationController::jumpPower)
        .Field("airSpeed", &AnimationController::airSpeed)
        .Field("airControl", &AnimationController::airControl)
        .Field("useGravityMults", &AnimationController::useGravityMults)
        .Field("jumpGravityMultiplier", &AnimationController::jumpGravityMultiplier)
        .Field("fallGravityMultiplier", &AnimationController::fallGravityMultiplier)
        .Field("MaxFallSpeed", &AnimationController::MaxFallSpeed)
        .Field("jumpToFallSpeed", &AnimationController::jumpToFallSpeed)
        .Field("useSuperheroLandings", &AnimationController::useSuperheroLandings)
        .Property("FallVelocity", [](AnimationController& controller) { return controller.prevFallVelocity; })
        .Field("EnableClimbOverObstacles", &AnimationController::EnableClimbOverObstacles)
        .Field("ObstaclesLayerMask", &AnimationController::ObstaclesLayerMask)
        .Field("EnableClimbWalls", &AnimationController::EnableClimbWalls)
        .Field("ClimbingForwardSpeed", &AnimationController::ClimbingForwardSpeed)
        .Field("ClimbingSpeed", &AnimationController::ClimbingSpeed)
        .Field("JumpOffTheWallForce", &AnimationController::JumpOffTheWallForce)
        .Field("climbDotParameter", &AnimationController::climbDotParameter)
        .Field("UseSuperFly", &AnimationController::UseSuperFly)
        .Field("FlyInputs", &AnimationController::FlyInputs)
        .Field("FlyInputsCD", &AnimationController::FlyInputsCD)
        .Field("SuperFlyDefaultSpeed", &AnimationController::SuperFlyDefaultSpeed)
        .Field("SuperFlyDefaultSprintSpeed", &AnimationController::SuperFlyDefaultSprintSpeed)
        .Field("MaxAngleNearTheGround", &AnimationController::MaxAngleNearTheGround)
        .Field("FlyRotationLerpMult", &AnimationController::FlyRotationLerpMult)
        .Field("KeepFlyingAfterRagdoll", &AnimationController::KeepFlyingAfterRagdoll)
        .Field("RDExpInvulOnFly", &AnimationController::RDExpInvulOnFly)
        .Field("RDCollInvulOnFly", &AnimationController::RDCollInvulOnFly)
        .Field("UseRopeWhileFlying", &AnimationController::UseRopeWhileFlying)
        .Field("MaxHigh", &AnimationController::MaxHigh)
        .Field("OverHighDamagePerTic", &AnimationController::OverHighDamagePerTic)
        .Field("superheroAirSpeed", &AnimationController::superheroAirSpeed)
        .Field("superheroFastAirSpeed", &AnimationController::superheroFastAirSpeed)
        .Field("fallToGlideSpeed", &AnimationController::fallToGlideSpeed)
        .Field("MinHeightForGlide", &AnimationController::MinHeightForGlide)
        .Field("SmashPrefab", &AnimationController::SmashPrefab)
        .Field("SmashOffset", &AnimationController::SmashOffset)
        .Field("useRope", &AnimationController::useRope)
        .Field("ShootRopeButtons", &AnimationController::ShootRopeButtons)
        .Field("SprintButton", &AnimationController::SprintButton)
        .Field("WallsLayerMask", &AnimationController::WallsLayerMask)
        .Field("DragLayerMask", &AnimationController::DragLayerMask)
        .Field("DoNotShootThroughThisLayerMask", &AnimationController::DoNotShootThroughThisLayerMask)
        .Field("StaminaCost", &AnimationController::StaminaCost)
        .Field("rope", &AnimationController::rope)
        .Field("maxRopeXZDistance", &AnimationController::maxRopeXZDistance)
        .Field("ropeStartForce", &AnimationController::ropeStartForce)
        .Field("ropeForce", &AnimationController::ropeForce)
        .Field("flyStartDelay", &AnimationController::flyStartDelay)
        .Field("dragDelay", &AnimationController::dragDelay)
        .Field("ropeExpandTime", &AnimationController::ropeExpandTime)
        .Field("ropeStraighteningTime", &AnimationController::ropeStraighteningTime)
        .Field("dragVerticalSpeedComponent", &AnimationController::dragVerticalSpeedComponent)
        .Field("targetOffset", &AnimationController::targetOffset)
        .Field("cooldownTime", &AnimationController::cooldownTime)
        .Property("IsRopeFlying", &AnimationController::IsRopeFlying)
        .Property("RopeState", [](AnimationController& controller) { return static_cast<int>(controller.ropeState); })
        .Method("RopeFlyReshoot", &AnimationController::RopeFlyReshoot)
        .Property("CurAnimState", &AnimationController::CurAnimState)
        .Property("AnimOnGround", &AnimationController::AnimOnGround)
        .Property("IsSuperFlying", &AnimationController::IsSuperFlying)
        .Property("IsGliding", &AnimationController::IsGliding)
        .Property("IsGettingInOrOut", &AnimationController::IsGettingInOrOut)
        .Property("ForwardAmount", &AnimationController::GetForwardAmount)
        .Property("StrafeAmount", &AnimationController::GetStrafeAmount)
        .Method("ClimbStart", &AnimationController::ClimbStart)
        .Method("ClimbEnd", &AnimationController::ClimbEnd)
        .Method("StartTweak", &AnimationController::StartTweak)
        .Method("Smash", &AnimationController::Smash)
        .Method("Reset", &AnimationController::Reset)
        .Method("LookAt", [](AnimationController& controller, Ref<Object> target) { controller.lookTarget = target; })
        .Method("LookWhereHeGoes", [](AnimationController& controller) { controller.lookTarget = {}; })
        .Method("ExitAnimEnd", &AnimationController::ExitAnimEnd);
}

namespace {

/// The animator's parameters, hashed once.
namespace Parameter {
// The strings must match the parameter names in the animator. Flying and IsFlying are two things:
// the first is set by the rope states, the second by `IsSuperFlying`.
const ParameterId Flying{"Flying"}, NearWall{"NearWall"}, Gliding{"Gliding"},
    UseSuperheroLandings{"UseSuperheroLandings"}, Strafe{"Strafe"}, StrafeDir{"StrafeDir"}, Forward{"Forward"},
    IsOnWater{"IsOnWater"}, Sprint{"Sprint"}, IsFlying{"IsFlying"}, GroundedSpeedMultiplier{"GroundedSpeedMultiplier"},
    IsMoving{"IsMoving"}, Turn{"Turn"}, Crouch{"Crouch"}, Reset{"Reset"}, Die{"Die"}, OnGround{"OnGround"},
    Jump{"Jump"}, ClimbLow{"ClimbLow"}, ClimbMedium{"ClimbMedium"}, ClimbHigh{"ClimbHigh"}, JumpLeg{"JumpLeg"};
} // namespace Parameter

// Smoothing time for the Forward and Turn parameters, so that sudden stick changes blend instead
// of jumping.
constexpr float DampTime = 0.1f;
constexpr Vector3 Up{0, 1, 0};
/// A snap to the ground looks this far ahead for a drop before it pulls the body down.
constexpr float SnapProbeLength = 0.7f;

// The limit is so small that only a practically exact zero passes: a vector of length 0.001 has a
// squared length of 0.000001 and counts as movement.
bool IsZero(Vector3 v)
{
    return LengthSquared(v) < std::numeric_limits<float>::min();
}

// Keeps the heading and drops pitch and roll.
Quaternion YawOnly(Quaternion rotation)
{
    return Euler(0, ToEuler(rotation).y, 0);
}

} // namespace

AnimationController::AnimationController() = default;
AnimationController::~AnimationController() = default;

// `x` scales the distance covered by root motion, `y` the playback speed of the animator.
// WriteAnimatorParameters applies the second only when it is at least 1.
void AnimationController::SetSpeedMults(Vector2 mults)
{
    moveSpeedMultiplier = mults.x;
    animSpeedMultiplier = mults.y;
}

// Gathers the components, then moves a child's avatar onto the animator of this object, so that
// one animator drives the whole character.
void AnimationController::Initialization()
{
    InicializeWithoutDestroyChildAnimator();
    // Replaces whatever the call above found, possibly an animator of a child, by the one on this
    // object. While `MainAnimator` is empty, Move returns at once.
    MainAnimator = GetComponent<Animator>();
    if (MainAnimator) {
        // Takes the first other animator that has an avatar and stops there. The avatar is handed
        // over before its animator is destroyed.
        for (const Ref<Animator>& child : GetComponentsInChildren<Animator>(Inactive::Include)) {
            if (child == MainAnimator || !child->Avatar())
                continue;
            MainAnimator->SetAvatar(child->Avatar());
            Destroy(child);
            break;
        }
    }
    if (isPlayer)
        UpdatePlayerStats();
    // Prefers the object of the view camera and falls back on that of the manager.
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameraTransform =
            cameras->ViewCamera ? Ref<Object>(cameras->ViewCamera->GetObject()) : Ref<Object>(cameras->GetObject());
    SimpleObjectsLH = Layers::Number("SimpleStaticObject");
    ComplexObjectsLH = Layers::Number("ComplexStaticObject");
    SmallDynamicLH = Layers::Number("SmallDynamic");
}

// Can run repeatedly: a sensor or animator that is already set is kept, and child animators stay
// in place.
void AnimationController::InicializeWithoutDestroyChildAnimator()
{
    rbody = GetComponent<RigidBody>();
    coll = GetComponent<Collider>();
    weaponController = GetComponent<WeaponController>();
    player = GetComponentInParent<Game::Player>();
    if (!SurfaceSensor)
        SurfaceSensor = GetComponentInChildren<Game::SurfaceSensor>(Inactive::Include);
    isPlayer = static_cast<bool>(player);
    if (!MainAnimator)
        MainAnimator = GetComponentInChildren<Animator>(Inactive::Include);
    capsule = coll ? coll.As<CapsuleCollider>() : Ref<CapsuleCollider>{};
    // A form comes back to this set-up from every other form: what it records is its standing, walking self.
    if (!componentsSetUp) {
        if (rbody)
            defaultDrag = rbody->drag;
        // ScaleCapsule multiplies this height by a factor. Recorded again from a capsule lowered
        // from 2 to 1.2, it would make 1.2 the new standing height.
        if (capsule)
            originalHeight = capsule->Height();
        componentsSetUp = true;
    }
    // Half the height above the origin puts the bottom of the capsule at the object's position,
    // which the ground code treats as the feet.
    if (capsule)
        capsule->SetCenter(Up * originalHeight / 2.0f);
    else
        Log::Error("{} collider cannot be cast to CapsuleCollider", GetObject().Name());
    climbingSensors = GetComponentInChildren<ClimbingSensors>(Inactive::Include);
}

// One pass of the controller. Later stages depend on earlier ones: the capsule and friction need
// the state, and the velocity handlers need the result of CheckGround.
void AnimationController::Move(const Input& move)
{
    if (!MainAnimator)
        return;
    // Kept as a copy because ConvertMove scales the move vectors, and because other methods and
    // callbacks read the input after this call.
    input = move;
    if (isPlayer)
        ManageSuperFlying();
    // Reads `IsSuperFlying`, so the player's flight is dealt with before it.
    DecideState();
    if (!IsSuperFlying)
        CheckObstacle();
    // Overwrites the point that OnIk may have stored from `lookTarget`.
    lookPos = input.lookPos;
    // From here the stages change this copy. It is written back at the end, so a velocity set
    // directly on the body in between would be lost.
    velocity = rbody ? rbody->Velocity() : Vector3{};

    ConvertMove();
    TurnTowardsLookPoint();
    ScaleCapsule();
    CheckGround();
    SetFriction();

    const bool swimming = player && player->IsSwiming;
    // A swimmer enters this branch but is refused by ShouldStickToGround, so neither handler
    // touches its velocity. The same holds for a grounded character that is still in the Jump
    // state.
    if (AnimOnGround || swimming) {
        if (ShouldStickToGround() && !(isPlayer && IsSuperFlying))
            HandleGroundedVelocities();
    } else if (!(isPlayer && IsSuperFlying)) {
        HandleAirborneVelocities();
    }

    if (isPlayer) {
        if (EnableClimbWalls && !IsSuperFlying)
            CheckWallClimb();
        // Sprinting in the Fly state skips the rope stage, even when the rope may be used in
        // flight.
        if ((useRope || (IsSuperFlying && UseRopeWhileFlying)) && !(animState == AnimState::Fly && input.sprint))
            RopeStage();
    }
    // The Jump parameter takes its speed from the body, so the changes held in `velocity` are not
    // yet part of it here.
    WriteAnimatorParameters();
    if (rbody && !rbody->IsKinematic())
        rbody->SetVelocity(velocity);
}

// Runs apart from Move: it turns by the amounts that Move and OnRootMotion have left behind.
void AnimationController::OnStep()
{
    ++FUCounts;
    ApplyExtraTurn();
    // The first entry stands for the whole list. While it is switched off, AutoResetButtonsState
    // runs on each step and its result is kept for the next call.
    if (UseSuperFly && !FlyInputs.empty() && FlyInputs.front() && !FlyInputs.front()->IsActiveSelf())
        FlyInputsCDstart = AutoResetButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
}

// Chooses the state from input and flight. States without a case here, such as WallClimb and
// Obstacle, pass through unchanged and have to be ended elsewhere.
void AnimationController::DecideState()
{
    // The default state follows flight before it is used below, so a character in Fly whose flight
    // has ended drops to Move in the same call when no other input applies.
    if (defAnimState == AnimState::Fly && !IsSuperFlying)
        defAnimState = AnimState::Move;
    else if (defAnimState == AnimState::Move && IsSuperFlying)
        defAnimState = AnimState::Fly;
    const AnimState base = defAnimState;
    const bool aim = input.AttackState && input.AttackState->Aim;
    switch (animState) {
    case AnimState::Move:
    case AnimState::MoveAim:
    case AnimState::Crouch:
    case AnimState::Fly:
    case AnimState::FlyAim: {
        // Judged by the state on entry. It picks the aiming variant and makes crouch count for
        // nothing in the air.
        const bool inFlight = animState == AnimState::Fly || animState == AnimState::FlyAim;
        // The order is the priority: dying beats crouching, crouching beats aiming.
        if (input.die)
            animState = AnimState::Death;
        else if (input.crouch && !inFlight)
            animState = AnimState::Crouch;
        else if (aim)
            animState = inFlight ? AnimState::FlyAim : AnimState::MoveAim;
        else
            animState = base;
        break;
    }
    case AnimState::Death:
        // Only `reset` leads out of death here; movement and aim are ignored until then.
        if (input.reset)
            animState = base;
        break;
    // Flight is one way out of a jump; the other is touching the ground, in CheckGround.
    case AnimState::Jump:
        if (IsSuperFlying)
            animState = AnimState::Fly;
        break;
    default:
        break;
    }
}

// Turns the input into forward, strafe and turn amounts for the animator and the turning code.
void AnimationController::ConvertMove()
{
    // Without sprint the stick is scaled, so with a multiplier of 0.5 a full push gives 0.5 and
    // sprinting gives 1.
    if (!input.sprint) {
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    const Vector3 local = GetObject().InverseTransformDirection(input.camMove);
    const bool aiming = input.AttackState && input.AttackState->Aim;
    // While aiming or flying slowly the stick axes are used as they are, and the body does not
    // turn into the direction of travel, so it can move sideways.
    if (aiming || (IsSuperFlying && !input.sprint)) {
        forwardAmount = input.inputMove.y;
        strafeAmount = input.inputMove.x;
        turnAmount = 0;
    } else {
        forwardAmount = local.z;
        strafeAmount = local.x;
        // In radians, measured from straight ahead: a move to the right gives 1.57, one straight
        // back 3.14, and no move 0.
        turnAmount = std::atan2(local.x, local.z);
    }
}

// Lets a character that is not moving forward or back turn towards its look point. It adds to
// `turnAmount` and therefore has to follow ConvertMove, which sets it.
void AnimationController::TurnTowardsLookPoint()
{
    if (std::abs(forwardAmount) >= 0.01f)
        return;
    const Vector3 look = GetObject().InverseTransformDirection(lookPos - Position());
    const float angle = Degrees(std::atan2(look.x, look.z));
    // Angle and threshold are in degrees. Below the threshold the body stays put; at 90 degrees
    // with a speed of 2, 90 * 2 * 0.001 = 0.18 is added.
    if (std::abs(angle) > advancedSettings.autoTurnThresholdAngle)
        turnAmount += angle * advancedSettings.autoTurnSpeed * 0.001f;
}

// Applies the turning of both sources as one yaw in degrees. `turnAmount` stays in force until the
// next Move, while the turn from the animation is used up.
void AnimationController::ApplyExtraTurn()
{
    // Returning before the exchange below keeps a stored turn for later.
    if (isGetinOutState)
        return;
    // Taken and zeroed in one go; left in place, the same turn would be applied again on each
    // step.
    float yaw = std::exchange(turnAmountAnimation, 0.0f);
    if (animState == AnimState::Move || animState == AnimState::Crouch || animState == AnimState::Fly) {
        // The rate goes from the standing to the moving value. With 180 and 360, a forward amount
        // of 0.5 gives 270, and a `turnAmount` of 1.57 over a step of 0.02 s turns by about 8.5
        // degrees.
        const float rate =
            Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed, Clamp01(forwardAmount));
        yaw += Time::step * turnAmount * rate;
    }
    if (yaw == 0)
        return;
    // Multiplied on the right, the turn goes around the body's own up axis, which matters when the
    // body is tilted.
    const Quaternion turn = AngleAxis(yaw, Up);
    if (rbody)
        rbody->MoveRotation(rbody->Rotation() * turn);
    else
        GetObject().SetRotation(GetObject().Rotation() * turn);
}

// Eases the capsule towards the height of the current state. Crouching lowers it only on the
// ground; in the air a crouched character goes back to full height.
void AnimationController::ScaleCapsule()
{
    if (!capsule)
        return;
    float factor = 1;
    if (animState == AnimState::Fly || animState == AnimState::FlyAim)
        factor = advancedSettings.FlyHeightFactor;
    else if (animState == AnimState::Crouch && AnimOnGround)
        factor = advancedSettings.crouchHeightFactor;
    const float target = factor * originalHeight;
    if (std::abs(capsule->Height() - target) > 0.01f)
        capsule->SetHeight(MoveTowards(capsule->Height(), target, 4 * Time::step));
    // The centre has half as far to go as the height and moves at half its rate, so the bottom
    // stays at the feet. From 2 to 1.2 the height needs 0.2 s at 4 per second, and the centre
    // needs the same from 1 to 0.6 at 2 per second.
    const Vector3 centre = Up * target / 2.0f;
    if (Distance(capsule->Center(), centre) > 1e-5f)
        capsule->SetCenter(MoveTowards(capsule->Center(), centre, 2 * Time::step));
}

// Guards both the snap to the ground and the grounded velocities. Each state it rules out would
// otherwise have its vertical motion cancelled.
bool AnimationController::ShouldStickToGround() const
{
    const bool swimming = player && player->IsSwiming;
    return animState != AnimState::Jump && animState != AnimState::WallClimb && animState != AnimState::Fly &&
           animState != AnimState::FlyAim && !ropeIsActive && !swimming;
}

// Updates `AnimOnGround` and what hangs on it: gravity, gliding, the end of a jump and the
// landing. An obstacle move is left alone altogether.
void AnimationController::CheckGround()
{
    if (animState == AnimState::Obstacle)
        return;
    const bool swimming = player && player->IsSwiming;
    // Water holds the swimmer up, so gravity goes off and a jump or glide ends here. A character
    // on the rope is exempt.
    if (swimming && !ropeIsActive) {
        SetUseGravity(false);
        animState = AnimState::Move;
        SetGliding(false);
    }
    // Remembered because only the change from air to ground counts as a landing.
    const bool before = AnimOnGround;
    bool askSensor = true;
    // A body rising faster than half the jump power has just taken off and is still near the
    // ground; asking the sensor would end the jump at once. With a power of 12 the sensor is asked
    // again below 6. Until then `AnimOnGround` keeps its value. In flight the sensor is asked at
    // any speed.
    if (velocity.y < jumpPower * 0.5f) {
        AnimOnGround = false;
        // Gravity is switched on provisionally; contact with the ground switches it off again
        // below.
        if (!IsSuperFlying && !swimming)
            SetUseGravity(true);
    } else if (!IsSuperFlying) {
        askSensor = false;
    } else {
        AnimOnGround = false;
    }
    if (askSensor) {
        // Without a sensor the character counts as airborne.
        AnimOnGround = SurfaceSensor && SurfaceSensor->AboveGround();
        if (AnimOnGround) {
            // Tested before the Jump state is cleared below, so the step that ends a jump does not
            // snap yet.
            if (ShouldStickToGround() && !IsSuperFlying)
                SnapToGround();
            SetGliding(false);
            SetUseGravity(false);
            if (animState == AnimState::Jump)
                animState = defAnimState;
        }
    }
    if (!AnimOnGround)
        lastAirTime = Time::SinceSceneLoad();
    else if (!before && !IsSuperFlying)
        Land();
    SampleFallVelocity();
}

// Draws the body down to the measured ground height and sets it upright, so it keeps contact on
// slopes and small drops. It uses the sensor without a test, so it may be called only after the
// sensor has reported ground.
void AnimationController::SnapToGround()
{
    if (!rbody || velocity.y > 0)
        return;
    const Vector3 at = rbody->Position();
    const Vector3 forward = GetObject().Forward();
    // Something on the ground layers right ahead, such as a rising slope, leaves the body to
    // physics.
    if (Physics::Raycast({at, forward}, SnapProbeLength, {advancedSettings.GroundLayerMask}))
        return;
    const float ground = SurfaceSensor->CurrGroundSurfaceHeight();
    // The minimum keeps a standing character settling too.
    float speed = std::max(Dot(velocity, forward), 0.1f);
    // A gap above 0.2 raises a slow speed to the sticky value, which then also acts as a factor
    // below. With a sticky value of 5, a speed of 3 and a step of 0.02 s, a gap of 0.5 is closed
    // by 5 * 0.02 * 5 = 0.5 in one step.
    if (std::abs(ground - at.y) > 0.2f && speed < advancedSettings.groundStickyEffect)
        speed = advancedSettings.groundStickyEffect;
    const Vector3 target{at.x, ground, at.z};
    rbody->MovePosition(MoveTowards(at, target, speed * Time::step * advancedSettings.groundStickyEffect));
    rbody->MoveRotation(YawOnly(rbody->Rotation()));
}

void AnimationController::SetFriction()
{
    if (!coll)
        return;
    // Standing still needs grip so that the body does not slide down a slope. In all other cases
    // friction would brake the movement and hold the body against walls.
    if (AnimOnGround && !IsSuperFlying && IsZero(input.camMove)) {
        coll->material = advancedSettings.highFrictionMaterial;
        return;
    }
    coll->material = advancedSettings.zeroFrictionMaterial;
    // Only tilting is locked; yaw stays free for turning.
    if (rbody)
        rbody->FreezeRotation(FrozenAxes::XZ);
}

void AnimationController::HandleGroundedVelocities()
{
    // Cleared before HandleJump, so that a vertical speed set there is not wiped out.
    velocity.y = 0;
    if (IsZero(input.camMove)) {
        velocity.x = 0;
        velocity.z = 0;
    }
    HandleJump();
    // Takes back a tilt of the model left over from another state.
    if (CharacterModel)
        CharacterModel->SetLocalRotation(noRotation);
}

void AnimationController::SetUseGravity(bool on) const
{
    if (rbody)
        rbody->SetUseGravity(on);
}

// Puts the character back on its feet in the default state and runs one pass of Move, so the
// animator learns of it immediately. The state is set directly because DecideState would leave a
// wall climb or an obstacle move as it is.
void AnimationController::Reset()
{
    if (input.AttackState)
        input.AttackState->Aim = false;
    input.crouch = input.jump = input.die = input.shootRope = false;
    // Claiming ground contact beforehand keeps CheckGround from treating the reset as a landing.
    AnimOnGround = true;
    animState = defAnimState;
    SetHasWall(false);
    forwardAmount = strafeAmount = turnAmount = 0;
    velocity = {};
    prevFallVelocity = {};
    if (SurfaceSensor)
        SurfaceSensor->SetAboveGround(true);
    // Flight starts again on the next step while the player still flies, but what it holds is let go now, or a death
    // in the air would leave the hero immune for good.
    if (IsSuperFlying)
        ReleaseFlight();
    Move(input);
}

bool AnimationController::CanStartSuperFly() const
{
    return animState != AnimState::WallClimb && !ropeIsActive;
}

// The rope and the wall rule out shooting first; after that flight, water or ground will do. A
// character in the middle of an ordinary jump or fall therefore cannot shoot.
bool AnimationController::CanShootInCurrentState() const
{
    if (ropeIsActive || animState == AnimState::WallClimb)
        return false;
    return IsSuperFlying || (player && player->IsSwiming) || AnimOnGround;
}

bool AnimationController::NeedSpeedCheckInCurrentState() const
{
    return !UseSuperFly && !useSuperheroLandings && !useRope && AnimOnGround && isGetinOutState;
}

// The rope and gliding switch the check off, and in flight `RDCollInvulOnFly` decides.
bool AnimationController::NeedCollisionCheckInCurrentState() const
{
    if (ropeIsActive || gliding)
        return false;
    if (IsSuperFlying)
        return !RDCollInvulOnFly;
    return true;
}

// The same states in which ApplyExtraTurn uses `turnAmount`; the two lists belong together.
bool AnimationController::CanRotate() const
{
    return animState == AnimState::Move || animState == AnimState::Crouch || animState == AnimState::Fly;
}

// Forces a crouch when the space above is too low for the full standing height, whatever height
// the capsule has at the moment. Nothing needs testing while crouch is held.
void AnimationController::PreventStandingInLowHeadroom()
{
    if (input.crouch || !capsule)
        return;
    // Half the capsule's radius, so that walls close beside the body do not count as a ceiling.
    const float radius = capsule->Radius() / 2;
    // The sphere starts resting on the feet. With a capsule of radius 0.4 and height 2 it has
    // radius 0.2, starts at 0.2 and travels 1.8, so its centre ends at 2.
    if (Physics::SphereCast({Position() + Up * radius, Up}, radius, originalHeight - radius,
                            {LayerMask::All() & ~LayerMask::Of({"CameraOnly"})}))
        animState = AnimState::Crouch;
}

// Passes the outcome of Move on to the animator. It uses `MainAnimator` without a test, which Move
// has already made.
void AnimationController::WriteAnimatorParameters()
{
    Animator& animator = *MainAnimator;
    // Returning here leaves `climbTrigger` set, so a climb is still announced once the animator is
    // ready.
    if (!animator.IsInitialized())
        return;
    const bool swimming = player && player->IsSwiming;
    const bool aiming = input.AttackState && input.AttackState->Aim;
    animator.SetBool(Parameter::Flying,
                     ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    // In an ordinary jump or fall the animation must not move the body, since physics carries it
    // then.
    animator.applyRootMotion = AnimOnGround || IsSuperFlying || swimming;
    animator.SetBool(Parameter::NearWall, hasWall);
    animator.SetBool(Parameter::Gliding, gliding);
    animator.SetBool(Parameter::UseSuperheroLandings, useSuperheroLandings);
    animator.SetBool(Parameter::Strafe, aiming);
    animator.SetFloat(Parameter::StrafeDir, strafeAmount);
    animator.SetFloat(Parameter::Forward, forwardAmount, DampTime, Time::step);
    bool onWater = swimming;
    // A drowning transformer walks at the underwater speed instead of swimming, so IsOnWater is
    // withdrawn.
    if (player && player->IsTransformer) {
        const bool drowning = player->IsDrowning;
        animator.SetFloat(Parameter::GroundedSpeedMultiplier,
                          drowning ? advancedSettings.UnderWaterSpeedMult : advancedSettings.DefaultSpeedMult);
        if (drowning)
            onWater = false;
    }
    animator.SetBool(Parameter::IsOnWater, onWater);
    animator.SetBool(Parameter::Sprint, input.sprint);
    animator.SetBool(Parameter::IsFlying, IsSuperFlying);
    animator.SetBool(Parameter::IsMoving, strafeAmount != 0 || forwardAmount < -0.1f || forwardAmount > 0.1f);
    // While aiming, Turn and Crouch keep their last values.
    if (!aiming) {
        animator.SetFloat(Parameter::Turn, turnAmount * static_cast<float>(turnAnimMult), DampTime, Time::step);
        animator.SetBool(Parameter::Crouch, animState == AnimState::Crouch);
    }
    // Each trigger clears its opposite, since one left pending would fire later. With both inputs
    // set, dying comes last and wins.
    if (input.reset) {
        animator.SetTrigger(Parameter::Reset);
        animator.ResetTrigger(Parameter::Die);
    }
    if (input.die) {
        animator.SetTrigger(Parameter::Die);
        animator.ResetTrigger(Parameter::Reset);
    }
    animator.SetBool(Parameter::OnGround, AnimOnGround);
    if (!AnimOnGround && !swimming)
        animator.SetFloat(Parameter::Jump, rbody ? rbody->Velocity().y : velocity.y);
    // The flag is cleared once passed on, so that one climb fires one trigger.
    if (climbTrigger) {
        animator.SetTrigger(climbTriggerHash == 1 ? Parameter::ClimbLow : Parameter::ClimbMedium);
        climbTrigger = false;
    }
    if (AnimOnGround) {
        const StateInfo state = animator.CurrentState(BaseLayer);
        // The fraction of the run cycle tells which leg is in front. A time of 3.4 with an offset
        // of 0.2 gives 0.6, the second half, so the sign is negative.
        const float phase = Clamp01(Repeat(state.normalizedTime + advancedSettings.runCycleLegOffset, 1));
        animator.SetFloat(Parameter::JumpLeg, forwardAmount * (phase < 0.5f ? 1.0f : -1.0f));
    }
    // Standing still leaves the speed as it was; in the air and in flight it returns to 1.
    if (animSpeedMultiplier >= 1 && !IsZero(input.camMove))
        animator.speed = AnimOnGround && !IsSuperFlying ? animSpeedMultiplier : 1;
    WriteAttackParameters();
}

// Takes over the movement of the animation. It writes to the body directly, replacing what Move
// set, and does nothing while `isGetinOutState` holds.
void AnimationController::OnRootMotion(const RootMotion& motion)
{
    if (isGetinOutState || !IsEnabled() || !rbody)
        return;
    const Vector3 look = GetObject().InverseTransformDirection(lookPos - Position());
    if (animState == AnimState::WallClimb) {
        ClimbMovement(motion);
    } else if (animState == AnimState::Obstacle) {
        ObstacleMovement();
    } else if (animState == AnimState::MoveAim) {
        // The full angle to the look point, in degrees, left for ApplyExtraTurn to carry out.
        turnAmountAnimation = Degrees(std::atan2(look.x, look.z));
        // Smoothing takes only part of the angle: 30 degrees at a frame time of 0.02 s becomes 6.
        if (input.smoothAimRotation)
            turnAmountAnimation *= 10 * Time::Delta();
    }
    if (IsSuperFlying) {
        FlightMovement(look);
    } else {
        rbody->MoveRotation(motion.rotation);
        const bool swimming = player && player->IsSwiming;
        const float dt = Time::Delta();
        // Root motion is a distance, so it is divided by the frame time: 0.05 in 0.02 s gives 2.5
        // per second. A frame of zero length is skipped to avoid that division. The vertical part
        // is dropped.
        if ((AnimOnGround || swimming) && dt > 0) {
            const Vector3 delta = motion.deltaPosition * moveSpeedMultiplier / dt;
            rbody->SetVelocity({delta.x, 0, delta.z});
        }
    }
    // Recharging a ranged weapon suspends aiming, though the state stays an aiming one.
    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) && input.AttackState &&
               input.AttackState->RangedAttackState != RangedAttackState::Recharge;
}

// Points body, head and eyes at the look point, with weights for idling, aiming or aiming in
// flight. The weapon's offset counts only while the character aims or can attack.
void AnimationController::OnIk(IkGoals& goals)
{
    if (!MainAnimator || !useIKLook || !input.AttackState)
        return;
    const AnimationController::LookAtWeights* weights = &advancedSettings.IdlelookAtWeights;
    Vector2 offset{0, 0};
    if (input.AttackState->Aim || input.AttackState->CanAttack) {
        weights = IsSuperFlying ? &advancedSettings.FlyAimlookAtWeights : &advancedSettings.AimlookAtWeights;
        const Ref<PlayerManager> players = PlayerManager::Instance();
        const Ref<WeaponController> weapons = players ? players->WeaponController : Ref<WeaponController>{};
        if (const Ref<Weapon> weapon = weapons ? weapons->CurrentWeapon() : Ref<Weapon>{})
            offset = weapon->AimOffset;
    }
    LookAtGoal& look = goals.lookAt;
    look.weight = weights->weight;
    look.bodyWeight = weights->bodyWeight;
    look.headWeight = weights->headWeight;
    look.eyesWeight = weights->eyesWeight;
    look.clampWeight = weights->clampWeight;
    // A set target overrides the point from the input. It is stored in `lookPos`, so the turning
    // code sees it too until the next Move.
    if (lookTarget)
        lookPos = lookTarget->Position();
    // Scaling by the distance keeps the offset at the same angle: 0.1 shifts the point by 1 at a
    // distance of 10 and by 2 at 20.
    const float distance = Distance(Position(), lookPos);
    look.position = lookPos + GetObject().Right() * offset.x * distance + Up * offset.y * distance;
}

} // namespace Game
