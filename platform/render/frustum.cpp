/*
 * Derives the six planes of a view from its view-projection matrix and tests boxes against them.
 */
#include "platform/render/frustum.h"

namespace Platform {

Frustum::Frustum(const Matrix4& viewProjection)
{
    // A point is inside where -w <= x, y, z <= w in clip space, so each plane is the last row plus
    // or minus another; transposing makes rows[i] a row.
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& box) const
{
    const Vector3 extents = box.Extents();
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        const Vector3 normal = plane;
        // Only the corner farthest along the normal counts. The planes need no unit length here,
        // as only the sign matters.
        return Dot(normal, box.center) + plane.w + Dot(Abs(normal), extents) >= 0;
    });
}

Plane Frustum::PlaneAt(int index) const
{
    const Vector4 plane = planes.at(index) / Length(Vector3(planes.at(index)));
    return {plane, plane.w};
}

} // namespace Platform
