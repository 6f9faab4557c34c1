#pragma once

#include "tools/content/sound/synth/mastering.h"

#include <string_view>

namespace Content::Sound {

/// Renders one note, held for `seconds`, with its release.
using Instrument = Signal (*)(float frequency, float seconds);

/// The frequency of a note such as "A4", "F#3" or "Bb5".
float Pitch(std::string_view note);

/// The notes, separated by blanks, struck one after another `gap` seconds apart: chimes and short jingles.
Signal Arpeggio(Instrument instrument, std::string_view notes, float gap, float seconds);

/// Where a part plays and how it sits in the mix.
struct Part {
    int from = 0;         ///< first bar
    int to = 0;           ///< the bar it stops before; 0 is the end of the song
    float level = 0;      ///< loudness in decibels against the other parts, whatever the instrument's own
    float pan = 0;        ///< -1 left to 1 right
    float reverb = 0.15f; ///< share sent to the hall
    float echo = 0;       ///< feedback of a dotted-eighth echo
};

/// The sequencer. A bar has sixteen steps, and whatever a part is given repeats until the part ends.
///
/// A rhythm has one character a step: '.' rests, '-' holds the last note, and blanks are only for the eye.
class Song {
public:
    /// `harmony` names one chord a bar ("Am F Cmaj7 G7"); `swing` delays every second step by that share of a step.
    Song(float beatsPerMinute, int bars, std::string_view harmony, float swing = 0);

    /// 'x' is a hit and 'o' a soft one.
    void Drum(const Signal& drum, std::string_view rhythm, const Part& part);
    /// 'x' plays the bar's chord, voiced in the octave above the note `lowest`.
    void Chords(Instrument instrument, std::string_view lowest, std::string_view rhythm, const Part& part);
    /// A digit plays that tone of the bar's triad: 0 its root (the first from `lowest` up), 1 third, 2 fifth, 3
    /// octave...
    void Figure(Instrument instrument, std::string_view lowest, std::string_view rhythm, const Part& part);
    /// Notes with their lengths in steps, '.' for a rest: "E5:4 .:2 G5:10 |". A '|' must fall on a bar line.
    void Tune(Instrument instrument, std::string_view notes, const Part& part);

    /// The song, fading out over its last bar.
    Channels Mix() const;
    /// The song with its end ringing on into its start.
    Channels MixLoop() const;

private:
    struct Chord {
        int root;                   ///< semitones above C
        std::vector<int> intervals; ///< semitones above the root
    };
    struct Note {
        int step;
        int length; ///< steps
        int key;    ///< semitones, with middle C at 60
    };

    static Chord ParseChord(std::string_view name);
    /// The notes of a rhythm over the part's bars, each with its character as the key.
    std::vector<Note> Beats(std::string_view rhythm, const Part& part) const;
    const Chord& ChordAt(int step) const;
    int EndStep(const Part& part) const;
    float TimeOfStep(int step) const;
    void Perform(Instrument instrument, const std::vector<Note>& notes, const Part& part);
    void Record(Signal take, const Part& part);
    Channels WithHall() const;

    float stepSeconds;
    int bars;
    float swing;
    std::vector<Chord> chords;
    Signal left;
    Signal right;
    Signal hall;
};

} // namespace Content::Sound
