#include "items/catalogue/item_kinds.h"

#include "combat/ammo/ammo_manager.h"
#include "combat/weapons/weapon.h"

#include "items/counters/player_info_manager.h"
#include "platform/model/mesh.h"
#include "platform/render/material.h"

namespace Game {
namespace {

template <class T>
bool FirstIs(const std::vector<std::any>& parametrs, const T& wanted)
{
    if (parametrs.empty())
        return false;
    const T* first = std::any_cast<T>(&parametrs.front());
    return first && *first == wanted;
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
    // TODO: the maxima from Weapon->Damage and Weapon->AttackDelay, once the weapon family is in.
    if (maxDamage > DamageLimit)
        maxDamage = DamageLimit;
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
    // TODO: "ExceptVehicles", once the vehicle list is declared.
    type.Field("ModelPrefab", &GameItemAccessory::ModelPrefab)
        .Field("HideInVehicles", &GameItemAccessory::HideInVehicles);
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
    // TODO: the player's flight switches (PlayerManager::Instance()->AnimationController).
    if (!ExplosionInvulnerInFly && !CollisionInvulnerInFly && FlyButton)
        FlyButton->SetActive(true);
}

void GameItemFly::Disable()
{
    // TODO: the player's flight switches, then AnimationController::Reset and Player::ResetMoveState.
    if (!ExplosionInvulnerInFly && !CollisionInvulnerInFly && FlyButton)
        FlyButton->SetActive(false);
}

void GameItemRope::Describe(TypeInfo<GameItemRope>& type)
{
    type.Field("ShotRopeButton", &GameItemRope::ShotRopeButton).Field("UseInFly", &GameItemRope::UseInFly);
}

void GameItemRope::Enable()
{
    // TODO: useRope or UseRopeWhileFlying on the player's animation controller.
    if (!UseInFly && ShotRopeButton)
        ShotRopeButton->SetActive(true);
}

void GameItemRope::Disable()
{
    // TODO: useRope or UseRopeWhileFlying on the player's animation controller.
    if (!UseInFly && ShotRopeButton)
        ShotRopeButton->SetActive(false);
}

void GameItemSuperKick::Describe(TypeInfo<GameItemSuperKick>& type)
{
    type.Field("KickButton", &GameItemSuperKick::KickButton);
}

void GameItemSuperKick::Enable()
{
    // TODO: enable the player's SuperKick component, when the form has one.
    if (KickButton)
        KickButton->SetActive(true);
}

void GameItemSuperKick::Disable()
{
    // TODO: disable the player's SuperKick component, when the form has one.
    if (KickButton)
        KickButton->SetActive(false);
}

void GameItemSuperLanding::Describe(TypeInfo<GameItemSuperLanding>& type)
{
    type.Field("SuperLandingExplosion", &GameItemSuperLanding::SuperLandingExplosion);
}

void GameItemSuperLanding::Enable()
{
    // TODO: useSuperheroLandings and Player::UpdateOnFallImpact, or the player's UseSuperLandingExplosion.
}

void GameItemSuperLanding::Disable()
{
    // TODO: as Enable, cleared.
}

void GameItemWallClimb::Enable()
{
    // TODO: EnableClimbWalls on the player's animation controller.
}

void GameItemWallClimb::Disable()
{
    // TODO: clear EnableClimbWalls, then AnimationController::Reset.
}

void GameItemPack::Describe(TypeInfo<GameItemPack>& type)
{
    type.Field("PackedItems", &GameItemPack::PackedItems);
}

bool GameItemPack::SameParametrWithOther(const std::vector<std::any>& parametrs) const
{
    if (parametrs.empty())
        return false;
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
        return int64_t{PlayerInfoManager::Money()} + BonusValue <=
               PlayerInfoManager::Instance()->GetMaxValue(PlayerInfoType::Money);
    case BonusTypes::VIP:
        return PlayerInfoManager::VipLevel() < BonusValue;
    case BonusTypes::WeaponSlot:
    case BonusTypes::EXP:
        return true;
    }
    return true;
}

bool GameItemBonus::SameParametrWithOther(const std::vector<std::any>& parametrs) const
{
    if (parametrs.size() == 1)
        return FirstIs(parametrs, BonusType);
    if (parametrs.size() == 2) {
        const int* value = std::any_cast<int>(&parametrs[1]);
        return FirstIs(parametrs, BonusType) && value && *value == BonusValue;
    }
    return false;
}

void GameItemPowerUp::Describe(TypeInfo<GameItemPowerUp>&) {}

void GameItemPlayerChanger::Describe(TypeInfo<GameItemPlayerChanger>& type)
{
    type.Field("PlayerPrefab", &GameItemPlayerChanger::PlayerPrefab);
}

void GameItemVehicle::Describe(TypeInfo<GameItemVehicle>& type)
{
    type.Field("VehiclePrefab", &GameItemVehicle::VehiclePrefab)
        .Property("Speed", &GameItemVehicle::Speed)
        .Property("Accelation", &GameItemVehicle::Accelation);
}

void GameItemVehicle::Init()
{
    // TODO: Speed and Accelation from the template's DrivableVehicle (MaxSpeed, Acceleration).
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
