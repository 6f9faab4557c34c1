// Engines, horns, sirens, crashes and the walking machines. The game raises a loop's pitch with the revs, from about
// 0.35 at idle, so each is recorded near its top speed. Steady tones have a whole number of cycles in their loop.

#include "tools/content/sound/studio.h"
#include "tools/content/sound/synth/generators.h"

#include <fmt/format.h>

namespace Content::Sound {
namespace {

constexpr float loopSeconds = 2;

struct Engine {
    int cylinders;
    int cycles;       ///< times a second that every cylinder has fired once
    float exhaust;    ///< the pipe's resonance
    float unevenness; ///< how much the cylinders differ, which is the burble
    float rasp;       ///< share of noise in each bang
};

/// Every firing is a small bang that rings in the exhaust.
Signal Run(const Engine& engine)
{
    Dice dice(engine.cycles);
    std::vector<float> strengths;
    // Drawn once for each cylinder and reused every cycle, so the unevenness repeats as a pattern.
    // At 0.3 a cylinder's strength lies between 0.7 and 1.
    for (int i = 0; i < engine.cylinders; ++i)
        strengths.push_back(1 - engine.unevenness * dice.Between(0, 1));

    // The ring lasts four periods of the exhaust's resonance, 42 ms for the tank's 95 Hz, with two
    // shorter overtones on top.
    const Signal ring = Sine(4 / engine.exhaust, engine.exhaust)
                            .Strike(0.0003f)
                            .Add(Sine(0.012f, engine.exhaust * 2.7f).Strike(0.0003f), 0.7f)
                            .Add(Sine(0.007f, engine.exhaust * 5.3f).Strike(0.0003f), 0.5f);
    // Both factors are whole numbers, so the loop holds a whole number of firings: the car's 4
    // cylinders at 30 cycles give 120 a second and 240 in two seconds.
    const int rate = engine.cylinders * engine.cycles;
    Signal sound;
    for (int firing = 0; firing < rate * static_cast<int>(loopSeconds); ++firing) {
        const float strength = strengths[static_cast<size_t>(firing % engine.cylinders)] * dice.Between(0.9f, 1);
        // A weak bang also comes late, by a part of the gap between firings: strength 0.7 at
        // unevenness 0.3 is 0.09 of a gap behind.
        const float time = (static_cast<float>(firing) + engine.unevenness * (1 - strength)) / static_cast<float>(rate);
        sound.Add(ring, strength, time).Layer(Burst(0.014f, engine.exhaust * 7, firing), engine.rasp * strength, time);
    }
    // The last bangs ring on past the two seconds. They are folded back to the start before the
    // drive, which then distorts them together with the first bangs.
    return sound.Wrap(loopSeconds).Drive(2.2f);
}

/// `beat`, `count` times evenly through the loop.
Signal Repeat(const Signal& beat, int count)
{
    // Every second beat is softer. The count should be even, as it is for all callers here, or two
    // full beats would meet where the loop closes.
    Signal loop;
    for (int i = 0; i < count; ++i)
        loop.Layer(beat, i % 2 ? 0.8f : 1, loopSeconds * static_cast<float>(i) / static_cast<float>(count));
    return loop.Wrap(loopSeconds);
}

// Records a quarter of a second more than the loop, which CrossLoop takes to blend the end into
// the start, since noise has no cycle to close on.
Signal Hiss(float centre, float resonance, int seed)
{
    return Noise(loopSeconds + 0.25f, seed).BandPass(centre, resonance).CrossLoop(0.25f);
}

Signal Tank()
{
    return Run({.cylinders = 12, .cycles = 6, .exhaust = 95, .unevenness = 0.5f, .rasp = 0.7f})
        .Layer(Repeat(Clang(0.12f, 620, 1), 22), 0.3f)
        .Layer(Sine(loopSeconds, Wobble(1750, 0.004f, 2)), 0.025f);
}

Signal Rotor()
{
    const Signal blade = Thump(0.1f, 75).Layer(Noise(0.12f, 2).LowPass(1100).Strike(0.008f), 1.2f);
    return Repeat(blade, 32).Layer(Hiss(900, 0.6f, 3), 0.3f).Layer(Modulated(loopSeconds, 2400, 0.5f, 0.8f), 0.03f);
}

// Two wobbles are nested, a slow one and a quick one; their rates of 3.5 and 31 a second both come
// to whole numbers in two seconds, 7 and 62.
Signal Skid()
{
    return Modulated(loopSeconds, Wobble(Wobble(940, 0.03f, 3.5f), 0.02f, 31), 1, 1.1f)
        .Gain(0.4f)
        .Layer(Hiss(1250, 14, 4))
        .Layer(Hiss(2500, 1, 5), 0.35f);
}

// The pitch must come round to where it began after `seconds`, or the kept half would not join
// itself: 0.25 sweeps a second over 4 s is one, 3.5 over 2 s is seven.
Signal Siren(const Contour& pitch, float seconds)
{
    // Rendering twice over and keeping the second pass lets the filter settle into the loop.
    Signal siren = Square(2 * seconds, pitch).BandPass(1400, 0.9f).LowPass(3800);
    siren.samples.erase(siren.samples.begin(), siren.samples.begin() + static_cast<ptrdiff_t>(SampleCount(seconds)));
    return siren;
}

Signal Horn(float seconds, float pitch)
{
    return Saw(seconds, pitch)
        .Add(Saw(seconds, pitch * 1.25f))
        .Drive(3)
        .BandPass(pitch * 3, 0.8f)
        .Fade(0.015f, 0.04f)
        .Reverb(0.5f, 0.15f);
}

Signal Crash(float seconds, int seed)
{
    // The seed is held by reference and raised for each panel, so each clang gets a seed of its
    // own. The burst has been given its value before Scatter starts to change it.
    const auto panel = [&seed](Dice& dice) { return Clang(0.25f, dice.Between(180, 700), ++seed); };
    return Thump(seconds / 2, 62)
        .Gain(0.45f)
        .Layer(Burst(seconds * 0.8f, 1100, seed))
        .Layer(Scatter(seconds / 3, 9, seed, panel).Fade(0, seconds / 3), 0.9f)
        .Drive(3)
        .Reverb(0.6f, 0.15f);
}

Signal Glass(float seconds)
{
    return Scatter(seconds, 45, 6, [](Dice& dice) { return Clang(0.12f, dice.Between(2500, 6500), 7); })
        .Fade(0, seconds);
}

Signal Clunk(float pitch, int seed)
{
    return Thump(0.2f, pitch).Layer(Clang(0.22f, pitch * 4, seed), 0.7f).Layer(Burst(0.05f, 1800, seed), 0.5f);
}

Signal Servo(float seconds, float from, float to)
{
    return Saw(seconds, Wobble({{0, from}, {seconds, to}}, 0.015f, 28))
        .BandPass(1100, 1.5f)
        .Layer(Noise(seconds, 8).BandPass(3500), 0.12f)
        .Fade(0.06f, 0.1f);
}

Signal Steam(float seconds)
{
    return Noise(seconds, 9).HighPass(2500).LowPass(8000).Strike(0.02f);
}

// The steam is laid on after the drive, so it stays a thin hiss instead of being distorted with
// the impact.
Signal Stomp(int seed)
{
    return Thump(0.55f, 52)
        .Gain(0.5f)
        .Layer(Clang(0.5f, 210, seed))
        .Layer(Burst(0.2f, 700, seed), 0.6f)
        .Drive(2.5f)
        .Layer(Steam(0.25f), 0.12f, 0.1f);
}

// Timed to end in the stomp: the joints rattle for 1.3 s, the second servo runs from 0.6 to 1.3 s,
// and the foot lands at 1.4 s as the rising tone stops.
Signal Transformation()
{
    const auto joint = [](Dice& dice) { return Clunk(dice.Between(90, 260), 10); };
    return Signal()
        .Layer(Scatter(1.3f, 14, 11, joint))
        .Layer(Servo(0.6f, 140, 420), 0.5f)
        .Layer(Servo(0.7f, 520, 210), 0.5f, 0.6f)
        .Layer(Modulated(1.4f, {{0, 70}, {1.4f, 300}}, 2, 3).Shape(Wobble(1, 0.9f, 17)).Fade(0.5f, 0.1f), 0.35f)
        .Layer(Stomp(12), 1.1f, 1.4f)
        .Reverb(0.8f, 0.2f);
}

/// Three takes, one for each range of gears: the higher the gear, the lower the revs and the louder the road.
void RecordGears(Studio& studio, std::string_view name, Engine engine)
{
    // The engine is a copy, so lowering its cycles leaves the caller's alone. The car runs at 30,
    // 28 and 26 cycles with road noise at 0.12, 0.24 and 0.36. The cycles also seed Run, so each
    // gear draws its own cylinder strengths.
    for (int gear = 1; gear <= 3; ++gear, engine.cycles -= 2) {
        const Signal sound = Run(engine).Layer(Hiss(700, 0.6f, gear), 0.12f * static_cast<float>(gear));
        studio.Loop(fmt::format("vehicles/{}_{}", name, gear), sound, quiet);
    }
}

void RecordEngines(Studio& studio)
{
    RecordGears(studio, "car", {.cylinders = 4, .cycles = 30, .exhaust = 210, .unevenness = 0.3f, .rasp = 0.3f});
    RecordGears(studio, "sports", {.cylinders = 8, .cycles = 27, .exhaust = 330, .unevenness = 0.6f, .rasp = 0.5f});
    RecordGears(studio, "truck", {.cylinders = 6, .cycles = 15, .exhaust = 135, .unevenness = 0.4f, .rasp = 0.8f});
    RecordGears(studio, "motorbike", {.cylinders = 2, .cycles = 48, .exhaust = 380, .unevenness = 0.7f, .rasp = 0.7f});
    studio.Loop("vehicles/bicycle", Repeat(Clang(0.025f, 2700, 13), 44).Layer(Hiss(500, 0.7f, 14), 0.3f), faint);
    studio.Loop("vehicles/tank", Tank());
    studio.Loop("vehicles/rotor", Rotor());
    studio.Loop("vehicles/brake", Skid(), quiet);
    studio.Effect("vehicles/gear", Clunk(140, 15).LowPass(1500).Layer(Steam(0.2f), 0.15f, 0.03f), faint);
    studio.Effect("vehicles/door", Clunk(85, 16).LowPass(2200).Layer(Clang(0.05f, 1600, 17), 0.4f, 0.035f), quiet);
}

void RecordStreet(Studio& studio)
{
    const Signal rails = Repeat(Clunk(70, 18).Add(Clunk(80, 19), 0.8f, 0.13f), 4).Layer(Hiss(220, 0.7f, 20));
    studio.Loop("vehicles/siren", Siren(Wobble(1000, 0.35f, 0.25f), 4));
    studio.Loop("vehicles/siren_fast", Siren(Wobble(1050, 0.35f, 3.5f), 2));
    studio.Loop("vehicles/metro", rails, quiet);
    studio.Effect("vehicles/horn_1", Horn(0.55f, 400));
    studio.Effect("vehicles/horn_2", Horn(0.14f, 335).Add(Horn(0.35f, 335), 1, 0.21f));
    studio.Effect("vehicles/bump", Crash(0.5f, 30).LowPass(2000));
    studio.Effect("vehicles/crash", Crash(0.9f, 50).Layer(Glass(0.4f), 0.2f, 0.04f));
    studio.Effect("vehicles/crash_heavy", Crash(1.6f, 70).Layer(Glass(1), 0.45f, 0.05f), loud);
    studio.Effect("vehicles/hit_person", Clunk(65, 21).Layer(Burst(0.16f, 500, 22)).Drive(2.5f).LowPass(2500));
    studio.Effect("vehicles/transform", Transformation(), loud);
    // No stomp ends this one: the servo sinks from 330 to 90 Hz and a clunk comes just before it
    // stops, at 0.45 of 0.5 s.
    studio.Effect("vehicles/transform_failed",
                  Signal().Layer(Servo(0.5f, 330, 90), 0.7f).Add(Clunk(110, 23), 0.7f, 0.45f));
}

void RecordMech(Studio& studio)
{
    const Signal hum = Modulated(loopSeconds, 70, 2, Wobble(2, 0.3f, 3)).Layer(Hiss(1800, 4, 24), 0.2f);
    const Signal stride = Stomp(25).Layer(Servo(0.45f, 190, 300), 0.25f, 0.35f);
    studio.Loop("mech/idle", hum, quiet);
    studio.Loop("mech/walk", Repeat(stride, 2));
    studio.Effect("mech/step", Stomp(26).Reverb(0.6f, 0.2f));
    studio.Effect("mech/stand_up", Signal().Layer(Servo(1.2f, 90, 340), 0.6f).Add(Clunk(90, 27), 0.8f, 1.15f));
    studio.Effect("mech/sit_down",
                  Signal().Layer(Servo(1, 320, 80), 0.6f).Add(Stomp(28), 0.8f, 0.95f).Layer(Steam(1), 0.3f, 1));
    studio.Effect("mech/turn_side", Signal().Layer(Servo(0.6f, 200, 310), 0.5f).Add(Stomp(29), 0.8f, 0.5f));
    // Signal(stride) is a copy to build on, since the stride itself is added again at 0.6 s; the
    // closing stomp comes at 1.3 s.
    studio.Effect("mech/turn_back", Signal(stride).Add(stride, 1, 0.6f).Add(Stomp(30), 1, 1.3f));
}

void RecordVehicles(Output& output)
{
    Studio studio(output);
    RecordEngines(studio);
    RecordStreet(studio);
    RecordMech(studio);
}

const Recipe recipe("sounds/vehicles", RecordVehicles);

} // namespace
} // namespace Content::Sound
