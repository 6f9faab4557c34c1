#pragma once

#include "core/instance.h"
#include "core/profile/stored_form.h"
#include "items/equipping/skin_slot.h"

namespace Game {

class WeaponController;

/// What the player has equipped: a weapon per slot of the weapon set, an item per skin slot, and the superpowers.
/// Saved whole, as one value.
struct Loadout {
    static void Describe(TypeInfo<Loadout>& type);

    Loadout();

    /// Every skin ID in key order, then every weapon ID; zeros and repeats included.
    std::vector<int> AllValues() const;
    /// The distinct worn IDs, in the order they first occur.
    std::vector<int> GetEquipedSkinIDs() const;

    static std::string KeyFromWeaponSlot(int slotIndex);
    /// The slot number after the prefix; nothing for a key that is not a weapon slot's.
    static std::optional<int> WeaponSlotFromKey(std::string_view key);

    static constexpr std::string_view WeaponsKeyPrefix = "WeaponSlot";
    static constexpr int fromBase = 10;
    static const OrderedMap<SkinSlot, std::string> KeyFromSkinSlot;
    static const OrderedMap<std::string, SkinSlot> SkinSlotFromKey;

    void Store(auto& member)
    {
        member("Weapons", Weapons);
        member("Skin", Skin);
        member("ActiveSuperpowers", ActiveSuperpowers);
        member("PasiveSuperpowers", PasiveSuperpowers);
    }

    OrderedMap<std::string, int> Weapons; ///< "WeaponSlot" + n; 0 is empty
    OrderedMap<std::string, int> Skin;    ///< the 23 skin keys
    std::vector<int> ActiveSuperpowers = std::vector<int>(3);
    std::vector<int> PasiveSuperpowers = std::vector<int>(5);
};

template <>
inline constexpr std::string_view storedTypeName<Loadout> = "Game.Shop.Loadout";

/// Keeps the player's loadout for the life of the process, and saves it under "Loadout".
class PlayerStoreProfile : public Component, public StrictInstance<PlayerStoreProfile> {
public:
    static void Describe(TypeInfo<PlayerStoreProfile>& type);

    static void SaveLoadout();
    /// A missing or unreadable value gives an empty loadout, written at the next save.
    static void LoadLoadout();
    /// Deletes the saved value; the one in memory stays.
    static void ClearLoadout();

    /// A weapon lent for a quest sits in `CurrentLoadout` while it is held; the save keeps the slot's own weapon.
    static void MarkTemporaryWeapon(const std::string& slotKey, int ownedId);
    static void ClearTemporaryWeapon(const std::string& slotKey);

    static inline Loadout CurrentLoadout;
    static constexpr std::string_view loadoutSavingKey = "Loadout";

    Ref<Game::WeaponController> weaponController; ///< nothing reads it

private:
    void OnCreate() override { ClaimInstance(); }

    /// Slot key to the item that the slot held before a temporary weapon took it.
    static inline OrderedMap<std::string, int> ownedBeforeTemporary;
};

} // namespace Game
