/*
 * Builds a WAV file in memory from the inside out, because each chunk's size can be written only
 * once its content is complete.
 */
#include "tests/support/wav.h"

#include "platform/math/scalar.h"

namespace {

constexpr int sampleRate = 8000;

// The lowest byte comes first: 8000 in four bytes is 40 1F 00 00. A negative sample wraps on
// conversion to size_t, and its low two bytes are its 16-bit two's complement.
std::string Number(size_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

} // namespace

std::string ToneWav(float seconds, float frequency, int channels)
{
    std::string samples;
    for (int frame = 0; frame < Platform::RoundToInt(seconds * sampleRate); ++frame) {
        const double level = std::sin(2 * std::numbers::pi * frequency * frame / sampleRate);
        // Every channel gets the same sample; the peak of 12000 stays within the 16-bit limit of
        // 32767.
        for (int channel = 0; channel < channels; ++channel)
            samples += Number(Platform::RoundToInt(level * 12000), 2);
    }
    const std::string format = Number(1, 2) + Number(channels, 2) + Number(sampleRate, 4) +
                               Number(sampleRate * channels * 2, 4) + Number(channels * 2, 2) + Number(16, 2);
    const std::string chunks =
        "WAVEfmt " + Number(format.size(), 4) + format + "data" + Number(samples.size(), 4) + samples;
    return "RIFF" + Number(chunks.size(), 4) + chunks;
}
