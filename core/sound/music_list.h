#pragma once

#include "core/toolkit/base_list_scriptable.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"

namespace Game {

/// A station, and where the player left it. That is remembered for the run and not saved.
struct RadioStation {
    static void Describe(TypeInfo<RadioStation>& type);

    int TrackCount() const { return static_cast<int>(AudioClips.size()); }
    Ref<AudioClip> CurrentClip() const { return AudioClips.at(CurrentClipIndex); }

    std::string Name;
    Ref<Sprite> LogoSprite;
    std::vector<Ref<AudioClip>> AudioClips; ///< none for a silent station

    int CurrentClipIndex = 0;
    bool StationEnabled = false; ///< it has played before
    float LastTime = 0;          ///< step time at which it was left
    float LastClipTime = 0;      ///< seconds into the track at that moment
};

class MusicList : public BaseListScriptable<RadioStation> {};

} // namespace Game
