#include "camera/modes/third_person_camera_mode.h"

#include "camera/config/config.h"

namespace Game {

REGISTER_CLASS(ThirdPersonOrbit, CameraMode);
REGISTER_CLASS(ThirdPersonCameraModeBIG, ThirdPersonOrbit);
REGISTER_CLASS(ThirdPersonCameraMode, ThirdPersonOrbit);
REGISTER_CLASS(DeadCameraMode, CameraMode);
REGISTER_CLASS(ShopCameraMode, CameraMode);

void ThirdPersonOrbit::Describe(TypeInfo<ThirdPersonOrbit>& type)
{
    type.Field("AutoReset", &ThirdPersonOrbit::AutoReset)
        .Field("AutoResetTimeout", &ThirdPersonOrbit::AutoResetTimeout)
        .Field("AutoResetSpeed", &ThirdPersonOrbit::AutoResetSpeed)
        .Field("LerpFromLastPos", &ThirdPersonOrbit::LerpFromLastPos)
        .Field("AutoAimSensitivity", &ThirdPersonOrbit::AutoAimSensitivity)
        .Field("AutoAimDuration", &ThirdPersonOrbit::AutoAimDuration)
        .Field("dbgRing", &ThirdPersonOrbit::dbgRing);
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

// TODO: the orbit, the dead orbit and the shop viewpoint.
void ThirdPersonOrbit::Init()
{
    CameraMode::Init();
    config = FindOwnConfig();
}
void ThirdPersonOrbit::OnActivate() {}
void ThirdPersonOrbit::GameUpdate() {}
void ThirdPersonOrbit::FixedStepUpdate() {}
void ThirdPersonOrbit::PostUpdate() {}
void DeadCameraMode::Init()
{
    CameraMode::Init();
}
void DeadCameraMode::OnActivate() {}
void DeadCameraMode::PostUpdate() {}
void ShopCameraMode::Init()
{
    CameraMode::Init();
}
void ShopCameraMode::SetCameraTarget(Ref<Object> target)
{
    Target = target;
}
void ShopCameraMode::GameUpdate() {}

} // namespace Game
