/*
 * Turns a layer of ground cells into a tile of polygons for Detour, and sets of such tiles into
 * bytes and back. `FromLayer` packs the cells behind a header and traces them once without holes.
 * `TracePolygons` unpacks them again for each new set of carvings, blanks the covered cells and
 * derives regions, contours and polygons in that order. The packed cells are never altered, so a
 * hole can be filled by tracing without it. They also serve `HeightAt`, which reads single heights
 * straight from the runs.
 */
#include "platform/navmesh/nav_tile.h"

#include "platform/base/error.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace Platform {

namespace {

constexpr float edgeTolerance = 1.3f; ///< cells that a polygon's edge may stray from the cells' outline
constexpr int verticesPerPolygon = 6;
constexpr std::uint8_t noHeight = 0xff;
constexpr std::uint64_t fileMagic = 0x3130'5641'4e47'4956; // "VIGNAV01"

/// Packs bytes as pairs of count and value: city ground is mostly long runs, and a cell can be read without unpacking.
struct RunLengthCoder final : dtTileCacheCompressor {
    // The worst case, where no two neighbours are equal and every byte becomes a pair.
    int maxCompressedSize(int size) override { return size * 2; }

    dtStatus compress(const unsigned char* plain, int size, unsigned char* packed, int, int* packedSize) override
    {
        *packedSize = 0;
        for (int start = 0, end = 0; start < size; start = end) {
            // A count must fit one byte, so 300 equal bytes become two pairs, with counts of 255
            // and 45.
            while (end < size && plain[end] == plain[start] && end - start < 0xff)
                ++end;
            packed[(*packedSize)++] = static_cast<unsigned char>(end - start);
            packed[(*packedSize)++] = plain[start];
        }
        return DT_SUCCESS;
    }

    dtStatus decompress(const unsigned char* packed, int packedSize, unsigned char* plain, int room, int* size) override
    {
        *size = 0;
        for (int run = 0; run + 1 < packedSize; run += 2) {
            // Checked before each run is written, so that damaged counts cannot run past the end
            // of `plain`.
            if (*size + packed[run] > room)
                return DT_FAILURE;
            std::fill_n(plain + *size, packed[run], packed[run + 1]);
            *size += packed[run];
        }
        return DT_SUCCESS;
    }

    static std::uint8_t ByteAt(std::span<const std::uint8_t> packed, int index)
    {
        for (std::size_t run = 0; run + 1 < packed.size(); run += 2) {
            // Steps over whole runs until the index falls inside one. In the pairs (3, 7) and (2,
            // 9), index 3 drops to 0 and then to -2, which gives 9.
            index -= packed[run];
            if (index < 0)
                return packed[run + 1];
        }
        return noHeight;
    }
};

/// The intermediate results of tracing one tile.
struct Tracing {
    // Owns what Detour allocates, hence no copies; the destructor also covers an early return from
    // the tracing. `allocator` must stay the first member, because the initialisers of `contours`
    // and `mesh` use it.
    Tracing() = default;
    Tracing(const Tracing&) = delete;
    ~Tracing()
    {
        dtFreeTileCachePolyMesh(&allocator, mesh);
        dtFreeTileCacheContourSet(&allocator, contours);
        dtFreeTileCacheLayer(&allocator, layer);
    }

    dtTileCacheAlloc allocator;
    dtTileCacheLayer* layer = nullptr;
    dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&allocator);
    dtTileCachePolyMesh* mesh = dtAllocTileCachePolyMesh(&allocator);
};

const dtTileCacheLayerHeader& HeaderOf(const NavTile& tile)
{
    return *reinterpret_cast<const dtTileCacheLayerHeader*>(tile.cells.data());
}

void Require(dtStatus status, Vector2Int place)
{
    if (dtStatusFailed(status))
        Fail("navigation tile {}, {} is too intricate to trace", place.x, place.y);
}

std::vector<std::uint8_t> TakeBytes(unsigned char* data, int size)
{
    // The owner frees Detour's buffer even if copying it into the vector throws.
    const std::unique_ptr<unsigned char, decltype(&dtFree)> owner(data, dtFree);
    return {data, data + size};
}

/// Removes the cells where a walker would touch the box.
void Carve(dtTileCacheLayer& layer, const NavGrid& grid, const NavCarving& carving)
{
    const dtTileCacheLayerHeader& header = *layer.header;
    // The box's own axes on the ground. Measuring along them below makes a turned box as simple as
    // a straight one.
    const Vector2 right(std::cos(carving.yaw), -std::sin(carving.yaw));
    const Vector2 forward(-right.y, right.x);
    const Vector2 firstCell = Vector2(header.bmin[0] - carving.center.x, header.bmin[2] - carving.center.z);
    // Ground below the box is lost too if a walker there would strike it with his head. A box from
    // 0 to 2 and a walker 1.8 high rule out ground from -1.8 to 2.
    const float lowest = carving.center.y - carving.halfSize.y - grid.agentHeight;
    const float highest = carving.center.y + carving.halfSize.y;

    for (int cell = 0; cell < header.width * header.height; ++cell) {
        // Half a cell is added to measure from the cell's middle.
        const Vector2 offset = firstCell + (Vector2(cell % header.width, cell / header.width) + 0.5f) * grid.cellSize;
        const float ground = header.bmin[1] + layer.heights[cell] * grid.cellHeight;
        if (ground >= lowest && ground <= highest &&
            std::abs(Dot(offset, right)) <= carving.halfSize.x + grid.agentRadius &&
            std::abs(Dot(offset, forward)) <= carving.halfSize.z + grid.agentRadius)
            layer.areas[cell] = DT_TILECACHE_NULL_AREA;
    }
}

std::vector<std::uint8_t> PackPolygons(dtTileCachePolyMesh& mesh, const dtTileCacheLayerHeader& header,
                                       const NavGrid& grid)
{
    // Areas in the mesh are one higher than in `NavArea`, since Detour keeps 0 for cells without
    // ground. Water is 4 here and gets the flag 8, the same bit as `MaskOf(NavArea::Water)`, which
    // the search filters by.
    for (int polygon = 0; polygon < mesh.npolys; ++polygon)
        mesh.flags[polygon] = static_cast<unsigned short>(1 << (mesh.areas[polygon] - 1));

    // No detail mesh is passed, so the polygons know only the heights of their corners. Finer
    // heights must come from `HeightAt`.
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = verticesPerPolygon;
    params.walkableHeight = grid.agentHeight;
    params.walkableRadius = grid.agentRadius;
    params.walkableClimb = grid.stepHeight;
    params.tileX = header.tx;
    params.tileY = header.ty;
    params.tileLayer = header.tlayer;
    params.cs = grid.cellSize;
    params.ch = grid.cellHeight;
    dtVcopy(params.bmin, header.bmin);
    dtVcopy(params.bmax, header.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size) ? DT_SUCCESS : DT_FAILURE, {header.tx, header.ty});
    return TakeBytes(data, size);
}

// The 64-bit FNV-1a hash. It depends on the order of the bytes, and its product is meant to wrap
// round.
std::uint64_t Checksum(std::span<const std::uint8_t> bytes)
{
    std::uint64_t hash = 0xcbf2'9ce4'8422'2325;
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 0x100'0000'01b3;
    return hash;
}

// Copies the memory of the value as it is. The file therefore follows the machine's byte order and
// the layout of `T`, and a change to the fields of `NavGrid` makes older files unreadable.
template <class T>
void Append(std::vector<std::uint8_t>& file, const T& value)
{
    file.resize(file.size() + sizeof value);
    std::memcpy(file.data() + file.size() - sizeof value, &value, sizeof value);
}

// The size goes first so that `TakeBlock` knows where to stop. An empty block, as for a tile
// without polygons, is just a size of zero.
void AppendBlock(std::vector<std::uint8_t>& file, const std::vector<std::uint8_t>& block)
{
    Append(file, static_cast<std::uint32_t>(block.size()));
    file.insert(file.end(), block.begin(), block.end());
}

std::span<const std::uint8_t> Take(std::span<const std::uint8_t>& rest, std::size_t size)
{
    if (size > rest.size())
        Fail("the navigation mesh is cut short");
    // Returns the front and moves `rest` past it: taking 4 of 10 bytes leaves 6.
    return std::exchange(rest, rest.subspan(size)).first(size);
}

template <class T>
T Take(std::span<const std::uint8_t>& rest)
{
    T value;
    std::memcpy(static_cast<void*>(&value), Take(rest, sizeof value).data(), sizeof value);
    return value;
}

std::vector<std::uint8_t> TakeBlock(std::span<const std::uint8_t>& rest)
{
    const auto size = Take<std::uint32_t>(rest);
    const auto block = Take(rest, size);
    return {block.begin(), block.end()};
}

} // namespace

Vector2Int NavGrid::TileAt(Vector3 point) const
{
    // Rounds down rather than towards zero, so a point half a tile before the origin is in tile
    // -1, not 0.
    return {FloorToInt((point.x - origin.x) / TileSize()), FloorToInt((point.z - origin.z) / TileSize())};
}

NavTile NavTile::FromLayer(const rcHeightfieldLayer& layer, Vector2Int place, int storey, const NavGrid& grid)
{
    dtTileCacheLayerHeader header;
    std::memset(&header, 0, sizeof header); // padding too, so that the same world bakes to the same bytes
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = place.x;
    header.ty = place.y;
    header.tlayer = storey;
    dtVcopy(header.bmin, layer.bmin);
    dtVcopy(header.bmax, layer.bmax);
    // The header has one byte for each side, so a layer may be at most 255 cells wide or high.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);

    RunLengthCoder coder;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtBuildTileCacheLayer(&coder, &header, layer.heights, layer.areas, layer.cons, &data, &size), place);

    NavTile tile{.cells = TakeBytes(data, size)};
    tile.polygons = tile.TracePolygons(grid, {});
    return tile;
}

Vector2Int NavTile::Place() const
{
    return {HeaderOf(*this).tx, HeaderOf(*this).ty};
}

int NavTile::Storey() const
{
    return HeaderOf(*this).tlayer;
}

std::optional<float> NavTile::HeightAt(Vector3 point, const NavGrid& grid) const
{
    const dtTileCacheLayerHeader& header = HeaderOf(*this);
    const Vector2 offset(point.x - header.bmin[0], point.z - header.bmin[2]);
    // A point on the tile's far edge would fall one cell outside, so it is moved into the last
    // one.
    const Vector2Int cell = glm::clamp(offset / grid.cellSize, 0.0f, NavGrid::tileCells - 1.0f);
    // The heights come first in the packed data, row by row, so the cell's number is also its
    // index there. A cell without ground holds `noHeight`.
    const std::uint8_t height =
        RunLengthCoder::ByteAt(std::span(cells).subspan(dtAlign4(sizeof header)), cell.y * header.width + cell.x);
    if (height == noHeight)
        return std::nullopt;
    return header.bmin[1] + height * grid.cellHeight;
}

std::vector<std::uint8_t> NavTile::TracePolygons(const NavGrid& grid, std::span<const NavCarving> carvings) const
{
    // Rounds to the nearest whole cell. Plain truncation could turn a quotient of 1.9999 into 1
    // and break up stairs that can be climbed.
    const int stepCells = static_cast<int>(grid.stepHeight / grid.cellHeight + 0.5f);
    RunLengthCoder coder;
    Tracing work;
    // Detour asks for a writable pointer but only reads from it.
    Require(dtDecompressTileCacheLayer(&work.allocator, &coder, const_cast<std::uint8_t*>(cells.data()),
                                       static_cast<int>(cells.size()), &work.layer),
            Place());
    // Must come before the regions are built, since they are what leaves the blanked cells out.
    for (const NavCarving& carving : carvings)
        Carve(*work.layer, grid, carving);

    Require(dtBuildTileCacheRegions(&work.allocator, *work.layer, stepCells), Place());
    Require(dtBuildTileCacheContours(&work.allocator, *work.layer, stepCells, edgeTolerance, *work.contours), Place());
    Require(dtBuildTileCachePolyMesh(&work.allocator, *work.contours, *work.mesh), Place());
    // A tile that is wholly carved away is a normal result, while Detour would refuse to pack a
    // mesh without polygons. `NavGraph::AddTile` skips the empty bytes.
    if (work.mesh->npolys == 0)
        return {};
    return PackPolygons(*work.mesh, HeaderOf(*this), grid);
}

std::vector<std::uint8_t> NavTileSet::Encode() const
{
    std::vector<std::uint8_t> body;
    Append(body, grid);
    for (const NavTile& tile : tiles) {
        AppendBlock(body, tile.cells);
        AppendBlock(body, tile.polygons);
    }

    std::vector<std::uint8_t> file;
    Append(file, fileMagic);
    // Covers all that follows it, the grid as well as the tiles.
    Append(file, Checksum(body));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

NavTileSet NavTileSet::Decode(std::span<const std::uint8_t> file)
{
    if (Take<std::uint64_t>(file) != fileMagic)
        Fail("not a navigation mesh");
    const auto checksum = Take<std::uint64_t>(file);
    // Both `Take` calls have moved `file` on, so what is left is exactly the body that `Encode`
    // summed.
    if (checksum != Checksum(file))
        Fail("the navigation mesh is damaged");

    NavTileSet set{.grid = Take<NavGrid>(file)};
    // Values in braces are evaluated from left to right, so the cells are read before the
    // polygons, as they were written.
    while (!file.empty())
        set.tiles.push_back({.cells = TakeBlock(file), .polygons = TakeBlock(file)});
    return set;
}

} // namespace Platform
