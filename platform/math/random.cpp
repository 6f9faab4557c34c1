/*
 * Turns a 64-bit counter into random numbers, and those into ranges, points and rotations. Each
 * draw goes through Next and advances the state, so the number and order of calls decide what
 * later calls return.
 */
#include "platform/math/random.h"

namespace Platform {

uint64_t RandomGenerator::Next()
{
    // SplitMix64: a counter passed through a mixing function.
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value()
{
    constexpr int precision = std::numeric_limits<float>::digits;
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the result reach 1.
    return static_cast<float>(Next() >> (64 - precision)) / ((1 << precision) - 1);
}

int RandomGenerator::Range(int min, int max)
{
    // Widened because the span of two ints can overflow an int.
    const int64_t span = int64_t{max} - min;
    if (span == 0)
        return min;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    // A reversed range counts down from `min`: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vector2 RandomGenerator::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * pi);
    // Area grows with the square of the radius, so without the root points would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomGenerator::InsideUnitSphere()
{
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomGenerator::OnUnitSphere()
{
    // Equal slices of height have equal area on a sphere, so an even height gives an even spread.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quaternion RandomGenerator::Rotation()
{
    const Quaternion facing = LookRotation(OnUnitSphere());
    return facing * Euler(0, 0, Range(0.0f, 360.0f));
}

RandomGenerator& Random::Shared()
{
    // Starts from seed 0, so the sequence repeats from run to run unless it is seeded.
    static RandomGenerator generator;
    return generator;
}

} // namespace Platform
