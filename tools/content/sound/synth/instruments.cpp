/*
 * Builds drum and note sounds by chaining the generators through Signal's in-place effects. The
 * pitched ones render slightly more than the `seconds` they are given, and a Fade or Strike brings
 * that tail to silence, so that a note ends without a click. The order of a chain matters: Layer
 * and Drive measure the peak of what they are handed, and a filter after Drive also tames the
 * overtones that Drive creates.
 */
#include "tools/content/sound/synth/instruments.h"

#include "tools/content/sound/synth/generators.h"

#include <algorithm>
#include <cmath>

namespace Content::Sound {
namespace {

/// Three saws a little out of tune, which beat like several players.
Signal Ensemble(float seconds, float frequency, float spread)
{
    // The side saws are detuned unevenly so that their beats differ: at 440 Hz and a spread of
    // 0.005 they run at 442.2 and 438.24 Hz. Their late starts make Add grow the signal, so Resize
    // cuts it back to the length asked for.
    return Saw(seconds, frequency)
        .Add(Saw(seconds, frequency * (1 + spread)), 0.7f, 0.0013f)
        .Add(Saw(seconds, frequency * (1 - spread * 0.8f)), 0.7f, 0.0031f)
        .Resize(seconds);
}

/// A pitch whose vibrato sets in once the note has been held a while.
Contour Sung(float frequency, float depth)
{
    return Contour([=](float time) {
        // The clamp stays at 0 for a sixth of a second and reaches 1 at half a second, so short
        // notes hold a steady pitch.
        return frequency * (1 + depth * std::clamp(time * 3 - 0.5f, 0.0f, 1.0f) * std::sin(turn * 5.4f * time));
    });
}

Signal Sizzle(float seconds, float cutoff)
{
    Signal metal = Noise(seconds, 11);
    for (const float frequency : {317.0f, 451.0f, 587.0f, 809.0f})
        metal.Add(Square(seconds, frequency), 0.5f);
    // The squares' fundamentals lie far below the cut-off, so mainly their clashing upper
    // harmonics pass. Two high-passes in a row double the slope.
    return metal.HighPass(cutoff).HighPass(cutoff).LowPass(12000).Strike();
}

} // namespace

Signal Kick()
{
    return Thump(0.38f, 52).Layer(Burst(0.02f, 2500, 1), 0.25f).Drive(1.8f);
}

Signal Snare()
{
    return Sine(0.16f, Glide(260, 180, 0.02f))
        .Strike()
        .Layer(Noise(0.28f, 2).HighPass(900).LowPass(7500).Strike())
        .Drive(2);
}

Signal Clap()
{
    return Signal()
        .Layer(Burst(0.03f, 1300, 3), 0.7f)
        .Layer(Burst(0.03f, 1500, 4), 0.8f, 0.009f)
        .Layer(Burst(0.24f, 1400, 5), 1, 0.02f)
        .Drive(1.5f);
}

Signal ClosedHat()
{
    return Sizzle(0.08f, 6500);
}

Signal OpenHat()
{
    return Sizzle(0.36f, 6000);
}

Signal Cymbal()
{
    return Sizzle(2.4f, 3500);
}

Signal WarDrum()
{
    return Thump(0.7f, 72).Add(Thump(0.35f, 118), 0.5f).Layer(Burst(0.15f, 450, 6), 0.5f).Drive(1.5f);
}

Signal SynthBass(float frequency, float seconds)
{
    const float length = seconds + 0.03f;
    // After 0.08 s the cut-off has fallen to about 828 Hz. The sine joins after the filter, which
    // therefore cannot thin it.
    return Saw(length, frequency)
        .LowPass(Glide(1700, 320, 0.08f), 1.4f)
        .Add(Sine(length, frequency), -0.5f) // in phase with the saw's fundamental
        .Fade(0.003f, 0.03f);
}

Signal FingerBass(float frequency, float seconds)
{
    return Modulated(seconds + 0.04f, frequency, 1, Glide(2.4f, 0.9f, 0.12f))
        .HighPass(30)
        .Shape(Glide(1, 0.4f, 0.4f))
        .Fade(0.004f, 0.04f);
}

Signal Strings(float frequency, float seconds)
{
    return Ensemble(seconds + 0.4f, frequency, 0.005f).LowPass(2100).Fade(std::min(0.3f, seconds / 3), 0.45f);
}

Signal Brass(float frequency, float seconds)
{
    // Cut-offs are multiples of the pitch, which keeps the tone alike across the range: at 220 Hz
    // the filter opens to 1540 Hz, then settles at 880.
    return Ensemble(seconds + 0.12f, frequency, 0.002f)
        .LowPass({{0, frequency}, {0.06f, frequency * 7}, {0.35f, frequency * 4}}, 0.9f)
        .Fade(0.02f, 0.13f);
}

Signal ElectricPiano(float frequency, float seconds)
{
    return Modulated(seconds + 0.15f, frequency, 1, Glide(1.7f, 0.4f, 0.25f))
        .Add(Sine(0.12f, frequency * 7).Strike(), 0.1f)
        .Shape(Wobble(Glide(1, 0.1f, 0.9f), 0.12f, 4.5f))
        .Fade(0.003f, 0.15f);
}

Signal Bell(float frequency, float seconds)
{
    const float ring = seconds + 0.5f;
    return Sine(ring, frequency)
        .Strike(0.002f)
        .Add(Sine(ring * 0.6f, frequency * 2.003f).Strike(), 0.35f)
        .Add(Sine(ring * 0.25f, frequency * 4.2f).Strike(), 0.15f);
}

Signal Marimba(float frequency, float seconds)
{
    const float ring = seconds + 0.12f;
    return Sine(ring, frequency).Strike(0.002f).Add(Sine(ring / 4, frequency * 4).Strike(), 0.3f);
}

Signal SynthPluck(float frequency, float seconds)
{
    return Ensemble(seconds + 0.25f, frequency, 0.004f)
        .LowPass(Glide(5500, frequency * 1.5f, 0.07f), 1.3f)
        .Strike(0.002f);
}

Signal SynthLead(float frequency, float seconds)
{
    const float length = seconds + 0.08f;
    return Square(length, Sung(frequency, 0.007f))
        .Add(Saw(length, Sung(frequency * 1.004f, 0.007f)), 0.7f)
        .LowPass(Glide(4500, 2400, 0.15f))
        .Fade(0.008f, 0.09f);
}

Signal Flute(float frequency, float seconds)
{
    const float length = seconds + 0.08f;
    return Modulated(length, Sung(frequency, 0.008f), 1, 0.7f)
        .Layer(Noise(length, 8).BandPass(frequency * 2, 5), 0.12f)
        .HighPass(frequency / 2)
        .Fade(0.035f, 0.09f);
}

Signal CleanGuitar(float frequency, float seconds)
{
    return Pluck(seconds + 0.08f, frequency, 0.5f).LowPass(4000).Fade(0.001f, 0.08f);
}

Signal PowerChord(float frequency, float seconds)
{
    const float length = seconds + 0.04f;
    // At 120 beats a minute Song holds a two-step note for 0.23 s, which is muted, and a
    // three-step note for 0.345 s, which is not.
    const bool palmMuted = seconds < 0.25f;
    // Mixed before Drive, the strings distort one another: 110 and 165 Hz also yield 2 * 110 - 165
    // = 55 Hz, which the later high-pass weakens.
    return Pluck(length, frequency, 0.6f)
        .Add(Pluck(length, frequency * 1.5f, 0.6f), 0.8f, 0.004f)
        .Add(Pluck(length, frequency * 2, 0.6f), 0.6f, 0.008f)
        .Drive(14)
        .LowPass(palmMuted ? Glide(3000, 700, 0.06f) : Contour(3200), 1.1f)
        .LowPass(4500)
        .HighPass(100)
        .Fade(0.002f, 0.05f);
}

Signal LeadGuitar(float frequency, float seconds)
{
    const float length = seconds + 0.06f;
    return Saw(length, Sung(frequency, 0.014f))
        .LowPass(frequency * 3)
        .Add(Pluck(length, frequency, 0.7f), 0.6f)
        .Drive(5)
        .LowPass(3000, 1.2f)
        .Fade(0.004f, 0.07f);
}

} // namespace Content::Sound
