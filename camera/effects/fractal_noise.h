#pragma once

#include "core/game.h"

#include <array>
#include <vector>

namespace Game {

/// Classic gradient noise in one, two and three dimensions over a shuffled table of 256 entries. Each instance fills
/// its tables once from its seed, so two with one seed give the same noise. Values lie roughly within -1..1 and are 0
/// at every whole coordinate.
class Perlin {
public:
    explicit Perlin(uint64_t seed = DefaultSeed);

    float Noise(float x) const;
    float Noise(float x, float y) const;
    float Noise(float x, float y, float z) const;

    static constexpr uint64_t DefaultSeed = 0x5eed;

private:
    static constexpr int size = 256;
    static constexpr int mask = 255;
    static constexpr int tableSize = 2 * size + 2;

    std::array<int, tableSize> permutation{};
    std::array<float, tableSize> gradients1{};
    std::array<Vector2, tableSize> gradients2{};
    std::array<Vector3, tableSize> gradients3{};
};

/// Octaves of Perlin noise summed in three ways. Every octave is weighted by the same exponent, lacunarity^-H; a
/// fraction of an octave adds that share of one more.
class FractalNoise {
public:
    FractalNoise(float h, float lacunarity, float octaves, uint64_t seed = Perlin::DefaultSeed);

    /// Weights each octave by the running result, so that calm stretches stay calm: the camera shakes use it.
    float HybridMultifractal(float x, float y, float offset) const;
    /// Sharp crests where the noise crosses 0: each octave is (offset - |noise|)², weighted by the one before times
    /// `gain`, clamped to 0..1.
    float RidgedMultifractal(float x, float y, float offset, float gain) const;
    /// Plain fractional Brownian motion: the weighted sum of the octaves.
    float BrownianMotion(float x, float y) const;

private:
    float Exponent(int octave) const;

    Perlin noise;
    float lacunarity;
    float octaves;
    int whole; ///< the whole octaves
    std::vector<float> exponent;
};

} // namespace Game
