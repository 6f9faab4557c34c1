/*
 * Keeps a single music source playing what is due. HasPlayClips stores whether menu music is
 * wanted, and OnStep starts a track whenever that is so and the source has fallen silent. A timed
 * quest's clip takes the same source with loop on, until StopTimeQuestClip or a scene load
 * releases it through Silence. _thisAudio is set in OnCreate, and only for the object that claims
 * the instance.
 */
#include "core/sound/background_music.h"

#include "character/managers/player_interactions_manager.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_specific.h"

#include "core/profile/base_profile.h"
#include "core/sound/radio_manager.h"
#include "core/sound/sound_manager.h"

namespace Game {

REGISTER_CLASS(BackgroundMusic, Component);

void BackgroundMusic::Describe(TypeInfo<BackgroundMusic>& type)
{
    type.Field("Clips", &BackgroundMusic::Clips)
        .Field("TimeQuestClip", &BackgroundMusic::TimeQuestClip)
        .Field("MusicVolumeFactor", &BackgroundMusic::MusicVolumeFactor)
        .Method("PlayTimeQuestClip", &BackgroundMusic::PlayTimeQuestClip)
        .Method("StopTimeQuestClip", &BackgroundMusic::StopTimeQuestClip);
}

Ref<AudioSource> BackgroundMusic::GetAudioSource() const
{
    // Falls back to a lookup for calls made before OnCreate has stored the source.
    return _thisAudio ? _thisAudio : GetComponent<AudioSource>();
}

bool BackgroundMusic::HasPlayClips()
{
    playClips = Scenes::MainName() == "Menu" &&
                BaseProfile::ResolveValue(EnumName(SystemSettingsList::PerformanceDetected), false);
    return playClips;
}

void BackgroundMusic::PlayOther()
{
    if (Clips.empty())
        return;
    const int count = static_cast<int>(Clips.size());
    int index = Random::Range(0, count);
    // With three clips, drawing 2 while 2 was last gives (2 + 1) % 3 = 0; a single clip simply
    // repeats.
    if (Clips[index] == _thisAudio->Clip())
        index = (index + 1) % count;
    _thisAudio->SetClip(Clips[index]);
    _thisAudio->Play();
}

void BackgroundMusic::PlayTimeQuestClip()
{
    if (const Ref<RadioManager> radio = RadioManager::Instance()) {
        radio->DisableRadio();
        radio->BlockRadio = true;
    }
    _thisAudio->SetClip(TimeQuestClip);
    _thisAudio->loop = true;
    if (!_thisAudio->IsPlaying())
        _thisAudio->Play();
}

void BackgroundMusic::StopTimeQuestClip()
{
    Silence();
    const Ref<RadioManager> radio = RadioManager::Instance();
    if (!radio)
        return;
    radio->BlockRadio = false;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<DrivableVehicle> vehicle = interactions ? interactions->LastDrivableVehicle : Ref<DrivableVehicle>();
    // The radio comes back on only if the player sits in a vehicle whose prefab has one; the
    // earlier tests guard the later dereferences.
    if (interactions && interactions->inVehicle && vehicle && vehicle->VehicleSpecificPrefab &&
        vehicle->VehicleSpecificPrefab->HasRadio)
        radio->EnableRadio();
}

void BackgroundMusic::OnCreate()
{
    HasPlayClips();
    if (!ClaimInstanceAcrossLoads()) {
        // A duplicate leaves without _thisAudio, which OnStep uses unchecked, so it is switched
        // off.
        SetEnabled(false);
        return;
    }
    _thisAudio = GetComponent<AudioSource>();
    _thisAudio->volume = SoundManager::Instance().GetMusicValue();
    SoundManager::Instance().MusicChanged.Add(this, &BackgroundMusic::OnMusicChanged);
}

void BackgroundMusic::OnEnable()
{
    ListenWhileEnabled(Scenes::loaded, &BackgroundMusic::OnSceneLoaded);
}

void BackgroundMusic::OnStep()
{
    if (playClips && !_thisAudio->IsPlaying())
        PlayOther();
}

void BackgroundMusic::OnSceneLoaded()
{
    HasPlayClips();
    Silence();
}

void BackgroundMusic::OnMusicChanged(float value)
{
    if (_thisAudio)
        _thisAudio->volume = MusicVolumeFactor * value;
}

void BackgroundMusic::Silence()
{
    _thisAudio->Stop();
    // A loop left on would keep the next menu track playing without end, and OnStep would not get
    // to choose another.
    _thisAudio->loop = false;
}

} // namespace Game
