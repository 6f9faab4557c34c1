/*
 * Brings finished channels to a target loudness and packs them into WAV bytes. Both masters first
 * remove what would waste headroom, then Level measures the result, applies one gain to all
 * channels and rounds off the peaks. The channels of one sound must have equal lengths, because
 * measuring and encoding take the length from the first.
 */
#include "tools/content/sound/synth/mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

namespace Content::Sound {
namespace {

constexpr float knee = 0.6f;          ///< samples above this are rounded off
constexpr float ceiling = 0.89f;      ///< one decibel below full scale, which resampling may use up
constexpr float mostOvershoot = 1.5f; ///< a sharp sound stays quieter than asked, rather than be squashed from higher
// This is 60 decibels below full scale.
constexpr float inaudible = 0.001f;

float RoundOff(float sample)
{
    const float excess = std::abs(sample) - knee;
    if (excess <= 0)
        return sample;
    // The curve leaves the knee with a slope of 1, so there is no corner to hear: 0.8 becomes
    // about 0.77, and 1.5, the most that Level lets in, about 0.889.
    return std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
}

void Level(Channels& channels, float loudness)
{
    // Sharing one gain keeps the balance between left and right. Asking for -14 from a sound at
    // -20 gives a gain of about 2, while a channel peaking at 0.5 would allow up to 3.
    float gain = FromDecibels(loudness - Loudness(channels));
    for (const Signal& channel : channels)
        gain = std::min(gain, mostOvershoot / channel.Peak());
    for (Signal& channel : channels)
        for (float& sample : channel.samples)
            sample = RoundOff(sample * gain);
}

size_t AudibleLength(const Channels& channels)
{
    size_t length = 0;
    for (const Signal& channel : channels) {
        const auto last = std::find_if(channel.samples.rbegin(), channel.samples.rend(),
                                       [](float sample) { return std::abs(sample) > inaudible; });
        // The reverse iterator's distance to the end counts the samples up to and including the
        // last audible one, and is 0 if there is none.
        length = std::max(length, static_cast<size_t>(channel.samples.rend() - last));
    }
    return length;
}

void AppendNumber(std::vector<uint8_t>& bytes, size_t number, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<uint8_t>(number >> (8 * i)));
}

void AppendTag(std::vector<uint8_t>& bytes, std::string_view tag)
{
    for (const char letter : tag)
        bytes.push_back(static_cast<uint8_t>(letter));
}

} // namespace

float Loudness(const Channels& channels)
{
    // A running sum over 6400 samples finds the loudest stretch. A sound shorter than that is
    // still divided by the full window, so it measures quieter than its own average.
    const size_t window = SampleCount(0.2f);
    std::vector<float> power(channels.front().samples.size());
    // Each channel is copied because the filter works in place and the caller's sound must not
    // change.
    for (Signal channel : channels) {
        channel.HighPass(55, 0.5f);
        for (size_t i = 0; i < power.size(); ++i)
            power[i] += channel.samples[i] * channel.samples[i];
    }
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window * channels.size())));
}

Channels MasterOneShot(Channels channels, float loudness)
{
    for (Signal& channel : channels)
        channel.HighPass(28);
    Level(channels, loudness);
    // Trimming follows Level because the threshold applies to the final volume. The fade then
    // smooths the cut, which may fall on a sample that is not zero.
    const size_t length = AudibleLength(channels);
    for (Signal& channel : channels) {
        channel.samples.resize(length);
        channel.Fade(0.0004f, 0.008f);
    }
    return channels;
}

Channels MasterLoop(Channels channels, float loudness)
{
    for (Signal& channel : channels) {
        // The mean is subtracted instead of high-passed, since a filter starts from an empty state
        // that would not match its state at the loop's end.
        const double sum = std::accumulate(channel.samples.begin(), channel.samples.end(), 0.0);
        const auto offset = static_cast<float>(sum / static_cast<double>(channel.samples.size()));
        for (float& sample : channel.samples)
            sample -= offset;
    }
    Level(channels, loudness);
    return channels;
}

float SeamStep(const Signal& loop)
{
    const std::vector<float>& samples = loop.samples;
    const size_t last = samples.size() - 1;
    // Starting from a small positive value keeps the division below defined for a silent loop.
    float largest = inaudible;
    for (size_t i = 0; i < std::min(SampleCount(0.01f), last); ++i) {
        largest = std::max(largest, std::abs(samples[i + 1] - samples[i]));
        largest = std::max(largest, std::abs(samples[last - i] - samples[last - i - 1]));
    }
    return std::abs(samples.front() - samples.back()) / largest;
}

std::vector<uint8_t> EncodeWav(const Channels& channels)
{
    // RIFF counts the bytes after its own 8-byte start: a second of stereo has 128000 bytes of
    // data and gives 128036.
    constexpr size_t headerRest = 36;
    constexpr size_t formatSize = 16;
    constexpr size_t integerSamples = 1;
    constexpr size_t bits = 16;
    const size_t frames = channels.front().samples.size();
    const size_t frameSize = channels.size() * bits / 8;

    std::vector<uint8_t> bytes;
    AppendTag(bytes, "RIFF");
    AppendNumber(bytes, headerRest + frames * frameSize, 4);
    AppendTag(bytes, "WAVEfmt ");
    AppendNumber(bytes, formatSize, 4);
    AppendNumber(bytes, integerSamples, 2);
    AppendNumber(bytes, channels.size(), 2);
    AppendNumber(bytes, sampleRate, 4);
    AppendNumber(bytes, sampleRate * frameSize, 4);
    AppendNumber(bytes, frameSize, 2);
    AppendNumber(bytes, bits, 2);
    AppendTag(bytes, "data");
    AppendNumber(bytes, frames * frameSize, 4);
    for (size_t frame = 0; frame < frames; ++frame)
        for (const Signal& channel : channels)
            AppendNumber(bytes, static_cast<uint16_t>(std::lrint(channel.samples[frame] * INT16_MAX)), 2);
    return bytes;
}

} // namespace Content::Sound
