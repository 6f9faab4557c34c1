/*
 * Loads WAV files and hands out their samples as 16-bit numbers. The constructor checks the header
 * and notes where the samples lie; ReadFrames later opens the file again and reads just the range
 * asked for. ReadFormat has to come before the frame count, which is divided by the sizes that it
 * sets.
 */
#include "platform/audio/audio_clip.h"

#include "platform/data/content_files.h"

#include <fstream>
#include <sstream>

namespace Platform {
namespace {

std::string ReadBytes(std::istream& stream, size_t count)
{
    // All or nothing: a stream that ends early fails, so callers never see a partly filled string.
    std::string bytes(count, '\0');
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(count)))
        Fail("the sound is cut short");
    return bytes;
}

int64_t LittleEndian(std::string_view bytes)
{
    int64_t number = 0;
    // The cast to an unsigned byte keeps values from 0x80 up from spreading their sign over the
    // higher bits. The bytes 0x44 0xAC give 0xAC44, which is 44100.
    for (size_t i = 0; i < bytes.size(); ++i)
        number |= int64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return number;
}

int64_t ReadNumber(std::istream& stream, size_t size)
{
    return LittleEndian(ReadBytes(stream, size));
}

/// Moves to the contents of the first chunk called `name` and returns their size.
int64_t SeekChunk(std::istream& stream, std::string_view name)
{
    constexpr int firstChunk = 12;
    // Each search starts at the first chunk again, so the chunks may come in any order. If none
    // has the name, reading past the end fails and so ends the loop.
    stream.seekg(firstChunk);
    for (;;) {
        const bool found = ReadBytes(stream, 4) == name;
        const int64_t size = ReadNumber(stream, 4);
        if (found)
            return size;
        // Chunks are padded to an even length that their size does not count: after a size of 5, 6
        // bytes are skipped.
        stream.seekg(size + size % 2, std::ios::cur);
    }
}

std::unique_ptr<Asset> LoadWav(const std::string& path)
{
    return std::make_unique<AudioClip>(path);
}

const Assets::Loader wavLoader(".wav", &LoadWav);

} // namespace

REGISTER_CLASS(AudioClip, Asset);

void AudioClip::Describe(TypeInfo<AudioClip>& type)
{
    type.Property("Length", &AudioClip::Length);
}

AudioClip::AudioClip(std::string file) : file(std::move(file))
{
    const std::unique_ptr<std::istream> stream = Open();
    const std::string signature = ReadBytes(*stream, 12);
    if (!signature.starts_with("RIFF") || !signature.ends_with("WAVE"))
        Fail("not a WAV file");
    ReadFormat(*stream);

    const int64_t dataSize = SeekChunk(*stream, "data");
    dataOffset = stream->tellg();
    // Checked here, so that a file cut short fails on loading and not in the middle of playing.
    if (dataOffset + dataSize > stream->seekg(0, std::ios::end).tellg())
        Fail("the sound is cut short");
    // An incomplete last frame is dropped: 1002 bytes of 16-bit stereo, at 4 bytes a frame, make
    // 250 frames.
    frameCount = static_cast<int>(dataSize / (sampleSize * channelCount));
}

std::vector<int16_t> AudioClip::ReadFrames(int first, int count) const
{
    // Of 100 frames, asking for 20 from frame 90 on gives 10, and from frame 100 on none. Neither
    // argument may be negative.
    std::vector<int16_t> samples(std::clamp(frameCount - first, 0, count) * channelCount);
    const std::unique_ptr<std::istream> stream = Open();
    stream->seekg(dataOffset + int64_t{first} * channelCount * sampleSize);
    const std::string bytes = ReadBytes(*stream, samples.size() * sampleSize);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Keeps the upper two bytes of each sample. The first 24-bit sample is read from byte 1,
        // leaving out its lowest byte; a 16-bit sample is taken whole. The cast to int16_t then
        // restores the sign.
        const std::string_view topBytes = std::string_view(bytes).substr((i + 1) * sampleSize - 2, 2);
        samples[i] = static_cast<int16_t>(LittleEndian(topBytes));
    }
    return samples;
}

std::unique_ptr<std::istream> AudioClip::Open() const
{
    // A file with a place on disk is streamed from there; otherwise its whole content is held in
    // memory for as long as the stream lives.
    if (const std::optional<std::string> place = ContentFiles::Locate(file))
        return std::make_unique<std::ifstream>(*place, std::ios::binary);
    return std::make_unique<std::istringstream>(ContentFiles::Read(file));
}

void AudioClip::ReadFormat(std::istream& stream)
{
    constexpr int integerSamples = 1;
    constexpr int lowestRate = 4000;
    constexpr int highestRate = 192000;

    SeekChunk(stream, "fmt ");
    const int64_t encoding = ReadNumber(stream, 2);
    const int64_t channels = ReadNumber(stream, 2);
    const int64_t rate = ReadNumber(stream, 4);
    stream.ignore(6); // bytes a second and bytes a frame, which follow from the rest
    const int64_t bits = ReadNumber(stream, 2);

    if (encoding != integerSamples || (bits != 16 && bits != 24))
        Fail("only uncompressed 16- and 24-bit sound can be played");
    if (channels != 1 && channels != 2)
        Fail("{} channels are neither mono nor stereo", channels);
    if (rate < lowestRate || rate > highestRate)
        Fail("the sample rate {} is out of range", rate);
    channelCount = static_cast<int>(channels);
    sampleRate = static_cast<int>(rate);
    sampleSize = static_cast<int>(bits / 8);
}

} // namespace Platform
