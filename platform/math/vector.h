#pragma once

#include "platform/math/scalar.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

// Vectors in a left-handed space: +X right, +Y up, +Z forward. A default vector is zero, `a * b` multiplies by
// component, and `==` is exact (see Approximately).
namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;

namespace Axis {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
} // namespace Axis

/// A vector no longer than this has no direction.
inline constexpr float negligibleLength = 1e-5f;

inline float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vector3 Cross(Vector3 a, Vector3 b)
{
    return glm::cross(a, b);
}
inline float LengthSquared(Vector3 v)
{
    return Dot(v, v);
}
inline float Length(Vector3 v)
{
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vector3 a, Vector3 b)
{
    return Length(a - b);
}
inline float DistanceSquared(Vector3 a, Vector3 b)
{
    return LengthSquared(a - b);
}
inline Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t)
{
    return from + (to - from) * t;
}
inline Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vector3 Min(Vector3 a, Vector3 b)
{
    return glm::min(a, b);
}
inline Vector3 Max(Vector3 a, Vector3 b)
{
    return glm::max(a, b);
}
inline Vector3 Abs(Vector3 v)
{
    return glm::abs(v);
}
inline Vector3 WithY(Vector3 v, float y)
{
    return {v.x, y, v.z};
}
/// The part of `v` that lies in the ground plane.
inline Vector3 Horizontal(Vector3 v)
{
    return WithY(v, 0);
}
/// Closer than a negligible length.
inline bool Approximately(Vector3 a, Vector3 b)
{
    return Distance(a, b) < negligibleLength;
}
inline bool IsFinite(Vector3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Zero for a vector of negligible length.
inline Vector3 Normalized(Vector3 v)
{
    const float length = Length(v);
    return length > negligibleLength ? v / length : Axis::zero;
}

/// Degrees in 0..180; 0 if either vector is zero.
float Angle(Vector3 from, Vector3 to);
/// Degrees in -180..180; about the up axis, positive is a turn to the right.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// `normal` has unit length.
Vector3 Reflect(Vector3 direction, Vector3 normal);
/// Some unit vector at a right angle to `v`.
Vector3 Perpendicular(Vector3 v);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
/// Turns the direction and blends the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = infinity);
Vector3 ClosestPointOnSegment(Vector3 point, Vector3 start, Vector3 end);

inline float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline float LengthSquared(Vector2 v)
{
    return Dot(v, v);
}
inline float Length(Vector2 v)
{
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vector2 a, Vector2 b)
{
    return Length(a - b);
}
inline Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t)
{
    return from + (to - from) * t;
}
inline Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vector2 Min(Vector2 a, Vector2 b)
{
    return glm::min(a, b);
}
inline Vector2 Max(Vector2 a, Vector2 b)
{
    return glm::max(a, b);
}
inline bool Approximately(Vector2 a, Vector2 b)
{
    return Distance(a, b) < negligibleLength;
}

Vector2 Normalized(Vector2 v);
float Angle(Vector2 from, Vector2 to);
/// Positive is anticlockwise.
float SignedAngle(Vector2 from, Vector2 to);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = infinity);

inline Vector4 Lerp(Vector4 from, Vector4 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

} // namespace Platform

/// Prints "(1, 2.5, 3)"; a format such as "{:.1f}" applies to each component.
template <glm::length_t size, class Number>
struct fmt::formatter<glm::vec<size, Number>> : fmt::formatter<Number> {
    auto format(const glm::vec<size, Number>& v, format_context& context) const
    {
        for (glm::length_t i = 0; i < size; ++i) {
            context.advance_to(fmt::format_to(context.out(), "{}", i == 0 ? "(" : ", "));
            context.advance_to(fmt::formatter<Number>::format(v[i], context));
        }
        return fmt::format_to(context.out(), ")");
    }
};
