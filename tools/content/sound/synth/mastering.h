#pragma once

#include "tools/content/sound/synth/signal.h"

#include <cstdint>

namespace Content::Sound {

/// One signal for a sound with a place in the world; left and right for music.
using Channels = std::vector<Signal>;

/// The level of the loudest fifth of a second in decibels below full scale, with deep bass discounted as the ear does.
float Loudness(const Channels& channels);

/// Brings a sound that plays once to `loudness`, with silent ends and no idle tail.
Channels MasterOneShot(Channels channels, float loudness);

/// Brings a loop to `loudness`. Nothing here has a memory, so a seamless loop stays seamless.
Channels MasterLoop(Channels channels, float loudness);

/// The step from a loop's last sample to its first, as a multiple of the largest step nearby. Well above 1 is a click.
float SeamStep(const Signal& loop);

/// A 16-bit WAV file.
std::vector<uint8_t> EncodeWav(const Channels& channels);

} // namespace Content::Sound
