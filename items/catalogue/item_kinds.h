// The kinds of catalogue entries, with the data each needs and the little each does on its own. What equipping does
// with them is in equipping/stuff_manager.h.
#pragma once

#include "combat/weapons/weapon_types.h"
#include "items/catalogue/game_item.h"
#include "items/equipping/skin_slot.h"
#include "items/stats/stat_attribute.h"
#include "vehicles/vehicle_types.h"

namespace Game {
class Weapon;
}

namespace Platform {
class Material;
class Mesh;
} // namespace Platform

namespace Game {

class DrivableVehicle;

class GameItemAbility;
class GameItemAccessory;

class GameItemWeapon : public GameItem {
public:
    static void Describe(TypeInfo<GameItemWeapon>& type);

    /// Records the catalogue's strongest damage, capped at `DamageLimit`, and its shortest attack delay.
    void Init() override;
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override;

    /// The weapon beneath this object, or the one referred to.
    Ref<Game::Weapon> Weapon;

    static inline float maxDamage = 0;
    static inline float minAttackDelay = 0;
    static constexpr float DamageLimit = 300.0f;
};

class GameItemAmmo : public GameItem {
public:
    static void Describe(TypeInfo<GameItemAmmo>& type);

    /// Creates the ammunition container of its type.
    void Init() override;
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override;
    /// The stack that a container of rounds never bought starts with.
    int UnstoredAmount() const override;

    Game::AmmoTypes AmmoType = AmmoTypes::None;
    Ref<Object> ammoPrefab;
};

/// Something worn, in one or more skin slots.
class GameItemSkin : public GameItem {
public:
    static void Describe(TypeInfo<GameItemSkin>& type);

    std::vector<SkinSlot> OccupiedSlots;               ///< the first is its main slot
    std::vector<Ref<GameItemAbility>> RelatedAbilitys; ///< removed with it
    std::vector<StatAttribute> StatAttributes;         ///< while worn
};

class GameItemClothes : public GameItemSkin {
public:
    static void Describe(TypeInfo<GameItemClothes>& type);

    std::vector<Ref<Material>> SkinMaterials;
    Ref<Mesh> SkinMesh;
    std::vector<Ref<GameItemAccessory>> RelatedAccesories; ///< put on and taken off with it
    bool HideByDefault = false;                            ///< as a default garment, its slot stays bare
};

/// Fills slots and gives bonuses; it is never drawn.
class GameItemAccessory : public GameItemSkin {
public:
    static void Describe(TypeInfo<GameItemAccessory>& type);

    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override;

    Ref<Object> ModelPrefab;
    bool HideInVehicles = false;
    std::vector<VehicleList> ExceptVehicles;
};

/// A superpower, active (one of three slots) or passive (one of five).
class GameItemAbility : public GameItem {
public:
    static void Describe(TypeInfo<GameItemAbility>& type);

    bool SameParametrWithOther(const std::vector<std::any>&) const override { return true; }
    virtual void Enable() {}
    virtual void Disable() {}

    std::vector<Ref<GameItemSkin>> RelatedSkins; ///< put on with it
    bool IsActive = false;
};

class GameItemFly : public GameItemAbility {
public:
    static void Describe(TypeInfo<GameItemFly>& type);
    void Enable() override;
    void Disable() override;

    Ref<Object> FlyButton;
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;
};

class GameItemRope : public GameItemAbility {
public:
    static void Describe(TypeInfo<GameItemRope>& type);
    void Enable() override;
    void Disable() override;

    Ref<Object> ShotRopeButton;
    bool UseInFly = false;
};

class GameItemSuperKick : public GameItemAbility {
public:
    static void Describe(TypeInfo<GameItemSuperKick>& type);
    void Enable() override;
    void Disable() override;

    Ref<Object> KickButton;
};

class GameItemSuperLanding : public GameItemAbility {
public:
    static void Describe(TypeInfo<GameItemSuperLanding>& type);
    void Enable() override;
    void Disable() override;

    bool SuperLandingExplosion = false;
};

class GameItemWallClimb : public GameItemAbility {
public:
    void Enable() override;
    void Disable() override;
};

class GameItemPack : public GameItem {
public:
    static void Describe(TypeInfo<GameItemPack>& type);

    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override;

    std::vector<Ref<GameItem>> PackedItems;
};

enum class BonusTypes { VIP, Money, WeaponSlot, EXP };

class GameItemBonus : public GameItem {
public:
    static void Describe(TypeInfo<GameItemBonus>& type);

    /// Money while it fits under the maximum, VIP while below its level.
    bool CanBeBought() const override;
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override;

    BonusTypes BonusType = BonusTypes::VIP;
    int BonusValue = 1;
};

/// Switched on from the shop for a while, then on cooldown. Its effect time is game time, counted down in steps of
/// `updateCD` seconds and saved after each; its cooldown runs on the device clock, also while the game is closed.
class GameItemPowerUp : public GameItem {
public:
    static void Describe(TypeInfo<GameItemPowerUp>& type);

    static constexpr int updateCD = 3; ///< seconds a countdown step
    static constexpr std::string_view durationStorePrefix = "duration";
    static constexpr std::string_view cdStartStorePrefix = "cdStart";

    /// With time left, or once the cooldown is over.
    bool CanBeEquiped() const override;
    /// Reads its timers, and refills it once the cooldown is over.
    void UpdateItem() override;
    /// Never on cooldown once bought.
    void OnBuy() override;
    virtual void Activate();
    /// Begins the cooldown.
    virtual void Deactivate();
    void Pause() { Paused = true; }
    void Continue() { Paused = false; }
    /// `Duration` for each owned unit.
    void ResetDuration();

    int Duration = 60;       ///< seconds of effect an owned unit
    int64_t Cooldawn = 600;  ///< seconds
    int64_t cdStartTime = 0; ///< a file time
    float remainingUpdateCD = updateCD;
    bool Paused = false;
    int RemainingDuration = 0;
    int RemainingCooldawn = 0; ///< whole seconds, as of its last selection
    bool isActive = false;

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    std::string DurationKey() const;
    std::string CdStartKey() const;
    void StoreTimers() const;
};

/// A power-up that turns the hero into another form while it lasts.
class GameItemPlayerChanger : public GameItemPowerUp {
public:
    static void Describe(TypeInfo<GameItemPlayerChanger>& type);

    /// Also needs room for the new form about the hero, and a living hero.
    bool CanBeEquiped() const override;
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override;
    /// Ends any other form change first.
    void Activate() override;
    void Deactivate() override;

    Ref<Object> NewPlayerPrefab;
    Vector3 ModelSizeVector{1, 2, 1}; ///< free room needed to the right, upwards and forwards
};

class GameItemVehicle : public GameItem {
public:
    static void Describe(TypeInfo<GameItemVehicle>& type);

    /// Records the catalogue's fastest and quickest vehicle.
    void Init() override;
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override;

    Ref<Object> VehiclePrefab; ///< carries a `DrivableVehicle`
    float Speed = 0;
    float Accelation = 0;

    static inline float maxSpeed = 0;
    static inline float maxAcceleration = 0;
};

/// A business that pays `Income` once per `Period`.
class GameItemProperty : public GameItem {
public:
    static void Describe(TypeInfo<GameItemProperty>& type);

    std::string Period; ///< [days.]hours:minutes:seconds
    int Income = 0;
};

/// The owned amount is the number of kits.
class GameItemHealth : public GameItem {
public:
    bool SameParametrWithOther(const std::vector<std::any>&) const override { return true; }
};

/// The owned amount is the number of vests.
class GameItemBodyArmor : public GameItem {
public:
    bool SameParametrWithOther(const std::vector<std::any>&) const override { return true; }
};

} // namespace Game
