#pragma once

#include "platform/base/ordered_map.h"
#include "platform/navmesh/nav_graph.h"

namespace Platform {

/// All the navigation meshes that are loaded, and the obstacles that stand on them.
class NavWorld {
public:
    /// A spot and the mesh that it is on. It holds until the world is next used.
    struct Location {
        const NavGraph* graph = nullptr;
        NavGraph::Spot spot;
    };

    /// How far off a mesh a walker or a goal may be and still count as on it.
    static constexpr Vector3 footing{3, 4, 3};

    static NavWorld& Instance();

    void AddMesh(const void* owner, const NavTileSet& tiles);
    void RemoveMesh(const void* owner);
    /// Places, moves or (without a carving) removes an obstacle, on meshes that come later too.
    void SetCarving(const void* owner, std::optional<NavCarving> carving);

    /// Changes whenever a path found earlier may have become wrong, or no longer the best.
    int Version() const { return version; }

    std::optional<Location> Locate(Vector3 point, Vector3 reach, NavAreaMask areas);
    /// `goalReach` is how far off the mesh `to` may be.
    NavPath FindPath(Vector3 from, Vector3 to, Vector3 goalReach, NavAreaMask areas);

private:
    OrderedMap<const void*, std::unique_ptr<NavGraph>> graphs;
    OrderedMap<const void*, NavCarving> carvings;
    int version = 0;
};

} // namespace Platform
