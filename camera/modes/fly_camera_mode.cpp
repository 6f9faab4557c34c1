#include "camera/modes/fly_camera_mode.h"

#include "camera/config/config.h"

namespace Game {

REGISTER_CLASS(TravelCameraMode, CameraMode);
REGISTER_CLASS(FlyCameraMode, TravelCameraMode);
REGISTER_CLASS(VehicleCameraMode, TravelCameraMode);

void TravelCameraMode::Describe(TypeInfo<TravelCameraMode>& type)
{
    type.Field("LerpFromLastPos", &TravelCameraMode::LerpFromLastPos).Field("dbgRing", &TravelCameraMode::dbgRing);
}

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

// TODO: the travel orbit.
void TravelCameraMode::Init()
{
    CameraMode::Init();
    config = FindOwnConfig();
}
void TravelCameraMode::OnActivate() {}
void TravelCameraMode::PostUpdate() {}
void TravelCameraMode::CollisionStep() {}
void TravelCameraMode::DeadZoneSpring() {}
float TravelCameraMode::VelocityPitch() const
{
    return 0;
}
void TravelCameraMode::Look() {}
void TravelCameraMode::DistanceStep() {}
void TravelCameraMode::AutoTurn() {}
void FlyCameraMode::Init()
{
    TravelCameraMode::Init();
}
void FlyCameraMode::GameUpdate() {}
void FlyCameraMode::FixedStepUpdate() {}
void FlyCameraMode::HoldBehind() {}
void VehicleCameraMode::FixedStepUpdate() {}
float VehicleCameraMode::GoalPitch() const
{
    return 0;
}
void VehicleCameraMode::HoldBehind() {}

} // namespace Game
