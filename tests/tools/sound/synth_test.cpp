/*
 * Checks synthesised sound by measuring the samples: pitch by comparing the strength of nearby
 * frequencies, then loudness, peaks, the seams of loops and the bars of a song.
 */
#include "platform/base/error.h"
#include "tools/content/sound/synth/generators.h"
#include "tools/content/sound/synth/instruments.h"
#include "tools/content/sound/synth/song.h"

#include <gtest/gtest.h>

using namespace Content::Sound;

namespace {

/// How much of `frequency` the signal holds.
float Strength(const Signal& signal, float frequency)
{
    // The signal is compared with a sine and a cosine, so the result does not depend on where in
    // its cycle the tone starts. It grows with length and level, so only strengths within one
    // signal can be compared.
    float inPhase = 0;
    float across = 0;
    for (size_t i = 0; i < signal.samples.size(); ++i) {
        inPhase += signal.samples[i] * std::sin(turn * frequency * TimeOf(i));
        across += signal.samples[i] * std::cos(turn * frequency * TimeOf(i));
    }
    return std::hypot(inPhase, across);
}

TEST(Synth, InstrumentsAreInTune)
{
    EXPECT_NEAR(Pitch("C4"), 261.63, 0.01);
    EXPECT_EQ(Pitch("A#2"), Pitch("Bb2"));
    for (const Instrument instrument : {SynthBass, ElectricPiano, Bell, Flute, CleanGuitar, LeadGuitar}) {
        const Signal note = instrument(Pitch("A5"), 0.15f);
        EXPECT_GT(Strength(note, 880), Strength(note, 875));
        EXPECT_GT(Strength(note, 880), Strength(note, 885));
    }
}

TEST(Synth, MasteringMeetsTheLoudnessWithoutClippingOrClicks)
{
    // A nearly silent and a far too loud input must both come out at the same loudness.
    for (const float gain : {0.001f, 40.0f}) {
        const Channels master = MasterOneShot({Noise(1, 1).Gain(gain)}, -10);
        EXPECT_NEAR(Loudness(master), -10, 0.5);
        EXPECT_EQ(master[0].samples.front(), 0);
        EXPECT_EQ(master[0].samples.back(), 0);
    }
    EXPECT_LT(MasterOneShot({Thump(0.1f, 80)}, 0)[0].Peak(), 0.9);
}

TEST(Synth, LoopsCloseAndAnOpenOneIsNoticed)
{
    // The quarter cycle left over ends the signal at its crest, while its start is at zero, so the
    // loop jumps there.
    const Signal open = Sine(1, 100.25f);
    EXPECT_GT(SeamStep(open), 10);
    EXPECT_LT(SeamStep(Signal(open).CrossLoop(0.2f)), 1.1);
    EXPECT_LT(SeamStep(Signal(open).Strike().Wrap(0.1f)), 1.1);
}

TEST(Synth, ASongFollowsItsChordsAndRefusesABarThatDoesNotAddUp)
{
    Song song(240, 2, "A C");
    song.Figure(Flute, "A4", "2-------........", {.reverb = 0});
    Signal mix = song.MixLoop()[0];
    EXPECT_FLOAT_EQ(mix.Seconds(), 2);
    // The figure's 2 takes the third chord note from A4 upwards: E5 over A (A, C#, E) and G5 over
    // C (C, E, G).
    EXPECT_GT(Strength(mix, Pitch("G5")), 20 * Strength(mix, Pitch("F5")));
    // Cuts the mix down to its first bar, where only the A chord sounds.
    mix.Resize(1);
    EXPECT_GT(Strength(mix, Pitch("E5")), 20 * Strength(mix, Pitch("G5")));

    EXPECT_THROW(song.Tune(Flute, "A4:15 |", {}), Platform::Error);
    EXPECT_THROW(song.Drum(Kick(), "x..", {}), Platform::Error);
}

} // namespace
