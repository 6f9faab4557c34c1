/*
 * Tracks which cars are crossing which junction and tests a new way against theirs. `IsFree`
 * reserves nothing: a car that may go has to call `Enter`, and `Leave` once it is through.
 */
#include "city/traffic/junction_crossings.h"

namespace Game::Traffic {
namespace {

Vector3 Flat(Vector3 point)
{
    return {point.x, 0, point.z};
}

/// Which side of the line through a and b the point lies on: positive on the left, going from a to b.
float Side(Vector3 a, Vector3 b, Vector3 point)
{
    return (b.x - a.x) * (point.z - a.z) - (b.z - a.z) * (point.x - a.x);
}

// The ways cross when each one's ends lie on different sides of the other. Parallel ways, even
// overlapping ones, count as not crossing and are left to the end distances.
bool Cross(const JunctionCrossings::Way& one, const JunctionCrossings::Way& other)
{
    const float a = Side(one.entry, one.exit, other.entry), b = Side(one.entry, one.exit, other.exit);
    const float c = Side(other.entry, other.exit, one.entry), d = Side(other.entry, other.exit, one.exit);
    return ((a < 0) != (b < 0)) && ((c < 0) != (d < 0));
}

} // namespace

float JunctionCrossings::Distance(const Way& one, const Way& other)
{
    const Way a{Flat(one.entry), Flat(one.exit)}, b{Flat(other.entry), Flat(other.exit)};
    if (Cross(a, b))
        return 0;
    // Two segments that do not cross are nearest at an end of one of them, so four checks are
    // enough.
    return std::min({Game::Distance(a.entry, ClosestPointOnSegment(a.entry, b.entry, b.exit)),
                     Game::Distance(a.exit, ClosestPointOnSegment(a.exit, b.entry, b.exit)),
                     Game::Distance(b.entry, ClosestPointOnSegment(b.entry, a.entry, a.exit)),
                     Game::Distance(b.exit, ClosestPointOnSegment(b.exit, a.entry, a.exit))});
}

bool JunctionCrossings::IsFree(const RoadMapPoint& junction, const Way& way, const void* crosser, float now) const
{
    // A crossing blocks only if all the conditions hold. One older than the limit stays in the
    // list but is ignored, and ways exactly `Clearance` apart may both be driven.
    return std::ranges::none_of(crossings, [&](const Crossing& crossing) {
        return crossing.junction == &junction && crossing.crosser != crosser && now - crossing.since < HoldLimit &&
               Game::Distance(Flat(crossing.way.entry), Flat(way.entry)) > SameLane &&
               Distance(crossing.way, way) < Clearance;
    });
}

void JunctionCrossings::Enter(const RoadMapPoint& junction, const Way& way, const void* crosser, float now)
{
    // Keeps one crossing at most for each car; entering again replaces the way and restarts its
    // time.
    Leave(crosser);
    crossings.push_back({&junction, way, crosser, now});
}

void JunctionCrossings::Leave(const void* crosser)
{
    std::erase_if(crossings, [crosser](const Crossing& crossing) { return crossing.crosser == crosser; });
}

} // namespace Game::Traffic
