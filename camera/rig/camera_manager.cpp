#include "camera/rig/camera_manager.h"

#include "camera/modes/camera_mode.h"
#include "camera/rig/multi_camera.h"

namespace Game {

REGISTER_CLASS(CameraManager, Component);

void CameraManager::Describe(TypeInfo<CameraManager>& type)
{
    type.Field("ViewCamera", &CameraManager::ViewCamera)
        .Field("NormalTransitionSpeed", &CameraManager::NormalTransitionSpeed)
        .Field("NormalTransitionTimeMax", &CameraManager::NormalTransitionTimeMax)
        .Field("FastTransitionSpeed", &CameraManager::FastTransitionSpeed)
        .Field("FastTransitionTimeMax", &CameraManager::FastTransitionTimeMax)
        .Field("ActivateModeOnStart", &CameraManager::ActivateModeOnStart)
        .Field("CameraTarget", &CameraManager::CameraTarget)
        .Field("TwoCamerasConfig", &CameraManager::TwoCamerasConfig)
        .Field("OneCameraConfig", &CameraManager::OneCameraConfig)
        .Property("currMode", &CameraManager::currMode)
        .Property("FastTranslation", &CameraManager::FastTranslation)
        .Property("InTransition", &CameraManager::IsInTransition)
        .Method("ResetCameraMode", &CameraManager::ResetCameraMode)
        .Method("SetCameraStatus", &CameraManager::SetCameraStatus);
}

// TODO: the blend, the mode table and the ticks.
CameraManager::CameraTransform::CameraTransform(const MultiCamera&) {}
bool CameraManager::CameraTransform::Interpolate(MultiCamera&, float, float, float)
{
    return false;
}
Ref<CameraMode> CameraManager::SetMode(Ref<CameraMode> mode, bool)
{
    return mode;
}
Ref<CameraMode> CameraManager::SetMode(Modes::Type type, bool fast)
{
    return SetMode(GetCameraModeByType(type), fast);
}
Ref<CameraMode> CameraManager::GetCameraModeByType(Modes::Type) const
{
    return {};
}
void CameraManager::ResetCameraMode() {}
void CameraManager::SetCameraTarget(Ref<Object> target)
{
    CameraTarget = target;
}
void CameraManager::SetDefaultConfiguration(Modes::Type, const std::string&) {}
void CameraManager::SetCameraStatus(bool) {}
bool CameraManager::IsInCameraFrustrum(Vector3) const
{
    return false;
}
void CameraManager::SetMultiCamerasConfig(Ref<MultiCamerasConfig>) {}
void CameraManager::SetMultiCamerasConfig(bool) {}
void CameraManager::RegisterTransitionCallback(Object*, OnTransitionFinished) {}
void CameraManager::UnregisterTransitionCallback(Object*) {}
void CameraManager::RegisterMode(Ref<CameraMode>) {}
void CameraManager::OnCreate() {}
void CameraManager::OnFrame() {}
void CameraManager::OnStep() {}
void CameraManager::OnLateFrame() {}

} // namespace Game
