/*
 * Keeps two GPS lines, one for a qwest target and one for the user's mark, and draws each from the
 * player to its target. Init hands the road graph to GPSCalculator and gives each line its own
 * search; until then OnFrame computes nothing. After that, OnFrame checks the lines at intervals,
 * recomputes one when its target is new or the player has moved far enough, and passes the route
 * to the line's renderer, which builds a flat ribbon mesh or fills a plain line. The helper at the
 * end switches the manager as the player gets into and out of vehicles with GPS.
 */
#include "navigation/gps/gps_manager.h"

#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "city/roads/road_map.h"
#include "platform/model/mesh.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "vehicles/drivable_vehicle.h"

namespace Game::GPS {

REGISTER_CLASS(GPSManager, Component);
REGISTER_CLASS(AdvancedGPSRenderer, Component);
REGISTER_CLASS(SimpleGPSRenderer, Component);

namespace {

constexpr float fallbackFrameTime = 1.0f / 60;

} // namespace

void GPSLine::Describe(TypeInfo<GPSLine>& type)
{
    type.Field("RendererGameObject", &GPSLine::RendererGameObject).Field("isQwestLine", &GPSLine::isQwestLine);
}

void GPSLine::Init(std::unique_ptr<PathFinderAlgorithm> algorithm, const Graph& graph)
{
    PathFinderForLine = std::move(algorithm);
    // `isQwestLine` must be set before this call, and differently on the two lines, as it selects
    // which fields of the shared road points the search writes.
    PathFinderForLine->Init(graph, isQwestLine);
}

std::vector<Vector3> GPSLine::Route() const
{
    return PathArray.value_or(std::vector<Vector3>{});
}

IGPSRenderer* GPSLine::Renderer() const
{
    return RendererGameObject ? RendererGameObject->GetComponent<IGPSRenderer>().Get() : nullptr;
}

void GPSManager::Describe(TypeInfo<GPSManager>& type)
{
    type.Field("UseAdvancedLogic", &GPSManager::UseAdvancedLogic)
        .Field("rerenderThreshold", &GPSManager::rerenderThreshold)
        .Field("timeStep", &GPSManager::timeStep)
        .Field("qwestLine", &GPSManager::qwestLine)
        .Field("userMarkLine", &GPSManager::userMarkLine)
        .Method("EnableGPS", &GPSManager::EnableGPS)
        .Method("DeleteUserMarkPoint", &GPSManager::DeleteUserMarkPoint)
        .Method("DeleteQwestPoint", &GPSManager::DeleteQwestPoint)
        .Method("SetUserMarkPointPosition", &GPSManager::SetUserMarkPointPosition)
        .Method("SetQwestPointPosition", &GPSManager::SetQwestPointPosition)
        .Property("Inited", &GPSManager::inited)
        .Property("UserLineEnabled", [](const GPSManager& gps) { return gps.userMarkLine.Enabled; })
        .Property("UserRoute", [](const GPSManager& gps) { return gps.userMarkLine.Route(); })
        .Property("QwestLineEnabled", [](const GPSManager& gps) { return gps.qwestLine.Enabled; })
        .Property("QwestRoute", [](const GPSManager& gps) { return gps.qwestLine.Route(); });
}

Ref<GPSManager> GPSManager::Instance()
{
    if (!instance)
        Log::Error("GPSManager is not initialized");
    return instance;
}

Ref<Object> GPSManager::PlayerGameObject()
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players && players->Player ? players->Player->GetObject() : Ref<Object>{};
}

// Both lines start without a target, and the manager stays switched off until EnableGPS(true).
void GPSManager::OnCreate()
{
    ClaimInstance();
    DeleteQwestPoint();
    DeleteUserMarkPoint();
    EnableGPS(false);
}

void GPSManager::OnDestroy()
{
    // The index is static and shared, so a manager that is not the current instance must leave it
    // alone when it goes.
    if (instance == this)
        GPSCalculator::Reset();
}

namespace {

/// The map's points in order, so that a link's index finds its point.
Graph GraphOf(Traffic::RoadMap& map)
{
    // Only addresses are stored, so the map's points must stay in place for as long as the index
    // and the lines use them.
    Graph graph;
    graph.reserve(static_cast<std::size_t>(map.Count()));
    for (int i = 0; i < map.Count(); ++i)
        graph.push_back(&map.At(i));
    return graph;
}

} // namespace

void GPSManager::Init(const GPSCalculator::SectorPoints& sectorToRoadMapPoints, Traffic::RoadMap& map)
{
    inited = true;
    const Graph graph = GraphOf(map);
    GPSCalculator::Init(sectorToRoadMapPoints, graph);
    InitLines(graph);
}

void GPSManager::Init(Traffic::RoadMap& map)
{
    inited = true;
    const Graph graph = GraphOf(map);
    GPSCalculator::Init(graph);
    InitLines(graph);
}

// Each line needs a search of its own, because a search remembers one goal and one last route.
void GPSManager::InitLines(const Graph& graph)
{
    qwestLine.Init(std::make_unique<AlgorithmDijkstra>(), graph);
    userMarkLine.Init(std::make_unique<AlgorithmDijkstra>(), graph);
}

void GPSManager::SetPointPosition(Vector3 position, GPSLine& line)
{
    line.TargetPos = position;
    line.Enabled = true;
    // While the GPS is off only the target is stored; EnableGPS shows the line later.
    if (IsEnabled())
        ShowRenderer(line, true);
    // Makes the next due check recalculate the line even if the player has not moved.
    line.FirstRender = true;
}

// Clearing Enabled is what stops the recalculation; TargetPos and PathArray keep their last
// values.
void GPSManager::DeletePoint(GPSLine& line)
{
    line.Enabled = false;
    ShowRenderer(line, false);
}

void GPSManager::ShowRenderer(const GPSLine& line, bool show) const
{
    if (line.RendererGameObject)
        line.RendererGameObject->SetActive(show);
}

// Switching on shows only the lines that have a target, so a deleted point does not reappear.
void GPSManager::EnableGPS(bool enable)
{
    SetEnabled(enable);
    ShowRenderer(qwestLine, enable && qwestLine.Enabled);
    ShowRenderer(userMarkLine, enable && userMarkLine.Enabled);
}

Vector3 GPSManager::PlayerPosition() const
{
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        return interactions->GetPlayerPosition();
    const Ref<Object> player = PlayerGameObject();
    return player ? player->Position() : Vector3{};
}

void GPSManager::OnFrame()
{
    const float frame = Time::Delta();
    // A frame time of zero counts as 1/60 second, so the lines still update while game time stands
    // still.
    recalculateTimer += frame > 0 ? frame : fallbackFrameTime;
    if (!inited || recalculateTimer < timeStep)
        return;
    // Measured once for both lines: recalculating the first one resets lastRerenderPlayerPos, and
    // measuring again would give about 0 and hold the second one back.
    const float moved = Distance(lastRerenderPlayerPos, PlayerPosition());
    RecalculateGPSLineIfRequired(qwestLine, moved);
    RecalculateGPSLineIfRequired(userMarkLine, moved);
    recalculateTimer = 0;
}

void GPSManager::RecalculateGPSLineIfRequired(GPSLine& line, float moved)
{
    // With a threshold of 5, a move of 3 recalculates a line only if its target has just been set.
    if (!line.Enabled || (!line.FirstRender && moved < rerenderThreshold))
        return;
    const Vector3 player = PlayerPosition();
    GPSCalculator::CalculatePath(player, line, UseAdvancedLogic);
    line.LastRerenderTargetPos = line.TargetPos;
    lastRerenderPlayerPos = player;
    // An empty route is passed on as well, so that the renderer removes the old drawing.
    if (IGPSRenderer* renderer = line.Renderer())
        renderer->SetPositions(line.PathArray);
    // Cleared even when no route was found, so the next try waits for the player to move or for a
    // new target.
    line.FirstRender = false;
}

// The ribbon.

namespace {

constexpr float coincidentSquared = 1e-10f;

// Drops the height first, so a slope does not affect directions across the ground.
Vector3 Flat(Vector3 v)
{
    return Normalized(Vector3{v.x, 0, v.z});
}

/// The unit normal of a segment across the ground, to its left.
Vector3 SegmentNormal(Vector3 a, Vector3 b)
{
    const Vector3 along = Flat(b - a);
    // A segment along +x gives (0, 0, 1).
    return {-along.z, 0, along.x};
}

/// Along the bisector at the bend in `b`, or across the segment on a straight run.
Vector3 CornerDirection(Vector3 a, Vector3 b, Vector3 c)
{
    if (DistanceSquared(b, c) < coincidentSquared)
        return SegmentNormal(a, b);
    // Both directions point into `b`, so the sum points to the outside of the bend and cancels out
    // on a straight run. For (0, 0, 0), (1, 0, 0), (1, 0, 1) it is about (0.71, 0, -0.71).
    const Vector3 bisector = Normalized(Flat(b - a) + Flat(b - c));
    return LengthSquared(bisector) == 0 ? SegmentNormal(a, b) : bisector;
}

} // namespace

void AdvancedGPSRenderer::Describe(TypeInfo<AdvancedGPSRenderer>& type)
{
    type.Field("Width", &AdvancedGPSRenderer::Width)
        .Field("Y", &AdvancedGPSRenderer::Y)
        .Field("Color", &AdvancedGPSRenderer::color)
        .Field("Material", &AdvancedGPSRenderer::material)
        .Property("Shown", &AdvancedGPSRenderer::Shown)
        .Property("VertexCount", [](const AdvancedGPSRenderer& r) { return 2 * static_cast<int>(r.positions.size()); });
}

void AdvancedGPSRenderer::OnStart()
{
    meshRenderer = GetComponent<MeshRenderer>();
    if (!meshRenderer)
        meshRenderer = GetObject().AddComponent<MeshRenderer>();
    if (material) {
        material->SetMainColor(color);
        meshRenderer->SetSharedMaterial(material);
    }
    meshRenderer->castsShadows = false;
    mesh = Assets::Create<Mesh>();
    meshRenderer->mesh = mesh;
    // The vertices are written in world coordinates, so the object's own pose must add nothing to
    // them.
    GetObject().SetPose({}, noRotation);
    // Two vertices for each point, and six indices for each gap between neighbouring points.
    verticesArray.assign(2 * DefaultPathLenght, nullVector);
    trianglesArray.assign(6 * DefaultPathLenght - 6, 0);
    if (positions.empty())
        meshRenderer->SetEnabled(false);
}

bool AdvancedGPSRenderer::Shown() const
{
    return meshRenderer && meshRenderer->IsEnabled() && GetObject().IsActive();
}

bool AdvancedGPSRenderer::IsRightTurn(Vector3 dirOfBisec, Vector3 first, Vector3 second) const
{
    return Dot(dirOfBisec, SegmentNormal(first, second)) > 0;
}

void AdvancedGPSRenderer::SetPositions(const Positions& route)
{
    // A route can arrive before OnStart has run, so the mesh and buffers are set up on demand.
    if (!meshRenderer)
        OnStart();
    if (!route) {
        meshRenderer->SetEnabled(false);
        return;
    }
    // A ribbon needs at least one segment, and FillTriangles relies on this check: its 6 * m - 6
    // would wrap round for m = 0. The previous ribbon stays as it was.
    if (route->size() < 2) {
        Log::Error("Less than two positions");
        return;
    }
    meshRenderer->SetEnabled(true);
    positions = *route;
    FillVertices();
    FillTriangles();
    CommitMesh();
    oldVertexCount = static_cast<int>(positions.size());
}

void AdvancedGPSRenderer::FillVertices()
{
    const std::size_t m = positions.size();
    const float h = Width / 2;
    // The buffer only grows, and with room to spare, so slightly longer routes can reuse it.
    if (verticesArray.size() < 2 * m)
        verticesArray.assign(2 * m + 20, nullVector);
    const std::vector<Vector3>& p = positions;
    const Vector3 first = SegmentNormal(p[0], p[1]);
    verticesArray[0] = p[0] + h * first;
    verticesArray[1] = p[0] - h * first;
    for (std::size_t i = 1; i + 1 < m; ++i) {
        const Vector3 bisector = CornerDirection(p[i - 1], p[i], p[i + 1]);
        // Keeps the even vertices on the side of the segment's normal, or the ribbon would twist
        // at bends. In the bend worked out for CornerDirection the product is about -0.71, so side
        // is 1 and subtracting the bisector lands on the normal's side.
        float side = Dot(bisector, SegmentNormal(p[i - 1], p[i])) > 0 ? -1.0f : 1.0f;
        // When the first two points coincide, the segment between them has no direction to compare
        // with, so the side is fixed.
        if (i == 1 && DistanceSquared(p[0], p[1]) < coincidentSquared)
            side = -1;
        verticesArray[2 * i] = p[i] - side * h * bisector;
        verticesArray[2 * i + 1] = p[i] + side * h * bisector;
    }
    const std::size_t last = m - 1;
    // Taken backwards along the last segment, this normal points the other way, which is why the
    // signs are swapped against the first pair.
    const Vector3 back = SegmentNormal(p[last], p[last - 1]);
    verticesArray[2 * last] = p[last] - h * back;
    verticesArray[2 * last + 1] = p[last] + h * back;
    for (std::size_t i = 0; i < 2 * m; ++i)
        verticesArray[i].y = Y;
    std::fill(verticesArray.begin() + static_cast<std::ptrdiff_t>(2 * m), verticesArray.end(), nullVector);
}

void AdvancedGPSRenderer::FillTriangles()
{
    const std::size_t m = positions.size();
    const std::size_t used = 6 * m - 6;
    if (trianglesArray.size() < used)
        trianglesArray.assign(6 * m + 48, 0);
    for (std::size_t k = 0; k + 1 < m; ++k) {
        const int v = static_cast<int>(2 * k);
        // Two triangles for each gap, for k = 0 the vertices 3, 1, 0 and 3, 0, 2. The same order
        // in each quad keeps the ribbon facing one way.
        const int quad[] = {v + 3, v + 1, v, v + 3, v, v + 2};
        std::copy(std::begin(quad), std::end(quad), trianglesArray.begin() + static_cast<std::ptrdiff_t>(6 * k));
    }
    // Three equal indices make a triangle of no area, so nothing left over from a longer route is
    // drawn.
    std::fill(trianglesArray.begin() + static_cast<std::ptrdiff_t>(used), trianglesArray.end(), 0);
}

void AdvancedGPSRenderer::CommitMesh()
{
    // The whole reused buffers go to the mesh: vertices past the route sit at the origin in degenerate triangles.
    mesh->vertices.resize(verticesArray.size());
    for (std::size_t i = 0; i < verticesArray.size(); ++i)
        mesh->vertices[i] = Vertex{.position = verticesArray[i], .normal = {0, 1, 0}, .uv = {}, .color = {}};
    mesh->indices.assign(trianglesArray.begin(), trianglesArray.end());
    mesh->Commit();
}

// The plain line.

void SimpleGPSRenderer::Describe(TypeInfo<SimpleGPSRenderer>& type)
{
    type.Property("PositionCount", [](const SimpleGPSRenderer& r) {
        return r.lineRenderer ? static_cast<int>(r.lineRenderer->points.size()) : 0;
    });
}

void SimpleGPSRenderer::OnCreate()
{
    lineRenderer = GetComponent<LineRenderer>();
}

void SimpleGPSRenderer::SetPositions(const Positions& route)
{
    if (!lineRenderer)
        return;
    // A line with no route draws nothing.
    lineRenderer->points = route ? *route : std::vector<Vector3>{};
}

} // namespace Game::GPS

REGISTER_CLASS(GPSEnableHelper, Platform::Component);

void GPSEnableHelper::Describe(Platform::TypeInfo<GPSEnableHelper>& type)
{
    type.Property("InVehicle", &GPSEnableHelper::inVehicle);
}

void GPSEnableHelper::OnStart()
{
    gpsManager = GetComponent<Game::GPS::GPSManager>();
    playerIntManager = Game::PlayerInteractionsManager::Instance();
    // Both managers are needed; without either one the helper turns itself off.
    if (!gpsManager || !playerIntManager)
        SetEnabled(false);
    inVehicle = false;
}

void GPSEnableHelper::OnFrame()
{
    if (!gpsManager || !playerIntManager)
        return;
    const bool seated = playerIntManager->inVehicle;
    // Acts on a change only, so EnableGPS calls made elsewhere during a ride are not overridden at
    // every frame.
    if (seated == inVehicle)
        return;
    // A vehicle without GPS leaves it as it was, both getting in and getting out.
    const Platform::Ref<Game::DrivableVehicle>& vehicle = playerIntManager->LastDrivableVehicle;
    // `inVehicle` is not updated here. After getting into a vehicle without GPS it stays false, so
    // getting out again counts as no change.
    if (!vehicle || !vehicle->HasGPS())
        return;
    gpsManager->EnableGPS(seated);
    inVehicle = seated;
}
