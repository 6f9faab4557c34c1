/*
 * Works out how much a lens sees and its matrix from world to clip space. The matrix takes its
 * scale from HalfExtent, so the two agree on the field of view and on narrow pictures.
 */
#include "platform/render/lens.h"

namespace Platform {
namespace {

constexpr float tiny = 0.001f;

} // namespace

Vector2 Lens::HalfExtent(float distance, float aspect) const
{
    float halfHeight = orthographic ? std::max(orthographicSize, tiny)
                                    : distance * std::tan(Radians(Clamp(fieldOfView, tiny, 179) / 2));
    // With keepsWidthBelow 1.5, an aspect of 0.75 doubles the half height, and the half width
    // stays what it is at 1.5.
    if (!orthographic && aspect > 0 && aspect < keepsWidthBelow)
        halfHeight *= keepsWidthBelow / aspect;
    return {halfHeight * aspect, halfHeight};
}

Matrix4 Lens::ViewProjection(Vector3 position, Quaternion rotation, float aspect) const
{
    const float near = orthographic ? nearClipPlane : std::max(nearClipPlane, tiny);
    // Keeps far beyond near, as the depth terms divide by their difference.
    const float far = std::max(farClipPlane, near + tiny);
    const Vector2 scale = 1.0f / HalfExtent(1, aspect);

    Matrix4 projection = Compose(Axis::zero, noRotation, {scale, 1});
    if (orthographic) {
        projection[2] = {0, 0, 2 / (far - near), 0};
        projection[3] = {0, 0, (far + near) / (near - far), 1};
    } else {
        // The last 1 copies z into w, so dividing by w shrinks things with distance. Depth runs
        // from -1 at near to 1 at far, as in the orthographic case.
        projection[2] = {0, 0, (far + near) / (far - near), 1};
        projection[3] = {0, 0, 2 * far * near / (near - far), 0};
    }
    return projection * Compose(Inverse(rotation) * -position, Inverse(rotation));
}

} // namespace Platform
