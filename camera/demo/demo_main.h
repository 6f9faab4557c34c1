// The development city's camera menu: each camera effect, including those that play never happens in play, and each
// camera mode with its input scheme, on a button.
#pragma once

#include "camera/effects/camera_effect.h"
#include "camera/rig/camera_manager.h"

namespace Game {

/// Plays the camera effects by type. The two spring effects get `StompSpring` and `ExplosionSpring` when they are
/// made, for a spring without mass must not be stepped.
class DemoMain : public Component {
public:
    /// A spring's authored values.
    struct SpringSettings {
        static void Describe(TypeInfo<SpringSettings>& type);

        float Mass = 1;
        float Distance = 0.6f; ///< the start of the swing, in metres
        float Strength = 30;
        float Damping = 2;
    };

    static void Describe(TypeInfo<DemoMain>& type);

    void PlayEffect(CameraEffects::Type type);
    void StopEffects();
    /// Makes a camera mode current with the input scheme made for it; the game's own modes take the game's scheme.
    void SwitchCameraMode(Modes::Type type);
    /// Back to the game's camera and scheme.
    void ResetCameraMode();
    void SwitchCursorLock();
    /// Draws the view as a pencil sketch, or stops.
    void SwitchCrosshatch();

    SpringSettings StompSpring;
    SpringSettings ExplosionSpring{.Mass = 1, .Distance = 0.8f, .Strength = 40, .Damping = 3};
    float ExplosionDistance = 8; ///< metres ahead of the camera where the demo blast goes off
};

} // namespace Game
