#pragma once

#include "platform/math/vector.h"

#include <glm/gtc/quaternion.hpp>

// Rotations. `a * b` applies b first, `rotation * v` turns a vector, and a default quaternion does not turn.
namespace Platform {

/// Its constructor takes (w, x, y, z).
using Quaternion = glm::quat;

inline constexpr Quaternion noRotation{1, 0, 0, 0};

/// Degrees, applied as roll (Z), pitch (X), yaw (Y). Positive pitch looks down, positive yaw turns right, positive roll
/// leans left.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(Vector3 degrees)
{
    return Euler(degrees.x, degrees.y, degrees.z);
}
/// Each angle is at least 0 and less than 360.
Vector3 ToEuler(Quaternion rotation);

/// A zero axis gives no rotation.
Quaternion AngleAxis(float degrees, Vector3 axis);

struct AngleAndAxis {
    float degrees = 0; ///< 0..360
    Vector3 axis = Axis::right;
};
AngleAndAxis ToAngleAxis(Quaternion rotation);

/// Points +Z along `forward`, with +Y as near to `up` as it can be. A zero `forward` gives no rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::up);
/// The shortest turn from one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);

inline Quaternion Inverse(Quaternion rotation)
{
    return glm::conjugate(rotation);
}
inline Quaternion Normalized(Quaternion rotation)
{
    return glm::normalize(rotation);
}
inline float Dot(Quaternion a, Quaternion b)
{
    return glm::dot(a, b);
}
/// Degrees in 0..180.
float Angle(Quaternion a, Quaternion b);
/// Less than about a sixth of a degree apart.
bool Approximately(Quaternion a, Quaternion b);

// Blends take the short way round.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
/// Cheaper than Slerp, and not quite even in speed.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

} // namespace Platform

/// Prints the Euler angles.
template <>
struct fmt::formatter<Platform::Quaternion> : fmt::formatter<Platform::Vector3> {
    auto format(const Platform::Quaternion& rotation, format_context& context) const
    {
        return fmt::formatter<Platform::Vector3>::format(Platform::ToEuler(rotation), context);
    }
};
