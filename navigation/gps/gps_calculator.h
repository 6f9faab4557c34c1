// The GPS's route search on the car road graph: the road nearest to a point, the shortest way to a goal, and the
// positions that the route line draws.
#pragma once

#include "core/game.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Game::Traffic {
struct RoadMapPoint;
class RoadMap;
} // namespace Game::Traffic

namespace Game::GPS {

using Traffic::RoadMapPoint;
/// Points of one road map; a link's index is a place in it.
using Graph = std::vector<RoadMapPoint*>;
using NodeRoute = std::vector<RoadMapPoint*>;
/// Goal end first; empty when there is no route.
using Positions = std::optional<std::vector<Vector3>>;

class GPSLine;

/// Finds a node route on a graph, and keeps the last one while the same pair of nodes is asked for.
class PathFinderAlgorithm {
public:
    virtual ~PathFinderAlgorithm() = default;

    /// Whether `Path` already runs goal first, as the positions want.
    virtual bool PathIsInverted() const = 0;
    /// `qwest` chooses which of the road points' two sets of search fields this search writes.
    virtual void Init(Graph graph, bool qwest);
    /// Player node first; empty when there is none. The same pair of nodes gives the same stored route.
    const std::optional<NodeRoute>& GetPath(RoadMapPoint* start, RoadMapPoint* goal);
    /// Prepares the search: whether the goal can be reached from the start.
    virtual bool Algorithm(RoadMapPoint* start, RoadMapPoint* goal) = 0;
    virtual void ReconstructPath(RoadMapPoint* start, RoadMapPoint* goal) = 0;

    bool TestAlgorithm(RoadMapPoint* start, RoadMapPoint* goal) { return Algorithm(start, goal); }
    void ShowPathDistance() const;

    const Graph& AllNodes() const { return allNodes; }

protected:
    Graph allNodes;
    std::optional<NodeRoute> Path;
    RoadMapPoint* oldStart = nullptr;
    RoadMapPoint* oldGoal = nullptr;
};

/// Searches from the goal outwards and keeps, in every road point, its distance to the goal and its next point on the
/// way there. The search reruns only when the goal node changes; a new start only walks the chain again.
class AlgorithmDijkstra : public PathFinderAlgorithm {
public:
    static constexpr float MinDifference = 0.0001f; ///< added to a link of no length, so chains cannot loop
    static constexpr int MaxCycleDurability = 1000; ///< nodes a route may hold before its goal

    struct Label {
        float Distance = 0;
        RoadMapPoint* Node = nullptr;

        /// Throws "Object is not a Label" for no label.
        int CompareTo(const Label* other) const;
        int CompareTo(const Label& other) const { return CompareTo(&other); }
        bool Equals(const Label& other) const { return this == &other; }
    };

    bool PathIsInverted() const override { return false; }
    void Init(Graph graph, bool qwest) override;
    bool Algorithm(RoadMapPoint* start, RoadMapPoint* goal) override;
    void ReconstructPath(RoadMapPoint* start, RoadMapPoint* goal) override;

    void RecalculateLabels(RoadMapPoint* goal);

    float DistanceOf(const RoadMapPoint& point) const;
    RoadMapPoint* NextOf(const RoadMapPoint& point) const;

private:
    void SetInfinityDistance();
    void SetDistance(RoadMapPoint& point, float distance, RoadMapPoint* next) const;

    RoadMapPoint* currentGoal = nullptr;
    bool qwest = false;
};

/// The static index of the car road graph by sector, and the two ways of routing over it.
class GPSCalculator {
public:
    using SectorPoints = std::unordered_map<int, std::vector<const RoadMapPoint*>>;

    /// The traffic's sector map of car road points, and the graph in the order of its map.
    static void Init(const SectorPoints& sectorToRoadMapPoints, Graph graph);
    /// Files every point under its sector itself.
    static void Init(Graph graph);
    static void Reset();

    static void CalculatePath(Vector3 playerPos, GPSLine& line, bool advancedLogic);
    /// From node to node only.
    static Positions CalculateSimplePath(Vector3 playerPos, Vector3 targetPos, PathFinderAlgorithm& algorithm);
    /// With both ends moved onto the roads beside the player and the target.
    static Positions CalculateAdvancedPath(Vector3 playerPos, Vector3 targetPos, PathFinderAlgorithm& algorithm);
    /// n + 2 positions for n nodes, goal end first; the first and the last are left for the caller.
    static Positions ConvertPathToPositionsArray(const std::optional<NodeRoute>& path,
                                                 const PathFinderAlgorithm& algorithm);

    static RoadMapPoint* GetNearestNodeInSector(Vector3 pos, int sector);
    static RoadMapPoint* GetNearestNodeInSectorsList(Vector3 pos, const std::vector<int>& sectors);
    static RoadMapPoint* GetNearestNodeInList(Vector3 pos, const std::vector<RoadMapPoint*>& nodes);
    /// The sector's own points, then ring after ring of sectors around it.
    static RoadMapPoint* GetNearestNodeBySectors(Vector3 pos);
    /// Every point of the sectors that cover the square `pos` ± `radius`, without a distance test.
    static std::vector<RoadMapPoint*> GetNodesInRadiusBySectors(Vector3 pos, float radius);
    /// The nearer end of the nearest road segment.
    static RoadMapPoint* GetNearestNodeGivenRoads(Vector3 pos);
    static std::vector<RoadMapPoint*> GetNodesInRadiusByArrayTraversal(Vector3 pos, float radius);
    static RoadMapPoint* GetNearestNodeByArrayTraversal(Vector3 pos);

    static float DistanceBetweenPointAndLine(Vector3 p, Vector3 a, Vector3 b);
    static float DistanceBetweenPointAndSegment(Vector3 p, Vector3 a, Vector3 b);
    static bool IsThePointBetweenSegmentEnds(Vector3 p, Vector3 a, Vector3 b);
    /// Whether `p` lies beside one of the roads from `node`; `otherEnd` is that road's far point.
    static bool IsPointOppositeRoad(Vector3 p, const RoadMapPoint& node, RoadMapPoint*& otherEnd);
    /// The foot of the perpendicular from `p` on the road beside it, or the node itself.
    static Vector3 CalculateNearestPointOfRoad(Vector3 p, const RoadMapPoint& node, RoadMapPoint*& otherEnd);
    static bool PlayerAndTargetOnSameRoad(const RoadMapPoint* nodeP, const RoadMapPoint* otherP,
                                          const RoadMapPoint* nodeT, const RoadMapPoint* otherT);

    /// The point that a link of `point` leads to.
    static RoadMapPoint* Linked(const RoadMapPoint& point, std::size_t link);

    static inline Graph RoadMapPoints;
    static inline std::unordered_map<int, std::vector<RoadMapPoint*>> RoadMapPointsMap;
    static inline float maxRadiusForRoadsSearch = 50;
    static inline float sectorSize = 100;
    static inline int sectorLineCount = 10;

private:
    static void CopySectorGrid();
    static std::vector<int> RingCells(int column, int row, int ring);
};

} // namespace Game::GPS
