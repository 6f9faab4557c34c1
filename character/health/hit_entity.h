#pragma once

#include "character/health/defence.h"
#include "items/stats/character_stat.h"

namespace Platform {
class Collider;
}

namespace Game {

enum class Faction;
namespace Shop {
enum class WeaponNameList;
}

/// Everything that has health, can be hit and can die: the hero, people, ragdolls, vehicles, bosses. All damage enters
/// through `OnHit`, which takes the defence off, takes the rest from health and, at nothing left, dies within the call.
class HitEntity : public Component {
public:
    using ApplyDamage = Event<float /*damage*/, Ref<HitEntity> /*owner*/>;
    using AliveStateChagedEvent = Event<>;
    using HealthChagedEvent = Event<Ref<HitEntity> /*disturber*/>;

    static void Describe(TypeInfo<HitEntity>& type);

    HitEntity();

    /// The aim offset turned into the world: others aim at the position plus this.
    Vector3 NPCShootVectorOffset() const;
    void SetNPCShootVectorOffset(Vector3 local) { NpcShootVectorOffset = local; }
    bool IsDead() const { return Dead; }
    /// Whether `damage` would kill, before defence.
    bool DeadByDamage(float damage) const { return damage >= Health.Current; }

    /// Forgets the death listeners and revives, raising nothing.
    virtual void Initialization(bool setUpHealth, bool registerIManager);
    virtual void Drowning(float /*waterHeight*/, float /*drowningDamageCounter*/) {}
    /// Only a dead one comes back.
    virtual void Resurrect(bool registerInManager);
    /// An `Instant` hit of twice the health, which body armour does not take. A hit box that stands in for another
    /// entity passes a kill on through this.
    virtual void Die();
    virtual void Die(Ref<HitEntity> lastHitOwner);
    /// `defenceReduction` is the attacker's defence ignorance: it can cancel the defence, never add damage.
    virtual void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
                       float defenceReduction);
    virtual void SpecifficEffect(Vector3 hitPos);
    /// Always false: a pickup heals but is not used up by this.
    virtual bool OnHealthPickUp(float hp);
    virtual void OnDieEventCaller() { OnDie(); }
    /// At most once a life.
    virtual void OnDie();

    Game::Faction Faction{};
    Ref<Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    bool Immortal = false; ///< hits are recorded and shown, but take nothing
    Vector3 LastHitVector;
    float LastDamage = 0; ///< after defence
    Ref<HitEntity> LastHitOwner;
    DamageType LastDamageType = DamageType::Instant;
    bool IsInWater = false;
    CharacterStat Health;
    bool Dead = false;
    Shop::WeaponNameList KilledByAbillity; ///< what dealt the killing blow when it was no weapon
    Game::Defence Defence;
    float ExperienceForAKill = 100;
    Vector3 NpcShootVectorOffset; ///< in the entity's own axes

    HealthChagedEvent OnHitEvent;
    AliveStateChagedEvent DiedEvent;
    AliveStateChagedEvent ResurrectedEvent;
    ApplyDamage DamageEvent;

protected:
    void OnCreate() override { Defence.Init(10); }
    /// Whether the hit being taken is the one of `Die`.
    bool IsKillingHit() const { return killingHit; }

private:
    /// Whether the player's armour took the hit.
    bool UsedBodyArmor(DamageType damageType, float amount);
    /// Whether a health kit saved the player.
    bool UsedHealthKit(DamageType damageType);

    bool killingHit = false; ///< inside `Die`
};

} // namespace Game
