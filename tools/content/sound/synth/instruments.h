#pragma once

#include "tools/content/sound/synth/signal.h"

/// The band. The pitched instruments each render one note held for `seconds`.
namespace Content::Sound {

Signal Kick();
Signal Snare();
Signal Clap();
Signal ClosedHat();
Signal OpenHat();
Signal Cymbal();
Signal WarDrum();

Signal SynthBass(float frequency, float seconds);
Signal FingerBass(float frequency, float seconds);
Signal Strings(float frequency, float seconds);
Signal Brass(float frequency, float seconds);
Signal ElectricPiano(float frequency, float seconds);
Signal Bell(float frequency, float seconds);
Signal Marimba(float frequency, float seconds);
Signal SynthPluck(float frequency, float seconds);
Signal SynthLead(float frequency, float seconds);
Signal Flute(float frequency, float seconds);
Signal CleanGuitar(float frequency, float seconds);
/// Root, fifth and octave through an overdriven amplifier.
Signal PowerChord(float frequency, float seconds);
Signal LeadGuitar(float frequency, float seconds);

} // namespace Content::Sound
