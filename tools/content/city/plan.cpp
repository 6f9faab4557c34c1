// The streets, blocks and places of the city. The districts fill the blocks in districts.cpp.
#include "tools/content/city/plan.h"

#include "tools/content/city/districts.h"

#include <set>

using namespace Platform;

namespace Content::City {
namespace {

constexpr std::array<float, 7> gridLines{-300, -200, -100, 0, 100, 200, 300};
constexpr float docksRoad = 360; ///< the road along the quays, east of the grid
constexpr float gapBetweenPoints = 0.5f;
constexpr float closeEnd = 386;  ///< where the close of houses ends, by the sea
constexpr float bendStart = 330; ///< where the lane to the army's gate begins to bend
constexpr float zebra = 4;       ///< metres of crossing beside each junction
constexpr float laneOverLawn = kerbHeight + 0.02f;

/// Splits the links of the authored graph as the bake does: n = floor(d / 50) points in between.
constexpr float longestLink = 50;

} // namespace

int Graph::Add(Vector3 position, int lines, float speedLimit)
{
    points.push_back({position, lines, speedLimit, {}});
    return static_cast<int>(points.size()) - 1;
}

int Graph::At(Vector3 position, int lines, float speedLimit)
{
    for (std::size_t i = 0; i < points.size(); ++i)
        if (Distance(points[i].position, position) < gapBetweenPoints) {
            points[i].lines = std::max(points[i].lines, lines);
            points[i].speedLimit = std::min(points[i].speedLimit, speedLimit);
            return static_cast<int>(i);
        }
    return Add(position, lines, speedLimit);
}

void Graph::Link(int a, int b, float spacer)
{
    if (a == b)
        return;
    const Vector3 from = points[a].position;
    const Vector3 to = points[b].position;
    const float distance = Distance(from, to);
    const int inserted = static_cast<int>(distance / longestLink);
    int previous = a;
    for (int k = 1; k <= inserted; ++k) {
        const int point =
            Add(Lerp(from, to, static_cast<float>(k) / static_cast<float>(inserted + 1)), points[a].lines);
        points[previous].links.emplace_back(point, spacer);
        points[point].links.emplace_back(previous, spacer);
        previous = point;
    }
    points[previous].links.emplace_back(b, spacer);
    points[b].links.emplace_back(previous, spacer);
}

void Graph::JoinParts(float spacer)
{
    for (;;) {
        // Label every point with the part it belongs to.
        std::vector<int> part(points.size(), -1);
        int parts = 0;
        for (std::size_t start = 0; start < points.size(); ++start) {
            if (part[start] >= 0)
                continue;
            std::vector<int> open{static_cast<int>(start)};
            part[start] = parts;
            while (!open.empty()) {
                const int point = open.back();
                open.pop_back();
                for (const auto& [next, width] : points[point].links)
                    if (part[next] < 0) {
                        part[next] = parts;
                        open.push_back(next);
                    }
            }
            ++parts;
        }
        if (parts <= 1)
            return;
        // Join the first part to whichever point of another lies nearest.
        std::pair<int, int> best{-1, -1};
        float nearest = std::numeric_limits<float>::infinity();
        for (std::size_t a = 0; a < points.size(); ++a) {
            if (part[a] != 0)
                continue;
            for (std::size_t b = 0; b < points.size(); ++b) {
                const float distance = Distance(points[a].position, points[b].position);
                if (part[b] != 0 && distance < nearest) {
                    nearest = distance;
                    best = {static_cast<int>(a), static_cast<int>(b)};
                }
            }
        }
        Link(best.first, best.second, spacer);
    }
}

Vector2Int TileOf(Vector2 point)
{
    const auto index = [](float coordinate) {
        return std::clamp(static_cast<int>(std::floor((coordinate + gridHalf) / tileSize)), 0, tileCount - 1);
    };
    return {index(point.x), index(point.y)};
}

std::vector<std::pair<GroundEdge, GroundEdge>> SharedEdges(const std::vector<GroundPiece>& ground)
{
    // To the millimetre, so that the sums that placed two corners need not agree to the last bit.
    const auto key = [](Vector3 a, Vector3 b) {
        const auto mm = [](float v) { return static_cast<long>(std::lround(v * 1000)); };
        return std::array{mm(a.x), mm(a.y), mm(a.z), mm(b.x), mm(b.y), mm(b.z)};
    };
    std::map<std::array<long, 6>, GroundEdge> unmatched;
    std::vector<std::pair<GroundEdge, GroundEdge>> shared;
    for (std::size_t piece = 0; piece < ground.size(); ++piece)
        for (int i = 0; i < 4; ++i) {
            const Vector3 a = ground[piece].corners[i], b = ground[piece].corners[(i + 1) % 4];
            if (Distance(a, b) < 0.01f)
                continue;
            if (const auto other = unmatched.find(key(b, a)); other != unmatched.end()) {
                shared.emplace_back(other->second, GroundEdge{piece, i});
                unmatched.erase(other);
            } else {
                unmatched.emplace(key(a, b), GroundEdge{piece, i});
            }
        }
    return shared;
}

float SeaBedHeight(Vector2 point)
{
    // The beach slopes gently into the sea and on under it; off every other shore the bed drops at once.
    const bool beach = point.x > beachWest && point.x < beachEast && point.y < beachSlopeTop;
    const float outside = std::max({std::abs(point.x) - islandHalf, std::abs(point.y) - islandHalf, 0.0f});
    if (beach && point.y >= -islandHalf)
        return Lerp(kerbHeight, beachFootHeight, (beachSlopeTop - point.y) / (beachSlopeTop + islandHalf));
    if (beach)
        return std::max(beachFootHeight - outside * 0.35f, seaBed);
    return outside > 0 ? seaBed : 0.0f;
}

namespace {

/// Lays out the streets of the grid, their junctions, pavements and the car and walker graphs, and hands each block
/// to its district.
class Planner {
public:
    explicit Planner(Plan& plan) : plan(plan) {}

    void Make()
    {
        LayStreets();
        LayJunctions();
        LayBlocks();
        LaySpurs();
        LayWater();
        NamePlaces();
        CoverSectors();
        DropSharedSides();
        plan.cars.JoinParts(0.5f);
        plan.walkers.JoinParts(0);
    }

private:
    struct Street {
        bool alongZ; ///< runs north-south, at x = line
        float line;
        float from;
        float to;
        bool wide;
        float speedLimit;
        float height = 0; ///< a lane laid over a lawn stands a little above it
    };

    static float HalfWidth(bool wide) { return wide ? 8 : 4; }
    static float Spacer(bool wide) { return wide ? 1.5f : 0.5f; }

    /// Whether a street runs along the line `line` (x for north-south ones) at the coordinate `at`.
    const Street* StreetAt(bool alongZ, float line, float at) const
    {
        for (const Street& street : streets)
            if (street.alongZ == alongZ && street.line == line && at >= street.from - 0.01f && at <= street.to + 0.01f)
                return &street;
        return nullptr;
    }

    float HalfWidthAt(bool alongZ, float line, float at) const
    {
        const Street* street = StreetAt(alongZ, line, at);
        return street ? HalfWidth(street->wide) : 0;
    }

    void LayStreets()
    {
        for (const float line : gridLines) {
            const float limit = line == 0 ? 60 : (line < -50 ? 50 : 40);
            // A close of houses leaves the grid northwards as a dead end.
            streets.push_back({true, line, -300, line == -200 ? closeEnd : 300, line == 0, limit});
            if (line == -200) {
                // The park takes the middle of this street.
                streets.push_back({false, line, -300, -100, false, 50});
                streets.push_back({false, line, 100, 300, false, 40});
            } else {
                const float east = line <= 100 ? docksRoad : 300;
                streets.push_back({false, line, -300, east, line == 0, limit});
            }
        }
        streets.push_back({true, docksRoad, -300, 100, false, 50});
        streets.push_back({true, 0, 300, bendStart, false, 30, laneOverLawn});

        for (const Street& street : streets)
            LayStreet(street);
    }

    /// The coordinates along a street at which other streets cross it, and its ends.
    std::vector<float> CrossingsOf(const Street& street) const
    {
        std::vector<float> crossings{street.from, street.to};
        for (const Street& other : streets)
            if (other.alongZ != street.alongZ && other.line >= street.from - 0.01f && other.line <= street.to + 0.01f &&
                street.line >= other.from - 0.01f && street.line <= other.to + 0.01f)
                crossings.push_back(other.line);
        std::ranges::sort(crossings);
        crossings.erase(std::unique(crossings.begin(), crossings.end()), crossings.end());
        return crossings;
    }

    Vector3 OnStreet(const Street& street, float at, float across = 0, float y = 0) const
    {
        return street.alongZ ? Vector3(street.line + across, y, at) : Vector3(at, y, street.line + across);
    }

    void LayStreet(const Street& street)
    {
        const std::vector<float> crossings = CrossingsOf(street);
        const int lines = street.wide ? 2 : 1;
        int previous = -1;
        for (const float at : crossings) {
            const int point = plan.cars.At(OnStreet(street, at), lines, street.speedLimit);
            if (previous >= 0)
                plan.cars.Link(previous, point, Spacer(street.wide));
            previous = point;
        }

        // The road between junctions: crossings at both ends, lanes in the middle.
        const float half = HalfWidth(street.wide);
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            const float start = crossings[i] + HalfWidthAt(!street.alongZ, crossings[i], street.line);
            const float end = crossings[i + 1] - HalfWidthAt(!street.alongZ, crossings[i + 1], street.line);
            const float zebraStart = IsJunction(street, crossings[i]) ? zebra : 0;
            const float zebraEnd = IsJunction(street, crossings[i + 1]) ? zebra : 0;
            RoadStrip(street, start, start + zebraStart, Surface::Zebra);
            RoadStrip(street, start + zebraStart, end - zebraEnd, street.wide ? Surface::Carriageway : Surface::Road);
            RoadStrip(street, end - zebraEnd, end, Surface::Zebra);
            AddLamps(street, start + zebraStart, end - zebraEnd, half);
        }
    }

    bool IsJunction(const Street& street, float at) const { return StreetAt(!street.alongZ, at, street.line); }

    /// Ground across a street between two coordinates along it.
    void RoadStrip(const Street& street, float from, float to, Surface surface)
    {
        // No crossing is painted where a street ends without a junction.
        if (std::abs(to - from) < 0.01f)
            return;
        const float half = HalfWidth(street.wide);
        if (surface == Surface::Carriageway) {
            // Two carriageways of two lanes with a planted median between them.
            const float median = Spacer(street.wide);
            Strip(street, from, to, median, half, Surface::Carriageway, 0, false);
            Strip(street, from, to, -half, -median, Surface::Carriageway, 0, true);
            Strip(street, from, to, -median, median, Surface::Grass, kerbHeight, false);
            return;
        }
        if (surface == Surface::Zebra) {
            // The stripes run along the street, so the texture runs across it.
            const float a = std::min(from, to), b = std::max(from, to);
            const Vector2 min = street.alongZ ? Vector2(street.line - half, a) : Vector2(a, street.line - half);
            const Vector2 max = street.alongZ ? Vector2(street.line + half, b) : Vector2(b, street.line + half);
            plan.ground.push_back(
                Districts::Flat(Rect::FromMinMax(min, max), street.height, Surface::Zebra, !street.alongZ));
            return;
        }
        Strip(street, from, to, -half, half, surface, 0, false);
    }

    /// A piece of a street from `from` to `to` along it, and from `left` to `right` across it. The texture's width
    /// runs from the side at `left`, or from `right` when `flipped`.
    void Strip(const Street& street, float from, float to, float left, float right, Surface surface, float height,
               bool flipped)
    {
        if (to - from < 0.01f)
            return;
        const Vector2 min = street.alongZ ? Vector2(street.line + left, from) : Vector2(from, street.line + left);
        const Vector2 max = street.alongZ ? Vector2(street.line + right, to) : Vector2(to, street.line + right);
        GroundPiece piece = Districts::Flat(Rect::FromMinMax(min, max), street.height + height, surface, street.alongZ);
        if (flipped)
            for (Vector2& uv : piece.uv)
                uv.y = (right - left) - uv.y;
        plan.ground.push_back(piece);
    }

    void AddLamps(const Street& street, float from, float to, float half)
    {
        const float offset = half + 0.6f;
        for (float at = from + 6; at < to - 4; at += 24)
            for (const float side : {-1.0f, 1.0f}) {
                const float yaw = street.alongZ ? (side > 0 ? 270.0f : 90.0f) : (side > 0 ? 180.0f : 0.0f);
                plan.props.push_back({PropKind::Lamp, OnStreet(street, at, side * offset, kerbHeight), yaw});
            }
    }

    void LayJunctions()
    {
        std::vector<Vector2> laid;
        for (const Street& street : streets) {
            if (!street.alongZ)
                continue;
            for (const float at : CrossingsOf(street)) {
                const float halfX = HalfWidthAt(true, street.line, at);
                const float halfZ = HalfWidthAt(false, at, street.line);
                const Vector2 middle{street.line, at};
                if (halfZ == 0 || std::ranges::find(laid, middle) != laid.end())
                    continue;
                laid.push_back(middle);
                plan.ground.push_back(
                    Districts::Flat(Rect::FromMinMax(middle - Vector2(halfX, halfZ), middle + Vector2(halfX, halfZ)), 0,
                                    Surface::Asphalt, false));
            }
        }
    }

    /// Every rectangle between the lines is a block: pavements along its streets, and its district inside.
    void LayBlocks()
    {
        std::vector<float> xs{-islandHalf};
        std::vector<float> zs{-islandHalf};
        for (const float line : gridLines) {
            xs.push_back(line);
            zs.push_back(line);
        }
        xs.push_back(docksRoad);
        xs.push_back(islandHalf);
        zs.push_back(islandHalf);

        for (std::size_t i = 0; i + 1 < xs.size(); ++i)
            for (std::size_t j = 0; j + 1 < zs.size(); ++j)
                LayBlock(xs[i], xs[i + 1], zs[j], zs[j + 1]);
    }

    void LayBlock(float west, float east, float south, float north)
    {
        const Vector2 middle{(west + east) / 2, (south + north) / 2};
        // How far each side is set back by its street, and whether it has a pavement.
        const float inWest = HalfWidthAt(true, west, middle.y);
        const float inEast = HalfWidthAt(true, east, middle.y);
        const float inSouth = HalfWidthAt(false, south, middle.x);
        const float inNorth = HalfWidthAt(false, north, middle.x);
        const Rect block = Rect::FromMinMax({west + inWest, south + inSouth}, {east - inEast, north - inNorth});

        const auto pavement = [](float inset) { return inset > 0 ? pavementWidth : 0.0f; };
        const Rect inner = Rect::FromMinMax(block.Min() + Vector2(pavement(inWest), pavement(inSouth)),
                                            block.Max() - Vector2(pavement(inEast), pavement(inNorth)));
        LayPavements(block, inner, inWest > 0, inEast > 0, inSouth > 0, inNorth > 0);

        Districts::Block site{.whole = Rect::FromMinMax({west, south}, {east, north}),
                              .block = block,
                              .inner = inner,
                              .streetWest = inWest > 0,
                              .streetEast = inEast > 0,
                              .streetSouth = inSouth > 0,
                              .streetNorth = inNorth > 0};
        Districts::Fill(plan, site);
    }

    void LayPavements(const Rect& block, const Rect& inner, bool west, bool east, bool south, bool north)
    {
        // The south and north strips run the block's whole width; the west and east ones fit between them.
        if (south)
            plan.ground.push_back(
                Districts::Pavement(Rect::FromMinMax(block.Min(), {block.Max().x, inner.y}), false, false));
        if (north)
            plan.ground.push_back(
                Districts::Pavement(Rect::FromMinMax({block.x, inner.Max().y}, block.Max()), false, true));
        if (west)
            plan.ground.push_back(
                Districts::Pavement(Rect::FromMinMax({block.x, inner.y}, {inner.x, inner.Max().y}), true, false));
        if (east)
            plan.ground.push_back(Districts::Pavement(
                Rect::FromMinMax({inner.Max().x, inner.y}, {block.Max().x, inner.Max().y}), true, true));
        LayWalkway(block, west, east, south, north);
    }

    /// Walkers go round every block along the middle of its pavements, and cross at the corners.
    void LayWalkway(const Rect& block, bool west, bool east, bool south, bool north)
    {
        if (!(west || east || south || north))
            return;
        const float in = pavementWidth / 2;
        const Vector2 min = block.Min() + Vector2(in), max = block.Max() - Vector2(in);
        const std::array<Vector2, 4> corners{min, Vector2(max.x, min.y), max, Vector2(min.x, max.y)};
        const std::array<bool, 4> sides{south, east, north, west}; // from each corner to the next
        for (int side = 0; side < 4; ++side) {
            if (!sides[side])
                continue;
            const Vector2 a = corners[side], b = corners[(side + 1) % 4];
            const int steps = std::max(1, static_cast<int>(std::round(Distance(a, b) / 15)));
            int previous = Walker(a);
            for (int k = 1; k <= steps; ++k) {
                const int point = Walker(Lerp(a, b, static_cast<float>(k) / static_cast<float>(steps)));
                plan.walkers.Link(previous, point, 0);
                previous = point;
            }
        }
    }

    int Walker(Vector2 at) { return plan.walkers.At({at.x, kerbHeight, at.y}, 3); }

    /// Zebra crossings join the corners of neighbouring blocks across each street, beside the junctions.
    void LayCrossings()
    {
        for (const Street& street : streets) {
            const std::vector<float> crossings = CrossingsOf(street);
            const float half = HalfWidth(street.wide) + pavementWidth / 2;
            for (const float at : crossings) {
                const float side = HalfWidthAt(!street.alongZ, at, street.line) + pavementWidth / 2;
                for (const float along : {at - side, at + side}) {
                    const Vector3 a = OnStreet(street, along, -half, kerbHeight);
                    const Vector3 b = OnStreet(street, along, half, kerbHeight);
                    const int from = FindWalker(a), to = FindWalker(b);
                    if (from >= 0 && to >= 0)
                        plan.walkers.Link(from, to, 0);
                }
            }
        }
    }

    int FindWalker(Vector3 at) const
    {
        for (std::size_t i = 0; i < plan.walkers.points.size(); ++i)
            if (Distance(plan.walkers.points[i].position, at) < gapBetweenPoints)
                return static_cast<int>(i);
        return -1;
    }

    void LaySpurs()
    {
        LayCrossings();
        Districts::LayBend(plan);
        // The close ends in a square to turn in.
        plan.ground.push_back(
            Districts::Flat(Rect::FromMinMax({-209, closeEnd}, {-191, islandHalf}), 0, Surface::Asphalt, false));
    }

    void LayWater()
    {
        // Where the beach's slope passes below the surface.
        const float shoreline =
            beachSlopeTop - (beachSlopeTop + islandHalf) * (kerbHeight - seaLevel) / (kerbHeight - beachFootHeight);
        plan.water = {
            {{-gridHalf, -gridHalf}, {gridHalf, -islandHalf}},     {{-gridHalf, islandHalf}, {gridHalf, gridHalf}},
            {{-gridHalf, -islandHalf}, {-islandHalf, islandHalf}}, {{islandHalf, -islandHalf}, {gridHalf, islandHalf}},
            {{beachWest, -islandHalf}, {beachEast, shoreline}},
        };
    }

    /// A walker looks for its next point in its own sector only, so every sector that a road crosses gets one, a few
    /// steps from the road towards the sector's middle.
    void CoverSectors()
    {
        constexpr float sector = 50, step = 5.5f;
        const auto sectorOf = [](Vector3 p) { return Vector2Int(glm::floor(Vector2(p.x, p.z) / sector)); };
        std::set<std::pair<int, int>> walkable;
        for (const GraphPoint& point : plan.walkers.points) {
            const Vector2Int s = sectorOf(point.position);
            walkable.insert({s.x, s.y});
        }
        for (std::size_t i = 0; i < plan.cars.points.size(); ++i) {
            const Vector3 at = plan.cars.points[i].position;
            const Vector2Int s = sectorOf(at);
            if (walkable.contains({s.x, s.y}))
                continue;
            const Vector2 middle = (Vector2(s) + Vector2(0.5f)) * sector;
            const Vector2 towards = glm::sign(middle - Vector2(at.x, at.z)) * step;
            plan.walkers.Add({at.x + towards.x, kerbHeight, at.z + towards.y}, 3);
            walkable.insert({s.x, s.y});
        }
    }

    /// Where two pieces meet level, their sides would stand back to back under the surface and flicker through it.
    void DropSharedSides()
    {
        for (const auto& [one, other] : SharedEdges(plan.ground))
            for (const GroundEdge& edge : {one, other})
                plan.ground[edge.piece].sides &= static_cast<std::uint8_t>(~(1u << edge.index));
    }

    void NamePlaces()
    {
        // The junctions with traffic lights, the four crossings of side streets round the middle, whose lanes the
        // one set of lights fits; the avenue's crossings either side of the middle and the boulevard's to the west;
        // and where the kinds of passer-by gather.
        const std::array<Vector2, 4> lights{Vector2(100, 100), Vector2(-100, 100), Vector2(100, -100),
                                            Vector2(-100, -100)};
        for (std::size_t i = 0; i < lights.size(); ++i)
            plan.places[fmt::format("Lights {}", i + 1)] = {{lights[i].x, 0, lights[i].y}, 0};
        plan.places["North Crossing"] = {{0, 0, 100}, 0};
        plan.places["South Crossing"] = {{0, 0, -100}, 0};
        plan.places["West Crossing"] = {{-100, 0, 0}, 0};
        plan.places["Crowd Downtown"] = {{100, 0, 50}, 0};
        plan.places["Crowd Old Town"] = {{-200, 0, -100}, 0};
        plan.places["Crowd Houses"] = {{-200, 0, 300}, 0};
        plan.places["Crowd Docks"] = {{300, 0, -200}, 0};
        plan.places["Fast Spawn"] = {{100, 0, 100}, 0};
        // Away from the city, for scenes of their own.
        plan.places["Show Room"] = {{0, 0, -3000}, 0, false};
        plan.places["Boss Arena 1"] = {{3000, 0, 0}, 270, false};
        plan.places["Boss Arena 2"] = {{-3000, 0, 0}, 90, false};
    }

    Plan& plan;
    std::vector<Street> streets;
};

} // namespace

const Plan& TheCity()
{
    static const Plan city = [] {
        Plan plan;
        Planner(plan).Make();
        return plan;
    }();
    return city;
}

} // namespace Content::City
