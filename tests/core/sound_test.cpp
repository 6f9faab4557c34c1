/*
 * Checks how a volume set in SoundManager reaches its listeners and the audio sources, and what
 * muting the game's own sound changes on that way. The first test listens to the two channels
 * directly; the second builds controllers from JSON and reads the volumes they give their sources.
 */
#include "core/profile/base_profile.h"
#include "core/sound/sound_controllers.h"
#include "core/sound/sound_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using SoundTest = GameTest;

TEST_F(SoundTest, MutingGameSoundSilencesOnlyTheWorldAndKeepsTheStoredVolume)
{
    SoundManager& sound = SoundManager::Instance();
    // No volume is negative, so -1 would show that a handler was never called.
    float heard = -1, world = -1;
    const Ref<Object> owner = Object::Create("Listener");
    sound.SoundChanged.Add(owner.Get(), [&](float value) { heard = value; });
    sound.GameSoundChanged.Add(owner.Get(), [&](float value) { world = value; });
    sound.SetSoundValue(0.8f);

    sound.SetGameSoundMuted(true);
    EXPECT_EQ(heard, 0.8f);
    EXPECT_EQ(world, 0);
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.8f);
    EXPECT_EQ(sound.GetValueByType(SoundManager::SoundType::GameSound), 0.8f);

    sound.SetGameSoundMuted(false);
    EXPECT_EQ(world, 0.8f);
}

TEST_F(SoundTest, AControllerMadeWhileItsChannelIsMutedStartsSilentAndWakesWithIt)
{
    SoundManager& sound = SoundManager::Instance();
    sound.SetSoundValue(0.6f);
    sound.SetGameSoundMuted(true);
    // World and Crowd belong to the game's sound and Menu does not. The null in Many's list must
    // be skipped without harm to the source beside it.
    const Ref<Object> made = Build(R"({"children": [
        {"name": "World", "AudioSource": {}, "BaseSoundController": {"IsInGameSound": true, "VolumeEffect": 0.5}},
        {"name": "Menu", "AudioSource": {}, "BaseSoundController": {}},
        {"name": "Crowd", "AudioSource": {}},
        {"name": "Many", "BaseDinamicSoundController": {"IsInGameSound": true, "sources": ["../Crowd:AudioSource", null]}}
    ]})");
    const Ref<AudioSource> world = made->Find("World")->GetComponent<AudioSource>();
    const Ref<AudioSource> menu = made->Find("Menu")->GetComponent<AudioSource>();
    const Ref<AudioSource> crowd = made->Find("Crowd")->GetComponent<AudioSource>();
    RunFrames();
    EXPECT_EQ(world->volume, 0) << "a pause keeps a newly made sound of the world quiet";
    EXPECT_EQ(crowd->volume, 0);
    EXPECT_EQ(menu->volume, 0.6f) << "the menus are not muted by a pause";

    sound.SetGameSoundMuted(false);
    // World scales the channel by its VolumeEffect, 0.6 * 0.5 = 0.3, while Crowd has no such
    // factor and gets the full 0.6.
    EXPECT_FLOAT_EQ(world->volume, 0.3f);
    EXPECT_FLOAT_EQ(crowd->volume, 0.6f);

    // A controller that is gone leaves its handler behind, which must then do nothing.
    Destroy(made->Find("Menu"));
    RunFrames();
    sound.SetSoundValue(0.2f);
    // The change still reaches the controllers that are left: 0.2 * 0.5 = 0.1.
    EXPECT_FLOAT_EQ(world->volume, 0.1f);
}

} // namespace
} // namespace Game
