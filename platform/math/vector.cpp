/*
 * Measures, projects, turns and smooths vectors. Turning splits a vector into direction and
 * length, handles the two separately and multiplies them again; vectors too short to have a
 * direction are blended or moved in a straight line instead. Several 2D functions lift their
 * arguments to z = 0, call the 3D version and drop z from the result.
 */
#include "platform/math/vector.h"

#include "platform/math/quaternion.h"

namespace Platform {
namespace {

Vector3 Lift(Vector2 v)
{
    return {v, 0};
}

/// The unit vector `degrees` along the shortest arc from one direction to another.
Vector3 TurnTowards(Vector3 from, Vector3 to, float degrees)
{
    const Vector3 start = Normalized(from);
    const Vector3 axis = Normalized(Cross(start, Normalized(to)));
    // Parallel vectors give no axis. Opposite ones can turn about any perpendicular, and equal
    // ones are turned by about 0 degrees. `from` must have a direction, which the callers check
    // first.
    return AngleAxis(degrees, axis == Axis::zero ? Perpendicular(start) : axis) * start;
}

bool BothHaveDirection(Vector3 a, Vector3 b)
{
    return Length(a) > negligibleLength && Length(b) > negligibleLength;
}

} // namespace

float Angle(Vector3 from, Vector3 to)
{
    if (from == Axis::zero || to == Axis::zero)
        return 0;
    // Using atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where an
    // arccosine does not.
    return Degrees(std::atan2(Length(Cross(from, to)), Dot(from, to)));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(Vector3 v, Vector3 onto)
{
    const Vector3 direction = Normalized(onto);
    // A negligible `onto` normalizes to zero and so projects to zero, which makes ProjectOnPlane
    // return its vector unchanged.
    return direction * Dot(v, direction);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal)
{
    return v - Project(v, normal);
}

Vector3 Reflect(Vector3 direction, Vector3 normal)
{
    return direction - normal * (2 * Dot(direction, normal));
}

Vector3 Perpendicular(Vector3 v)
{
    // The up axis is preferred, so that a turn between opposite headings stays level.
    const Vector3 upright = ProjectOnPlane(Axis::up, v);
    // The squared length is the squared sine of the angle to the up axis, so within about 6
    // degrees of vertical the right axis takes over. A zero `v` gives up.
    return Normalized(LengthSquared(upright) > 0.01f ? upright : ProjectOnPlane(Axis::right, v));
}

Vector3 ClampLength(Vector3 v, float maxLength)
{
    // An infinite limit never passes this test, so the vector is returned as it is.
    return LengthSquared(v) > maxLength * maxLength ? v * (maxLength / Length(v)) : v;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const float distance = Distance(current, target);
    // The zero test prevents a division by zero when maxDistance is negative.
    if (distance == 0 || distance <= maxDistance)
        return target;
    return current + (target - current) * (maxDistance / distance);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t)
{
    if (!BothHaveDirection(from, to))
        return Lerp(from, to, t);
    // Halfway from (1, 0, 0) to (0, 3, 0) is a turn of 45 degrees with length 2.
    return TurnTowards(from, to, Angle(from, to) * Clamp01(t)) * Lerp(Length(from), Length(to), t);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange)
{
    if (!BothHaveDirection(current, target))
        return MoveTowards(current, target, maxLengthChange);
    const float turn = std::min(Angle(current, target), Degrees(maxRadians));
    return TurnTowards(current, target, turn) * MoveTowards(Length(current), Length(target), maxLengthChange);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed)
{
    // Returns before `velocity` is touched, and keeps the division by time-based terms out of a
    // paused step.
    if (deltaTime <= 0)
        return current;
    constexpr float shortestTime = 1e-4f;
    smoothTime = std::max(smoothTime, shortestTime);

    // The exact motion of a critically damped spring: offset(t) = (offset + drift * t) * e^(-frequency * t).
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // Shortening the offset caps the pull: with maxSpeed 10 and smoothTime 0.5, the spring acts as
    // if the target were at most 5 away. `current - offset` below is that nearer target.
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 drift = velocity + offset * frequency;
    const Vector3 next = current - offset + (offset + drift * deltaTime) * decay;

    // Positive when the step has gone past the real target as seen from `current`; it then stops
    // there with no velocity left.
    const bool overshoots = Dot(target - current, next - target) > 0;
    // This is the derivative of the motion above, using drift - offset * frequency = velocity.
    velocity = overshoots ? Axis::zero : (velocity - drift * (frequency * deltaTime)) * decay;
    return overshoots ? target : next;
}

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 start, Vector3 end)
{
    const Vector3 span = end - start;
    // The projection is clamped to the segment's ends, and a segment of no length gives `start`.
    return Lerp(start, end, InverseLerp(0, LengthSquared(span), Dot(point - start, span)));
}

Vector2 Normalized(Vector2 v)
{
    return Normalized(Lift(v));
}
float Angle(Vector2 from, Vector2 to)
{
    return Angle(Lift(from), Lift(to));
}
float SignedAngle(Vector2 from, Vector2 to)
{
    // Turning from +X to +Y has its cross product along +Z, which makes anticlockwise positive.
    return SignedAngle(Lift(from), Lift(to), Axis::forward);
}
Vector2 ClampLength(Vector2 v, float maxLength)
{
    return ClampLength(Lift(v), maxLength);
}
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance)
{
    return MoveTowards(Lift(current), Lift(target), maxDistance);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed)
{
    Vector3 motion = Lift(velocity);
    const Vector2 next = SmoothDamp(Lift(current), Lift(target), motion, smoothTime, deltaTime, maxSpeed);
    velocity = motion;
    return next;
}

} // namespace Platform
