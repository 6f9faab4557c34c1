/*
 * Searches a navigation mesh that Detour holds in tiles, and keeps it in step with the holes
 * carved in it. A caller turns points into spots with `Nearest` and passes them to `FindPath`,
 * which finds a chain of polygons, pulls it into corners and drops the needless ones by sight.
 * Polygons only approximate the ground, so heights come from the cells of the `NavTile` behind
 * each polygon. `SetCarving` merely records a hole and marks the tiles under it; `Retrace` then
 * swaps those tiles in the mesh.
 */
#include "platform/navmesh/nav_graph.h"

#include "platform/base/error.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <bit>

namespace Platform {

namespace {

constexpr int referenceBits = 22; ///< that a polygon reference has for the tile's and the polygon's number together
constexpr int nearSearchNodes = 1024;
constexpr int farSearchNodes = 4096;
constexpr float nearSearchRange = 50;
constexpr int maxPathPolygons = 1024;
constexpr int maxCorners = 256;
constexpr int maxSightPolygons = 128;
constexpr float sightTolerance = 0.05f; ///< metres; corners lie on the mesh's very edge
constexpr float polygonHeightError = 2; ///< metres that the ground may lie above or below a polygon's corners
constexpr float landCost = 1;
constexpr float waterCost = 5;
constexpr Vector3 cornerReach(0.1f, 2, 0.1f);

// A polygon passes when its flags share a bit with `areas`. The scale applies to all costs alike,
// so water stays five times as dear as land; what changes is their weight against the search's
// estimate of the way left.
dtQueryFilter FilterFor(NavAreaMask areas, float costScale = 1)
{
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    filter.setAreaCost(CellValueOf(NavArea::Walkable), landCost * costScale);
    filter.setAreaCost(CellValueOf(NavArea::Road), landCost * costScale);
    filter.setAreaCost(CellValueOf(NavArea::Water), waterCost * costScale);
    return filter;
}

/// Keeps the polygon nearest to a point, measured to the ground itself. A step up or down counts for nothing, or a
/// walker would be held back at the foot of every stair.
template <class Measure>
struct NearestPolygon final : dtPolyQuery {
    NearestPolygon(Measure measure, Vector3 point, float stepHeight)
        : measure(measure), point(point), stepHeight(stepHeight)
    {
    }

    // Detour may hand over the polygons in several batches, so the best one is kept between calls.
    void process(const dtMeshTile*, dtPoly** polygons, dtPolyRef* references, int count) override
    {
        for (int i = 0; i < count; ++i) {
            NavHit hit = measure(references[i]);
            hit.area = static_cast<NavArea>(polygons[i]->getArea() - 1);
            Vector3 gap = Abs(hit.position - point);
            // With a step height of 0.4, ground 0.3 higher has no gap in height, and ground 1.0
            // higher has one of 0.6.
            gap.y = std::max(0.0f, gap.y - stepHeight);
            if (hit.distance < infinity && Length(gap) < bestGap) {
                best = {hit, references[i]};
                bestGap = Length(gap);
            }
        }
    }

    Measure measure;
    Vector3 point;
    float stepHeight;
    float bestGap = infinity;
    std::optional<NavGraph::Spot> best;
};

} // namespace

NavGraph::NavGraph(const NavTileSet& tiles)
    : tiles(tiles), mesh(dtAllocNavMesh(), dtFreeNavMesh), nearQuery(MakeQuery(nearSearchNodes)),
      farQuery(MakeQuery(farSearchNodes))
{
    dtNavMeshParams params{.orig = {tiles.grid.origin.x, tiles.grid.origin.y, tiles.grid.origin.z}};
    params.tileWidth = params.tileHeight = tiles.grid.TileSize();
    // Detour splits a reference into bits for tile and polygon, so both limits must be powers of
    // two. For 300 tiles this gives 512 tiles of 8192 polygons, together 22 bits. The remaining 10
    // of 32 are the fewest that Detour accepts for telling a replaced tile from its successor.
    params.maxTiles = static_cast<int>(std::bit_ceil(tiles.tiles.size()));
    params.maxPolys = (1 << referenceBits) / params.maxTiles;
    if (dtStatusFailed(mesh->init(&params)))
        Fail("the navigation mesh has too many tiles");

    for (int index = 0; index < std::ssize(tiles.tiles); ++index) {
        const Vector2Int place = tiles.tiles[index].Place();
        // The storeys of a building share one place, hence a multimap.
        tilesByPlace.emplace(Place(place.x, place.y), index);
        AddTile(index, tiles.tiles[index].polygons);
    }
}

NavGraph::Query NavGraph::MakeQuery(int maxNodes) const
{
    Query query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    query->init(mesh.get(), maxNodes);
    return query;
}

void NavGraph::AddTile(int index, const std::vector<std::uint8_t>& polygons)
{
    if (polygons.empty())
        return;
    // The mesh takes over this copy and writes its links into it. The bytes in `tiles` stay as
    // they were, ready for the tile to be added again.
    auto* data = static_cast<unsigned char*>(dtAlloc(polygons.size(), DT_ALLOC_PERM));
    std::ranges::copy(polygons, data);
    // Leads `OnGround` from a polygon back to its `NavTile`.
    reinterpret_cast<dtMeshHeader*>(data)->userId = index;
    if (dtStatusFailed(mesh->addTile(data, static_cast<int>(polygons.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
        // A refused tile still belongs to the caller.
        dtFree(data);
        Fail("navigation tile {} does not fit its mesh", index);
    }
}

Vector3 NavGraph::OnGround(Vector3 point, unsigned polygon) const
{
    // A polygon may span a flat and a flight of stairs; only the cells know the true height.
    const dtMeshTile* tile = nullptr;
    const dtPoly* unused = nullptr;
    // This lookup does not check the reference, so `polygon` must belong to the mesh as it is now.
    mesh->getTileAndPolyByRefUnsafe(polygon, &tile, &unused);
    point.y = tiles.tiles[tile->header->userId].HeightAt(point, tiles.grid).value_or(point.y);
    return point;
}

std::optional<NavGraph::Spot> NavGraph::Nearest(Vector3 point, Vector3 reach, NavAreaMask areas) const
{
    if (!IsFinite(point))
        return std::nullopt;
    // Most points are on the mesh, and a narrow search that finds ground right there has found the nearest.
    constexpr float narrow = 0.5f;
    const auto close = NearestInBox(point, Min(reach, Vector3(narrow)), areas);
    // The box reaches 0.87 at its corners. A hit 0.7 away in a corner could be beaten by ground
    // 0.6 away outside the box, so only hits within 0.5 count.
    if (close && close->hit.distance <= narrow)
        return close;
    constexpr float widest = 1000;
    return NearestInBox(point, Min(Vector3(widest), reach), areas);
}

std::optional<NavGraph::Spot> NavGraph::NearestInBox(Vector3 point, Vector3 reach, NavAreaMask areas) const
{
    const auto measure = [&](dtPolyRef polygon) {
        Vector3 closest;
        nearQuery->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
        closest = OnGround(closest, polygon);
        // Reach is tested against the true ground, after the height has been corrected. A polygon
        // outside it gets an infinite distance, which `NearestPolygon` skips.
        const bool inReach = glm::all(glm::lessThanEqual(glm::abs(closest - point), reach));
        return NavHit{closest, inReach ? Distance(closest, point) : infinity};
    };
    NearestPolygon nearest(measure, point, tiles.grid.stepHeight);
    const dtQueryFilter filter = FilterFor(areas);
    // Taller than the reach, because the polygon may lie off its ground: with a reach of 0.5, one
    // that is 1.8 below the point still counts if its cells put the ground 0.3 below.
    const Vector3 box = reach + Vector3(0, polygonHeightError, 0);
    nearQuery->queryPolygons(&point.x, &box.x, &filter, &nearest);
    return nearest.best;
}

NavPath NavGraph::FindPath(const Spot& from, const Spot& to, NavAreaMask areas) const
{
    // Understating the cost of a long way makes the search head for the goal instead of spreading over the city.
    constexpr float farCostScale = 0.7f;
    const bool isNear = Distance(from.hit.position, to.hit.position) < nearSearchRange;
    const dtNavMeshQuery& query = isNear ? *nearQuery : *farQuery;
    const dtQueryFilter filter = FilterFor(areas, isNear ? 1 : farCostScale);

    std::array<dtPolyRef, maxPathPolygons> polygons;
    int polygonCount = 0;
    query.findPath(from.polygon, to.polygon, &from.hit.position.x, &to.hit.position.x, &filter, polygons.data(),
                   &polygonCount, maxPathPolygons);
    // The empty path has the status `Invalid`.
    if (polygonCount == 0)
        return {};

    const dtPolyRef last = polygons[polygonCount - 1];
    Vector3 end = to.hit.position;
    // The search ran out of nodes or room, or the goal is cut off. The path then ends at the point
    // of its last polygon that is closest to the goal.
    if (last != to.polygon) {
        query.closestPointOnPoly(last, &to.hit.position.x, &end.x, nullptr);
        end = OnGround(end, last);
    }

    NavPath path{.corners = std::vector<Vector3>(maxCorners)};
    int cornerCount = 0;
    const dtStatus status = query.findStraightPath(&from.hit.position.x, &end.x, polygons.data(), polygonCount,
                                                   &path.corners[0].x, nullptr, nullptr, &cornerCount, maxCorners);
    const bool arrives = last == to.polygon && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    path.status = arrives ? NavPathStatus::Complete : NavPathStatus::Partial;
    path.corners.resize(cornerCount);
    // Start and end may fall together. A valid path still gets two corners, so that it has a first
    // and a last one.
    if (cornerCount < 2)
        path.corners = {from.hit.position, end};
    CutCorners(path.corners, areas);
    return path;
}

/// The search measures between the middles of polygon edges, which leaves kinks at tile corners in open ground.
void NavGraph::CutCorners(std::vector<Vector3>& corners, NavAreaMask areas) const
{
    // A short cut over water would undo the way round that the search chose for its cost. Where
    // the path does cross water, its corners stay.
    const NavAreaMask land = areas & ~MaskOf(NavArea::Water);
    for (std::size_t kept = 0; kept + 2 < corners.size(); ++kept) {
        // Of corners A, B, C and D, B goes if A sees C, and then A is tried against D. The two
        // ends are never removed.
        while (kept + 2 < corners.size()) {
            // From a corner itself a ray may start in the wrong one of the polygons that meet there.
            const Vector3 ahead = corners[kept + 2] - corners[kept];
            const auto start = Nearest(corners[kept] + Normalized(ahead) * sightTolerance, cornerReach, land);
            if (!start || !IsClear(*start, corners[kept + 2], land))
                break;
            corners.erase(corners.begin() + kept + 1);
        }
    }
}

bool NavGraph::IsClear(const Spot& from, Vector3 to, NavAreaMask areas) const
{
    const dtQueryFilter filter = FilterFor(areas);
    std::array<dtPolyRef, maxSightPolygons> crossed;
    int count = 0;
    float fraction = 0;
    const dtStatus status = nearQuery->raycast(from.polygon, &from.hit.position.x, &to.x, &filter, &fraction, nullptr,
                                               crossed.data(), &count, maxSightPolygons);
    // A ray over more than 128 polygons counts as blocked, which costs no more than a spare
    // corner. Without any polygon there would be no last one to take the height from.
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || count == 0)
        return false;
    // A ray that stops just short still counts: at 0.996 of 10 metres only 0.04 is left, less than
    // the tolerance.
    if (fraction < 1 && (1 - fraction) * Distance(from.hit.position, to) > sightTolerance)
        return false;
    // The ray is flat, so it may have ended on a floor above or below the goal.
    return std::abs(OnGround(to, crossed[count - 1]).y - to.y) < tiles.grid.agentHeight / 2;
}

std::vector<NavGraph::Place> NavGraph::PlacesUnder(const NavCarving& carving) const
{
    // The half diagonal of the box, grown by the walker's radius, covers it at any yaw. Half sizes
    // of 2 and 1 with a radius of 0.5 give about 2.9. Some places may thus be listed that the box
    // does not touch, or that have no tile.
    const float reach = Length(Vector2(carving.halfSize.x, carving.halfSize.z) + tiles.grid.agentRadius);
    const Vector2Int first = tiles.grid.TileAt(carving.center - reach);
    const Vector2Int last = tiles.grid.TileAt(carving.center + reach);
    std::vector<Place> places;
    for (int column = first.x; column <= last.x; ++column)
        for (int row = first.y; row <= last.y; ++row)
            places.emplace_back(column, row);
    return places;
}

void NavGraph::SetCarving(const void* owner, std::optional<NavCarving> carving)
{
    const auto markStale = [&](const NavCarving& changed) {
        std::ranges::copy(PlacesUnder(changed), std::inserter(stale, stale.end()));
    };
    const auto old = std::ranges::find(carvings, owner, &std::pair<const void*, NavCarving>::first);
    if (old != carvings.end()) {
        // The place that the hole leaves must be rebuilt as well, or the old hole would remain.
        markStale(old->second);
        carvings.erase(old);
    }
    if (carving) {
        markStale(*carving);
        carvings.emplace_back(owner, *carving);
    }
}

void NavGraph::Retrace()
{
    // Takes the whole set and leaves it empty, so each place is rebuilt once however often its
    // holes have changed.
    for (const Place& place : std::exchange(stale, {})) {
        std::vector<NavCarving> here;
        // All the holes here count, not just the changed ones, since the tile is traced afresh
        // from its uncarved cells.
        for (const auto& [owner, carving] : carvings)
            if (std::ranges::count(PlacesUnder(carving), place) > 0)
                here.push_back(carving);

        for (auto [entry, end] = tilesByPlace.equal_range(place); entry != end; ++entry) {
            const NavTile& tile = tiles.tiles[entry->second];
            const auto polygons = here.empty() ? tile.polygons : tile.TracePolygons(tiles.grid, here);
            // The old tile must go first, as Detour refuses a second one at the same place and
            // storey. If carving had left no polygons, there is none to remove and the call does
            // nothing.
            mesh->removeTile(mesh->getTileRefAt(place.first, place.second, tile.Storey()), nullptr, nullptr);
            AddTile(entry->second, polygons);
        }
    }
}

} // namespace Platform
