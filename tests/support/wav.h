#pragma once

#include <string>

/// A 16-bit WAV file of a steady tone, for a test to mount.
std::string ToneWav(float seconds, float frequency = 400, int channels = 1);
