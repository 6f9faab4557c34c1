#pragma once

#include "platform/math/geometry.h"
#include "platform/navmesh/nav_area.h"

#include <vector>

namespace Platform {

enum class NavPathStatus {
    Complete,
    Partial, ///< the goal cannot be reached; the path ends as near to it as it can
    Invalid, ///< one of the ends is off the mesh; there are no corners
};

/// A way over a navigation mesh as straight stretches.
struct NavPath {
    bool IsValid() const { return status != NavPathStatus::Invalid; }
    float Length() const;
    void ClearCorners() { *this = {}; }

    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners; ///< from the start to the end, both included
};

/// A point on a navigation mesh.
struct NavHit {
    Vector3 position;
    float distance = 0; ///< from the point asked for, or along the path
    NavArea area = NavArea::Walkable;
};

} // namespace Platform
