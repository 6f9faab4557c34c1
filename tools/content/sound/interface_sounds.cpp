// Menus, pickups, quests and the casino. The chimes are all in C major, so that any two sound well together.

#include "tools/content/sound/studio.h"
#include "tools/content/sound/synth/generators.h"
#include "tools/content/sound/synth/instruments.h"
#include "tools/content/sound/synth/song.h"

namespace Content::Sound {
namespace {

/// A light knock on a small bar: a tone that drops onto its pitch, the bar's first overtone dying faster, and the
/// tick of the touch.
Signal Tap(float pitch)
{
    // For a pitch of 900 the tone starts at 1350 and drops to 900, the overtone sits at 2484 for
    // half as long, and the tick is centred on 3600.
    return Sine(0.07f, Glide(pitch * 1.5f, pitch, 0.006f))
        .Strike()
        .Layer(Sine(0.035f, pitch * 2.76f).Strike(), 0.45f)
        .Layer(Burst(0.014f, pitch * 4, 1), 0.6f);
}

Signal Chime(std::string_view notes, float gap)
{
    // Notes are held for 0.3 s, longer than any gap used here (0.11 s at most), so they overlap
    // and ring as a chord.
    return Arpeggio(Bell, notes, gap, 0.3f).Reverb(0.8f, 0.25f);
}

Signal Coins(float seconds, int count)
{
    // The count doubles as the seed of the scatter. Clang keeps seed 3 throughout, so the coins
    // share one set of overtone ratios and differ in pitch, strength and time.
    return Scatter(seconds, count, count, [](Dice& dice) { return Clang(0.22f, dice.Between(2600, 4200), 3); });
}

Signal Sparkle(float seconds)
{
    // The number of glints is fixed at 18, so a shorter sparkle is a denser one: 0.6 s packs in 30
    // a second, against 18 for a whole second.
    return Scatter(seconds, 18, 2, [](Dice& dice) { return Sine(0.25f, dice.Between(3000, 7000)).Strike(); });
}

/// A run of brass notes that lands on a held chord.
Signal Fanfare(std::string_view run, float gap, std::string_view chord, float hold)
{
    // Holding each note for 0.8 of the gap keeps repeated notes apart, such as the three G4 of the
    // achievement.
    Signal fanfare = Arpeggio(Brass, run, gap, gap * 0.8f);
    // Measured before the chord is added, since the chord makes the signal longer. The chord, drum
    // and cymbal share this moment, 0.1 s before the run dies away.
    const float landing = fanfare.Seconds() - 0.1f;
    return fanfare.Add(Arpeggio(Brass, chord, 0.006f, hold).Fade(0, hold * 0.6f), 0.7f, landing)
        .Layer(WarDrum(), 2, landing)
        .Layer(Cymbal(), 0.6f, landing)
        .Reverb(1.3f, 0.3f);
}

Signal Lament(std::string_view notes, std::string_view chord)
{
    // The chord enters at 0.66 s, which is three gaps of 0.22 s, so the melody must have three
    // notes. A different count or gap needs a new start for the chord.
    return Arpeggio(Brass, notes, 0.22f, 0.2f)
        .Add(Arpeggio(Brass, chord, 0.01f, 0.9f).Fade(0, 0.7f), 0.7f, 0.66f)
        .LowPass(1800)
        .Reverb(1.2f, 0.3f);
}

Signal ReelSpin()
{
    // An even count keeps the two pitches alternating across the seam: click 15 is the 620 one,
    // and click 0 of the next round is the 700 one.
    constexpr int clicks = 16;
    // The noise is made into a loop before the clicks go in, so that its crossfade doesn't smear
    // them.
    Signal reel = Noise(1.1f, 4).BandPass(420, 3).CrossLoop(0.1f).Gain(0.7f);
    // The cast avoids an integer division, which would put every click at 0. Clicks fall 62.5 ms
    // apart; the last starts at 0.9375 s and lasts 0.07 s, so it runs past the one second that
    // Wrap is given.
    for (int i = 0; i < clicks; ++i)
        reel.Layer(Tap(i % 2 ? 620 : 700).Layer(Burst(0.02f, 2200, i), 0.6f), 0.8f, static_cast<float>(i) / clicks);
    return reel.Wrap(1);
}

void RecordMenus(Studio& studio)
{
    studio.Effect("ui/click", Tap(900), quiet);
    studio.Effect("ui/back", Tap(560), quiet);
    studio.Effect("ui/toggle", Tap(700).Add(Tap(1050), 0.9f, 0.045f), quiet);
    studio.Effect("ui/snap", Tap(1500), faint);
    // Opening rises from G4 to C5, and closing below plays the same two notes the other way round.
    studio.Effect("ui/open", Whoosh(0.2f, 500, 2200, 1).Add(Arpeggio(Marimba, "G4 C5", 0.06f, 0.1f), 0.3f), quiet);
    studio.Effect("ui/close", Whoosh(0.18f, 400, 1400, 2).Add(Arpeggio(Marimba, "C5 G4", 0.06f, 0.1f), 0.3f), quiet);
    // Eb lies outside the C major of the chimes, which sets a refusal apart from them.
    studio.Effect("ui/denied", Arpeggio(SynthBass, "Eb3 C3", 0.13f, 0.09f), quiet);
    studio.Effect("ui/accept", Chime("G5 C6 E6", 0.07f));
    studio.Effect("ui/notice", Chime("E6 C6", 0.11f), quiet);
    studio.Effect("ui/purchase", Signal().Layer(Coins(0.22f, 9), 0.8f).Layer(Chime("G6 C7", 0.08f), 1, 0.1f));
    // The clang and the second tap both start at 0.07 s, so they are heard as one latch closing.
    studio.Effect("ui/equip", Tap(300).Layer(Clang(0.15f, 1400, 5), 0.7f, 0.07f).Add(Tap(450), 1, 0.07f), quiet);
    studio.Effect("ui/level_up", Fanfare("C4 E4 G4 C5 E5", 0.08f, "C4 G4 E5 G5", 0.8f).Layer(Sparkle(1), 0.5f, 0.4f));
}

void RecordPickups(Studio& studio)
{
    studio.Effect("pickups/money", Chime("B5 E6", 0.07f).Layer(Coins(0.12f, 4), 0.6f));
    studio.Effect("pickups/ammo",
                  Crackle(0.12f, 10, 6).Layer(Clang(0.12f, 1700, 7), 1, 0.1f).Add(Tap(380), 0.8f, 0.1f));
    studio.Effect("pickups/health", Arpeggio(ElectricPiano, "C5 E5 G5 C6", 0.06f, 0.2f).Reverb(0.7f, 0.3f));
    studio.Effect("pickups/armour", Clang(0.4f, 520, 8).Add(Thump(0.2f, 120), 0.6f).Layer(Chime("C5 G5", 0.09f), 0.6f));
    // The clang and the chime strike together at 0.13 s, while the whoosh is fading; it peaks at
    // 0.45 of its 0.16 s, or 0.072 s.
    studio.Effect(
        "pickups/weapon",
        Whoosh(0.16f, 900, 3000, 9).Layer(Clang(0.18f, 1100, 10), 1, 0.13f).Layer(Chime("G4 D5", 0.07f), 0.7f, 0.13f));
    studio.Effect("pickups/quest_item", Chime("D5 G5 B5 D6", 0.08f));
    studio.Effect("pickups/collection", Chime("C6 D6 E6 G6 A6 C7", 0.05f).Layer(Sparkle(0.6f), 0.3f, 0.15f));
    studio.Effect("pickups/collection_found",
                  Arpeggio(Strings, "C4 G4 D5 E5", 0.04f, 0.6f).Layer(Sparkle(0.9f), 0.8f).Reverb(1.4f, 0.4f), quiet);
}

void RecordQuests(Studio& studio)
{
    studio.Effect("quests/start", Fanfare("G3 C4", 0.14f, "C4 F4 G4", 0.55f));
    studio.Effect("quests/checkpoint", Chime("C6 G6", 0.06f));
    studio.Effect("quests/achievement",
                  Fanfare("G4 G4 G4 A4 B4", 0.12f, "C4 G4 C5 E5", 1.2f).Layer(Sparkle(1), 0.4f, 0.6f));
    studio.Effect("quests/failed", Lament("G4 F4 Eb4", "C3 G3 C4 Eb4"));
}

void RecordCasino(Studio& studio)
{
    studio.Loop("casino/reel", ReelSpin(), quiet);
    studio.Effect("casino/reel_stop", Thump(0.14f, 150).Layer(Clang(0.1f, 900, 11), 0.6f), quiet);
    studio.Effect("casino/card", Whoosh(0.11f, 2000, 5000, 12).Layer(Burst(0.03f, 1500, 13), 0.6f, 0.09f), quiet);
    studio.Effect("casino/chips",
                  Scatter(0.16f, 6, 14, [](Dice& dice) { return Clang(0.04f, dice.Between(2000, 2800), 15); }), quiet);
    // The ninth note starts at 8 * 0.075 = 0.6 s, so the coins, from 0.35 s on, are already
    // falling when the run reaches its top.
    studio.Effect("casino/win", Chime("C5 E5 G5 C6 G5 C6 E6 G6 C7", 0.075f).Layer(Coins(1.1f, 30), 0.7f, 0.35f));
    // The four notes sink by semitones, each held for the whole gap so that they join up.
    studio.Effect("casino/lose", Arpeggio(ElectricPiano, "E4 Eb4 D4 Db4", 0.2f, 0.2f).Reverb(0.8f, 0.25f));
}

void RecordInterface(Output& output)
{
    Studio studio(output);
    RecordMenus(studio);
    RecordPickups(studio);
    RecordQuests(studio);
    RecordCasino(studio);
}

const Recipe recipe("sounds/interface", RecordInterface);

} // namespace
} // namespace Content::Sound
