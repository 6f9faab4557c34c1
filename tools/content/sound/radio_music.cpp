// The radio stations' tracks. The credits show their file names.

#include "tools/content/sound/studio.h"
#include "tools/content/sound/synth/instruments.h"
#include "tools/content/sound/synth/song.h"

namespace Content::Sound {
namespace {

Song NeonTide()
{
    // Seven rounds of four chords. The parts come in on even bars up to 4, the bell carries bars 4
    // to 12, and the lead has the rest.
    Song song(112, 28, "Am F C G");
    song.Figure(SynthBass, "E1", "0-3-", {.level = -4, .reverb = 0});
    song.Chords(Strings, "A3", "x---------------", {.level = -8, .pan = -0.35f, .reverb = 0.5f});
    song.Figure(SynthPluck, "E4", "0123 2123", {.level = -11, .pan = 0.45f, .echo = 0.35f});
    song.Drum(Kick(), "x...", {.from = 2, .level = -3, .reverb = 0});
    song.Drum(Snare(), "....x...", {.from = 4, .level = -6, .reverb = 0.6f});
    song.Drum(ClosedHat(), "ooxo", {.from = 4, .level = -19, .pan = -0.3f});
    // Four bars, played twice before the lead comes in at bar 12; moving one of these two limits
    // means moving the other.
    song.Tune(Bell, "E5:4 C5:2 A4:6 B4:2 C5:2 | A4:12 .:4 | E5:4 C5:2 G4:6 C5:2 E5:2 | D5:12 .:4 |",
              {.from = 4, .to = 12, .level = -4, .reverb = 0.4f, .echo = 0.35f});
    // Eight bars over two rounds of the chords, heard twice between bar 12 and bar 28.
    song.Tune(SynthLead,
              "A5:6 G5:2 E5:4 G5:4 | A5:6 C6:2 A5:8 | G5:6 E5:2 C5:4 E5:4 | D5:14 .:2 | "
              "A5:6 G5:2 E5:4 G5:4 | A5:6 C6:2 D6:4 C6:4 | E6:6 D6:2 C6:4 G5:4 | B5:14 .:2 |",
              {.from = 12, .level = -4, .reverb = 0.35f, .echo = 0.3f});
    return song;
}

Song AfterglowAvenue()
{
    Song song(122, 28, "Gmaj7 A F#m7 Bm7");
    song.Figure(SynthBass, "F1", "0--0..3. 0-.0.23.", {.level = -4, .reverb = 0});
    song.Chords(ElectricPiano, "B3", "x-.x-.x- ..x-.x--", {.level = -6, .pan = -0.3f, .reverb = 0.3f});
    song.Drum(Kick(), "x...", {.level = -3, .reverb = 0});
    // The drums build up in steps: the kick from the start, the clap from bar 2 and the open hat
    // from bar 4, together with the first tune.
    song.Drum(Clap(), "....x...", {.from = 2, .level = -9, .reverb = 0.35f});
    song.Drum(OpenHat(), "..x.", {.from = 4, .level = -18, .pan = 0.3f});
    song.Tune(SynthPluck,
              "B4:3 D5:3 F#5:4 E5:2 D5:4 | C#5:3 E5:3 A5:6 .:4 | A5:3 F#5:3 E5:4 C#5:2 E5:4 | D5:3 C#5:3 B4:6 .:4 |",
              {.from = 4, .to = 12, .level = -4, .pan = 0.2f, .echo = 0.4f});
    song.Tune(SynthLead,
              "F#5:6 G5:2 F#5:4 D5:4 | E5:10 C#5:2 E5:4 | F#5:4 A5:4 C#6:6 A5:2 | B5:12 .:4 | "
              "B5:6 A5:2 F#5:4 D5:4 | E5:6 F#5:2 A5:8 | F#5:4 E5:4 C#5:4 A4:4 | B4:12 .:4 |",
              {.from = 12, .level = -4, .reverb = 0.3f, .echo = 0.3f});
    // Comes in at bar 20, where the lead begins its eight bars for the second time.
    song.Chords(Strings, "F#4", "x---------------", {.from = 20, .level = -12, .pan = 0.45f, .reverb = 0.5f});
    return song;
}

Song RustAndThunder()
{
    // These are power chords, not pitches, one to a bar, so the eight of them go round four times
    // in 32 bars.
    Song song(138, 32, "E5 E5 G5 A5 E5 E5 C5 D5");
    // Two guitars stand far apart, at -0.6 and 0.6. The second waits until bar 4 and plays a
    // sparser rhythm, so the sides don't double each other.
    song.Figure(PowerChord, "E2", "0--.0.0. 0--.0.00", {.level = -5, .pan = -0.6f});
    song.Figure(PowerChord, "B2", "0------- 0--0--0-", {.from = 4, .level = -8, .pan = 0.6f});
    song.Figure(FingerBass, "E1", "0-", {.from = 2, .level = -5, .reverb = 0});
    song.Drum(Kick(), "x.....x. x.x.....", {.from = 2, .level = -4, .reverb = 0});
    // Two bars long: the extra strokes at the end lead into the next pair of bars.
    song.Drum(Snare(), "....x... ....x... ....x... ....x.oo", {.from = 2, .level = -4, .reverb = 0.25f});
    song.Drum(OpenHat(), "x.o.", {.level = -18, .pan = 0.3f});
    // Falls on bars 4, 8 and so on up to 28, which marks the entry of both guitar tunes, at 8 and
    // at 24.
    song.Drum(Cymbal(), "x............... ................ ................ ................",
              {.from = 4, .level = -13});
    song.Tune(LeadGuitar,
              "E4:4 G4:2 A4:2 B4:8 | D5:2 B4:2 A4:2 G4:2 E4:8 | G4:4 B4:4 D5:6 B4:2 | A4:12 .:4 | "
              "E4:4 G4:2 A4:2 B4:8 | D5:2 E5:4 D5:2 B4:8 | C5:6 B4:2 G4:8 | A4:6 F#4:2 D4:8 |",
              {.from = 8, .to = 24, .level = -3, .reverb = 0.3f, .echo = 0.2f});
    // Takes over at bar 24, where the first tune stops, and fills the last eight bars once.
    song.Tune(LeadGuitar,
              "E5:6 D5:1 B4:1 D5:2 E5:2 G5:4 | E5:2 D5:2 B4:2 D5:2 E5:8 | G5:3 E5:3 D5:2 G5:4 B5:4 | A5:14 .:2 | "
              "B5:2 A5:2 G5:2 E5:2 A5:2 G5:2 E5:2 D5:2 | E5:12 B4:4 | C5:4 E5:4 G5:8 | F#5:8 A5:8 |",
              {.from = 24, .level = -3, .reverb = 0.3f, .echo = 0.3f});
    return song;
}

Song PalmStreetStroll()
{
    Song song(78, 20, "G C G D Em C Am D", 0.25f);
    song.Chords(CleanGuitar, "B3", "..x...xx", {.level = -8, .pan = 0.4f, .reverb = 0.3f});
    song.Figure(FingerBass, "E1", "0-.0 2-.. 3-21 2-..", {.level = -2, .reverb = 0});
    song.Chords(ElectricPiano, "G3", ".x.x", {.from = 2, .level = -13, .pan = -0.45f});
    // The kick leaves the first beat empty and lands with the snare on steps 4 and 12.
    song.Drum(Kick(), "....x...", {.level = -4, .reverb = 0});
    song.Drum(Snare(), "....x... ....x..o", {.level = -9, .reverb = 0.4f, .echo = 0.2f});
    song.Drum(ClosedHat(), "xoxo", {.level = -20, .pan = -0.25f});
    // Neighbouring literals are joined into one, and the space at the end of each keeps the notes
    // apart. The rest that stands alone on its line still belongs to the fourth bar: 3 + 1 + 8 + 4
    // = 16.
    constexpr std::string_view tune =
        "B4:2 D5:2 G5:3 D5:1 B4:2 D5:6 | E5:2 G5:2 E5:3 D5:1 C5:8 | B4:2 D5:2 G5:3 A5:1 B5:2 G5:6 | A5:3 F#5:1 D5:8 "
        ".:4 | "
        "G5:2 E5:2 B4:3 E5:1 G5:8 | G5:2 E5:2 C5:3 E5:1 G5:8 | A5:2 G5:2 E5:3 C5:1 A4:4 C5:4 | D5:12 .:4 |";
    // Marimba and flute share one tune and split at bar 8. The flute has twelve bars left, so it
    // plays the eight through and then the first four again, over G C G D.
    song.Tune(Marimba, tune, {.to = 8, .level = -4, .reverb = 0.3f, .echo = 0.3f});
    song.Tune(Flute, tune, {.from = 8, .level = -4, .reverb = 0.3f, .echo = 0.3f});
    return song;
}

void RecordRadio(Output& output)
{
    Studio studio(output);
    // The spaces and capitals are meant to be seen: this becomes sounds/radio/Neon Tide.wav, and
    // renaming a track changes its credit.
    studio.Track("radio/Neon Tide", NeonTide());
    studio.Track("radio/Afterglow Avenue", AfterglowAvenue());
    studio.Track("radio/Rust and Thunder", RustAndThunder());
    studio.Track("radio/Palm Street Stroll", PalmStreetStroll());
}

const Recipe recipe("sounds/radio", RecordRadio);

} // namespace
} // namespace Content::Sound
