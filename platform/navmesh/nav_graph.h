#pragma once

#include "platform/navmesh/nav_path.h"
#include "platform/navmesh/nav_tile.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

class dtNavMesh;
class dtNavMeshQuery;

namespace Platform {

/// One loaded navigation mesh: its linked polygons, the searches over them and the holes carved in them.
class NavGraph {
public:
    /// A point on the mesh. It holds until the mesh is next carved.
    struct Spot {
        NavHit hit;
        unsigned polygon = 0;
    };

    explicit NavGraph(const NavTileSet& tiles);

    /// The spot nearest to `point` inside a box of half size `reach` round it.
    std::optional<Spot> Nearest(Vector3 point, Vector3 reach, NavAreaMask areas) const;
    NavPath FindPath(const Spot& from, const Spot& to, NavAreaMask areas) const;
    /// Whether one can walk from `from` to `to` in a straight line.
    bool IsClear(const Spot& from, Vector3 to, NavAreaMask areas) const;

    /// Places, moves or (without a carving) fills the hole that `owner` makes. It shows after `Retrace`.
    void SetCarving(const void* owner, std::optional<NavCarving> carving);
    /// Rebuilds the tiles whose holes have changed.
    void Retrace();

private:
    using Query = std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)>;
    using Place = std::pair<int, int>;

    Query MakeQuery(int maxNodes) const;
    void AddTile(int index, const std::vector<std::uint8_t>& polygons);
    std::vector<Place> PlacesUnder(const NavCarving& carving) const;
    std::optional<Spot> NearestInBox(Vector3 point, Vector3 reach, NavAreaMask areas) const;
    Vector3 OnGround(Vector3 point, unsigned polygon) const;
    void CutCorners(std::vector<Vector3>& corners, NavAreaMask areas) const;

    const NavTileSet& tiles;
    std::multimap<Place, int> tilesByPlace;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    Query nearQuery; ///< gives up early, since a search for an unreachable goal visits all that it may
    Query farQuery;
    std::vector<std::pair<const void*, NavCarving>> carvings;
    std::set<Place> stale;
};

} // namespace Platform
