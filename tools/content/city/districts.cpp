/*
 * Fills the blocks of the city's plan: it chooses a district from where a block's centre lies,
 * then adds the ground, buildings, props and named places of that kind to the shared Plan. Fill
 * makes a short-lived Filler for one block, with random numbers seeded from the block's position,
 * so the draws in one block do not depend on the others. Blocks with contents of their own are
 * recognised by world coordinates. Slopes and ramps rely on the corner order that Flat gives its
 * pieces. LayBend stands apart and lays the road to the army's gate together with its car lane.
 */
#include "tools/content/city/districts.h"

using namespace Platform;

namespace Content::City::Districts {
namespace {

constexpr float groundTop = kerbHeight;
constexpr float bandAcross = 8; ///< metres of a broad surface's texture band across

/// Which district a block belongs to, by where it lies.
District DistrictOf(const Block& site)
{
    // The centre's y is the world's z. The southern and northern rows are settled first and so
    // take the corners too: a centre at (350, -350) is Docks by the first test, before the eastern
    // one is reached. What passes the four tests lies within 300 metres of the middle both ways.
    const Vector2 c = site.whole.Center();
    if (c.y < -300)
        return c.x < 200 ? District::Beach : District::Docks;
    if (c.y > 300)
        return c.x < 0 ? District::Houses : District::Military;
    if (c.x > 300)
        return c.y < 100 ? District::Docks : District::Military;
    if (c.x < -300)
        return District::OldTown;
    // The grid's six by six blocks, from the south-west.
    static constexpr std::array<std::string_view, 6> rows{
        "HHPPDD", // z -300..-200
        "OOPPOD", // z -200..-100
        "OOTTTD", // z -100..0
        "OOTTTO", // z 0..100
        "OOTTTO", // z 100..200
        "HHHOTM", // z 200..300
    };
    // A centre at (50, -150) gives i = 3 and j = 1, the fourth letter of the second row, P. The
    // tests above let a centre at exactly 300 through, which would count as cell 6, so the clamp
    // holds it in the last one.
    const int i = std::clamp(static_cast<int>((c.x + 300) / 100), 0, 5);
    const int j = std::clamp(static_cast<int>((c.y + 300) / 100), 0, 5);
    switch (rows[j][i]) {
    case 'H':
        return District::Houses;
    case 'P':
        return District::Park;
    case 'D':
        return District::Docks;
    case 'T':
        return District::Downtown;
    case 'M':
        return District::Military;
    default:
        return District::OldTown;
    }
}

// A block keeps its seed as long as its corner stays put. The 1000 keeps both terms positive for
// corners down to -1000, since converting a negative float to an unsigned integer is undefined.
// The factors differ so that swapped coordinates part: (0, 100) gives about 123 million and (100,
// 0) about 113 million.
std::uint64_t SeedOf(const Rect& area)
{
    return static_cast<std::uint64_t>((area.x + 1000) * 7919 + (area.y + 1000) * 104729);
}

// The corners are plan positions, their y being the world's z, and the height counts from
// groundTop rather than from 0. Callers adjust the rest afterwards, such as a crown's bottom or a
// house's roof.
Building Box(Vector2 min, Vector2 max, float height, Facade facade, Color color, District district)
{
    return {.min = {min.x, groundTop, min.y},
            .max = {max.x, groundTop + height, max.y},
            .facade = facade,
            .color = color,
            .district = district};
}

/// A broad surface, cut into strips as wide as its texture band, around a hole if it has one. The ground beside a
/// hole reaches down to the hole's floor, and so makes its walls.
void Lay(Plan& plan, const Rect& area, Surface surface, const std::optional<Rect>& hole = std::nullopt)
{
    // The sides of pieces beside a hole reach down to here. It has to lie below the stairs'
    // landing, 3.2 metres under groundTop, and agrees with the bottoms in MetroStairs; a value
    // above the landing would leave a gap in the pit's walls.
    constexpr float pitBottom = -4.5f;
    for (float z = area.y; z < area.Max().y - 0.01f;) {
        // The strips keep to one grid over the whole city, so that the texture runs on into the next area.
        const float start = bandAcross * std::floor((z + 0.01f) / bandAcross);
        // An area from z = -95 begins in the strip of -96, so its first strip is 7 metres wide and
        // ends at -88; the next ones are a full 8 until the area's edge cuts the last. The 0.01
        // makes a z that rounding left just short of a strip's end count as the next strip, which
        // avoids a sliver.
        const float top = std::min(start + bandAcross, area.Max().y);
        const Rect strip = Rect::FromMinMax({area.x, z}, {area.Max().x, top});
        // Flat measures across from the piece's own edge. Here it is measured from the strip's
        // start instead, so a piece starting at -95 in the strip of -96 begins 1 metre into its
        // band.
        const auto place = [&](GroundPiece piece) {
            for (int i = 0; i < 4; ++i)
                piece.uv[i].y = piece.corners[i].z - start;
            plan.ground.push_back(piece);
        };
        z = top;
        if (!hole || !strip.Overlaps(*hole)) {
            place(Flat(strip, groundTop, surface, false));
            continue;
        }
        // Beside the hole, and above and below it within this strip.
        const auto add = [&](Vector2 min, Vector2 max) {
            // Where the hole begins or ends outside this strip, a part above or below it has no
            // area and is dropped here.
            if (max.x - min.x < 0.01f || max.y - min.y < 0.01f)
                return;
            GroundPiece piece = Flat(Rect::FromMinMax(min, max), groundTop, surface, false);
            piece.bottom = pitBottom;
            place(piece);
        };
        // The first two parts run beside the hole over the strip's full depth, the others fill
        // what is left between them. For a strip from 8 to 16 and a hole from 10 to 21, the third
        // covers 8 to 10, and the fourth would run from 16 to 16 and is dropped. The hole has to
        // lie within the area from west to east, as nothing trims it there.
        add({strip.x, strip.y}, {hole->x, top});
        add({hole->Max().x, strip.y}, {strip.Max().x, top});
        add({hole->x, strip.y}, {hole->Max().x, std::max(strip.y, hole->y)});
        add({hole->x, std::min(top, hole->Max().y)}, {hole->Max().x, top});
    }
}

/// A concrete yard whose edges end in a row of kerb stones and a painted line rather than straight against the
/// pavement. Each side's strip runs between plain corners, so that the texture runs on across every join.
void LayYard(Plan& plan, const Rect& area)
{
    constexpr float edge = 1.5f; ///< the edge's texture band across
    const Vector2 min = area.Min(), max = area.Max();
    // The middle stops 1.5 metres short of the sides and leaves a frame for the edge strips and
    // corner squares, so the pieces do not overlap. The area must therefore be more than 3 metres
    // each way.
    Lay(plan, Rect::FromMinMax(min + Vector2(edge), max - Vector2(edge)), Surface::Concrete);
    const auto strip = [&](Vector2 from, Vector2 to, bool alongZ, bool outerOnFarSide) {
        GroundPiece piece = Flat(Rect::FromMinMax(from, to), groundTop, Surface::YardEdge, alongZ);
        // The outer side belongs at 0 across. Flat puts 0 at the southern or western edge, which
        // is already the outer one for two of the strips; for the northern and eastern ones this
        // turns 1.5 into 0 and 0 into 1.5.
        if (outerOnFarSide)
            for (Vector2& uv : piece.uv)
                uv.y = edge - uv.y;
        plan.ground.push_back(piece);
    };
    strip({min.x + edge, min.y}, {max.x - edge, min.y + edge}, false, false);
    strip({min.x + edge, max.y - edge}, {max.x - edge, max.y}, false, true);
    strip({min.x, min.y + edge}, {min.x + edge, max.y - edge}, true, false);
    strip({max.x - edge, min.y + edge}, {max.x, max.y - edge}, true, true);
    for (const Vector2& corner : {min, Vector2(max.x - edge, min.y), max - Vector2(edge), Vector2(min.x, max.y - edge)})
        Lay(plan, Rect{corner.x, corner.y, edge, edge}, Surface::Concrete);
}

/// Stairs down to a metro station under the street, in a pit running north from `area`'s south edge.
void MetroStairs(Plan& plan, const Rect& pit)
{
    // Sixteen steps take 8 metres of the pit's length and go down 3.2, so a pit must be longer
    // than 8 to have a landing. Metro's is 11, which leaves 3.
    constexpr int steps = 16;
    constexpr float rise = 0.2f, tread = 0.5f;
    for (int k = 0; k < steps; ++k) {
        // With k + 1 the first step already lies one rise below the ground, and the last is level
        // with the landing.
        GroundPiece step = Flat(Rect::FromMinMax({pit.x, pit.y + tread * static_cast<float>(k)},
                                                 {pit.Max().x, pit.y + tread * static_cast<float>(k + 1)}),
                                groundTop - rise * static_cast<float>(k + 1), Surface::Concrete, false);
        step.bottom = -4.5f;
        plan.ground.push_back(step);
    }
    const float landing = groundTop - rise * steps;
    GroundPiece floor =
        Flat(Rect::FromMinMax({pit.x, pit.y + tread * steps}, pit.Max()), landing, Surface::Plaza, false);
    floor.bottom = -4.5f;
    plan.ground.push_back(floor);
    // A sign over the way down, and rails along it.
    plan.props.push_back(
        {PropKind::Sign, {pit.Center().x, groundTop + 2.6f, pit.y - 0.2f}, 180, Vector3(0.8f), Palette::green});
    // A fence runs along x until it is turned, so its length goes into the x size and the yaw of
    // 90 lays it along the pit. The rectangle's height is its extent in z.
    plan.props.push_back({PropKind::Fence, {pit.x - 0.15f, groundTop, pit.Center().y}, 90, Vector3(pit.height, 1, 1)});
    plan.props.push_back(
        {PropKind::Fence, {pit.Max().x + 0.15f, groundTop, pit.Center().y}, 90, Vector3(pit.height, 1, 1)});
}

/// A metro station's way down, named for where it begins.
void Metro(Plan& plan, const std::string& name, Vector2 entrance)
{
    // The entrance is the middle of the pit's southern edge; the pit is 3.2 metres wide and runs
    // 11 north. This builds the stairs but not the hole, so the caller must also give Lay the
    // MetroPit of the same entrance, or the ground would cover them. The named place lies 1.5
    // metres in front, on level ground.
    const Rect pit = Rect::FromMinMax(entrance - Vector2(1.6f, 0), entrance + Vector2(1.6f, 11));
    MetroStairs(plan, pit);
    plan.places[name] = {{entrance.x, groundTop, entrance.y - 1.5f}, 0};
}

// Must stay the same rectangle that Metro puts its stairs into, since the hole in the ground is
// cut from this one.
Rect MetroPit(Vector2 entrance)
{
    return Rect::FromMinMax(entrance - Vector2(1.6f, 0), entrance + Vector2(1.6f, 11));
}

// Works on one block and is thrown away afterwards. The methods draw from one sequence of random
// numbers in the order they run, so a draw added or left out changes what comes later in the same
// block, but nothing in other blocks.
class Filler {
public:
    Filler(Plan& plan, const Block& site) : plan(plan), site(site), random(SeedOf(site.whole)) {}

    void Fill()
    {
        switch (DistrictOf(site)) {
        case District::Downtown:
            Downtown();
            break;
        case District::OldTown:
            OldTown();
            break;
        case District::Houses:
            Houses();
            break;
        case District::Docks:
            Docks();
            break;
        case District::Park:
            Park();
            break;
        case District::Beach:
            Beach();
            break;
        case District::Military:
            Military();
            break;
        }
    }

private:
    const Rect& inner() const { return site.inner; }

    void Add(Building building) { plan.buildings.push_back(building); }
    void Prop(PropKind kind, Vector3 position, float yaw = 0, Vector3 size = Vector3(1), Color color = Palette::white)
    {
        plan.props.push_back({kind, position, yaw, size, color});
    }
    // A name used twice keeps its later position, because the entry is overwritten.
    void Place(const std::string& name, Vector2 at, float yaw = 0)
    {
        plan.places[name] = {{at.x, groundTop, at.y}, yaw};
    }
    // Picks out a particular block by a point inside it. If the plan's blocks move or merge, the
    // points passed here need looking over, as whichever block contains them gets the special
    // contents.
    bool Is(float x, float z) const { return site.whole.Contains({x, z}); }

    /// Lamps are already along the kerbs; between them stand trees, and now and then a bench or a hydrant.
    void StreetTrees(PropKind kind = PropKind::Tree)
    {
        const Rect& b = site.block;
        const float in = 0.7f; // from the kerb, clear of the walkers in the middle of the pavement
        const auto row = [&](Vector2 from, Vector2 to, float facing) {
            // A row starts 10 metres in from the block's corner. On one of 80 metres, trees stand
            // at 18, 42 and 66 and benches may stand at 30 and 54, halfway between; the last 10
            // metres get neither. A row must have some length, since `at` divides by it.
            const float length = Distance(from, to);
            const auto at = [&](float along) {
                const Vector2 point = Lerp(from, to, along / length);
                return Vector3(point.x, groundTop, point.y);
            };
            for (float along = 18; along < length - 10; along += 24)
                Prop(kind, at(along), random.Range(0.0f, 360.0f), Vector3(random.Range(0.85f, 1.15f)));
            for (float along = 30; along < length - 10; along += 24)
                if (random.Chance(0.3f))
                    Prop(PropKind::Bench, at(along) + Vector3(0, 0, 0), facing);
            Prop(PropKind::Hydrant, at(6), 0);
        };
        // Sides without a street get no row. The last number turns the benches towards their
        // street, 0 being north and 90 east.
        if (site.streetSouth)
            row({b.x + 10, b.y + in}, {b.Max().x - 10, b.y + in}, 180);
        if (site.streetNorth)
            row({b.x + 10, b.Max().y - in}, {b.Max().x - 10, b.Max().y - in}, 0);
        if (site.streetWest)
            row({b.x + in, b.y + 10}, {b.x + in, b.Max().y - 10}, 270);
        if (site.streetEast)
            row({b.Max().x - in, b.y + 10}, {b.Max().x - in, b.Max().y - 10}, 90);
    }

    void RoofClutter(const Building& top)
    {
        // Tank and unit stand 4 to 5 metres in from opposite corners, so on a roof under 10 metres
        // they would crowd each other. Their draws are separate: a large roof has both in 42 of
        // 100 cases and neither in 12.
        const Vector3 size = top.max - top.min;
        if (size.x < 10 || size.z < 10)
            return;
        const float y = top.max.y;
        if (random.Chance(0.6f))
            Prop(PropKind::RoofTank, {top.min.x + 4, y, top.min.z + 4}, 0, Vector3(1), Palette::wood);
        if (random.Chance(0.7f))
            Prop(PropKind::RoofUnit, {top.max.x - 4, y, top.max.z - 5}, 90);
    }

    // ---------------------------------------------------------------- downtown

    void Downtown()
    {
        Lay(plan, inner(), Surface::Plaza);
        StreetTrees();
        const Rect& r = inner();
        const Vector2 m = r.Center();
        constexpr float alley = 8;
        static constexpr std::array<Color, 6> tints{Palette::sky,  Palette::white, Palette::concrete,
                                                    Palette::sand, Palette::mint,  Palette::cream};
        const auto tower = [&](Vector2 min, Vector2 max, float height) {
            const Facade facade = random.Chance(0.5f) ? Facade::Glass : Facade::Office;
            const Color color = tints[random.Range(0, static_cast<int>(tints.size()))];
            Building body = Box(min, max, height, facade, color, District::Downtown);
            body.shops = true;
            Add(body);
            // Both sides must exceed 22 metres so that, with 5 taken off all round, the crown is
            // still more than 12 wide and its roof passes the size test in RoofClutter.
            if (height > 55 && max.x - min.x > 22 && max.y - min.y > 22) {
                // A set-back crown, with a ledge to land on.
                Building crown = Box(min + Vector2(5), max - Vector2(5), 0, facade, color, District::Downtown);
                // Box starts a building on the ground, so the crown is made without height and
                // then lifted onto the body's roof.
                crown.min.y = body.max.y;
                crown.max.y = body.max.y + random.Range(8.0f, 14.0f);
                Add(crown);
                RoofClutter(crown);
                if (random.Chance(0.4f))
                    Prop(PropKind::Antenna, {(min.x + max.x) / 2, crown.max.y, (min.y + max.y) / 2});
            } else {
                RoofClutter(body);
            }
        };

        // This adds a place and carries on to the ordinary layouts, unlike the two blocks below,
        // which return with a layout of their own.
        if (Is(150, 150))
            Place("Property 3", {r.Center().x, r.y - 2}, 180);
        if (Is(50, 50)) {
            // The tallest tower of the city, with a spire to steer by.
            tower({r.x + 6, r.y + 6}, {r.Max().x - 30, r.Max().y - 30}, 74);
            // The tower runs from 6 metres inside the western edge to 30 inside the eastern one,
            // so its middle is half of the two edges' sum less 24, and likewise in z.
            Prop(PropKind::Antenna, {(r.x + r.Max().x - 24) / 2, groundTop + 88, (r.y + r.Max().y - 24) / 2}, 0,
                 Vector3(2.5f));
            Add(Box({r.Max().x - 22, r.y}, {r.Max().x, r.y + 40}, 18, Facade::Office, Palette::white,
                    District::Downtown));
            return;
        }
        if (Is(-50, -50)) {
            // The police headquarters and its yard.
            Building station = Box({r.x, r.Max().y - 30}, {r.x + 50, r.Max().y}, 18, Facade::Office, Palette::blue,
                                   District::Downtown);
            Add(station);
            // The station's front wall lies 30 metres from the northern edge. The sign hangs 0.3
            // metres off it, clear of its face, and the place is 6 metres before it in the yard.
            Prop(PropKind::Sign, {r.x + 25, groundTop + 14, r.Max().y - 30.3f}, 180, Vector3(1), Palette::blue);
            Place("Police 1", {r.x + 25, r.Max().y - 36}, 180);
            Place("Parking 1", {r.x + 20, r.y + 14}, 90);
            Place("Parking 2", {r.x + 20, r.y + 24}, 90);
            tower({r.Max().x - 34, r.y}, {r.Max().x, r.Max().y}, 62);
            return;
        }
        // The remaining blocks take one of three layouts, in which neighbouring towers stand at
        // least 8 metres apart.
        switch (random.Range(0, 3)) {
        case 0: {
            // In a width of 80, two towers get (80 - 8) / 2 = 36 metres each and the second starts
            // at 44.
            const float w = (r.width - alley) / 2, d = (r.height - alley) / 2;
            for (int a = 0; a < 2; ++a)
                for (int b = 0; b < 2; ++b) {
                    const Vector2 min{r.x + static_cast<float>(a) * (w + alley),
                                      r.y + static_cast<float>(b) * (d + alley)};
                    tower(min, min + Vector2(w, d), random.Range(34.0f, 80.0f));
                }
            break;
        }
        case 1:
            // The first tower reaches 6 metres past the middle both ways, so its two neighbours
            // begin 6 + 8 = 14 past it, and the last one starts 14 east and 8 north of the middle.
            tower(r.Min(), {m.x + 6, m.y + 6}, random.Range(60.0f, 88.0f));
            tower({m.x + 6 + alley, r.y}, {r.Max().x, m.y}, random.Range(24.0f, 40.0f));
            tower({r.x, m.y + 6 + alley}, {m.x, r.Max().y}, random.Range(20.0f, 36.0f));
            tower({m.x + 6 + alley, m.y + alley}, r.Max(), random.Range(40.0f, 70.0f));
            break;
        default:
            tower(r.Min(), {r.Max().x, m.y - alley / 2}, random.Range(30.0f, 56.0f));
            tower({r.x, m.y + alley / 2}, {m.x - alley / 2, r.Max().y}, random.Range(50.0f, 86.0f));
            tower({m.x + alley / 2, m.y + alley / 2}, r.Max(), random.Range(26.0f, 44.0f));
            break;
        }
    }

    // ---------------------------------------------------------------- old town

    void OldTown()
    {
        const Rect& r = inner();
        // Has to be known before the ground is laid, since the pit's hole is cut as part of that.
        // Metro then builds the stairs from the same entrance.
        const bool metro = Is(-350, -150);
        const Vector2 entrance{r.x + 14, r.y + 20};
        Lay(plan, r, Surface::Plaza, metro ? std::optional(MetroPit(entrance)) : std::nullopt);
        StreetTrees();
        // Blocks that start west of -300 lie on the shore and get a promenade in place of the rows
        // of houses.
        if (site.whole.x < -300) {
            if (metro)
                Metro(plan, "Metro 1", entrance);
            Waterfront();
            return;
        }
        static constexpr std::array<Color, 7> bricks{Palette::brick,  Palette::coral, Palette::sand, Palette::cream,
                                                     Palette::orange, Palette::olive, Palette::brown};
        constexpr float depth = 14;
        // A row of houses along one side of the block; its shops face `street`, a wall of `Building::shopFaces`.
        const auto row = [&](Vector2 from, Vector2 to, bool alongX, bool gap, bool bridge, int street) {
            // `from` and `to` are opposite corners of the row: one axis gives its length, the
            // other its depth. Without a gap, gapAt is -100, which no house can span.
            const float length = alongX ? to.x - from.x : to.y - from.y;
            const float gapAt = gap ? length * 0.5f : -100;
            float at = 0;
            while (at < length - 1) {
                float width = std::min(random.Range(11.0f, 20.0f), length - at);
                // A remainder under 8 metres is too narrow for a house and joins this one. In a
                // row of 40 whose first house takes 15, a draw of 18 would leave 7, so the second
                // house takes the whole 25.
                if (length - at - width < 8)
                    width = length - at;
                // The house that spans the row's middle gives way to two halves with 6 metres
                // between them; of 16 metres, 5 remain on either side. At 10 or less the halves
                // would be 2 metres at best, so such a house stays whole and the row has no alley.
                const bool isGap = at <= gapAt && at + width > gapAt && width > 10;
                const float height = random.Range(15.0f, 28.0f);
                const Color color = bricks[random.Range(0, static_cast<int>(bricks.size()))];
                // Height and colour are drawn before this, so the parts of a divided house match,
                // while shops are drawn anew for each part. `a` and `b` are distances along the
                // row.
                const auto part = [&](float a, float b) {
                    const Vector2 min = alongX ? Vector2(from.x + a, from.y) : Vector2(from.x, from.y + a);
                    const Vector2 max = alongX ? Vector2(from.x + b, to.y) : Vector2(to.x, from.y + b);
                    Building building = Box(min, max, height, Facade::Brick, color, District::OldTown);
                    building.shops = random.Chance(0.7f);
                    building.shopFaces = static_cast<std::uint8_t>(1 << street);
                    return building;
                };
                if (isGap) {
                    // An alley into the yard; one of them runs under a house.
                    const float middle = at + width / 2;
                    Add(part(at, middle - 3));
                    Add(part(middle + 3, at + width));
                    if (bridge) {
                        Building over = part(middle - 3, middle + 3);
                        // The house over the alley begins 3.5 metres up and is open below, so
                        // there is no ground floor to hold shops.
                        over.bridge = 3.5f;
                        over.shops = false;
                        Add(over);
                    }
                } else {
                    const Building building = part(at, at + width);
                    Add(building);
                    RoofClutter(building);
                    if (random.Chance(0.12f))
                        Prop(PropKind::Billboard,
                             {(building.min.x + building.max.x) / 2, building.max.y,
                              (building.min.z + building.max.z) / 2},
                             alongX ? 0.0f : 90.0f, Vector3(1), Palette::white);
                }
                at += width;
            }
        };
        const bool bridge = Is(-150, 50);
        if (Is(-250, 150))
            Landmark("Hospital 1", Palette::white, Palette::red);
        else if (Is(-250, -150))
            Landmark("Police 2", Palette::sky, Palette::blue);
        else
            row(r.Min(), {r.Max().x, r.y + depth}, true, true, bridge, Building::south);
        row({r.x, r.Max().y - depth}, r.Max(), true, false, false, Building::north);
        // The side rows begin and end 14 metres in, as the long rows already fill the corners.
        row({r.x, r.y + depth}, {r.x + depth, r.Max().y - depth}, false, true, false, Building::west);
        row({r.Max().x - depth, r.y + depth}, {r.Max().x, r.Max().y - depth}, false, false, false, Building::east);
        // The yard.
        const Rect yard = Rect::FromMinMax(r.Min() + Vector2(depth + 4), r.Max() - Vector2(depth + 4));
        // The yard starts 18 metres in, 4 behind the houses. This block's yard is given over to
        // the ledges, so the method returns before random trees and a bench could stand among
        // them. The start lies in the middle of the southern pavement.
        if (bridge) {
            TrainingYard(yard);
            Place("Hero Start", {r.Center().x, site.block.y + pavementWidth / 2}, 90);
            return;
        }
        // Across the boulevard from where play begins, a house is being done up behind a netted scaffold.
        if (Is(-150, -50))
            Place("Scaffold", {r.Center().x + 5, r.Max().y + 1.1f}, 0);
        if (Is(-250, 50)) {
            Prop(PropKind::Sign, {r.Center().x, groundTop + 5, r.y - 0.3f}, 180, Vector3(1.4f), Palette::pink);
            Place("Night Club", {r.Center().x, r.y - 2}, 180);
        }
        if (Is(250, 150))
            Place("Property 2", {r.Center().x, r.y - 2}, 180);

        for (int k = 0; k < 3; ++k)
            Prop(PropKind::Tree, {random.Range(yard.x, yard.Max().x), groundTop, random.Range(yard.y, yard.Max().y)},
                 random.Range(0.0f, 360.0f));
        Prop(PropKind::Bench, {yard.Center().x, groundTop, yard.Center().y}, 0);
    }

    /// A public building along the block's front, with its sign over the door.
    void Landmark(const std::string& name, Color wall, Color sign)
    {
        // The front stands where the houses' fronts would be and goes back 20 metres. The sign
        // hangs 0.3 metres off the wall so as not to sink into it, and the named place lies 2
        // metres before it.
        const Rect& r = inner();
        Building front = Box(r.Min(), {r.Max().x, r.y + 20}, 18, Facade::Office, wall, District::OldTown);
        Add(front);
        RoofClutter(front);
        Prop(PropKind::Sign, {r.Center().x, groundTop + 13, r.y - 0.3f}, 180, Vector3(1.4f), sign);
        Place(name, {r.Center().x, r.y - 2}, 180);
    }

    /// Ledges of three heights to vault onto or jump at, and a low roof to duck under.
    void TrainingYard(const Rect& yard)
    {
        const Vector2 m = yard.Center();
        const std::array<float, 3> heights{0.7f, 1.2f, 2.5f};
        for (int k = 0; k < 3; ++k) {
            // Offsets of -14, -6 and 2 put the ledges 8 metres apart; at 5 metres wide they leave
            // 3 between neighbours. They begin 5.5 metres north of the yard's middle, and the
            // place "Ledges" lies 3.5 metres before them.
            const Vector2 at = m + Vector2(-14 + 8 * static_cast<float>(k), 8);
            Building ledge = Box(at - Vector2(2.5f), at + Vector2(2.5f), heights[k], Facade::Plain, Palette::concrete,
                                 District::OldTown);
            ledge.parapet = false;
            Add(ledge);
        }
        Building canopy =
            Box(m + Vector2(4, -14), m + Vector2(16, -4), 2.5f, Facade::Plain, Palette::wood, District::OldTown);
        // The solid part begins at 2.2 metres, so the canopy is a slab 0.3 thick with room to pass
        // below.
        canopy.bridge = 2.2f;
        canopy.parapet = false;
        Add(canopy);
        for (const Vector2& corner :
             {Vector2(4.2f, -13.8f), Vector2(15.8f, -13.8f), Vector2(4.2f, -4.2f), Vector2(15.8f, -4.2f)}) {
            // The posts reach just to the canopy's underside. They are 0.4 metres thick with
            // centres 0.2 inside its edges, so their outer faces are flush with it.
            Building post = Box(m + corner - Vector2(0.2f), m + corner + Vector2(0.2f), 2.2f, Facade::Plain,
                                Palette::wood, District::OldTown);
            post.parapet = false;
            Add(post);
        }
        plan.places["Ledges"] = {{m.x, groundTop, m.y + 2}, 0};
    }

    /// A promenade on the west shore, with a lighthouse.
    void Waterfront()
    {
        const Rect& r = inner();
        for (float z = r.y + 8; z < r.Max().y - 4; z += 16) {
            Prop(PropKind::Lamp, {r.x + 1.5f, groundTop, z}, 90);
            Prop(PropKind::Bollard, {r.x + 0.6f, groundTop, z + 8});
            // A bench appears where z, cut to whole metres, is a multiple of 32. The block's
            // position in the world therefore decides which lamps get one, and at most every
            // second lamp does.
            if (static_cast<int>(z) % 32 == 0)
                Prop(PropKind::Bench, {r.x + 4, groundTop, z + 4}, 90);
        }
        if (Is(-350, 50)) {
            Prop(PropKind::Lighthouse, {r.x + 14, groundTop, r.Center().y});
            return;
        }
        // One height serves the whole block, while colours are drawn for each warehouse. They are
        // 26 metres long and start 34 apart, which leaves 8 between them.
        const float height = random.Range(15.0f, 20.0f);
        for (float z = r.y + 6; z < r.Max().y - 20; z += 34)
            Add(Box({r.Max().x - 34, z}, {r.Max().x - 2, z + 26}, height, Facade::Warehouse,
                    random.Chance(0.5f) ? Palette::teal : Palette::coral, District::OldTown));
    }

    // ---------------------------------------------------------------- houses

    void Houses()
    {
        const Rect& r = inner();
        Lay(plan, r, Surface::Grass);
        StreetTrees(PropKind::Tree);
        static constexpr std::array<Color, 6> walls{Palette::cream, Palette::white, Palette::mint,
                                                    Palette::sky,   Palette::coral, Palette::sand};
        // Houses face the streets on both long sides, with gardens behind.
        // A house stands back from its street with a hedge in front and a tree in the garden behind.
        const auto lot = [&](Vector2 front, Vector2 toStreet) {
            // `front` is a point on the street's side of the plot and `toStreet` a unit vector out
            // of the block. With front at z = 0, toStreet (0, -1) and a depth of 8, the house
            // takes 6 to 14, the hedge stands at 0.6 and the garden's tree at 19.
            const Color color = walls[random.Range(0, static_cast<int>(walls.size()))];
            const float w = random.Range(9.0f, 12.0f), d = random.Range(8.0f, 10.0f);
            const Vector2 centre = front - toStreet * (6 + d / 2);
            // The width faces the street, so for a street at the side it lies along z.
            const Vector2 half = toStreet.x != 0 ? Vector2(d / 2, w / 2) : Vector2(w / 2, d / 2);
            Building house =
                Box(centre - half, centre + half, random.Range(5.5f, 7.0f), Facade::House, color, District::Houses);
            house.roof = Roof::Gable;
            house.parapet = false;
            Add(house);
            const Vector2 hedge = front - toStreet * 0.6f;
            Prop(PropKind::Hedge, {hedge.x, groundTop, hedge.y}, toStreet.x != 0 ? 90.0f : 0.0f, Vector3(16, 1, 1),
                 Palette::green);
            const Vector2 garden = centre - toStreet * (d / 2 + 5);
            Prop(PropKind::Tree, {garden.x, groundTop, garden.y}, random.Range(0.0f, 360.0f));
        };
        constexpr float spacing = 20;
        // x is the middle of a plot 20 metres wide. Houses are at most 12 wide, which leaves 8 or
        // more between neighbours.
        for (float x = r.x + 10; x < r.Max().x - 9; x += spacing) {
            if (site.streetSouth || site.whole.y < -300)
                lot({x, r.y}, {0, -1});
            if (site.streetNorth)
                lot({x, r.Max().y}, {0, 1});
            else if (r.height > 60 && !site.streetSouth)
                lot({x, r.Max().y - 20}, {0, 1});
        }
        // Along the streets at the sides, between the rows at the ends.
        const float sideTo = site.streetNorth ? r.Max().y - 30 : r.Max().y - 12;
        // Side plots start 32 metres in, past the southern row's gardens, whose trees stand up to
        // 21 metres from the street. A northern row needs similar room at the other end, hence the
        // 30; without one, 12 is enough.
        for (float z = r.y + 32; z < sideTo; z += spacing) {
            if (site.streetWest)
                lot({r.x, z}, {-1, 0});
            if (site.streetEast)
                lot({r.Max().x, z}, {1, 0});
        }
        if (site.whole.y >= 300)
            Shore(r);
        if (Is(-250, 250))
            Place("Property 1", {r.x + 10, r.y - 2}, 180);
        if (Is(-350, 350))
            Place("Parking 3", {r.Center().x, r.y - 2}, 90);
    }

    /// The lawn along the northern shore: trees, and benches that look out to sea.
    void Shore(const Rect& r)
    {
        const float from = r.y + 40;
        // Eight positions are tried and a rejected one is not drawn again, so a lawn with streets
        // at its sides tends to get fewer trees. The 24 metres cover a side plot's house, which
        // ends at most 16 metres in, and its garden tree at up to 21.
        for (int k = 0; k < 8; ++k) {
            const Vector2 at{random.Range(r.x + 4, r.Max().x - 4), random.Range(from, r.Max().y - 10)};
            // Clear of the houses along the streets at the sides.
            if ((site.streetWest && at.x < r.x + 24) || (site.streetEast && at.x > r.Max().x - 24))
                continue;
            Prop(random.Chance(0.5f) ? PropKind::Pine : PropKind::Tree, {at.x, groundTop, at.y},
                 random.Range(0.0f, 360.0f), Vector3(random.Range(0.9f, 1.3f)));
        }
        for (float x = r.x + 12; x < r.Max().x - 8; x += 30) {
            Prop(PropKind::Bench, {x, groundTop, r.Max().y - 4}, 0);
            Prop(PropKind::Lamp, {x + 6, groundTop, r.Max().y - 2}, 0);
        }
    }

    // ---------------------------------------------------------------- docks

    void Docks()
    {
        const Rect& r = inner();
        LayYard(plan, r);
        static constexpr std::array<Color, 6> boxes{Palette::red,    Palette::blue,  Palette::teal,
                                                    Palette::orange, Palette::olive, Palette::yellow};
        const auto stack = [&](Vector2 at, int rows, int columns) {
            // `rows` run along x at 3 metres and `columns` along z at 6.5. The number of tiers is
            // drawn for each pile and the colour for each container. A third tier stands 2 * 2.6 =
            // 5.2 metres above the ground.
            for (int a = 0; a < rows; ++a)
                for (int b = 0; b < columns; ++b) {
                    const int tiers = random.Range(1, 4);
                    for (int t = 0; t < tiers; ++t)
                        Prop(PropKind::Container,
                             {at.x + static_cast<float>(a) * 3.0f, groundTop + static_cast<float>(t) * 2.6f,
                              at.y + static_cast<float>(b) * 6.5f},
                             0, Vector3(1), boxes[random.Range(0, static_cast<int>(boxes.size()))]);
                }
        };
        // Blocks whose inner area starts at 355 or further east lie on the quay and get no
        // warehouse. The tests inside use x = 380, which is well within that column.
        if (r.x >= 355) {
            // The quay: cranes over the water's edge, and bollards to moor by.
            for (float z = r.y + 20; z < r.Max().y - 10; z += 70)
                Prop(PropKind::Crane, {r.Max().x - 8, groundTop, z}, 0, Vector3(1), Palette::orange);
            for (float z = r.y + 4; z < r.Max().y; z += 12)
                Prop(PropKind::Bollard, {r.Max().x - 0.8f, groundTop, z});
            stack({r.x + 4, r.y + 40}, 3, 3);
            if (Is(380, -250))
                Place("Port 1", {r.Max().x - 4, -250}, 90);
            if (Is(380, 50)) {
                Place("Port 2", {r.Max().x - 4, 50}, 90);
                // The ship floats 9 metres out from the island's edge, so its height is seaLevel
                // and not groundTop.
                plan.props.push_back({PropKind::Ship, {islandHalf + 9, seaLevel, -10}, 0, Vector3(1), Palette::navy});
            }
            if (Is(380, -150)) {
                Slipway(r);
                Place("Tank", {r.x + 6, -135}, 90);
            }
            return;
        }
        if (site.whole.y < -300) {
            // South quay: the shore ramp down to the water, and boats' moorings.
            for (float x = r.x + 4; x < r.Max().x; x += 12)
                Prop(PropKind::Bollard, {x, groundTop, r.y + 0.8f});
            stack({r.x + 10, r.y + 10}, 4, 2);
            return;
        }
        const float height = random.Range(10.0f, 14.0f);
        const float w = std::min(r.width - 8, 40.0f);
        Add(Box({r.x + 2, r.y + 4}, {r.x + 2 + w, r.y + 30}, height, Facade::Warehouse,
                random.Chance(0.5f) ? Palette::steel : Palette::teal, District::Docks));
        // Containers start 42 metres in, 12 behind the warehouse, and three columns of 6.5 take
        // 19.5 more, so shallower yards go without. A width of 80 gives (80 - 10) / 3 = 23 rows; a
        // very narrow block still gets one.
        if (r.height > 60)
            stack({r.x + 4, r.y + 42}, std::max(1, static_cast<int>((r.width - 10) / 3.0f)), 3);
        if (Is(250, -250)) {
            Place("Garage", {r.x + 2 + w / 2, r.y + 33}, 0);
            // A ramp to jump a car from.
            plan.ground.push_back(Wedge(Rect::FromMinMax({r.Max().x - 10, r.y + 40}, {r.Max().x - 4, r.y + 52}), 1.6f));
        }
        if (Is(250, -150))
            Place("Hospital 2", {r.x + 2 + w / 2, r.y - 2}, 180);
    }

    /// A ground piece rising northwards from the ground to `rise` above it.
    static GroundPiece Wedge(const Rect& area, float rise)
    {
        // Corners 1 and 2 are the northern ones in Flat's order. The southern edge stays at
        // groundTop, so there is no step where a car drives on.
        GroundPiece piece = Flat(area, groundTop, Surface::Concrete, true);
        piece.corners[1].y += rise;
        piece.corners[2].y += rise;
        return piece;
    }

    void Slipway(const Rect& r)
    {
        // It runs east off the quay and into the sea, deep enough to float a boat off.
        const Rect way = Rect::FromMinMax({r.Max().x - 2, -168}, {islandHalf + 26, -156});
        GroundPiece piece = Flat(way, groundTop, Surface::Concrete, false);
        // Corners 2 and 3 are the eastern ones, so the slope falls towards the sea. It starts 2
        // metres inside the quay's edge at the yard's own level, which leaves no gap at the join.
        // Its z values are fixed in the world and fit just the block that holds (380, -150).
        piece.corners[2].y = piece.corners[3].y = -4.5f;
        piece.bottom = seaBed;
        plan.ground.push_back(piece);
        Place("Slipway", {r.Max().x - 4, -162}, 90);
    }

    // ---------------------------------------------------------------- park

    void Park()
    {
        const Rect& r = inner();
        const Vector2 m = r.Center();
        const bool metro = Is(-50, -150);
        const Vector2 entrance = m + Vector2(17, 8);
        Lay(plan, r, Surface::Grass, metro ? std::optional(MetroPit(entrance)) : std::nullopt);
        if (metro)
            Metro(plan, "Metro 2", entrance);
        // Paths a little above the lawn, through the middle and round a fountain.
        const float top = groundTop + 0.03f;
        // The 0.03 metres keep the paths out of the grass's plane, where the two surfaces would
        // flicker through each other. The path from west to east runs unbroken; the other two stop
        // at its edges, 2 metres from the middle, so that pavement does not overlap pavement.
        plan.ground.push_back(
            Flat(Rect::FromMinMax({r.x, m.y - 2}, {r.Max().x, m.y + 2}), top, Surface::Pavement, false));
        plan.ground.push_back(Flat(Rect::FromMinMax({m.x - 2, r.y}, {m.x + 2, m.y - 2}), top, Surface::Pavement, true));
        plan.ground.push_back(
            Flat(Rect::FromMinMax({m.x - 2, m.y + 2}, {m.x + 2, r.Max().y}), top, Surface::Pavement, true));
        Prop(PropKind::Fountain, {m.x, top, m.y});
        // Benches north of the path are turned by 180 and those south of it by 0, so both look at
        // the path.
        for (const float side : {-1.0f, 1.0f}) {
            Prop(PropKind::Bench, {m.x + side * 12, top, m.y + 3.2f}, 180);
            Prop(PropKind::Bench, {m.x + side * 12, top, m.y - 3.2f}, 0);
            Prop(PropKind::Lamp, {m.x + side * 20, top, m.y + 2.6f}, 180);
        }
        for (int k = 0; k < 26; ++k) {
            const Vector2 at{random.Range(r.x + 3, r.Max().x - 3), random.Range(r.y + 3, r.Max().y - 3)};
            // A rejected position is given up without another try, so there are at most 26 trees.
            // Five metres clear the paths, which reach 2 from their middle line, and 14 clear the
            // fountain. The point 5 metres past the entrance is near the middle of the pit, whose
            // corners are about 6.2 metres from it at most.
            if (std::abs(at.x - m.x) < 5 || std::abs(at.y - m.y) < 5 || Distance(at, m) < 14 ||
                (metro && Distance(at, entrance + Vector2(0, 5)) < 9))
                continue;
            Prop(random.Chance(0.3f) ? PropKind::Pine : PropKind::Tree, {at.x, groundTop, at.y},
                 random.Range(0.0f, 360.0f), Vector3(random.Range(0.9f, 1.4f)));
        }
        // The walkers' way through the park joins its pavements.
        const float in = pavementWidth / 2;
        // Half a pavement's width in from the block's edges is the middle of the western and
        // eastern pavements. The two links meet at a point in the middle of the park.
        const int west = plan.walkers.At({site.block.x + in, groundTop, m.y}, 3);
        const int east = plan.walkers.At({site.block.Max().x - in, groundTop, m.y}, 3);
        const int middle = plan.walkers.At({m.x, top, m.y}, 3);
        plan.walkers.Link(west, middle, 0);
        plan.walkers.Link(middle, east, 0);
        if (Is(50, -250))
            Place("Boss Start", {m.x, m.y + 10}, 0);
    }

    // ---------------------------------------------------------------- beach

    void Beach()
    {
        const Rect& r = inner();
        // Promenade, dry sand, then the slope into the sea.
        const bool metro = Is(-50, -350);
        const Vector2 entrance{r.Center().x + 20, beachSlopeTop + 2};
        // The pit starts 2 metres above the slope and is 11 long, so it can reach from the sand
        // into the promenade. The same hole therefore goes to both calls, and strips it does not
        // touch are laid whole.
        const std::optional<Rect> hole = metro ? std::optional(MetroPit(entrance)) : std::nullopt;
        Lay(plan, Rect::FromMinMax({r.x, r.Max().y - 8}, r.Max()), Surface::Plaza, hole);
        Lay(plan, Rect::FromMinMax({r.x, beachSlopeTop}, {r.Max().x, r.Max().y - 8}), Surface::Sand, hole);
        if (metro)
            Metro(plan, "Metro 3", entrance);
        // The slope keeps to the strips of the sand above it, as far as the island's edge, which lies on their grid.
        for (float z0 = -islandHalf; z0 < beachSlopeTop - 0.01f; z0 += bandAcross) {
            const float z1 = std::min(z0 + bandAcross, beachSlopeTop);
            GroundPiece piece = Flat(Rect::FromMinMax({r.x, z0}, {r.Max().x, z1}), groundTop, Surface::Sand, false);
            // Flat's height is replaced at all four corners, 0 and 3 being on the seaward side. A
            // strip's upper edge and the next one's lower edge ask BeachHeight for the same z, so
            // they meet without a crack.
            piece.corners[0].y = piece.corners[3].y = BeachHeight(z0);
            piece.corners[1].y = piece.corners[2].y = BeachHeight(z1);
            piece.bottom = seaBed;
            plan.ground.push_back(piece);
        }
        // Palms stand 22 metres apart with a lamp halfway between. An umbrella falls within 10
        // metres east of its palm's x, on the level sand 2 to 8 metres beyond the slope.
        for (float x = r.x + 8; x < r.Max().x - 4; x += 22) {
            Prop(PropKind::Palm, {x, groundTop, r.Max().y - 10}, random.Range(0.0f, 360.0f),
                 Vector3(random.Range(0.9f, 1.2f)));
            Prop(PropKind::Lamp, {x + 11, groundTop, r.Max().y - 0.8f}, 180);
            Prop(PropKind::Umbrella,
                 {x + random.Range(0.0f, 10.0f), groundTop, beachSlopeTop + random.Range(2.0f, 8.0f)}, 0, Vector3(1),
                 random.Chance(0.5f) ? Palette::red : Palette::yellow);
        }
        if (Is(-150, -350))
            Prop(PropKind::Wheel, {r.Center().x, groundTop, r.Max().y - 20});
        if (Is(50, -350))
            Place("Beach", {r.Center().x, r.Max().y - 4}, 180);
    }

    // ---------------------------------------------------------------- army

    void Military()
    {
        const Rect& r = inner();
        // The comparison is exact, so it holds for a block that starts at x = 0 and z = 300 and
        // for no other.
        if (site.whole.x == 0 && site.whole.y == 300) {
            // The lawn that the lane to the gate crosses.
            Lay(plan, r, Surface::Grass);
            for (int k = 0; k < 10; ++k)
                Prop(PropKind::Pine,
                     {random.Range(r.x + 40, r.Max().x - 4), groundTop, random.Range(r.y + 4, r.y + 40)},
                     random.Range(0.0f, 360.0f), Vector3(random.Range(0.9f, 1.3f)));
            // Shore plants its trees from 40 metres in, so starting it 30 metres further north
            // puts them at least 70 metres from the lawn's southern edge, past the lane at z =
            // 355.
            Shore(Rect::FromMinMax({r.x, r.y + 30}, r.Max()));
            return;
        }
        LayYard(plan, r);
        // The fence along the yard's edge on the city's side.
        if (site.streetSouth)
            for (float x = r.x; x < r.Max().x; x += 10)
                Prop(PropKind::Fence, {x + 5, groundTop, r.y + 0.3f}, 0, Vector3(10, 1, 1));
        // A guard tower over the corner by the city.
        Prop(PropKind::Watchtower, {r.x + 4, groundTop, r.y + 4}, 0);
        if (Is(150, 350)) {
            // The pad is 16 metres square and lies just above the yard, for the same reason as the
            // park's paths. Its middle is (18, 22) from the corner, where the place is, and the
            // lamps stand 2 metres outside its corners both ways.
            plan.ground.push_back(Flat(Rect::FromMinMax({r.x + 10, r.y + 14}, {r.x + 26, r.y + 30}), groundTop + 0.03f,
                                       Surface::Helipad, false));
            Place("Helipad", {r.x + 18, r.y + 22}, 0);
            for (const Vector2& corner : {Vector2(8, 12), Vector2(28, 12), Vector2(28, 32), Vector2(8, 32)})
                Prop(PropKind::Lamp, {r.x + corner.x, groundTop, r.y + corner.y}, corner.y < 20 ? 0 : 180);
            Add(Box({r.x + 40, r.y + 10}, {r.x + 80, r.y + 40}, 12, Facade::Warehouse, Palette::olive,
                    District::Military));
            Supplies({r.x + 42, r.y + 50}, 6);
            Supplies({r.x + 4, r.y + 44}, 3);
            Sandbags({r.x + 18, r.y + 46}, 0);
            Sandbags({r.x + 33, r.y + 7}, 180);
            Prop(PropKind::Antenna, {r.x + 86, groundTop, r.y + 44}, 0, Vector3(1.4f));
            return;
        }
        // Two blocks share this layout. Positions are counted from the corner of the inner area,
        // so both are built alike apart from the random stacks.
        if (Is(250, 350) || Is(350, 350)) {
            Add(Box({r.x + 6, r.y + 10}, {r.x + 36, r.y + 22}, 8, Facade::Plain, Palette::olive, District::Military));
            Add(Box({r.x + 6, r.y + 34}, {r.x + 36, r.y + 46}, 8, Facade::Plain, Palette::olive, District::Military));
            // The parade ground between the barracks and the depot, lit from its edges.
            for (float z = r.y + 8; z < r.y + 50; z += 14)
                Prop(PropKind::Lamp, {r.x + 42, groundTop, z}, 90);
            Supplies({r.x + 52, r.y + 10}, 5);
            Sandbags({r.x + 60, r.y + 38}, 0);
            Sandbags({r.x + 60, r.y + 46}, 90);
            return;
        }
        Add(Box({r.x + 6, r.y + 6}, {r.Max().x - 6, r.y + 26}, 15, Facade::Office, Palette::olive, District::Military));
        // A width of 80 gives (80 - 24) / 3.2 = 17.5, so 17 columns; a narrow block still gets 2.
        Supplies({r.x + 12, r.y + 34}, std::max(2, static_cast<int>((r.width - 24) / 3.2f)));
        Sandbags({r.Max().x - 14, r.y + 50}, 0);
    }

    /// A depot of olive and sand containers, `columns` side by side, some stacked.
    void Supplies(Vector2 at, int columns)
    {
        for (int a = 0; a < columns; ++a) {
            // Drawn for each column, so the tops are uneven. `at` marks the depot's southern side,
            // 3 metres before the containers' own positions.
            const int tiers = random.Range(1, 3);
            for (int t = 0; t < tiers; ++t)
                Prop(PropKind::Container,
                     {at.x + static_cast<float>(a) * 3.2f, groundTop + static_cast<float>(t) * 2.6f, at.y + 3}, 0,
                     Vector3(1), random.Chance(0.7f) ? Palette::olive : Palette::sand);
        }
    }

    /// A post of sandbags: a wall with a shorter one at each end, open towards +z turned by `yaw`.
    void Sandbags(Vector2 at, float yaw)
    {
        const Quaternion turn = Euler(0, yaw, 0);
        const auto put = [&](Vector3 offset, float angle, float length) {
            // The offset is turned by the post's yaw, and a piece gets that yaw on top of its own
            // angle, so the three walls keep together however the post is turned.
            Prop(PropKind::Sandbags, Vector3(at.x, groundTop, at.y) + turn * offset, yaw + angle,
                 Vector3(length, 1, 1));
        };
        // The side walls are 2.5 metres long and centred 1.3 forward, so they start about level
        // with the main wall and stand just outside its ends at 2.5.
        put({0, 0, 0}, 0, 5);
        put({-2.7f, 0, 1.3f}, 90, 2.5f);
        put({2.7f, 0, 1.3f}, 90, 2.5f);
    }

    static float BeachHeight(float z)
    {
        // t is 0 at the top of the slope and 1 at the island's edge, so the height falls in a
        // straight line from groundTop to beachFootHeight. Nothing clamps it; Beach asks for z
        // between these two ends.
        const float t = (beachSlopeTop - z) / (beachSlopeTop + islandHalf);
        return Lerp(groundTop, beachFootHeight, t);
    }

    Plan& plan;
    const Block& site;
    RandomGenerator random;
};

} // namespace

// The corners go south-west, north-west, north-east, south-east, and callers raise or lower them
// by index, so this order must not change. Texture coordinates are in metres: along is the world
// coordinate, so neighbouring pieces continue each other, and across starts at 0. An area of x
// 10..20 and z 5..8 laid along x gives (10, 0), (10, 3), (20, 3) and (20, 0).
GroundPiece Flat(const Rect& area, float height, Surface surface, bool alongZ)
{
    const Vector2 min = area.Min(), max = area.Max();
    GroundPiece piece;
    piece.surface = surface;
    piece.corners = {Vector3(min.x, height, min.y), Vector3(min.x, height, max.y), Vector3(max.x, height, max.y),
                     Vector3(max.x, height, min.y)};
    for (int i = 0; i < 4; ++i) {
        const Vector3 c = piece.corners[i];
        piece.uv[i] = alongZ ? Vector2(c.z, c.x - min.x) : Vector2(c.x, c.z - min.y);
    }
    return piece;
}

// The kerb is at 0 across in the texture. Flat puts 0 at the southern or western edge, so a kerb
// on the other side needs the direction reversed: on a strip 4 metres wide, 4 becomes 0 and 0
// becomes 4.
GroundPiece Pavement(const Rect& area, bool alongZ, bool kerbOnFarSide)
{
    GroundPiece piece = Flat(area, kerbHeight, Surface::Pavement, alongZ);
    if (kerbOnFarSide)
        for (Vector2& uv : piece.uv)
            uv.y = (alongZ ? area.width : area.height) - uv.y;
    return piece;
}

// Adds to the plan without looking for what is already there, so a block must be filled once; a
// second call would double its contents.
void Fill(Plan& plan, const Block& block)
{
    Filler(plan, block).Fill();
}

void LayBend(Plan& plan)
{
    // From the end of the avenue's spur a quarter circle turns east to the gate.
    constexpr Vector2 centre{25, 330};
    // The centre lies one radius east of the spur's end, so the curve starts at (0, 330) heading
    // north and ends at (25, 355) heading east. The 0.02 metres lift the road out of the lawn's
    // plane.
    constexpr float radius = 25, half = 4, height = kerbHeight + 0.02f;
    constexpr int steps = 8;
    // The new lane is chained on from the graph's point at the end of the spur.
    int previous = plan.cars.At({0, 0, 330});
    float along = centre.y; // the spur's texture runs on round the bend
    for (int k = 0; k < steps; ++k) {
        // Angles run from 180 degrees, west of the centre, down to 90, north of it, in steps of
        // 11.25.
        const float a0 = glm::radians(180 - 90.0f * static_cast<float>(k) / steps);
        const float a1 = glm::radians(180 - 90.0f * static_cast<float>(k + 1) / steps);
        const Vector2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        // The length of the arc along the road's middle line, about 4.9 metres, by which the
        // texture advances at each step.
        const float length = radius * glm::radians(90.0f / steps);
        GroundPiece piece;
        piece.surface = Surface::Road;
        const Vector2 i0 = centre + d0 * (radius - half), o0 = centre + d0 * (radius + half);
        const Vector2 i1 = centre + d1 * (radius - half), o1 = centre + d1 * (radius + half);
        // Outer start, outer end, inner end, inner start: the same way round as in Flat, as the
        // first step shows, where the outer start is the south-western corner. Across, the texture
        // runs from 0 outside to 8 inside.
        piece.corners = {Vector3(o0.x, height, o0.y), Vector3(o1.x, height, o1.y), Vector3(i1.x, height, i1.y),
                         Vector3(i0.x, height, i0.y)};
        piece.uv = {Vector2(along, 0), Vector2(along + length, 0), Vector2(along + length, 2 * half),
                    Vector2(along, 2 * half)};
        plan.ground.push_back(piece);
        along += length;
        // The lane takes every second step, which gives four points 22.5 degrees apart, the last
        // of them exactly at the curve's end.
        if (k % 2 == 1) {
            const int point = plan.cars.Add({centre.x + d1.x * radius, 0, centre.y + d1.y * radius}, 1, 30);
            plan.cars.Link(previous, point, 0.5f);
            previous = point;
        }
    }
    constexpr float gate = 96;
    const float lane = centre.y + radius;
    GroundPiece straight =
        Flat(Rect::FromMinMax({centre.x, lane - half}, {gate, lane + half}), height, Surface::Road, false);
    // Flat starts the texture at x = 25, but the curve left off at about 330 + 39.3 = 369.3.
    // Adding the difference joins the two without a jump.
    for (Vector2& uv : straight.uv)
        uv.x += along - centre.x;
    plan.ground.push_back(straight);
    // The lane ends 2 metres before the barrier and links back to the curve's last point.
    const int end = plan.cars.Add({gate - 2, 0, lane}, 1, 30);
    plan.cars.Link(previous, end, 0.5f);
    plan.props.push_back({PropKind::Barrier, {gate, height, lane}, 90});
    plan.places["Army Gate"] = {{gate - 8, height, lane}, 90};
}

} // namespace Content::City::Districts
