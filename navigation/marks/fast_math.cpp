/*
 * Finds where a segment crosses another segment or the border of a rectangle, in x and y, so that
 * a mark can be held at that border.
 */
#include "navigation/marks/fast_math.h"

namespace Game::Tools {

bool FastMath::PointInRect(Vector3 point, const Rect& rect)
{
    return point.x >= rect.x && point.x <= rect.Max().x && point.y >= rect.y && point.y <= rect.Max().y;
}

bool FastMath::Intersects(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2, Vector3& intersection)
{
    intersection = {};
    const Vector3 d = a2 - a1;
    const Vector3 e = b2 - b1;
    const float cross = d.x * e.y - d.y * e.x;
    // Parallel or zero-length segments give no single crossing, and the divisions below need a
    // cross other than zero.
    if (cross == 0)
        return false;
    const Vector3 c = b1 - a1;
    // With a from (0,0) to (2,0) and b from (1,-1) to (1,1), cross is 4, t and u are 0.5, and the
    // crossing is (1,0).
    const float t = (c.x * e.y - c.y * e.x) / cross;
    if (t < 0 || t > 1)
        return false;
    const float u = (d.y * c.x - d.x * c.y) / cross;
    if (u < 0 || u > 1)
        return false;
    intersection = a1 + d * t;
    return true;
}

Vector3 FastMath::LineIntersectionRect(Vector3 from, Vector3 to, const Rect& rect)
{
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    const std::array<std::pair<Vector3, Vector3>, 4> edges{{
        {{max.x, min.y, 0}, {max.x, max.y, 0}},
        {{min.x, min.y, 0}, {min.x, max.y, 0}},
        {{min.x, max.y, 0}, {max.x, max.y, 0}},
        {{min.x, min.y, 0}, {max.x, min.y, 0}},
    }};
    for (const auto& [start, end] : edges)
        if (Vector3 crossing; Intersects(from, to, start, end, crossing))
            return crossing;
    return {};
}

Vector3 FastMath::SetVectorLength(Vector3 vector, float size)
{
    return Normalized(vector) * size;
}

} // namespace Game::Tools
