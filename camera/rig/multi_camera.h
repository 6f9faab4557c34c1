#pragma once

#include "core/game.h"
#include "platform/render/camera.h"

namespace Game {

/// How the game camera cuts its view distance into depth bands: one camera, or a near one at full resolution and far
/// ones drawn small behind it.
class MultiCamerasConfig : public Asset {
public:
    static void Describe(TypeInfo<MultiCamerasConfig>& type);

    /// The share of the whole view distance that camera `n` (from 1) covers; 0, with a logged error, past the list.
    float GetFarClipPlan(int n) const;

    int CamerasNumber = 1;
    std::vector<float> camerasFarClipPlans;
};

/// The game camera as a set of engine cameras. Everything else reaches the camera through this facade.
class MultiCamera : public Component {
public:
    static void Describe(TypeInfo<MultiCamera>& type);

    static constexpr float DefaultNearFarClipPlan = 0.3f;
    static constexpr float ScreenHorizontalOffset = 0.5f;
    static constexpr float ScreenVerticalOffset = -0.0032f;
    static constexpr float ToHalfRadians = 0.00872664f;

    float fieldOfView() const;
    void SetFieldOfView(float fov);
    float nearClipPlane() const;
    void SetNearClipPlane(float distance);
    /// The whole view distance: the far plane of the last camera in use.
    float farClipPlane() const;
    void SetCameraFarClipPlan(float total);
    ClearMode clearFlags() const;
    void SetClearFlags(ClearMode mode);
    Color backgroundColor() const;
    void SetBackgroundColor(Color color);
    bool orthographic() const;
    void SetOrthographic(bool on);
    float orthographicSize() const;
    void SetOrthographicSize(float size);

    void SetMultiCamerasConfig(Ref<MultiCamerasConfig> config);
    void SetDefaultCamera();
    Frustum CalculateFrustumPlanes() const;
    Ray ScreenPointToRay(Vector2 point) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    bool CheckCameras() const;
    int ActiveCamerasNumber() const { return activeCamerasNumber; }
    Ref<Camera> MainCamera() const { return mainCamera; }

    std::vector<Ref<Camera>> viewCameras; ///< the first is the main camera
    Ref<Object> screen;                   ///< the quad that shows the far bands; may be absent

private:
    void OnCreate() override;
    Camera& LastActiveCamera() const;
    void FitScreen(float depth, float fov);

    Ref<Camera> mainCamera;
    int activeCamerasNumber = 1;
    Ref<MultiCamerasConfig> lastConfig;
    float aspectRatio = 16.0f / 9;
};

} // namespace Game
