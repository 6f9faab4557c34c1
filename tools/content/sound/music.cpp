// The game's own music: the menu, quests against the clock, bosses, the club and the casino.

#include "tools/content/sound/studio.h"
#include "tools/content/sound/synth/instruments.h"
#include "tools/content/sound/synth/song.h"

namespace Content::Sound {
namespace {

Song Vigil()
{
    // In a tune the lengths between two bars add up to 16, as in 6 + 2 + 8. Eight bars match the
    // eight chords of the song, so a bar that is added, dropped or miscounted puts the rest over
    // the wrong harmony.
    constexpr std::string_view theme =
        "D4:6 A4:2 A4:8 | Bb4:4 A4:2 G4:2 F4:8 | F4:6 C5:2 C5:6 A4:2 | G4:14 .:2 | "
        "D4:6 A4:2 A4:4 D5:4 | D5:6 C5:2 Bb4:8 | G4:4 Bb4:4 D5:4 E5:4 | C#5:8 A4:6 .:2 |";
    // The 24 bars go three times round the chords: the bell has the first round, the brass theme
    // the other two, and the flute joins for the last.
    Song song(104, 24, "Dm Bb F C Dm Bb Gm A");
    song.Chords(Strings, "F3", "x---------------", {.level = -6, .pan = -0.25f, .reverb = 0.5f});
    song.Figure(SynthPluck, "A3", "0.020.02 0.023.21", {.level = -9, .pan = 0.4f, .echo = 0.3f});
    song.Figure(SynthBass, "A1", "0--0--0- 0--0--2-", {.from = 4, .level = -4, .reverb = 0});
    song.Drum(WarDrum(), "x..o..x. ....x.oo", {.level = -4, .reverb = 0.35f});
    song.Drum(Snare(), "....x... ....x..o", {.from = 8, .level = -7, .reverb = 0.35f});
    song.Drum(ClosedHat(), "x.o.", {.from = 8, .level = -20, .pan = 0.3f});
    // The pattern is four bars long, to crash once in four bars. Cut to one bar, it would crash in
    // every bar.
    song.Drum(Cymbal(), "x............... ................ ................ ................",
              {.from = 8, .level = -15});
    // Ends at bar 8, just where the brass takes over.
    song.Tune(Bell, "D5:6 A5:10 | F5:16 | F5:6 C6:10 | G5:16 | D5:6 A5:10 | D6:16 | Bb5:8 G5:8 | A5:16 |",
              {.to = 8, .level = -7, .reverb = 0.5f, .echo = 0.35f});
    song.Tune(Brass, theme, {.from = 8, .level = -1, .reverb = 0.4f});
    song.Tune(Flute, "F5:16 | F5:8 D5:8 | A5:16 | G5:8 E5:8 | F5:8 A5:8 | Bb5:16 | Bb5:8 G5:8 | A5:16 |",
              {.from = 16, .level = -8, .pan = 0.3f, .reverb = 0.5f});
    return song;
}

Song GoldenHour()
{
    // Four chords go round five times. The flute's eight bars start at bar 4, after one round, and
    // so fit in twice before the song ends at bar 20.
    Song song(88, 20, "Fmaj7 Em7 Dm7 Cmaj7", 0.16f);
    song.Chords(ElectricPiano, "G3", "x-----x- --x-----", {.level = -4, .pan = -0.2f, .reverb = 0.3f});
    song.Figure(FingerBass, "C2", "0-----0. ..2-3-2-", {.level = -4, .reverb = 0});
    song.Drum(Kick(), "x......o ..x.....", {.from = 2, .level = -5, .reverb = 0});
    song.Drum(Clap(), "....x...", {.from = 2, .level = -12, .reverb = 0.3f});
    song.Drum(ClosedHat(), "x.o.x.oo", {.from = 2, .level = -21, .pan = 0.35f});
    song.Tune(Flute,
              ".:2 A4:2 C5:2 E5:6 D5:2 C5:2 | B4:6 G4:2 B4:8 | .:2 F4:2 A4:2 C5:6 D5:2 F5:2 | E5:12 .:4 | "
              ".:2 A5:2 G5:2 E5:6 C5:2 E5:2 | D5:6 B4:2 G5:8 | F5:4 E5:2 D5:4 A4:2 B4:4 | C5:12 .:4 |",
              {.from = 4, .level = -3, .pan = 0.15f, .reverb = 0.4f, .echo = 0.25f});
    // Enters at bar 12, where the flute starts its tune again, to lift the repeat.
    song.Chords(Strings, "C4", "x---------------", {.from = 12, .level = -12, .pan = 0.4f, .reverb = 0.6f});
    return song;
}

Song AgainstTheClock()
{
    // This song is looped, so its 16 bars have to be whole rounds of the eight chords: after the
    // closing B, the next pass begins on Em.
    Song song(148, 16, "Em Em C D Em Em Am B");
    song.Figure(SynthBass, "A1", "0.000.03", {.level = -3, .reverb = 0});
    song.Figure(Marimba, "B4", "3.2.", {.level = -12, .pan = 0.5f});
    song.Chords(Brass, "G3", "x-.x-.x- ........", {.level = -6, .pan = -0.3f, .reverb = 0.3f});
    song.Drum(Kick(), "x.....x. ..x.....", {.level = -3, .reverb = 0});
    song.Drum(Snare(), "....x..o ....x.o.", {.level = -6});
    song.Drum(ClosedHat(), "xoxo", {.level = -18, .pan = 0.3f});
    // Fills bars 8 to 16 once, so each pass has a half without a lead. The last bar, D#5 and F#5,
    // belongs to the B chord and pulls back to the opening Em.
    song.Tune(SynthLead,
              "E5:3 G5:3 B5:6 A5:2 G5:2 | F#5:3 G5:3 E5:10 | E5:3 G5:3 C6:6 B5:2 G5:2 | A5:8 F#5:8 | "
              "E5:3 G5:3 B5:6 A5:2 G5:2 | B5:3 D6:3 B5:10 | C6:4 B5:4 A5:4 E5:4 | D#5:8 F#5:8 |",
              {.from = 8, .level = -5, .reverb = 0.3f, .echo = 0.25f});
    return song;
}

Song Showdown()
{
    // In this list C5 is a chord, the root with its fifth and no third. In the tune below the same
    // letters name a pitch in octave five.
    Song song(132, 16, "C5 C5 Db5 C5 C5 Eb5 Db5 G5");
    song.Figure(PowerChord, "E2", "0--00.0. 0--00.00", {.level = -4, .pan = -0.35f});
    song.Figure(SynthBass, "G1", "0-", {.level = -5, .reverb = 0});
    song.Chords(Strings, "G4", "x---------------", {.level = -12, .pan = 0.45f, .reverb = 0.5f});
    song.Drum(WarDrum(), "x..x..x. x..x.oxo", {.level = -3, .reverb = 0.3f});
    song.Drum(Snare(), "....x...", {.level = -6, .reverb = 0.3f});
    song.Tune(Brass, "C4:12 Eb4:4 | G4:16 | Ab4:8 F4:8 | G4:16 | C5:12 G4:4 | Bb4:16 | Ab4:8 Db5:8 | B4:8 D5:8 |",
              {.from = 8, .level = -2, .pan = 0.15f, .reverb = 0.4f});
    return song;
}

Song Club()
{
    // The four chords go round four times. The lead is four bars long and starts at bar 8, so it
    // plays twice in the second half.
    Song song(126, 16, "Fm7 Fm7 Dbmaj7 Eb");
    song.Drum(Kick(), "x...", {.reverb = 0});
    song.Drum(Clap(), "....x...", {.level = -8, .reverb = 0.3f});
    song.Drum(OpenHat(), "..x.", {.level = -16, .pan = 0.25f});
    // Rests on steps 0, 4, 8 and 12, where the kick falls, so that the two low sounds take turns.
    // A change to the kick needs a matching one here.
    song.Figure(SynthBass, "Bb1", "..0-..00 ..0-.30.", {.level = -3, .reverb = 0});
    song.Chords(SynthPluck, "Ab3", "x..x..x. ..x..x..", {.level = -6, .pan = -0.25f, .reverb = 0.3f, .echo = 0.35f});
    song.Tune(SynthLead,
              "C5:2 .:1 C5:2 .:1 Eb5:2 F5:4 .:4 | Ab5:3 G5:3 F5:2 Eb5:4 C5:4 | F5:2 .:1 F5:2 .:1 Ab5:2 C6:4 .:4 | "
              "Bb5:3 G5:3 Eb5:2 G5:6 .:2 |",
              {.from = 8, .level = -7, .pan = 0.2f, .reverb = 0.3f, .echo = 0.35f});
    return song;
}

Song Lounge()
{
    // Eight bars are two rounds of the chords, and the bell's tune fills them all. Its C#5 stands
    // in bars 2 and 6, over A7, so the order of chords can't change without the tune.
    Song song(96, 8, "Cmaj7 A7 Dm7 G7", 0.33f);
    song.Figure(FingerBass, "E1", "0-1-2-1- 3-2-1-2-", {.level = -4, .reverb = 0});
    song.Chords(ElectricPiano, "A3", "x--x.... x-.x-...", {.level = -6, .pan = -0.3f, .reverb = 0.3f});
    song.Drum(OpenHat(), "o.xo", {.level = -20, .pan = 0.35f});
    song.Tune(Bell,
              "E5:3 G5:1 B5:4 A5:2 G5:6 | E5:3 C#5:1 A5:4 G5:8 | F5:3 A5:1 C6:4 A5:2 F5:6 | D5:3 F5:1 B5:4 G5:8 | "
              "G5:3 E5:1 C6:4 B5:2 G5:6 | A5:3 G5:1 E5:4 C#5:8 | D5:2 F5:2 A5:3 C6:9 | B5:3 A5:1 G5:4 D5:8 |",
              {.level = -4, .pan = 0.15f, .reverb = 0.4f});
    return song;
}

void RecordMusic(Output& output)
{
    Studio studio(output);
    // The menu pieces are mastered as one-shots from Mix and have an ending. The loops below go
    // through MixLoop and the seam check; both kinds are brought to the same loudness.
    studio.Track("music/menu_1", Vigil());
    studio.Track("music/menu_2", GoldenHour());
    studio.Loop("music/timed_quest", AgainstTheClock());
    studio.Loop("music/boss", Showdown());
    studio.Loop("music/club", Club());
    studio.Loop("music/casino", Lounge());
}

const Recipe recipe("sounds/music", RecordMusic);

} // namespace
} // namespace Content::Sound
