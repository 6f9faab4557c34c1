/*
 * Presents several engine cameras as one that can split its view distance into depth bands.
 * Creation makes the first entry of viewCameras the main camera and switches the others off; a
 * config then sets how many are in use and how far each reaches. Projection queries go to the main
 * camera, while the overall far plane, clear flags and background belong to the last camera in
 * use, the one that draws the farthest band. The other methods rely on creation having found its
 * cameras.
 */
#include "camera/rig/multi_camera.h"

#include "platform/render/texture.h"

namespace Game {

REGISTER_CLASS(MultiCamerasConfig, Asset);
REGISTER_CLASS(MultiCamera, Component);

void MultiCamerasConfig::Describe(TypeInfo<MultiCamerasConfig>& type)
{
    type.Field("CamerasNumber", &MultiCamerasConfig::CamerasNumber)
        .Field("camerasFarClipPlans", &MultiCamerasConfig::camerasFarClipPlans);
}

float MultiCamerasConfig::GetFarClipPlan(int n) const
{
    if (n < 1 || n > static_cast<int>(camerasFarClipPlans.size())) {
        Log::Error("Something wrong in MultiCamerasConfig");
        return 0;
    }
    return camerasFarClipPlans[n - 1];
}

void MultiCamera::Describe(TypeInfo<MultiCamera>& type)
{
    type.Field("viewCameras", &MultiCamera::viewCameras)
        .Field("screen", &MultiCamera::screen)
        .Property("farClipPlane", &MultiCamera::farClipPlane)
        .Property("nearClipPlane", &MultiCamera::nearClipPlane)
        .Property("fieldOfView", &MultiCamera::fieldOfView)
        .Property("ActiveCamerasNumber", &MultiCamera::ActiveCamerasNumber);
}

float MultiCamera::fieldOfView() const
{
    return mainCamera->fieldOfView;
}

void MultiCamera::SetFieldOfView(float fov)
{
    for (int i = 0; i < activeCamerasNumber && i < static_cast<int>(viewCameras.size()); ++i)
        viewCameras[i]->fieldOfView = fov;
    // The quad stays at its distance, but the view's extent there changes with the angle, so it is
    // rescaled.
    if (screen && screen->IsActiveSelf())
        FitScreen(screen->LocalPosition().z, fov);
}

float MultiCamera::nearClipPlane() const
{
    return mainCamera->nearClipPlane;
}

void MultiCamera::SetNearClipPlane(float distance)
{
    mainCamera->nearClipPlane = distance;
}

float MultiCamera::farClipPlane() const
{
    return LastActiveCamera().farClipPlane;
}

// Shares of 0.1 and 0.9 with a total of 1000 give bands of -3 to 100 and 97 to 1000. The shares
// should add up to 1, or farClipPlane will not read back the total set here. With two or more
// cameras in use lastConfig must already be set.
void MultiCamera::SetCameraFarClipPlan(float total)
{
    if (activeCamerasNumber < 2)
        mainCamera->farClipPlane = total;
    else {
        // Neighbouring bands overlap a little, so that no seam shows between them.
        constexpr float bandOverlap = 3;
        float sum = 0;
        for (int i = 0; i < activeCamerasNumber && i < static_cast<int>(viewCameras.size()); ++i) {
            viewCameras[i]->nearClipPlane = sum - bandOverlap;
            sum += lastConfig->GetFarClipPlan(i + 1) * total;
            viewCameras[i]->farClipPlane = sum;
        }
        if (screen && screen->IsActiveSelf()) {
            const float far = mainCamera->farClipPlane;
            // Keeps the quad just inside the main camera's far plane so that it is not clipped: a
            // far plane of 100 puts it at z 99.5 and y -0.32.
            screen->SetLocalPosition({0, far * ScreenVerticalOffset, far - ScreenHorizontalOffset});
            FitScreen(far - ScreenHorizontalOffset, mainCamera->fieldOfView);
        }
    }
    // Comes after the loop because the loop gave the first camera a negative near plane.
    mainCamera->nearClipPlane = DefaultNearFarClipPlan;
}

ClearMode MultiCamera::clearFlags() const
{
    return LastActiveCamera().clearFlags;
}

void MultiCamera::SetClearFlags(ClearMode mode)
{
    LastActiveCamera().clearFlags = mode;
}

Color MultiCamera::backgroundColor() const
{
    return LastActiveCamera().backgroundColor;
}

void MultiCamera::SetBackgroundColor(Color color)
{
    LastActiveCamera().backgroundColor = color;
}

bool MultiCamera::orthographic() const
{
    return mainCamera->orthographic;
}

void MultiCamera::SetOrthographic(bool on)
{
    mainCamera->orthographic = on;
}

float MultiCamera::orthographicSize() const
{
    return mainCamera->orthographicSize;
}

void MultiCamera::SetOrthographicSize(float size)
{
    mainCamera->orthographicSize = size;
}

void MultiCamera::SetMultiCamerasConfig(Ref<MultiCamerasConfig> config)
{
    if (!config) {
        Log::Error("Trying set null as config");
        return;
    }
    // These three are read from the last camera in use, so they must be saved before
    // activeCamerasNumber changes and are then applied to the new last camera.
    const float total = farClipPlane();
    const ClearMode sky = clearFlags();
    const Color background = backgroundColor();
    const bool split = config->CamerasNumber > 1;
    mainCamera->clearFlags = split ? ClearMode::Depth : ClearMode::Skybox;
    if (screen)
        screen->SetActive(split);
    // With CamerasNumber 3, cameras 1 and 2 are enabled but only camera 1 is set to clear depth
    // alone; camera 2 is the last and receives the saved flags below.
    for (int k = 1; k < static_cast<int>(viewCameras.size()); ++k) {
        const bool used = k <= config->CamerasNumber - 1;
        viewCameras[k]->SetEnabled(used);
        if (k < config->CamerasNumber - 1)
            viewCameras[k]->clearFlags = ClearMode::Depth;
    }
    // A config may ask for more cameras than the rig has; the count stays within the list and is
    // at least one.
    activeCamerasNumber = std::clamp(config->CamerasNumber, 1, std::max(1, static_cast<int>(viewCameras.size())));
    lastConfig = config;
    SetClearFlags(sky);
    SetBackgroundColor(background);
    SetCameraFarClipPlan(total);
}

void MultiCamera::SetDefaultCamera()
{
    for (size_t i = 1; i < viewCameras.size(); ++i)
        viewCameras[i]->SetEnabled(false);
    mainCamera->SetEnabled(true);
    activeCamerasNumber = 1;
    mainCamera->clearFlags = ClearMode::Skybox;
    if (screen)
        screen->SetActive(false);
}

Frustum MultiCamera::CalculateFrustumPlanes() const
{
    return mainCamera->ViewFrustum();
}

Ray MultiCamera::ScreenPointToRay(Vector2 point) const
{
    return mainCamera->ScreenPointToRay(point);
}

Vector3 MultiCamera::WorldToScreenPoint(Vector3 position) const
{
    return mainCamera->WorldToScreenPoint(position);
}

bool MultiCamera::CheckCameras() const
{
    return !viewCameras.empty() &&
           std::ranges::all_of(viewCameras, [](const Ref<Camera>& camera) { return bool(camera); });
}

void MultiCamera::OnCreate()
{
    if (viewCameras.empty())
        if (Ref<Camera> own = GetObject().GetComponent<Camera>())
            viewCameras.push_back(own);
    // Returning here leaves mainCamera null, a state that CameraManager::IsInCameraFrustrum checks
    // for.
    if (!CheckCameras()) {
        Log::Error("{} has no cameras", GetObject().Path());
        return;
    }
    mainCamera = viewCameras[0];
    const Vector2 pixels = mainCamera->PixelSize();
    aspectRatio = pixels.x / std::max(pixels.y, 1.0f);
    // Each further band is drawn at a quarter of the size of the one before.
    Vector2Int size(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    for (size_t k = 1; k < viewCameras.size(); ++k) {
        // From 1920 by 1080 the second camera gets 480 by 270 and the third 120 by 67, rounded
        // down; the floor of 1 below keeps a texture from having no pixels.
        size /= 4;
        if (const Ref<RenderTexture> texture = viewCameras[k]->targetTexture)
            texture->Resize(std::max(size.x, 1), std::max(size.y, 1));
    }
    SetDefaultCamera();
}

Camera& MultiCamera::LastActiveCamera() const
{
    // Needs a non-empty viewCameras: the clamp's upper bound must not fall below 1.
    const int last = std::clamp(activeCamerasNumber, 1, static_cast<int>(viewCameras.size())) - 1;
    return *viewCameras[last];
}

void MultiCamera::FitScreen(float depth, float fov)
{
    // ToHalfRadians turns a full angle in degrees into half of it in radians. At depth 99.5 and 60
    // degrees the height is about 114.9, and at 16:9 the width is about 204, which fills the view
    // for a quad of side 1.
    const float height = 2 * depth * std::tan(fov * ToHalfRadians);
    screen->SetLocalScale({height * aspectRatio, height, 1});
}

} // namespace Game
