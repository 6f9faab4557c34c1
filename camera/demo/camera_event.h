// Volumes of the development city that change the camera while something marked for them is inside.
#pragma once

#include "camera/effects/camera_effect.h"
#include "platform/physics/contact.h"

namespace Game {

class CameraMode;
class Config;

/// Marks an object that camera event volumes react to.
class CameraTrigger : public Component {
public:
    static void Describe(TypeInfo<CameraTrigger>&) {}
};

/// While an object with a `CameraTrigger` is inside: plays its effect once on entry, switches the current camera
/// mode's configuration to `ConfigMode`, eases configuration values towards its own, names another default
/// configuration for the mode and sends `OnEnter`. Leaving, or staying longer than `Timeout`, gives all of it back.
class CameraEvent : public Component, public TriggerListener {
public:
    /// One configuration value eased from where it stood to `Float`, `Vector2` or `Vector3` (by `Kind`) over `Time`.
    struct ParamTween {
        enum class ParamKind { Float, Vector2, Vector3 };
        static void Describe(TypeInfo<ParamTween>& type);

        std::string Name;
        ParamKind Kind = ParamKind::Float;
        float FloatValue = 0;
        Vector2 Vector2Value;
        Vector3 Vector3Value;
        float Time = 1; ///< seconds, with a smooth start and end

        // Where the value stood on entry.
        float fromFloat = 0;
        Vector2 fromVector2;
        Vector3 fromVector3;
    };

    static void Describe(TypeInfo<CameraEvent>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool PlayEffect = false;
    CameraEffects::Type Effect = CameraEffects::Type::Earthquake;
    std::string ConfigMode; ///< none leaves the configuration alone
    std::vector<ParamTween> Tweens;
    std::string DefaultConfiguration; ///< none leaves the mode's default alone
    float Timeout = 0;                ///< seconds inside before it gives back what it changed; 0 never
    BoundEvent<> OnEnter;

private:
    void OnFrame() override;
    static bool Marked(Collider& collider);
    void Begin();
    /// Puts back every change still standing.
    void Undo();
    void Ease();
    /// Sets a tweened value `t` of the way from where it stood to the event's own.
    void Place(Config& config, const ParamTween& tween, float t) const;

    Ref<CameraMode> mode; ///< the mode changed, while anything is changed
    std::string tweenedMode;
    std::string previousMode;
    std::string previousDefault;
    bool changed = false;
    float elapsed = 0;
    int inside = 0;
};

} // namespace Game
