#pragma once

#include "platform/physics/geometry/convex.h"

namespace Platform::Physics {

/// How two convex pieces lie to each other.
struct Separation {
    float distance = 0;  ///< negative when they overlap
    Vector3 normal;      ///< from the second piece towards the first
    Vector3 point;       ///< on the second piece
    bool onFace = false; ///< the normal is that of a flat face of the second piece
};

/// Where a moving piece first touches another.
struct Impact {
    float fraction = 0; ///< of the motion
    Separation separation;
};

/// Empty when the pieces are more than `limit` apart. At most one of the two may be a triangle, here and below.
std::optional<Separation> Separate(const Convex& a, const Convex& b, float limit);

bool Overlap(const Convex& a, const Convex& b);

/// Moves `a` by `motion`, without turning it. Pieces that touch already meet at fraction 0.
std::optional<Impact> Sweep(const Convex& a, Vector3 motion, const Convex& b);

} // namespace Platform::Physics
