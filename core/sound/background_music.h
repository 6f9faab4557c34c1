#pragma once

#include "core/instance.h"
#include "platform/audio/audio_source.h"

namespace Game {

/// The one music player, kept across scenes. It plays the menu's tracks and the timed quests' loop, and lends its
/// source to the radio.
class BackgroundMusic : public Component, public PlainInstance<BackgroundMusic> {
public:
    static void Describe(TypeInfo<BackgroundMusic>& type);

    Ref<AudioSource> GetAudioSource() const;

    /// Decides anew whether menu music is due: in the menu, once the first-run performance test is behind.
    bool HasPlayClips();
    /// Starts a menu track other than the last one.
    void PlayOther();

    /// Takes the source from the radio, which stays blocked until the clip is stopped.
    void PlayTimeQuestClip();
    void StopTimeQuestClip();

    std::vector<Ref<AudioClip>> Clips;
    Ref<AudioClip> TimeQuestClip;
    float MusicVolumeFactor = 0.5f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    void OnSceneLoaded();
    void OnMusicChanged(float value);
    void Silence();

    Ref<AudioSource> _thisAudio;
    bool playClips = false;
};

} // namespace Game
