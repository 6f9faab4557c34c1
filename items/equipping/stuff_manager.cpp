/*
 * Turns an item into its effect on the player, and keeps the loadout, the weapon controller, the
 * drawn clothes and the bonus stats in step. EquipItem picks a handler by item type, then
 * recalculates the stats and saves. Worn skins and held weapons are kept in the loadout as IDs
 * under slot keys, with 0 for an empty slot, and clothes are drawn from there. Taking off an
 * ability can take off its skins and the reverse, with flags that end the chain. The loadout must
 * be loaded before EquipAll, which replays it onto the character.
 */
#include "items/equipping/stuff_manager.h"

#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "combat/ammo/ammo_manager.h"
#include "combat/weapons/weapon_controller.h"
#include "core/profile/base_profile.h"
#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/level_manager.h"
#include "items/counters/player_info_manager.h"
#include "items/equipping/player_ability_manager.h"
#include "items/equipping/stuff_helper.h"
#include "items/loadout/loadout.h"
#include "items/shop/shop_manager.h"
#include "items/stats/stats_manager.h"
#include "platform/render/mesh_renderer.h"
#include "vehicles/garage_manager.h"

namespace Game {
namespace {

Loadout& Current()
{
    return PlayerStoreProfile::CurrentLoadout;
}

/// The default form's weapons, when there is a player.
Ref<WeaponController> Weapons()
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->DefaultWeaponController() : Ref<WeaponController>();
}

/// The empty slot that the weapon would go into, or -1.
int EmptySlotFor(const GameItemWeapon& item)
{
    const Ref<WeaponController> weapons = Weapons();
    return weapons ? weapons->WeaponSet.GetEmptySlotOfTypeInt(weapons->GetTargetSlot(item.Weapon)) : -1;
}

// Handlers are chosen by the item's Type field, which does not prove its class, so the cast is
// checked and a mismatch gives a warning and null. The pointer is borrowed from the item.
template <class T>
T* As(GameItem& item, std::string_view warning)
{
    auto* typed = dynamic_cast<T*>(&item);
    if (!typed)
        Log::Warning("{}", warning);
    return typed;
}

void Show(const Ref<SkinnedMeshRenderer>& renderer, const GameItemClothes& clothes)
{
    if (!renderer)
        return;
    // A garment authored without a mesh of its own keeps the body's.
    if (clothes.SkinMesh)
        renderer->mesh = clothes.SkinMesh;
    if (!clothes.SkinMaterials.empty())
        renderer->materials.assign(clothes.SkinMaterials.begin(), clothes.SkinMaterials.end());
    renderer->SetEnabled(true);
}

void Hide(const Ref<SkinnedMeshRenderer>& renderer)
{
    if (renderer)
        renderer->SetEnabled(false);
}

} // namespace

REGISTER_CLASS(StuffManager, Component);

void StuffManager::Describe(TypeInfo<StuffManager>& type)
{
    type.Method("EquipAll", &StuffManager::EquipAll);
}

void StuffManager::Init()
{
    ReplaceInstance();
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

Ref<StuffHelper> StuffManager::CurrentHelper() const
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->DefaultStuffHelper() : Ref<StuffHelper>();
}

Ref<StuffHelper> StuffManager::CurrentHelperRagdoll() const
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->DefaultRagdollStuffHelper() : Ref<StuffHelper>();
}

void StuffManager::EquipAll()
{
    // Without the default form's rig there is nothing to dress, and the loadout stays unapplied
    // until EquipAll runs again.
    if (!CurrentHelper())
        return;
    // Copies are taken because EquipWeapon and EquipItem write to these same maps while the loops
    // run.
    const std::vector<std::pair<std::string, int>> weapons(Current().Weapons.begin(), Current().Weapons.end());
    std::vector<int> skins;
    for (const auto& [key, id] : Current().Skin)
        skins.push_back(id);

    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    for (const auto& [key, id] : weapons) {
        const std::optional<int> slot = Loadout::WeaponSlotFromKey(key);
        if (!slot)
            continue; // a damaged key names no slot
        // EquipItem would not do here: it would find the weapon already listed in the loadout and
        // return without handing it to the controller.
        EquipWeapon(catalogue ? catalogue->GetItem<GameItemWeapon>(id).Get() : nullptr, *slot, true);
    }
    // A garment over several slots has its ID under several keys and comes round more than once;
    // equipOnly makes each repeat put it on again instead of taking it off.
    for (const int id : skins)
        EquipItem(catalogue ? catalogue->GetItem(id) : Ref<GameItem>(), true);
    RecalculateStats();
}

void StuffManager::EquipItem(Ref<GameItem> item, bool equipOnly)
{
    if (!item) {
        RecalculateStats();
        return;
    }
    switch (item->Type) {
    case ItemsTypes::Weapon:
        ProceedWeapon(*item, equipOnly);
        break;
    case ItemsTypes::PatronContainer:
        ProceedPatronContainer(*item);
        break;
    case ItemsTypes::Clothes:
    case ItemsTypes::Accessory:
        ProceedSkin(*item, equipOnly);
        break;
    case ItemsTypes::Ability:
        ProceedAbility(*item);
        break;
    case ItemsTypes::Pack:
        ProceedPack(*item);
        break;
    case ItemsTypes::Bonus:
    case ItemsTypes::Money:
        ProceedBonus(*item);
        break;
    case ItemsTypes::PowerUp:
        ProceedPowerUp(*item);
        break;
    case ItemsTypes::Vehicle:
        ProceedVehicle(*item);
        break;
    // Health kits and body armor change no equipment here: the cast serves only for its warning,
    // and the stats and save below still run.
    case ItemsTypes::HealthKit:
        As<GameItemHealth>(*item, "Trying to proceed unknown item as health.");
        break;
    case ItemsTypes::BodyArmor:
        As<GameItemBodyArmor>(*item, "Trying to proceed unknown item as body armor.");
        break;
    default:
        Log::Error("Unknown item type");
        break;
    }
    RecalculateStats();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::RecalculateStats()
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> player = players ? players->Player : Ref<Player>();
    if (!player)
        return;
    CalculateBonusStats(player->stats.upgradeValues.Get());
    player->UpdateStats(false);
}

// Using a held weapon takes it out, unless equipOnly asks to leave it. One not held goes into an
// empty slot of its type while the shop is closed, and nothing happens if there is none. With the
// shop open its dialog is shown, even if a slot is free.
void StuffManager::ProceedWeapon(GameItem& item, bool equipOnly)
{
    auto* weapon = As<GameItemWeapon>(item, "Trying to proceed unknown item as weapon.");
    if (!weapon)
        return;
    std::string key;
    if (AlredyEquiped(*weapon, key)) {
        if (!equipOnly)
            UnequipWeapon(key);
        return;
    }
    if (CanEquipInstantly(item, false) && !ShopManager::IsOpen()) {
        const int slot = EmptySlotFor(*weapon);
        if (slot >= 0 && !AlredyEquiped(*weapon))
            EquipWeapon(weapon, slot, false);
    } else if (ShopManager::IsOpen()) {
        if (const Ref<ShopManager> shop = ShopManager::Instance())
            shop->OpenDialogPanel(weapon);
    }
}

void StuffManager::ProceedPatronContainer(GameItem& item)
{
    if (auto* ammo = As<GameItemAmmo>(item, "Trying to proceed unknown item as ammo.")) {
        if (const Ref<AmmoManager> containers = AmmoManager::Instance())
            containers->UpdateAmmo(ammo->AmmoType);
    }
}

void StuffManager::ProceedSkin(GameItem& item, bool equipOnly)
{
    auto* skin = As<GameItemSkin>(item, "Trying to proceed unknown item as skin.");
    if (!skin)
        return;
    std::string key;
    if (AlredyEquiped(*skin, key) && !equipOnly)
        UnequipSkin(skin, true, false);
    else
        EquipSkin(skin, false);
}

void StuffManager::ProceedAbility(GameItem& item)
{
    auto* ability = As<GameItemAbility>(item, "Trying to proceed unknown item as ability.");
    if (!ability)
        return;
    if (AlredyEquiped(*ability))
        UnequipAbility(ability, true);
    else
        EquipAbility(ability);
}

void StuffManager::ProceedPack(GameItem& item)
{
    auto* pack = As<GameItemPack>(item, "Trying to proceed unknown item as ItemPack.");
    if (!pack)
        return;
    const Ref<ShopManager> shop = ShopManager::Instance();
    for (const Ref<GameItem>& packed : std::vector(pack->PackedItems)) {
        if (packed && shop)
            shop->Give(packed, false);
    }
}

void StuffManager::ProceedBonus(GameItem& item)
{
    auto* bonus = As<GameItemBonus>(item, "Trying to proceed unknown item as bonus.");
    if (!bonus)
        return;
    switch (bonus->BonusType) {
    case BonusTypes::EXP:
        if (const Ref<LevelManager> levels = LevelManager::Instance())
            levels->AddExperience(bonus->BonusValue, false);
        break;
    case BonusTypes::Money:
        PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, bonus->BonusValue);
        break;
    case BonusTypes::VIP:
        // A VIP bonus only raises the level: at level 3 a bonus of 2 changes nothing, and one of 4
        // sets 4.
        if (PlayerInfoManager::VipLevel() < bonus->BonusValue)
            PlayerInfoManager::SetVipLevel(bonus->BonusValue);
        break;
    case BonusTypes::WeaponSlot:
        break;
    }
}

void StuffManager::ProceedPowerUp(GameItem& item)
{
    auto* powerUp = As<GameItemPowerUp>(item, "Trying to proceed unknown item as PowerUp.");
    if (!powerUp)
        return;
    if (AlredyEquiped(*powerUp))
        powerUp->Deactivate();
    else
        powerUp->Activate();
}

void StuffManager::ProceedVehicle(GameItem& item)
{
    const auto* vehicle = As<GameItemVehicle>(item, "Trying to proceed unknown item as vehicle.");
    if (!vehicle)
        return;
    if (const Ref<GarageManager> garage = GarageManager::Instance())
        garage->SetVehicle(*vehicle);
    else
        BaseProfile::StoreValue(vehicle->ID, GarageManager::VehicleKey); // a scene without a garage still remembers it
}

bool StuffManager::CanEquipInstantly(const GameItem& item, bool onBuy) const
{
    switch (item.Type) {
    case ItemsTypes::Clothes:
    case ItemsTypes::Accessory:
        return true;
    // At purchase a weapon qualifies whatever its slots hold; otherwise it needs an empty one of
    // its type.
    case ItemsTypes::Weapon: {
        const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item);
        return onBuy || (weapon && EmptySlotFor(*weapon) >= 0);
    }
    default:
        return false;
    }
}

bool StuffManager::AlredyEquiped(const GameItem& item)
{
    std::string key;
    return AlredyEquiped(item, key);
}

// Power-ups, vehicles and abilities are not looked up in the two maps below, so a true answer for
// them leaves the key empty. For weapons and skins it is the first key that holds the ID.
bool StuffManager::AlredyEquiped(const GameItem& item, std::string& key)
{
    key.clear();
    if (const auto* powerUp = dynamic_cast<const GameItemPowerUp*>(&item))
        return std::ranges::any_of(ActivePowerUps, [&](const auto& active) { return active.Get() == powerUp; });
    if (item.Type == ItemsTypes::Vehicle)
        return GarageManager::MainVehicle() == item.ID;
    if (const auto* ability = dynamic_cast<const GameItemAbility*>(&item))
        return PlayerAbilityManager::IsAbilityAdded(*ability);
    for (const auto& [slotKey, id] : Current().Weapons) {
        if (id == item.ID) {
            key = slotKey;
            return true;
        }
    }
    for (const auto& [slotKey, id] : Current().Skin) {
        if (id == item.ID) {
            key = slotKey;
            return true;
        }
    }
    return false;
}

// Whatever occupies a needed slot is taken off, the ID is written to each occupied slot that has a
// key, then related accessories follow. Example: a jacket over Body and Arms replaces a shirt over
// Body and Hands. The shirt leaves both its slots, so Hands ends at 0 while Body and Arms hold the
// jacket's ID.
void StuffManager::EquipSkin(GameItemSkin* skin, bool withoutUpdate)
{
    if (!skin)
        return;
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    for (const SkinSlot slot : skin->OccupiedSlots) {
        const int worn = IDInSkinSlot(slot);
        if (worn == 0 || worn == skin->ID)
            continue;
        // The whole item is removed, not just the shared slot, or its ID would linger in the
        // others. Drawing is put off, since the outfit is only half changed here.
        if (const Ref<GameItemSkin> other = catalogue ? catalogue->GetItem<GameItemSkin>(worn) : Ref<GameItemSkin>())
            UnequipSkin(other.Get(), true, true);
        else
            Current().Skin[Loadout::KeyFromSkinSlot.At(slot)] = 0; // an unknown ID leaves the slot empty
    }
    for (const SkinSlot slot : skin->OccupiedSlots) {
        if (const std::string* key = Loadout::KeyFromSkinSlot.Find(slot))
            Current().Skin[*key] = skin->ID;
    }
    if (auto* clothes = dynamic_cast<GameItemClothes*>(skin)) {
        for (const Ref<GameItemAccessory>& accessory : clothes->RelatedAccesories)
            EquipSkin(accessory.Get(), true);
    }
    // Calls made for accessories and replaced skins pass true, so the rigs are drawn after the
    // whole change rather than at each step.
    if (!withoutUpdate) {
        UpdateClothes(CurrentHelper().Get());
        UpdateClothes(CurrentHelperRagdoll().Get());
    }
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipSkin(GameItemSkin* skin, bool withAbility, bool withoutUpdate)
{
    if (!skin)
        return;
    for (const SkinSlot slot : skin->OccupiedSlots) {
        if (const std::string* key = Loadout::KeyFromSkinSlot.Find(slot))
            Current().Skin[*key] = 0;
    }
    if (auto* clothes = dynamic_cast<GameItemClothes*>(skin)) {
        for (const Ref<GameItemAccessory>& accessory : clothes->RelatedAccesories)
            UnequipSkin(accessory.Get(), true, true);
    }
    if (!withoutUpdate) {
        UpdateClothes(CurrentHelper().Get());
        UpdateClothes(CurrentHelperRagdoll().Get());
    }
    // The abilities tied to the skin go through UnequipAbility with withSkin false; that call
    // touches no skins, so the chain ends there.
    if (withAbility) {
        for (const Ref<GameItemAbility>& ability : skin->RelatedAbilitys)
            UnequipAbility(ability.Get(), false);
    }
    PlayerStoreProfile::SaveLoadout();
}

// Draws in two passes: worn clothes first, then the rig's default garments. A null helper falls
// back on the default form's rig, so asking for a missing ragdoll draws the main rig again.
// Passing both a helper and a loadout draws an outfit on another rig without equipping it.
void StuffManager::UpdateClothes(StuffHelper* customHelper, const Loadout* customLoadout)
{
    StuffHelper* helper = customHelper ? customHelper : CurrentHelper().Get();
    const Loadout& loadout = customLoadout ? *customLoadout : Current();
    if (!helper)
        return;
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    const auto drawn = [&](const GameItemClothes& clothes, bool hidden) {
        for (size_t index = 0; index < clothes.OccupiedSlots.size(); ++index) {
            const Ref<SkinnedMeshRenderer> renderer = helper->SlotRenderers.GetRenderer(clothes.OccupiedSlots[index]);
            // One mesh stands for the whole garment, so the order of OccupiedSlots matters: the
            // first slot's renderer shows it and the others are switched off. For a suit over
            // Body, Arms and Hands, Body is drawn while Arms and Hands are hidden.
            if (index == 0 && !hidden)
                Show(renderer, clothes);
            else
                Hide(renderer);
        }
    };
    for (const auto& [key, id] : loadout.Skin) {
        if (id == 0 || !catalogue)
            continue;
        if (const Ref<GameItemClothes> clothes = catalogue->GetItem<GameItemClothes>(id))
            drawn(*clothes, false);
    }
    for (const Ref<GameItemClothes>& garment : helper->DefaultClotheses) {
        if (!garment)
            continue;
        // One taken slot rules the garment out: default overalls over Body and Thighs are not
        // drawn when something is worn on Thighs alone. Drawing them then would undo part of the
        // first pass.
        const bool allFree = std::ranges::all_of(garment->OccupiedSlots, [&](SkinSlot slot) {
            const int* id = loadout.Skin.Find(Loadout::KeyFromSkinSlot.At(slot));
            return !id || *id == 0;
        });
        if (allFree)
            drawn(*garment, garment->HideByDefault);
    }
}

void StuffManager::EquipWeapon(GameItemWeapon* weaponItem, int slotIndex, bool equipOnly)
{
    if (!weaponItem)
        return;
    const Ref<WeaponController> weapons = Weapons();
    std::string key;
    bool sameSlot = false;
    // A replay with equipOnly finds the weapon already listed, and without that test would take it
    // for a second use of the same slot and remove it. Otherwise a held weapon first leaves its
    // old slot: from slot 1 it can move to slot 3, while asking for slot 1 again just takes it
    // out.
    if (AlredyEquiped(*weaponItem, key) && !equipOnly) {
        const std::optional<int> current = Loadout::WeaponSlotFromKey(key);
        sameSlot = current == slotIndex;
        if (weapons && current)
            weapons->UnEquipWeapon(*current);
        Current().Weapons[key] = 0;
    }
    if (!sameSlot) {
        // The controller is asked first, so a refusal leaves the loadout entry for this slot as it
        // was. With no controller, the loadout alone is updated.
        if (weapons && weapons->EquipWeapon(weaponItem, slotIndex, false) < 0)
            return; // the set is locked, or has no such slot
        // The loadout holds what the slot holds, whoever writes it first.
        Current().Weapons[Loadout::KeyFromWeaponSlot(slotIndex)] = weaponItem->ID;
        if (equipOnly)
            return;
    }
    PlayerStoreProfile::SaveLoadout();
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->UpdateInfo();
}

void StuffManager::UnequipWeapon(const std::string& slotKey)
{
    if (const Ref<WeaponController> weapons = Weapons()) {
        if (const std::optional<int> slot = Loadout::WeaponSlotFromKey(slotKey))
            weapons->UnEquipWeapon(*slot);
    }
    Current().Weapons[slotKey] = 0;
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->UpdateInfo();
    PlayerStoreProfile::SaveLoadout();
}

bool StuffManager::EquipAbility(GameItemAbility* abilityItem)
{
    if (!abilityItem)
        return false;
    const std::vector<Ref<GameItemAbility>>& slots =
        abilityItem->IsActive ? PlayerAbilityManager::ActiveAbilities() : PlayerAbilityManager::PasiveAbilities();
    // Slots fill from the last to the first: with all three active slots empty, one ability goes
    // to 2 and the next to 1. False means that no slot was free.
    for (int slot = static_cast<int>(slots.size()) - 1; slot >= 0; --slot) {
        if (!slots[slot]) {
            EquipAbility(abilityItem, slot);
            return true;
        }
    }
    return false;
}

void StuffManager::EquipAbility(GameItemAbility* abilityItem, int slotIndex)
{
    if (!abilityItem)
        return;
    PlayerAbilityManager::AddAbility(*abilityItem, slotIndex);
    // Putting on a skin can push out another one and, through UnequipSkin, the abilities tied to
    // it, so equipping one ability may free the slot of another.
    for (const Ref<GameItemSkin>& skin : abilityItem->RelatedSkins)
        EquipSkin(skin.Get(), false);
}

void StuffManager::UnequipAbility(GameItemAbility* abilityItem, bool withSkin)
{
    if (!abilityItem)
        return;
    PlayerAbilityManager::RemoveAbility(*abilityItem);
    if (!withSkin)
        return;
    // A skin shared with another equipped ability stays on. The loop walks a copy, so a change to
    // the list during UnequipSkin cannot disturb it.
    for (const Ref<GameItemSkin>& skin : std::vector(abilityItem->RelatedSkins)) {
        if (skin && PlayerAbilityManager::SkinCanBeRemoved(*skin, *abilityItem))
            UnequipSkin(skin.Get(), false, false);
    }
}

// The result is 0 for a slot without a key and for a key the loadout does not hold, as well as for
// a stored 0.
int StuffManager::IDInSkinSlot(SkinSlot slot)
{
    const std::string* key = Loadout::KeyFromSkinSlot.Find(slot);
    const int* id = key ? Current().Skin.Find(*key) : nullptr;
    return id ? *id : 0;
}

Ref<GameItem> StuffManager::ItemInSkinSlot(SkinSlot slot)
{
    const int id = IDInSkinSlot(slot);
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    return id != 0 && catalogue ? catalogue->GetItem(id) : Ref<GameItem>();
}

bool StuffManager::SkinSlotIsEmpty(SkinSlot slot)
{
    return IDInSkinSlot(slot) == 0;
}

// The controller's weapon set decides while there is one; the loadout answers only in its absence,
// and a missing entry counts as empty.
bool StuffManager::WeaponSlotIsEmpty(int slotIndex)
{
    if (const Ref<WeaponController> weapons = Weapons())
        return weapons->WeaponSet.SlotIsEmpty(slotIndex);
    const int* id = Current().Weapons.Find(Loadout::KeyFromWeaponSlot(slotIndex));
    return !id || *id == 0;
}

void StuffManager::CalculateBonusStats(UpgradeList* upgradeValues)
{
    if (!upgradeValues)
        return;
    // The reset must come first because the loop adds to bonusvalue: without it, a +5 item would
    // count as 10 after a second recalculation. It also precedes the catalogue check, so old
    // bonuses do not survive a missing catalogue.
    upgradeValues->ResetBonusValues();
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    if (!catalogue)
        return;
    for (const int id : Current().GetEquipedSkinIDs()) {
        const Ref<GameItemSkin> skin = catalogue->GetItem<GameItemSkin>(id);
        if (!skin)
            continue;
        for (const StatAttribute& attribute : skin->StatAttributes) {
            if (StatsMas* entry = upgradeValues->GetStatMas(attribute.statType))
                entry->bonusvalue += attribute.value;
        }
    }
}

std::vector<Ref<GameItem>> StuffManager::GetSkinConflicts(const GameItem& item) const
{
    const auto* skin = dynamic_cast<const GameItemSkin*>(&item);
    if (!skin) {
        Log::Warning("Trying to proceed unknown item as skin or accessory.");
        return {};
    }
    std::vector<Ref<GameItem>> conflicts;
    // The search starts at 1, so what is worn in the item's first, main slot is not reported. In
    // the other slots an item with a different main slot is a conflict: a coat with ExternalBody
    // then Body conflicts with a worn shirt whose main slot is Body.
    for (size_t index = 1; index < skin->OccupiedSlots.size(); ++index) {
        const Ref<GameItem> worn = ItemInSkinSlot(skin->OccupiedSlots[index]);
        const auto* wornSkin = dynamic_cast<const GameItemSkin*>(worn.Get());
        if (wornSkin && !wornSkin->OccupiedSlots.empty() && !skin->OccupiedSlots.empty() &&
            wornSkin->OccupiedSlots.front() != skin->OccupiedSlots.front())
            conflicts.push_back(worn);
    }
    return conflicts;
}

void StuffManager::ClotheAnAccessory(GameItemAccessory* accessory, Ref<Object> placeholder)
{
    if (!accessory || !placeholder)
        return;
    if (!accessory->ModelPrefab) {
        Log::Error("Accesorry model doesn't exist.");
        return;
    }
    // The model becomes a child with a default local pose and a scale of 1, so its placement comes
    // entirely from the placeholder. Earlier children stay until ClearPlaceholder removes them.
    const Ref<Object> model = Instantiate(accessory->ModelPrefab, {.parent = placeholder});
    model->SetLocalPose({}, {});
    model->SetLocalScale(Vector3(1));
}

void StuffManager::ClearPlaceholder(Ref<Object> placeholder)
{
    if (!placeholder)
        return;
    for (const Ref<Object>& child : placeholder->Children())
        Destroy(child);
}

} // namespace Game
