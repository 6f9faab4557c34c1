/*
 * Holds the sound and music volumes, loaded from the profile when the single instance is first
 * asked for. Each setter notifies the listeners, stores the value and saves it to the profile. The
 * mute switches reuse those setters, so muting alters what listeners hear but never the stored
 * volume.
 */
#include "core/sound/sound_manager.h"

#include "core/profile/base_profile.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/frame.h"

namespace Game {
namespace {

std::optional<SoundManager> instance;

// Drops the volumes, mute flags and listeners together; the next Instance() call builds a fresh
// manager from the profile.
const PhaseHook forget(Phase::Reset, [] { instance.reset(); });

} // namespace

SoundManager& SoundManager::Instance()
{
    return instance ? *instance : instance.emplace();
}

void SoundManager::PlaySoundAtPosition(Ref<AudioClip> clip, Vector3 position, SoundType type)
{
    AudioSource::PlayAt(clip, position, Instance().GetValueByType(type));
}

SoundManager::SoundManager() : _soundValue(BaseProfile::SoundVolume()), _musicValue(BaseProfile::MusicVolume()) {}

void SoundManager::SetSoundValue(float value)
{
    // One volume feeds two channels. Setting 0.7 while only the game sound is muted sends 0.7 here
    // and 0 to GameSoundChanged, and 0.7 is stored.
    SoundChanged(_soundMuted ? 0 : value);
    GameSoundChanged(_gameSoundMuted ? 0 : value);
    _soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value)
{
    MusicChanged(_musicMuted ? 0 : value);
    _musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void SoundManager::SetValueByType(float value, SoundType type)
{
    if (type == SoundType::Music)
        SetMusicValue(value);
    else
        SetSoundValue(value);
}

void SoundManager::SetSoundMuted(bool muted)
{
    _soundMuted = muted;
    // Setting the unchanged volume again is what announces the new mute state, so the flag has to
    // be set first.
    SetSoundValue(_soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted)
{
    _gameSoundMuted = muted;
    SetSoundValue(_soundValue);
}

void SoundManager::SetMusicMuted(bool muted)
{
    _musicMuted = muted;
    SetMusicValue(_musicValue);
}

SoundManager::ValueChanged& SoundManager::ValueChangeByType(SoundType type)
{
    return type == SoundType::Music ? MusicChanged : type == SoundType::GameSound ? GameSoundChanged : SoundChanged;
}

} // namespace Game
