#pragma once

#include "city/roads/road_map.h"

namespace Game::Traffic {

/// Right of way at junctions. A car that reaches the end of its lane before a junction crosses only when no car
/// already crossing it takes a way that comes near its own; otherwise it waits at the end of its lane. Two cars
/// that turn across each other's path would else meet nose to nose in the middle, each holding the other up with
/// its look-ahead box, for ever. Cars from the same lane follow one another through.
class JunctionCrossings {
public:
    /// Metres between two ways through a junction that two cars can drive at once: a lane's width.
    static constexpr float Clearance = 3;
    /// Entries this close are one lane.
    static constexpr float SameLane = 1;
    /// Seconds after which a crossing no longer holds the others back: a car stuck in the middle, knocked askew
    /// or held by someone on foot, must not stop the junction for good.
    static constexpr float HoldLimit = 10;

    /// The way of a car through a junction: from the end of its lane before it to the start of its lane after it.
    struct Way {
        Vector3 entry;
        Vector3 exit;
    };

    /// Whether `crosser` may cross `junction` along `way` at game time `now`.
    bool IsFree(const RoadMapPoint& junction, const Way& way, const void* crosser, float now) const;
    void Enter(const RoadMapPoint& junction, const Way& way, const void* crosser, float now);
    /// The car is through, or gone; nothing when it was not crossing.
    void Leave(const void* crosser);
    int Count() const { return static_cast<int>(crossings.size()); }

    /// The least distance between two ways, on the ground.
    static float Distance(const Way& one, const Way& other);

private:
    struct Crossing {
        const RoadMapPoint* junction;
        Way way;
        const void* crosser;
        float since;
    };

    std::vector<Crossing> crossings;
};

} // namespace Game::Traffic
