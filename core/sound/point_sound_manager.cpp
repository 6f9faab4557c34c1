/*
 * Plays sounds at world positions through pooled objects. The public calls take a clip by name, by
 * type or as given, work out its volume and end in PlaySound, which borrows an object, starts its
 * source and books its return. currentVolume follows SoundManager's GameSoundChanged, while the
 * despite-pause calls read GetSoundValue instead. PlaySoundOnAnimation is one user, playing its
 * clip when an animation state is entered.
 */
#include "core/sound/point_sound_manager.h"

#include "core/pools/pool_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/animation/animator.h"

namespace Game {

REGISTER_CLASS(PointSoundManager, Component);
REGISTER_CLASS(PlaySoundOnAnimation, StateBehaviour);

void PointSoundManager::AudioClipConfig::Describe(TypeInfo<AudioClipConfig>& info)
{
    info.Field("name", &AudioClipConfig::name)
        .Field("specificPointSound", &AudioClipConfig::specificPointSound)
        .Field("clip", &AudioClipConfig::clip)
        .Field("volume", &AudioClipConfig::volume)
        .Field("type", &AudioClipConfig::type);
}

void PointSoundManager::Describe(TypeInfo<PointSoundManager>& type)
{
    type.Field("pointSound", &PointSoundManager::pointSound)
        .Field("SamplePointSound3D", &PointSoundManager::SamplePointSound3D)
        .Field("Volume", &PointSoundManager::Volume)
        .Field("AudioClips", &PointSoundManager::AudioClips)
        .Property("currentVolume", &PointSoundManager::currentVolume);
}

Ref<PointSoundManager> PointSoundManager::Instance()
{
    // Only logs: the caller still gets null and has to check it, as PlaySoundOnAnimation does.
    if (!instance)
        Log::Error("PointSoundManager is no initialized");
    return instance;
}

void PointSoundManager::PlaySoundAtPoint(Vector3 position, TypeOfSound type)
{
    PlayRandom(position, type, currentVolume);
}

const PointSoundManager::AudioClipConfig* PointSoundManager::Named(std::string_view soundName) const
{
    // Searching from the end makes the last of several entries with one name win. If that one has
    // no clip the result is null, even when an earlier one has.
    const auto entry = std::ranges::find(AudioClips.rbegin(), AudioClips.rend(), soundName, &AudioClipConfig::name);
    if (entry == AudioClips.rend() || !entry->clip) {
        Log::Warning("Wrong sound name");
        return nullptr;
    }
    // Points into AudioClips, so it must not be kept across a change to that vector.
    return &*entry;
}

void PointSoundManager::PlaySoundAtPoint(Vector3 position, std::string_view soundName)
{
    if (const AudioClipConfig* entry = Named(soundName))
        PlaySound(entry->clip, position, currentVolume * entry->volume, entry->specificPointSound);
}

void PointSoundManager::PlaySoundDespitePause(Vector3 position, std::string_view soundName)
{
    // currentVolume is passed over because it holds whatever GameSoundChanged last sent; the level
    // is worked out afresh from the setting.
    if (const AudioClipConfig* entry = Named(soundName))
        PlaySound(entry->clip, position, Volume * SoundManager::Instance().GetSoundValue() * entry->volume,
                  entry->specificPointSound);
}

void PointSoundManager::PlaySoundAtPoint(Vector3 position, Ref<AudioClip> clip, float soundVolume)
{
    PlaySound(clip, position, currentVolume * soundVolume);
}

void PointSoundManager::PlayCustomClipAtPoint(Vector3 position, Ref<AudioClip> clip, Ref<Object> specificPointSound)
{
    PlaySound(clip, position, currentVolume, specificPointSound);
}

void PointSoundManager::Play3DSoundOnPoint(Vector3 position, Ref<AudioClip> clip)
{
    PlaySound(clip, position, currentVolume, SamplePointSound3D);
}

void PointSoundManager::PlaySoundDespitePause(Vector3 position, TypeOfSound type)
{
    PlayRandom(position, type, Volume * SoundManager::Instance().GetSoundValue());
}

void PointSoundManager::PlaySound(Ref<AudioClip> clip, Vector3 position, float volume, Ref<Object> specificPointSound)
{
    // A missing clip is dropped quietly, and so is the sound when the pool has no object to give.
    if (!clip)
        return;
    const Ref<PoolManager> pools = PoolManager::Instance();
    const Ref<Object> sound = pools->GetFromPool(specificPointSound ? specificPointSound : pointSound, position);
    if (!sound)
        return;
    const Ref<AudioSource> source = sound->GetComponent<AudioSource>();
    // A pooled object may still carry the clip and volume of its last use, so both are set before
    // Play.
    source->SetClip(clip);
    source->volume = volume;
    source->Play();
    // The object is lent for the clip's length, so the caller has nothing to release.
    pools->ReturnToPoolWithDelay(sound, clip->Length());
}

void PointSoundManager::OnCreate()
{
    ClaimInstance();
    SoundManager& sound = SoundManager::Instance();
    currentVolume = Volume * sound.GetSoundValue();
    sound.GameSoundChanged.Add(this, [this](float value) { currentVolume = Volume * value; });
}

void PointSoundManager::PlayRandom(Vector3 position, TypeOfSound type, float volume)
{
    std::vector<const AudioClipConfig*> entries;
    for (const AudioClipConfig& entry : AudioClips)
        if (entry.type == type)
            entries.push_back(&entry);
    // The pick below is dereferenced, so an empty list must stop here.
    if (entries.empty()) {
        Log::Warning("Wrong type");
        return;
    }
    const AudioClipConfig& chosen = *Random::Pick(entries);
    // With a volume of 0.4 and an entry at 0.5 the clip plays at 0.2.
    PlaySound(chosen.clip, position, volume * chosen.volume, chosen.specificPointSound);
}

void PlaySoundOnAnimation::Describe(TypeInfo<PlaySoundOnAnimation>& type)
{
    type.Field("sound", &PlaySoundOnAnimation::sound);
}

void PlaySoundOnAnimation::OnStateEnter(Animator& animator, const StateInfo&)
{
    if (const Ref<PointSoundManager> manager = PointSoundManager::Instance())
        manager->PlayCustomClipAtPoint(animator.Position(), sound);
}

} // namespace Game
