// Jumping, the air, landing and climbing over low obstacles.
#include "character/animation/animation_controller.h"
#include "character/effects/tweener.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"

namespace Game {
namespace {

constexpr Vector3 Up{0, 1, 0};
constexpr float CeilingProbeLength = 0.7f;
// The probe starts this far below the top of the collider's bounds, so with an upright body it
// reaches 0.7 - 0.2 = 0.5 above them.
constexpr float CeilingProbeInset = 0.2f;
/// Every airborne step drifts the body a little along its facing.
constexpr float AirDrift = 0.1f;
constexpr float FaceWallTime = 0.3f;
/// The body settles this far above the top it climbs onto.
constexpr float ClimbClearance = 0.1f;
constexpr int FallSamplePeriod = 5; ///< steps

} // namespace

// Replaces the whole velocity, so earlier motion is lost and the input sets the horizontal part.
// Clearing AnimOnGround at once also stops CanClimb from answering the same jump input.
void AnimationController::HandleJump()
{
    if (!input.jump || !CanJump())
        return;
    JumpEvent();
    AnimOnGround = false;
    animState = AnimState::Jump;
    velocity = {input.camMove.x * airSpeed, jumpPower, input.camMove.z * airSpeed};
}

// Without an animator in its Grounded state there is no jump. The Obstacle state is missing from
// the accepted ones, so a climb begun by CheckObstacle can't turn into a jump.
bool AnimationController::CanJump() const
{
    if (!MainAnimator || !MainAnimator->CurrentState(BaseLayer).IsName("Grounded"))
        return false;
    // After landing, a pause has to pass: with a delay of 0.25 and lastAirTime at 8, jumping is
    // possible after 8.25.
    if (Time::SinceSceneLoad() <= lastAirTime + advancedSettings.jumpRepeatDelayTime)
        return false;
    if (coll) {
        const Vector3 corner = coll->WorldBounds().Max() - GetObject().Up() * CeilingProbeInset;
        if (Physics::Raycast({corner, GetObject().Up()}, CeilingProbeLength, {advancedSettings.GroundLayerMask}))
            return false;
    }
    return animState == AnimState::Move || animState == AnimState::Jump || animState == AnimState::WallClimb ||
           animState == AnimState::GetInOutVehicle;
}

// Decides gravity anew from the rope and the climb, which is how it comes back after
// CancelRopeFlight. Then come extra gravity or air control and, for the player, the change from
// jump to fall, gliding and the speed limit.
void AnimationController::HandleAirborneVelocities()
{
    const bool gravity = !ropeIsActive && animState != AnimState::WallClimb;
    SetUseGravity(gravity);
    if (useGravityMults) {
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        // With a step of 0.02 and airControl of 5, the velocity closes a tenth of its gap to the
        // input.
        const float control = Clamp01(Time::step * airControl);
        velocity.x = Lerp(velocity.x, input.camMove.x * airSpeed, control);
        velocity.z = Lerp(velocity.z, input.camMove.z * airSpeed, control);
    }
    if (rbody && rbody->UsesGravity() && gravityMultiplier != 1) {
        const Ref<RigidBody> main = player ? player->MainRigidbody() : rbody;
        const float mass = main ? main->Mass() : rbody->Mass();
        // The physics engine already applies gravity once, so just the difference is added: a
        // multiplier of 2.5 adds 1.5 times gravity.
        rbody->AddForce((Physics::gravity * gravityMultiplier - Physics::gravity) * mass);
    }
    if (!isPlayer)
        return;
    velocity += GetObject().Forward() * AirDrift;
    const float fall = rbody ? rbody->Velocity().y : velocity.y;
    // Going back to Move also makes the next step choose the fall multiplier over the jump one.
    if (fall < -jumpToFallSpeed && animState == AnimState::Jump)
        animState = AnimState::Move;
    // The height is probed only when the fall is fast enough, which spares a raycast on other
    // steps.
    SetGliding(fall < -fallToGlideSpeed && EnoughHeightForGlide());
    velocity.y = std::max(velocity.y, -MaxFallSpeed);
}

// Reports the sampled speed, not the present one, which the landing may already have changed.
// Without a callback the horizontal velocity is kept too.
void AnimationController::Land()
{
    if (!OnFallImpactCallback)
        return;
    OnFallImpactCallback(prevFallVelocity);
    velocity.x = 0;
    velocity.z = 0;
}

// Samples once FUCounts reaches 5 and restarts the count, so Land gets a value, in the body's own
// axes, that can be a few steps old.
void AnimationController::SampleFallVelocity()
{
    if (FUCounts < FallSamplePeriod)
        return;
    prevFallVelocity = GetObject().InverseTransformDirection(velocity);
    FUCounts = 0;
}

bool AnimationController::CanClimb() const
{
    switch (animState) {
    case AnimState::Crouch:
    case AnimState::Death:
    case AnimState::Obstacle:
    case AnimState::Jump:
    case AnimState::WallClimb:
    case AnimState::Fly:
    case AnimState::FlyAim:
        return false;
    default:
        return EnableClimbOverObstacles && input.jump && !ropeIsActive && AnimOnGround;
    }
}

// Starts the climb: it picks the speed and the animation and turns the body to the wall. The body
// isn't moved until ClimbStart sets startClimbEvent; ObstacleMovement then carries it up and
// ClimbEnd hands control back.
void AnimationController::CheckObstacle()
{
    if (!CanClimb())
        return;
    obstacle = ObstacleHelper::FindObstacle(Position(), GetObject().Forward(), MaxmaxHeightObstacle,
                                            MaxmaxHeightObstacle, ObstaclesLayerMask);
    if (obstacle.Type != ObstacleType::ObstacleLow && obstacle.Type != ObstacleType::ObstacleMedium)
        return;
    animState = AnimState::Obstacle;
    climbTrigger = true;
    startClimbEvent = false;
    const bool medium = obstacle.Type == ObstacleType::ObstacleMedium;
    climbVelocity = medium ? advancedSettings.climbVelocityMedium : advancedSettings.climbVelocityLow;
    climbTriggerHash = medium ? 2 : 1;
    if (rbody) {
        // Just the yaw is kept, so a slanted wall doesn't tilt the body.
        const Quaternion facing = Euler(0, ToEuler(LookRotation(-obstacle.WallNormal)).y, 0);
        Tweener::Instance()->RotateTo(*rbody, facing, FaceWallTime);
    }
}

void AnimationController::ObstacleMovement()
{
    if (!startClimbEvent || !rbody)
        return;
    const float dt = Time::Delta();
    const Vector3 target = obstacle.WallPoint + Up * ClimbClearance;
    rbody->SetVelocity({});
    // The product is the smoothing time, so a larger climbVelocity makes a slower climb: 10 at a
    // step of 0.02 gives 0.2 s. obstacleVelocity carries the motion from step to step.
    rbody->MovePosition(SmoothDamp(rbody->Position(), target, obstacleVelocity, dt * climbVelocity, dt));
}

// The capsule is switched off so that the obstacle can't push the body back on its way over.
// ClimbEnd must follow, or the hero stays without collision from it and without gravity.
void AnimationController::ClimbStart()
{
    startClimbEvent = true;
    SetUseGravity(false);
    if (capsule)
        capsule->SetEnabled(false);
}

void AnimationController::ClimbEnd()
{
    startClimbEvent = false;
    animState = defAnimState;
    SetUseGravity(true);
    if (capsule)
        capsule->SetEnabled(true);
}

} // namespace Game
