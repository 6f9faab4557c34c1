/*
 * Turns short texts for rhythms, chords and tunes into notes on a grid of sixteen steps a bar and
 * mixes them into a song. The constructor parses the harmony, which Chords and Figure look up by
 * step. Pitched parts become Notes that Perform renders through the instrument, while Drum places
 * one ready signal, and both end in Record, which adds the take to the shared left, right and hall
 * signals. Mix and MixLoop read those signals without changing them, so they belong after the last
 * part. Malformed text is reported through Fail.
 */
#include "tools/content/sound/synth/song.h"

#include "platform/base/error.h"

#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace Content::Sound {
namespace {

using Platform::Fail;

constexpr int stepsPerBar = 16;
constexpr int octave = 12;

std::vector<std::string> Words(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Takes a letter and its sharp or flat off the front of `name`, as semitones above C.
int TakePitchClass(std::string_view& name)
{
    // A letter's position in this string is its number of semitones above C: D is at 2, F at 5 and
    // B at 11.
    const size_t natural = std::string_view("C.D.EF.G.A.B").find(name.at(0));
    if (natural == std::string_view::npos)
        Fail("'{}' is no note", name);
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    name.remove_prefix(accidental != 0);
    // The result can leave the octave: Cb gives -1 and B# gives 12. Key and FirstFrom both cope
    // with that.
    return static_cast<int>(natural) + accidental;
}

int Key(std::string_view note)
{
    const int pitchClass = TakePitchClass(note);
    // TakePitchClass has left only the octave number in `note`. A4 gives 9 + 12 * 5 = 69, the key
    // that Frequency maps to 440 Hz.
    return pitchClass + octave * (std::stoi(std::string(note)) + 1);
}

float Frequency(int key)
{
    constexpr int concertA = 69;
    return 440 * std::exp2(static_cast<float>(key - concertA) / octave);
}

/// The first key of `pitchClass` at or above `lowest`.
int FirstFrom(int lowest, int pitchClass)
{
    // The remainder of a negative number is negative in C++, hence the second one: from 40 to
    // pitch class 0, -40 % 12 is -4, which becomes 8, and the result is 48.
    return lowest + ((pitchClass - lowest) % octave + octave) % octave;
}

} // namespace

float Pitch(std::string_view note)
{
    return Frequency(Key(note));
}

Signal Arpeggio(Instrument instrument, std::string_view notes, float gap, float seconds)
{
    Signal phrase;
    float start = 0;
    for (const std::string& note : Words(notes)) {
        phrase.Add(instrument(Pitch(note), seconds), 1, start);
        start += gap;
    }
    return phrase;
}

Song::Song(float beatsPerMinute, int bars, std::string_view harmony, float swing)
    : stepSeconds(60 / beatsPerMinute / 4), bars(bars), swing(swing)
{
    for (const std::string& name : Words(harmony))
        chords.push_back(ParseChord(name));
}

void Song::Drum(const Signal& drum, std::string_view rhythm, const Part& part)
{
    Signal take;
    for (const Note& beat : Beats(rhythm, part))
        take.Add(drum, beat.key == 'x' ? 1 : 0.4f, TimeOfStep(beat.step) - TimeOfStep(part.from * stepsPerBar));
    Record(std::move(take), part);
}

void Song::Chords(Instrument instrument, std::string_view lowest, std::string_view rhythm, const Part& part)
{
    std::vector<Note> notes;
    for (const Note& beat : Beats(rhythm, part)) {
        const Chord& chord = ChordAt(beat.step);
        // Each tone is moved on its own into the octave from `lowest`, so chords invert instead of
        // leaping: above C3 (48), a G chord becomes 55, 59 and 50.
        for (const int interval : chord.intervals)
            notes.push_back({beat.step, beat.length, FirstFrom(Key(lowest), chord.root + interval)});
    }
    Perform(instrument, notes, part);
}

void Song::Figure(Instrument instrument, std::string_view lowest, std::string_view rhythm, const Part& part)
{
    constexpr int triad = 3;
    std::vector<Note> notes = Beats(rhythm, part);
    for (Note& note : notes) {
        const Chord& chord = ChordAt(note.step);
        const int tone = note.key - '0';
        // Digits count up through the triad and on into higher octaves: on a C chord from 48, '4'
        // is the second tone an octave up, 48 + 4 + 12 = 64. Sevenths are not reached.
        note.key = FirstFrom(Key(lowest), chord.root) + chord.intervals.at(tone % triad) + octave * (tone / triad);
    }
    Perform(instrument, notes, part);
}

void Song::Tune(Instrument instrument, std::string_view text, const Part& part)
{
    std::vector<Note> notes;
    // The text repeats until the part is full. Notes that would start past the end are dropped,
    // but one that starts before it keeps its whole length.
    for (int step = part.from * stepsPerBar; step < EndStep(part);) {
        for (const std::string& word : Words(text)) {
            if (word == "|") {
                // A bar line takes no time; it only checks that the lengths so far fill whole
                // bars.
                if (step % stepsPerBar != 0)
                    Fail("bar {} of the tune '{}' is not full", step / stepsPerBar - part.from + 1, text);
                continue;
            }
            const size_t colon = word.find(':');
            const int length = std::stoi(word.substr(colon + 1));
            if (word[0] != '.' && step < EndStep(part))
                notes.push_back({step, length, Key(word.substr(0, colon))});
            step += length;
        }
    }
    Perform(instrument, notes, part);
}

Channels Song::Mix() const
{
    constexpr float ringOut = 1.5f;
    Channels mix = WithHall();
    // At 120 beats a minute a bar lasts 2 s, so the fade covers the last 3.5 s. Resize also gives
    // both channels the same length.
    for (Signal& channel : mix)
        channel.Resize(TimeOfStep(bars * stepsPerBar) + ringOut).Fade(0, TimeOfStep(stepsPerBar) + ringOut);
    return mix;
}

Channels Song::MixLoop() const
{
    Channels mix = WithHall();
    // Notes and hall that ring past the last bar are folded over the start, as if the song had
    // already been playing.
    for (Signal& channel : mix)
        channel.Wrap(TimeOfStep(bars * stepsPerBar));
    return mix;
}

Song::Chord Song::ParseChord(std::string_view name)
{
    // The key is whatever follows the root, so a bare letter is a major chord. "5" lists its fifth
    // twice because Figure needs three tones.
    static const std::map<std::string_view, std::vector<int>> qualities{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"5", {0, 7, 7}},
    };
    const int root = TakePitchClass(name);
    if (!qualities.contains(name))
        Fail("'{}' is no kind of chord", name);
    return {root, qualities.at(name)};
}

std::vector<Song::Note> Song::Beats(std::string_view rhythm, const Part& part) const
{
    std::string steps(rhythm);
    std::erase(steps, ' ');
    // A rhythm may fill whole bars or divide one evenly: 32 or 8 symbols fit, 12 do not.
    if (steps.size() % stepsPerBar != 0 && stepsPerBar % steps.size() != 0)
        Fail("the rhythm '{}' does not fit the bar", rhythm);

    std::vector<Note> beats;
    const int first = part.from * stepsPerBar;
    for (int step = first; step < EndStep(part); ++step) {
        const char symbol = steps[static_cast<size_t>(step - first) % steps.size()];
        // A dash lengthens the latest beat, so "x--." is one beat of three steps. Dashes before
        // the first beat are ignored.
        if (symbol == '-' && !beats.empty())
            ++beats.back().length;
        else if (symbol != '.' && symbol != '-')
            beats.push_back({step, 1, symbol});
    }
    return beats;
}

const Song::Chord& Song::ChordAt(int step) const
{
    // There is one chord per bar, counted from the start of the song and not of the part: with
    // four chords, the bar at index 5 takes the second.
    return chords[static_cast<size_t>(step / stepsPerBar) % chords.size()];
}

int Song::EndStep(const Part& part) const
{
    return (part.to > 0 ? part.to : bars) * stepsPerBar;
}

float Song::TimeOfStep(int step) const
{
    // Only odd steps are delayed, by a fraction of a step, so beats and bar lines stay on the
    // grid.
    return (static_cast<float>(step) + (step % 2 ? swing : 0)) * stepSeconds;
}

void Song::Perform(Instrument instrument, const std::vector<Note>& notes, const Part& part)
{
    constexpr float legato = 0.92f;
    std::map<std::pair<int, int>, Signal> rendered;
    Signal take;
    for (const Note& note : notes) {
        // Repeated notes of equal key and length are rendered once and reused, so an instrument's
        // result should depend on its two arguments alone.
        const auto [entry, isNew] = rendered.try_emplace({note.key, note.length});
        if (isNew)
            entry->second = instrument(Frequency(note.key), static_cast<float>(note.length) * stepSeconds * legato);
        const float accent = note.step % 4 == 0 ? 1 : 0.85f;
        take.Add(entry->second, accent, TimeOfStep(note.step) - TimeOfStep(part.from * stepsPerBar));
    }
    Record(std::move(take), part);
}

void Song::Record(Signal take, const Part& part)
{
    if (part.echo > 0)
        take.Echo(3 * stepSeconds, part.echo);
    // Measured after the echo, so that the level covers the take as it will be heard.
    const float gain = FromDecibels(part.level - Loudness({take}));
    // Pan runs from -1 to 1 and maps to a quarter turn. The centre gives both sides 0.707, which
    // keeps the power equal wherever the part is placed.
    const float angle = (part.pan + 1) * turn / 8;
    const float start = TimeOfStep(part.from * stepsPerBar);
    left.Add(take, gain * std::cos(angle), start);
    right.Add(take, gain * std::sin(angle), start);
    hall.Add(take, gain * part.reverb, start);
}

Channels Song::WithHall() const
{
    constexpr float hallSeconds = 1.9f;
    // The two room sizes give each side a different echo pattern from the same hall signal, and
    // that makes the reverberation wide.
    return {hall.Reverberation(hallSeconds, 1.3f).Add(left), hall.Reverberation(hallSeconds, 1.47f).Add(right)};
}

} // namespace Content::Sound
