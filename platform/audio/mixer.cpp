/*
 * Plays clips through OpenAL, on a sound device or on a loopback device that renders into memory.
 * One mixer object owns the device, its context, the sources and a cache of buffers for clips
 * short enough to upload whole; longer clips are queued on their source piece by piece whenever
 * their voice is updated. A destroyed voice hands its source to the mixer, and a frame-end hook
 * deletes it once it has stopped or its time is up. Voices refer to the mixer weakly, so closing
 * the device turns them into no-ops.
 */
#include "platform/audio/mixer.h"

#include "platform/audio/audio_device.h"
#include "platform/base/log.h"
#include "platform/scene/frame.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Platform {
namespace {

constexpr float longestWholeClip = 8; ///< seconds; anything longer is streamed
constexpr int streamPieceFrames = 8192;
// Eight pieces of 8192 frames make 65536, about 1.4 seconds at 48000 Hz: the longest gap between
// updates a stream survives at normal pitch.
constexpr int streamPiecesAhead = 8;
constexpr int fadeOutFrames = 4; ///< game frames; the device slides to a new gain within one of its own blocks

ALint SourceValue(ALuint source, ALenum name)
{
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

ALuint MakeBuffer(const AudioClip& clip, int firstFrame, int frameCount)
{
    const std::vector<int16_t> samples = clip.ReadFrames(firstFrame, frameCount);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
    return buffer;
}

// Only a streaming source owns its buffers. A whole clip's buffer belongs to the mixer's cache and
// may be playing on other sources, so it must not be deleted here.
void DeletePlayedPieces(ALuint source)
{
    if (SourceValue(source, AL_SOURCE_TYPE) != AL_STREAMING)
        return;
    for (int played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

/// The open device and all that lives on it.
class Mixer : public Tracked {
public:
    Mixer(ALCdevice* device, ALCcontext* context) : device(device), context(context)
    {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE); // sources work out their own loudness
    }

    ~Mixer() override
    {
        // Sources go first because OpenAL refuses to delete a buffer still in use. Likewise the
        // context is released before it is destroyed, and destroyed before its device closes.
        for (const ALuint source : sources)
            DeleteSource(source);
        for (const auto& [clip, buffer] : buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* Device() const { return device; }

    std::optional<ALuint> MakeSource()
    {
        ALuint source = 0;
        // OpenAL holds an error until it is read, so an old one is cleared lest it pass for a
        // failure to make this source.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            return std::nullopt;
        return sources.emplace_back(source);
    }

    ALuint BufferOf(const AudioClip& clip)
    {
        if (!buffers.contains(clip))
            buffers.emplace(clip, MakeBuffer(clip, 0, clip.FrameCount()));
        return buffers.at(clip);
    }

    /// Deletes the source when it has ended, or after `frames` at the latest.
    void Retire(ALuint source, int frames) { retired[source] = frames; }

    // A source retired with 4 frames counts 3, 2, 1, 0 while it plays and goes at the fourth call;
    // a stopped one goes at once. Entries are erased after the loop, since erasing inside it would
    // break the iteration.
    void DeleteRetired()
    {
        for (auto& [source, framesLeft] : retired) {
            framesLeft = SourceValue(source, AL_SOURCE_STATE) == AL_PLAYING ? framesLeft - 1 : 0;
            if (framesLeft == 0) {
                DeleteSource(source);
                std::erase(sources, source);
            }
        }
        std::erase_if(retired, [](const auto& entry) { return entry.second == 0; });
    }

private:
    static void DeleteSource(ALuint source)
    {
        // Stopping marks every queued piece as processed, which lets the next call unqueue and
        // delete them all.
        alSourceStop(source);
        DeletePlayedPieces(source);
        alDeleteSources(1, &source);
    }

    ALCdevice* device;
    ALCcontext* context;
    std::vector<ALuint> sources;
    std::map<ALuint, int> retired;
    std::unordered_map<Ref<const AudioClip>, ALuint> buffers;
};

std::unique_ptr<Mixer> mixer;
// Counts the silences in force, so overlapping ones end with the last. It outlives the mixer, so a
// device opened meanwhile starts muted.
int silenceCount = 0;

void ApplySilence()
{
    if (mixer)
        alListenerf(AL_GAIN, silenceCount > 0 ? 0 : 1);
}

void StartMixer(ALCdevice* device, const ALCint* attributes)
{
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) {
        if (device)
            alcCloseDevice(device);
        Log::Warning("No sound device: the game is silent");
        return;
    }
    mixer = std::make_unique<Mixer>(device, context);
    ApplySilence();
}

const PhaseHook tidy(Phase::FrameEnd, [] {
    if (mixer)
        mixer->DeleteRetired();
});

} // namespace

void AudioDevice::Open()
{
    Close();
    StartMixer(alcOpenDevice(nullptr), nullptr);
}

void AudioDevice::Close()
{
    mixer.reset();
}

void AudioDevice::OpenLoopback(int sampleRate)
{
    Close();
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    StartMixer(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<float> AudioDevice::RenderLoopback(int frameCount)
{
    // Two floats per frame, matching the stereo float format that OpenLoopback asks for. Without a
    // mixer they stay zero.
    std::vector<float> samples(2 * frameCount);
    if (mixer)
        alcRenderSamplesSOFT(mixer->Device(), samples.data(), frameCount);
    return samples;
}

AudioDevice::Silence::Silence()
{
    ++silenceCount;
    ApplySilence();
}

AudioDevice::Silence::~Silence()
{
    --silenceCount;
    ApplySilence();
}

std::unique_ptr<Voice> Voice::Start(const AudioClip& clip, double fromSeconds, const VoiceMix& mix)
{
    const std::optional<ALuint> source = mixer ? mixer->MakeSource() : std::nullopt;
    if (!source)
        return nullptr;

    auto voice = std::make_unique<Voice>(*source, clip);
    const int firstFrame = std::min(TruncateToInt(fromSeconds * clip.SampleRate()), clip.FrameCount() - 1);
    if (voice->streamed) {
        voice->nextFrame = firstFrame;
    } else {
        alSourcei(*source, AL_BUFFER, static_cast<ALint>(mixer->BufferOf(clip)));
        alSourcei(*source, AL_SAMPLE_OFFSET, firstFrame);
    }
    // Sets gain, pitch and position before anything is heard. For a stream it also queues the
    // first pieces and starts the source, so only a whole clip needs the play call below.
    voice->Update(mix);
    if (!voice->streamed)
        alSourcePlay(*source);
    return voice;
}

Voice::Voice(unsigned source, const AudioClip& clip)
    : source(source), device(mixer.get()), clip(clip), streamed(clip.Length() > longestWholeClip)
{
}

Voice::~Voice()
{
    if (!device)
        return;
    // A looping source never stops by itself, so one left to ring out would never be deleted.
    alSourcei(source, AL_LOOPING, false);
    if (!ringOut)
        alSourcef(source, AL_GAIN, 0);
    mixer->Retire(source, ringOut ? std::numeric_limits<int>::max() : fadeOutFrames);
}

void Voice::Update(const VoiceMix& mix)
{
    if (!device)
        return;
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    // OpenAL's listener faces negative z by default, so the direction (0, 0, 1) becomes (0, 0,
    // -1), straight ahead.
    alSource3f(source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    if (streamed)
        TopUpStream(mix.loop);
    else
        alSourcei(source, AL_LOOPING, mix.loop);
}

void Voice::TopUpStream(bool loop)
{
    DeletePlayedPieces(source);
    // A looping stream wraps here rather than by AL_LOOPING, which would repeat the queue and keep
    // its pieces from counting as processed. In a clip of 400000 frames the piece from 393216
    // moves nextFrame to 401408, past the end: a loop goes back to 0, otherwise queueing stops.
    while (SourceValue(source, AL_BUFFERS_QUEUED) < streamPiecesAhead && (loop || nextFrame < clip->FrameCount())) {
        if (nextFrame >= clip->FrameCount())
            nextFrame = 0;
        const ALuint piece = MakeBuffer(*clip, nextFrame, streamPieceFrames);
        alSourceQueueBuffers(source, 1, &piece);
        nextFrame += streamPieceFrames;
    }
    // A very long frame lets the queue run dry, which stops the source.
    if (SourceValue(source, AL_SOURCE_STATE) != AL_PLAYING && SourceValue(source, AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(source);
}

} // namespace Platform
