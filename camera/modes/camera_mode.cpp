/*
 * Holds what camera modes share: the target, the configuration, the collision response and the
 * pivot that trails the target. Init must run first, as it finds the view camera, input and
 * collision the other methods use. GameUpdate handles the configuration and the projection, while
 * CollisionStep moves the distance in steps that ShownDistance smooths for display. CollisionStep
 * also sets the blend that LookPoint uses to slide the view towards the head.
 */
#include "camera/modes/camera_mode.h"

#include "camera/collision/camera_collision.h"
#include "camera/config/config.h"
#include "camera/input/input_manager.h"
#include "camera/rig/multi_camera.h"
#include "camera/utils/debug_tools.h"
#include "camera/utils/interpolation.h"
#include "platform/device/application.h"
#include "platform/input/devices.h"

namespace Game {

REGISTER_CLASS(CameraMode, Component);

void CameraMode::Describe(TypeInfo<CameraMode>& type)
{
    type.Field("Target", &CameraMode::Target)
        .Field("DefaultConfiguration", &CameraMode::DefaultConfiguration)
        .Field("EnableLiveGUI", &CameraMode::EnableLiveGUI)
        .Field("disableInput", &CameraMode::disableInput)
        .Property("Type", &CameraMode::Type)
        .Property("TargetDistance", &CameraMode::TargetDistance)
        .Property("CameraTargetPoint", &CameraMode::CameraTargetPoint)
        .Method("SetCameraConfigMode", &CameraMode::SetCameraConfigMode);
}

namespace {

/// The head point while crouching, whatever the collision configuration says.
constexpr float crouchHeadOffset = 1.2f;

constexpr float ringLeastRadius = 0.05f;
constexpr float ringThickness = 0.03f;
constexpr int ringSegments = 48;
constexpr Color ringColor{1, 0.8f, 0.2f, 1};

} // namespace

void CameraMode::Init()
{
    const Ref<CameraManager> manager = CameraManager::Instance();
    ViewCamera = manager->ViewCamera;
    inputManager = InputManager::Instance();
    if (!Target)
        Target = manager->CameraTarget;
    if (Target && ViewCamera) {
        // The starting distance is taken from where the camera already stands relative to the
        // target.
        cameraTarget = Target->Position();
        targetDistance = Distance(CameraObject().Position(), cameraTarget);
    }
    // A negative value means no collision step has run yet, so ShownDistance has nothing to
    // interpolate from.
    stepDistance = -1;
    collision = CameraCollision::Instance();
}

void CameraMode::TakeConfig(Ref<Config> own)
{
    config = std::move(own);
    if (!config)
        Fail("{} has no configuration of its own", GetObject().Path());
    config->EnsureLoaded();
}

void CameraMode::FaceCameraTarget()
{
    if (ViewCamera)
        CameraObject().SetForward(cameraTarget - CameraObject().Position());
}

void CameraMode::SetCameraConfigMode(const std::string& modeName)
{
    if (config)
        config->SetCameraMode(modeName);
}

void CameraMode::GameUpdate()
{
    if (!config)
        return;
    // A developer's key: O flips the current configuration between the orthographic and the perspective view.
    if (Application::IsDevelopment() && Devices::KeyDown(Key::O) && config->IsBool("Orthographic"))
        config->SetBool(config->GetCurrentMode(), "Orthographic", !config->GetBool("Orthographic"));
    config->EnableLiveGUI(EnableLiveGUI);
    config->Update();
    UpdateOrthographic();
}

void CameraMode::UpdateOrthographic()
{
    if (!ViewCamera || !config->IsBool("Orthographic"))
        return;
    const bool wanted = config->GetBool("Orthographic");
    if (wanted == ViewCamera->orthographic())
        return;
    // The size and the distance are converted so that the framing carries over. A camera 6 away
    // gets size 3; going back from size 4 puts it 8 behind the target along its view. This runs
    // only when the projection changes, before the flag is switched.
    Object& camera = CameraObject();
    if (wanted)
        ViewCamera->SetOrthographicSize(Distance(camera.Position(), cameraTarget) / 2);
    else
        camera.SetPosition(cameraTarget - camera.Forward() * (2 * ViewCamera->orthographicSize()));
    ViewCamera->SetOrthographic(wanted);
}

Vector3 CameraMode::GetTargetHeadPos() const
{
    // The head height comes from the collision settings, or 1.6 without them; a valid, pressed
    // Crouch entry overrides either.
    float headOffset = collision ? collision->GetHeadOffset() : 1.6f;
    if (inputManager) {
        const Input& crouch = inputManager->GetInput(InputType::Crouch);
        if (crouch.Valid && std::any_cast<bool>(crouch.Value))
            headOffset = crouchHeadOffset;
    }
    return (Target ? Target->Position() : cameraTarget) + Axis::up * headOffset;
}

float CameraMode::GetZoomFactor() const
{
    const float d = ViewCamera && ViewCamera->orthographic() ? ViewCamera->orthographicSize()
                                                             : Distance(CameraObject().Position(), cameraTarget);
    // Grows more slowly than the distance beyond 1 and meets the linear part there without a jump:
    // 1 gives 1, and 10 gives about 3.03.
    return d > 1 ? d / (std::log(d) + 1) : d;
}

void CameraMode::CollisionStep(float distance)
{
    if (!collision || !ViewCamera)
        return;
    float factor = 1;
    float allowed = distance;
    collision->ProcessCollision(targetPos + TargetOffset(), GetTargetHeadPos(), CameraObject().Forward(), distance,
                                factor, allowed);
    collisionDistance = allowed;
    // The smaller of the two limits wins. With distance 4, allowed 3 and factor 1 the result is
    // 0.75; a zero distance skips the division.
    collisionTargetDist = distance > 0 ? std::min(factor, allowed / distance) : factor;
    // The distance before this step is kept for ShownDistance, so it must be saved before the next
    // lines change it.
    stepDistance = targetDistance;
    const float speed = allowed < targetDistance ? collision->GetClipSpeed() : collision->GetReturnSpeed();
    // Speed is a share of the remaining gap per call, not per second: from 4 towards 3 at 0.5
    // gives 3.5. Moving in and moving out have separate speeds.
    targetDistance += (allowed - targetDistance) * speed;
    const float smoothing = collisionTargetDist < currCollisionTargetDist ? collision->GetTargetClipSpeed()
                                                                          : collision->GetReturnTargetSpeed();
    currCollisionTargetDist = Math::SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity,
                                               smoothing, infinity, Time::Delta());
}

float CameraMode::ShownDistance() const
{
    // Blends between the last two steps by how far time has moved into the current one: 4 and 3.5
    // at half a step show 3.75.
    return stepDistance < 0 ? targetDistance : Lerp(stepDistance, targetDistance, Time::StepFraction());
}

void CameraMode::DeadZoneSpring(Vector3 filtered)
{
    const Vector2 deadZone = config->GetVector2("DeadZone");
    Vector3 goal = filtered;
    if (deadZone != Vector2(0)) {
        const Vector3 diff = filtered - targetPos;
        const float b = Length(diff);
        // Closer than both radii is inside the zone in any direction. This also catches a length
        // of zero before the division below.
        if (b <= deadZone.x && b <= deadZone.y)
            return;
        const Vector3 local = Inverse(CameraObject().Rotation()) * (diff / b);
        const float theta = std::atan2(local.x, local.z);
        // The zone's radius in the direction of the offset, seen from the camera: deadZone.y
        // straight ahead or behind, deadZone.x to the sides, and a value between them elsewhere.
        // With x = 3 and y = 1, 45 degrees gives about 2.24.
        const float r = std::sqrt(Math::Sqr(deadZone.y * std::cos(theta)) + Math::Sqr(deadZone.x * std::sin(theta)));
        if (b <= r)
            return;
        // The pivot is dragged to the edge of the zone.
        goal = targetPos + diff / b * (b - r);
    }
    // springVelocity carries over between calls, which is what keeps the motion smooth as the goal
    // moves.
    targetPos = Math::SmoothDamp(targetPos, goal, springVelocity, config->GetFloat("Spring"), infinity, Time::Delta());
}

Vector3 CameraMode::LookPoint(Vector3 pivot) const
{
    const Vector3 p = pivot + TargetOffset();
    const Vector3 head = GetTargetHeadPos();
    // At a collision share of 1 the view stays on the offset pivot; at 0.75 it has moved a quarter
    // of the way to the head, and at 0 it looks at the head.
    return p + (head - p) * Clamp01(1 - currCollisionTargetDist);
}

void CameraMode::ShowDeadZone(bool wanted, Vector3 pivot)
{
    if (!wanted) {
        if (debugRing)
            debugRing->SetActive(false);
        return;
    }
    // The least radius keeps the ring visible when the dead zone is zero.
    const Vector2 zone = Max(config->GetVector2("DeadZone"), Vector2(ringLeastRadius));
    if (!debugRing)
        debugRing = RingPrimitive::Create(zone.x, zone.y, ringThickness, ringSegments, ringColor);
    debugRing->SetActive(true);
    RingPrimitive::Generate(*debugRing, zone.x, zone.y, ringThickness, ringSegments);
    debugRing->SetPosition(pivot);
}

// Dereferences ViewCamera, so it may be called only once Init has found a camera.
Object& CameraMode::CameraObject() const
{
    return ViewCamera->GetObject();
}

Vector3 CameraMode::TargetOffset() const
{
    if (!config || !config->IsVector3("TargetOffset"))
        return Vector3(0);
    const Vector3 offset = config->GetVector3("TargetOffset");
    const Object& camera = CameraObject();
    // x and z follow the camera's heading through VectorXZ, while y stays on the world's up axis.
    return offset.z * Math::VectorXZ(camera.Forward()) + offset.x * Math::VectorXZ(camera.Right()) +
           offset.y * Axis::up;
}

} // namespace Game
