/*
 * Builds, converts, compares and blends rotations. Directions become rotations through
 * LookRotation and FromToRotation, which fall back on each other's special cases or on AngleAxis,
 * and stepping by an angle goes through Angle and SlerpUnclamped. A quaternion and its negation
 * are the same turn, which the comparisons and blends have to allow for.
 */
#include "platform/math/quaternion.h"

namespace Platform {
namespace {

/// Rounding noise just below zero reads as 0, not as nearly a full turn.
float ToTurnDegrees(double radians)
{
    constexpr double noise = 1e-4;
    const double degrees = radians * (180 / std::numbers::pi);
    // For example, -90 becomes 270, while -0.00005 becomes 0.
    return static_cast<float>(degrees < -noise ? degrees + 360 : std::max(0.0, degrees));
}

} // namespace

Quaternion Euler(float x, float y, float z)
{
    return glm::angleAxis(Radians(y), Axis::up) * glm::angleAxis(Radians(x), Axis::right) *
           glm::angleAxis(Radians(z), Axis::forward);
}

Vector3 ToEuler(Quaternion rotation)
{
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 up = axes[1];
    const glm::dvec3 forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToTurnDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll turn about the same axis: yaw takes it all.
    if (level < negligibleLength)
        return {pitch, ToTurnDegrees(std::atan2(-right.z, right.x)), 0};
    // The y parts of right and up are the sine and cosine of the roll, both scaled by the cosine
    // of the pitch. Their ratio holds only while that is not near zero, hence the case above.
    return {pitch, ToTurnDegrees(std::atan2(forward.x, forward.z)), ToTurnDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    axis = Normalized(axis);
    return axis == Axis::zero ? noRotation : glm::angleAxis(Radians(degrees), axis);
}

AngleAndAxis ToAngleAxis(Quaternion rotation)
{
    const Vector3 axis(rotation.x, rotation.y, rotation.z);
    const float sine = Length(axis);
    if (sine == 0)
        return {};
    // The vector part has the sine of half the angle and w its cosine. A negative w gives more
    // than 180 degrees: sine 0.707 and w -0.707 make 2 * 135 = 270.
    return {Degrees(2 * std::atan2(sine, rotation.w)), axis / sine};
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    forward = Normalized(forward);
    if (forward == Axis::zero)
        return noRotation;
    const Vector3 right = Normalized(Cross(Normalized(up), forward));
    // No right axis exists when `up` is zero or parallel to `forward`.
    if (right == Axis::zero)
        return FromToRotation(Axis::forward, forward);
    // The second cross product replaces `up` with one exactly square to the other two axes.
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    const Vector3 axis = Normalized(Cross(from, to));
    // The cross product vanishes for equal and for opposite directions. The first turn by 0, so
    // the axis is immaterial; the second need a half turn about some perpendicular.
    return AngleAxis(Angle(from, to), axis == Axis::zero ? Perpendicular(from) : axis);
}

float Angle(Quaternion a, Quaternion b)
{
    const float degrees = ToAngleAxis(Inverse(a) * b).degrees;
    // A turn of 350 degrees is one of 10 the other way.
    return std::min(degrees, 360 - degrees);
}

bool Approximately(Quaternion a, Quaternion b)
{
    return std::abs(Dot(a, b)) > 0.999999f;
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t)
{
    return Normalized(glm::slerp(from, to, t));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t)
{
    t = Clamp01(t);
    // Flipping `to` when the dot product is negative keeps the blend on the short way round.
    return Normalized(from * (1 - t) + to * (t * Sign(Dot(from, to))));
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees)
{
    const float angle = Angle(current, target);
    // Testing for 0 first avoids a division by zero even when maxDegrees is negative.
    return angle == 0 || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

} // namespace Platform
