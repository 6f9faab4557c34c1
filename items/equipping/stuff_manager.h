#pragma once

#include "core/instance.h"
#include "items/equipping/skin_slot.h"

namespace Game {

class GameItem;
class GameItemAbility;
class GameItemAccessory;
class GameItemPowerUp;
class GameItemSkin;
class GameItemWeapon;
class StuffHelper;
class UpgradeList;
struct Loadout;

/// Puts items on the player by their kind: the saved loadout when the city begins, and every equip or unequip the shop
/// asks for. After each request the worn items' stat bonuses are summed again and the loadout is saved.
class StuffManager : public Component, public LazyInstance<StuffManager> {
public:
    static void Describe(TypeInfo<StuffManager>& type);

    /// Loads the saved loadout and equips it.
    void Init();
    /// Equips the loadout again, never taking anything off.
    void EquipAll();
    /// Without `equipOnly`, an item that is equipped is taken off.
    void EquipItem(Ref<GameItem> item, bool equipOnly);
    void CalculateBonusStats(UpgradeList* upgradeValues);
    bool CanEquipInstantly(const GameItem& item, bool onBuy) const;

    static bool AlredyEquiped(const GameItem& item);
    static bool AlredyEquiped(const GameItem& item, std::string& key);

    void EquipSkin(GameItemSkin* skin, bool withoutUpdate);
    void UnequipSkin(GameItemSkin* skin, bool withAbility, bool withoutUpdate);
    /// Draws the loadout on a rig: the player's and the current loadout unless given.
    void UpdateClothes(StuffHelper* customHelper = nullptr, const Loadout* customLoadout = nullptr);

    void EquipWeapon(GameItemWeapon* weaponItem, int slotIndex, bool equipOnly);
    void UnequipWeapon(const std::string& slotKey);

    /// Into the last empty slot of its group; false when they are all taken.
    bool EquipAbility(GameItemAbility* abilityItem);
    void EquipAbility(GameItemAbility* abilityItem, int slotIndex);
    void UnequipAbility(GameItemAbility* abilityItem, bool withSkin);

    static int IDInSkinSlot(SkinSlot slot);
    static Ref<GameItem> ItemInSkinSlot(SkinSlot slot);
    static bool SkinSlotIsEmpty(SkinSlot slot);
    static bool WeaponSlotIsEmpty(int slotIndex);

    /// The worn items that this skin would push out of its further slots.
    std::vector<Ref<GameItem>> GetSkinConflicts(const GameItem& item) const;
    void ClotheAnAccessory(GameItemAccessory* accessory, Ref<Object> placeholder);
    void ClearPlaceholder(Ref<Object> placeholder);

    Ref<StuffHelper> CurrentHelper() const;
    Ref<StuffHelper> CurrentHelperRagdoll() const;

    static inline std::vector<Ref<GameItemPowerUp>> ActivePowerUps;

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnDestroy() override { ActivePowerUps.clear(); }

    void ProceedWeapon(GameItem& item, bool equipOnly);
    void ProceedPatronContainer(GameItem& item);
    void ProceedSkin(GameItem& item, bool equipOnly);
    void ProceedAbility(GameItem& item);
    void ProceedPack(GameItem& item);
    void ProceedBonus(GameItem& item);
    void ProceedPowerUp(GameItem& item);
    void ProceedVehicle(GameItem& item);
    void RecalculateStats();
};

} // namespace Game
