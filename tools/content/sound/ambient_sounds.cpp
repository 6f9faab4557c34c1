// The sound of places: a steady bed with small events scattered over it.

#include "tools/content/sound/studio.h"
#include "tools/content/sound/synth/generators.h"
#include "tools/content/sound/synth/speech.h"

#include <array>

namespace Content::Sound {
namespace {

// Builds eight looping backgrounds of 16 seconds and records them through Studio. A place starts
// from Bed, a layer of filtered noise made to join end to start, and most add events through
// Scatter, which is given a maker such as PassingCar or Gull that draws its values from Dice.
// RecordAmbience calls the places in turn and wraps each result to the loop length. The seeds run
// from 1 in City to 21 in Underwater without a repeat.
constexpr float loopSeconds = 16;
constexpr float overlap = 1;

/// A slow swell that comes `count` times in the loop.
Contour Swell(const Contour& centre, float depth, float count)
{
    // `count` has to be whole, because the swell must stand at the same point of its cycle at 16
    // seconds as at 0. A count of 3 gives about 0.19 swells a second.
    return Wobble(centre, depth, count / loopSeconds);
}

Signal Bed(const Contour& cutoff, const Contour& gain, int seed)
{
    // The extra second of noise is there for CrossLoop to blend. Filter and gain come before it,
    // so the blend works on the finished sound.
    return Signal().Layer(Noise(loopSeconds + overlap, seed).LowPass(cutoff, 0.55f).Shape(gain).CrossLoop(overlap));
}

Signal Distant(Signal sound)
{
    return sound.LowPass(2600).Reverb(1.5f, 0.7f);
}

Signal PassingCar(Dice& dice)
{
    const float seconds = dice.Between(2.5f, 4.5f);
    const float pitch = dice.Between(60, 100);
    // The pitch drops round the middle, as a car's does in passing: over 4 seconds, 80 falls to 68
    // between 1.6 and 2.4.
    const Signal engine = Saw(seconds, {{seconds * 0.4f, pitch}, {seconds * 0.6f, pitch * 0.85f}}).LowPass(300);
    return Whoosh(seconds, 250, 750, static_cast<int>(pitch)).Add(Signal(engine).Fade(seconds / 2, seconds / 2), 0.05f);
}

Signal Toot(Dice& dice)
{
    const float seconds = dice.Between(0.15f, 0.5f);
    const float pitch = dice.Between(320, 460);
    return Saw(seconds, pitch).Add(Saw(seconds, pitch * 1.25f)).Fade(0.02f, 0.05f);
}

Signal Birdsong(Dice& dice)
{
    const float pitch = dice.Between(2400, 4300);
    const float bend = dice.Between(0.65f, 1.4f);
    const float length = dice.Between(0.05f, 0.13f);
    const float duration = dice.Between(0.3f, 0.8f);
    Signal song;
    // A step of 1.6 lengths leaves a short silence after each chirp. With length 0.1 and duration
    // 0.5, chirps start at 0, 0.16, 0.32 and 0.48, so the last one ends past the duration.
    for (float time = 0; time < duration; time += length * 1.6f) {
        const float start = pitch * dice.Between(0.94f, 1.06f);
        song.Add(Sine(length, Wobble({{0, start}, {length, start * bend}}, 0.03f, 60)).Fade(length / 3, length / 2), 1,
                 time);
    }
    return song;
}

Signal Gull(Dice& dice)
{
    const float pitch = dice.Between(950, 1250);
    const Signal cry = Saw(0.3f, {{0, pitch * 0.8f}, {0.06f, pitch * 1.3f}, {0.3f, pitch * 0.85f}})
                           .BandPass(2200, 2)
                           .Fade(0.03f, 0.15f);
    return Signal(cry).Add(cry, 0.7f, 0.36f).Add(cry, 0.45f, 0.68f);
}

Signal Murmur(Dice& dice)
{
    constexpr std::array babble{"menalowima", "yeramunile", "wanehoremi", "lomiyan@we"};
    const float pitch = dice.Between(95, 220);
    // The words follow from the pitch instead of another draw: 150.7 becomes 150, and 150 % 4
    // picks the third entry.
    const char* words = babble[static_cast<size_t>(pitch) % babble.size()];
    const Speaker speaker{.pitch = pitch, .formants = 0.85f + pitch / 700, .roughness = 0.1f};
    return Speak(speaker, words, dice.Between(0.8f, 1.3f), {{0, 1}, {0.3f, 1.2f}, {1, 0.85f}});
}

Signal City()
{
    return Bed(Swell(260, 0.2f, 3), 1, 1)
        .Layer(Scatter(loopSeconds, 8, 2, PassingCar), 0.9f)
        .Layer(Distant(Scatter(loopSeconds, 3, 3, Toot)), 0.14f);
}

Signal Park()
{
    return Bed(Swell(1500, 0.4f, 2), Swell(1, 0.4f, 3), 4)
        .Gain(0.3f)
        .Layer(Scatter(loopSeconds, 17, 5, Birdsong).Reverb(0.9f, 0.3f), 0.6f);
}

Signal Sea()
{
    // Three swells against two keep the crests of the two beds shifting, yet both are back in step
    // when the loop restarts.
    return Bed(Swell(1100, 0.75f, 3), Swell(1, 0.7f, 3), 6)
        .Add(Bed(Swell(2800, 0.4f, 2), Swell(1, 0.8f, 2), 7), 0.3f)
        .Layer(Distant(Scatter(loopSeconds, 3, 8, Gull)), 0.22f);
}

Signal Docks()
{
    const auto chain = [](Dice& dice) { return Clang(0.9f, dice.Between(160, 620), 9); };
    const Signal ship = Saw(2.4f, 87).Add(Saw(2.4f, 131), 0.6f).LowPass(520).Fade(0.25f, 0.6f);
    return Bed(Swell(380, 0.5f, 7), Swell(1, 0.4f, 7), 10)
        .Layer(Bubbles(loopSeconds, 70, 11), 0.1f)
        .Layer(Distant(Scatter(loopSeconds, 7, 12, chain)), 0.35f)
        .Layer(Distant(Scatter(loopSeconds, 4, 13, Gull)), 0.25f)
        .Layer(Distant(ship), 0.45f, 6);
}

Signal Wind()
{
    const Signal whistle = Noise(loopSeconds + overlap, 14).BandPass(Swell(Swell(750, 0.3f, 2), 0.1f, 5), 14);
    return Bed(Swell(480, 0.5f, 3), Swell(1, 0.45f, 2), 15).Layer(Signal(whistle).CrossLoop(overlap), 0.35f);
}

Signal Crowd()
{
    // Gain comes before Layer, so it turns down the bed and not the voices.
    return Bed(350, 1, 16).Gain(0.3f).Layer(Distant(Scatter(loopSeconds, 70, 17, Murmur)));
}

Signal Fountain()
{
    return Bed(4200, Swell(1, 0.1f, 9), 18).Gain(0.6f).Layer(Bubbles(loopSeconds, 700, 19), 0.7f);
}

Signal Underwater()
{
    return Bed(Swell(170, 0.3f, 5), 1, 20).Layer(Bubbles(loopSeconds, 45, 21).LowPass(600).Reverb(1, 0.5f), 0.4f);
}

void RecordAmbience(Output& output)
{
    Studio studio(output);
    const std::pair<std::string, Signal (*)()> places[] = {
        {"city", City}, {"park", Park},   {"sea", Sea},           {"docks", Docks},
        {"wind", Wind}, {"crowd", Crowd}, {"fountain", Fountain}, {"underwater", Underwater},
    };
    for (const auto& [name, make] : places)
        studio.Loop("ambience/" + name, make().Wrap(loopSeconds), quiet);
}

const Recipe recipe("sounds/ambience", RecordAmbience);

} // namespace
} // namespace Content::Sound
