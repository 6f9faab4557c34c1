/*
 * Turns triangles into the encoded tiles of a navigation mesh. The constructor fixes the grid and
 * sorts the triangles into columns, one for each tile's square; Bake then has threads work through
 * the columns independently. Each column is rasterised into a heightfield, reduced to the floors
 * with enough headroom and distance from edges, and split into storeys, each of which becomes a
 * tile if polygons can be traced in it. Every column also takes in a border of its surroundings,
 * so that neighbouring tiles see the same geometry along their shared edge.
 */
#include "platform/navmesh/navmesh_bake.h"

#include "platform/base/error.h"
#include "platform/navmesh/nav_tile.h"

#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <thread>

namespace Platform {

namespace {

/// Where two floors coincide the higher value wins, so a floor marked unwalkable outranks all until cells are final.
constexpr std::uint8_t forbiddenCell = RC_WALKABLE_AREA;

// Recast's objects must go back through its own free functions, so each pointer carries the
// matching one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Keeps pointers into the caller's triangles and a view of its solids, so both must outlive it.
class Baker {
public:
    Baker(std::span<const NavTriangle> triangles, std::span<const Bounds> solids, const NavBakeSettings& settings)
        : solids(solids), levelness(std::cos(Radians(settings.maxSlope)))
    {
        Vector3 low = triangles.front().a;
        Vector3 high = low;
        for (const NavTriangle& triangle : triangles) {
            low = glm::min(low, LowCorner(triangle));
            high = glm::max(high, HighCorner(triangle));
        }
        // A floor is stored at the top of its cell, so the grid is set to have a cell end just above height 0.
        constexpr float clearance = 0.002f;
        // With cells 0.1 high and a lowest point of 0, the grid starts at -0.098 and the first
        // cell ends at 0.002.
        low.y = (std::floor(low.y / settings.cellHeight) - 1) * settings.cellHeight + clearance;
        top = high.y + settings.agentHeight;
        grid = {low,
                settings.cellSize,
                settings.cellHeight,
                settings.agentRadius,
                settings.agentHeight,
                settings.stepHeight};
        radiusCells = static_cast<int>(std::ceil(grid.agentRadius / grid.cellSize));
        // Erosion also eats in from the edge of the rasterised area, by the radius in cells. The
        // border is wider than that, so the loss stays outside the tile. A radius of 0.5 and cells
        // of 0.25 give 2 cells and a border of 5.
        borderCells = radiusCells + 3;
        heightCells = static_cast<int>(grid.agentHeight / grid.cellHeight + 0.5f);
        stepCells = static_cast<int>(grid.stepHeight / grid.cellHeight + 0.5f);
        tileCounts = grid.TileAt(high) + 1;
        // Comes last, because it needs the grid, the border and the tile counts.
        SortIntoColumns(triangles);
    }

    NavTileSet Bake() const
    {
        std::vector<std::vector<NavTile>> baked(columns.size());
        std::atomic<int> next = 0;
        const auto work = [&] {
            // The shared counter gives each column to exactly one worker, which writes only to
            // that column's slot. So no lock is needed, and the order of the tiles doesn't depend
            // on timing.
            for (int column = next++; column < std::ssize(columns); column = next++)
                baked[column] = BakeColumn(column);
        };
        // hardware_concurrency may return 0 when the number is unknown.
        std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (auto& worker : workers)
            worker = std::async(std::launch::async, work);
        for (auto& worker : workers)
            worker.get();

        NavTileSet set{.grid = grid};
        for (auto& tiles : baked)
            std::ranges::move(tiles, std::back_inserter(set.tiles));
        return set;
    }

private:
    static Vector3 LowCorner(const NavTriangle& face) { return glm::min(face.a, glm::min(face.b, face.c)); }
    static Vector3 HighCorner(const NavTriangle& face) { return glm::max(face.a, glm::max(face.b, face.c)); }

    void SortIntoColumns(std::span<const NavTriangle> triangles)
    {
        const float border = borderCells * grid.cellSize;
        columns.resize(tileCounts.x * tileCounts.y);
        for (const NavTriangle& triangle : triangles) {
            // A triangle goes to every tile whose bordered square its bounds touch, so one near an
            // edge is listed more than once. Clamping drops the squares outside the grid.
            const Vector2Int first = glm::max(grid.TileAt(LowCorner(triangle) - border), 0);
            const Vector2Int last = glm::min(grid.TileAt(HighCorner(triangle) + border), tileCounts - 1);
            for (int row = first.y; row <= last.y; ++row)
                for (int column = first.x; column <= last.x; ++column)
                    columns[row * tileCounts.x + column].push_back(&triangle);
        }
    }

    std::uint8_t CellValue(const NavTriangle& triangle) const
    {
        const Vector3 normal = Cross(triangle.b - triangle.a, triangle.c - triangle.a);
        // Compares the slope without dividing by the length. A triangle without area gives 0 <= 0
        // and counts as unwalkable, as does a face that points down.
        if (normal.y <= levelness * Length(normal))
            return RC_NULL_AREA;
        return triangle.area == NavArea::NotWalkable ? forbiddenCell : CellValueOf(triangle.area);
    }

    Owned<rcHeightfield> Rasterise(rcContext& context, int column, Vector2Int place) const
    {
        // A tile of 64 cells with a border of 5 on each side is rasterised as 74 by 74.
        const int cells = NavGrid::tileCells + 2 * borderCells;
        const Vector3 low = grid.origin + Vector3(place.x * NavGrid::tileCells - borderCells, 0,
                                                  place.y * NavGrid::tileCells - borderCells) *
                                              grid.cellSize;
        const Vector3 high(low.x + cells * grid.cellSize, top, low.z + cells * grid.cellSize);

        Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        rcCreateHeightfield(&context, *field, cells, cells, &low.x, &high.x, grid.cellSize, grid.cellHeight);
        // A face that ends within a step of a floor's top takes the floor's area rather than hiding it, so that the
        // cells along a kerb's or a stair's riser stay walkable.
        for (const NavTriangle* face : columns[column])
            rcRasterizeTriangle(&context, &face->a.x, &face->b.x, &face->c.x, CellValue(*face), *field, stepCells);
        rcFilterLowHangingWalkableObstacles(&context, stepCells, *field);
        // Must follow the filter for low obstacles, which could otherwise make ledges walkable
        // again.
        rcFilterLedgeSpans(&context, heightCells, stepCells, *field);
        rcFilterWalkableLowHeightSpans(&context, heightCells, *field);
        return field;
    }

    Owned<rcCompactHeightfield> FindFloors(rcContext& context, rcHeightfield& field) const
    {
        Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        rcBuildCompactHeightfield(&context, heightCells, stepCells, field, *floors);
        // The heights are final now, so the marker has done its work. Clearing it before the
        // erosion keeps the agent's radius clear of forbidden floors too.
        std::replace(floors->areas, floors->areas + floors->spanCount, forbiddenCell, RC_NULL_AREA);
        rcErodeWalkableArea(&context, radiusCells, *floors);
        for (const Bounds& solid : solids) {
            // The box is lowered by a step so that it takes the floor at its foot but spares its
            // top: with a step of 0.4, a solid from 0 to 10 clears floors from -0.4 to 9.6.
            const Vector3 low = solid.Min() - Vector3(0, grid.stepHeight, 0);
            const Vector3 high = solid.Max() - Vector3(0, grid.stepHeight, 0);
            rcMarkBoxArea(&context, &low.x, &high.x, RC_NULL_AREA, *floors);
        }
        return floors;
    }

    std::vector<NavTile> BakeColumn(int column) const
    {
        if (columns[column].empty())
            return {};

        // Undoes the index `row * tileCounts.x + column` used when sorting.
        const Vector2Int place(column % tileCounts.x, column / tileCounts.x);
        rcContext context(false);
        const auto floors = FindFloors(context, *Rasterise(context, column, place));
        const Owned<rcHeightfieldLayerSet> storeys(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
        if (!rcBuildHeightfieldLayers(&context, *floors, borderCells, heightCells, *storeys))
            Fail("too many separate floors for a navigation mesh near x {}, z {}", floors->bmin[0], floors->bmin[2]);

        std::vector<NavTile> tiles;
        for (int storey = 0; storey < storeys->nlayers; ++storey) {
            NavTile tile = NavTile::FromLayer(storeys->layers[storey], place, storey, grid);
            // A storey without polygons is left out, but the numbers of the others don't close up.
            if (!tile.polygons.empty())
                tiles.push_back(std::move(tile));
        }
        return tiles;
    }

    std::span<const Bounds> solids;
    float levelness; ///< the upward part of the steepest walkable normal
    NavGrid grid;
    float top = 0;
    int radiusCells = 0;
    int borderCells = 0;
    int heightCells = 0;
    int stepCells = 0;
    Vector2Int tileCounts;
    std::vector<std::vector<const NavTriangle*>> columns; ///< the triangles in and round each tile's square
};

} // namespace

std::vector<std::uint8_t> BakeNavMesh(std::span<const NavTriangle> triangles, std::span<const Bounds> solids,
                                      const NavBakeSettings& settings)
{
    // The Baker reads the first triangle straight away, so an empty list must not reach it; it
    // ends in the same failure as geometry without walkable ground.
    const NavTileSet set = triangles.empty() ? NavTileSet() : Baker(triangles, solids, settings).Bake();
    if (set.tiles.empty())
        Fail("nothing is walkable in the geometry of a navigation mesh");
    return set.Encode();
}

} // namespace Platform
