// The one plan of the city, from which its models, colliders, road graphs, navigation mesh, map and named places are
// all made, so that they cannot disagree. North is +z, east is +x, and the island's middle is the origin.
#pragma once

#include "tools/content/modelling/mesh.h"

#include <map>
#include <string>

namespace Content::City {

using Platform::Vector2Int;

inline constexpr float islandHalf = 400; ///< metres from the middle to the shore
inline constexpr float gridHalf = 600;   ///< the sector grid: 24 sectors of 50
inline constexpr float tileSize = 100;   ///< static geometry is batched per tile of 2 x 2 sectors
inline constexpr float seaLevel = -1.2f; ///< the water's surface
inline constexpr float seaBed = -19;     ///< off the quays and beyond the beach
inline constexpr float kerbHeight = 0.15f;
inline constexpr float pavementWidth = 4;
inline constexpr float beachSlopeTop = -324;    ///< where the sand begins to fall towards the sea
inline constexpr float beachFootHeight = -5.9f; ///< the sand's height at the island's edge
inline constexpr float beachWest = -400;
inline constexpr float beachEast = 200;

/// What the ground is made of, which decides its texture and its navigation area.
enum class Surface { Road, Carriageway, Zebra, Asphalt, Pavement, Grass, Sand, Plaza, Helipad, Concrete, YardEdge };

/// A flat convex quad of ground, raised from its bottom to its corners. `uv` are metres along and across, mapped
/// onto the surface's band of the ground texture.
struct GroundPiece {
    std::array<Vector3, 4> corners; ///< clockwise from above
    std::array<Vector2, 4> uv;
    Surface surface = Surface::Pavement;
    float bottom = -2;           ///< its sides reach down to here, as kerbs, quay walls and the walls of pits
    std::uint8_t sides = 0b1111; ///< of its edges, from corner i to i + 1, one bit each: those that have a side
};

/// An edge of a piece of ground, from its corner `index` to the next.
struct GroundEdge {
    std::size_t piece;
    int index;
};

/// The edges that two pieces share, the same two points met from both sides.
std::vector<std::pair<GroundEdge, GroundEdge>> SharedEdges(const std::vector<GroundPiece>& ground);

enum class Facade { Glass, Office, Brick, Shops, House, Warehouse, Plain, Container };

enum class Roof { Flat, Gable, None };

enum class District { Downtown, OldTown, Houses, Docks, Park, Beach, Military };

/// A box of a building, from `min` to `max`; setbacks and crowns are further boxes.
struct Building {
    /// Its walls, in the order in which `shopFaces` counts them.
    enum Wall { south, east, north, west };

    Vector3 min;
    Vector3 max;
    Facade facade = Facade::Brick;
    Color color = Palette::brick;
    bool shops = false;              ///< shop fronts on the ground floor
    std::uint8_t shopFaces = 0b1111; ///< of the walls, one bit each; the others have plain ground floors
    Roof roof = Roof::Flat;
    bool parapet = true;
    float bridge = 0; ///< clear height of a passage under it, when above 0
    District district = District::OldTown;
};

enum class PropKind {
    Lamp,
    Tree,
    Palm,
    Pine,
    Bench,
    Hydrant,
    Sign,
    RoofTank,
    RoofUnit,
    Billboard,
    Crane,
    Container,
    Hedge,
    Fence,
    Bollard,
    Umbrella,
    Fountain,
    Lighthouse,
    Wheel,
    Antenna,
    Barrier,
    Planter,
    Ship,
    Sandbags,
    Watchtower,
};

struct Prop {
    PropKind kind;
    Vector3 position;
    float yaw = 0;   ///< degrees
    Vector3 size{1}; ///< what a kind takes from it: a container's colour index, a hedge's length...
    Color color = Palette::white;
    int variant = 0;
};

/// A point of a road graph as authored: links both ways, none longer than the bake allows.
struct GraphPoint {
    Vector3 position;
    int lines = 1;
    float speedLimit = std::numeric_limits<float>::max(); ///< km/h
    std::vector<std::pair<int, float>> links;             ///< point and spacer width
};

struct Graph {
    std::vector<GraphPoint> points;

    int Add(Vector3 position, int lines = 1, float speedLimit = std::numeric_limits<float>::max());
    /// Links two points both ways, with points in between where they are far apart.
    void Link(int a, int b, float spacer);
    /// Links the nearest points of separate parts until every point can be reached from every other.
    void JoinParts(float spacer);
    /// The point at `position`, made if there is none within 0.5 m.
    int At(Vector3 position, int lines = 1, float speedLimit = std::numeric_limits<float>::max());
};

struct NamedPlace {
    Vector3 position;
    float yaw = 0;
    bool onLand = true; ///< false for the places away from the city
};

/// A box of sea whose top is the surface.
struct WaterBox {
    Vector2 min;
    Vector2 max;
};

struct Plan {
    std::vector<GroundPiece> ground;
    std::vector<Building> buildings;
    std::vector<Prop> props;
    Graph cars;
    Graph walkers;
    std::map<std::string, NamedPlace> places;
    std::vector<WaterBox> water;
};

/// Made once, the same every time.
const Plan& TheCity();

/// The sea bed at a point: the land's own ground inside the island, falling away beyond its shore.
float SeaBedHeight(Vector2 point);

/// The tile of a point, from 0 at the south-west corner of the grid.
Vector2Int TileOf(Vector2 point);
inline constexpr int tileCount = static_cast<int>(2 * gridHalf / tileSize);

} // namespace Content::City
