// Where a car or a walker runs between two points of a road map, and where it turns next. `TrafficManager` derives
// from this, so that its lane settings are authored with it.
#pragma once

#include "city/roads/road_map.h"

namespace Game::Traffic {

/// Car lane points are lifted by this much, in metres.
inline constexpr float LinePointUpShift = 0.5f;

class RoadLanes {
public:
    /// The lane `line` (from 1) of the car segment from `from` to `to`, on its right-hand side.
    void CalcTargetPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                         Vector3& startLine, Vector3& endLine) const;
    /// The same for a walker on a pavement: narrower lanes and no lift.
    void CalcTargetSidewalkPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                 Vector3& startLine, Vector3& endLine) const;
    /// Moves a mover on to a random next segment, back only at a dead end, and chooses its lane there.
    static void GetNextRoute(const RoadMap& map, const RoadMapPoint*& from, const RoadMapPoint*& to, int& line);
    /// A random neighbour, possibly the way back.
    static const RoadMapPoint& BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point);

    /// How far a lane stops short of `atPoint`: zero unless it is a junction of 3 links or more.
    static Vector3 CrossRoadShift(const RoadMapPoint& atPoint, Vector3 lineDirection, float shiftValue);
    /// The horizontal normal on the right of the way from `oppositePoint` to `normalPoint`, bisecting a bend.
    static Vector3 LineNormal(const RoadMap& map, const RoadMapPoint& normalPoint, const RoadMapPoint& oppositePoint,
                              float& turnRadius);
    static float CalculateSpacerLineWidth(const RoadMap& map, const RoadMapPoint& firsPoint,
                                          const RoadMapPoint& secondPoint);

    /// The nearest point of the whole map, the first of equal ones; none for an empty map.
    static const RoadMapPoint* FindClosestPointFullSearch(const RoadMap* map, Vector3 position);

    float RoadLineSize = 3;             ///< metres, a car lane's width
    float SideWalkLineSize = 0.3f;      ///< metres, a walker's lane's width
    float OffsetFromCrossRoadPoint = 0; ///< metres kept clear of a junction for each of its lanes, beyond a lane

private:
    void LaneSegment(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line, float width,
                     float shift, float lift, Vector3& startLine, Vector3& endLine) const;
};

} // namespace Game::Traffic
