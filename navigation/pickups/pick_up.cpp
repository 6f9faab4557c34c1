/*
 * Lets the player collect things lying in the world, on foot or in a driven vehicle. A touch
 * passes through OnTriggerEnter to the kind's own TakePickUp, which gives the reward, announces it
 * and then calls the base version. That one reports to PickUpManager and returns the object to its
 * pool, so it has to come last. Init and DeInit tell the manager when an object leaves and
 * re-enters the pool, and Init readies a reused one to be taken again.
 */
#include "navigation/pickups/pick_up.h"

#include "character/managers/body_armor_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "city/factions/faction.h"
#include "combat/ammo/ammo_manager.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_types.h"
#include "core/feed/in_game_log_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "core/sound/point_sound_manager.h"
#include "items/catalogue/game_item.h"
#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/player_info_manager.h"
#include "items/shop/shop_manager.h"
#include "navigation/collections/collection_pick_ups_manager.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "shell/equipment/equipment.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(PickUp, Component);
REGISTER_CLASS(MoneyPickup, PickUp);
REGISTER_CLASS(BulletsPickup, PickUp);
REGISTER_CLASS(HealthPickup, PickUp);
REGISTER_CLASS(EnergyPickup, PickUp);
REGISTER_CLASS(WeaponPickup, PickUp);
REGISTER_CLASS(BodyArmorPickUp, PickUp);

namespace {

void AddMoney(int amount)
{
    if (const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance())
        counters->ChangeInfoValue(PlayerInfoType::Money, amount, true);
}

/// One more of a health kit or body armour, told to the HUD's buttons.
void AddOneOf(const Ref<GameItem>& item)
{
    if (!item)
        return;
    // The flag must be the same for the read and the write, so that the count raised is the count
    // that was read: 2 owned become 3.
    const bool inGems = item->ShopVariables.gemPrice;
    const int owned = ShopManager::GetBIValue(item->ID, inGems) + 1;
    ShopManager::SetBIValue(item->ID, owned, inGems);
    PlayerEquipmentItemDisplay::CallEvent(item, owned);
}

/// One stack of the ammunition of a weapon the player owns already.
void AddAmmoOf(const GameItem& item)
{
    const auto* weaponItem = dynamic_cast<const GameItemWeapon*>(&item);
    const Ref<AmmoManager> ammo = AmmoManager::Instance();
    if (weaponItem && weaponItem->Weapon && ammo)
        ammo->AddAmmo(weaponItem->Weapon->AmmoType);
}

} // namespace

void PickUp::Describe(TypeInfo<PickUp>& type)
{
    type.Field("RotateCenter", &PickUp::RotateCenter).Method("TakePickUp", &PickUp::TakePickUp);
}

void PickUp::Init()
{
    // Pooled objects are reused, and the last taking left this true; without the reset
    // OnTriggerEnter would ignore every touch.
    taken = false;
    PickUpManager::Instance()->OnLeftPool(this);
}

void PickUp::DeInit()
{
    PickUpManager::Instance()->OnBackInPool(this);
}

void PickUp::OnFrame()
{
    if (RotateCenter)
        RotateCenter->SetLocalRotation(RotateCenter->LocalRotation() * Euler(0, DegreesPerFrame, 0));
}

void PickUp::OnTriggerEnter(Collider& other)
{
    // Several colliders of the player can touch the pickup before it is gone; the flag lets the
    // first one count, so the reward is given once.
    if (taken)
        return;
    Object& toucher = other.GetObject();
    // A car takes it only through a collider on or below the status of a vehicle that the player drives.
    const bool hero = static_cast<bool>(toucher.GetComponent<CharacterSensor>());
    const Ref<VehicleStatus> vehicle = toucher.GetComponentInParent<VehicleStatus>();
    const bool playersCar = vehicle && vehicle->Faction == Faction::Player;
    if (!hero && !playersCar)
        return;
    taken = true;
    TakePickUp();
}

void PickUp::TakePickUp()
{
    // Reported before the return, while the object is still out of the pool.
    PickUpManager::Instance()->OnTakedPickup(this);
    ReturnToPool();
}

// An object that the pool does not accept is destroyed, so callers must not use the pickup
// afterwards. With no PoolManager it is left where it is.
void PickUp::ReturnToPool()
{
    if (!PoolManager::HasInstance())
        return;
    if (!PoolManager::Instance()->ReturnToPool(GetObject()))
        Destroy(GetObject());
}

void PickUp::CheckSector()
{
    // Outside the active sectors the pickup goes back without a reward and without being reported
    // as taken; with no SectorManager it stays.
    if (!SectorManager::HasInstance() || SectorManager::Instance()->IsInActiveSector(Position()))
        return;
    ReturnToPool();
}

void MoneyPickup::TakePickUp()
{
    // The + 1 is there because the integer range leaves out its upper end: bounds of 10 and 20
    // would ask for Range(10, 21) and could give 20.
    lastAmount = Random::Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1);
    AddMoney(lastAmount);
    InGameLogManager::Announce(MessageType::Money, std::to_string(lastAmount));
    PickUp::TakePickUp();
}

void BulletsPickup::Describe(TypeInfo<BulletsPickup>& type)
{
    type.Field("BulletType", &BulletsPickup::BulletType);
}

void BulletsPickup::TakePickUp()
{
    if (const Ref<AmmoManager> ammo = AmmoManager::Instance())
        ammo->AddAmmo(BulletType);
    InGameLogManager::Announce(MessageType::Bullets, EnumName(BulletType));
    PickUp::TakePickUp();
}

void HealthPickup::Describe(TypeInfo<HealthPickup>& type)
{
    type.Field("HealthPackType", &HealthPickup::HealthPackType);
}

void HealthPickup::TakePickUp()
{
    // Every size is one kit: the size only tells which template was dropped.
    AddOneOf(PickUpManager::Instance()->HealthKitGameItem);
    InGameLogManager::Announce(MessageType::HealthPack, "HealthPack");
    PickUp::TakePickUp();
}

void EnergyPickup::Describe(TypeInfo<EnergyPickup>& type)
{
    type.Field("enegryCountInPickUp", &EnergyPickup::enegryCountInPickUp);
}

void EnergyPickup::TakePickUp()
{
    // With no player at hand the stamina is left alone, but the pickup is still used up.
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        if (const Ref<Player> player = interactions->Player())
            player->stats.stamina.SetAmount(enegryCountInPickUp);
    InGameLogManager::Announce(MessageType::Enegry, fmt::format("{}", enegryCountInPickUp));
    PickUp::TakePickUp();
}

void WeaponPickup::Describe(TypeInfo<WeaponPickup>& type)
{
    type.Field("GameItemWeaponId", &WeaponPickup::GameItemWeaponId);
}

void WeaponPickup::TakePickUp()
{
    const Ref<ItemsManager> items = ItemsManager::Instance();
    const Ref<ShopManager> shop = ShopManager::Instance();
    WeaponItem = items ? items->GetItem(GameItemWeaponId) : Ref<GameItem>();
    if (WeaponItem && shop) {
        // A count above zero means the weapon is owned already: a further copy becomes ammunition,
        // while a first one is given. Equip serves both cases, so it comes after the giving.
        if (ShopManager::GetBIValue(WeaponItem->ID, WeaponItem->ShopVariables.gemPrice) > 0)
            AddAmmoOf(*WeaponItem);
        else
            shop->Give(WeaponItem, false);
        shop->Equip(WeaponItem, true);
        InGameLogManager::Announce(MessageType::Item, WeaponItem->ShopVariables.Name);
    }
    // The sound needs the pickup's position, so it is played before the object goes back.
    if (const Ref<PointSoundManager> sound = PointSoundManager::Instance())
        sound->PlayCustomClipAtPoint(Position(), PickUpManager::Instance()->WeaponItemPickupSound);
    // A weapon can stand at a collection point too; the collections ignore one that no point placed.
    if (const Ref<GlobalComponent::CollectionPickUpsManager> collections =
            GlobalComponent::CollectionPickUpsManager::Instance())
        collections->ElementWasTaken(GetObject());
    PickUp::TakePickUp();
}

void BodyArmorPickUp::TakePickUp()
{
    // A missing game item skips only the count: the message, the slider and the return still
    // follow.
    AddOneOf(PickUpManager::Instance()->BodyArmorGameItem);
    InGameLogManager::Announce(MessageType::BodyArmor, "BodyArmor");
    if (const Ref<BodyArmorManager> armour = BodyArmorManager::Instance())
        armour->EnableSlider(true);
    PickUp::TakePickUp();
}

} // namespace Game
