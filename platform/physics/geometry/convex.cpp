/*
 * Builds boxes, capsules and triangles in one common form and answers geometric queries on them:
 * bounds, farthest point, face normal, closest point and ray hits. Corners are kept relative to
 * the centre, so moving a piece changes the centre alone. Members that a kind does not use stay
 * zero, or the identity for the axes, which lets some queries add up the terms of all kinds
 * without a branch.
 */
#include "platform/physics/geometry/convex.h"

#include <algorithm>
#include <cmath>

namespace Platform::Physics {

namespace {

constexpr float tiny = 1e-10f;

std::optional<SurfaceHit> RaycastBox(const Convex& box, Vector3 origin, Vector3 direction, float length)
{
    // A vector times the matrix is its dot product with each axis, which takes it into the box's
    // own frame. This relies on the axes being orthonormal.
    const Vector3 start = (origin - box.center) * box.axes;
    const Vector3 heading = direction * box.axes;
    std::optional<SurfaceHit> entry;
    float exit = length;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces either misses or is never limited by them. Handling
        // it here avoids dividing by almost zero.
        if (std::abs(heading[axis]) < tiny) {
            if (std::abs(start[axis]) > box.halfSize[axis])
                return std::nullopt;
            continue;
        }
        // The face turned against the ray is where it enters this pair. With half size 1, start -3
        // and heading 1, it enters at 2 and exits at 4.
        const float side = std::copysign(1.0f, -heading[axis]);
        const float near = (side * box.halfSize[axis] - start[axis]) / heading[axis];
        exit = std::min(exit, (-side * box.halfSize[axis] - start[axis]) / heading[axis]);
        // The latest entry wins. From inside the box every entry is negative, so none is taken and
        // the ray misses.
        if (near >= (entry ? entry->distance : 0))
            entry = SurfaceHit{near, box.axes[axis] * side};
    }
    return entry && entry->distance <= exit ? entry : std::nullopt;
}

/// When a point that starts at `offset` from a centre and moves at `velocity` comes within `radius` of it; infinity
/// if it never does.
float TimeToReach(Vector3 offset, Vector3 velocity, float radius)
{
    const float speedSquared = Dot(velocity, velocity);
    if (speedSquared < tiny)
        return infinity;
    // Time of closest approach. The first touch comes half a chord earlier: offset (-3, 0, 0),
    // velocity (1, 0, 0) and radius 1 give 3 - 1 = 2.
    const float nearestTime = -Dot(offset, velocity) / speedSquared;
    const Vector3 nearest = offset + velocity * nearestTime;
    const float halfChordSquared = radius * radius - Dot(nearest, nearest);
    if (halfChordSquared < 0)
        return infinity;
    const float time = nearestTime - std::sqrt(halfChordSquared / speedSquared);
    // A negative time means that the first touch lies behind the start.
    return time >= 0 ? time : infinity;
}

std::optional<SurfaceHit> RaycastCapsule(const Convex& capsule, Vector3 origin, Vector3 direction, float length)
{
    const Vector3 start = origin - capsule.center;
    const Vector3 end = capsule.corners[1];
    if (Distance(start, ClosestPointOnSegment(start, -end, end)) <= capsule.radius)
        return std::nullopt;

    const Vector3 axis = Normalized(end);
    // Dropping the part along the axis turns the endless cylinder into a circle problem.
    const auto across = [&](Vector3 v) { return v - axis * Dot(v, axis); };
    float first = TimeToReach(across(start), across(direction), capsule.radius);
    // A hit on the cylinder beyond the capsule's ends is not on the capsule; there only the caps
    // can be hit.
    if (first < infinity && std::abs(Dot(start + direction * first, axis)) > Length(end))
        first = infinity;
    // Whole spheres will do for the caps. Their inner halves lie within the solid, so they cannot
    // be reached before its surface.
    for (const Vector3& cap : {-end, end})
        first = std::min(first, TimeToReach(start - cap, direction, capsule.radius));
    if (first > length)
        return std::nullopt;
    const Vector3 point = start + direction * first;
    return SurfaceHit{first, Normalized(point - ClosestPointOnSegment(point, -end, end))};
}

} // namespace

Convex Convex::Box(Vector3 center, Vector3 halfSize, Quaternion rotation)
{
    // Abs accepts the negative half sizes that a mirrored scale produces.
    return {.kind = Kind::Box, .center = center, .axes = glm::mat3_cast(rotation), .halfSize = Abs(halfSize)};
}

Convex Convex::Capsule(Vector3 start, Vector3 end, float radius)
{
    const Vector3 half = (end - start) * 0.5f;
    // The third corner repeats the end, so code that scans all three corners finds nothing new.
    return {.kind = Kind::Capsule, .center = start + half, .radius = std::abs(radius), .corners = {-half, half, half}};
}

Convex Convex::Triangle(Vector3 a, Vector3 b, Vector3 c)
{
    const Vector3 center = (a + b + c) / 3.0f;
    return {.kind = Kind::Triangle, .center = center, .corners = {a - center, b - center, c - center}};
}

Convex Convex::Moved(Vector3 offset) const
{
    Convex moved = *this;
    moved.center += offset;
    return moved;
}

Convex Convex::RelativeTo(Vector3 position, Quaternion rotation) const
{
    const glm::mat3 turn = glm::mat3_cast(Inverse(rotation));
    Convex seen = *this;
    seen.center = turn * (center - position);
    seen.axes = turn * axes;
    // Corners are offsets from the centre, so they are turned but not shifted.
    for (Vector3& corner : seen.corners)
        corner = turn * corner;
    return seen;
}

Bounds Convex::WorldBounds() const
{
    // The bounds are symmetric about the centre, and so may be loose for a triangle: corners at x
    // 0, 0 and 3 have their centre at 1 and yield -1 to 3.
    Vector3 extents = Max(Abs(corners[0]), Max(Abs(corners[1]), Abs(corners[2]))) + radius;
    for (int axis = 0; axis < 3; ++axis)
        extents += Abs(axes[axis]) * halfSize[axis];
    return {center, extents * 2.0f};
}

Vector3 Convex::Support(Vector3 direction) const
{
    if (kind == Kind::Box) {
        const Vector3 local = direction * axes;
        return center + axes * glm::mix(halfSize, -halfSize, glm::lessThan(local, Vector3(0)));
    }
    const auto reach = [&](Vector3 corner) { return Dot(corner, direction); };
    // The radius is added along `direction` as given, which is why it must have unit length.
    return center + std::ranges::max(corners, {}, reach) + direction * radius;
}

Vector3 Convex::FaceNormal(Vector3 direction) const
{
    const auto alignment = [&](Vector3 normal) { return std::abs(Dot(normal, direction)); };
    const Vector3 normal = kind == Kind::Box ? std::ranges::max({axes[0], axes[1], axes[2]}, {}, alignment)
                                             : glm::normalize(Cross(corners[1] - corners[0], corners[2] - corners[0]));
    // Faces are two-sided here: the result is flipped to look along `direction`.
    return Dot(normal, direction) < 0 ? -normal : normal;
}

Vector3 Convex::ClosestPoint(Vector3 point) const
{
    if (kind == Kind::Box)
        return center + axes * glm::clamp((point - center) * axes, -halfSize, halfSize);
    const Vector3 onAxis = center + ClosestPointOnSegment(point - center, corners[0], corners[1]);
    const float distance = Distance(point, onAxis);
    // Points within the radius return first, so the division never meets a zero distance.
    return distance <= radius ? point : onAxis + (point - onAxis) * (radius / distance);
}

std::optional<SurfaceHit> Convex::Raycast(Vector3 origin, Vector3 direction, float length) const
{
    return kind == Kind::Box ? RaycastBox(*this, origin, direction, length)
                             : RaycastCapsule(*this, origin, direction, length);
}

} // namespace Platform::Physics
