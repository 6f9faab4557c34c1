// Moving about: feet, water, air and the rope.

#include "tools/content/sound/studio.h"
#include "tools/content/sound/synth/generators.h"

#include <fmt/format.h>

namespace Content::Sound {
namespace {

/// Heel, then toe, on pavement. Steps follow each other end to end, so the length sets the pace of a run.
Signal Footstep(int seed)
{
    // The seed picks the pitch of both bursts and how late the toe lands, 30 to 45 ms after the
    // heel. The toe takes its noise from seed + 10, so that it doesn't repeat the heel's.
    Dice dice(seed);
    const float tone = dice.Between(0.85f, 1.2f);
    // The closing Resize gives every step the same 0.32 s, and Studio::Step brings the sound back
    // to that length after mastering.
    return Thump(0.09f, 95 * tone)
        .Gain(0.5f)
        .Layer(Burst(0.06f, 750 * tone, seed), 0.9f)
        .Layer(Burst(0.09f, 2100 * tone, seed + 10), 0.35f, dice.Between(0.03f, 0.045f))
        .Layer(Crackle(0.08f, 5, seed), 0.12f)
        .Resize(0.32f);
}

Signal Splash(float seconds, int seed)
{
    // The bubbles grow in number with the length: 0.8 s gives 28.8, cut to 28, and the dive's 1.6
    // s gives 57. They start 0.06 s late, after the surface has been struck.
    return Signal()
        .Layer(Noise(seconds, seed).BandPass(Glide(900, 2600, seconds / 4), 0.8f).Strike(0.04f))
        .Layer(Sine(0.2f, Glide(110, 330, 0.08f)).Strike(0.01f), 0.5f)
        .Layer(Bubbles(seconds * 0.7f, static_cast<int>(seconds * 36), seed).Fade(0, seconds / 2), 0.45f, 0.06f);
}

/// Rushing air with the cloak flapping in it.
Signal Flight(int seed, float whistle)
{
    // Flight uses up three seeds in a row, one for each band of noise, so callers have to keep
    // their seeds at least three apart, as 10 and 20 are.
    const Signal cloak = Noise(4.5f, seed + 1).BandPass(260).Shape(Wobble(1, 0.9f, 13));
    return Signal()
        .Layer(Noise(4.5f, seed).LowPass(Wobble(800, 0.3f, 0.5f)))
        .Layer(Noise(4.5f, seed + 2).BandPass(Wobble(whistle, 0.15f, 0.25f), 7), 0.3f)
        .Layer(cloak, 0.7f)
        .CrossLoop(0.5f);
}

Signal Exhausted()
{
    // Drive comes before the two breaths are layered, so it roughens the heartbeat alone. The
    // second breath enters at 0.42 s, after the first has ended at 0.35 s.
    return Thump(0.22f, 62)
        .Add(Thump(0.2f, 74), 0.7f, 0.2f)
        .Drive(2)
        .Layer(Noise(0.35f, 1).BandPass(1500, 2).Fade(0.25f, 0.1f), 0.45f)
        .Layer(Noise(0.45f, 2).BandPass(Glide(1100, 750, 0.2f), 2).Fade(0.05f, 0.35f), 0.8f, 0.42f);
}

Signal RopeShot()
{
    const Signal reel =
        Noise(0.34f, 3).BandPass(Glide(5200, 1500, 0.15f), 3).Shape(Wobble(1, 0.8f, 85)).Fade(0.01f, 0.25f);
    return Thump(0.09f, 190).Layer(Burst(0.05f, 3200, 4)).Layer(reel, 0.9f, 0.015f).Reverb(0.4f, 0.15f);
}

Signal HardLanding()
{
    // The order matters: Drive works on the thump and burst together, the crackle joins afterwards
    // and stays undriven, and the reverb covers the whole.
    return Thump(0.7f, 52)
        .Gain(0.45f)
        .Layer(Burst(0.6f, Glide(1500, 320, 0.06f), 5))
        .Drive(2.5f)
        .Layer(Crackle(0.7f, 40, 6).Fade(0, 0.6f), 0.35f, 0.06f)
        .Reverb(0.9f, 0.2f);
}

void RecordHero(Output& output)
{
    Studio studio(output);
    // The number in the name is also the seed. The jump and the landing use seeds 5 to 7, so they
    // don't repeat a walking step.
    for (int i = 1; i <= 4; ++i)
        studio.Step(fmt::format("hero/footstep_{}", i), Footstep(i), faint);
    studio.Effect("hero/splash_1", Splash(0.8f, 1), quiet);
    studio.Effect("hero/splash_2", Splash(0.9f, 2), quiet);
    studio.Effect("hero/dive", Splash(1.6f, 3).Add(Thump(0.5f, 65), 0.8f));
    studio.Loop("hero/flight_1", Flight(10, 1300), quiet);
    studio.Loop("hero/flight_2", Flight(20, 1750), quiet);
    studio.Effect("hero/low_stamina", Exhausted(), quiet);
    studio.Effect("hero/jump", Whoosh(0.26f, 300, 1100, 7).Layer(Footstep(5), 0.2f), faint);
    studio.Effect("hero/rope", RopeShot());
    studio.Effect("hero/landing", Thump(0.2f, 80).Gain(0.5f).Layer(Footstep(6)).Layer(Footstep(7), 0.8f, 0.04f), quiet);
    studio.Effect("hero/hard_landing", HardLanding(), loud);
}

const Recipe recipe("sounds/hero", RecordHero);

} // namespace
} // namespace Content::Sound
