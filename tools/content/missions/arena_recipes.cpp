// The two boss arenas, far out at sea beyond the city: a walled square with cover, drawn, collided and walked on.
#include "platform/navmesh/navmesh_bake.h"
#include "tools/content/modelling/model.h"
#include "tools/content/modelling/palette.h"
#include "tools/content/modelling/shapes.h"

#include <fmt/format.h>

using namespace Platform;

namespace Content {
namespace {

// The floor runs from -30 to 30 in x and z. Models are built about the origin, while the
// navigation meshes are baked at the arenas' places in the world.
constexpr float half = 30;      ///< of the floor's side, in units
constexpr float wallHeight = 6; ///< units
constexpr float wallThickness = 1.5f;
constexpr float floorDepth = 2; ///< of the slab under the floor

// The two styles below fill these fields by position, so a colour added or moved here must be
// added or moved there as well.
struct ArenaStyle {
    Color floor, floorLines, wall, wallTrim, cover, lamp;
    bool crystals; ///< ice shards for cover instead of crates
};

// The meshes are what is drawn, the boxes what is collided with. They are built side by side and
// not derived from each other, so a change of shape needs a change of box.
struct Arena {
    Mesh floor, walls, cover;
    std::vector<Bounds> wallBoxes, coverBoxes;
};

// Writes the boxes as members of a JSON object, without the braces. Keys must differ within an
// object, so from number 2 on they carry it: three boxes from 1 give BoxCollider, BoxCollider#2
// and BoxCollider#3. Callers put a comma in front of the text, so they need at least one box.
std::string BoxColliders(const std::vector<Bounds>& boxes, int firstNumber)
{
    std::string json;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int number = firstNumber + static_cast<int>(i);
        fmt::format_to(std::back_inserter(json),
                       R"({}"BoxCollider{}": {{"center": [{}, {}, {}], "size": [{}, {}, {}]}})", i ? ", " : "",
                       number > 1 ? fmt::format("#{}", number) : "", boxes[i].center.x, boxes[i].center.y,
                       boxes[i].center.z, boxes[i].size.x, boxes[i].size.y, boxes[i].size.z);
    }
    return json;
}

/// Where the cover stands: four blocks about the centre, clear of the way points at the corners.
const std::vector<Vector3> coverSpots{{-10, 0, 8}, {10, 0, -8}, {-12, 0, -12}, {12, 0, 12}};

/// Scrap or ice heaped in the corners, out of the fight's way.
void AddCornerClutter(const ArenaStyle& style, Mesh& clutter)
{
    // The heaps are only drawn: they join the cover's mesh but add no box to coverBoxes.
    for (int corner = 0; corner < 4; ++corner) {
        Mesh heap;
        if (style.crystals) {
            // Four shards on a grid of two by two, each smaller than the last. k = 3 stands at x =
            // 0.8, z = 0.7 with radius 0.4 and height 1.0. Each is tilted before it is moved, so
            // it leans about its own foot.
            for (int k = 0; k < 4; ++k)
                heap += Cone(0.7f - 0.1f * static_cast<float>(k), 0.05f, 2.2f - 0.4f * static_cast<float>(k), 5)
                            .Turn({8.0f * static_cast<float>(k), 30.0f * static_cast<float>(k), -12})
                            .Move({0.8f * static_cast<float>(k % 2), 0, 0.7f * static_cast<float>(k / 2)})
                            .Paint(k % 2 ? Palette::white : style.cover, {.glow = 0.15f, .gloss = 0.9f});
        } else {
            for (int k = 0; k < 3; ++k)
                heap += Torus(0.45f, 0.2f, 12, 6).Move({0, 0.2f + 0.4f * static_cast<float>(k), 0}).Paint(Palette::ink);
            heap += Cylinder(0.35f, 1.1f, 10, 0.03f).Move({1.3f, 0, 0.2f}).Paint(Palette::blue, Finish::metal);
            heap += Cylinder(0.35f, 1.1f, 10, 0.03f).Move({1.1f, 0, 1}).Paint(Palette::orange, Finish::metal);
            heap += Box({1.6f, 0.5f, 1}, 0.05f)
                        .Turn({0, 20, 8})
                        .Move({0.2f, 0.25f, 1.5f})
                        .Paint(Palette::steel, Finish::metal);
        }
        // Moved to one corner first, at 27 in x and z, then turned about the arena's centre, which
        // carries it to the corner of this round.
        clutter += heap.Move({half - 3, 0, half - 3}).Turn({0, 90.0f * static_cast<float>(corner), 0});
    }
}

Arena BuildArena(const ArenaStyle& style)
{
    Arena arena;
    // Lowered by half its depth so that the top lies at y = 0, the height that cover, walls and
    // navigation mesh start from.
    arena.floor = Box({2 * half, floorDepth, 2 * half}).Move({0, -floorDepth / 2, 0}).Paint(style.floor);
    // A ring and a cross of lines show where the fight is, and make the floor read as ground at a glance.
    arena.floor += Torus(14, 0.18f, 48, 4).Scale({1, 0.05f, 1}).Move({0, 0.01f, 0}).Paint(style.floorLines);
    // The flattening turns a tube of radius 0.14 into one of 0.007. Raised by 0.01 afterwards, the
    // ring lies wholly above the floor and does not flicker against it.
    arena.floor += Torus(6, 0.14f, 32, 4).Scale({1, 0.05f, 1}).Move({0, 0.01f, 0}).Paint(style.floorLines);
    for (const float angle : {0.0f, 90.0f})
        arena.floor += Box({2 * half - 4, 0.02f, 0.3f}).Turn({0, angle, 0}).Move({0, 0.01f, 0}).Paint(style.floorLines);
    // Slab joints, so that the floor reads as ground and shows how fast the hero moves over it.
    for (float along = -half + 6; along < half; along += 6)
        for (const float angle : {0.0f, 90.0f})
            arena.floor += Box({2 * half, 0.01f, 0.06f})
                               .Move({0, 0.005f, along})
                               .Turn({0, angle, 0})
                               .Paint(Palette::Shade(style.floor, 0.82f));
    // A warning band along the foot of the walls.
    for (int side = 0; side < 4; ++side) {
        // Thirty slanted strips along the +z wall, turned as a whole to each side. Their tops are
        // at 0.022, above the cross at 0.02 and the joints at 0.01, so that pieces which overlap
        // do not share a plane.
        Mesh band;
        for (float x = -half; x < half; x += 2)
            band +=
                Box({1, 0.02f, 1.2f}).Turn({0, 35, 0}).Move({x + 0.5f, 0.012f, half - 0.7f}).Paint(style.floorLines);
        arena.floor += band.Turn({0, 90.0f * static_cast<float>(side), 0});
    }
    for (int side = 0; side < 4; ++side) {
        // Longer than the floor by a thickness at each end: 63 units, from -31.5 to 31.5.
        // Neighbouring walls overlap at the corners and leave no gap there.
        const Vector3 size(2 * half + 2 * wallThickness, wallHeight, wallThickness);
        Mesh wall = Box(size, 0.1f).Move({0, wallHeight / 2, half + wallThickness / 2}).Paint(style.wall);
        wall += Box({size.x, 0.4f, size.z + 0.3f}, 0.05f)
                    .Move({0, wallHeight, half + wallThickness / 2})
                    .Paint(style.wallTrim, Finish::metal);
        // Seven posts, from -30 to 30. The 0.01 keeps the last one should the sum of steps be
        // rounded up. They are 1.5 taller than the wall.
        for (float x = -half; x <= half + 0.01f; x += 10)
            wall += Box({0.8f, wallHeight + 1.5f, 0.8f}, 0.08f)
                        .Move({x, (wallHeight + 1.5f) / 2, half + wallThickness / 2})
                        .Paint(style.wallTrim, Finish::metal);
        // Six lamps, 10 apart, shifted to x = -25, -15 ... 25, halfway between the posts.
        wall += Box({0.6f, 0.3f, 0.2f})
                    .Move({0, wallHeight + 1.2f, half})
                    .Repeat(6, {10, 0, 0})
                    .Move({-25, 0, 0})
                    .Paint(style.lamp, Finish::lamp);
        // The wall was built on the +z side; turning it about the centre, with trim, posts and
        // lamps already added, brings all of it to its own side.
        wall.Turn({0, 90.0f * static_cast<float>(side), 0});
        arena.walls += wall;
        const bool alongX = side % 2 == 0;
        const float offset = (side < 2 ? 1.0f : -1.0f) * (half + wallThickness / 2);
        const Vector3 centre = alongX ? Vector3(0, wallHeight / 2, side == 0 ? offset : -offset)
                                      : Vector3(side == 1 ? offset : -offset, wallHeight / 2, 0);
        arena.wallBoxes.push_back({centre, alongX ? size : Vector3(size.z, size.y, size.x)});
    }
    AddCornerClutter(style, arena.cover);
    for (const Vector3& spot : coverSpots) {
        if (style.crystals) {
            Mesh shard = Cone(1.4f, 0.2f, 4.5f, 5).Paint(style.cover, {.glow = 0.2f, .gloss = 0.8f});
            shard += Cone(0.9f, 0.1f, 3, 5)
                         .Turn({0, 0, 18})
                         .Move({1, 0, 0.4f})
                         .Paint(style.cover, {.glow = 0.2f, .gloss = 0.8f});
            // The smaller shards lean outwards from the foot of the big one: tilted at the origin,
            // then moved, and the whole group is moved to its spot last.
            shard += Cone(0.8f, 0.1f, 2.4f, 5)
                         .Turn({14, 0, -20})
                         .Move({-0.9f, 0, -0.5f})
                         .Paint(Palette::white, {.glow = 0.3f, .gloss = 0.9f});
            arena.cover += shard.Move(spot);
            // One upright box stands for the whole cluster, from the floor to y = 3. The tallest
            // shard reaches 4.5, so its tip is not solid.
            arena.coverBoxes.push_back({spot + Vector3(0, 1.5f, 0), {2.6f, 3, 2.6f}});
        } else {
            Mesh crate = Box({6, 2.6f, 2.5f}, 0.06f).Move({0, 1.3f, 0}).Paint(style.cover, Finish::metal);
            // Eleven ribs from -2.5 to 2.5; the limit of 2.51 allows for rounding. They are 2.56
            // deep on a crate of 2.5, so they stand out by 0.03 at the front and back.
            for (float x = -2.5f; x <= 2.51f; x += 0.5f)
                crate += Box({0.12f, 2.3f, 2.56f})
                             .Move({x, 1.3f, 0})
                             .Paint(Palette::Shade(style.cover, 0.8f), Finish::metal);
            crate += Box({2.4f, 1.2f, 1.2f}, 0.05f).Move({1.2f, 3.2f, 0}).Paint(style.wallTrim, Finish::metal);
            arena.cover += crate.Move(spot);
            arena.coverBoxes.push_back({spot + Vector3(0, 1.3f, 0), {6, 2.6f, 2.5f}});
        }
    }
    return arena;
}

// Floor, walls and cover are separate nodes because each has one layer and its own colliders.
// Numbering restarts at 1 in each, as the keys need to differ only within a node.
Model ArenaModel(const ArenaStyle& style)
{
    const Arena arena = BuildArena(style);
    Model model;
    Node& floor = model.Add("Floor", arena.floor);
    // The collider is the plain slab, with its top at y = 0; the painted lines above it are not
    // collided with.
    floor.data =
        R"("layer": "Terrain", )" + BoxColliders({{{0, -floorDepth / 2, 0}, {2 * half, floorDepth, 2 * half}}}, 1);
    Node& walls = model.Add("Walls", arena.walls);
    walls.data = R"("layer": "SimpleStaticObject", )" + BoxColliders(arena.wallBoxes, 1);
    Node& cover = model.Add("Cover", arena.cover);
    cover.data = R"("layer": "SimpleStaticObject", )" + BoxColliders(arena.coverBoxes, 1);
    return model;
}

/// The floor as the boss walks it, at the arena's place in the world, with the cover cut out.
Bytes ArenaNavMesh(Vector3 centre)
{
    // The corners in order round the square, starting at the lowest x and z.
    const Vector3 a = centre + Vector3(-half, 0, -half), b = centre + Vector3(half, 0, -half),
                  c = centre + Vector3(half, 0, half), d = centre + Vector3(-half, 0, half);
    // Both triangles are wound the same way, so that the cross product of their edges points up.
    const std::vector<NavTriangle> triangles{{a, d, c}, {a, c, b}};
    std::vector<Bounds> solids;
    for (const Vector3& spot : coverSpots)
        solids.push_back({centre + spot + Vector3(0, 1.5f, 0), {6.5f, 3, 6.5f}});
    // Each piece of cover is cut out as a square of 6.5 in either arena. That holds the crate, 6
    // long and 2.5 deep, with 0.25 to spare at its ends, and the narrower shards. For the arena at
    // x = 3000 the first one is centred on (2990, 1.5, 8).
    return BakeNavMesh(triangles, solids, {.cellSize = 0.3f, .cellHeight = 0.1f});
}

const ArenaStyle scrapyard{Palette::concrete,
                           Palette::yellow,
                           Palette::brick,
                           Palette::charcoal,
                           Palette::Shade(Palette::red, 0.75f),
                           Palette::cream,
                           false};
// The last value chooses ice shards for both the cover and the heaps in the corners.
const ArenaStyle glacier{Palette::Shade(Palette::sky, 1.1f),
                         Palette::white,
                         Palette::Shade(Palette::blue, 0.8f),
                         Palette::navy,
                         Palette::sky,
                         Palette::mint,
                         true};

const Recipe scrapyardModel = ModelRecipe("models/arenas/scrapyard", [] { return ArenaModel(scrapyard); });
const Recipe glacierModel = ModelRecipe("models/arenas/glacier", [] { return ArenaModel(glacier); });

// The arenas' places in the city plan.
const Recipe navigation("navmesh/arenas", [](Output& output) {
    // The mesh holds world positions, unlike the model, so these centres must be changed, and the
    // meshes baked again, whenever an arena is moved.
    output.Write("navmesh/scrapyard.navmesh", ArenaNavMesh({3000, 0, 0}));
    output.Write("navmesh/glacier.navmesh", ArenaNavMesh({-3000, 0, 0}));
});

} // namespace
} // namespace Content
