#pragma once

#include "combat/weapons/weapon_types.h"
#include "core/game.h"

namespace Platform {
class AudioClip;
class AudioSource;
class Sprite;
} // namespace Platform

namespace Game {

class HitEntity;
enum class DamageType;

/// What every weapon of the player, an NPC or a vehicle shares: its data, the time of its last attack, and the two
/// notifications through which it reports what it did. A weapon never applies damage: whoever holds it listens to
/// `InflictDamageEvent` and calls the victim's `OnHit`.
class Weapon : public Component {
public:
    /// Also the type of a ranged weapon's ammunition and reload notifications.
    using AttackEvent = Event<Ref<Weapon>>;
    /// weapon, owner, victim, hit position, hit direction, defence reduction
    using DamageEvent = Event<Ref<Weapon>, Ref<HitEntity>, Ref<HitEntity>, Vector3, Vector3, float>;

    /// Every family deals bullet damage unless its template says otherwise, melee weapons included.
    static const DamageType defaultDamageType;

    static void Describe(TypeInfo<Weapon>& type);

    Weapon();
    ~Weapon() override;

    /// Takes the weapon into use for its holder: the owner is the nearest `HitEntity` at or above it, a body part
    /// standing for the entity it belongs to.
    virtual void Init();
    /// Puts the weapon away.
    virtual void DeInit() {}

    /// An attack aimed by the player's crosshair (ranged weapons), or nothing.
    virtual void Attack(Ref<HitEntity> owner) = 0;
    /// An attack along a world direction.
    virtual void Attack(Ref<HitEntity> owner, Vector3 direction) = 0;
    /// An attack at an entity.
    virtual void Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) = 0;

    /// Fewer than `AttackDelay` seconds of game time have passed since the last attack.
    bool IsOnCooldown() const;

    Ref<HitEntity> WeaponOwner() const { return weaponOwner; }
    void SetWeaponOwner(Ref<HitEntity> newOwner) { weaponOwner = std::move(newOwner); }

    void PlayHitSound(Vector3 hitPosition) const;
    static void PlaySound(const Ref<AudioSource>& source, const Ref<AudioClip>& clip);
    void PlayAttackSound(const Ref<AudioSource>& source) const { PlaySound(source, SoundAttack); }

    bool DebugLog = false;
    WeaponArchetype Archetype = WeaponArchetype::Ranged; ///< overwritten by each family when first active
    WeaponTypes Type = WeaponTypes::None;
    AmmoTypes AmmoType = AmmoTypes::None;
    Shop::WeaponNameList WeaponNameInList = Shop::WeaponNameList::None;
    std::string Name;
    float AttackDistance = 0; ///< units; 0 or less is resolved when first active
    float Damage = 0;         ///< per hit; 0 or less becomes 1
    DamageType WeaponDamageType = defaultDamageType;
    float DefenceIgnorence = 0; ///< passed with each ranged hit
    float AttackDelay = 0;      ///< seconds between attacks; 0 or less becomes 1
    Ref<AudioClip> SoundAttack;
    Ref<AudioClip> SoundHit;
    Ref<Sprite> image;                      ///< the HUD picture
    std::vector<Ref<Object>> WeaponObjects; ///< the visible parts of the model
    Vector2 AimOffset;                      ///< read by the character's aiming pose

    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;

protected:
    /// Resolves unset reach, damage and delay, from the authored `Archetype`.
    void OnCreate() override;

    float lastAttackTime = 0; ///< game seconds

private:
    Ref<HitEntity> weaponOwner;
};

/// A weapon controller's pending attack: filled when the character decides to attack, read when the animation fires.
class AttackTargetParameters {
public:
    Game::AttackMethod AttackMethod = Game::AttackMethod::None;
    Ref<HitEntity> Victim;
    Vector3 Direction;
};

} // namespace Game
