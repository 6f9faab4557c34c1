// A camera that stays where it is put and keeps its target in view, for scripted moments.
#pragma once

#include "camera/modes/camera_mode.h"

#include <functional>
#include <optional>

namespace Game {

/// Turns the camera towards its target's chest, or towards a point it is given; whoever placed the camera keeps its
/// position. With its configuration's "InterpolateTarget" it turns there over `TurnTime` seconds and then calls
/// `OnLookAtFinished`; without, it looks there at once. "FOV" sets the view's field of view.
class LookAtCameraMode : public CameraMode {
public:
    static void Describe(TypeInfo<LookAtCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::LookAt; }
    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

    /// Turns towards `point`, or away from it when `from` is set, instead of the target.
    void LookAt(Vector3 point, bool from = false);
    /// Back to following the target.
    void LookAtTarget();
    bool TurnFinished() const { return turned >= 1; }

    float LookHeight = 1.3f; ///< metres above the target's origin
    float TurnTime = 1;      ///< seconds, with "InterpolateTarget"
    std::function<void()> OnLookAtFinished;

private:
    Vector3 Aim();
    void StartTurn();

    std::optional<Vector3> point;
    bool fromPoint = false;
    Quaternion turnStart;
    float turned = 1; ///< how far the turn has gone, 0 to 1
};

} // namespace Game
