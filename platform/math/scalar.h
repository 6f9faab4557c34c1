#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// Functions of single numbers. Angles are degrees unless a name says otherwise.
namespace Platform {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees)
{
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians)
{
    return radians * (180 / pi);
}

/// +1 or -1; zero counts as positive.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

/// Unlike std::clamp this is defined for crossed limits: `low` is tried first.
template <class Number>
constexpr Number Clamp(Number value, std::type_identity_t<Number> low, std::type_identity_t<Number> high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, in 0..1; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Like Lerp, easing in and out.
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);

/// Follows `target` like a critically damped spring that arrives in about `smoothTime` seconds. The caller keeps
/// `velocity` between calls. A `deltaTime` of 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = infinity);

/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);

/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = infinity);

/// Equal but for rounding errors.
bool Approximately(float a, float b);

/// To the nearest whole number; halves go to the even one.
inline float Round(float value)
{
    return std::nearbyint(value);
}

// The only ways from a float to an integer: NaN gives 0, and a value out of range the nearest integer there is.
int TruncateToInt(double value);
int RoundToInt(double value); ///< halves go to the even number
int FloorToInt(double value);
int CeilToInt(double value);
long long TruncateToLong(double value);

/// Smooth, repeatable noise in 0..1 with features about one unit wide.
float PerlinNoise(float x, float y);

} // namespace Platform
