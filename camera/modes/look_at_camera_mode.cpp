/*
 * Turns a camera that stays in place towards its target or a given point. LookAt, LookAtTarget and
 * activation each restart the turn through StartTurn, and PostUpdate advances it and applies the
 * rotation. Once the turn is done, the same pass keeps the camera on its aim directly.
 */
#include "camera/modes/look_at_camera_mode.h"

#include "camera/config/config.h"
#include "camera/rig/multi_camera.h"
#include "camera/utils/interpolation.h"

namespace Game {

REGISTER_CLASS(LookAtCameraMode, CameraMode);

void LookAtCameraMode::Describe(TypeInfo<LookAtCameraMode>& type)
{
    type.Field("LookHeight", &LookAtCameraMode::LookHeight)
        .Field("TurnTime", &LookAtCameraMode::TurnTime)
        .Property("TurnFinished", [](const LookAtCameraMode& mode) { return mode.TurnFinished(); })
        .Method("LookAt", [](LookAtCameraMode& mode, Vector3 at) { mode.LookAt(at); })
        .Method("LookAtTarget", &LookAtCameraMode::LookAtTarget);
}

void LookAtCameraMode::Init()
{
    CameraMode::Init();
    // Optional: without one the camera keeps its field of view and looks at once.
    config = GetObject().GetComponent<LookAtConfig>();
    if (config)
        config->EnsureLoaded();
}

void LookAtCameraMode::OnActivate()
{
    SetCameraConfigMode(DefaultConfiguration);
    StartTurn();
}

void LookAtCameraMode::LookAt(Vector3 at, bool from)
{
    point = at;
    fromPoint = from;
    StartTurn();
}

void LookAtCameraMode::LookAtTarget()
{
    point.reset();
    fromPoint = false;
    StartTurn();
}

void LookAtCameraMode::StartTurn()
{
    // Starting at 1 skips the turn, and PostUpdate looks there at once. The check on TurnTime also
    // protects the division by it there.
    turned = config && config->GetBool("InterpolateTarget") && TurnTime > 0 ? 0.0f : 1.0f;
    turnStart = CameraObject().Rotation();
}

Vector3 LookAtCameraMode::Aim()
{
    const Vector3 eye = CameraObject().Position();
    if (point)
        return fromPoint ? eye - *point : *point - eye;
    return Target ? Target->Position() + Vector3{0, LookHeight, 0} - eye : Vector3{};
}

void LookAtCameraMode::PostUpdate()
{
    if (config && ViewCamera)
        ViewCamera->SetFieldOfView(config->GetFloat("FOV"));
    const Vector3 towards = Aim();
    // So short a vector gives no usable direction; the rotation and the turn's progress both wait.
    if (Length(towards) <= negligibleLength)
        return;
    Object& camera = CameraObject();
    const Quaternion wanted = LookRotation(towards);
    if (turned >= 1) {
        camera.SetRotation(wanted);
        return;
    }
    // The aim is taken afresh each frame, so the turn also ends on a moving target. With TurnTime
    // 2, a frame of 0.1 seconds adds 0.05.
    turned = std::min(1.0f, turned + Time::Delta() / TurnTime);
    camera.SetRotation(Slerp(turnStart, wanted, Interpolation::LerpS2(0.0f, 1.0f, turned)));
    // Reached once per turn, since later frames leave through the branch above.
    if (turned >= 1 && OnLookAtFinished)
        OnLookAtFinished();
}

} // namespace Game
