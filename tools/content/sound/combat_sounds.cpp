// Guns, blows, explosions and the bosses' attacks.

#include "tools/content/sound/studio.h"
#include "tools/content/sound/synth/generators.h"

namespace Content::Sound {
namespace {

// Synthesises the sounds of fighting, from gunshots and reloads to punches, blasts and boss
// attacks, by layering noise, low thumps and metallic clangs. A Gun holds the four numbers that
// Shot turns into one report, so the eight weapons made that way differ only in data; the other
// makers take plain arguments such as length, pitch, weight or seed. RecordCombat makes one Studio
// and passes it by reference to the three Record functions, which name each sound and, where
// needed, give its level.
struct Gun {
    float body;  ///< pitch of the thump
    float bark;  ///< centre of the blast
    float blast; ///< seconds the blast lasts
    float tail;  ///< seconds the street rings
};

/// A crack, the blast behind it, and the echo off the house fronts.
Signal Shot(const Gun& gun)
{
    // The seed comes from `bark`, so guns with different barks get different noise without a field
    // of their own for it. The pistol uses 1500, 1501 and 1502.
    const int seed = static_cast<int>(gun.bark);
    Signal shot = Thump(gun.blast, gun.body)
                      .Gain(0.7f)
                      .Layer(Noise(0.025f, seed).HighPass(2500).Strike(0.0002f))
                      .Layer(Burst(gun.blast, Glide(gun.bark * 2.5f, gun.bark * 0.6f, gun.blast / 6), seed + 1), 1.2f)
                      .Drive(3.5f);
    // The echo is worked on a copy, since the dry shot is still needed below. It is taken after
    // Drive, so the street returns the distorted sound.
    const Signal street = Signal(shot).LowPass(1800).Reverberation(gun.tail, 2.2f);
    return shot.Add(street, 0.45f).Layer(Noise(gun.tail, seed + 2).LowPass(700).Strike(0.02f), 0.14f);
}

Signal Latch(float pitch, int seed)
{
    // For a pitch of 1500 the clang sits at 1500, the burst at 3000 and the thump at 250.
    return Signal()
        .Layer(Clang(0.08f, pitch, seed))
        .Layer(Burst(0.03f, pitch * 2, seed))
        .Add(Thump(0.06f, pitch / 6), 0.5f);
}

Signal Slide(float seconds, int seed)
{
    return Noise(seconds, seed).BandPass({{0, 1500}, {seconds, 3200}}, 3).Fade(seconds / 2, 0.01f);
}

Signal MagazineReload()
{
    // The second slide runs from 0.75 to 0.85 and the last latch falls at 0.86, so they are heard
    // as one movement. Shift them together.
    return Latch(1500, 1)
        .Layer(Slide(0.14f, 2), 0.4f, 0.05f)
        .Add(Latch(850, 3), 1.1f, 0.5f)
        .Layer(Slide(0.1f, 4), 0.5f, 0.75f)
        .Add(Latch(1250, 5), 1.2f, 0.86f);
}

Signal PumpReload()
{
    return Latch(700, 6)
        .Add(Latch(740, 7), 1, 0.3f)
        .Layer(Slide(0.12f, 8), 0.7f, 0.62f)
        .Add(Latch(560, 9), 1.2f, 0.73f)
        .Layer(Slide(0.09f, 10), 0.7f, 0.82f)
        .Add(Latch(900, 11), 1.4f, 0.9f);
}

Signal Explosion(float seconds, float pitch, int seed)
{
    // The crackle joins after Drive and so escapes its distortion. Its fades take 0.1 plus half of
    // `seconds` out of a length of 0.6 times `seconds`, which fits from one second up: at 1.6 they
    // take 0.9 of 0.96.
    return Thump(seconds / 2, pitch)
        .Layer(Noise(seconds, seed).LowPass(Glide(5000, 220, seconds / 14)).Strike(0.003f), 1.4f)
        .Layer(Noise(seconds, seed + 1).LowPass(130).Strike(0.08f), 0.7f)
        .Drive(3.5f)
        .Layer(Crackle(seconds * 0.6f, 70, seed).Fade(0.1f, seconds / 2), 0.2f, 0.12f)
        .Reverb(1.6f, 0.25f);
}

Signal Rocket(float seconds, int seed)
{
    const Signal exhaust = Noise(seconds, seed).BandPass(Glide(2600, 600, seconds / 3)).Shape(Wobble(1, 0.3f, 37));
    return Thump(0.3f, 70).Layer(Signal(exhaust).Fade(0.03f, seconds * 0.9f), 1.1f).Drive(2).Reverb(0.9f, 0.2f);
}

Signal Zap(float seconds, float from, float to)
{
    return Modulated(seconds, Glide(from, to, seconds / 5), 1.41f, Glide(4, 1, seconds / 4))
        .Strike()
        .Add(Thump(seconds / 2, 110), 0.5f)
        .Echo(0.07f, 0.3f);
}

Signal Fire(int seed, float roar)
{
    // The noise of 3.4 seconds less the overlap of 0.4 makes a loop of 3, and three wobbles a
    // second come to nine whole ones in it, which keeps the join smooth. Change these numbers
    // together.
    Signal flames = Signal().Layer(Noise(3.4f, seed).LowPass(Wobble(roar, 0.35f, 3)).CrossLoop(0.4f));
    return flames.Layer(Crackle(3, 70, seed), 0.8f).Wrap(3);
}

Signal Punch(float weight, int seed)
{
    // A heavier blow is longer and lower: weight 1 thumps for 0.22 seconds at 120, weight 1.7 for
    // 0.37 at about 71. `weight` must be above zero, as it divides the pitch.
    return Thump(0.22f * weight, 120 / weight)
        .Gain(0.45f)
        .Layer(Burst(0.14f * weight, Glide(2400, 600, 0.015f), seed), 1.1f)
        .Layer(Burst(0.16f * weight, 330, seed + 1), 0.6f)
        .Drive(3)
        .Reverb(0.3f, 0.1f);
}

void RecordGuns(Studio& studio)
{
    studio.Effect("weapons/pistol", Shot({.body = 140, .bark = 1500, .blast = 0.2f, .tail = 0.7f}));
    studio.Effect("weapons/revolver", Shot({.body = 100, .bark = 1100, .blast = 0.34f, .tail = 1.1f}), loud);
    studio.Effect("weapons/smg", Shot({.body = 170, .bark = 1900, .blast = 0.12f, .tail = 0.4f}));
    studio.Effect("weapons/rifle", Shot({.body = 115, .bark = 1300, .blast = 0.19f, .tail = 0.7f}));
    studio.Effect("weapons/minigun", Shot({.body = 95, .bark = 950, .blast = 0.11f, .tail = 0.3f}));
    studio.Effect("weapons/shotgun", Shot({.body = 72, .bark = 800, .blast = 0.45f, .tail = 1.1f}), loud);
    studio.Effect("weapons/sniper", Shot({.body = 85, .bark = 1700, .blast = 0.4f, .tail = 1.9f}), loud);
    studio.Effect("weapons/cannon", Shot({.body = 44, .bark = 420, .blast = 0.95f, .tail = 2.2f}), loud);
    studio.Effect("weapons/rocket", Rocket(1.2f, 1));
    studio.Effect("weapons/grenade_launcher", Thump(0.3f, 130).Layer(Noise(0.25f, 2).BandPass(420, 6).Strike()));
    studio.Effect("weapons/laser", Zap(0.3f, 2600, 420));
    studio.Effect("weapons/plasma", Zap(0.55f, 900, 110).Drive(2));
    // The fire is cut from 3 seconds to 0.6, and the fade keeps the cut end from clicking.
    studio.Effect("weapons/flame", Fire(3, 1400).Resize(0.6f).Fade(0.05f, 0.35f));
    studio.Effect("weapons/reload_magazine", MagazineReload(), quiet);
    studio.Effect("weapons/reload_pump", PumpReload(), quiet);
}

void RecordBlows(Studio& studio)
{
    const Signal ricochet = Sine(0.35f, Wobble(Glide(3800, 1500, 0.15f), 0.03f, 70)).Strike(0.01f);
    studio.Effect("weapons/swing_light", Whoosh(0.2f, 450, 1700, 4), quiet);
    studio.Effect("weapons/swing_heavy", Whoosh(0.36f, 200, 850, 5), quiet);
    studio.Effect("weapons/swing_blade", Whoosh(0.24f, 1100, 4200, 6).Layer(Clang(0.3f, 3100, 7), 0.1f, 0.08f), quiet);
    studio.Effect("hits/punch_1", Punch(1, 8));
    studio.Effect("hits/punch_2", Punch(1.2f, 9));
    studio.Effect("hits/blunt", Punch(1.3f, 10).Layer(Clang(0.12f, 380, 11), 0.8f));
    studio.Effect("hits/blade", Punch(0.8f, 12).Layer(Burst(0.2f, Glide(6000, 2500, 0.05f), 13)));
    studio.Effect("hits/bullet", Thump(0.08f, 160).Layer(Burst(0.09f, 1900, 14)).Layer(Crackle(0.12f, 6, 15), 0.3f),
                  quiet);
    studio.Effect("hits/ricochet", Latch(1800, 16).Add(ricochet, 0.5f), quiet);
    studio.Effect("hits/energy", Zap(0.16f, 1400, 200).Layer(Crackle(0.2f, 22, 17), 0.7f), quiet);
    studio.Effect("hits/kick_person", Punch(1.7f, 18), loud);
    // The punch is halved before the clang joins, which lets the metal lead, and Drive then
    // roughens both.
    studio.Effect("hits/kick_car", Punch(1.7f, 19).Gain(0.5f).Layer(Clang(0.7f, 240, 20), 1.1f).Drive(2), loud);
    studio.Effect("hits/kick_object", Punch(1.2f, 21).Layer(Clang(0.25f, 310, 22)).Layer(Crackle(0.3f, 14, 23), 0.4f));
}

void RecordBlasts(Studio& studio)
{
    const Signal ring = Saw(1.5f, Glide(420, 60, 0.4f)).LowPass(Wobble(900, 0.7f, 11), 4).Strike(0.03f);
    studio.Effect("explosions/small", Explosion(1.6f, 58, 30), loud);
    studio.Effect("explosions/large", Explosion(3, 40, 40), loud);
    studio.Loop("explosions/fire", Fire(50, 450), quiet);
    studio.Effect("bosses/rocket", Rocket(1.6f, 60).Layer(Latch(420, 61), 0.7f), loud);
    // LowPass dulls the explosion alone; the clang is layered afterwards and keeps its edge.
    studio.Effect("bosses/smash", Explosion(1.8f, 36, 70).LowPass(1500).Layer(Clang(0.9f, 110, 71), 0.6f), loud);
    studio.Effect("bosses/ring", Zap(0.7f, 1500, 90).Layer(ring).Reverb(1.3f, 0.3f), loud);
}

void RecordCombat(Output& output)
{
    Studio studio(output);
    RecordGuns(studio);
    RecordBlows(studio);
    RecordBlasts(studio);
}

const Recipe recipe("sounds/combat", RecordCombat);

} // namespace
} // namespace Content::Sound
