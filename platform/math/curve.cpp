#include "platform/math/curve.h"

namespace Platform {
namespace {

/// The two keys around a time, and how far between them it lies. Outside the keys both are the nearest one.
struct Span {
    size_t from;
    size_t to;
    float t;
};

template <class Key>
Span FindSpan(const std::vector<Key>& keys, float time)
{
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    const size_t from = next == 0 ? 0 : next - 1;
    const size_t to = std::min(next, keys.size() - 1);
    return {from, to, InverseLerp(keys[from].time, keys[to].time, time)};
}

float Slope(Curve::Key from, Curve::Key to)
{
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// Level at the ends and at peaks. Elsewhere the harmonic mean of the two slopes, which cannot overshoot.
float Tangent(const std::vector<Curve::Key>& keys, size_t index)
{
    if (index == 0 || index + 1 == keys.size())
        return 0;
    const float before = Slope(keys[index - 1], keys[index]);
    const float after = Slope(keys[index], keys[index + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    return {{{startTime, startValue}, {endTime, endValue}}, false};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    return {{{startTime, startValue}, {endTime, endValue}}, true};
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    const auto [from, to, t] = FindSpan(keys, time);
    if (!smooth)
        return Lerp(keys[from].value, keys[to].value, t);
    const float bend = t * (1 - t) * ((1 - t) * Tangent(keys, from) - t * Tangent(keys, to));
    return SmoothStep(keys[from].value, keys[to].value, t) + bend * (keys[to].time - keys[from].time);
}

Color Gradient::Evaluate(float time) const
{
    if (keys.empty())
        return Color::white;
    const auto [from, to, t] = FindSpan(keys, time);
    return Lerp(keys[from].color, keys[to].color, t);
}

} // namespace Platform
