/*
 * Brings sounds to their loudness, checks them and hands them to the output as WAV files.
 * One-shots go from mastering to Write, while loops pass through WriteLoop first, which measures
 * the seam of each channel. Everything ends in Write, so its check covers effects, steps, loops
 * and tracks alike.
 */
#include "tools/content/sound/studio.h"

#include "platform/base/error.h"

#include <algorithm>
#include <cmath>

namespace Content::Sound {
namespace {

// Songs share this one level, between loud and normal.
constexpr float musicLoudness = -14;
constexpr float largestSeamStep = 1.5f;

} // namespace

void Studio::Effect(const std::string& name, const Signal& sound, float loudness)
{
    Write(name, MasterOneShot({sound}, loudness));
}

void Studio::Step(const std::string& name, const Signal& sound, float loudness)
{
    // One signal goes in, so front() is the whole result. Resizing to the length before mastering
    // keeps a footstep at 0.32 s.
    Write(name, {MasterOneShot({sound}, loudness).front().Resize(sound.Seconds())});
}

void Studio::Loop(const std::string& name, const Signal& sound, float loudness)
{
    WriteLoop(name, MasterLoop({sound}, loudness));
}

void Studio::Loop(const std::string& name, const Song& song)
{
    WriteLoop(name, MasterLoop(song.MixLoop(), musicLoudness));
}

void Studio::Track(const std::string& name, const Song& song)
{
    Write(name, MasterOneShot(song.Mix(), musicLoudness));
}

void Studio::WriteLoop(const std::string& name, const Channels& channels)
{
    for (const Signal& channel : channels)
        if (SeamStep(channel) > largestSeamStep)
            Platform::Fail("the loop {} clicks where its ends meet", name);
    Write(name, channels);
}

void Studio::Write(const std::string& name, const Channels& channels)
{
    // Peak alone wouldn't do, as a sound can have a peak and still hold a sample that is not a
    // number.
    for (const Signal& channel : channels)
        if (channel.Peak() == 0 || !std::ranges::all_of(channel.samples, [](float x) { return std::isfinite(x); }))
            Platform::Fail("the sound {} is silent or not finite", name);
    output.Write("sounds/" + name + ".wav", EncodeWav(channels));
}

} // namespace Content::Sound
