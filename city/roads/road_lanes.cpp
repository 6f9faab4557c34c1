/*
 * Works out where a lane of a road segment starts and ends, and which segment a mover takes next.
 * Cars and walkers share one geometry routine and differ only in lane width, junction gap and
 * lift. Both segment ends get their own normal and stretch factor, so that lanes of neighbouring
 * segments line up at a bend. Points are told apart by address, so the points passed in have to be
 * the map's own elements and not copies.
 */
#include "city/roads/road_lanes.h"

namespace Game::Traffic {
namespace {

// The cross product with up is horizontal even when `v` climbs. It has unit length only for a
// level unit `v`, so lanes on a slope come out slightly narrower.
Vector3 RightOf(Vector3 v)
{
    return Cross(v, Axis::up);
}

// Steps to the following link, wrapping round, when the drawn one leads to `avoided`. With a
// single link the step wraps to that same link, which is how a dead end turns a mover back.
int OtherLink(const RoadMapPoint& point, int chosen, const RoadMapPoint* avoided, const RoadMap& map)
{
    const int count = static_cast<int>(point.links.size());
    if (&point.Linked(map, chosen) == avoided)
        return (chosen + 1) % count;
    return chosen;
}

} // namespace

Vector3 RoadLanes::CrossRoadShift(const RoadMapPoint& atPoint, Vector3 lineDirection, float shiftValue)
{
    if (atPoint.links.size() < 3)
        return {};
    return lineDirection * shiftValue * static_cast<float>(atPoint.LineCount);
}

Vector3 RoadLanes::LineNormal(const RoadMap& map, const RoadMapPoint& normalPoint, const RoadMapPoint& oppositePoint,
                              float& turnRadius)
{
    // Points from the opposite point towards this one, so the two ends of a segment get contrary
    // directions here; `LaneSegment` makes up for that with its signs.
    const Vector3 arriving = Normalized(normalPoint.Point - oppositePoint.Point);
    if (normalPoint.links.size() != 2) {
        turnRadius = 1;
        return RightOf(arriving);
    }
    const int other = &normalPoint.Linked(map, 0) == &oppositePoint ? 1 : 0;
    const Vector3 leaving = Normalized(normalPoint.Linked(map, other).Point - normalPoint.Point);
    // The lane offset must grow in a bend to keep its distance from both segments. A right angle
    // gives a difference of length 1.41, just what a square corner needs; bends up to 60 degrees
    // stay at 1.
    turnRadius = std::max(Length(arriving - leaving), 1.0f);
    return RightOf(Normalized(arriving + leaving));
}

float RoadLanes::CalculateSpacerLineWidth(const RoadMap& map, const RoadMapPoint& firsPoint,
                                          const RoadMapPoint& secondPoint)
{
    // Links are stored per direction, so each end may hold its own width. Widths of 1 and 3 give 2
    // whichever end comes first; a link found one way only supplies its width alone, and no link
    // gives 0.
    const auto widthTowards = [&map](const RoadMapPoint& from, const RoadMapPoint& to) -> std::optional<float> {
        for (const RoadMapLink& link : from.links)
            if (&map.At(link.index) == &to)
                return link.SpacerLineWidth;
        return std::nullopt;
    };
    const std::optional<float> forth = widthTowards(firsPoint, secondPoint);
    const std::optional<float> back = widthTowards(secondPoint, firsPoint);
    if (forth && back)
        return (*forth + *back) / 2;
    return forth.value_or(back.value_or(0.0f));
}

void RoadLanes::LaneSegment(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line, float width,
                            float shift, float lift, Vector3& startLine, Vector3& endLine) const
{
    const Vector3 direction = Normalized(to.Point - from.Point);
    const Vector3 shiftTo = CrossRoadShift(to, direction, shift);
    const Vector3 shiftFrom = CrossRoadShift(from, direction, shift);
    float radiusTo = 1;
    float radiusFrom = 1;
    const Vector3 normalTo = LineNormal(map, to, from, radiusTo);
    const Vector3 normalFrom = LineNormal(map, from, to, radiusFrom);
    const float spacer = CalculateSpacerLineWidth(map, from, to);
    // Lanes count from 1 and the path runs along the middle of one: lane 2 lies 1.5 widths out.
    // With a spacer of 1 m and car lanes of 3 m that is 5.5 m from the centre line on a straight
    // road.
    const float middle = static_cast<float>(line) - 0.5f;
    const Vector3 up = Axis::up * lift;

    // The offset is subtracted here and added at the start because the two normals come from
    // contrary directions; the opposite signs keep both ends on the same side of the road. The
    // junction shifts pull both ends inwards, along the segment.
    endLine = to.Point - shiftTo - (normalTo * spacer + normalTo * width * middle * radiusTo) + up;
    startLine = from.Point + shiftFrom + normalFrom * spacer + normalFrom * width * middle * radiusFrom + up;
}

void RoadLanes::CalcTargetPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                Vector3& startLine, Vector3& endLine) const
{
    LaneSegment(map, from, to, line, RoadLineSize, RoadLineSize + OffsetFromCrossRoadPoint, LinePointUpShift, startLine,
                endLine);
}

void RoadLanes::CalcTargetSidewalkPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                        Vector3& startLine, Vector3& endLine) const
{
    LaneSegment(map, from, to, line, SideWalkLineSize, SideWalkLineSize, 0, startLine, endLine);
}

void RoadLanes::GetNextRoute(const RoadMap& map, const RoadMapPoint*& from, const RoadMapPoint*& to, int& line)
{
    // Holds on to the reached point before both pointers are overwritten below.
    const RoadMapPoint& at = *to;
    const int chosen = OtherLink(at, Random::Range(0, static_cast<int>(at.links.size())), from, map);
    const RoadMapPoint& next = at.Linked(map, chosen);
    from = &at;
    to = &next;
    // A lane is kept only where the road runs on through a two-link point without widening, and is
    // cut to the lanes there: lane 3 becomes 2 on a two-lane stretch. Elsewhere a new one is
    // drawn, from 1 to the lane count.
    if (at.LineCount < next.LineCount || at.links.size() != 2)
        line = Random::Range(1, next.LineCount + 1);
    else
        line = std::min(line, next.LineCount);
}

const RoadMapPoint& RoadLanes::BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point)
{
    return point.Linked(map, Random::Range(0, static_cast<int>(point.links.size())));
}

// Measures the distance to each point in turn, so the cost grows with the map. The result points
// into the map's list and lasts only as long as that list stays unchanged.
const RoadMapPoint* RoadLanes::FindClosestPointFullSearch(const RoadMap* map, Vector3 position)
{
    if (!map)
        return nullptr;
    const RoadMapPoint* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const RoadMapPoint& point : *map) {
        const float distance = Distance(point.Point, position);
        if (distance < best) {
            best = distance;
            closest = &point;
        }
    }
    return closest;
}

} // namespace Game::Traffic
