/*
 * Prepares an orbiting camera to follow its target: Init seeds the pivot, the filter and the last
 * samples and loads the derived mode's configuration, and OnActivate then selects the parameter
 * set and starts a one-second hold.
 */
#include "camera/modes/follow_camera_mode.h"

#include "camera/config/config.h"

namespace Game {

REGISTER_CLASS(FollowCameraMode, CameraMode);

void FollowCameraMode::Describe(TypeInfo<FollowCameraMode>& type)
{
    type.Field("LerpFromLastPos", &FollowCameraMode::LerpFromLastPos).Field("dbgRing", &FollowCameraMode::dbgRing);
}

void FollowCameraMode::Init()
{
    CameraMode::Init();
    if (LerpFromLastPos && Target)
        targetPos = Target->Position();
    FaceCameraTarget();
    TakeConfig(FindOwnConfig());
    lastTargetPos = Target ? Target->Position() : targetPos;
    lastSample = lastTargetPos;
    targetFilter = PositionFilter(10, 1);
    targetFilter.Reset(lastTargetPos);
    resetTimeout = 0;
    // A distance that is already set is kept, so the camera does not jump.
    if (targetDistance <= 0)
        targetDistance = config->GetFloat("Distance");
    ShowDeadZone(dbgRing, targetPos);
}

void FollowCameraMode::OnActivate()
{
    config->SetCameraMode(DefaultConfiguration);
    activateTimeout = 1;
}

} // namespace Game
