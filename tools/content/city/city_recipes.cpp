// Everything the city is made of, written from its one plan: the tiles' models, the scene template that gathers them
// with the sea, the two road maps, the named places, the navigation mesh and the map picture.
#include "tools/content/city/atlas.h"
#include "tools/content/city/tile.h"
#include "tools/content/modelling/model.h"

#include "platform/navmesh/navmesh_bake.h"

using namespace Platform;

namespace Content::City {
namespace {

// Colliders reach as far as their tile does; this limit goes to the renderer of the Props node
// alone, so a lamp that is no longer drawn still blocks the way.
constexpr float propsDrawnTo = 180; ///< metres; further away only ground, buildings and the sea are drawn
constexpr int mapPixels = 1024;

std::string Json(Vector3 v)
{
    return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", v.x, v.y, v.z);
}

std::string TileName(Vector2Int index)
{
    return fmt::format("tile_{}_{}", index.x, index.y);
}

// Returns the fields without a leading comma, and an empty string for no boxes, so the caller adds
// the comma when there is something to join. Keys in one JSON object must differ, so the first box
// is "BoxCollider" and the second "BoxCollider#2". `extra` lands inside a box's object straight
// after the size and has to bring its own comma.
std::string Colliders(const std::vector<Bounds>& boxes, std::string_view extra = {})
{
    std::string json;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        fmt::format_to(std::back_inserter(json), R"({}"BoxCollider{}": {{"center": {}, "size": {}{}}})", i ? ", " : "",
                       i ? fmt::format("#{}", i + 1) : "", Json(boxes[i].center), Json(boxes[i].size), extra);
    return json;
}

// Cuts one tile out of the shared plan and makes a node for each kind of content it has; an empty
// kind leaves no node. A node's data is a run of JSON fields without enclosing braces. The path
// built here has to match the one TileRow writes to, because the ground's collider refers back to
// the mesh inside that same file.
Model TileModel(Vector2Int index)
{
    const Tile tile = BuildTile(TheCity(), index);
    const std::string path = fmt::format("models/city/{}.glb", TileName(index));
    Model model;
    const Material ground{.name = "city/ground", .texture = "ground.png"};
    const Material facades{.name = "city/facades", .texture = "facades.png", .fields = R"("shader": "Facade")"};
    if (!tile.ground.vertices.empty()) {
        Node& node = model.Add("Ground", tile.ground, {}, ground);
        node.data = fmt::format(R"("layer": "Terrain", "MeshCollider": {{"mesh": "@{}#Ground"}})", path);
    }
    if (!tile.walls.vertices.empty() || !tile.buildingBoxes.empty()) {
        Node& node = model.Add("Buildings", tile.walls, {}, facades);
        node.data = R"("layer": "SimpleStaticObject")" +
                    (tile.buildingBoxes.empty() ? "" : ", " + Colliders(tile.buildingBoxes));
    }
    if (!tile.props.vertices.empty()) {
        Node& node = model.Add("Props", tile.props);
        node.data = fmt::format(R"("layer": "ComplexStaticObject", "MeshRenderer": {{"maxDistance": {}}}{})",
                                propsDrawnTo, tile.propBoxes.empty() ? "" : ", " + Colliders(tile.propBoxes));
    }
    // This node has no mesh, just one sphere per crown. The spheres follow other fields, so the
    // text of each starts with a comma, unlike that of Colliders.
    if (!tile.crowns.empty()) {
        std::string colliders;
        for (std::size_t i = 0; i < tile.crowns.size(); ++i)
            fmt::format_to(std::back_inserter(colliders), R"(, "SphereCollider{}": {{"center": {}, "radius": {:.3f}}})",
                           i ? fmt::format("#{}", i + 1) : "", Json(tile.crowns[i].centre), tile.crowns[i].radius);
        // The chase camera of a car sweeps past street trees too fast to be worth pulling in for.
        model.Add("Crowns").data =
            R"("layer": "CameraOnly", "IgnoreCollision": {"NeededCameraMods": ["ThirdPersonVehicle"]})" + colliders;
    }
    // The node is the surface to look at and sets no collider; the trigger boxes that make the sea
    // water come from CityTemplate.
    if (!tile.water.vertices.empty())
        model.Add("Water", tile.water, {}, {.name = "materials/water"});
    return model;
}

/// One recipe for each row of tiles, so that the build makes them side by side.
struct TileRow {
    int row;

    void operator()(Output& output) const
    {
        for (int column = 0; column < tileCount; ++column) {
            const Vector2Int index{column, row};
            output.Write(fmt::format("models/city/{}.glb", TileName(index)), TileModel(index).ToGlb());
        }
    }
};

std::vector<std::unique_ptr<Recipe>> TileRecipes()
{
    std::vector<std::unique_ptr<Recipe>> recipes;
    // The recipes are constructed inside std::make_unique, where a call to current() would name a
    // line of the standard library, so the place is taken here and handed over.
    const std::source_location here = std::source_location::current();
    for (int row = 0; row < tileCount; ++row)
        recipes.push_back(
            std::make_unique<Recipe>(fmt::format("models/city/tiles_{}", row), TileRow{row}, Stage::Files, here));
    return recipes;
}

// Filled while the program's statics are initialised and kept until it ends. Holding the recipes
// by pointer lets the vector grow without moving a recipe that already exists.
const std::vector<std::unique_ptr<Recipe>> tileRows = TileRecipes();

const Recipe atlases("models/city/atlases", [](Output& output) {
    output.Write("models/city/ground.png", GroundAtlas().ToPng());
    output.Write("models/city/facades.png", FacadeAtlas().ToPng());
});

std::string CityTemplate()
{
    std::string tiles;
    for (int row = 0; row < tileCount; ++row)
        for (int column = 0; column < tileCount; ++column)
            fmt::format_to(std::back_inserter(tiles), R"({}
        {{"template": "models/city/{}.glb"}})",
                           tiles.empty() ? "" : ",", TileName({column, row}));
    std::string sea;
    // The box hangs from the sea's surface: its node stands at seaLevel and its centre half the
    // depth below. Its floor is therefore at seaLevel - depth, which comes to seaBed - 4, so
    // something resting on the bottom is still inside the trigger.
    const float depth = -seaBed + seaLevel + 4;
    for (const WaterBox& box : TheCity().water) {
        const Vector2 centre = (box.min + box.max) / 2.0f, size = box.max - box.min;
        fmt::format_to(std::back_inserter(sea), R"({}
        {{"name": "Sea", "layer": "Water", "position": {}, "BoxCollider": {{"isTrigger": true, "center": {}, "size": {}}}}})",
                       sea.empty() ? "" : ",", Json({centre.x, seaLevel, centre.y}), Json({0, -depth / 2, 0}),
                       Json({size.x, depth, size.y}));
    }
    return fmt::format(R"({{
    "name": "City",
    "children": [
    {{"name": "Tiles", "children": [{}
    ]}},
    {{"name": "Water", "children": [{}
    ]}},
    {{"name": "Navigation", "NavMeshSurface": {{"mesh": "@navmesh/city.navmesh"}}}}
    ]
}}
)",
                       tiles, sea);
}

const Recipe cityTemplate("templates/city/city",
                          [](Output& output) { output.Write("templates/city/city.json", CityTemplate()); });

// A link names its target by position in `points`, so the points are written in the graph's own
// order and none may be left out, or later indices would lead to the wrong neighbours.
std::string RoadMapJson(const Graph& graph)
{
    std::string points;
    for (const GraphPoint& point : graph.points) {
        std::string links;
        for (const auto& [index, spacer] : point.links)
            fmt::format_to(std::back_inserter(links), R"({}{{"index": {}, "SpacerLineWidth": {}}})",
                           links.empty() ? "" : ", ", index, spacer);
        // Without a limit the field is left at its default, the largest float.
        const std::string limit = point.speedLimit < std::numeric_limits<float>::max()
                                      ? fmt::format(R"(, "SpeedLimit": {})", point.speedLimit)
                                      : "";
        fmt::format_to(std::back_inserter(points), R"({}
    {{"Point": {}, "links": [{}], "LineCount": {}{}}})",
                       points.empty() ? "" : ",", Json(point.position), links, point.lines, limit);
    }
    return fmt::format(R"({{"type": "RoadMap", "m_Details": [{}
]}}
)",
                       points);
}

const Recipe roadMaps("tables/roads", [](Output& output) {
    output.Write("tables/roads/cars.json", RoadMapJson(TheCity().cars));
    output.Write("tables/roads/pedestrians.json", RoadMapJson(TheCity().walkers));
});

// Names go in as they stand, without escaping, so a place's name must not contain a quote or a
// backslash.
const Recipe places("places", [](Output& output) {
    std::string json;
    for (const auto& [name, place] : TheCity().places)
        fmt::format_to(std::back_inserter(json), R"({}
    "{}": {{"position": {}, "yaw": {}}})",
                       json.empty() ? "" : ",", name, Json(place.position), place.yaw);
    output.Write("places.json", fmt::format("{{{}\n}}\n", json));
});

// One corner below the sea makes the whole piece water, whatever its surface, because this test
// comes before the switch. A corner exactly at seaLevel does not count.
NavArea AreaOf(const GroundPiece& piece)
{
    for (const Vector3& corner : piece.corners)
        if (corner.y < seaLevel)
            return NavArea::Water;
    switch (piece.surface) {
    case Surface::Road:
    case Surface::Carriageway:
    case Surface::Zebra:
    case Surface::Asphalt:
        return NavArea::Road;
    default:
        return NavArea::Walkable;
    }
}

void AddTriangles(const Mesh& mesh, NavArea area, std::vector<NavTriangle>& triangles)
{
    // A trailing group of fewer than three indices is left out: 7 indices give two triangles, and
    // an empty mesh gives none.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        triangles.push_back({mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                             mesh.vertices[mesh.indices[i + 2]].position, area});
}

const Recipe navigation("navmesh/city", [](Output& output) {
    const Plan& city = TheCity();
    std::vector<NavTriangle> triangles;
    for (const GroundPiece& piece : city.ground)
        AddTriangles(GroundMesh(piece), AreaOf(piece), triangles);
    std::vector<Bounds> solids;
    for (const Building& building : city.buildings) {
        Mesh walls;
        std::vector<Bounds> boxes;
        AddBuilding(building, walls, boxes);
        AddTriangles(walls, NavArea::Walkable, triangles);
        // A building with a bridge has an open way beneath it. Its full box reaches from the
        // ground to the roof and would close that way, so such a building adds its surfaces but no
        // solid.
        if (building.bridge == 0)
            solids.push_back(Bounds::FromMinMax(building.min, building.max));
    }
    // The kerbs are lower than a step, so the pavements join the carriageways all along their length.
    output.Write("navmesh/city.navmesh", BakeNavMesh(triangles, solids, {.cellSize = 0.4f, .cellHeight = 0.1f}));
});

/// The city seen from straight above, for the map: the sector grid's own square, north at the top.
Image MapPicture()
{
    const Plan& city = TheCity();
    // Later shapes cover earlier ones, so the order is open sea, shallows, ground in plan order,
    // then buildings. What no piece covers stays sea.
    Image map(mapPixels, mapPixels, Color::Hex(0x3d8fc0));
    const float scale = mapPixels / (2 * gridHalf);
    const auto pixel = [&](Vector3 p) { return Vector2((p.x + gridHalf) * scale, (p.z + gridHalf) * scale); };
    map.Rectangle({(beachWest + gridHalf) * scale, (-islandHalf - 30 + gridHalf) * scale,
                   (beachEast - beachWest) * scale, 30 * scale},
                  Brush(Color::Hex(0x6fc1d6)));
    for (const GroundPiece& piece : city.ground) {
        Color color = Color::Hex(0xd9d3c7);
        switch (piece.surface) {
        case Surface::Road:
        case Surface::Carriageway:
        case Surface::Zebra:
        case Surface::Asphalt:
            color = Color::Hex(0xfdfbf7);
            break;
        case Surface::Grass:
            color = Color::Hex(0x9fcf7e);
            break;
        case Surface::Sand:
            // Corner 0 of a piece made by Flat is a southern one, which on the beach's slope is
            // the lower, seaward side. A strip whose lower edge is under the sea is thus drawn wet
            // over its whole width.
            color = piece.corners[0].y < seaLevel ? Color::Hex(0x86cbd9) : Color::Hex(0xf0dca8);
            break;
        case Surface::Concrete:
        case Surface::YardEdge:
        case Surface::Helipad:
            color = Color::Hex(0xc4c2bc);
            break;
        default:
            break;
        }
        Outline outline;
        for (const Vector3& corner : piece.corners)
            outline.push_back(pixel(corner));
        map.Polygon(outline, Brush(color));
    }
    for (const Building& building : city.buildings) {
        // Taller buildings get a smaller shade: 40 metres give 0.75, while 16 or less stop at 0.9
        // and 88 or more at 0.45. The height is the part's own, so a tower's crown of 10 metres
        // gets 0.9 and, being added after its body, stands out on top of it.
        const float shade = std::clamp(1.0f - (building.max.y - building.min.y) / 160, 0.45f, 0.9f);
        map.Rectangle(Rect::FromMinMax(pixel(building.min), pixel(building.max)),
                      Brush(Palette::Shade(Color::Hex(0xb9aea0), shade)));
    }
    return map;
}

const Recipe mapPicture("pictures/map/city",
                        [](Output& output) { output.Write("pictures/map/city.png", MapPicture().ToPng()); });

} // namespace
} // namespace Content::City
