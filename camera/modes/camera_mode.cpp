#include "camera/modes/camera_mode.h"

#include "camera/collision/camera_collision.h"
#include "camera/config/config.h"
#include "camera/input/input_manager.h"
#include "camera/rig/multi_camera.h"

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

// TODO: the shared steps of the modes.
void CameraMode::Init() {}
void CameraMode::SetCameraConfigMode(const std::string& modeName)
{
    if (config)
        config->SetCameraMode(modeName);
}
void CameraMode::GameUpdate() {}
Vector3 CameraMode::GetTargetHeadPos() const
{
    return cameraTarget;
}
float CameraMode::GetZoomFactor() const
{
    return 1;
}
Object& CameraMode::CameraObject() const
{
    return ViewCamera->GetObject();
}
Vector3 CameraMode::TargetOffset() const
{
    return Vector3(0);
}
void CameraMode::UpdateOrthographic() {}

} // namespace Game
