#pragma once

#include "platform/math/geometry.h"
#include "platform/navmesh/nav_area.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct rcHeightfieldLayer;

namespace Platform {

/// How a navigation mesh is cut into cells and square tiles, and the walker it was made for. Lengths in metres.
struct NavGrid {
    static constexpr int tileCells = 64;

    float TileSize() const { return cellSize * tileCells; }
    /// The column and row of the tile that holds `point`.
    Vector2Int TileAt(Vector3 point) const;

    Vector3 origin;
    float cellSize = 0;
    float cellHeight = 0;
    float agentRadius = 0;
    float agentHeight = 0;
    float stepHeight = 0;
};

/// An upright box cut out of a navigation mesh.
struct NavCarving {
    Vector3 center;
    Vector3 halfSize;
    float yaw = 0; ///< radians
};

/// The number that cells and polygons hold for an area; 0 is no ground at all.
constexpr std::uint8_t CellValueOf(NavArea area)
{
    return static_cast<std::uint8_t>(static_cast<int>(area) + 1);
}

/// One storey of one tile: its walkable cells, which are kept for carving and for exact heights, and the polygons
/// traced round them.
struct NavTile {
    static NavTile FromLayer(const rcHeightfieldLayer& layer, Vector2Int place, int storey, const NavGrid& grid);

    Vector2Int Place() const;
    int Storey() const;
    /// The ground's height in the cell under `point`, if this tile has one there.
    std::optional<float> HeightAt(Vector3 point, const NavGrid& grid) const;
    /// Traces the polygons with `carvings` cut out. Empty when no ground is left.
    std::vector<std::uint8_t> TracePolygons(const NavGrid& grid, std::span<const NavCarving> carvings) const;

    std::vector<std::uint8_t> cells;
    std::vector<std::uint8_t> polygons; ///< without carvings
};

/// What a `.navmesh` file holds.
struct NavTileSet {
    /// Throws unless `file` is whole and undamaged.
    static NavTileSet Decode(std::span<const std::uint8_t> file);
    std::vector<std::uint8_t> Encode() const;

    NavGrid grid;
    std::vector<NavTile> tiles;
};

} // namespace Platform
