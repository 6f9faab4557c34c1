/*
 * Implements easing, wrapping, angle arithmetic, float-to-integer conversion and gradient noise on
 * single numbers. The angle functions reduce their input to a shortest turn through DeltaAngle and
 * then work as their plain counterparts do. Scalar damping is done by the vector version, and
 * integer conversions share one saturating cast.
 */
#include "platform/math/scalar.h"

#include "platform/math/vector.h"

#include <cstdint>

namespace Platform {
namespace {

template <class Integer>
Integer Saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    // The largest long long rounds up to 2^63 as a double, so equality must saturate too.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(value);
}

/// The height at `offset` of a slope through a lattice point, which faces a direction hashed from that point.
float LatticeSlope(Vector2 point, Vector2 offset)
{
    uint32_t hash = static_cast<uint32_t>(TruncateToInt(point.x)) * 0x9E3779B1u ^
                    static_cast<uint32_t>(TruncateToInt(point.y)) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0xC2B2AE3Du;
    // The top 8 bits choose one of 256 directions; 64 gives a quarter turn.
    const float angle = static_cast<float>(hash >> 24) * (2 * pi / 256);
    return Dot(Vector2(std::cos(angle), std::sin(angle)), offset);
}

} // namespace

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    Vector3 motion(velocity, 0, 0);
    const Vector3 next =
        SmoothDamp(Vector3(current, 0, 0), Vector3(target, 0, 0), motion, smoothTime, deltaTime, maxSpeed);
    velocity = motion.x;
    return next.x;
}

float Repeat(float value, float length)
{
    // Flooring handles negatives: -30 with length 360 gives -30 + 360 = 330. Rounding can push the
    // result onto `length` itself, and the clamp stops it from going past either end.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length)
{
    // With length 5, a value of 7 gives 5 - |7 - 5| = 3, on the way back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20. A half turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxDelta ? target : current + Sign(turn) * maxDelta;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // Aims at the equivalent of `target` nearest to `current`, so going from 350 to 10 heads for
    // 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

bool Approximately(float a, float b)
{
    // Exact equality covers two zeros and equal infinities, which the relative test would reject.
    // That test never matches zero with a nonzero number.
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

int TruncateToInt(double value)
{
    return Saturate<int>(value);
}
int RoundToInt(double value)
{
    return Saturate<int>(std::nearbyint(value));
}
int FloorToInt(double value)
{
    return Saturate<int>(std::floor(value));
}
int CeilToInt(double value)
{
    return Saturate<int>(std::ceil(value));
}
long long TruncateToLong(double value)
{
    return Saturate<long long>(value);
}

float PerlinNoise(float x, float y)
{
    const Vector2 cell(std::floor(x), std::floor(y));
    const Vector2 offset = Vector2(x, y) - cell;
    const auto corner = [&](float right, float up) {
        // A corner contributes its slope's height at the sample, measured from that corner, so the
        // noise is 0.5 at whole coordinates.
        return LatticeSlope(cell + Vector2(right, up), offset - Vector2(right, up));
    };
    const float bottom = SmoothStep(corner(0, 0), corner(1, 0), offset.x);
    const float top = SmoothStep(corner(0, 1), corner(1, 1), offset.x);
    // Slopes of unit length blend to at most about 0.707 either way; dividing by the root of 2
    // fits that to 0.5 on each side.
    return Clamp01(0.5f + SmoothStep(bottom, top, offset.y) / std::numbers::sqrt2_v<float>);
}

} // namespace Platform
