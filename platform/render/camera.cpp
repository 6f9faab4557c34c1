/*
 * Keeps the list of enabled cameras and converts between pixels, the 0 to 1 view range and world
 * space. The conversions share one scheme: a screen point is mapped to -1 to 1 about the middle of
 * the picture, then scaled by the half extent of the view at the wanted depth. Going from world to
 * screen does the same backwards.
 */
#include "platform/render/camera.h"

#include "platform/base/immortal.h"
#include "platform/device/screen.h"

namespace Platform {
namespace {

std::vector<Camera*>& EnabledCameras()
{
    return Immortal<std::vector<Camera*>>();
}

} // namespace

REGISTER_CLASS(Camera, Component);

void Camera::Describe(TypeInfo<Camera>& type)
{
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("keepsWidthBelow", &Camera::keepsWidthBelow)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("shadows", &Camera::shadows)
        .Field("targetTexture", &Camera::targetTexture)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint);
}

Ref<Camera> Camera::Main()
{
    // The list is in the order of enabling, so among several tagged cameras the one enabled
    // earliest wins.
    for (Camera* camera : EnabledCameras())
        if (camera->GetObject().HasTag("MainCamera"))
            return camera;
    return {};
}

std::vector<Camera*> Camera::All()
{
    // A copy, so that sorting does not disturb the order that Main goes by.
    std::vector<Camera*> cameras = EnabledCameras();
    // False sorts before true, which puts cameras with a texture first. Equal depths stay in the
    // order of enabling.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });
    return cameras;
}

void Camera::OnEnable()
{
    EnabledCameras().push_back(this);
}

void Camera::OnDisable()
{
    std::erase(EnabledCameras(), this);
}

Vector2 Camera::PixelSize() const
{
    if (targetTexture)
        return {targetTexture->Width(), targetTexture->Height()};
    // At least one pixel, so that Aspect and the conversions never divide by zero.
    return {std::max(Screen::Width(), 1), std::max(Screen::Height(), 1)};
}

float Camera::Aspect() const
{
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Ray Camera::ScreenPointToRay(Vector2 point) const
{
    const Vector3 direction =
        orthographic ? Axis::forward
                     : Normalized(Vector3((point / PixelSize() * 2.0f - 1.0f) * HalfExtent(1, Aspect()), 1));
    return {ScreenToWorldPoint({point, nearClipPlane}), GetObject().Rotation() * direction};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const
{
    // On a screen of 800 by 600, the pixel (600, 300) gives (0.5, 0): halfway from the middle to
    // the right edge.
    const Vector2 offCenter = Vector2(point) / PixelSize() * 2.0f - 1.0f;
    return Position() + GetObject().Rotation() * Vector3(offCenter * HalfExtent(point.z, Aspect()), point.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const
{
    return WorldToViewportPoint(position) * Vector3(PixelSize(), 1);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const
{
    const Vector3 local = GetObject().InverseTransformDirection(position - Position());
    // Divided by below, so a depth close to zero is held away from it with its sign kept. The z
    // returned is the true depth, negative behind the camera.
    const float distance = Sign(local.z) * std::max(std::abs(local.z), negligibleLength);
    return {Vector2(local) / HalfExtent(distance, Aspect()) / 2.0f + 0.5f, local.z};
}

Frustum Camera::ViewFrustum() const
{
    return Frustum(ViewProjection(Position(), GetObject().Rotation(), Aspect()));
}

} // namespace Platform
