// The baked road and pavement graphs that traffic, pedestrians, the map and the GPS move on.
#pragma once

#include "core/toolkit/base_list_scriptable.h"

#include <limits>

namespace Game::Traffic {

/// A link to another point of the same map, by its place in the list.
struct RoadMapLink {
    static void Describe(TypeInfo<RoadMapLink>& type);

    int index = 0;
    float SpacerLineWidth = 0; ///< metres from the road's centre line to its first lane
};

/// A point of a road or pavement, at the middle of the way.
struct RoadMapPoint {
    static void Describe(TypeInfo<RoadMapPoint>& type);

    static constexpr float NoSpeedLimit = std::numeric_limits<float>::max();

    /// The point that a link leads to; throws when the link is outside the map.
    const RoadMapPoint& Linked(const class RoadMap& map, int link) const;

    Vector3 Point;
    std::vector<RoadMapLink> links;  ///< never empty in a baked map, and always both ways
    int LineCount = 1;               ///< lanes each way, counted from 1 beside the centre line
    float SpeedLimit = NoSpeedLimit; ///< km/h

    // The GPS route search keeps its results here while the game runs; nothing stores them.
    float DijkstraDistQwest = 0;
    float DijkstraDistUser = 0;
    RoadMapPoint* NextPointToQwest = nullptr;
    RoadMapPoint* NextPointToUserpoint = nullptr;
};

/// One baked graph: `@tables/roads/cars` for cars and `@tables/roads/pedestrians` for the pavements.
class RoadMap : public BaseListScriptable<RoadMapPoint> {
public:
    /// The place of `point` in the list: its identity in links. Throws for a point of another map.
    int IndexOf(const RoadMapPoint& point) const;
    RoadMapPoint& At(int index) { return m_Details.at(index); }
    const RoadMapPoint& At(int index) const { return m_Details.at(index); }
};

} // namespace Game::Traffic
