/*
 * Keeps audio sources at the player's volume and passes volume changes from a scene on to
 * SoundManager. Both controllers first apply the volume that holds now and then subscribe to the
 * notification their settings select, since a subscription alone would leave them at their old
 * level until the next change. LocalSoundManager works from the other end: its setters make
 * SoundManager send those notifications.
 */
#include "core/sound/sound_controllers.h"

#include "core/sound/sound_manager.h"

namespace Game {

REGISTER_CLASS(SoundVolumeFollower, Component);
REGISTER_CLASS(BaseSoundController, SoundVolumeFollower);
REGISTER_CLASS(BaseDinamicSoundController, SoundVolumeFollower);
REGISTER_CLASS(LocalSoundManager, Component);

void SoundVolumeFollower::Describe(TypeInfo<SoundVolumeFollower>& type)
{
    type.Field("VolumeEffect", &SoundVolumeFollower::VolumeEffect)
        .Field("IsInGameSound", &SoundVolumeFollower::IsInGameSound)
        .Field("IsMusicPlayer", &SoundVolumeFollower::IsMusicPlayer);
}

Event<float>& SoundVolumeFollower::VolumeChanged() const
{
    SoundManager& sound = SoundManager::Instance();
    return IsInGameSound ? sound.GameSoundChanged : sound.SoundChanged;
}

float SoundVolumeFollower::HeardVolume() const
{
    const SoundManager& sound = SoundManager::Instance();
    const bool muted = IsInGameSound ? sound.GameSoundMuted() : sound.SoundMuted();
    return muted ? 0 : sound.GetSoundValue();
}

void SoundVolumeFollower::ApplyVolume(Ref<AudioSource> source, float soundVolume) const
{
    // The factors multiply: an effect of 0.5, a sound volume of 0.8 and a music volume of 0.5 give
    // 0.2. A muted channel arrives as 0 and silences the source whatever the others are.
    if (source)
        source->volume = VolumeEffect * soundVolume * (IsMusicPlayer ? SoundManager::Instance().GetMusicValue() : 1);
}

void BaseSoundController::OnCreate()
{
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (!source)
        return;
    // Made during a pause or an advert, it starts as silent as the sources around it.
    ApplyVolume(source, HeardVolume());
    VolumeChanged().Add(this, [this, source](float value) { ApplyVolume(source, value); });
}

void BaseDinamicSoundController::Describe(TypeInfo<BaseDinamicSoundController>& type)
{
    type.Field("sources", &BaseDinamicSoundController::sources);
}

void BaseDinamicSoundController::OnEnable()
{
    // Changes made while this was disabled were not heard, so the current volume is fetched at
    // each enabling.
    ApplyToAll(HeardVolume());
    ListenWhileEnabled(VolumeChanged(), &BaseDinamicSoundController::ApplyToAll);
}

void BaseDinamicSoundController::ApplyToAll(float soundVolume)
{
    for (const Ref<AudioSource>& source : sources)
        ApplyVolume(source, soundVolume);
}

void LocalSoundManager::Describe(TypeInfo<LocalSoundManager>& type)
{
    type.Method("SetSoundVolume", &LocalSoundManager::SetSoundVolume)
        .Method("SetMusicVolume", &LocalSoundManager::SetMusicVolume);
}

void LocalSoundManager::SetSoundVolume(float value)
{
    SoundManager::Instance().SetSoundValue(value);
}

void LocalSoundManager::SetMusicVolume(float value)
{
    SoundManager::Instance().SetMusicValue(value);
}

void LocalSoundManager::OnStart()
{
    // Sets the values already stored. Nothing changes in them, but the setters notify every
    // listener, which brings the new scene's sources into line.
    SetSoundVolume(SoundManager::Instance().GetSoundValue());
    SetMusicVolume(SoundManager::Instance().GetMusicValue());
}

} // namespace Game
