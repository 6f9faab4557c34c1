/*
 * Gives the kinds of catalogue items their behaviour on top of GameItem. Init reads figures from
 * weapons and vehicle prefabs and has a container made for ammo. Lookups pass their keys as
 * std::any to SameParametrWithOther, which mostly hands them to FirstIs. Abilities are Enable and
 * Disable pairs that flip flags on the current player or its animation controller, both fetched
 * anew through Hero at each call. Where a pair has variants, both halves choose the branch from
 * the same item fields, so those must not change while the ability is on.
 */
#include "items/catalogue/item_kinds.h"

#include "character/animation/animation_controller.h"
#include "character/kick/super_kick.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "combat/ammo/ammo_manager.h"
#include "combat/weapons/weapon.h"
#include "items/counters/player_info_manager.h"
#include "platform/model/mesh.h"
#include "platform/render/material.h"
#include "vehicles/drivable_vehicle.h"

namespace Game {
namespace {

// Compares the first key with a member and ignores the rest. any_cast on a pointer returns null
// for another type instead of throwing, and it needs the exact type: a BonusTypes member is not
// matched by a key that holds an int of the same value.
template <class T>
bool FirstIs(const std::vector<std::any>& parametrs, const T& wanted)
{
    if (parametrs.empty())
        return false;
    const T* first = std::any_cast<T>(&parametrs.front());
    return first && *first == wanted;
}

/// The current player's animation controller and player, when there is a player.
struct Hero {
    Hero()
    {
        if (const Ref<PlayerManager> players = PlayerManager::Instance()) {
            animation = players->AnimationController;
            player = players->Player;
        }
    }
    // Both must be present, so code past this test may use either without a further check.
    explicit operator bool() const { return animation && player; }

    Ref<AnimationController> animation;
    Ref<Player> player;
};

void Show(const Ref<Object>& button, bool shown)
{
    if (button)
        button->SetActive(shown);
}

} // namespace

REGISTER_CLASS(GameItemWeapon, GameItem);
REGISTER_CLASS(GameItemAmmo, GameItem);
REGISTER_CLASS(GameItemSkin, GameItem);
REGISTER_CLASS(GameItemClothes, GameItemSkin);
REGISTER_CLASS(GameItemAccessory, GameItemSkin);
REGISTER_CLASS(GameItemAbility, GameItem);
REGISTER_CLASS(GameItemFly, GameItemAbility);
REGISTER_CLASS(GameItemRope, GameItemAbility);
REGISTER_CLASS(GameItemSuperKick, GameItemAbility);
REGISTER_CLASS(GameItemSuperLanding, GameItemAbility);
REGISTER_CLASS(GameItemWallClimb, GameItemAbility);
REGISTER_CLASS(GameItemPack, GameItem);
REGISTER_CLASS(GameItemBonus, GameItem);
REGISTER_CLASS(GameItemPowerUp, GameItem);
REGISTER_CLASS(GameItemPlayerChanger, GameItemPowerUp);
REGISTER_CLASS(GameItemVehicle, GameItem);
REGISTER_CLASS(GameItemProperty, GameItem);
REGISTER_CLASS(GameItemHealth, GameItem);
REGISTER_CLASS(GameItemBodyArmor, GameItem);

void StatAttribute::Describe(TypeInfo<StatAttribute>& type)
{
    type.Field("statType", &StatAttribute::statType).Field("value", &StatAttribute::value);
}

void GameItemWeapon::Describe(TypeInfo<GameItemWeapon>& type)
{
    type.Field("Weapon", &GameItemWeapon::Weapon);
}

void GameItemWeapon::Init()
{
    if (!Weapon)
        return;
    // The record only rises, and the next step caps it: were DamageLimit 100, a record of 40 and a
    // weapon of 130 would give 100.
    if (Weapon->Damage > maxDamage)
        maxDamage = Weapon->Damage;
    if (maxDamage > DamageLimit)
        maxDamage = DamageLimit;
    // 0 stands for no delay recorded yet; without that test the minimum would stay at 0. From 0, a
    // delay of 0.5 is taken, a later 0.8 is ignored and 0.2 replaces it.
    if (minAttackDelay == 0 || minAttackDelay > Weapon->AttackDelay)
        minAttackDelay = Weapon->AttackDelay;
}

bool GameItemWeapon::SameParametrWithOther(const std::vector<std::any>& parametrs) const
{
    return FirstIs(parametrs, Weapon);
}

void GameItemAmmo::Describe(TypeInfo<GameItemAmmo>& type)
{
    type.Field("AmmoType", &GameItemAmmo::AmmoType).Field("ammoPrefab", &GameItemAmmo::ammoPrefab);
}

void GameItemAmmo::Init()
{
    if (const Ref<AmmoManager> ammo = AmmoManager::Instance())
        ammo->CreateContainer(this);
}

int GameItemAmmo::UnstoredAmount() const
{
    const Ref<AmmoManager> ammo = AmmoManager::Instance();
    const Ref<JointAmmoContainer> container = ammo ? ammo->GetContainer(AmmoType) : nullptr;
    // The container is found by ammo type, yet its rounds count only for the item it points back
    // to. Two items of one type therefore do not both report the same rounds; the other gives 0,
    // as does an item without a manager or container.
    return container && container->GameItemAmmo.Get() == this ? container->AmmoCount() : 0;
}

bool GameItemAmmo::SameParametrWithOther(const std::vector<std::any>& parametrs) const
{
    return FirstIs(parametrs, AmmoType);
}

void GameItemSkin::Describe(TypeInfo<GameItemSkin>& type)
{
    type.Field("OccupiedSlots", &GameItemSkin::OccupiedSlots)
        .Field("RelatedAbilitys", &GameItemSkin::RelatedAbilitys)
        .Field("StatAttributes", &GameItemSkin::StatAttributes);
}

void GameItemClothes::Describe(TypeInfo<GameItemClothes>& type)
{
    type.Field("SkinMaterials", &GameItemClothes::SkinMaterials)
        .Field("SkinMesh", &GameItemClothes::SkinMesh)
        .Field("RelatedAccesories", &GameItemClothes::RelatedAccesories)
        .Field("HideByDefault", &GameItemClothes::HideByDefault);
}

void GameItemAccessory::Describe(TypeInfo<GameItemAccessory>& type)
{
    type.Field("ModelPrefab", &GameItemAccessory::ModelPrefab)
        .Field("HideInVehicles", &GameItemAccessory::HideInVehicles)
        .Field("ExceptVehicles", &GameItemAccessory::ExceptVehicles);
}

bool GameItemAccessory::SameParametrWithOther(const std::vector<std::any>& parametrs) const
{
    return FirstIs(parametrs, ModelPrefab);
}

void GameItemAbility::Describe(TypeInfo<GameItemAbility>& type)
{
    type.Field("RelatedSkins", &GameItemAbility::RelatedSkins).Field("IsActive", &GameItemAbility::IsActive);
}

void GameItemFly::Describe(TypeInfo<GameItemFly>& type)
{
    type.Field("FlyButton", &GameItemFly::FlyButton)
        .Field("ExplosionInvulnerInFly", &GameItemFly::ExplosionInvulnerInFly)
        .Field("CollisionInvulnerInFly", &GameItemFly::CollisionInvulnerInFly);
}

void GameItemFly::Enable()
{
    const Hero hero;
    if (!hero)
        return;
    // One item gives one effect. With both flags set only the explosion branch runs; flight
    // itself, with its button, belongs to an item that has neither flag.
    if (ExplosionInvulnerInFly) {
        hero.animation->SetExplosionInvulStatus(true);
    } else if (CollisionInvulnerInFly) {
        hero.animation->SetCollisionInvulStatus(true);
    } else {
        hero.animation->UseSuperFly = true;
        Show(FlyButton, true);
    }
}

void GameItemFly::Disable()
{
    const Hero hero;
    if (!hero)
        return;
    if (ExplosionInvulnerInFly) {
        hero.animation->SetExplosionInvulStatus(false);
    } else if (CollisionInvulnerInFly) {
        hero.animation->SetCollisionInvulStatus(false);
    } else {
        hero.animation->UseSuperFly = false;
        Show(FlyButton, false);
    }
    // Both resets run for all three variants, the invulnerabilities included, and only once the
    // flag is off.
    hero.animation->Reset();
    hero.player->ResetMoveState();
}

void GameItemRope::Describe(TypeInfo<GameItemRope>& type)
{
    type.Field("ShotRopeButton", &GameItemRope::ShotRopeButton).Field("UseInFly", &GameItemRope::UseInFly);
}

void GameItemRope::Enable()
{
    const Hero hero;
    if (!hero)
        return;
    if (UseInFly) {
        hero.animation->UseRopeWhileFlying = true;
    } else {
        hero.animation->useRope = true;
        Show(ShotRopeButton, true);
    }
}

void GameItemRope::Disable()
{
    const Hero hero;
    if (!hero)
        return;
    // A rope action under way would otherwise never end: no more shots, and no gravity in the air.
    hero.animation->CancelRope();
    if (UseInFly) {
        hero.animation->UseRopeWhileFlying = false;
    } else {
        hero.animation->useRope = false;
        Show(ShotRopeButton, false);
    }
}

void GameItemSuperKick::Describe(TypeInfo<GameItemSuperKick>& type)
{
    type.Field("KickButton", &GameItemSuperKick::KickButton);
}

void GameItemSuperKick::Enable()
{
    const Hero hero;
    // A form without a kick only shows the button.
    if (hero)
        if (const Ref<SuperKick> kick = hero.player->GetComponentInChildren<SuperKick>(Inactive::Include))
            kick->SetEnabled(true);
    Show(KickButton, true);
}

void GameItemSuperKick::Disable()
{
    // The search includes inactive objects, so a kick on a hidden part of the player is switched
    // off as well. The button is hidden even when there is no player, unlike the buttons of flight
    // and rope.
    const Hero hero;
    if (hero)
        if (const Ref<SuperKick> kick = hero.player->GetComponentInChildren<SuperKick>(Inactive::Include))
            kick->SetEnabled(false);
    Show(KickButton, false);
}

void GameItemSuperLanding::Describe(TypeInfo<GameItemSuperLanding>& type)
{
    type.Field("SuperLandingExplosion", &GameItemSuperLanding::SuperLandingExplosion);
}

void GameItemSuperLanding::Enable()
{
    const Hero hero;
    if (!hero)
        return;
    // The explosion variant is a plain flag on the player. The other variant sets its flag first
    // and only then has the player update its fall impact; Disable keeps the same order.
    if (SuperLandingExplosion) {
        hero.player->UseSuperLandingExplosion = true;
    } else {
        hero.animation->useSuperheroLandings = true;
        hero.player->UpdateOnFallImpact();
    }
}

void GameItemSuperLanding::Disable()
{
    const Hero hero;
    if (!hero)
        return;
    if (SuperLandingExplosion) {
        hero.player->UseSuperLandingExplosion = false;
    } else {
        hero.animation->useSuperheroLandings = false;
        hero.player->UpdateOnFallImpact();
    }
}

void GameItemWallClimb::Enable()
{
    if (const Hero hero; hero)
        hero.animation->EnableClimbWalls = true;
}

void GameItemWallClimb::Disable()
{
    if (const Hero hero; hero) {
        // The controller is reset only after the flag is cleared; Enable has no such step.
        hero.animation->EnableClimbWalls = false;
        hero.animation->Reset();
    }
}

void GameItemPack::Describe(TypeInfo<GameItemPack>& type)
{
    type.Field("PackedItems", &GameItemPack::PackedItems);
}

bool GameItemPack::SameParametrWithOther(const std::vector<std::any>& parametrs) const
{
    if (parametrs.empty())
        return false;
    // The key is a pointer to the list itself, and addresses are compared, not contents: an equal
    // list in another pack does not match. The key must hold a pointer to const, or the cast gives
    // null.
    const auto* packed = std::any_cast<const std::vector<Ref<GameItem>>*>(&parametrs.front());
    return packed && *packed == &PackedItems;
}

void GameItemBonus::Describe(TypeInfo<GameItemBonus>& type)
{
    type.Field("BonusType", &GameItemBonus::BonusType).Field("BonusValue", &GameItemBonus::BonusValue);
}

bool GameItemBonus::CanBeBought() const
{
    switch (BonusType) {
    case BonusTypes::Money:
        // The sum is made in 64 bits, since 2,000,000,000 plus 500,000,000 would overflow a 32-bit
        // int. A purchase that lands exactly on the maximum is allowed.
        return int64_t{PlayerInfoManager::Money()} + BonusValue <=
               PlayerInfoManager::Instance()->GetMaxValue(PlayerInfoType::Money);
    case BonusTypes::VIP:
        // BonusValue is compared as a level: at level 2 an item of 3 can be bought and one of 2
        // cannot.
        return PlayerInfoManager::VipLevel() < BonusValue;
    case BonusTypes::WeaponSlot:
    case BonusTypes::EXP:
        return true;
    }
    return true;
}

bool GameItemBonus::SameParametrWithOther(const std::vector<std::any>& parametrs) const
{
    // One key asks for the type alone, two ask for the type and the exact value as an int, and any
    // other number of keys matches nothing.
    if (parametrs.size() == 1)
        return FirstIs(parametrs, BonusType);
    if (parametrs.size() == 2) {
        const int* value = std::any_cast<int>(&parametrs[1]);
        return FirstIs(parametrs, BonusType) && value && *value == BonusValue;
    }
    return false;
}

void GameItemVehicle::Describe(TypeInfo<GameItemVehicle>& type)
{
    type.Field("VehiclePrefab", &GameItemVehicle::VehiclePrefab)
        .Property("Speed", &GameItemVehicle::Speed)
        .Property("Accelation", &GameItemVehicle::Accelation);
}

void GameItemVehicle::Init()
{
    // Without a prefab or a drivable part in it, Speed and Accelation keep their earlier values
    // and still enter the maxima below.
    if (const Ref<DrivableVehicle> vehicle =
            VehiclePrefab ? VehiclePrefab->GetComponentInChildren<DrivableVehicle>(Inactive::Include) : nullptr) {
        Speed = vehicle->MaxSpeed;
        Accelation = vehicle->Acceleration;
    }
    // The maxima never fall here: with 60 recorded, a vehicle of 45 leaves 60 and one of 80 raises
    // it to 80.
    maxSpeed = std::max(maxSpeed, Speed);
    maxAcceleration = std::max(maxAcceleration, Accelation);
}

bool GameItemVehicle::SameParametrWithOther(const std::vector<std::any>& parametrs) const
{
    return FirstIs(parametrs, VehiclePrefab);
}

void GameItemProperty::Describe(TypeInfo<GameItemProperty>& type)
{
    type.Field("Period", &GameItemProperty::Period).Field("Income", &GameItemProperty::Income);
}

} // namespace Game
