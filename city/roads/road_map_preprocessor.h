// Bakes authored road nodes into a `RoadMap`: links made two-way, long segments split, points listed in order.
#pragma once

#include "city/roads/road_map.h"
#include "city/roads/road_node.h"

#include <list>
#include <map>
#include <set>

namespace Game::Traffic {

struct RoadPoint;

struct RoadLink {
    RoadPoint* Link = nullptr;
    float SpacerLineWidth = 0;
};

/// A point being baked.
struct RoadPoint {
    /// The width of the first link to `toNode`, else 0.
    float GetSpaceLineWidthToNode(const RoadPoint& toNode) const;

    Vector3 Point;
    std::vector<RoadLink> RoadLinks;
    int LineCount = 1;
    float SpeedLimit = RoadMapPoint::NoSpeedLimit;
};

/// The longest segment that a bake leaves, in metres; longer ones get points in between.
inline constexpr float NodesMaxDistance = 50;

class RoadMapPreprocessor : public Component {
public:
    static void Describe(TypeInfo<RoadMapPreprocessor>& type);

    /// Drops links to nothing and to the node itself, and adds the missing way back of every link.
    static void CureNodes(std::span<const Ref<Node>> nodes);
    /// The baked points, in the order in which the nodes are reached; nodes without links are left out.
    std::vector<RoadMapPoint> PrebuildRoadPoints(std::span<const Ref<Node>> nodes);
    /// The game bakes nothing itself: the content build writes the maps.
    void Rebuild() {}

    std::string serializedMap;
    Ref<RoadMap> m_RoadMapCars;
    Ref<RoadMap> m_RoadMapPedestrians;

private:
    RoadPoint& NodeBypass(const Node& node);
    void RoadPointDistanceBypass(RoadPoint& point);
    std::vector<RoadMapPoint> ToMapPoints() const;

    std::list<RoadPoint> storage;   ///< stable addresses for the links between points
    std::vector<RoadPoint*> points; ///< in insertion order, which becomes the order of the map
    std::set<const Node*> usedNodes;
    std::set<const RoadPoint*> usedRPs;
    std::map<const Node*, RoadPoint*> nodeToPoints;
    std::vector<RoadPoint*> nodeOrder; ///< the values of `nodeToPoints` in insertion order
};

} // namespace Game::Traffic
