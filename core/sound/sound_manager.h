#pragma once

#include "core/game.h"
#include "platform/audio/audio_clip.h"

namespace Game {

/// The player's two volumes and three mute switches, and the notifications by which everything audible follows them.
/// Listeners are told before the new volume is stored.
class SoundManager : public Tracked {
public:
    enum class SoundType {
        Sound, ///< menus and the like
        Music,
        GameSound, ///< the world, which shares the sound volume and is muted by a pause
    };

    /// Carries the new volume, or 0 while muted.
    using ValueChanged = Event<float>;

    static SoundManager& Instance();

    /// Plays at the stored volume, whatever is muted.
    static void PlaySoundAtPosition(Ref<AudioClip> clip, Vector3 position, SoundType type);

    SoundManager();

    float GetSoundValue() const { return _soundValue; }
    float GetMusicValue() const { return _musicValue; }
    float GetValueByType(SoundType type) const { return type == SoundType::Music ? _musicValue : _soundValue; }
    void SetSoundValue(float value);
    void SetMusicValue(float value);
    void SetValueByType(float value, SoundType type);

    bool SoundMuted() const { return _soundMuted; }
    bool GameSoundMuted() const { return _gameSoundMuted; }
    bool MusicMuted() const { return _musicMuted; }
    void SetSoundMuted(bool muted);
    void SetGameSoundMuted(bool muted);
    void SetMusicMuted(bool muted);

    ValueChanged& ValueChangeByType(SoundType type);

    /// The handler lasts as long as `owner`.
    template <class Owner, class Handler>
    void AddValueChangeByType(SoundType type, Owner* owner, Handler handler)
    {
        ValueChangeByType(type).Add(owner, std::move(handler));
    }

    ValueChanged SoundChanged;
    ValueChanged GameSoundChanged;
    ValueChanged MusicChanged;

private:
    float _soundValue;
    float _musicValue;
    bool _soundMuted = false;
    bool _gameSoundMuted = false;
    bool _musicMuted = false;
};

} // namespace Game
