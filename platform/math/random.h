#pragma once

#include "platform/base/error.h"
#include "platform/math/quaternion.h"

#include <cstdint>
#include <iterator>

namespace Platform {

/// A sequence of random numbers that depends on nothing but its seed. Play draws from the shared one in `Random`; an
/// own generator is for content, and for effects that must not disturb play.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    /// 0..1, both included.
    float Value();
    /// Includes `max`.
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// Excludes `max`; an empty range gives `min`.
    int Range(int min, int max);
    bool Chance(float probability) { return probability >= 1 || Value() < probability; }
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

    /// One of the items. Throws if there is none.
    template <class List>
    decltype(auto) Pick(List&& items)
    {
        if (std::empty(items))
            Fail("cannot pick from an empty list");
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

    template <class List>
    void Shuffle(List& items)
    {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count)
            std::swap(items[count - 1], items[Range(0, count)]);
    }

private:
    uint64_t state;
};

/// The one generator that all of play draws from, on the main thread.
namespace Random {

RandomGenerator& Shared();

inline void Seed(uint64_t seed)
{
    Shared() = RandomGenerator(seed);
}
inline float Value()
{
    return Shared().Value();
}
inline float Range(float min, float max)
{
    return Shared().Range(min, max);
}
inline int Range(int min, int max)
{
    return Shared().Range(min, max);
}
inline bool Chance(float probability)
{
    return Shared().Chance(probability);
}
inline Vector2 InsideUnitCircle()
{
    return Shared().InsideUnitCircle();
}
inline Vector3 InsideUnitSphere()
{
    return Shared().InsideUnitSphere();
}
inline Vector3 OnUnitSphere()
{
    return Shared().OnUnitSphere();
}
inline Quaternion Rotation()
{
    return Shared().Rotation();
}

template <class List>
decltype(auto) Pick(List&& items)
{
    return Shared().Pick(items);
}

template <class List>
void Shuffle(List& items)
{
    Shared().Shuffle(items);
}

} // namespace Random
} // namespace Platform
