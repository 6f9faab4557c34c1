#include "camera/modes/camera_mode.h"

#include "camera/collision/camera_collision.h"
#include "camera/config/config.h"
#include "camera/input/input_manager.h"
#include "camera/rig/multi_camera.h"
#include "camera/utils/interpolation.h"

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
        .Method("SetCameraConfigMode", &CameraMode::SetCameraConfigMode);
}

namespace {

/// The head point while crouching, whatever the collision configuration says.
constexpr float crouchHeadOffset = 1.2f;

} // namespace

void CameraMode::Init()
{
    const Ref<CameraManager> manager = CameraManager::Instance();
    ViewCamera = manager->ViewCamera;
    inputManager = InputManager::Instance();
    if (!Target)
        Target = manager->CameraTarget;
    if (Target && ViewCamera) {
        cameraTarget = Target->Position();
        targetDistance = Distance(CameraObject().Position(), cameraTarget);
    }
    collision = CameraCollision::Instance();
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
    Object& camera = CameraObject();
    if (wanted)
        ViewCamera->SetOrthographicSize(Distance(camera.Position(), cameraTarget) / 2);
    else
        camera.SetPosition(cameraTarget - camera.Forward() * (2 * ViewCamera->orthographicSize()));
    ViewCamera->SetOrthographic(wanted);
}

Vector3 CameraMode::GetTargetHeadPos() const
{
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
    return d > 1 ? d / (std::log(d) + 1) : d;
}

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
    return offset.z * Math::VectorXZ(camera.Forward()) + offset.x * Math::VectorXZ(camera.Right()) +
           offset.y * Axis::up;
}

} // namespace Game
