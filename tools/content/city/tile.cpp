#include "tools/content/city/tile.h"

#include "tools/content/city/atlas.h"

using namespace Platform;

namespace Content::City {
namespace {

constexpr float parapetHeight = 0.9f;
constexpr float parapetThickness = 0.35f;
constexpr float shopHeight = 4.5f;
constexpr float shopWidth = 4; ///< metres of one shop front in its band
constexpr float seaStep = 10;  ///< metres between the vertices of the sea and its bed
constexpr Color roofColor = Color::Hex(0x8e8a84);

Vertex At(Vector3 position, Vector2 uv, Color color = Color::white)
{
    return {.position = position, .uv = uv, .color = color};
}

/// A wall from `a` to `b` (a on the left, seen from outside) between two heights, textured by `band`. `along` is
/// where a starts in the texture, in metres; the wall shows `shown` metres of it, as many as it is long by default.
void Wall(Mesh& mesh, Vector3 a, Vector3 b, float from, float to, const Band& band, float along, Color color,
          std::optional<float> shown = {})
{
    if (to - from < 0.01f)
        return;
    const float length = shown.value_or(Distance(Vector2(a.x, a.z), Vector2(b.x, b.z)));
    const Vector3 up = Axis::up;
    const float v0 = 0, v1 = to - from;
    // A little darker towards the ground, as shade gathers there.
    const Color low = from < 1 ? Palette::Shade(color, 0.8f) : color;
    mesh.AddFace({At(a + up * from, band.At(along, v0), low), At(a + up * to, band.At(along, v1), color),
                  At(b + up * to, band.At(along + length, v1), color),
                  At(b + up * from, band.At(along + length, v0), low)});
}

/// A ground floor of shop fronts, stretched or squeezed a little so that the wall holds whole ones and no sign is cut
/// at a corner. `along` picks the shop that comes first.
void ShopFronts(Mesh& mesh, Vector3 a, Vector3 b, float base, float along)
{
    const float shops = std::max(1.0f, std::round(Distance(a, b) / shopWidth));
    Wall(mesh, a, b, base, base + shopHeight, ShopBand(), shopWidth * std::floor(along / shopWidth), Color::white,
         shops * shopWidth);
}

/// A wall as high as it likes, its band repeated upwards.
void TallWall(Mesh& mesh, Vector3 a, Vector3 b, float from, float to, const Band& band, float along, Color color)
{
    for (float y = from; y < to - 0.01f; y += band.across)
        Wall(mesh, a, b, y, std::min(y + band.across, to), band, along, color);
}

/// A level face, seen from above when `up`.
void Level(Mesh& mesh, Vector2 min, Vector2 max, float y, const Band& band, Color color, bool up = true)
{
    // Cut into strips as wide as the band, so that its texture repeats.
    for (float z = min.y; z < max.y - 0.01f; z += band.across) {
        const float z1 = std::min(z + band.across, max.y);
        const auto corner = [&](float x, float zz, float v) { return At({x, y, zz}, band.At(x, v), color); };
        std::vector<Vertex> face{corner(min.x, z, 0), corner(min.x, z1, z1 - z), corner(max.x, z1, z1 - z),
                                 corner(max.x, z, 0)};
        if (!up)
            std::reverse(face.begin(), face.end());
        mesh.AddFace(face);
    }
}

/// A moulding that stands out under the parapet and throws a line of shade, so that the roofline reads from afar.
void Cornice(Mesh& walls, const Building& building)
{
    constexpr float reach = 0.35f, depth = 0.5f;
    const Band plain = FacadeBand(Facade::Plain);
    const Color color = Palette::Shade(building.color, 1.12f);
    const Vector3 min{building.min.x - reach, building.max.y - depth, building.min.z - reach};
    // Its top lies a little under the roof, which covers it inside the walls.
    const Vector3 max{building.max.x + reach, building.max.y - 0.05f, building.max.z + reach};
    const std::array<Vector3, 4> corners{Vector3(min.x, 0, min.z), Vector3(max.x, 0, min.z), Vector3(max.x, 0, max.z),
                                         Vector3(min.x, 0, max.z)};
    for (int i = 0; i < 4; ++i)
        Wall(walls, corners[i], corners[(i + 1) % 4], min.y, max.y, plain, 0, color);
    Level(walls, {min.x, min.z}, {max.x, max.z}, min.y, plain, Palette::Shade(color, 0.7f), false);
    Level(walls, {min.x, min.z}, {max.x, max.z}, max.y, plain, color);
}

/// Whether a point lies on the island's edge, where the sea begins.
bool OnShore(float x, float z)
{
    return std::abs(std::abs(x) - islandHalf) < 0.01f || std::abs(std::abs(z) - islandHalf) < 0.01f;
}

/// The height of the sea bed's mesh at a corner of its cells. Off a quay the bed lies at its full depth right up to
/// the wall: rising to the quay's top across the first cell, it made a steep bank that a swimmer climbed out of the
/// water and stuck on, below the quay's edge.
float BedCorner(float x, float z)
{
    const bool beach = x > beachWest && x < beachEast && z < beachSlopeTop;
    return OnShore(x, z) && !beach ? seaBed : SeaBedHeight({x, z});
}

} // namespace

Rect TileArea(Vector2Int index)
{
    return {static_cast<float>(index.x) * tileSize - gridHalf, static_cast<float>(index.y) * tileSize - gridHalf,
            tileSize, tileSize};
}

Mesh GroundMesh(const GroundPiece& piece)
{
    Mesh mesh;
    const Band band = GroundBand(piece.surface);
    std::vector<Vertex> top;
    for (int i = 0; i < 4; ++i)
        top.push_back(At(piece.corners[i], band.At(piece.uv[i].x, piece.uv[i].y)));
    mesh.AddFace(top);
    // Kerbs and walls: the edge from one corner to the next has the next on its left, seen from outside.
    const Band sides = GroundBand(Surface::Pavement);
    for (int i = 0; i < 4; ++i) {
        const Vector3 right = piece.corners[i], left = piece.corners[(i + 1) % 4];
        const float length = Distance(right, left);
        if (length < 0.01f || (piece.sides & 1u << i) == 0)
            continue;
        // A side on the shore is a quay wall, which goes down to the sea bed.
        const float bottom =
            OnShore(right.x, right.z) && OnShore(left.x, left.z) ? std::min(piece.bottom, seaBed) : piece.bottom;
        const auto down = [&](Vector3 p) { return Vector3(p.x, bottom, p.z); };
        mesh.AddFace({At(down(left), sides.At(0, left.y - bottom)), At(left, sides.At(0, 0)),
                      At(right, sides.At(length, 0)), At(down(right), sides.At(length, right.y - bottom))});
    }
    return mesh;
}

void AddBuilding(const Building& building, Mesh& walls, std::vector<Bounds>& colliders)
{
    const Vector3 min = building.min, max = building.max;
    const float base = building.bridge > 0 ? min.y + building.bridge : min.y;
    const std::array<Vector3, 4> corners{Vector3(min.x, 0, min.z), Vector3(max.x, 0, min.z), Vector3(max.x, 0, max.z),
                                         Vector3(min.x, 0, max.z)};
    const Band band = FacadeBand(building.facade);
    const Band plain = FacadeBand(Facade::Plain);
    const float top = max.y + (building.parapet ? parapetHeight : 0);
    // Patterns start at different places, so that neighbours do not line up.
    float along = std::fmod(std::abs(min.x * 0.37f + min.z * 0.61f), atlasRepeat);
    for (int i = 0; i < 4; ++i) {
        const Vector3 a = corners[i], b = corners[(i + 1) % 4];
        float from = base;
        if (building.shops && building.bridge == 0 && (building.shopFaces >> i & 1) != 0) {
            ShopFronts(walls, a, b, base, along);
            from = base + shopHeight;
        }
        TallWall(walls, a, b, from, top, band, along, building.color);
        along += Distance(a, b);
    }

    if (building.bridge > 0)
        Level(walls, {min.x, min.z}, {max.x, max.z}, base, plain, Palette::Shade(building.color, 0.7f), false);

    if (building.roof == Roof::Gable) {
        // A pitched roof over the longer side, with gables at its ends.
        const bool alongX = max.x - min.x >= max.z - min.z;
        const float rise = 0.45f * (alongX ? max.z - min.z : max.x - min.x);
        const float overhang = 0.4f;
        static constexpr std::array<Color, 4> roofs{Palette::red, Palette::slate, Palette::brown, Palette::coral};
        const Color tiles =
            Palette::Shade(roofs[static_cast<std::size_t>(std::abs(min.x * 3 + min.z * 7)) % roofs.size()], 0.85f);
        const Band roofBand = plain;
        if (alongX) {
            const float mid = (min.z + max.z) / 2, x0 = min.x - overhang, x1 = max.x + overhang;
            const float z0 = min.z - overhang, z1 = max.z + overhang;
            const float y0 = max.y - rise * overhang / ((max.z - min.z) / 2);
            walls.AddFace({At({x0, y0, z0}, roofBand.At(0, 0), tiles),
                           At({x0, max.y + rise, mid}, roofBand.At(0, 3), tiles),
                           At({x1, max.y + rise, mid}, roofBand.At(x1 - x0, 3), tiles),
                           At({x1, y0, z0}, roofBand.At(x1 - x0, 0), tiles)});
            walls.AddFace({At({x1, y0, z1}, roofBand.At(0, 0), tiles),
                           At({x1, max.y + rise, mid}, roofBand.At(0, 3), tiles),
                           At({x0, max.y + rise, mid}, roofBand.At(x1 - x0, 3), tiles),
                           At({x0, y0, z1}, roofBand.At(x1 - x0, 0), tiles)});
            walls.AddFace({At({min.x, max.y, max.z}, band.At(0, 2.9f), building.color),
                           At({min.x, max.y + rise, mid}, band.At(0.5f, 2.99f), building.color),
                           At({min.x, max.y, min.z}, band.At(1, 2.9f), building.color)});
            walls.AddFace({At({max.x, max.y, min.z}, band.At(0, 2.9f), building.color),
                           At({max.x, max.y + rise, mid}, band.At(0.5f, 2.99f), building.color),
                           At({max.x, max.y, max.z}, band.At(1, 2.9f), building.color)});
        } else {
            const float mid = (min.x + max.x) / 2, z0 = min.z - overhang, z1 = max.z + overhang;
            const float x0 = min.x - overhang, x1 = max.x + overhang;
            const float y0 = max.y - rise * overhang / ((max.x - min.x) / 2);
            walls.AddFace({At({x0, y0, z1}, roofBand.At(0, 0), tiles),
                           At({mid, max.y + rise, z1}, roofBand.At(0, 3), tiles),
                           At({mid, max.y + rise, z0}, roofBand.At(z1 - z0, 3), tiles),
                           At({x0, y0, z0}, roofBand.At(z1 - z0, 0), tiles)});
            walls.AddFace({At({x1, y0, z0}, roofBand.At(0, 0), tiles),
                           At({mid, max.y + rise, z0}, roofBand.At(0, 3), tiles),
                           At({mid, max.y + rise, z1}, roofBand.At(z1 - z0, 3), tiles),
                           At({x1, y0, z1}, roofBand.At(z1 - z0, 0), tiles)});
            walls.AddFace({At({min.x, max.y, min.z}, band.At(0, 2.9f), building.color),
                           At({mid, max.y + rise, min.z}, band.At(0.5f, 2.99f), building.color),
                           At({max.x, max.y, min.z}, band.At(1, 2.9f), building.color)});
            walls.AddFace({At({max.x, max.y, max.z}, band.At(0, 2.9f), building.color),
                           At({mid, max.y + rise, max.z}, band.At(0.5f, 2.99f), building.color),
                           At({min.x, max.y, max.z}, band.At(1, 2.9f), building.color)});
        }
        // A chimney through the roof near one gable.
        const Vector2 flue = alongX ? Vector2(max.x - 1.6f, (min.z + max.z) / 2 + 1.2f)
                                    : Vector2((min.x + max.x) / 2 + 1.2f, max.z - 1.6f);
        const Color brick = Palette::Shade(Palette::brick, 0.9f);
        const Vector3 low{flue.x - 0.4f, max.y, flue.y - 0.4f}, high{flue.x + 0.4f, max.y + rise + 0.7f, flue.y + 0.4f};
        const std::array<Vector3, 4> around{Vector3(low.x, 0, low.z), Vector3(high.x, 0, low.z),
                                            Vector3(high.x, 0, high.z), Vector3(low.x, 0, high.z)};
        for (int i = 0; i < 4; ++i)
            Wall(walls, around[i], around[(i + 1) % 4], low.y, high.y, plain, 0, brick);
        Level(walls, {low.x, low.z}, {high.x, high.z}, high.y, plain, Palette::Shade(brick, 0.6f));
        colliders.push_back(Bounds::FromMinMax({min.x, base, min.z}, max + Vector3(0, rise * 0.5f, 0)));
        return;
    }

    Level(walls, {min.x, min.z}, {max.x, max.z}, max.y, plain, roofColor);
    colliders.push_back(Bounds::FromMinMax({min.x, base, min.z}, max));
    if (building.parapet && (building.facade == Facade::Brick || building.facade == Facade::Office))
        Cornice(walls, building);
    if (!building.parapet)
        return;
    // The parapet's inner faces and its coping.
    const float t = parapetThickness;
    const Vector3 in0{min.x + t, 0, min.z + t}, in1{max.x - t, 0, max.z - t};
    const std::array<Vector3, 4> inner{Vector3(in0.x, 0, in1.z), Vector3(in1.x, 0, in1.z), Vector3(in1.x, 0, in0.z),
                                       Vector3(in0.x, 0, in0.z)};
    const Color coping = Palette::Shade(building.color, 1.08f);
    for (int i = 0; i < 4; ++i)
        Wall(walls, inner[i], inner[(i + 1) % 4], max.y, top, plain, 0, Palette::Shade(building.color, 0.85f));
    const auto cap = [&](Vector2 a, Vector2 b) { Level(walls, a, b, top, plain, coping); };
    cap({min.x, min.z}, {max.x, min.z + t});
    cap({min.x, max.z - t}, {max.x, max.z});
    cap({min.x, min.z + t}, {min.x + t, max.z - t});
    cap({max.x - t, min.z + t}, {max.x, max.z - t});
    const float h = parapetHeight;
    colliders.push_back(Bounds::FromMinMax({min.x, max.y, min.z}, {max.x, max.y + h, min.z + t}));
    colliders.push_back(Bounds::FromMinMax({min.x, max.y, max.z - t}, {max.x, max.y + h, max.z}));
    colliders.push_back(Bounds::FromMinMax({min.x, max.y, min.z + t}, {min.x + t, max.y + h, max.z - t}));
    colliders.push_back(Bounds::FromMinMax({max.x - t, max.y, min.z + t}, {max.x, max.y + h, max.z - t}));
}

Mesh SeaBedMesh(Vector2Int index)
{
    Mesh mesh;
    const Rect area = TileArea(index);
    const Band band = GroundBand(Surface::Sand);
    const auto inside = [](float x, float z) {
        return std::abs(x) < islandHalf - 0.01f && std::abs(z) < islandHalf - 0.01f;
    };
    for (float x = area.x; x < area.Max().x - 0.01f; x += seaStep)
        for (float z = area.y; z < area.Max().y - 0.01f; z += seaStep) {
            if (inside(x + seaStep / 2, z + seaStep / 2))
                continue;
            const auto corner = [&](float cx, float cz) {
                const float y = BedCorner(cx, cz);
                return At({cx, y, cz}, band.At(cx, std::fmod(std::abs(cz), band.across)),
                          Palette::Shade(Palette::sand, 0.8f));
            };
            Vertex a = corner(x, z), b = corner(x, z + seaStep), c = corner(x + seaStep, z + seaStep),
                   d = corner(x + seaStep, z);
            // Keep the band's texture from wrapping back across a cell.
            b.uv.y = c.uv.y = a.uv.y + (band.top - band.bottom) * std::min(seaStep / band.across, 1.0f);
            mesh.AddFace({a, b, c, d});
        }
    return mesh;
}

namespace {

/// The sea's colour and see-through by depth, with foam along the shore.
Vertex WaterVertex(float x, float z)
{
    const float depth = std::max(seaLevel - SeaBedHeight({x, z}), 0.0f);
    const float deep = std::clamp(depth / 12, 0.0f, 1.0f);
    Color color = Lerp(Color::Hex(0x2fb0b4), Color::Hex(0x1d5f8a), deep);
    color.a = std::clamp(0.6f + depth * 0.1f, 0.0f, 0.95f);
    const float shore = std::max({std::abs(x), std::abs(z)}) - islandHalf;
    const bool nearQuay = shore >= 0 && shore < seaStep * 0.5f;
    Vertex vertex = At({x, seaLevel, z}, {}, color);
    vertex.finish.glow = depth < 0.25f ? 1 - depth / 0.25f : (nearQuay ? 0.5f : 0);
    return vertex;
}

Mesh WaterMesh(Vector2Int index)
{
    Mesh mesh;
    const Rect area = TileArea(index);
    for (float x = area.x; x < area.Max().x - 0.01f; x += seaStep)
        for (float z = area.y; z < area.Max().y - 0.01f; z += seaStep) {
            const float bed = std::max({SeaBedHeight({x, z}), SeaBedHeight({x + seaStep, z}),
                                        SeaBedHeight({x, z + seaStep}), SeaBedHeight({x + seaStep, z + seaStep})});
            const bool land = std::abs(x + seaStep / 2) < islandHalf && std::abs(z + seaStep / 2) < islandHalf &&
                              !(z + seaStep / 2 < beachSlopeTop && x > beachWest && x < beachEast);
            if (land || bed > seaLevel + 1.5f)
                continue;
            mesh.AddFace({WaterVertex(x, z), WaterVertex(x, z + seaStep), WaterVertex(x + seaStep, z + seaStep),
                          WaterVertex(x + seaStep, z)});
        }
    return mesh;
}

bool InTile(Vector2Int index, Vector3 point)
{
    return TileOf({point.x, point.z}) == index;
}

Vector3 CentreOf(const GroundPiece& piece)
{
    return (piece.corners[0] + piece.corners[2]) / 2.0f;
}

} // namespace

Tile BuildTile(const Plan& plan, Vector2Int index)
{
    Tile tile{.index = index};
    for (const GroundPiece& piece : plan.ground)
        if (InTile(index, CentreOf(piece)))
            tile.ground += GroundMesh(piece);
    tile.ground += SeaBedMesh(index);
    for (const Building& building : plan.buildings)
        if (InTile(index, (building.min + building.max) / 2.0f))
            AddBuilding(building, tile.walls, tile.buildingBoxes);
    for (const Prop& prop : plan.props)
        if (InTile(index, prop.position)) {
            AddProp(prop, tile.props, tile.walls, tile.propBoxes);
            std::ranges::copy(CrownsOf(prop), std::back_inserter(tile.crowns));
        }
    tile.water = WaterMesh(index);
    return tile;
}

} // namespace Content::City
