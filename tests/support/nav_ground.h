/*
 * Collects triangles and solid boxes, then has them baked into the bytes of a navigation mesh.
 * Shapes are added first; Bake changes nothing, so more can follow and be baked again.
 */
#pragma once

#include "platform/navmesh/navmesh_bake.h"

#include <string>

/// Floors and blocks to bake a navigation mesh from.
class NavGround {
public:
    using Vector3 = Platform::Vector3;

    /// A level rectangle at the height of `high`.
    void AddFloor(Vector3 low, Vector3 high, Platform::NavArea area = Platform::NavArea::Walkable)
    {
        // The order of the edges sets the facing: z × x points to +y, so the floor faces up.
        AddQuad({low.x, high.y, low.z}, {0, 0, high.z - low.z}, {high.x - low.x, 0, 0}, area);
    }

    void AddBlock(Vector3 low, Vector3 high)
    {
        const Vector3 size = high - low;
        AddFloor(low, high);
        // The four sides, each with u × v pointing outwards, as y × x = -z for the one at low.z.
        // No underside is added.
        AddQuad(low, {0, size.y, 0}, {size.x, 0, 0});
        AddQuad(low, {0, 0, size.z}, {0, size.y, 0});
        AddQuad(high, {-size.x, 0, 0}, {0, -size.y, 0});
        AddQuad(high, {0, -size.y, 0}, {0, 0, -size.z});
        solids.push_back(Platform::Bounds::FromMinMax(low, high));
    }

    /// The contents of a ".navmesh" file.
    std::string Bake() const
    {
        const std::vector<std::uint8_t> file = Platform::BakeNavMesh(triangles, solids);
        return {file.begin(), file.end()};
    }

private:
    void AddQuad(Vector3 corner, Vector3 u, Vector3 v, Platform::NavArea area = Platform::NavArea::Walkable)
    {
        // Both halves share the diagonal and the same winding, so they face the same way.
        triangles.push_back({corner, corner + u, corner + u + v, area});
        triangles.push_back({corner, corner + u + v, corner + v, area});
    }

    std::vector<Platform::NavTriangle> triangles;
    std::vector<Platform::Bounds> solids;
};
