/*
 * Turns the frame's input and a mode's configuration into a camera position and direction. The
 * modes with their own view keep a little state between frames, such as a yaw, a distance or a
 * point looked at, change it in PostUpdate and then place the camera object from it. Init has to
 * run first, for the base Init fetches the configuration that Reset and PostUpdate read without a
 * check. Inside this code pitch is positive upward and in radians, while the configured angles are
 * degrees downward, hence the minus signs where the two meet.
 */
#include "camera/demo/demo_modes.h"

#include "camera/config/config.h"
#include "camera/controls/touch_widgets.h"
#include "camera/input/input_manager.h"
#include "camera/input/input_wrapper.h"
#include "camera/rig/multi_camera.h"
#include "camera/utils/interpolation.h"
#include "platform/input/devices.h"
#include "platform/physics/queries.h"

namespace Game {

REGISTER_CLASS(RTSCameraMode, CameraMode);
REGISTER_CLASS(RPGCameraMode, CameraMode);
REGISTER_CLASS(OrbitCameraMode, CameraMode);
REGISTER_CLASS(FPSCameraMode, CameraMode);
REGISTER_CLASS(DebugCameraMode, CameraMode);
REGISTER_CLASS(EmptyCameraMode, CameraMode);

void RTSCameraMode::Describe(TypeInfo<RTSCameraMode>& type)
{
    type.Property("GroundPoint", &RTSCameraMode::GroundPoint);
}

void RPGCameraMode::Describe(TypeInfo<RPGCameraMode>&) {}

void OrbitCameraMode::Describe(TypeInfo<OrbitCameraMode>& type)
{
    type.Field("StartDistance", &OrbitCameraMode::StartDistance).Property("Pivot", &OrbitCameraMode::Pivot);
}

void FPSCameraMode::Describe(TypeInfo<FPSCameraMode>&) {}

void DebugCameraMode::Describe(TypeInfo<DebugCameraMode>& type)
{
    type.Field("MetresPerSecond", &DebugCameraMode::MetresPerSecond);
}

void EmptyCameraMode::Describe(TypeInfo<EmptyCameraMode>&) {}

namespace {

/// How fast a position outside the map's rectangle but inside its soft border eases back, per second.
constexpr float softReturnRate = 5;
/// How fast a drag's momentum fades at a "DragMomentum" of 1, per second.
constexpr float momentumDecay = 3;
/// The look and move inputs are shares of the screen or stick positions; these turn them into the view's units.
constexpr float moveScale = 10;
constexpr float zoomScale = 0.25f;
// The floor for both the orbit distance and its orthographic size, so that zooming in never puts
// the camera on or past the pivot.
constexpr float leastOrbitDistance = 0.5f;

Vector2 ReadVector2(InputManager& input, InputType type)
{
    return input.GetInput(type, Vector2{0});
}

/// The ground axes of a view that faces `yaw` radians.
Vector3 GroundForward(float yaw)
{
    return {std::sin(yaw), 0, std::cos(yaw)};
}

// A quarter turn from GroundForward: at yaw 0 forward is +Z and right is +X, at 90 degrees forward
// is +X and right is -Z.
Vector3 GroundRight(float yaw)
{
    return {std::cos(yaw), 0, -std::sin(yaw)};
}

/// Yaw and pitch turned by the look input at the configured speeds and the player's sensitivity, the downward angle
/// kept within "RotationYMin" and "RotationYMax".
void Look(const Config& config, Vector2 input, float& rotX, float& rotY)
{
    const float sensitivity = CameraSensitivitySlider::GetSensitivityValue();
    rotX += input.x * config.GetFloat("RotationSpeedX") * sensitivity;
    rotY += input.y * config.GetFloat("RotationSpeedY") * sensitivity;
    // The limits apply to the downward angle, so the pitch is negated going in and coming out.
    // With "RotationYMin" -30 and "RotationYMax" 60, a pitch of 40 degrees up is -40 down, is held
    // at -30 and comes back as 30 up.
    const float down = Clamp(Degrees(-rotY), config.GetFloat("RotationYMin"), config.GetFloat("RotationYMax"));
    rotY = -Radians(down);
}

// Backs the camera off from the look point against its view direction. `forward` must have unit
// length, or `distance` is no longer in metres.
void Place(Object& camera, Vector3 lookPoint, Vector3 forward, float distance)
{
    camera.SetForward(forward);
    camera.SetPosition(lookPoint - forward * distance);
}

} // namespace

// A positive input zooms in. With no input nothing is clamped, so a start distance outside
// "DistanceMin" and "DistanceMax" stays until the first zoom. An orthographic camera changes its
// size only, which leaves `distance`, and with it the pitch, as they were.
void TopDownZoom::Step(const Config& config, MultiCamera& camera, float zoomInput, float zoomFactor)
{
    if (!config.GetBool("EnableZoom") || zoomInput == 0)
        return;
    const float step = zoomInput * config.GetFloat("ZoomSpeed") * zoomFactor;
    if (camera.orthographic())
        camera.SetOrthographicSize(
            Clamp(camera.orthographicSize() - step, config.GetFloat("OrthoMin"), config.GetFloat("OrthoMax")));
    else
        distance = Clamp(distance - step, config.GetFloat("DistanceMin"), config.GetFloat("DistanceMax"));
}

float TopDownZoom::Pitch(const Config& config) const
{
    const float nearest = config.GetFloat("DistanceMin");
    const float farthest = config.GetFloat("DistanceMax");
    // The share of the zoom range, held to 0 to 1 because Reset sets the distance unclamped. With
    // limits 5 and 25 a distance of 10 gives 0.25, so angles of 20 and 60 blend to 30 degrees. An
    // empty range counts as fully zoomed out, which also avoids dividing by zero.
    const float t = farthest > nearest ? Clamp01((distance - nearest) / (farthest - nearest)) : 1;
    return Interpolation::Lerp(config.GetFloat("AngleZoomMin"), config.GetFloat("AngleY"), t);
}

// The strategy camera.

Vector2 RTSCameraMode::ClampToMap(Vector2 point, Vector2 center, Vector2 size, float softBorder)
{
    // A plain clamp at the outer edge of the border: for a map 100 wide around 0 with a border of
    // 5, an x of 60 becomes 55 and an x of 52 is left alone. The way back from 52 to 50 is eased
    // in PostUpdate.
    const Vector2 half = size / 2.0f + Vector2{softBorder};
    return {Clamp(point.x, center.x - half.x, center.x + half.x), Clamp(point.y, center.y - half.y, center.y + half.y)};
}

void RTSCameraMode::Init()
{
    SampleCameraMode::Init();
    Reset();
}

void RTSCameraMode::Reset()
{
    angleX = config->GetFloat("DefaultAngleX");
    zoom.distance = config->GetFloat("Distance");
    dragVelocity = Vector2{0};
    const Vector3 start = Target ? Target->Position() : CameraObject().Position();
    // Only x and z come from the target or the camera; the height is the configured ground, so a
    // start in the air still looks at the plane.
    groundPoint = {start.x, config->GetFloat("GroundOffset"), start.z};
}

void RTSCameraMode::PostUpdate()
{
    if (!inputManager || !ViewCamera)
        return;
    const Config& c = *config;
    const float dt = Time::Delta();
    ViewCamera->SetFieldOfView(c.GetFloat("FOV"));
    cameraTarget = groundPoint;
    zoom.Step(c, *ViewCamera, inputManager->GetInput(InputType::Zoom, 0.0f), GetZoomFactor());
    // The configured speed is in radians and `angleX` in degrees, hence the conversion.
    if (c.GetBool("EnableRotation"))
        angleX += ReadVector2(*inputManager, InputType::Rotate).x * Degrees(c.GetFloat("RotationSpeed"));
    const float yaw = Radians(angleX);
    const Vector3 forward = GroundForward(yaw);
    const Vector3 right = GroundRight(yaw);
    const float reach = GetZoomFactor() * moveScale;

    // A drag carries the ground with the pointer, and its momentum carries on once the pointer is still.
    Vector3 move{0};
    const Vector2 pan = ReadVector2(*inputManager, InputType::Pan);
    if (c.GetBool("DraggingMove") && Length(pan) > 0 && dt > 0) {
        move -= (right * pan.x + forward * pan.y) * reach;
        // Taken before keys and border add to `move`, so the momentum holds the drag alone. The
        // drag is a displacement for this frame, so dividing by the frame time makes a velocity;
        // its y is the world's z.
        dragVelocity = Vector2{move.x, move.z} / dt;
    } else {
        const float momentum = c.GetFloat("DragMomentum");
        // The velocity loses a share each frame: at "DragMomentum" 1 and a frame of 0.02 s it
        // keeps 0.94, at 2 it keeps 0.97. The floor at zero stops a long frame from throwing the
        // view backwards.
        dragVelocity = momentum > 0 ? dragVelocity * std::max(0.0f, 1 - dt * momentumDecay / momentum) : Vector2{0};
        move += Vector3{dragVelocity.x, 0, dragVelocity.y} * dt;
    }
    const Vector2 keys = ReadVector2(*inputManager, InputType::Move);
    if (c.GetBool("KeyMove"))
        move += (right * keys.x + forward * keys.y) * (c.GetFloat("MoveSpeed") * reach * dt);
    if (c.GetBool("ScreenBorderMove") && !InputWrapper::Mobile && Devices::DesktopInUse()) {
        const Ref<Camera> eye = CameraObject().GetComponent<Camera>();
        const Vector2 screen = eye ? eye->PixelSize() : Vector2{0};
        const Vector2 mouse = Devices::MousePosition();
        const float border = c.GetFloat("ScreenBorderOffset");
        Vector2 push{0};
        // A pointer outside the window pushes nothing, and without a Camera component the size
        // stays zero, which turns the border off.
        if (screen.x > 0 && mouse.x >= 0 && mouse.y >= 0 && mouse.x <= screen.x && mouse.y <= screen.y) {
            push.x = mouse.x < border ? -1.0f : mouse.x > screen.x - border ? 1.0f : 0.0f;
            push.y = mouse.y < border ? -1.0f : mouse.y > screen.y - border ? 1.0f : 0.0f;
        }
        move += (right * push.x + forward * push.y) * (c.GetFloat("ScreenBorderSpeed") * reach * dt);
    }
    // These switches lock the world's x and z axes, whichever way the view is turned. They come
    // after every source of movement so that momentum cannot slip past them.
    if (c.GetBool("DisableHorizontal"))
        move.x = 0;
    if (c.GetBool("DisableVertical"))
        move.z = 0;

    Vector2 onMap = ClampToMap({groundPoint.x + move.x, groundPoint.z + move.z}, c.GetVector2("MapCenter"),
                               c.GetVector2("MapSize"), c.GetFloat("SoftBorder"));
    if (Length(move) == 0) {
        // Left alone beyond the rectangle, inside its soft border, the view eases back onto the map.
        const Vector2 inside = ClampToMap(onMap, c.GetVector2("MapCenter"), c.GetVector2("MapSize"), 0);
        // At 0.02 s a tenth of the overhang goes each frame. On the map `inside` equals `onMap`
        // and nothing moves.
        onMap += (inside - onMap) * Clamp01(dt * softReturnRate);
    }
    groundPoint.x = onMap.x;
    groundPoint.z = onMap.y;
    groundPoint.y = c.GetBool("FollowTargetY") && Target ? Target->Position().y : c.GetFloat("GroundOffset");

    const Vector3 view = Math::Direction(yaw, -Radians(zoom.Pitch(c)));
    cameraTarget = groundPoint;
    Place(CameraObject(), groundPoint, view, zoom.distance);
}

// The role-playing camera.

void RPGCameraMode::Init()
{
    SampleCameraMode::Init();
    // The smoothed position starts on the target, so the view does not begin by swinging in from
    // elsewhere. Reset leaves it alone.
    targetPos = Target ? Target->Position() : cameraTarget;
    Reset();
}

void RPGCameraMode::Reset()
{
    angleX = config->GetFloat("DefaultAngleX");
    zoom.distance = config->GetFloat("Distance");
    targetDistance = zoom.distance;
}

// The part that runs at the fixed step: it feeds the spring the target's position and the
// collision step the wanted distance. PostUpdate only reads `targetPos` and `targetDistance`.
void RPGCameraMode::FixedStepUpdate()
{
    if (!Target)
        return;
    DeadZoneSpring(Target->Position());
    CollisionStep(zoom.distance);
}

void RPGCameraMode::PostUpdate()
{
    if (!inputManager || !ViewCamera)
        return;
    const Config& c = *config;
    ViewCamera->SetFieldOfView(c.GetFloat("FOV"));
    zoom.Step(c, *ViewCamera, inputManager->GetInput(InputType::Zoom, 0.0f), GetZoomFactor());
    if (c.GetBool("EnableRotation"))
        angleX += ReadVector2(*inputManager, InputType::Rotate).x * Degrees(c.GetFloat("RotationSpeed"));
    cameraTarget = LookPoint(targetPos);
    const Vector3 view = Math::Direction(Radians(angleX), -Radians(zoom.Pitch(c)));
    // The nearer of the two distances counts. With a zoom of 10 and a `targetDistance` of 4 the
    // camera stands at 4; a zoom in to 3 shows at once, without waiting for the next fixed step.
    Place(CameraObject(), cameraTarget, view, std::min(targetDistance, zoom.distance));
}

// The orbit viewer.

void OrbitCameraMode::Init()
{
    SampleCameraMode::Init();
    Reset();
}

// Picks a new pivot from where the camera stands now, and takes distance and angles from that
// pose, so the view does not jump. The exception is a hit nearer than `leastOrbitDistance`, where
// the camera backs off to that distance.
void OrbitCameraMode::Reset()
{
    Object& camera = CameraObject();
    pivot = camera.Position() + camera.Forward() * StartDistance;
    if (ViewCamera) {
        const Ref<Camera> eye = camera.GetComponent<Camera>();
        const Vector2 middle = eye ? eye->PixelSize() / 2.0f : Vector2{0};
        if (const std::optional<RaycastHit> hit = Physics::Raycast(ViewCamera->ScreenPointToRay(middle)))
            pivot = hit->point;
    }
    // All three are set together: the easing then has no way left to go, and the drag limits count
    // from the new pivot.
    goal = origin = pivot;
    distance = std::max(leastOrbitDistance, Distance(camera.Position(), pivot));
    Math::ToSpherical(camera.Forward(), rotX, rotY);
}

void OrbitCameraMode::PostUpdate()
{
    if (!inputManager || !ViewCamera)
        return;
    const Config& c = *config;
    ViewCamera->SetFieldOfView(c.GetFloat("FOV"));
    if (inputManager->GetInput(InputType::Reset, false))
        Reset();
    if (!c.GetBool("DisableRotation"))
        Look(c, ReadVector2(*inputManager, InputType::Rotate), rotX, rotY);
    Object& camera = CameraObject();
    cameraTarget = pivot;
    if (!c.GetBool("DisablePan")) {
        const Vector2 pan = ReadVector2(*inputManager, InputType::Pan);
        // Panning moves the goal, not the pivot, against the drag, so the scene goes along with
        // the pointer.
        goal -= (camera.Right() * pan.x + camera.Up() * pan.y) * (c.GetFloat("PanSpeed") * GetZoomFactor() * 2);
    }
    if (c.GetBool("DragLimits")) {
        // Each limit holds the lower offset in x and the upper in y, both from `origin`: with an
        // origin at 10, limits of -3 and 5 keep the goal between 7 and 15.
        const Vector2 x = c.GetVector2("DragLimitX"), y = c.GetVector2("DragLimitY"), z = c.GetVector2("DragLimitZ");
        goal = {Clamp(goal.x, origin.x + x.x, origin.x + x.y), Clamp(goal.y, origin.y + y.x, origin.y + y.y),
                Clamp(goal.z, origin.z + z.x, origin.z + z.y)};
    }
    const float zoomInput = inputManager->GetInput(InputType::Zoom, 0.0f);
    if (!c.GetBool("DisableZoom") && zoomInput != 0) {
        const float step = zoomInput * c.GetFloat("ZoomSpeed") * GetZoomFactor() * zoomScale;
        if (ViewCamera->orthographic())
            ViewCamera->SetOrthographicSize(std::max(leastOrbitDistance, ViewCamera->orthographicSize() - step));
        else
            distance = std::max(leastOrbitDistance, distance - step);
    }
    // Covers a share of the remaining way each frame: at 0.25 a gap of 4 m shrinks to 3 m. A value
    // of 1 follows the goal at once.
    pivot += (goal - pivot) * c.GetFloat("TargetInterpolation");
    cameraTarget = pivot;
    Place(camera, pivot, Math::Direction(rotX, rotY), distance);
}

// The first-person camera.

void FPSCameraMode::OnActivate()
{
    SampleCameraMode::OnActivate();
    Math::ToSpherical(Target ? Target->Forward() : CameraObject().Forward(), rotX, rotY);
    // Only the heading is taken over; the view starts level.
    rotY = 0;
    ShowTarget(!config->GetBool("HideTarget"));
}

void FPSCameraMode::OnDeactivate()
{
    ShowTarget(true);
}

// Remembers just the renderers it turned off itself, so parts that were already hidden stay hidden
// when the target is shown again. A second hide finds nothing enabled and adds nothing twice.
void FPSCameraMode::ShowTarget(bool shown)
{
    if (shown) {
        for (const Ref<Renderer>& renderer : hidden)
            if (renderer)
                renderer->SetEnabled(true);
        hidden.clear();
        return;
    }
    if (!Target)
        return;
    for (const Ref<Renderer>& renderer : Target->GetComponentsInChildren<Renderer>())
        if (renderer->IsEnabled()) {
            renderer->SetEnabled(false);
            hidden.push_back(renderer);
        }
}

void FPSCameraMode::PostUpdate()
{
    if (!inputManager || !ViewCamera || !Target)
        return;
    const Config& c = *config;
    ViewCamera->SetFieldOfView(c.GetFloat("FOV"));
    Look(c, ReadVector2(*inputManager, InputType::Rotate), rotX, rotY);
    // The offset is in the target's own space, so the eye turns with the body.
    const Vector3 eye = Target->Position() + Target->Rotation() * c.GetVector3("TargetOffset");
    Object& camera = CameraObject();
    camera.SetPosition(eye);
    camera.SetForward(Math::Direction(rotX, rotY));
    cameraTarget = eye + camera.Forward();
}

// The free-flight camera.

void DebugCameraMode::PostUpdate()
{
    if (!ViewCamera)
        return;
    const Config& c = *config;
    ViewCamera->SetFieldOfView(c.GetFloat("FOV"));
    Object& camera = CameraObject();
    float rotX = 0, rotY = 0;
    // The angles are read back from the camera each frame, so the mode keeps none of its own and
    // carries on from any pose another mode left.
    Math::ToSpherical(camera.Forward(), rotX, rotY);
    const Vector2 look = InputWrapper::GetRotation();
    rotX += look.x * c.GetFloat("RotationSpeedX");
    // Stops short of straight up and down, where a direction no longer tells its yaw.
    rotY = Clamp(rotY + look.y * c.GetFloat("RotationSpeedY"), Radians(-89), Radians(89));
    camera.SetForward(Math::Direction(rotX, rotY));
    // Opposite keys held together cancel out.
    const auto axis = [](Key positive, Key negative) {
        return (Devices::KeyHeld(positive) ? 1.0f : 0.0f) - (Devices::KeyHeld(negative) ? 1.0f : 0.0f);
    };
    const Vector3 move = camera.Forward() * axis(Key::W, Key::S) + camera.Right() * axis(Key::D, Key::A) +
                         Vector3{0, axis(Key::E, Key::Q), 0};
    const float fast = Devices::KeyHeld(Key::Shift) ? 3.0f : 1.0f;
    // At "MoveSpeed" 1 and 40 metres per second, Shift makes 120.
    camera.SetPosition(camera.Position() + move * (c.GetFloat("MoveSpeed") * MetresPerSecond * fast * Time::Delta()));
    cameraTarget = camera.Position() + camera.Forward();
}

} // namespace Game
