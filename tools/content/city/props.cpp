// The street furniture and landmarks of the city, modelled about their feet and facing +z.
#include "tools/content/city/atlas.h"
#include "tools/content/city/tile.h"
#include "tools/content/modelling/shapes.h"

using namespace Platform;

namespace Content::City {
namespace {

// Builds one mesh per prop from simple solids and adds it to the meshes of a tile. AddProp picks a
// builder by the prop's kind, turns the result by its yaw, moves it into place and appends it to
// one of two meshes owned by the caller: painted shapes go to one, textured panels and landmarks
// to the other. ColliderOf then gives the box that stops a body, if the kind has one, and CrownsOf
// separately gives the balls that stand for foliage. Boxes and balls are written by hand beside
// the builders, so a changed shape or size has to be changed there too.
constexpr Finish leaves{.sway = 0.5f};

Mesh Lamp()
{
    Mesh lamp = Cylinder(0.09f, 6, 8).Paint(Palette::charcoal, Finish::metal);
    lamp += Cylinder(0.16f, 0.5f, 8).Paint(Palette::charcoal);
    lamp += Beam({0, 5.9f, 0}, {0, 6.1f, -1.3f}, 0.08f).Paint(Palette::charcoal, Finish::metal);
    lamp += Box({0.36f, 0.14f, 0.6f}, 0.04f).Move({0, 6.05f, -1.35f}).Paint(Palette::charcoal);
    // The plate spans 5.95 to 5.99 and the housing above it starts at 5.98, so 3 cm of the plate
    // shows below. Raised by more than that, it would vanish inside the housing.
    lamp += Box({0.28f, 0.04f, 0.5f}).Move({0, 5.97f, -1.35f}).Paint(Palette::cream, Finish::lamp);
    return lamp;
}

Mesh Tree(float scale)
{
    Mesh tree = Cylinder(0.18f, 2.4f, 6).Taper({0.7f, 0.7f}).Paint(Palette::brown);
    Mesh crown = Sphere(1.9f, 8, 5).Scale({1, 0.85f, 1}).Move({0, 3.6f, 0});
    crown += Sphere(1.3f, 7, 4).Move({0.9f, 4.3f, 0.3f});
    crown += Sphere(1.2f, 7, 4).Move({-0.8f, 4.1f, -0.5f});
    crown.PaintGradient(Palette::Shade(Palette::green, 0.75f), Palette::grass);
    // The swaying finish goes on while the crown is still a mesh of its own, so the trunk it joins
    // next stays still.
    for (Vertex& vertex : crown.vertices)
        vertex.finish = leaves;
    tree += crown;
    // Scaling comes last and about the origin, so trunk and crown grow together and the feet stay
    // on the ground. CrownsOf scales its ball by the same factor.
    return tree.Scale(scale);
}

Mesh Pine(float scale)
{
    Mesh pine = Cylinder(0.16f, 1.6f, 6).Paint(Palette::brown);
    // Tiers are 2.6 high but rise by 1.4, so they overlap by 1.2: they span 1.3 to 3.9, 2.7 to 5.3
    // and 4.1 to 6.7. The lowest begins below the trunk's top at 1.6, which closes the gap between
    // them. Higher tiers are narrower and lighter.
    for (int k = 0; k < 3; ++k) {
        Mesh tier = Cone(1.8f - 0.45f * static_cast<float>(k), 0.1f, 2.6f, 8)
                        .Move({0, 1.3f + 1.4f * static_cast<float>(k), 0})
                        .Paint(Palette::Shade(Palette::green, 0.75f + 0.1f * static_cast<float>(k)));
        for (Vertex& vertex : tier.vertices)
            vertex.finish = leaves;
        pine += tier;
    }
    return pine.Scale(scale);
}

Mesh Palm(float scale)
{
    // The trunk leans towards +x and ends at {1.7, 7, 0}. The fronds and the palm's ball in
    // CrownsOf use that same point, so the three change together.
    Mesh palm = Tube({{0, 0, 0}, {0.3f, 2.5f, 0}, {0.9f, 5, 0}, {1.7f, 7, 0}}, 0.2f, 6).Paint(Palette::wood);
    for (int k = 0; k < 6; ++k) {
        // Moving the frond by half its length before the turn puts its root at the origin, so it
        // tilts and swings about the root. The next line carries the root to the top of the trunk.
        // Six fronds at steps of 60 degrees close the circle.
        Mesh frond = Box({0.5f, 0.05f, 3.2f}).Move({0, 0, 1.6f}).Turn({25, 60.0f * static_cast<float>(k), 0});
        frond.Move({1.7f, 7, 0}).Paint(Palette::green);
        for (Vertex& vertex : frond.vertices)
            vertex.finish = leaves;
        palm += frond;
    }
    return palm.Scale(scale);
}

Mesh Bench()
{
    Mesh bench = Box({1.8f, 0.08f, 0.45f}).Move({0, 0.45f, 0}).Paint(Palette::wood);
    // Turn comes after Move here, so the back swings about the bench's feet and not about its own
    // middle: it leans and shifts a little as well.
    bench += Box({1.8f, 0.4f, 0.06f}).Move({0, 0.75f, -0.22f}).Turn({-10, 0, 0}).Paint(Palette::wood);
    bench += Box({0.08f, 0.45f, 0.4f}).Move({0.75f, 0.22f, 0}).Mirror().Paint(Palette::charcoal);
    return bench;
}

Mesh Hydrant()
{
    Mesh hydrant = Cylinder(0.16f, 0.6f, 8).Paint(Palette::red);
    hydrant += Sphere(0.17f, 8, 4).Move({0, 0.62f, 0}).Paint(Palette::red);
    hydrant += Rod({-0.25f, 0.4f, 0}, {0.25f, 0.4f, 0}, 0.07f, 6).Paint(Palette::yellow);
    return hydrant;
}

Mesh RoofTank()
{
    Mesh tank = Cylinder(1.6f, 2.8f, 10).Move({0, 1.5f, 0}).Paint(Palette::wood);
    tank += Cone(1.7f, 0.2f, 0.9f, 10).Move({0, 4.3f, 0}).Paint(Palette::Shade(Palette::wood, 0.8f));
    // The legs stand at 45, 135, 225 and 315 degrees, 1.1 from the axis. They reach up to 1.6
    // while the tank starts at 1.5, so their tops are sunk into it.
    for (int k = 0; k < 4; ++k)
        tank += Box({0.18f, 1.6f, 0.18f})
                    .Move({1.1f, 0.8f, 0})
                    .Turn({0, 90.0f * static_cast<float>(k) + 45, 0})
                    .Paint(Palette::charcoal);
    return tank;
}

Mesh RoofUnit()
{
    Mesh unit = Box({2.4f, 1.3f, 1.6f}, 0.06f).Move({0, 0.65f, 0}).Paint(Palette::steel, Finish::metal);
    unit += Cylinder(0.55f, 0.1f, 10).Move({0, 1.3f, 0}).Paint(Palette::charcoal);
    return unit;
}

Mesh Crane(Color color)
{
    // A gantry crane straddling the quay's edge, its boom over the water.
    Mesh crane;
    for (const float z : {-5.0f, 5.0f})
        for (const float x : {-6.0f, 6.0f})
            crane += Beam({x, 0, z}, {x, 24, z}, 0.7f);
    crane += Beam({-6, 24, -5}, {-6, 24, 5}, 0.8f).Mirror();
    crane += Beam({-6, 12, -5}, {-6, 12, 5}, 0.5f).Mirror();
    crane += Beam({-18, 25, -2.5f}, {34, 25, -2.5f}, 0.9f).Mirror();
    crane.Mirror();
    crane += Box({7, 4, 5}, 0.1f).Move({-4, 27.5f, 0});
    // Paint covers everything the mesh holds by now, so the frame and the house take the prop's
    // colour. The block and its cable are added afterwards to keep their own.
    crane.Paint(color, Finish::metal);
    crane += Box({2, 2, 2}).Move({8, 23, 0}).Paint(Palette::charcoal);
    crane += Beam({8, 22, 0}, {8, 14, 0}, 0.06f).Paint(Palette::ink);
    return crane.Turn({0, 0, 0});
}

Mesh Hedge(float length)
{
    // The length runs along x, centred on the origin. ColliderOf repeats the height of 1.1 and the
    // depth of 0.9.
    return Box({length, 1.1f, 0.9f}, 0.25f)
        .Move({0, 0.55f, 0})
        .PaintGradient(Palette::Shade(Palette::green, 0.7f), Palette::green);
}

/// A railing of posts and rails braced across each bay, open enough to see what it keeps.
Mesh Fence(float length)
{
    // Lengths that are a multiple of this end on a post. A length of 10 puts posts at -5, -2.5, 0,
    // 2.5 and 5, with four braced bays between them.
    constexpr float bay = 2.5f;
    Mesh fence;
    // The extra centimetre keeps the last post when repeated addition lands a hair beyond the end.
    for (float x = -length / 2; x <= length / 2 + 0.01f; x += bay) {
        fence += Cylinder(0.05f, 2.4f, 6).Move({x, 0, 0});
        // A brace needs a post at its far side, so the last post starts none.
        if (x + bay <= length / 2 + 0.01f) {
            fence += Beam({x, 0.2f, 0}, {x + bay, 2.3f, 0}, 0.025f);
            fence += Beam({x, 2.3f, 0}, {x + bay, 0.2f, 0}, 0.025f);
        }
    }
    // The lowest and highest rails run at 0.2 and 2.3, the heights where the braces end. They span
    // the whole length in one piece, whatever the bays.
    for (const float y : {0.2f, 1.25f, 2.3f})
        fence += Beam({-length / 2, y, 0}, {length / 2, y, 0}, 0.05f);
    return fence.Paint(Palette::steel, Finish::metal);
}

Mesh Bollard()
{
    return Cylinder(0.22f, 0.7f, 8, 0.05f).Paint(Palette::charcoal, Finish::metal) +
           Cylinder(0.3f, 0.1f, 8).Move({0, 0.6f, 0}).Paint(Palette::charcoal);
}

Mesh Umbrella(Color color)
{
    Mesh umbrella = Cylinder(0.04f, 2.4f, 5).Paint(Palette::white);
    // The canopy spans 2.0 to 2.6, so the pole's top at 2.4 is hidden inside it.
    Mesh canopy = Cone(1.6f, 0.05f, 0.6f, 8).Move({0, 2.0f, 0});
    canopy.Paint(color);
    canopy.PaintFaces(
        [](Vector3 centre, Vector3) { return static_cast<int>(std::atan2(centre.z, centre.x) * 2.6f) % 2 == 0; },
        Palette::white);
    umbrella += canopy;
    umbrella += Box({1.8f, 0.15f, 0.7f}).Move({1.2f, 0.08f, 0.6f}).Paint(Palette::Shade(color, 1.2f));
    return umbrella;
}

Mesh Fountain()
{
    Mesh fountain = Cylinder(4.5f, 0.6f, 16, 0.1f).Paint(Palette::cream);
    // The basin is a solid cylinder, so the water is a second one that stands 2 cm higher. At
    // equal heights the two tops would flicker through each other.
    fountain += Cylinder(4.0f, 0.62f, 16).Paint(Color::Hex(0x4fb3c4), Finish::glass);
    fountain += Cylinder(0.5f, 2.2f, 8).Paint(Palette::cream);
    fountain += Cylinder(1.6f, 0.3f, 12).Move({0, 2.0f, 0}).Paint(Palette::cream);
    fountain += Sphere(0.6f, 8, 5).Scale({1, 1.6f, 1}).Move({0, 2.6f, 0}).Paint(Color::Hex(0x9fe0ea), Finish::glass);
    return fountain;
}

Mesh Lighthouse()
{
    Mesh tower = Cone(3.2f, 2.0f, 22, 12).Paint(Palette::white);
    tower.PaintFaces([](Vector3 centre, Vector3) { return static_cast<int>(centre.y / 5.5f) % 2 == 1; }, Palette::red);
    // The parts above the tower are stacked by hand: the gallery from 22 to 22.4, the lamp room to
    // 24.8 and the roof to 26.6. A different tower height means moving all three.
    tower += Cylinder(2.6f, 0.4f, 12).Move({0, 22, 0}).Paint(Palette::charcoal);
    tower += Cylinder(1.5f, 2.4f, 10).Move({0, 22.4f, 0}).Paint(Palette::yellow, Finish::lamp);
    tower += Cone(1.9f, 0.2f, 1.8f, 10).Move({0, 24.8f, 0}).Paint(Palette::red);
    tower += Cylinder(4, 1.2f, 12).Paint(Palette::concrete);
    return tower;
}

Mesh Wheel()
{
    // The big wheel on the promenade, seen from every rooftop.
    constexpr float radius = 16, hub = 19;
    // The turn stands the ring upright in the yz plane with its axle along x. The rim positions
    // below are therefore worked out in y and z alone.
    Mesh wheel = Torus(radius, 0.35f, 28, 5).Turn({0, 0, 90}).Move({0, hub, 0}).Paint(Palette::white, Finish::metal);
    for (int k = 0; k < 14; ++k) {
        // Angles are measured from the top: k = 0 gives a rim point at y = 19 + 16 = 35, and k =
        // 7, half a turn later, gives y = 3.
        const float angle = glm::radians(360.0f / 14 * static_cast<float>(k));
        const Vector3 rim{0, hub + radius * std::cos(angle), radius * std::sin(angle)};
        wheel += Beam({0, hub, 0}, rim, 0.15f).Paint(Palette::white);
        // Cabins are moved to the rim but not turned with it, so they hang upright 1.2 below their
        // spoke's end. Two colours alternate cleanly round the ring because the number of cabins
        // is even.
        wheel +=
            Box({1.6f, 1.6f, 1.6f}, 0.2f).Move(rim - Vector3(0, 1.2f, 0)).Paint(k % 2 ? Palette::pink : Palette::teal);
    }
    for (const float z : {-7.0f, 7.0f})
        wheel += Beam({0, 0, z}, {0, hub, 0}, 0.5f).Paint(Palette::steel);
    wheel += Box({3, 2, 18}).Move({0, 1, 0}).Paint(Palette::navy);
    return wheel;
}

Mesh Antenna(float scale)
{
    Mesh antenna = Cylinder(0.25f, 8, 6).Paint(Palette::steel, Finish::metal);
    antenna += Sphere(0.35f, 6, 4).Move({0, 8, 0}).Paint(Palette::red, Finish::lamp);
    // Height grows half as much again as width: at scale 2 the mast is 24 high while its radius is
    // 0.5. The lamp on top is stretched with it.
    return antenna.Scale({scale, scale * 1.5f, scale});
}

Mesh Barrier()
{
    // The post reaches from x = -4.05 to -3.55 and the arm begins at -3.6, so the arm is seated 5
    // cm inside it.
    Mesh barrier = Box({0.5f, 1.1f, 0.5f}).Move({-3.8f, 0.55f, 0}).Paint(Palette::charcoal);
    Mesh arm = Box({7.2f, 0.14f, 0.12f}).Move({0, 1.0f, 0});
    arm.Paint(Palette::white);
    arm.PaintFaces([](Vector3 centre, Vector3) { return static_cast<int>(centre.x + 10) % 2 == 0; }, Palette::red);
    return barrier + arm;
}

/// A wall of sandbags `length` long, three courses laid half a bag apart.
Mesh Sandbags(float length)
{
    constexpr float bag = 0.62f;
    Mesh wall;
    for (int course = 0; course < 3; ++course) {
        const float shift = course % 2 ? bag / 2 : 0;
        // Odd courses start half a bag in and lose one bag, which keeps them within the wall's
        // ends. For a length of 6.2 the even courses hold 10 bags, from -2.79 to 2.79, and the odd
        // one 9, from -2.48 to 2.48. The extra 0.01 saves the last bag from rounding.
        for (float x = -length / 2 + bag / 2 + shift; x < length / 2 - bag / 2 + 0.01f; x += bag)
            wall += Box({bag - 0.04f, 0.24f, 0.42f - 0.05f * static_cast<float>(course)}, 0.09f)
                        .Move({x, 0.12f + 0.22f * static_cast<float>(course), 0})
                        .Paint(Palette::Shade(Palette::sand, course % 2 ? 0.72f : 0.8f));
    }
    return wall;
}

/// A guard tower: four legs, a cabin with windows all round and a flat roof over it.
Mesh Watchtower()
{
    // The legs splay by 0.3 from the cabin's half width, so they stand at 1.7 on the ground and
    // 1.4 under the floor. The collider's width of 3.4 is that footprint.
    constexpr float floorHeight = 6, half = 1.4f;
    Mesh tower;
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)})
        tower += Beam({corner.x * (half + 0.3f), 0, corner.y * (half + 0.3f)},
                      {corner.x * half, floorHeight, corner.y * half}, 0.14f);
    // At a height of 2.8 the legs have come in to 1.56 from the axis, so these two diagonals end
    // at 1.55, inside the legs.
    tower += Beam({-half - 0.15f, 2.8f, -half - 0.15f}, {half + 0.15f, 2.8f, half + 0.15f}, 0.07f);
    tower += Beam({half + 0.15f, 2.8f, -half - 0.15f}, {-half - 0.15f, 2.8f, half + 0.15f}, 0.07f);
    tower.Paint(Palette::Shade(Palette::olive, 0.7f), Finish::metal);
    tower += Box({2 * half + 0.4f, 0.25f, 2 * half + 0.4f}).Move({0, floorHeight, 0}).Paint(Palette::charcoal);
    // The cabin is stacked from the floor's top: wall from 6.12 to 7.22, dark window box to 8.12,
    // roof to 8.34, lamp above. Changing one height shifts the offsets of all that follow.
    tower += Box({2 * half, 1.1f, 2 * half}, 0.04f).Move({0, floorHeight + 0.67f, 0}).Paint(Palette::olive);
    tower += Box({2 * half - 0.1f, 0.9f, 2 * half - 0.1f}).Move({0, floorHeight + 1.67f, 0}).Paint(Palette::ink);
    // The window box is 5 cm narrower on each side than the wall, while these corner posts end
    // flush with the wall. They therefore stand out in front of the dark panes.
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)})
        tower += Box({0.12f, 0.9f, 0.12f})
                     .Move({corner.x * (half - 0.06f), floorHeight + 1.67f, corner.y * (half - 0.06f)})
                     .Paint(Palette::olive);
    tower +=
        Box({2 * half + 0.8f, 0.22f, 2 * half + 0.8f}, 0.06f).Move({0, floorHeight + 2.23f, 0}).Paint(Palette::olive);
    tower += Cylinder(0.18f, 0.3f, 8).Move({0, floorHeight + 2.34f, half}).Paint(Palette::cream, Finish::lamp);
    return tower;
}

Mesh Ship(Color hull)
{
    // A coaster moored along the quay, long side to it: hull, deckhouse aft and a deck of containers.
    constexpr float length = 70, beam = 14;
    // The outline's first coordinate runs along the ship and becomes z in the mesh, with the bow
    // at +z. The keel lies at -3, so the ship's origin is above its lowest point.
    Outline side{{-length / 2, -3}, {length / 2 - 8, -3}, {length / 2, 3}, {length / 2 + 2, 6}, {-length / 2, 6}};
    Mesh ship = ExtrudeSideView(side, beam, 0.4f).Paint(hull);
    ship.PaintFaces([](Vector3 centre, Vector3) { return centre.y < 0.5f; }, Palette::Shade(Palette::red, 0.8f));
    // The deck's top is at 6.25. The lower containers are centred at 7.55 and are 2.6 high, so
    // they rest exactly on it.
    ship += Box({beam - 2, 0.3f, length - 6}).Move({0, 6.1f, 0}).Paint(Palette::concrete);
    ship += Box({beam - 3, 9, 10}, 0.2f).Move({0, 10.5f, -length / 2 + 8}).Paint(Palette::white);
    ship += Box({beam - 1, 1.2f, 7}).Move({0, 15.5f, -length / 2 + 8}).Paint(Palette::navy);
    ship += Cylinder(1.2f, 6, 8).Move({0, 15, -length / 2 + 3}).Paint(Palette::orange);
    static constexpr std::array<Color, 5> boxes{Palette::red, Palette::blue, Palette::teal, Palette::yellow,
                                                Palette::olive};
    // Five colours over rows of four shift by one from row to row: the first row is red, blue,
    // teal, yellow and the second olive, red, blue, teal. So no container has the colour of the
    // one straight ahead or behind.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 4; ++column)
            ship +=
                Box({2.4f, 2.6f, 6}, 0.05f)
                    .Move({-4.5f + 3.0f * static_cast<float>(column),
                           7.55f + 2.6f * static_cast<float>((row + column) % 2), -14 + 7.0f * static_cast<float>(row)})
                    .Paint(boxes[(row * 4 + column) % boxes.size()]);
    return ship;
}

/// Landmarks are drawn as far as buildings, with them: every corner of the picture shows a plain wall.
bool IsLandmark(PropKind kind)
{
    // These kinds go into AddProp's textured mesh, which BuildTile supplies as the tile's walls. A
    // kind left out of this list goes into the painted mesh instead.
    return kind == PropKind::Crane || kind == PropKind::Lighthouse || kind == PropKind::Wheel ||
           kind == PropKind::Antenna || kind == PropKind::Ship;
}

Vertex Textured(Vector3 position, Vector2 uv)
{
    // Colour and finish keep their defaults, so a panel that is never painted shows its texture
    // with no tint chosen here.
    return {.position = position, .uv = uv};
}

/// A panel facing +z whose texture is the part `u0`..`u1` of a band.
Mesh BandPanel(Vector2 size, const Band& band, float u0, float u1)
{
    const float v0 = band.bottom, v1 = band.top;
    const float w = size.x / 2;
    // To a viewer in front of the panel +x is on the left, as with the walls in tile.cpp, so u0
    // belongs to +w. Swapping the two would mirror lettering. The panel's foot is at y = 0, which
    // lets callers place it by its lower edge.
    return Mesh().AddFace({Textured({w, 0, 0}, {u0, v0}), Textured({w, size.y, 0}, {u0, v1}),
                           Textured({-w, size.y, 0}, {u1, v1}), Textured({-w, 0, 0}, {u1, v0})});
}

Mesh Container(Color color)
{
    const Band band = FacadeBand(Facade::Container);
    Mesh box;
    const Vector3 size{2.44f, 2.59f, 6.06f};
    const std::array<Vector3, 4> corners{Vector3(-size.x / 2, 0, -size.z / 2), Vector3(size.x / 2, 0, -size.z / 2),
                                         Vector3(size.x / 2, 0, size.z / 2), Vector3(-size.x / 2, 0, size.z / 2)};
    // Metres walked round the box so far. Carrying it over the corners lets the pattern run on
    // from side to side: the sides start at 0, 2.44, 8.5 and 10.94.
    float along = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector3 a = corners[i], b = corners[(i + 1) % 4];
        const float length = Distance(a, b);
        box.AddFace({Textured(a, band.At(along, 0)), Textured(a + Vector3(0, size.y, 0), band.At(along, size.y)),
                     Textured(b + Vector3(0, size.y, 0), band.At(along + length, size.y)),
                     Textured(b, band.At(along + length, 0))});
        along += length;
    }
    const Band plain = FacadeBand(Facade::Plain);
    // The top takes the corners in the order 0, 3, 2, 1, the winding that Level uses for a face
    // seen from above. The other order would make it face down. There is no face for the
    // underside.
    box.AddFace({Textured(corners[0] + Vector3(0, size.y, 0), plain.At(0, 0)),
                 Textured(corners[3] + Vector3(0, size.y, 0), plain.At(0, 1)),
                 Textured(corners[2] + Vector3(0, size.y, 0), plain.At(1, 1)),
                 Textured(corners[1] + Vector3(0, size.y, 0), plain.At(1, 0))});
    return box.Paint(color);
}

Mesh Billboard(int variant)
{
    // The band holds two pictures side by side and every board shows both. Variant 0 has the first
    // half in front and the second behind; any other value swaps them.
    const Band band = BillboardBand();
    Mesh board = BandPanel({8, 4}, band, variant ? 0.5f : 0.0f, variant ? 1.0f : 0.5f).Move({0, 3, 0.15f});
    board +=
        BandPanel({8, 4}, band, variant ? 0.0f : 0.5f, variant ? 0.5f : 1.0f).Move({0, 3, -0.15f}).Turn({0, 180, 0});
    return board;
}

Mesh SignBoard(Color color)
{
    // The colour serves as a key here and tints nothing: red, blue and pink pick the first three
    // quarters of the band, and any other colour the last. Pink, for example, shows 0.5 to 0.75.
    // The match is exact, so a shaded red counts as another colour.
    const int which = color == Palette::red ? 0 : color == Palette::blue ? 1 : color == Palette::pink ? 2 : 3;
    const float u0 = 0.25f * static_cast<float>(which);
    return BandPanel({4, 2}, SignBand(), u0, u0 + 0.25f);
}

/// The part of a prop that collides, about its feet.
std::optional<Bounds> ColliderOf(const Prop& prop)
{
    // Bounds are given as centre and full size, before yaw and position are applied. For hedges,
    // fences and sandbags the width is the same size.x that their builders take as length.
    switch (prop.kind) {
    case PropKind::Lamp:
        return Bounds{{0, 3, 0}, {0.25f, 6, 0.25f}};
    case PropKind::Tree:
    case PropKind::Pine:
    case PropKind::Palm:
        // One box for the trunk alone, so a body passes beneath the leaves. It does not follow the
        // tree's scale, unlike the balls from CrownsOf.
        return Bounds{{0, 1.5f, 0}, {0.45f, 3, 0.45f}};
    case PropKind::Bench:
        return Bounds{{0, 0.45f, 0}, {1.8f, 0.9f, 0.5f}};
    case PropKind::Hydrant:
        return Bounds{{0, 0.4f, 0}, {0.35f, 0.8f, 0.35f}};
    case PropKind::RoofTank:
        return Bounds{{0, 2.2f, 0}, {3.2f, 4.4f, 3.2f}};
    case PropKind::RoofUnit:
        return Bounds{{0, 0.65f, 0}, {2.4f, 1.3f, 1.6f}};
    case PropKind::Container:
        return Bounds{{0, 1.3f, 0}, {2.44f, 2.59f, 6.06f}};
    case PropKind::Hedge:
        return Bounds{{0, 0.55f, 0}, {prop.size.x, 1.1f, 0.9f}};
    case PropKind::Fence:
        return Bounds{{0, 1.2f, 0}, {prop.size.x, 2.4f, 0.1f}};
    case PropKind::Fountain:
        return Bounds{{0, 0.5f, 0}, {8.5f, 1, 8.5f}};
    case PropKind::Lighthouse:
        return Bounds{{0, 12, 0}, {5.5f, 24, 5.5f}};
    case PropKind::Bollard:
        return Bounds{{0, 0.35f, 0}, {0.45f, 0.7f, 0.45f}};
    case PropKind::Barrier:
        // The post alone collides; the arm has no box. As the centre is off the axis, it has to be
        // turned with the yaw, which AddProp does.
        return Bounds{{-3.8f, 0.55f, 0}, {0.5f, 1.1f, 0.5f}};
    case PropKind::Sandbags:
        return Bounds{{0, 0.35f, 0}, {prop.size.x, 0.7f, 0.45f}};
    case PropKind::Watchtower:
        // The box is solid from the ground up, so there is no way through between the legs.
        return Bounds{{0, 4.4f, 0}, {3.4f, 8.8f, 3.4f}};
    default:
        // Crane, Umbrella, Wheel, Antenna, Ship, Sign and Billboard end up here, and AddProp adds
        // no box for them.
        return std::nullopt;
    }
}

} // namespace

std::vector<Crown> CrownsOf(const Prop& prop)
{
    // About the feet of a tree of scale 1, each ball a little inside the leaves it stands for.
    std::vector<Crown> crowns;
    switch (prop.kind) {
    case PropKind::Tree:
        crowns = {{{0, 3.9f, 0}, 1.8f}};
        break;
    case PropKind::Pine:
        crowns = {{{0, 2.5f, 0}, 1.5f}, {{0, 4.4f, 0}, 1.1f}};
        break;
    case PropKind::Palm:
        crowns = {{{1.7f, 7.1f, 0}, 2.4f}};
        break;
    default:
        break;
    }
    const Quaternion turn = Euler(0, prop.yaw, 0);
    for (Crown& crown : crowns) {
        // Scale, then turn, then move, the order in which the mesh itself is placed, so the balls
        // stay within the leaves. A palm of size 2 with no yaw gets its ball 3.4 along x and 14.2
        // above its feet, with a radius of 4.8. The yaw matters for the palm, whose crown is off
        // the axis.
        crown.centre = prop.position + turn * (crown.centre * prop.size.x);
        crown.radius *= prop.size.x;
    }
    // Empty for anything but the three trees, so BuildTile can call this for every prop.
    return crowns;
}

void AddProp(const Prop& prop, Mesh& painted, Mesh& textured, std::vector<Bounds>& colliders)
{
    // A case fills one of these or both, as signs and billboards do. Whichever stays empty passes
    // through the steps below and adds nothing.
    Mesh mesh;
    Mesh panel;
    switch (prop.kind) {
    case PropKind::Lamp:
        mesh = Lamp();
        break;
    case PropKind::Tree:
        mesh = Tree(prop.size.x);
        break;
    case PropKind::Pine:
        mesh = Pine(prop.size.x);
        break;
    case PropKind::Palm:
        mesh = Palm(prop.size.x);
        break;
    case PropKind::Bench:
        mesh = Bench();
        break;
    case PropKind::Hydrant:
        mesh = Hydrant();
        break;
    case PropKind::RoofTank:
        mesh = RoofTank();
        break;
    case PropKind::RoofUnit:
        mesh = RoofUnit();
        break;
    case PropKind::Crane:
        mesh = Crane(prop.color);
        break;
    case PropKind::Hedge:
        mesh = Hedge(prop.size.x);
        break;
    case PropKind::Fence:
        mesh = Fence(prop.size.x);
        break;
    case PropKind::Bollard:
        mesh = Bollard();
        break;
    case PropKind::Umbrella:
        mesh = Umbrella(prop.color);
        break;
    case PropKind::Fountain:
        mesh = Fountain();
        break;
    case PropKind::Lighthouse:
        mesh = Lighthouse();
        break;
    case PropKind::Wheel:
        mesh = Wheel();
        break;
    case PropKind::Antenna:
        mesh = Antenna(prop.size.x);
        break;
    case PropKind::Barrier:
        mesh = Barrier();
        break;
    case PropKind::Ship:
        mesh = Ship(prop.color);
        break;
    case PropKind::Sandbags:
        mesh = Sandbags(prop.size.x);
        break;
    case PropKind::Watchtower:
        mesh = Watchtower();
        break;
    case PropKind::Container:
        panel = Container(prop.color);
        break;
    case PropKind::Sign:
        panel = SignBoard(prop.color).Scale(prop.size.x);
        // A sign low over the ground stands on two posts; higher up it hangs on a wall.
        if (prop.position.y < kerbHeight + 4) {
            // The panel is 4 wide and 2 high before scaling, so this sets the posts 0.2 inside its
            // edges. The posts are not scaled afterwards, hence size.x in their own measures.
            const float half = 2 * prop.size.x - 0.2f;
            // The prop's height is added later by place, so it is taken off here and the posts end
            // at the kerb's height. For a sign of size 1 at y = 3 they run from kerbHeight - 3 up
            // to 2, the panel's top.
            mesh = Rod({half, -prop.position.y + kerbHeight, 0}, {half, 2 * prop.size.x, 0}, 0.06f, 6)
                       .Mirror()
                       .Paint(Palette::charcoal, Finish::metal);
        }
        break;
    case PropKind::Billboard:
        panel = Billboard(prop.variant);
        mesh = Beam({-3, 0, 0}, {-3, 3, 0}, 0.2f).Mirror().Paint(Palette::charcoal, Finish::metal);
        break;
    default:
        break;
    }
    // The turn has to come before the move: it goes round the origin, where the feet are, and
    // would otherwise swing the prop away from its position.
    const auto place = [&](Mesh& part) { part.Turn({0, prop.yaw, 0}).Move(prop.position); };
    place(mesh);
    place(panel);
    if (IsLandmark(prop.kind)) {
        const Band plain = FacadeBand(Facade::Plain);
        // Landmarks are coloured by paint but share a mesh with textured walls. Giving all their
        // vertices one point in the middle of the plain band makes the texture the same across
        // them, so the paint shows through evenly.
        for (Vertex& vertex : mesh.vertices)
            vertex.uv = plain.At(0.5f, plain.across / 2);
        textured += mesh;
    } else {
        painted += mesh;
    }
    textured += panel;
    if (const std::optional<Bounds> box = ColliderOf(prop)) {
        // Turned by a whole number of right angles, a box stays a box.
        const Quaternion turn = Euler(0, prop.yaw, 0);
        const Vector3 centre = prop.position + turn * box->center;
        // A quarter turn swaps x and z and may make one negative, and abs removes the sign: a
        // bench of 1.8 by 0.9 by 0.5 becomes 0.5 by 0.9 by 1.8. This relies on yaws in steps of 90
        // degrees.
        const Vector3 size = glm::abs(turn * box->size);
        colliders.push_back({centre, size});
    }
}

} // namespace Content::City
