#include "navigation/pickups/pick_up.h"

#include "character/sensors/water_sensor.h"
#include "combat/ammo/ammo_manager.h"
#include "combat/weapons/weapon_types.h"
#include "core/feed/in_game_log_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "core/sound/point_sound_manager.h"
#include "items/catalogue/game_item.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/player_info_manager.h"
#include "items/shop/shop_manager.h"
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
    const bool inGems = item->ShopVariables.gemPrice;
    const int owned = ShopManager::GetBIValue(item->ID, inGems) + 1;
    ShopManager::SetBIValue(item->ID, owned, inGems);
    PlayerEquipmentItemDisplay::CallEvent(item, owned);
}

} // namespace

void PickUp::Describe(TypeInfo<PickUp>& type)
{
    type.Field("RotateCenter", &PickUp::RotateCenter).Method("TakePickUp", &PickUp::TakePickUp);
}

void PickUp::Init()
{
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
    if (taken)
        return;
    Object& toucher = other.GetObject();
    // A car takes it only through a collider on or below the status of a vehicle that the player drives.
    const bool hero = static_cast<bool>(toucher.GetComponent<CharacterSensor>());
    const Ref<VehicleStatus> vehicle = toucher.GetComponentInParent<VehicleStatus>();
    // TODO: ask the vehicle's faction for `Player` once `VehicleStatus` derives from `HitEntity`.
    if (!hero && !vehicle)
        return;
    taken = true;
    TakePickUp();
}

void PickUp::TakePickUp()
{
    PickUpManager::Instance()->OnTakedPickup(this);
    ReturnToPool();
}

void PickUp::ReturnToPool()
{
    if (!PoolManager::HasInstance())
        return;
    if (!PoolManager::Instance()->ReturnToPool(GetObject()))
        Destroy(GetObject());
}

void PickUp::CheckSector()
{
    if (!SectorManager::HasInstance() || SectorManager::Instance()->IsInActiveSector(Position()))
        return;
    ReturnToPool();
}

void MoneyPickup::TakePickUp()
{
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
    // TODO: add `enegryCountInPickUp` to the player's stamina stat once the player exposes it.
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
        // TODO: an owned weapon gives one stack of its ammunition through `AmmoManager::AddAmmo` once weapon items
        // tell their ammunition.
        if (ShopManager::GetBIValue(WeaponItem->ID, WeaponItem->ShopVariables.gemPrice) == 0)
            shop->Give(WeaponItem, false);
        shop->Equip(WeaponItem, true);
        InGameLogManager::Announce(MessageType::Item, WeaponItem->ShopVariables.Name);
    }
    if (const Ref<PointSoundManager> sound = PointSoundManager::Instance())
        sound->PlayCustomClipAtPoint(Position(), PickUpManager::Instance()->WeaponItemPickupSound);
    // TODO: `CollectionPickUpsManager::ElementWasTaken(GetObject())` once the collections land.
    PickUp::TakePickUp();
}

void BodyArmorPickUp::TakePickUp()
{
    AddOneOf(PickUpManager::Instance()->BodyArmorGameItem);
    InGameLogManager::Announce(MessageType::BodyArmor, "BodyArmor");
    // TODO: `BodyArmorManager::EnableSlider(true)` once the body-armour bar lands.
    PickUp::TakePickUp();
}

} // namespace Game
