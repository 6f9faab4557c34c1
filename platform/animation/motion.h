#pragma once

#include "platform/math/vector.h"

#include <span>
#include <vector>

namespace Platform {

/// One of a graph's clips, and the way it is played.
struct ClipUse {
    int clip = -1; ///< among the graph's clips; negative for none
    bool mirror = false;
    float speed = 1;  ///< a negative one plays it backwards
    float offset = 0; ///< in lengths of the clip
};

struct WeightedClip {
    ClipUse use;
    float weight = 1;
};

/// What a state plays: nothing, one clip, or other motions blended along one parameter or over a plane of two.
struct Motion {
    /// Appends the clips that have weight at these parameter values. Their weights add up to `weight`.
    void Mix(std::span<const float> values, float weight, std::vector<WeightedClip>& mix) const;

    ClipUse use;
    std::vector<int> axes; ///< the blend's parameters
    std::vector<Motion> parts;
    Vector2 place; ///< in the blend that it is a part of; along one axis, the parts are in rising order
};

} // namespace Platform
