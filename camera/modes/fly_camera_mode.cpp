/*
 * Turns, pulls back and places the camera that chases a flying hero or a vehicle. The physics step
 * samples the target and updates the camera distance and the pivot. The late pass then reads the
 * view angles from the camera, applies the look input, the hold after activation and the automatic
 * turn in that order, and places the camera from the result. The derived modes measure the
 * velocity behind the turn and the pull-back, flight in the frame and vehicles in the physics
 * step. Init must have loaded a configuration before the other steps run.
 */
#include "camera/modes/fly_camera_mode.h"

#include "camera/collision/camera_collision.h"
#include "camera/config/config.h"
#include "camera/controls/controls.h"
#include "camera/controls/touch_widgets.h"
#include "camera/input/input_manager.h"
#include "camera/rig/multi_camera.h"
#include "camera/utils/debug_tools.h"
#include "camera/utils/interpolation.h"

namespace Game {

REGISTER_CLASS(TravelCameraMode, FollowCameraMode);
REGISTER_CLASS(FlyCameraMode, TravelCameraMode);
REGISTER_CLASS(VehicleCameraMode, TravelCameraMode);

void TravelCameraMode::Describe(TypeInfo<TravelCameraMode>&) {}

void FlyCameraMode::Describe(TypeInfo<FlyCameraMode>&) {}
void VehicleCameraMode::Describe(TypeInfo<VehicleCameraMode>&) {}

Ref<Config> FlyCameraMode::FindOwnConfig() const
{
    return GetObject().GetComponent<FlyConfig>();
}

Ref<Config> VehicleCameraMode::FindOwnConfig() const
{
    return GetObject().GetComponent<CarConfig>();
}

void VehicleCameraMode::OnActivate()
{
    TravelCameraMode::OnActivate();
    const Ref<CameraCollision> collision = CameraCollision::Instance();
    if (!collision)
        return;
    // When the vehicle mode is already set, the mode remembered earlier is kept; storing "Vehicle"
    // here would make leaving restore it.
    if (collision->GetCollisionConfig() != CollisionMode)
        formCollisionMode = collision->GetCollisionConfig();
    collision->SetCollisionConfig(std::string(CollisionMode));
}

void VehicleCameraMode::OnDeactivate()
{
    // A form changed meanwhile has set its own mode already, and keeps it.
    const Ref<CameraCollision> collision = CameraCollision::Instance();
    if (collision && collision->GetCollisionConfig() == CollisionMode && !formCollisionMode.empty())
        collision->SetCollisionConfig(formCollisionMode);
}

namespace {

constexpr float kilometresPerHour = 3.6f;
/// Below this share of "WhenRotateSpeed" the view stops following the direction of travel.
constexpr float followHysteresis = 0.1f;

// Radians about the vertical: 0 along +z, a quarter turn (about 1.57) along +x. Height does not
// matter.
float YawOf(Vector3 direction)
{
    return std::atan2(direction.x, direction.z);
}

float TurnDegrees(Quaternion turn)
{
    // The dot is the cosine of half the turn, and a quaternion and its negative are the same
    // rotation, hence the absolute value. The cut-off treats turns below about 0.16 degrees as
    // none.
    return std::abs(Dot(turn, noRotation)) > 1 - 1e-6f ? 0 : Angle(noRotation, turn);
}

} // namespace

void TravelCameraMode::Init()
{
    FollowCameraMode::Init();
    targetVelocity = Vector3(0);
    velocityFilter = PositionFilter(10, 1);
    velocityFilter.Reset(Vector3(0));
}

void TravelCameraMode::OnActivate()
{
    FollowCameraMode::OnActivate();
    targetVelocity = Vector3(0);
}

float TravelCameraMode::VelocityPitch() const
{
    // The engine's pitch looks down when positive; a climb therefore points the view up.
    return -Radians(ToEuler(LookRotation(velocityFilter.GetValue())).x);
}

Vector3 TravelCameraMode::FramePivot() const
{
    // With the pivot at z = 10, the last sample at 10.5 and the target now at 10.6, the frame
    // shows the pivot at 10.1.
    return targetPos + (Target ? Target->Position() - lastSample : Vector3(0));
}

void TravelCameraMode::PostUpdate()
{
    if (!ViewCamera)
        return;
    // Reset reuses the activation hold, but for a tenth of a second instead of the full second.
    if (inputManager && inputManager->GetInput(InputType::Reset, false))
        activateTimeout = 0.1f;
    ViewCamera->SetFieldOfView(config->GetFloat("FOV"));
    Look();
    DistanceStep();
    activateTimeout -= Time::Delta();
    // The hold overwrites the angles that Look has just worked out, so look input has no lasting
    // effect until it ends.
    if (activateTimeout > 0)
        HoldBehind();
    AutoTurn();
    const Vector3 forward = Math::Direction(rotX, rotY);
    // The next physics step adds this to the distance it asks the collision for, so the pull-back
    // is eased and kept out of walls as well. With "Distance" 5, "SpeedRollback" 0.01 and speed 20
    // it is 5 * 0.2 = 1; the clamp limits it to one further "Distance".
    rollbackDistance =
        config->GetFloat("Distance") * Clamp01(config->GetFloat("SpeedRollback") * Length(velocityFilter.GetValue()));
    Object& camera = CameraObject();
    camera.SetForward(forward);
    camera.SetPosition(cameraTarget - forward * ShownDistance());
    AfterPlacing();
    ShowDeadZone(dbgRing, FramePivot());
}

void TravelCameraMode::Look()
{
    const Vector2 input(Controls::GetAxis("Horizontal_R"), Controls::GetAxis("Vertical_R"));
    rotationInput = LengthSquared(input) > 0;
    rotationInputTimeout += Time::Delta();
    if (rotationInput) {
        rotationInputTimeout = 0;
        autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    }
    // Starting from the camera's real direction keeps a turn that something else gave it since the
    // last frame.
    Math::ToSpherical(CameraObject().Forward(), rotX, rotY);
    const float sensitivity = CameraSensitivitySlider::GetSensitivityValue();
    rotY += input.y * config->GetFloat("RotationSpeedY") * sensitivity;
    rotX += input.x * config->GetFloat("RotationSpeedX") * sensitivity;
    // The limits are degrees, positive downwards, while rotY is radians, positive upwards, so the
    // sign flips on the way in and out. A rotY of -0.5 is 28.6 degrees down; with a maximum of 20
    // it becomes -0.349.
    const float down = std::clamp(-Degrees(rotY), config->GetFloat("RotationYMin"), config->GetFloat("RotationYMax"));
    rotY = -Radians(down);
}

void TravelCameraMode::DistanceStep()
{
    cameraTarget = LookPoint(FramePivot());
}

void TravelCameraMode::AutoTurn()
{
    if (!config->GetBool("AutoReset"))
        return;
    const float deltaTime = Time::Delta();
    resetTimeout -= deltaTime;
    if (rotationInputTimeout < 0.1f)
        resetTimeout = config->GetFloat("AutoResetTimeout");
    // Look input keeps refilling the timeout. Clearing the flag means the speed must pass the full
    // threshold again before the view follows the travel.
    if (resetTimeout > 0) {
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0;
    const float speed = Length(targetVelocity) * kilometresPerHour;
    const float threshold = config->GetFloat("WhenRotateSpeed");
    const float minSpeed = config->GetFloat("AutoTurnMinSpeed");
    float goalYaw = rotX;
    // Two limits keep the view from flickering between following and resting. With
    // "WhenRotateSpeed" 30, following starts above 30 km/h and lasts until the speed drops to 3.
    // Otherwise the goal keeps the current yaw and only the pitch returns.
    if (speed > threshold || (autoCameraVelocityTurn && speed > followHysteresis * threshold)) {
        goalYaw = YawOf(targetVelocity);
        autoCameraVelocityTurn = true;
    } else
        autoRotSpeed = minSpeed;
    if (autoCameraVelocityTurn && speed < followHysteresis * threshold)
        autoCameraVelocityTurn = false;
    const Vector3 goal = Math::Direction(goalYaw, GoalPitch());
    const Vector3 current = Math::Direction(rotX, rotY);
    const Quaternion turn = FromToRotation(current, goal);
    const float remaining = TurnDegrees(turn);
    const float oldRate = autoRotSpeed;
    // The rate grows by at most the acceleration factor per call and does not fall here. From 10
    // with factor 1.1 and a high maximum, 40 degrees remaining give 11, and 4 remaining leave it
    // at 10. The outer max keeps the upper bound from dropping below the lower one, which
    // std::clamp requires.
    autoRotSpeed = std::clamp(remaining, oldRate,
                              std::max(oldRate, std::min(oldRate * config->GetFloat("AutoTurnAcceleration"),
                                                         config->GetFloat("AutoTurnMaxSpeed"))));
    const Quaternion step = RotateTowards(noRotation, turn, autoRotSpeed * deltaTime);
    // A step of a tenth of a degree is below what the remaining angle can tell, but it is a step.
    if (step == noRotation)
        autoRotSpeed = minSpeed;
    // The turn goes back into the angles because PostUpdate builds the forward direction from
    // them.
    Math::ToSpherical(step * current, rotX, rotY);
}

void FlyCameraMode::Init()
{
    TravelCameraMode::Init();
    // The fly camera takes its tables afresh each time it starts.
    config->LoadDefault();
}

void FlyCameraMode::GameUpdate()
{
    CameraMode::GameUpdate();
    // Without spring or dead zone the pivot sits on the target itself. lastSample must move with
    // it, or FramePivot would add the movement since the physics step a second time.
    if (config->GetFloat("Spring") <= 0 && config->GetVector2("DeadZone") == Vector2(0) && Target) {
        targetPos = Target->Position();
        lastSample = targetPos;
    }
    const float deltaTime = Time::Delta();
    // A frame of zero length keeps the last velocity instead of dividing by zero.
    if (deltaTime > 0) {
        targetVelocity = (targetPos - lastTargetPos) / deltaTime;
        velocityFilter.AddSample(targetVelocity);
    }
}

void FlyCameraMode::FixedStepUpdate()
{
    if (!Target)
        return;
    targetFilter.AddSample(Target->Position());
    CollisionStep(config->GetFloat("Distance") + rollbackDistance);
    DeadZoneSpring(targetFilter.GetValue());
    lastSample = Target->Position();
}

void FlyCameraMode::HoldBehind()
{
    // The pitch follows the filtered velocity even without a target; the yaw then stays as Look
    // left it.
    rotY = VelocityPitch();
    if (Target)
        rotX = YawOf(Target->Forward());
}

void FlyCameraMode::AfterPlacing()
{
    // Stored only after placing, so that the next GameUpdate measures the pivot's movement over a
    // whole frame.
    lastTargetPos = targetPos;
}

void VehicleCameraMode::FixedStepUpdate()
{
    if (!Target)
        return;
    const Vector3 position = Target->Position();
    targetFilter.AddSample(position);
    CollisionStep(config->GetFloat("Distance") + rollbackDistance);
    const float step = Time::Delta();
    if (step > 0) {
        targetVelocity = (position - lastTargetPos) / step;
        velocityFilter.AddSample(targetVelocity);
    }
    if (config->GetVector2("DeadZone") == Vector2(0)) {
        // springVelocity carries the easing from one step to the next, so the pivot speeds up and
        // slows down smoothly.
        targetPos =
            Math::SmoothDamp(lastTargetPos, position, springVelocity, config->GetFloat("Spring"), infinity, step);
        lastTargetPos = targetPos;
    } else
        DeadZoneSpring(targetFilter.GetValue());
    lastSample = position;
}

float VehicleCameraMode::GoalPitch() const
{
    // The setting is degrees downwards: 15 gives about -0.26 radians.
    return -Radians(config->GetFloat("DefaultYRotation"));
}

void VehicleCameraMode::HoldBehind()
{
    rotY = GoalPitch();
    if (Target)
        rotX = YawOf(Target->Forward());
}

} // namespace Game
