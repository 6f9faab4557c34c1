/*
 * Works out which clips a motion plays and how strongly, by walking down a tree of blends.
 * Motion::Mix hands its weight to a line or plane blend, which splits it and calls Mix on the
 * parts, so a clip ends with the product of the shares above it.
 */
#include "platform/animation/motion.h"

#include <algorithm>

namespace Platform {

namespace {

void MixAlongLine(const std::vector<Motion>& parts, float at, std::span<const float> values, float weight,
                  std::vector<WeightedClip>& mix)
{
    const auto above = std::ranges::find_if(parts, [&](const Motion& part) { return part.place.x > at; });
    if (above == parts.begin())
        return parts.front().Mix(values, weight, mix);
    if (above == parts.end())
        return parts.back().Mix(values, weight, mix);

    const Motion& below = *std::prev(above);
    // With neighbours at 2 and 6, a value of 3 gives the upper one a share of 0.25. Their places
    // always differ, since one is above the value and the other is not.
    const float share = InverseLerp(below.place.x, above->place.x, at);
    below.Mix(values, weight * (1 - share), mix);
    above->Mix(values, weight * share, mix);
}

/// 1 at the part's own place, falling to 0 on the way to any other's.
float Influence(const Motion& part, const std::vector<Motion>& parts, Vector2 at)
{
    float influence = 1;
    for (const Motion& other : parts) {
        const Vector2 across = other.place - part.place;
        // This skips the part itself and others at the same place, which would divide by zero.
        if (across != Vector2(0))
            influence = std::min(influence, 1 - Dot(at - part.place, across) / LengthSquared(across));
    }
    return std::max(influence, 0.0f);
}

void MixOverPlane(const std::vector<Motion>& parts, Vector2 at, std::span<const float> values, float weight,
                  std::vector<WeightedClip>& mix)
{
    // The part nearest to the point has an influence of at least 0.5, so the total cannot be zero.
    float total = 0;
    for (const Motion& part : parts)
        total += Influence(part, parts, at);
    for (const Motion& part : parts)
        part.Mix(values, weight * Influence(part, parts, at) / total, mix);
}

} // namespace

void Motion::Mix(std::span<const float> values, float weight, std::vector<WeightedClip>& mix) const
{
    constexpr float negligibleWeight = 1e-4f; // a damped parameter never quite arrives
    // Written this way round, the test drops a NaN weight too.
    if (!(weight > negligibleWeight))
        return;
    if (axes.size() == 1)
        MixAlongLine(parts, values[axes[0]], values, weight, mix);
    else if (axes.size() == 2)
        MixOverPlane(parts, {values[axes[0]], values[axes[1]]}, values, weight, mix);
    else if (use.clip >= 0)
        mix.push_back({use, weight});
}

} // namespace Platform
