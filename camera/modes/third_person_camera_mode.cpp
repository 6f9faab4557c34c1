/*
 * Places the on-foot, death and shop cameras. The on-foot orbit samples its target in the physics
 * step, settles the pivot in the frame, and in the late pass turns its angles step by step before
 * placing the camera. Automatic reset and auto-aim turn only the camera, not the stored angles;
 * the next valid look input reads them back from it. The death camera circles its look point by
 * advancing the yaw each frame, and the shop camera drifts towards a helper object placed beside
 * the target.
 */
#include "camera/modes/third_person_camera_mode.h"

#include "camera/collision/camera_collision.h"
#include "camera/config/config.h"
#include "camera/controls/touch_widgets.h"
#include "camera/input/input_manager.h"
#include "camera/rig/multi_camera.h"
#include "camera/utils/debug_tools.h"
#include "camera/utils/interpolation.h"
#include "combat/targeting/target_manager.h"

namespace Game {

REGISTER_CLASS(ThirdPersonOrbit, FollowCameraMode);
REGISTER_CLASS(ThirdPersonCameraModeBIG, ThirdPersonOrbit);
REGISTER_CLASS(ThirdPersonCameraMode, ThirdPersonOrbit);
REGISTER_CLASS(DeadCameraMode, CameraMode);
REGISTER_CLASS(ShopCameraMode, CameraMode);

void ThirdPersonOrbit::Describe(TypeInfo<ThirdPersonOrbit>& type)
{
    type.Field("AutoReset", &ThirdPersonOrbit::AutoReset)
        .Field("AutoResetTimeout", &ThirdPersonOrbit::AutoResetTimeout)
        .Field("AutoResetSpeed", &ThirdPersonOrbit::AutoResetSpeed)
        .Field("AutoAimSensitivity", &ThirdPersonOrbit::AutoAimSensitivity)
        .Field("AutoAimDuration", &ThirdPersonOrbit::AutoAimDuration);
}

void ThirdPersonCameraModeBIG::Describe(TypeInfo<ThirdPersonCameraModeBIG>&) {}
void ThirdPersonCameraMode::Describe(TypeInfo<ThirdPersonCameraMode>&) {}
void DeadCameraMode::Describe(TypeInfo<DeadCameraMode>&) {}
void ShopCameraMode::Describe(TypeInfo<ShopCameraMode>& type)
{
    type.Field("CameraSpeed", &ShopCameraMode::CameraSpeed);
}

Ref<Config> ThirdPersonCameraModeBIG::FindOwnConfig() const
{
    return GetObject().GetComponent<ThirdPersonConfigBIG>();
}

Ref<Config> ThirdPersonCameraMode::FindOwnConfig() const
{
    return GetObject().GetComponent<ThirdPersonConfig>();
}

namespace {

/// The horizontal distance the pivot may cover in a frame before it counts as a jump, not a walk.
constexpr float maxFollowStep = 5;
/// How strongly walking sideways swings the view.
constexpr float followScale = 0.2f;
// About 5.7 degrees.
constexpr float resetArrivedRadians = 0.1f;
constexpr float autoResetRate = 10;

float YawOf(Vector3 direction)
{
    return std::atan2(direction.x, direction.z);
}

// Radians, positive upwards; measuring against the horizontal length keeps the result between
// straight down and straight up.
float PitchOf(Vector3 direction)
{
    return std::atan2(direction.y, std::sqrt(direction.x * direction.x + direction.z * direction.z));
}

// A fraction of 0 returns `dir` and 1 returns `goal`, along the shortest arc between them.
Vector3 Turned(Vector3 dir, Vector3 goal, float fraction)
{
    return SlerpUnclamped(noRotation, FromToRotation(dir, goal), fraction) * dir;
}

} // namespace

void ThirdPersonOrbit::Init()
{
    FollowCameraMode::Init();
    targetVelocity = 0;
}

void ThirdPersonOrbit::OnActivate()
{
    FollowCameraMode::OnActivate();
    targetVelocity = 0;
}

void ThirdPersonOrbit::GameUpdate()
{
    CameraMode::GameUpdate();
    // With a spring or a dead zone the pivot is left to DeadZoneSpring in the physics step.
    if (config->GetFloat("Spring") <= 0 && config->GetVector2("DeadZone") == Vector2(0)) {
        // The filter takes the target once a physics step; between steps the pivot moves on with the target's
        // smoothed pose, so that the view glides at any frame rate.
        const Vector3 sinceStep = Target ? Target->Position() - lastSample : Vector3(0);
        targetPos = targetFilter.GetValue() + sinceStep;
    }
}

void ThirdPersonOrbit::FixedStepUpdate()
{
    if (!Target)
        return;
    lastSample = Target->Position();
    targetFilter.AddSample(lastSample);
    CollisionStep(config->GetFloat("Distance"));
    DeadZoneSpring(targetFilter.GetValue());
}

void ThirdPersonOrbit::PostUpdate()
{
    // This stops the whole pass, not just the look input: the camera keeps its place and the
    // timers stand still.
    if (disableInput || !inputManager || !ViewCamera)
        return;
    if (inputManager->GetInput(InputType::Reset, false))
        activateTimeout = 0.1f;
    ViewCamera->SetFieldOfView(config->GetFloat("FOV"));
    const Input& rotate = inputManager->GetInput(InputType::Rotate);
    // Only a valid input advances the rest timer in Rotate, which the sideways swing, the pitch
    // return and the automatic reset all read.
    if (rotate.Valid)
        Rotate(std::any_cast<Vector2>(rotate.Value));
    // The order matters. FollowStep needs lastTargetPos before DirectionStep overwrites it,
    // PitchStep needs the speed from FollowStep, DirectionStep needs the look point from
    // DistanceStep, and auto-aim turns the camera after it has been placed.
    FollowStep();
    DistanceStep();
    PitchStep();
    DirectionStep();
    AutoAimStep();
    ShowDeadZone(dbgRing, targetPos);
}

void ThirdPersonOrbit::TurnWith(float yaw)
{
    if (!ViewCamera)
        return;
    // Both the stored yaw and the camera must turn: Rotate reads the angles back from the camera,
    // but without valid look input DirectionStep uses the stored ones. The position follows in the
    // next DirectionStep.
    rotX += yaw;
    Object& camera = CameraObject();
    const Vector3 forward = camera.Forward();
    camera.SetForward(Math::Direction(YawOf(forward) + yaw, PitchOf(forward)));
}

void ThirdPersonOrbit::Rotate(Vector2 input)
{
    rotationInput = LengthSquared(input) > 0;
    rotationInputTimeout += Time::Delta();
    if (rotationInput) {
        rotationInputTimeout = 0;
        // Arms the automatic reset, which stays idle until the player has turned the view.
        hasRotated = true;
    }
    Math::ToSpherical(CameraObject().Forward(), rotX, rotY);
    const float sensitivity = CameraSensitivitySlider::GetSensitivityValue();
    rotY += input.y * config->GetFloat("RotationSpeedY") * sensitivity;
    rotX += input.x * config->GetFloat("RotationSpeedX") * sensitivity;
    const float down = std::clamp(-Degrees(rotY), config->GetFloat("RotationYMin"), config->GetFloat("RotationYMax"));
    rotY = -Radians(down);
}

void ThirdPersonOrbit::FollowStep()
{
    const float deltaTime = Time::Delta();
    const Vector3 moved = targetPos - lastTargetPos;
    // A teleport of 50 counts as 5, so one frame cannot produce a huge speed and swing the view
    // round.
    const float horizontal = std::min(std::sqrt(moved.x * moved.x + moved.z * moved.z), maxFollowStep);
    targetVelocity = deltaTime > 0 ? horizontal / deltaTime : 0;
    const Input& move = inputManager->GetInput(InputType::Move);
    if (!move.Valid)
        return;
    // Normalizing drops the stick's strength and keeps its direction: 1 straight to the right,
    // about 0.71 on the diagonal.
    const float side = Normalized(std::any_cast<Vector2>(move.Value)).x;
    // The swing fades in over the first second after look input. At full strength, speed 5,
    // "FollowCoef" 1 and a frame of 0.02 seconds turn the view by 5 * 0.02 * 0.2 = 0.02 radians.
    rotX += Clamp01(rotationInputTimeout) * targetVelocity * config->GetFloat("FollowCoef") * side * deltaTime *
            followScale;
}

void ThirdPersonOrbit::DistanceStep()
{
    cameraTarget = LookPoint(targetPos);
}

void ThirdPersonOrbit::PitchStep()
{
    // The pitch drifts back only while the target moves and the player is not looking around.
    if (rotationInput || targetVelocity <= 0.1f)
        return;
    const float e = -Degrees(rotY);
    const float t =
        Clamp01(rotationInputTimeout) * Clamp01(targetVelocity * config->GetFloat("AutoYRotation") * Time::Delta());
    // Worked in degrees downwards: from 30 towards a default of 10, a share of 0.1 gives 28.
    rotY = -Radians(e + (config->GetFloat("DefaultYRotation") - e) * t);
}

void ThirdPersonOrbit::DirectionStep()
{
    activateTimeout -= Time::Delta();
    if (activateTimeout > 0) {
        // During the hold both angles are replaced, so the view sits behind the target whatever
        // the input was.
        rotY = -Radians(config->GetFloat("DefaultYRotation"));
        if (Target)
            rotX = YawOf(Target->Forward());
    }
    const Vector3 dir = AutoResetStep(Math::Direction(rotX, rotY));
    Object& camera = CameraObject();
    camera.SetForward(dir);
    camera.SetPosition(cameraTarget - dir * ShownDistance());
    lastTargetPos = targetPos;
}

Vector3 ThirdPersonOrbit::AutoResetStep(Vector3 dir)
{
    if (!AutoReset || !Target)
        return dir;
    const float deltaTime = Time::Delta();
    resetTimeout -= deltaTime;
    if (rotationInputTimeout < 0.1f)
        resetTimeout = AutoResetTimeout;
    // hasRotated is cleared on arrival, so the view is not tied to the target's back until the
    // player looks around again.
    if (resetTimeout >= 0 || !hasRotated)
        return dir;
    const float goalYaw = YawOf(Target->Forward());
    const float goalPitch = -Radians(config->GetFloat("DefaultYRotation"));
    float yawDifference = goalYaw - YawOf(dir);
    // Without wrapping, a goal of 3.1 and a yaw of -3.1 would seem 6.2 radians apart; they are
    // about 0.08 apart.
    Math::ToPIRange(yawDifference);
    if (std::abs(yawDifference) < resetArrivedRadians && std::abs(goalPitch - PitchOf(dir)) < resetArrivedRadians)
        hasRotated = false;
    // Each frame covers a share of what remains, so the turn slows as it arrives: at speed 1 and
    // 0.02 seconds the share is 0.2.
    return Turned(dir, Math::Direction(goalYaw, goalPitch), deltaTime * AutoResetSpeed * autoResetRate);
}

void ThirdPersonOrbit::AutoAimStep()
{
    const Ref<TargetManager> targeting = TargetManager::Instance();
    if (!targeting || !targeting->UseAutoAim)
        return;
    const Ref<Object> target = targeting->AutoAimTarget;
    if (target && !target->IsActive())
        return;
    const bool aiming = inputManager->GetInput(InputType::Aim, false);
    // A finished swing is not repeated while Aim stays held on a target; releasing Aim or losing
    // the target allows a new one.
    if (currentAutoAimPerformed) {
        if (aiming && target)
            return;
        currentAutoAimPerformed = false;
        currentAutoAimDuration = 0;
    }
    if (!aiming || !target)
        return;
    // The view swings toward the target for a moment after Aim is pressed, then leaves aiming to the player.
    Object& camera = CameraObject();
    const Vector3 forward = camera.Forward();
    const Vector3 toTarget = target->Position() + targeting->TargetLocalOffset() - camera.Position();
    camera.SetForward(forward + (toTarget - forward) * Clamp01(AutoAimSensitivity * Time::Delta()));
    currentAutoAimDuration += Time::Delta();
    if (currentAutoAimDuration >= AutoAimDuration)
        currentAutoAimPerformed = true;
}

void DeadCameraMode::Init()
{
    CameraMode::Init();
    FaceCameraTarget();
    TakeConfig(GetObject().GetComponent<DeadConfig>());
}

void DeadCameraMode::OnActivate()
{
    // Starting from the camera's present distance avoids a jump when the mode takes over.
    if (ViewCamera)
        targetDistance = Distance(CameraObject().Position(), cameraTarget);
}

void DeadCameraMode::PostUpdate()
{
    if (!ViewCamera)
        return;
    ViewCamera->SetFieldOfView(config->GetFloat("FOV"));
    Object& camera = CameraObject();
    // The yaw continues from where the camera looks, while the pitch read here is replaced by the
    // configured angle.
    Math::ToSpherical(camera.Forward(), rotX, rotY);
    angle = config->GetFloat("RotationSpeed") * Time::Delta();
    rotX += angle;
    rotY = -Radians(config->GetFloat("Angle"));
    if (config->GetBool("Collision") && collision) {
        float factor = 1;
        float allowed = config->GetFloat("Distance");
        collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), camera.Forward(), allowed, factor, allowed);
        // Moving in and moving out have their own speeds. The value is a share per call: from 5 to
        // an allowed 3, a share of 0.5 gives 4.
        const float s = targetDistance > allowed ? collision->GetClipSpeed() : collision->GetReturnSpeed();
        targetDistance = allowed * s + targetDistance * (1 - s);
    }
    const Vector3 forward = Math::Direction(rotX, rotY);
    camera.SetForward(forward);
    cameraTarget = (Target ? Target->Position() : cameraTarget) + TargetOffset();
    camera.SetPosition(cameraTarget - forward * targetDistance);
}

void ShopCameraMode::Init()
{
    CameraMode::Init();
    PlaceViewpoint();
}

void ShopCameraMode::SetCameraTarget(Ref<Object> target)
{
    Target = target;
    // The viewpoint hangs on the target's parent, so a new target needs it placed again.
    PlaceViewpoint();
}

void ShopCameraMode::PlaceViewpoint()
{
    if (!Target)
        return;
    // One helper object is made and reused for later targets.
    if (!positionFinder)
        positionFinder = Object::Create("Position Finder");
    positionFinder->SetParent(Target->Parent());
    positionFinder->SetLocalRotation(Target->LocalRotation());
    const Vector3 local = Target->LocalPosition();
    // In the parent's axes only x differs: a target at (1, 0, 4) gives (-2, 0, 4). The position
    // must be set before the forward direction, which is measured from it.
    positionFinder->SetLocalPosition({-2, local.y, local.z});
    positionFinder->SetForward(Target->Position() - positionFinder->Position());
}

void ShopCameraMode::GameUpdate()
{
    if (!positionFinder || !ViewCamera)
        return;
    Object& camera = CameraObject();
    const float share = Clamp01(CameraSpeed);
    // Each call covers a share of the remaining way: at 0.01, a gap of 10 shrinks to 9.9 and then
    // to 9.801.
    camera.SetPosition(Lerp(camera.Position(), positionFinder->Position(), share));
    camera.SetRotation(Slerp(camera.Rotation(), positionFinder->Rotation(), CameraSpeed));
}

} // namespace Game
