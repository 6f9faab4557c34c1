#pragma once

#include "core/instance.h"
#include "platform/audio/audio_source.h"

namespace Platform {
class Image;
class Text;
} // namespace Platform

namespace Game {

class MusicList;
struct RadioStation;

/// The vehicles' radio, which plays on the background music's source. Letting go of the "Radio" axis changes station,
/// and a station that the player comes back to has played on meanwhile.
class RadioManager : public Component, public PlainInstance<RadioManager> {
public:
    static void Describe(TypeInfo<RadioManager>& type);

    /// Switches on at a random station, unless blocked.
    void EnableRadio();
    void DisableRadio();
    void NextStation();
    void PrevStation();

    Ref<Object> RadioPanel;
    Ref<Image> RadioLogoImage;
    Ref<Text> RadioNameText;
    Ref<MusicList> m_Stations;
    bool BlockRadio = false;

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnFrame() override;
    void OnStep() override;

    RadioStation& Station() const;
    void TurnDial(int stations);
    void EnableStation();
    void DisableStation();
    void ShowStation() const;
    void NextClip();
    /// An offset of 0 is a random place in the track, and a negative one its start.
    void TurnClipFromPlace(float timeOffset, bool isStop);
    /// From `start` to `end` - 1 but never `exclusion`; 0 when that leaves no choice.
    static int GetRandomIndex(int start, int end, int exclusion);

    Ref<AudioSource> audioSource;
    int currentRadioIndex = 0;
    bool isPlay = false;
    float prevRadioInput = 0;
};

} // namespace Game
