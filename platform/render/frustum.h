#pragma once

#include "platform/math/math.h"

#include <array>

namespace Platform {

/// The six planes that bound a view.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection = Matrix4(1));

    /// May be true for a box that just misses a corner; never false for one that is partly inside.
    bool Intersects(const Bounds& box) const;
    /// Left, right, bottom, top, near or far (0 to 5), facing inwards.
    Plane PlaneAt(int index) const;

private:
    std::array<Vector4, 6> planes;
};

} // namespace Platform
