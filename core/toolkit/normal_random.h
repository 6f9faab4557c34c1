/*
 * Draws normally distributed numbers by the Box-Muller method and rejects those outside an open
 * interval.
 */
#pragma once

#include "core/game.h"

#include <numbers>

namespace Game::NormalRandom {

struct GausParam {
    static void Describe(TypeInfo<GausParam>& type)
    {
        type.Field("Deviation", &GausParam::Deviation)
            .Field("Mean", &GausParam::Mean)
            .Field("LeftBord", &GausParam::LeftBord)
            .Field("RightBord", &GausParam::RightBord);
    }

    float Deviation = 0;
    float Mean = 0;
    float LeftBord = 0;
    float RightBord = 0;
};

/// A normally distributed number strictly between the borders, or 0 when no attempt falls there.
inline float Range(const GausParam& gausParam, int MaxAttemptNumber)
{
    for (int attempt = 0; attempt < MaxAttemptNumber; ++attempt) {
        const float angle = 2 * std::numbers::pi_v<float> * Random::Value();
        // Should the random value be 0, the radius is infinite, and finite borders reject the
        // number that follows.
        const float radius = std::sqrt(-2 * std::log(Random::Value()));
        const float number = gausParam.Mean + gausParam.Deviation * std::cos(angle) * radius;
        if (number > gausParam.LeftBord && number < gausParam.RightBord)
            return number;
    }
    // Equal borders, as in a default GausParam, let no number through, so the result is then 0
    // after all attempts.
    return 0;
}

} // namespace Game::NormalRandom
