/*
 * Makes raw sounds sample by sample, from a running phase or from seeded noise. Oscillate is the
 * loop behind Sine, Saw, Square and Modulated, while Noise feeds Pluck, Burst and Whoosh. Scatter
 * strews short grains over a stretch of time, and Crackle and Bubbles supply the grains. A Dice is
 * made from the seed inside the call, so the same arguments give the same samples, and the order
 * of the draws is part of the sound.
 */
#include "tools/content/sound/synth/generators.h"

#include <cmath>

namespace Content::Sound {
namespace {

/// Runs `wave(phase, step, time)`, where the phase counts turns from 0 to 1 and grows by `step` each sample.
template <class Wave>
Signal Oscillate(float seconds, const Contour& frequency, Wave wave)
{
    Signal signal(seconds);
    double phase = 0;
    for (size_t i = 0; i < signal.samples.size(); ++i) {
        const float time = TimeOf(i);
        const double step = static_cast<double>(frequency(time)) / sampleRate;
        signal.samples[i] = wave(static_cast<float>(phase), static_cast<float>(step), time);
        // Adding up steps keeps the wave unbroken while the frequency glides; working the phase
        // out from time and the current frequency would make it jump.
        phase += step;
        if (phase >= 1)
            phase -= 1;
    }
    return signal;
}

/// A ramp whose drop is rounded over two samples, since a sheer one aliases.
float SmoothRamp(float phase, float step, float = 0)
{
    const float ramp = 2 * phase - 1;
    // Both sides of the drop are bent to meet at 0: at phase 0 this gives -1 + 1, and just before
    // phase 1 the branch below gives 1 - 1. At a distance of one step the correction has shrunk to
    // nothing.
    if (phase < step)
        return ramp + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return ramp;
}

} // namespace

float Dice::Between(float low, float high)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The upper 24 bits fit a float exactly, and dividing them by 2^24 gives a fraction from 0 to
    // just under 1.
    return low + (high - low) * static_cast<float>(state >> 8) / (1 << 24);
}

Signal Sine(float seconds, const Contour& frequency)
{
    return Oscillate(seconds, frequency, [](float phase, float, float) { return std::sin(turn * phase); });
}

Signal Saw(float seconds, const Contour& frequency)
{
    // A function passed as a value loses its default arguments, so Oscillate hands over all three.
    // The default serves the calls in Square.
    return Oscillate(seconds, frequency, SmoothRamp);
}

Signal Square(float seconds, const Contour& frequency)
{
    // Two ramps half a turn apart cancel their slopes: at phase 0.25 it is -0.5 - 0.5 = -1, at
    // 0.75 it is 1. Both edges come out rounded.
    return Oscillate(seconds, frequency, [](float phase, float step, float) {
        return SmoothRamp(phase, step) - SmoothRamp(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    });
}

Signal Modulated(float seconds, const Contour& frequency, float ratio, const Contour& depth)
{
    float bend = 0;
    return Oscillate(seconds, frequency, [&](float phase, float step, float time) {
        const float sample = std::sin(turn * phase + depth(time) * std::sin(turn * bend));
        // The modulator moves in proportion to the main step, so the ratio holds through a glide.
        // Dropping whole turns keeps the float precise in long notes.
        bend += step * ratio;
        bend -= std::floor(bend);
        return sample;
    });
}

// A burst of noise circles in a delay one period long, and is read between samples to keep high notes in tune.
Signal Pluck(float seconds, float frequency, float brightness)
{
    constexpr float sustain = 0.996f;
    const float period = sampleRate / frequency - 0.5f; // averaging two samples adds the other half
    const auto whole = static_cast<size_t>(period);
    const float fraction = period - static_cast<float>(whole);

    // One period of noise is the pluck itself; Resize adds the silence that the loop below fills.
    // Brightness lets through from 2 to 22 times the frequency.
    Signal string = Noise(1 / frequency, 7).LowPass(frequency * (2 + 20 * brightness)).Resize(seconds);
    const auto delayed = [&](size_t i, size_t delay) { return i >= delay ? string.samples[i - delay] : 0; };
    for (size_t i = 0; i < string.samples.size(); ++i) {
        // The average of two neighbouring samples, each read between positions. For a period of
        // 100.25 the delays 100, 101 and 102 weigh 0.375, 0.5 and 0.125 after halving, which makes
        // 100.75: the period plus the missing half.
        const float sum = (1 - fraction) * delayed(i, whole) + delayed(i, whole + 1) + fraction * delayed(i, whole + 2);
        // Written in place, so later samples read what has already gone round. The loop must
        // therefore run forwards.
        string.samples[i] += sustain * sum / 2;
    }
    return Signal().Layer(string.HighPass(frequency / 2));
}

Signal Noise(float seconds, int seed)
{
    Dice dice(seed);
    Signal noise(seconds);
    for (float& sample : noise.samples)
        sample = dice.Between(-1, 1);
    return noise;
}

Signal Thump(float seconds, float frequency)
{
    // Starts at three times the pitch and falls quickly, which gives the knock: a thump at 52
    // starts at 156.
    return Sine(seconds, Glide(frequency * 3, frequency, seconds / 14)).Strike();
}

Signal Burst(float seconds, const Contour& centre, int seed)
{
    return Noise(seconds, seed).BandPass(centre).Strike(0.0005f);
}

Signal Clang(float seconds, float lowest, int seed)
{
    constexpr int partials = 9;
    Dice dice(seed);
    Signal metal;
    float frequency = lowest;
    // Stops short of half the sample rate, above which a partial would fold back as a false tone.
    for (int i = 0; i < partials && frequency < sampleRate * 0.45f; ++i) {
        const float ring = seconds * dice.Between(0.4f, 1);
        metal.Add(Sine(ring, frequency).Strike(0.0005f), dice.Between(0.4f, 1) / static_cast<float>(i + 2));
        // Uneven steps between partials, not whole multiples of the lowest, make it sound like
        // metal.
        frequency *= dice.Between(1.18f, 1.55f);
    }
    return metal;
}

Signal Whoosh(float seconds, float low, float high, int seed)
{
    // The band is highest at 0.45 of the length, just where the fade in ends, so pitch and volume
    // peak together.
    return Noise(seconds, seed)
        .BandPass({{0, low}, {seconds * 0.45f, high}, {seconds, low}}, 1.8f)
        .LowPass(high * 2.5f)
        .Fade(seconds * 0.45f, seconds * 0.55f);
}

Signal Scatter(float seconds, int count, int seed, const std::function<Signal(Dice&)>& grain)
{
    Dice dice(seed);
    Signal scattered(seconds);
    for (int i = 0; i < count; ++i) {
        // Strength and start are drawn in statements of their own, before the grain draws from the
        // same dice, because C++ leaves the order of arguments open. Squaring turns 0.4 into 0.16,
        // so quiet grains prevail.
        const float strength = dice.Between(0.4f, 1);
        const float start = dice.Between(0, seconds);
        scattered.Layer(grain(dice), strength * strength, start);
    }
    return scattered;
}

Signal Crackle(float seconds, int count, int seed)
{
    // The seed is this function's own copy, raised for each grain so that no two bursts share
    // their noise.
    return Scatter(seconds, count, seed, [&seed](Dice& dice) {
        const float centre = dice.Between(900, 5000);
        return Burst(dice.Between(0.006f, 0.03f), centre, ++seed);
    });
}

Signal Bubbles(float seconds, int count, int seed)
{
    return Scatter(seconds, count, seed, [](Dice& dice) {
        const float pitch = dice.Between(350, 1500);
        // Lasts 50 turns of the starting pitch, so low bubbles live longer: 0.1 s at 500, but 0.05
        // s at 1000.
        const float life = 50 / pitch;
        return Sine(life, {{0, pitch}, {life, pitch * 1.9f}}).Strike(0.003f);
    });
}

} // namespace Content::Sound
