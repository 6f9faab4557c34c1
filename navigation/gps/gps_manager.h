// The GPS: two route lines on the map, one to the marked quest's target and one to the player's own mark, drawn
// while the player drives a vehicle that has GPS.
#pragma once

#include "core/instance.h"
#include "navigation/gps/gps_calculator.h"
#include "platform/math/color.h"

#include <memory>

namespace Platform {
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
} // namespace Platform

namespace Game {
class PlayerInteractionsManager;
}

namespace Game::GPS {

/// Draws a route, goal end first; none hides it.
class IGPSRenderer {
public:
    virtual ~IGPSRenderer() = default;
    virtual void SetPositions(const Positions& positions) = 0;
};

/// One route line: its goal, its own search on the shared graph, and the renderer it feeds.
class GPSLine {
public:
    static void Describe(TypeInfo<GPSLine>& type);

    void Init(std::unique_ptr<PathFinderAlgorithm> algorithm, const Graph& graph);
    IGPSRenderer* Renderer() const;
    /// The last route's positions, goal end first; empty without one.
    std::vector<Vector3> Route() const;

    bool Enabled = false; ///< the line has a goal
    Ref<Object> RendererGameObject;
    Vector3 TargetPos;
    Vector3 LastRerenderTargetPos;
    std::unique_ptr<PathFinderAlgorithm> PathFinderForLine;
    Positions PathArray;
    bool FirstRender = false; ///< recompute at the next check however little the player moved
    bool isQwestLine = false; ///< its search writes the quest set of the road points' fields
};

/// Recomputes a line at most every `timeStep`, and then only when its goal was set anew or the player has moved
/// `rerenderThreshold` since the last recompute of either line.
class GPSManager : public Component, public PlainInstance<GPSManager> {
public:
    static void Describe(TypeInfo<GPSManager>& type);

    /// Logs "GPSManager is not initialized" when there is none.
    static Ref<GPSManager> Instance();

    static Ref<Object> PlayerGameObject();

    /// The traffic's sector map of car road points and its car map, handed over once it has woken.
    void Init(const GPSCalculator::SectorPoints& sectorToRoadMapPoints, Traffic::RoadMap& map);
    void Init(Traffic::RoadMap& map);

    void SetQwestPointPosition(Vector3 position) { SetPointPosition(position, qwestLine); }
    void SetUserMarkPointPosition(Vector3 position) { SetPointPosition(position, userMarkLine); }
    void DeleteQwestPoint() { DeletePoint(qwestLine); }
    void DeleteUserMarkPoint() { DeletePoint(userMarkLine); }
    void EnableGPS(bool enable);

    bool Inited() const { return inited; }
    const GPSLine& QwestLine() const { return qwestLine; }
    const GPSLine& UserMarkLine() const { return userMarkLine; }

    bool UseAdvancedLogic = true;
    float rerenderThreshold = 5; ///< units the player moves before a line is redrawn
    float timeStep = 0.5f;       ///< seconds between checks
    GPSLine qwestLine;
    GPSLine userMarkLine;

private:
    void OnCreate() override;
    void OnEnable() override { recalculateTimer = 0; }
    void OnFrame() override;
    void OnDestroy() override;

    void SetPointPosition(Vector3 position, GPSLine& line);
    void DeletePoint(GPSLine& line);
    void ShowRenderer(const GPSLine& line, bool show) const;
    void InitLines(const Graph& graph);
    void RecalculateGPSLineIfRequired(GPSLine& line, float moved);
    Vector3 PlayerPosition() const;

    float recalculateTimer = 0;
    Vector3 lastRerenderPlayerPos;
    bool inited = false;
};

/// A flat ribbon of `Width` at the height `Y`, rebuilt into reused buffers for each route. It narrows at bends and
/// tapers to a point where a route end repeats its neighbour.
class AdvancedGPSRenderer : public Component, public IGPSRenderer {
public:
    static constexpr int DefaultPathLenght = 60;
    static constexpr float OffsetForPseudoPoint = 1;

    static void Describe(TypeInfo<AdvancedGPSRenderer>& type);

    void SetPositions(const Positions& positions) override;
    bool IsRightTurn(Vector3 dirOfBisec, Vector3 first, Vector3 second) const;

    std::size_t VertexBufferSize() const { return verticesArray.size(); }
    std::size_t IndexBufferSize() const { return trianglesArray.size(); }
    const std::vector<Vector3>& Vertices() const { return verticesArray; }
    const std::vector<int>& Triangles() const { return trianglesArray; }
    bool Shown() const;

    float Width = 10;
    float Y = -1;
    Color color{1, 0, 0, 1};
    Ref<Material> material;

private:
    void OnStart() override;
    void FillVertices();
    void FillTriangles();
    void CommitMesh();

    Ref<Mesh> mesh;
    Ref<MeshRenderer> meshRenderer;
    int oldVertexCount = 0;
    std::vector<Vector3> positions;
    std::vector<Vector3> verticesArray;
    std::vector<int> trianglesArray;
    Vector3 nullVector;
};

/// A plain line through the route's positions as they are.
class SimpleGPSRenderer : public Component, public IGPSRenderer {
public:
    static void Describe(TypeInfo<SimpleGPSRenderer>& type);

    void SetPositions(const Positions& positions) override;

private:
    void OnCreate() override;

    Ref<LineRenderer> lineRenderer;
};

} // namespace Game::GPS

/// Switches the GPS on while the player sits in a vehicle that has one.
class GPSEnableHelper : public Platform::Component {
public:
    static void Describe(Platform::TypeInfo<GPSEnableHelper>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Platform::Ref<Game::GPS::GPSManager> gpsManager;
    Platform::Ref<Game::PlayerInteractionsManager> playerIntManager;
    bool inVehicle = false;
};
