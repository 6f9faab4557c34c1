#pragma once

#include "tools/content/sound/synth/signal.h"

#include <cstdint>

namespace Content::Sound {

/// Chance that gives the same run for the same seed on every machine.
class Dice {
public:
    explicit Dice(int seed) : state(static_cast<uint32_t>(seed) * 2654435761u + 1) {}

    float Between(float low, float high);

private:
    uint32_t state;
};

Signal Sine(float seconds, const Contour& frequency);
Signal Saw(float seconds, const Contour& frequency);
Signal Square(float seconds, const Contour& frequency);
/// A sine whose phase is bent, by `depth` radians, by another at `ratio` times its frequency: bells, keys, lasers.
Signal Modulated(float seconds, const Contour& frequency, float ratio, const Contour& depth);
/// A plucked string; `brightness` runs from 0 (thumb) to 1 (pick).
Signal Pluck(float seconds, float frequency, float brightness);
Signal Noise(float seconds, int seed);

/// The weight of a blow: a sine that drops quickly to `frequency`.
Signal Thump(float seconds, float frequency);
/// A struck band of noise round `centre`.
Signal Burst(float seconds, const Contour& centre, int seed);
/// Struck metal or glass: partials in no harmony above `lowest`.
Signal Clang(float seconds, float lowest, int seed);
/// Air rushing past, rising from `low` to `high` and falling again.
Signal Whoosh(float seconds, float low, float high, int seed);

/// `count` small sounds at random times within `seconds` and at random strengths: debris, bubbles, birds.
Signal Scatter(float seconds, int count, int seed, const std::function<Signal(Dice&)>& grain);
/// Grit, sparks or embers.
Signal Crackle(float seconds, int count, int seed);
Signal Bubbles(float seconds, int count, int seed);

} // namespace Content::Sound
