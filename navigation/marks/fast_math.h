// Small plane geometry for placing marks on the screen.
#pragma once

#include "core/game.h"
#include "platform/math/geometry.h"

namespace Game::Tools {

class FastMath {
public:
    /// Edges included.
    static bool PointInRect(Vector3 point, const Rect& rect);
    /// The crossing of two segments in the x-y plane, z interpolated along the first; zero when they do not meet.
    static bool Intersects(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2, Vector3& intersection);
    /// Where the segment first meets an edge: right, left, top, then bottom. Zero when it meets none.
    static Vector3 LineIntersectionRect(Vector3 from, Vector3 to, const Rect& rect);
    /// Zero for a vector too short to have a direction.
    static Vector3 SetVectorLength(Vector3 vector, float size);
};

} // namespace Game::Tools
