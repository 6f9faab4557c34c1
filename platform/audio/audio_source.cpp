/*
 * Keeps the clocks of playing sounds and matches the mixer's voices to them. Begin adds a playback
 * and lists its source; each frame AudioSystem first advances all listed sources, then has them
 * start, update or drop their voices. The playback's own clock decides when a sound ends, not its
 * voice, so timing is the same when nothing can be heard. A source leaves the list at the first
 * advance that finds it with nothing to play.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"
#include "platform/scene/frame.h"

namespace Platform {
namespace {

constexpr float highestPitch = 4;
constexpr float lowestAudiblePitch = 0.02f;
constexpr float lowestAudibleGain = 0.001f;

std::vector<Ref<AudioSource>> playingSources;
std::vector<Ref<AudioListener>> listeners;

/// Like a clamp, but what is no number counts as 0.
float Limited(float value, float highest)
{
    return value > 0 ? std::min(value, highest) : 0;
}

} // namespace

/// Moves the sources on at the start of a frame, and tells the device about them once the frame's poses are final.
class AudioSystem {
public:
    static void Advance()
    {
        // Sources that are gone are dropped here too, so the loop below can use each reference
        // unchecked.
        std::erase_if(playingSources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
        for (const Ref<AudioSource>& source : playingSources)
            source->Advance(Time::UnscaledDelta());
    }

    static void Sound()
    {
        // The listener enabled last is at the back; when it is disabled, the one before it hears
        // again.
        const Object* ears = listeners.empty() ? nullptr : &listeners.back()->GetObject();
        for (const Ref<AudioSource>& source : playingSources) {
            try {
                if (source)
                    source->Sound(ears);
            } catch (const Error& error) {
                Log::Error("{}: {}", source->LogName(), error.what());
                // Stopping empties the source, so the next advance drops it from the list and the
                // same error is not logged every frame.
                source->Stop();
            }
        }
    }
};

const PhaseHook advanceAudio(Phase::Input, &AudioSystem::Advance, -1);
const PhaseHook soundAudio(Phase::Effects, &AudioSystem::Sound);

/// Removes its object once the source beside it has fallen silent.
class PassingSound : public Component {
    void OnFrame() override
    {
        // If the shot never began, as with a clip of no frames, the object goes the first time
        // this runs.
        if (!GetComponent<AudioSource>()->IsPlaying())
            Destroy(GetObject());
    }
};

REGISTER_CLASS(AudioSource, Component);
REGISTER_CLASS(AudioListener, Component);

void AudioSource::Describe(TypeInfo<AudioSource>& type)
{
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("positional", &AudioSource::positional)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloff", &AudioSource::rolloff)
        .Method("Play", &AudioSource::Play)
        .Method("PlayOneShot", [](AudioSource& source, Ref<AudioClip> shot) { source.PlayOneShot(shot); })
        .Method("Stop", &AudioSource::Stop)
        .Property("ClipName", [](AudioSource& source) { return source.clip ? source.clip->Name() : std::string(); })
        .Property("IsPlaying", &AudioSource::IsPlaying)
        .Property("Time", &AudioSource::Time, &AudioSource::SetTime);
}

void AudioSource::PlayAt(Ref<AudioClip> clip, Vector3 position, float volume)
{
    if (!clip)
        return;
    const Ref<Object> object = Object::Create("Passing sound");
    object->SetPosition(position);
    object->AddComponent<AudioSource>()->PlayOneShot(clip, volume);
    object->AddComponent<PassingSound>();
}

// Defined here because destroying a playback needs the complete Voice, which the header only
// declares.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(Ref<AudioClip> newClip)
{
    if (newClip == clip)
        return;
    Stop();
    clip = newClip;
}

void AudioSource::PlayDelayed(float seconds)
{
    // Only the source's own clip is replaced; one-shots play on. This keeps at most one playback
    // that is not a one-shot, which Time and SetTime rely on.
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.oneShot; });
    // The start time is spent by this call, so the next Play begins at 0 unless SetTime is called
    // again.
    Begin({.clip = clip, .delay = Limited(seconds, infinity), .time = std::exchange(startTime, 0)});
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale)
{
    Begin({.clip = shot, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop()
{
    playbacks.clear();
    startTime = 0;
}

float AudioSource::Time() const
{
    const auto own = std::ranges::find(playbacks, false, &Playback::oneShot);
    return own == playbacks.end() ? startTime : static_cast<float>(own->time);
}

void AudioSource::SetTime(float seconds)
{
    startTime = Limited(seconds, clip ? clip->Length() : 0);
    // If the clip is playing or waiting out a delay, it starts again at once from the new time. If
    // only one-shots are playing, the time is just kept for the next Play.
    if (std::ranges::find(playbacks, false, &Playback::oneShot) != playbacks.end())
        Play();
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::Begin(Playback playback)
{
    // A neighbour's OnCreate may start a source whose own OnEnable is yet to come.
    const bool switchedOn = IsEnabled() && GetObject().IsActive();
    // An empty clip has length 0, and wrapping a loop by that would give a time that is no number
    // and never reaches an end.
    if (!switchedOn || !playback.clip || playback.clip->FrameCount() == 0)
        return;
    playbacks.push_back(std::move(playback));
    // Listed once however many playbacks it has, or its clocks would advance several times a
    // frame.
    if (std::ranges::find(playingSources, this, &Ref<AudioSource>::Get) == playingSources.end())
        playingSources.push_back(this);
}

void AudioSource::Advance(float seconds)
{
    for (Playback& playback : playbacks) {
        // A delay that ends within a frame leaves the rest of it for playing: with a delay of 0.1,
        // a frame of 0.25 and a pitch of 2, the clip moves on by 0.15 * 2 = 0.3 seconds. At pitch
        // 0 the time stands still and the playback does not end.
        const float waited = std::min(playback.delay, seconds);
        playback.delay -= waited;
        playback.time += (seconds - waited) * Limited(pitch, highestPitch);
        // A loop wraps and so never meets the end test below: at a length of 2, a time of 2.3
        // becomes 0.3.
        if (loop && !playback.oneShot)
            playback.time = std::fmod(playback.time, playback.clip->Length());
        else if (playback.voice && playback.time >= playback.clip->Length())
            playback.voice->LetRing();
    }
    std::erase_if(playbacks, [](const Playback& playback) { return playback.time >= playback.clip->Length(); });
}

void AudioSource::Sound(const Object* ears)
{
    const VoiceMix shared = MixFor(ears);
    for (Playback& playback : playbacks) {
        VoiceMix mix = shared;
        mix.gain *= Limited(playback.volumeScale, 1);
        mix.loop = loop && !playback.oneShot;
        // Only the voice goes; the playback's clock runs on. When it can be heard again, a new
        // voice starts at the time reached by then, not at the beginning.
        if (playback.delay > 0 || mix.gain < lowestAudibleGain || mix.pitch < lowestAudiblePitch)
            playback.voice.reset();
        else if (playback.voice)
            playback.voice->Update(mix);
        else
            playback.voice = Voice::Start(*playback.clip, playback.time, mix);
    }
}

VoiceMix AudioSource::MixFor(const Object* ears) const
{
    VoiceMix mix{.gain = Limited(volume, 1), .pitch = Limited(pitch, highestPitch)};
    if (!positional || !ears)
        return mix;
    // Turned into the listener's own axes, so the direction changes as the listener turns as well
    // as when either one moves.
    const Vector3 offset = ears->InverseTransformDirection(Position() - ears->Position());
    const float distance = Length(offset);
    mix.gain *= GainAt(distance);
    // A near source is drawn to the middle, or it would leap from ear to ear as it passes.
    mix.direction = offset + Axis::forward * std::max(minDistance - distance, 0.0f);
    return mix;
}

float AudioSource::GainAt(float distance) const
{
    // Tested first, so silence wins if the two distances are equal or swapped. Past both tests the
    // distance lies strictly between them, and InverseLerp never gets an empty range.
    if (distance >= maxDistance)
        return 0;
    if (distance <= minDistance)
        return 1;
    const float way = InverseLerp(minDistance, maxDistance, distance);
    // For distances of 6 and 90, a source at 48 is half way: Linear gives 0.5, and Natural 6 / 48
    // * (1 - 0.25), about 0.094. The last factor brings Natural down to 0 at maxDistance, where
    // the plain ratio would still be 6 / 90.
    return rolloff == Rolloff::Linear ? 1 - way : minDistance / distance * (1 - way * way);
}

void AudioListener::OnEnable()
{
    listeners.push_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(listeners, Ref<AudioListener>(this));
    // Without this, a listener disabled during a pause would go on holding its silence.
    silence.reset();
}

void AudioListener::OnApplicationPause(bool paused)
{
    if (paused)
        silence.emplace();
    else
        silence.reset();
}

} // namespace Platform
