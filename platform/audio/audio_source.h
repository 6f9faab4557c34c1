#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/component.h"

namespace Platform {

class Voice;
struct VoiceMix;

/// Plays clips from its object: one clip of its own, and any number of one-shots over it. It keeps real time, so it
/// goes on while the game is paused, and behaves the same without a sound device. Disabling it stops it.
class AudioSource : public Component {
public:
    /// How a positional source grows quieter between its two distances.
    enum class Rolloff {
        Natural, ///< half as loud at twice the distance
        Linear,  ///< evenly, for a sound that fills an area
    };

    static void Describe(TypeInfo<AudioSource>& type);

    /// Plays a clip once at a point, on an object that then removes itself.
    static void PlayAt(Ref<AudioClip> clip, Vector3 position, float volume = 1);

    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> Clip() const { return clip; }
    /// A different clip stops the source; the one it has already changes nothing.
    void SetClip(Ref<AudioClip> newClip);

    /// Starts the clip over, or from where `SetTime` has put it. Does nothing without a clip or while disabled.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays `shot` on top of whatever else is playing. An empty clip is ignored.
    void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1);
    /// Ends the clip and all one-shots.
    void Stop();

    /// True from the call that starts the clip, delayed or not, or a one-shot, until the last of them has ended.
    bool IsPlaying() const { return !playbacks.empty(); }

    /// Seconds into the clip. Set while stopped, it is where the next `Play` starts.
    float Time() const;
    void SetTime(float seconds);

    float volume = 1; ///< heard as 0 to 1
    float pitch = 1;  ///< speed, heard as 0 to 4
    bool loop = false;
    bool playOnEnable = false;
    bool positional = true; ///< false for music and menus, which sound the same everywhere
    float minDistance = 6;  ///< at full volume up to here
    float maxDistance = 90; ///< silent from here on
    Rolloff rolloff = Rolloff::Natural;

private:
    friend class AudioSystem;

    struct Playback {
        Ref<AudioClip> clip;
        bool oneShot = false;
        float volumeScale = 1;
        float delay = 0;
        double time = 0;
        std::unique_ptr<Voice> voice; ///< only while it can be heard
    };

    void OnEnable() override;
    void OnDisable() override;

    void Begin(Playback playback);
    void Advance(float seconds);
    void Sound(const Object* ears);
    VoiceMix MixFor(const Object* ears) const;
    float GainAt(float distance) const;

    Ref<AudioClip> clip;
    float startTime = 0;
    std::vector<Playback> playbacks;
};

/// The ears, usually on the camera. The one enabled last hears; with none, every source is heard as if it were flat.
/// While the application is paused it hears nothing.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    std::optional<AudioDevice::Silence> silence;
};

} // namespace Platform
