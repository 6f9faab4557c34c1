/*
 * Answers containment, overlap and ray queries for rectangles, axis-aligned boxes and planes. The
 * box code works from corners or from half sizes, both derived from the stored centre and size.
 */
#include "platform/math/geometry.h"

namespace Platform {

bool Rect::Contains(Vector2 point) const
{
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vector2 min = glm::max(Min(), other.Min());
    // The outer max keeps the size from going negative: spans 0..1 and 3..4 give a min of 3 and a
    // max of 1, raised to 3, so the width is 0.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(Abs(center - other.center), Extents() + other.Extents()));
}

std::optional<float> Bounds::Raycast(const Ray& ray) const
{
    const Vector3 toMin = Min() - ray.origin;
    const Vector3 toMax = Max() - ray.origin;
    float entry = 0;
    float exit = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] == 0) {
            // A ray parallel to these faces can only hit if it starts between them, and dividing
            // by zero below could give NaN.
            if (toMin[axis] > 0 || toMax[axis] < 0)
                return std::nullopt;
            continue;
        }
        const float first = toMin[axis] / ray.direction[axis];
        const float second = toMax[axis] / ray.direction[axis];
        // The ray is inside while it is between all three pairs of faces, so the latest entry and
        // the earliest exit count.
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    const glm::mat3 axes(matrix);
    // Absolute values stop the axes' reaches from cancelling: a 2 by 4 box turned a quarter
    // becomes 4 by 2.
    return {MultiplyPoint(matrix, center), Abs(axes[0]) * size.x + Abs(axes[1]) * size.y + Abs(axes[2]) * size.z};
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Plane Plane::Through(Vector3 point, Vector3 normal)
{
    normal = Normalized(normal);
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    const float approach = -Dot(normal, ray.direction);
    if (approach == 0)
        return std::nullopt;
    const float along = SignedDistance(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

} // namespace Platform
