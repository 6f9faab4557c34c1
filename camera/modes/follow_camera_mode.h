#pragma once

#include "camera/input/input_filter.h"
#include "camera/modes/camera_mode.h"

namespace Game {

/// What the cameras that orbit a moving target share: each starts from where the last mode looked, with its own
/// configuration, the target's position filtered once a physics step, and a dead zone that can be shown.
class FollowCameraMode : public CameraMode {
public:
    static void Describe(TypeInfo<FollowCameraMode>& type);

    void Init() override;
    void OnActivate() override;
    void Reset() override { activateTimeout = 1; }

    bool LerpFromLastPos = true;
    bool dbgRing = false;

protected:
    virtual Ref<Config> FindOwnConfig() const = 0;

    PositionFilter targetFilter;
    Vector3 lastTargetPos{0};
    Vector3 lastSample{0}; ///< the target where the last physics step took it
    float activateTimeout = 0;
    float resetTimeout = 0;
};

} // namespace Game
