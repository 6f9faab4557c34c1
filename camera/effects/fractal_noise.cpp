/*
 * Makes smooth, repeatable noise from seeded tables and sums it into fractals. The Perlin
 * constructor fills the tables; each Noise call splits its coordinates into lattice cells, hashes
 * the cells to gradients and blends the corners. The fractal methods call the plane's noise again
 * and again at coordinates scaled by `lacunarity`, and differ in how one octave weighs on the
 * next.
 */
#include "camera/effects/fractal_noise.h"

#include "platform/math/random.h"

namespace Game {
namespace {

constexpr float latticeOffset = 4096; ///< keeps negative coordinates on the same lattice as positive ones

float SCurve(float t)
{
    // The slope is 0 at both ends, so neighbouring cells meet without a crease.
    return t * t * (3 - 2 * t);
}

float Mix(float a, float b, float t)
{
    return a + t * (b - a);
}

/// The lattice cells either side of `t` and the distances to them.
struct Split {
    explicit Split(float t, int mask)
    {
        const float shifted = t + latticeOffset;
        // The cast cuts towards zero, which rounds down only while `shifted` is not negative, so
        // `t` must not fall below -4096. For -0.25, `shifted` is 4095.75, the cell 4095 and `r0`
        // 0.75.
        const int cell = static_cast<int>(shifted);
        low = cell & mask;
        high = (low + 1) & mask;
        r0 = shifted - static_cast<float>(cell);
        r1 = r0 - 1;
    }

    int low, high;
    float r0, r1;
};

} // namespace

Perlin::Perlin(uint64_t seed)
{
    RandomGenerator random(seed);
    const auto draw = [&random] { return random.Range(-1.0f, 1.0f); };
    for (int i = 0; i < size; ++i) {
        permutation[i] = i;
        gradients2[i] = Normalized(Vector2(draw(), draw()));
    }
    for (int i = size - 1; i > 0; --i)
        std::swap(permutation[i], permutation[random.Range(0, i + 1)]);
    // Drawn after the plane's table, which the camera shakes were tuned with.
    for (int i = 0; i < size; ++i) {
        gradients1[i] = draw();
        gradients3[i] = Normalized(Vector3(draw(), draw(), draw()));
    }
    // The tables are repeated past `size` so that a permutation value plus a cell index can be
    // looked up without wrapping the sum.
    for (int i = 0; i < size + 2; ++i) {
        permutation[size + i] = permutation[i % size];
        gradients1[size + i] = gradients1[i % size];
        gradients2[size + i] = gradients2[i % size];
        gradients3[size + i] = gradients3[i % size];
    }
}

float Perlin::Noise(float x) const
{
    const Split bx(x, mask);
    const float u = bx.r0 * gradients1[permutation[bx.low]];
    const float v = bx.r1 * gradients1[permutation[bx.high]];
    return Mix(u, v, SCurve(bx.r0));
}

float Perlin::Noise(float x, float y) const
{
    const Split bx(x, mask), by(y, mask);
    const int i = permutation[bx.low];
    const int j = permutation[bx.high];
    const auto corner = [&](int index, float rx, float ry) { return Dot(gradients2[index], Vector2(rx, ry)); };
    const float sx = SCurve(bx.r0);
    const float a =
        Mix(corner(permutation[i + by.low], bx.r0, by.r0), corner(permutation[j + by.low], bx.r1, by.r0), sx);
    const float b =
        Mix(corner(permutation[i + by.high], bx.r0, by.r1), corner(permutation[j + by.high], bx.r1, by.r1), sx);
    return Mix(a, b, SCurve(by.r0));
}

float Perlin::Noise(float x, float y, float z) const
{
    const Split bx(x, mask), by(y, mask), bz(z, mask);
    const int i = permutation[bx.low];
    const int j = permutation[bx.high];
    // Hashes the four x-y columns once; both z layers reuse them by adding their own cell.
    const int b00 = permutation[i + by.low];
    const int b10 = permutation[j + by.low];
    const int b01 = permutation[i + by.high];
    const int b11 = permutation[j + by.high];
    const auto corner = [&](int index, float rx, float ry, float rz) {
        return Dot(gradients3[index], Vector3(rx, ry, rz));
    };
    const float sx = SCurve(bx.r0);
    const float sy = SCurve(by.r0);
    const auto layer = [&](int zCell, float rz) {
        const float a = Mix(corner(b00 + zCell, bx.r0, by.r0, rz), corner(b10 + zCell, bx.r1, by.r0, rz), sx);
        const float b = Mix(corner(b01 + zCell, bx.r0, by.r1, rz), corner(b11 + zCell, bx.r1, by.r1, rz), sx);
        return Mix(a, b, sy);
    };
    return Mix(layer(bz.low, bz.r0), layer(bz.high, bz.r1), SCurve(bz.r0));
}

// Every entry of `exponent` is the same weight, about 0.40 for an `h` of 1.27 and a lacunarity of
// 2.04. There is at least one entry, so index 0 can be read even without a whole octave. `whole`
// must be declared before `exponent`, whose size is taken from it.
FractalNoise::FractalNoise(float h, float lacunarityValue, float octavesValue, uint64_t seed)
    : noise(seed), lacunarity(lacunarityValue), octaves(octavesValue), whole(static_cast<int>(octavesValue)),
      exponent(static_cast<size_t>(std::max(whole, 0)) + 1, std::pow(lacunarityValue, -h))
{
}

float FractalNoise::Exponent(int octave) const
{
    // With no whole octaves HybridMultifractal asks for octave 1 while only entry 0 exists; the
    // index is held to the last entry.
    return exponent[std::min<size_t>(static_cast<size_t>(octave), exponent.size() - 1)];
}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const
{
    float result = (noise.Noise(x, y) + offset) * exponent[0];
    float weight = result;
    x *= lacunarity;
    y *= lacunarity;
    int i = 1;
    for (; i < whole; ++i) {
        // Each octave is scaled by the one before, capped at 1, so detail fades where the coarser
        // noise is near 0: a weight of 0.3, noise of 0.5, no offset and an exponent of 0.4 add
        // 0.06.
        weight = std::min(weight, 1.0f) * (noise.Noise(x, y) + offset) * exponent[i];
        result += weight;
        x *= lacunarity;
        y *= lacunarity;
    }
    // The fraction of `octaves` adds a part of the next octave, 0.36 of the ninth for 8.36.
    return result + (octaves - static_cast<float>(whole)) * noise.Noise(x, y) * Exponent(i);
}

float FractalNoise::RidgedMultifractal(float x, float y, float offset, float gain) const
{
    const auto ridge = [&] {
        // Highest where the noise crosses 0, which draws the ridges: with an offset of 1, noise of
        // 0.2 gives 0.64. The lambda reads `x` and `y` by reference, so each call sees the scaled
        // coordinates.
        const float signal = offset - std::abs(noise.Noise(x, y));
        return signal * signal;
    };
    float signal = ridge();
    float result = signal;
    for (int i = 1; i < whole; ++i) {
        x *= lacunarity;
        y *= lacunarity;
        const float weight = Clamp01(signal * gain);
        signal = ridge() * weight;
        result += signal * exponent[i];
    }
    return result;
}

float FractalNoise::BrownianMotion(float x, float y) const
{
    float result = 0;
    int i = 0;
    for (; i < whole; ++i) {
        // Octaves are summed independently here, with no weight passed on from one to the next.
        result += noise.Noise(x, y) * exponent[i];
        x *= lacunarity;
        y *= lacunarity;
    }
    return result + (octaves - static_cast<float>(whole)) * noise.Noise(x, y) * Exponent(i);
}

} // namespace Game
