#pragma once

#include "combat/weapons/weapon.h"

namespace Platform {
class Image;
class Text;
} // namespace Platform

namespace Game {

class GameItem;
class GameItemWeapon;
class MeleeWeapon;
class Player;
class PlayerStoreProfile;
class RangedWeapon;

/// One slot of a character's weapon set. The fists are the authored weapon of the first slot of type `None`.
class WeaponSlot {
public:
    static void Describe(TypeInfo<WeaponSlot>& type);

    /// Without `BuyToUnlock`, or once that item is bought.
    bool Available() const;

    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None; ///< `Universal` takes any weapon
    Ref<Weapon> WeaponPrefab;                               ///< the template equipped; empty slot without
    Ref<Weapon> WeaponInstance;                             ///< hung under `Placeholder`, inactive until chosen
    Ref<Object> Placeholder;
    Ref<GameItem> BuyToUnlock;
};

/// The slots of a character. Slot n is saved in the loadout as "WeaponSlot" + n; slot 1 is the melee slot.
class WeaponSet {
public:
    static void Describe(TypeInfo<WeaponSet>& type);

    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    /// -1 when there is none.
    int FirstSlotOfType(WeaponSlotTypes type) const;
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes type);
    /// The first available empty slot of that type or `Universal`; -1 when there is none.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes type) const;
    bool SlotIsEmpty(int index) const { return !WeaponInSlot(index); }
    /// The template in the slot; none outside the slots.
    Ref<Weapon> WeaponInSlot(int index) const;

    std::vector<WeaponSlot> Slots;
    bool Locked = false; ///< refuses every slot change
};

/// The weapons of one player form: its set, the weapon in hand, the pending attack, and what the weapon's
/// notifications turn into (damage, sound, flash, camera kick, the HUD counter). It keeps the saved loadout in step.
class WeaponController : public Component {
public:
    static void Describe(TypeInfo<WeaponController>& type);

    WeaponController();
    ~WeaponController() override;

    /// By the form's initialiser; again on each return to the default form, subscribing only once.
    void Initialization();
    /// Puts the weapon in hand away (a firearm saves its reserve).
    void Deinitialization();

    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }

    void Attack();
    void Attack(Ref<HitEntity> entity);
    void Attack(Vector3 direction);
    /// From the shooting animation: fires the pending request.
    void AttackWithWeapon() { InvokedAttack(); }
    void InvokedAttack();
    /// From the melee animation.
    void MeleeWeaponAttack(int attackState);

    /// The item ID the slot held, 0 for none, -1 when refused. A temporary weapon is not saved and never runs out.
    int EquipWeapon(Ref<GameItemWeapon> weaponItem, int slotIndex, bool temporary);
    void UnEquipWeapon(int slotIndex);
    /// Another form of the hero takes up the weapons of the saved loadout, each into the same slot when that slot
    /// is open, empty and of the weapon's kind; the loadout is left as it is.
    void CarryLoadoutWeapons();
    void ChooseSlot(int slotIndex);
    void ActivateFists();
    WeaponSlotTypes GetTargetSlot(const Ref<Weapon>& incWeapon) const;
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }

    void UpdatePlayerStats();
    void UpdateAmmoText(const Ref<RangedWeapon>& rangedWeapon);
    void UpdateAmmoText();
    /// Finishes the reload of an empty firearm at once.
    void CheckReloadOnWakeUp();
    void HideWeapon();
    void ShowWeapon();
    bool CheckIsThisWeaponControllerWeapon(const Ref<Weapon>& weapon) const
    {
        return weapon && weapon == currentWeapon;
    }
    void Aim() {}
    void Hold() {}
    void LostCurrentWeapon() {}

    // Selection over `Weapons`, apart from the slots.
    void SwitchWeapon(bool right);
    void InitWeapon(int index);
    void GetWeapon(int index);
    void GetWeapon(std::string_view name);
    bool ActivateWeaponByType(WeaponArchetype weapArchetype);
    void AddWeaponInList(Ref<Weapon> weapon);
    void RemoveWeaponFromList(const Ref<Weapon>& weapon);

    Ref<Platform::AudioSource> AudioSource;
    Ref<HitEntity> Owner;
    Ref<Text> AmmoText;
    Ref<Image> WeaponImage;
    std::vector<Ref<Weapon>> Weapons;
    Game::WeaponSet WeaponSet;

private:
    void OnDestroy() override;

    void InitWeapon();
    void DeInitWeapon(const Ref<Weapon>& weapon);
    void UpdateWeaponSlotPlaceholder(int slotIndex);
    void OnExitInMenu();

    void OnAttack(Ref<Weapon> weapon);
    void OnDamage(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vector3 hitPos, Vector3 hitVector,
                  float defenceReduction);
    void OnAmmoChanged(Ref<Weapon> weapon);
    void OnRechargeStarted(Ref<Weapon> weapon);

    Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;
    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    Ref<PlayerStoreProfile> playerProfile;
    Ref<Player> player;
    float meleeWeaponDamageMultipler = 1; ///< a form whose stats are never refreshed still deals its blows
    bool subscribed = false;
    /// What the loadout held under a slot's key before a temporary weapon took it, so that saves keep the player's own.
    std::map<std::string, int> lentSlots;
};

} // namespace Game
