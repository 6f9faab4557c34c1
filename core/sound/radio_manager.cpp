/*
 * Plays radio stations through the background music's audio source, which is fetched each time the
 * radio is switched on. Turning the dial notes on the old station when and where its track was
 * left, moves the index, and works out from those two numbers where the new station's track should
 * be by now. The per-frame update only reads the dial, while the step update starts another track
 * when the source falls silent. The station entries hold this progress, so it outlasts a change of
 * station. The dial and track methods need the source that switching on provides.
 */
#include "core/sound/radio_manager.h"

#include "core/feed/in_game_log_manager.h"
#include "core/sound/background_music.h"
#include "core/sound/music_list.h"
#include "platform/input/virtual_input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {
namespace {

/// A track with fewer seconds left than this counts as over.
constexpr float ClipOffset = 1.5f;

} // namespace

REGISTER_CLASS(RadioManager, Component);

void RadioManager::Describe(TypeInfo<RadioManager>& type)
{
    type.Field("RadioPanel", &RadioManager::RadioPanel)
        .Field("RadioLogoImage", &RadioManager::RadioLogoImage)
        .Field("RadioNameText", &RadioManager::RadioNameText)
        .Field("m_Stations", &RadioManager::m_Stations)
        .Field("BlockRadio", &RadioManager::BlockRadio)
        .Method("EnableRadio", &RadioManager::EnableRadio)
        .Method("DisableRadio", &RadioManager::DisableRadio)
        .Method("NextStation", &RadioManager::NextStation)
        .Method("PrevStation", &RadioManager::PrevStation)
        .Property("isPlay", &RadioManager::isPlay)
        .Property("StationName", [](RadioManager& radio) { return radio.Station().Name; });
}

void RadioManager::EnableRadio()
{
    // The radio plays on the music's source, which a scene loaded straight away, without the menu, lacks.
    if (BlockRadio || !BackgroundMusic::Instance())
        return;
    audioSource = BackgroundMusic::Instance()->GetAudioSource();
    if (RadioPanel)
        RadioPanel->SetActive(true);
    isPlay = true;
    // The list must hold at least one station: Station() indexes it with this number and TurnDial
    // divides by its count.
    currentRadioIndex = Random::Range(0, m_Stations->Count());
    EnableStation();
}

void RadioManager::DisableRadio()
{
    // Clears the flag and tests its old value in one go, so a call while the radio is off never
    // touches a source that may not have been fetched yet.
    if (!std::exchange(isPlay, false))
        return;
    if (RadioPanel)
        RadioPanel->SetActive(false);
    audioSource->Stop();
}

void RadioManager::NextStation()
{
    TurnDial(1);
}

void RadioManager::PrevStation()
{
    TurnDial(-1);
}

void RadioManager::OnFrame()
{
    if (!isPlay)
        return;
    const float input = VirtualInput::GetAxis("Radio");
    // The dial turns on release, when the axis is back at exactly 0. Readings of 0, 1, 1, 0 give
    // one NextStation, on the last frame, however long the key was held.
    if (input == 0 && prevRadioInput > 0)
        NextStation();
    else if (input == 0 && prevRadioInput < 0)
        PrevStation();
    prevRadioInput = input;
}

void RadioManager::OnStep()
{
    if (isPlay)
        NextClip();
}

RadioStation& RadioManager::Station() const
{
    return (*m_Stations)[currentRadioIndex];
}

void RadioManager::TurnDial(int stations)
{
    // Must come before the index changes, because it writes to whichever station is current.
    DisableStation();
    // Adding the count keeps the left side from going negative, as % would keep the minus sign.
    // With 5 stations, one step back from 0 gives (0 - 1 + 5) % 5 = 4, and one step on from 4
    // gives 10 % 5 = 0.
    currentRadioIndex = (currentRadioIndex + stations + m_Stations->Count()) % m_Stations->Count();
    EnableStation();
}

void RadioManager::EnableStation()
{
    ShowStation();
    RadioStation& station = Station();
    // A station without tracks stops the source, or the previous station's track would play on
    // under the new name.
    if (station.AudioClips.empty()) {
        TurnClipFromPlace(0, true);
        return;
    }
    const float elapsed = Time::StepTime() - station.LastTime;
    // For a 200-second track left at 150, 30 seconds away give 31.5 < 50, so it resumes at 180.
    // After 49 seconds, 50.5 < 50 fails, and another track is picked and entered at a random
    // place.
    const bool trackGoesOn = elapsed + ClipOffset < station.CurrentClip()->Length() - station.LastClipTime;
    if (!trackGoesOn || !station.StationEnabled)
        station.CurrentClipIndex = GetRandomIndex(0, station.TrackCount(), station.CurrentClipIndex);
    TurnClipFromPlace(trackGoesOn ? station.LastClipTime + elapsed : 0, false);
    station.StationEnabled = true;
}

void RadioManager::DisableStation()
{
    Station().LastTime = Time::StepTime();
    Station().LastClipTime = audioSource->Time();
}

void RadioManager::ShowStation() const
{
    if (RadioLogoImage)
        RadioLogoImage->sprite = Station().LogoSprite;
    if (RadioNameText)
        RadioNameText->SetText(Station().Name);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::RadioName, Station().Name);
}

void RadioManager::NextClip()
{
    RadioStation& station = Station();
    if (audioSource->IsPlaying() || station.AudioClips.empty())
        return;
    station.CurrentClipIndex = GetRandomIndex(0, station.TrackCount(), station.CurrentClipIndex);
    // The negative offset is clamped to 0, so a track that follows another starts at its
    // beginning, whereas 0 would drop into the middle.
    TurnClipFromPlace(-1, false);
}

void RadioManager::TurnClipFromPlace(float timeOffset, bool isStop)
{
    if (isStop) {
        audioSource->Stop();
        return;
    }
    const Ref<AudioClip> track = Station().CurrentClip();
    // Keeps the start at least ClipOffset before the end: a 180-second track is entered at 178.5
    // at the latest.
    const float latest = track->Length() - ClipOffset;
    audioSource->SetClip(track);
    audioSource->SetTime(timeOffset == 0 ? Random::Range(0.0f, latest) : Clamp(timeOffset, 0, latest));
    if (!audioSource->IsPlaying())
        audioSource->Play();
}

int RadioManager::GetRandomIndex(int start, int end, int exclusion)
{
    if (end - start <= 1)
        return 0;
    // Draws again until the index differs. This ends because at least two candidates remain here
    // and only one is excluded; with two tracks the result is simply the other one.
    for (;;)
        if (const int index = Random::Range(start, end); index != exclusion)
            return index;
}

} // namespace Game
