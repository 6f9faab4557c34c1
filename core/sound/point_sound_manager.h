#pragma once

#include "core/instance.h"
#include "core/sound/type_of_sound.h"
#include "platform/animation/state_behaviour.h"
#include "platform/audio/audio_source.h"

namespace Game {

/// Plays sounds once at points of the world, each on a pooled object, at the game-sound volume. An empty clip plays
/// nothing, and so does a sound whose pool is exhausted.
class PointSoundManager : public Component, public PlainInstance<PointSoundManager> {
public:
    struct AudioClipConfig {
        static void Describe(TypeInfo<AudioClipConfig>& info);

        std::string name;
        Ref<Object> specificPointSound; ///< empty for the default sound object
        Ref<AudioClip> clip;
        float volume = 1;
        TypeOfSound type = TypeOfSound::None;
    };

    static void Describe(TypeInfo<PointSoundManager>& type);

    /// Logs an error when there is none.
    static Ref<PointSoundManager> Instance();

    /// A random entry of that kind.
    void PlaySoundAtPoint(Vector3 position, TypeOfSound type);
    /// The last entry of that name.
    void PlaySoundAtPoint(Vector3 position, std::string_view soundName);
    void PlaySoundAtPoint(Vector3 position, Ref<AudioClip> clip, float soundVolume);
    void PlayCustomClipAtPoint(Vector3 position, Ref<AudioClip> clip, Ref<Object> specificPointSound = {});
    void Play3DSoundOnPoint(Vector3 position, Ref<AudioClip> clip);
    /// For a pop-up that has paused the game: at the sound volume, although game sound is muted.
    void PlaySoundDespitePause(Vector3 position, TypeOfSound type);
    /// The last clip of that name, at the sound volume even while a pause mutes the world.
    void PlaySoundDespitePause(Vector3 position, std::string_view soundName);

    /// At exactly `volume`.
    void PlaySound(Ref<AudioClip> clip, Vector3 position, float volume, Ref<Object> specificPointSound = {});

    Ref<Object> pointSound;
    Ref<Object> SamplePointSound3D;
    float Volume = 1;
    std::vector<AudioClipConfig> AudioClips;

private:
    void OnCreate() override;

    void PlayRandom(Vector3 position, TypeOfSound type, float volume);
    /// Warns of a name without a clip.
    const AudioClipConfig* Named(std::string_view soundName) const;

    float currentVolume = 0;
};

/// Plays a clip where the animated object is, as its state is entered.
class PlaySoundOnAnimation : public StateBehaviour {
public:
    static void Describe(TypeInfo<PlaySoundOnAnimation>& type);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;

    Ref<AudioClip> sound;
};

} // namespace Game
