#include "camera/effects/fractal_noise.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(Perlin, OneSeedGivesOneNoiseInEachDimensionZeroOnTheLatticeAndSmoothBetween)
{
    const Perlin noise(7);
    const Perlin twin(7);
    const Perlin other(8);
    float largest = 0;
    int differs = 0;
    for (int i = 0; i < 200; ++i) {
        const float x = -20 + 0.37f * static_cast<float>(i);
        const float y = 0.11f * static_cast<float>(i);
        const float z = 3 - 0.23f * static_cast<float>(i);
        const float values[] = {noise.Noise(x), noise.Noise(x, y), noise.Noise(x, y, z)};
        EXPECT_EQ(values[0], twin.Noise(x));
        EXPECT_EQ(values[1], twin.Noise(x, y));
        EXPECT_EQ(values[2], twin.Noise(x, y, z));
        differs += values[2] != other.Noise(x, y, z);
        // A step of a thousandth moves the noise by little more than a thousandth times its steepest slope.
        EXPECT_NEAR(noise.Noise(x + 1e-3f, y, z), values[2], 5e-3f);
        for (const float value : values)
            largest = std::max(largest, std::abs(value));
    }
    EXPECT_GT(differs, 190) << "another seed shuffles other tables";
    EXPECT_GT(largest, 0.2f);
    EXPECT_LE(largest, 1.2f);
    for (const float lattice : {-3.0f, 0.0f, 5.0f}) {
        EXPECT_NEAR(noise.Noise(lattice), 0, 1e-6f);
        EXPECT_NEAR(noise.Noise(lattice, 2), 0, 1e-6f);
        EXPECT_NEAR(noise.Noise(lattice, 2, -1), 0, 1e-6f);
    }
}

TEST(FractalNoise, RidgesCrestWhereTheNoiseIsZeroAndTheSumsAddTheirOctaves)
{
    // One octave: the ridge is (offset - |noise|)², 1 on the lattice and lower between; Brownian motion is the noise
    // itself times lacunarity^-H.
    const FractalNoise single(1, 2, 1);
    const Perlin noise;
    EXPECT_NEAR(single.RidgedMultifractal(3, 5, 1, 2), 1, 1e-6f);
    EXPECT_NEAR(single.BrownianMotion(0.3f, 0.6f), noise.Noise(0.3f, 0.6f) * 0.5f, 1e-6f);
    EXPECT_LT(single.RidgedMultifractal(3.5f, 5.4f, 1, 2), 1);

    // Half an octave more adds half of the next one.
    const FractalNoise oneAndAHalf(1, 2, 1.5f);
    EXPECT_NEAR(oneAndAHalf.BrownianMotion(0.3f, 0.6f),
                noise.Noise(0.3f, 0.6f) * 0.5f + 0.5f * noise.Noise(0.6f, 1.2f) * 0.5f, 1e-6f);

    const FractalNoise many(1.27f, 2.04f, 8.36f);
    for (int i = 0; i < 100; ++i) {
        const float x = 0.173f * static_cast<float>(i);
        const float ridged = many.RidgedMultifractal(x, 15.7f, 1, 2);
        EXPECT_GE(ridged, 0);
        EXPECT_LE(ridged, 8 * std::pow(2.04f, -1.27f) + 1);
    }
}

} // namespace
} // namespace Game
