/*
 * Supplies what the weapon families share: fallbacks for unset data, the search for the owner, the
 * cooldown test and guarded sound playback. OnCreate fills in reach, damage and delay, so
 * IsOnCooldown has a positive delay to compare with. The attacks themselves belong to the derived
 * classes, which share lastAttackTime with the cooldown test.
 */
#include "combat/weapons/weapon.h"

#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "character/health/damage_type.h"
#include "character/health/hit_entity.h"
#include "city/npc/statuses/base_status_npc.h"
#include "core/sound/point_sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"

namespace Game {

REGISTER_CLASS(Weapon, Component);

const DamageType Weapon::defaultDamageType = DamageType::Bullet;

namespace {

constexpr float unsetMeleeReach = 1; ///< units

/// The reach of a ranged weapon left unset: as far as the game camera sees.
float CameraReach()
{
    // The rig's view camera comes first, then the main camera, then the far plane of a default
    // Lens, so a reach is found even with no camera in the scene.
    if (const Ref<CameraManager> rig = CameraManager::Instance(); rig && rig->ViewCamera)
        return rig->ViewCamera->farClipPlane();
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->farClipPlane : Lens{}.farClipPlane;
}

} // namespace

void Weapon::Describe(TypeInfo<Weapon>& type)
{
    type.Field("DebugLog", &Weapon::DebugLog)
        .Field("Archetype", &Weapon::Archetype)
        .Field("Type", &Weapon::Type)
        .Field("AmmoType", &Weapon::AmmoType)
        .Field("WeaponNameInList", &Weapon::WeaponNameInList)
        .Field("Name", &Weapon::Name)
        .Field("AttackDistance", &Weapon::AttackDistance)
        .Field("Damage", &Weapon::Damage)
        .Field("WeaponDamageType", &Weapon::WeaponDamageType)
        .Field("DefenceIgnorence", &Weapon::DefenceIgnorence)
        .Field("AttackDelay", &Weapon::AttackDelay)
        .Field("SoundAttack", &Weapon::SoundAttack)
        .Field("SoundHit", &Weapon::SoundHit)
        .Field("image", &Weapon::image)
        .Field("WeaponObjects", &Weapon::WeaponObjects)
        .Field("AimOffset", &Weapon::AimOffset)
        .Property("IsOnCooldown", &Weapon::IsOnCooldown)
        .Property("lastAttackTime", &Weapon::lastAttackTime);
}

Weapon::Weapon() = default;
Weapon::~Weapon() = default;

void Weapon::OnCreate()
{
    if (AttackDistance <= 0)
        AttackDistance = Archetype == WeaponArchetype::Melee ? unsetMeleeReach : CameraReach();
    if (Damage <= 0)
        Damage = 1;
    if (AttackDelay <= 0)
        AttackDelay = 1;
}

void Weapon::Init()
{
    // The search starts at the weapon's own object and climbs, so the weapon must already hang
    // under its holder when this runs.
    weaponOwner = GetObject().GetComponentInParent<HitEntity>();
    if (const auto part = weaponOwner.As<BodyPartDamageReciever>())
        weaponOwner = part->RerouteEntity;
}

bool Weapon::IsOnCooldown() const
{
    // The comparison is strict: with a delay of 0.5 and an attack at 10.0, it is true at 10.25 and
    // false at 10.5.
    return Time::Now() - lastAttackTime < AttackDelay;
}

void Weapon::PlayHitSound(Vector3 hitPosition) const
{
    if (SoundHit && PointSoundManager::HasInstance())
        PointSoundManager::Instance()->Play3DSoundOnPoint(hitPosition, SoundHit);
}

void Weapon::PlaySound(const Ref<AudioSource>& source, const Ref<AudioClip>& clip)
{
    if (source && clip)
        source->PlayOneShot(clip);
}

} // namespace Game
