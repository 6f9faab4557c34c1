// A camera that stays where it is put and keeps its target in view, for scripted moments.
#pragma once

#include "camera/modes/camera_mode.h"

namespace Game {

/// Turns the camera towards its target's chest each frame; whoever placed the camera keeps its position.
class LookAtCameraMode : public CameraMode {
public:
    static void Describe(TypeInfo<LookAtCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::LookAt; }
    void PostUpdate() override;

    float LookHeight = 1.3f; ///< metres above the target's origin
};

} // namespace Game
