#pragma once

#include "platform/math/math.h"

namespace Platform {

/// How a view is projected.
struct Lens {
    /// Half the width and height of the view at a distance.
    Vector2 HalfExtent(float distance, float aspect) const;
    /// From the world to clip space, for a lens that looks along the rotation's +Z.
    Matrix4 ViewProjection(Vector3 position, Quaternion rotation, float aspect) const;

    float fieldOfView = 60; ///< vertical, in degrees
    /// On a view narrower than this shape (width over height), it keeps the width it has at this shape and sees more
    /// above and below, so that what it frames stays in sight on a tall picture. 0 always keeps the height.
    float keepsWidthBelow = 0;
    float nearClipPlane = 0.3f;
    float farClipPlane = 250;
    bool orthographic = false;
    float orthographicSize = 5; ///< half the height of the view, in units
};

} // namespace Platform
