#pragma once

#include "core/game.h"

namespace Game {

/// A weighted mix of templates. After `Normalize` the weights are percentages with two decimals.
struct PrefabDistribution {
    struct Chance {
        static void Describe(TypeInfo<Chance>& type);

        Ref<Object> Prefab;
        float Percent = 0;
    };

    static void Describe(TypeInfo<PrefabDistribution>& type);

    PrefabDistribution& Normalize();
    /// Sums the weights of each template over all the mixes, then normalises.
    static PrefabDistribution AverageDistribution(std::span<const PrefabDistribution> distributions);
    /// Blends normalised mixes in inverse proportion to their distances; shares below 0.1 vanish.
    static PrefabDistribution
    AverageDistanceDistribution(std::span<const std::pair<PrefabDistribution, float>> distributionToDistance);

    /// Empty for a mix without chances.
    Ref<Object> GetRandomPrefab() const;
    std::string GetStatusForLog() const;
    float Total() const;

    std::vector<Chance> Chances;
};

} // namespace Game
