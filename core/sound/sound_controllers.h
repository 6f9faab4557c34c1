#pragma once

#include "core/game.h"
#include "platform/audio/audio_source.h"

namespace Game {

/// What the two sound controllers share: which volume their sources follow, and how strongly.
class SoundVolumeFollower : public Component {
public:
    static void Describe(TypeInfo<SoundVolumeFollower>& type);

    float VolumeEffect = 1;
    bool IsInGameSound = false; ///< falls silent in a pause
    bool IsMusicPlayer = false; ///< the music volume counts as well

protected:
    Event<float>& VolumeChanged() const;
    /// What the followed notification would deliver now: the sound volume, or 0 while its channel is muted.
    float HeardVolume() const;
    /// An empty source is skipped.
    void ApplyVolume(Ref<AudioSource> source, float soundVolume) const;
};

/// Keeps the audio source beside it at the player's volume.
class BaseSoundController : public SoundVolumeFollower {
private:
    void OnCreate() override;
};

/// Keeps several audio sources at the player's volume while it is enabled.
class BaseDinamicSoundController : public SoundVolumeFollower {
public:
    static void Describe(TypeInfo<BaseDinamicSoundController>& type);

    std::vector<Ref<AudioSource>> sources;

private:
    void OnEnable() override;
    void ApplyToAll(float soundVolume);
};

/// Announces the volumes to a scene as it starts, and lets its sliders set them.
class LocalSoundManager : public Component {
public:
    static void Describe(TypeInfo<LocalSoundManager>& type);

    void SetSoundVolume(float value);
    void SetMusicVolume(float value);

private:
    void OnStart() override;
};

} // namespace Game
