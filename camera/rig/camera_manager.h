#pragma once

#include "core/instance.h"

namespace Game {

class CameraMode;
class MultiCamera;
class MultiCamerasConfig;

namespace Modes {

/// The kinds of camera mode; a rig holds at most one mode of each.
enum class Type {
    ThirdPerson,
    ThirdPersonVehicle,
    RTS,
    RPG,
    LookAt,
    Orbit,
    Dead,
    FPS,
    Debug,
    None,
    Shop,
    Fly,
    ThirdPersonBig,
};

} // namespace Modes

/// The camera rig's manager. It keeps one of the camera modes beside it current, drives it from the frame, the physics
/// step and the late pass, blends the view from the old mode's pose whenever the mode changes, and lays the camera
/// effects over the result.
class CameraManager : public Component, public LazyInstance<CameraManager> {
public:
    static void Describe(TypeInfo<CameraManager>& type);

    using OnTransitionFinished = std::function<void()>;

    /// The pose being blended from one mode to the next.
    struct CameraTransform {
        CameraTransform() = default;
        explicit CameraTransform(const MultiCamera& camera);
        /// True while the blend goes on. Writes the blended pose into the camera.
        bool Interpolate(MultiCamera& camera, float speed, float timeMax, float deltaTime);

        Vector3 pos{0};
        Quaternion rot{1, 0, 0, 0};
        float fov = 60;
        Vector3 posVel{0};
        Vector3 rotVel{0}; ///< degrees per second, per Euler axis
        float fovVel = 0;
        float timeout = 0;
        float speedRatio = 1;
    };

    /// The size of the box around a point that the frustum test uses.
    static constexpr Vector3 PointBounds{0.1f, 0.1f, 0.1f};

    /// Makes `mode` current and returns it; nothing happens when it already is.
    Ref<CameraMode> SetMode(Ref<CameraMode> mode, bool fastTransition = false);
    Ref<CameraMode> SetMode(Modes::Type type, bool fastTransition = false);
    /// Throws when the rig has no mode of that type.
    Ref<CameraMode> GetCameraModeByType(Modes::Type type) const;
    Ref<CameraMode> GetCurrentCameraMode() const { return currMode; }
    /// Back to the on-foot camera.
    void ResetCameraMode();
    void SetCameraTarget(Ref<Object> target);
    void SetDefaultConfiguration(Modes::Type type, const std::string& configuration);
    void SetCameraStatus(bool status);
    bool IsInCameraFrustrum(Vector3 point) const;
    void SetMultiCamerasConfig(Ref<MultiCamerasConfig> config);
    void SetMultiCamerasConfig(bool enableTwoCameras);
    void RegisterTransitionCallback(Tracked* owner, OnTransitionFinished callback);
    void UnregisterTransitionCallback(const Tracked* owner);
    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }
    void RegisterMode(Ref<CameraMode> mode);
    bool IsInTransition() const { return transition; }

    Ref<MultiCamera> ViewCamera;
    float NormalTransitionSpeed = 0.5f; ///< seconds of smoothing
    float NormalTransitionTimeMax = 1;  ///< seconds until the smoothing has shrunk to nothing
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    bool FastTranslation = false;
    Ref<CameraMode> ActivateModeOnStart;
    Ref<Object> CameraTarget;
    Ref<MultiCamerasConfig> TwoCamerasConfig;
    Ref<MultiCamerasConfig> OneCameraConfig;
    Ref<CameraMode> currMode;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;
    void OnLateFrame() override;

    std::vector<std::pair<Modes::Type, Ref<CameraMode>>> cameraModes;
    bool transition = false;
    CameraTransform oldModeTransform;
    Event<> finishedCallbak;
};

} // namespace Game
