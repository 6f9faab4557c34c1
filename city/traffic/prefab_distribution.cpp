/*
 * Normalises, blends and draws from weighted lists of templates. Both ways of blending end in one
 * sum over equal templates, which is then normalised, and a draw works on weights of any total.
 */
#include "city/traffic/prefab_distribution.h"

#include "platform/math/random.h"

namespace Game {

void PrefabDistribution::Chance::Describe(TypeInfo<Chance>& type)
{
    type.Field("Prefab", &Chance::Prefab).Field("Percent", &Chance::Percent);
}

void PrefabDistribution::Describe(TypeInfo<PrefabDistribution>& type)
{
    type.Field("Chances", &PrefabDistribution::Chances);
}

float PrefabDistribution::Total() const
{
    float total = 0;
    for (const Chance& chance : Chances)
        total += chance.Percent;
    return total;
}

PrefabDistribution& PrefabDistribution::Normalize()
{
    const float total = Total();
    // Weights 1 and 3 become 25 and 75. Rounding can leave the sum slightly off 100: three equal
    // weights become 33.33 each, 99.99 together. The total is taken before the loop because the
    // loop changes the weights.
    for (Chance& chance : Chances) {
        // Two decimals, halves to the even neighbour.
        chance.Percent = std::nearbyint(100 / total * chance.Percent * 100) / 100;
    }
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(std::span<const PrefabDistribution> distributions)
{
    PrefabDistribution result;
    for (const PrefabDistribution& distribution : distributions) {
        for (const Chance& chance : distribution.Chances) {
            // Weights are added as they stand, so a mix with a larger total has more say unless it
            // was normalised beforehand.
            const auto same = std::ranges::find(result.Chances, chance.Prefab, &Chance::Prefab);
            if (same != result.Chances.end())
                same->Percent += chance.Percent;
            else
                result.Chances.push_back(chance);
        }
    }
    return result.Normalize();
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(
    std::span<const std::pair<PrefabDistribution, float>> distributionToDistance)
{
    constexpr float vanishingShare = 0.1f;
    // Shares are inverse distances divided by their sum, so distances must be above zero.
    // Distances 1 and 3 give 1 / 1.333 and 0.333 / 1.333, that is 0.75 and 0.25.
    float inverseSum = 0;
    for (const auto& [distribution, distance] : distributionToDistance)
        inverseSum += 1 / distance;
    std::vector<PrefabDistribution> scaled;
    for (const auto& [distribution, distance] : distributionToDistance) {
        PrefabDistribution copy = distribution;
        copy.Normalize();
        for (Chance& chance : copy.Chances) {
            chance.Percent *= (1 / distance) * (1 / inverseSum);
            // The cut applies to each mix before they are summed: a template with 0.08 in two
            // mixes vanishes from both, although together it would pass. Its entry stays, with
            // weight 0.
            if (chance.Percent < vanishingShare)
                chance.Percent = 0;
        }
        scaled.push_back(std::move(copy));
    }
    return AverageDistribution(scaled).Normalize();
}

Ref<Object> PrefabDistribution::GetRandomPrefab() const
{
    if (Chances.empty())
        return nullptr;
    const float draw = Random::Range(0.0f, Total());
    float sum = 0;
    for (const Chance& chance : Chances) {
        // Each entry owns a stretch as long as its weight. With 25 and 75, a draw of 10 takes the
        // first and 25 the second; a weight of 0 is never matched here.
        if (draw < sum + chance.Percent)
            return chance.Prefab;
        sum += chance.Percent;
    }
    // Reached when the draw is not below the full sum, as when it equals the total.
    return Chances.back().Prefab;
}

std::string PrefabDistribution::GetStatusForLog() const
{
    std::string status;
    for (const Chance& chance : Chances)
        status += fmt::format("{}% - {}\n", chance.Percent, chance.Prefab ? chance.Prefab->Name() : "None");
    return status;
}

} // namespace Game
