#pragma once

#include "platform/physics/geometry/separation.h"

#include <span>

namespace Platform::Physics {

/// The few points on which one convex piece rests against another.
class ContactPatch {
public:
    struct Point {
        Vector3 position; ///< on the second piece
        float distance = 0;
    };

    ContactPatch(const Convex& a, const Convex& b, const Separation& separation);

    std::span<const Point> Points() const { return {points.data(), count}; }

private:
    void Keep(std::span<const Point> candidates, Vector3 normal);

    std::array<Point, 4> points;
    size_t count = 0;
};

} // namespace Platform::Physics
