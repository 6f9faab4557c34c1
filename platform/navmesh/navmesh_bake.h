#pragma once

#include "platform/math/geometry.h"
#include "platform/navmesh/nav_area.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

/// A face of the world, with cross(b - a, c - a) pointing out of it. Steep and downward faces only obstruct.
struct NavTriangle {
    Vector3 a;
    Vector3 b;
    Vector3 c;
    NavArea area = NavArea::Walkable;
};

struct NavBakeSettings {
    float cellSize = 0.25f;   ///< metres; how finely edges are traced
    float cellHeight = 0.1f;  ///< metres
    float agentRadius = 0.5f; ///< metres kept clear of walls and edges
    float agentHeight = 2.0f; ///< metres of headroom needed
    float stepHeight = 0.4f;  ///< metres; kerbs and stairs up to this are walked over
    float maxSlope = 45.0f;   ///< degrees
};

/// Works out where one can walk on `triangles`, and returns the contents of a `.navmesh` file.
/// `solids` are closed shapes such as buildings: the floor inside them gets no mesh, their tops do.
/// Throws when nothing is walkable.
std::vector<std::uint8_t> BakeNavMesh(std::span<const NavTriangle> triangles, std::span<const Bounds> solids = {},
                                      const NavBakeSettings& settings = {});

} // namespace Platform
