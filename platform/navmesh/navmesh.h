#pragma once

#include "platform/navmesh/nav_path.h"
#include "platform/scene/component.h"

namespace Platform {

/// Questions to the navigation meshes of the loaded scenes. See docs/navmesh.md.
namespace NavMesh {

/// The nearest point on a mesh, if one is within `maxDistance`.
std::optional<NavHit> SamplePosition(Vector3 point, float maxDistance, NavAreaMask areas = allNavAreas);

/// Invalid when either end is more than a few metres off the mesh, or they lie on different meshes.
NavPath CalculatePath(Vector3 from, Vector3 to, NavAreaMask areas = allNavAreas);

} // namespace NavMesh

struct NavTileSet;

/// A ".navmesh" file, as `BakeNavMesh` made it.
class NavMeshData : public Asset {
public:
    /// Throws unless `file` is whole and undamaged.
    explicit NavMeshData(std::span<const std::uint8_t> file);
    ~NavMeshData() override;

    const NavTileSet& Tiles() const { return *tiles; }

private:
    std::unique_ptr<NavTileSet> tiles;
};

/// Brings a navigation mesh into the world while it is enabled. The mesh stays where it was baked, wherever this is.
class NavMeshSurface : public Component {
public:
    static void Describe(TypeInfo<NavMeshSurface>& type);

    Ref<NavMeshData> mesh;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform
