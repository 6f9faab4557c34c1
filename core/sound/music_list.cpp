/*
 * Registers the station list asset and a station's name, logo and tracks, leaving its playback
 * position out.
 */
#include "core/sound/music_list.h"

namespace Game {

REGISTER_CLASS(MusicList, Asset);

void RadioStation::Describe(TypeInfo<RadioStation>& type)
{
    type.Field("Name", &RadioStation::Name)
        .Field("LogoSprite", &RadioStation::LogoSprite)
        .Field("AudioClips", &RadioStation::AudioClips);
}

} // namespace Game
