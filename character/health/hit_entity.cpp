/*
 * Turns hits into lost health and, when none is left, into a death. A hit runs from OnHit through
 * the defence, then to the player's body armour or to health, then to the health kit, and ends in
 * OnDie, which marks the entity dead before it tells EntityManager, the DiedEvent listeners and
 * the game bus. Die takes the same road with killingHit raised, which makes UsedBodyArmor stand
 * aside. The fields about the last hit are written before any event goes out, so listeners and
 * subclasses can read them.
 */
#include "character/health/hit_entity.h"

#include "character/managers/body_armor_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "city/entities/entity_manager.h"
#include "city/factions/faction.h"
#include "combat/effects/hit_effects.h"
#include "combat/weapons/weapon_types.h"
#include "items/catalogue/game_item.h"
#include "items/shop/shop_manager.h"
#include "navigation/pickups/pick_up_manager.h"
#include "quests/bus/game_event_manager.h"
#include "shell/equipment/equipment.h"

namespace Game {

REGISTER_CLASS(HitEntity, Component);

void HitEntity::Describe(TypeInfo<HitEntity>& type)
{
    type.Field("Faction", &HitEntity::Faction)
        .Field("MainCollider", &HitEntity::MainCollider)
        .Field("HitEffect", &HitEntity::HitEffect)
        .Field("Immortal", &HitEntity::Immortal)
        .Field("Health", &HitEntity::Health)
        .Field("Defence", &HitEntity::Defence)
        .Field("ExperienceForAKill", &HitEntity::ExperienceForAKill)
        .Field("NpcShootVectorOffset", &HitEntity::NpcShootVectorOffset)
        .Property("KilledByAbillity", &HitEntity::KilledByAbillity)
        .Property("Dead", &HitEntity::Dead)
        .Property("LastDamage", &HitEntity::LastDamage)
        .Property("LastDamageType", &HitEntity::LastDamageType)
        .Property("LastHitVector", &HitEntity::LastHitVector)
        .Property("LastHitOwner", &HitEntity::LastHitOwner)
        .Property("IsInWater", &HitEntity::IsInWater)
        .Property("HealthCurrent", [](HitEntity& entity) { return entity.Health.Current; })
        .Property("HealthMax", [](HitEntity& entity) { return entity.Health.Max; })
        .Method("Die", [](HitEntity& entity) { entity.Die(); })
        .Method("Resurrect", &HitEntity::Resurrect)
        .Method("OnHit", [](HitEntity& entity, DamageType type, float damage) {
            entity.OnHit(type, {}, damage, entity.Position(), {}, 0);
        });
}

HitEntity::HitEntity() : KilledByAbillity(static_cast<Shop::WeaponNameList>(-1))
{
    Health.Name = "Health";
}

// Scales the entity's own axes by the three components, so the offset turns with the body: (0,
// 1.5, 0) means 1.5 along its own up, even when it lies on its side.
Vector3 HitEntity::NPCShootVectorOffset() const
{
    const Object& self = GetObject();
    return self.Right() * NpcShootVectorOffset.x + self.Up() * NpcShootVectorOffset.y +
           self.Forward() * NpcShootVectorOffset.z;
}

void HitEntity::Initialization(bool setUpHealth, bool registerIManager)
{
    DiedEvent.Clear();
    Dead = false;
    KilledByAbillity = Shop::WeaponNameList::None; // a pooled entity's last death says nothing of its next one
    if (setUpHealth)
        Health.Setup();
    if (registerIManager)
        EntityManager::Instance().Register(this);
    LastDamageType = DamageType::Instant;
}

void HitEntity::Resurrect(bool registerInManager)
{
    if (!Dead)
        return;
    Health.Setup();
    Dead = false;
    KilledByAbillity = Shop::WeaponNameList::None;
    if (registerInManager)
        EntityManager::Instance().Register(this);
    // Raised last, so listeners find the health refilled and the flag cleared.
    ResurrectedEvent();
}

void HitEntity::Die()
{
    Die({});
}

void HitEntity::Die(Ref<HitEntity> lastHitOwner)
{
    // A kill goes past body armour, or an armoured hero would outlive a dead ragdoll or a burst vehicle.
    const bool outer = std::exchange(killingHit, true);
    try {
        // Doubling leaves room for defence against Instant: with 100 health and a defence of 0.4,
        // 200 shrinks to 120 and still kills.
        OnHit(DamageType::Instant, lastHitOwner, 2 * Health.Current, {}, {}, 0);
    } catch (...) {
        // The old value comes back on both ways out, so a later ordinary hit meets armour again,
        // and a Die nested in another does not end the outer one's mark.
        killingHit = outer;
        throw;
    }
    killingHit = outer;
}

void HitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
                      float defenceReduction)
{
    if (Dead)
        return;
    const float defence = Defence.GetValue(damageType);
    // A defence of 0.5 against an ignorance of 0.2 leaves 0.3, so 100 damage becomes 70; 0.2
    // against 0.5 leaves 0, and the full 100 goes through.
    const float reduction = defence > defenceReduction ? defence - defenceReduction : 0;
    damage -= reduction * damage;

    LastHitOwner = owner;
    LastHitVector = hitVector;
    LastDamage = damage;
    LastDamageType = damageType;

    if (!Immortal) {
        if (!UsedBodyArmor(damageType, -damage))
            Health.Change(-damage);
        OnHitEvent(owner);
        // Health is read after OnHitEvent, so a listener that heals can still prevent the death.
        // The kit is asked last, and so is spent only on a hit that would otherwise kill.
        if (Health.Current <= 0 && !UsedHealthKit(damageType))
            OnDie();
        DamageEvent(damage, owner);
    }
    SpecifficEffect(hitPos);
}

void HitEntity::SpecifficEffect(Vector3 hitPos)
{
    if (HitEffect == HitEffectType::Blood) {
        if (const Ref<BloodHitEffect> blood = BloodHitEffect::Instance())
            blood->Emit(hitPos);
    } else if (HitEffect == HitEffectType::Sparks) {
        if (const Ref<SparksHitEffect> sparks = SparksHitEffect::Instance())
            sparks->Emit(hitPos);
    }
}

bool HitEntity::OnHealthPickUp(float hp)
{
    if (!Dead && Health.Current < Health.Max)
        Health.Change(hp);
    return false;
}

void HitEntity::OnDie()
{
    if (Dead)
        return;
    // Set before anyone is told, so a listener that hits this entity again is turned away at the
    // top of OnHit.
    Dead = true;
    EntityManager::Instance().OnDeath(this);
    DiedEvent();
    if (GameEventManager::HasInstance()) {
        IEvent& bus = GameEventManager::Instance()->Event;
        bus.NpcKilledEvent(Position(), Faction, this, LastHitOwner);
    }
}

bool HitEntity::UsedBodyArmor(DamageType damageType, float amount)
{
    if (damageType == DamageType::Water || killingHit)
        return false;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions || interactions->Player().Get() != this)
        return false;
    const Ref<BodyArmorManager> armour = BodyArmorManager::Instance();
    if (!armour || armour->BodyArmor.Current <= 0)
        return false;
    // The armour takes the whole hit, however little it has left: with 5 left and a hit of 30,
    // health loses nothing. The amount arrives already negative.
    armour->Change(amount);
    return true;
}

bool HitEntity::UsedHealthKit(DamageType damageType)
{
    // Other kinds of damage, such as Water and the Instant of Die, kill without touching the kits.
    if (damageType != DamageType::MeleeHit && damageType != DamageType::Bullet)
        return false;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions || interactions->Player().Get() != this)
        return false;
    const Ref<PickUpManager> pickups = PickUpManager::Instance();
    const Ref<GameItem> kit = pickups ? pickups->HealthKitGameItem : Ref<GameItem>{};
    if (!kit)
        return false;
    const int owned = ShopManager::GetBIValue(kit->ID, kit->ShopVariables.gemPrice);
    if (owned < 1)
        return false;
    ShopManager::SetBIValue(kit->ID, owned - 1, kit->ShopVariables.gemPrice);
    PlayerEquipmentItemDisplay::CallEvent(kit, owned - 1);
    interactions->Player()->AddHealth(Health.Max);
    return true;
}

} // namespace Game
