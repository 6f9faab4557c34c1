#pragma once

#include "platform/data/asset.h"

#include <iosfwd>

namespace Platform {

/// A sound: a WAV file of 16- or 24-bit samples, mono or stereo. Loading reads only its header; the samples are read
/// when it is first heard, and those of a long clip piece by piece as it plays.
class AudioClip : public Asset {
public:
    static void Describe(TypeInfo<AudioClip>& type);

    explicit AudioClip(std::string file);

    /// Seconds.
    float Length() const { return static_cast<float>(frameCount) / static_cast<float>(sampleRate); }
    int FrameCount() const { return frameCount; }
    int SampleRate() const { return sampleRate; }
    int ChannelCount() const { return channelCount; }

    /// Up to `count` frames from the `first` on, with the channels interleaved.
    std::vector<int16_t> ReadFrames(int first, int count) const;

private:
    std::unique_ptr<std::istream> Open() const;
    void ReadFormat(std::istream& stream);

    std::string file;
    int64_t dataOffset = 0;
    int frameCount = 0;
    int sampleRate = 0;
    int channelCount = 0;
    int sampleSize = 0; ///< bytes
};

} // namespace Platform
