/*
 * Maps skin and weapon slots to the text keys of a loadout, and carries the player's loadout
 * between memory and the profile store. LoadLoadout replaces CurrentLoadout with the stored value,
 * and SaveLoadout writes it back whole. Slots lent to a temporary weapon are remembered in a side
 * map, which the save lays over a copy, so a lent weapon stays out of the store while its slot is
 * marked.
 */
#include "items/loadout/loadout.h"

#include "combat/weapons/weapon_controller.h"
#include "core/profile/base_profile.h"

#include <charconv>

namespace Game {

REGISTER_CLASS(PlayerStoreProfile, Component);

const OrderedMap<SkinSlot, std::string> Loadout::KeyFromSkinSlot{
    {SkinSlot::Head, "HeadID"},
    {SkinSlot::Face, "FaceID"},
    {SkinSlot::Body, "BodyID"},
    {SkinSlot::Arms, "ArmsID"},
    {SkinSlot::Forearms, "ForearmsID"},
    {SkinSlot::Hands, "HandsID"},
    {SkinSlot::Thighs, "UpperLegsID"},
    {SkinSlot::Shins, "LowerLegsID"},
    {SkinSlot::Foots, "FootsID"},
    {SkinSlot::Hat, "HatID"},
    {SkinSlot::Glass, "GlassID"},
    {SkinSlot::Mask, "MaskID"},
    {SkinSlot::LeftBracelet, "LeftBraceletID"},
    {SkinSlot::RightBracelet, "RightBraceletID"},
    {SkinSlot::LeftHuckle, "LeftHuckleID"},
    {SkinSlot::RightHuckle, "RightHuckleID"},
    {SkinSlot::LeftPalm, "LeftPalmID"},
    {SkinSlot::RightPalm, "RightPalmID"},
    {SkinSlot::LeftToe, "LeftToeID"},
    {SkinSlot::RightToe, "RightToeID"},
    {SkinSlot::ExternalBody, "ExternalBodyID"},
    {SkinSlot::ExternalForearms, "ExternalForearmsID"},
    {SkinSlot::ExternalFoots, "ExternalFootsID"},
};

// Has to stay below the table it is built from: statics of one source file are initialised in the
// order they are defined, and an earlier place would walk a map not yet constructed.
const OrderedMap<std::string, SkinSlot> Loadout::SkinSlotFromKey = [] {
    OrderedMap<std::string, SkinSlot> inverse;
    for (const auto& [slot, key] : KeyFromSkinSlot)
        inverse[key] = slot;
    return inverse;
}();

void Loadout::Describe(TypeInfo<Loadout>& type)
{
    type.Field("Weapons", &Loadout::Weapons)
        .Field("Skin", &Loadout::Skin)
        .Field("ActiveSuperpowers", &Loadout::ActiveSuperpowers)
        .Field("PasiveSuperpowers", &Loadout::PasiveSuperpowers);
}

Loadout::Loadout()
{
    for (const auto& [slot, key] : KeyFromSkinSlot)
        Skin[key] = 0;
}

std::vector<int> Loadout::AllValues() const
{
    std::vector<int> values;
    for (const auto& [key, id] : Skin)
        values.push_back(id);
    for (const auto& [key, id] : Weapons)
        values.push_back(id);
    return values;
}

std::vector<int> Loadout::GetEquipedSkinIDs() const
{
    std::vector<int> ids;
    for (const auto& [key, id] : Skin) {
        // An item that covers several slots is listed once: ArmsID 12, BodyID 12, HatID 7 gives
        // 12, 7.
        if (id != 0 && std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

std::string Loadout::KeyFromWeaponSlot(int slotIndex)
{
    return fmt::format("{}{}", WeaponsKeyPrefix, slotIndex);
}

std::optional<int> Loadout::WeaponSlotFromKey(std::string_view key)
{
    if (!key.starts_with(WeaponsKeyPrefix))
        return std::nullopt;
    const std::string_view digits = key.substr(WeaponsKeyPrefix.size());
    int slot = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot, fromBase);
    // from_chars stops at the first character it can't use, so the end check turns away
    // "WeaponSlot2x", while "WeaponSlot12" gives 12. A number too large for an int comes back as
    // an error.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return slot;
}

void PlayerStoreProfile::Describe(TypeInfo<PlayerStoreProfile>& type)
{
    type.Field("weaponController", &PlayerStoreProfile::weaponController);
}

void PlayerStoreProfile::SaveLoadout()
{
    if (ownedBeforeTemporary.empty()) {
        BaseProfile::StoreValue(CurrentLoadout, loadoutSavingKey);
        return;
    }
    // Only the copy is altered. With 40 lent in WeaponSlot1 over an owned 12, the store gets 12
    // and CurrentLoadout keeps 40.
    Loadout saved = CurrentLoadout;
    for (const auto& [slotKey, ownedId] : ownedBeforeTemporary)
        saved.Weapons[slotKey] = ownedId;
    BaseProfile::StoreValue(saved, loadoutSavingKey);
}

void PlayerStoreProfile::LoadLoadout()
{
    // The marks belong to the loadout being replaced. One left behind would write its old ID over
    // the loaded weapon at the next save.
    ownedBeforeTemporary = {};
    if (std::optional<Loadout> stored = BaseProfile::ResolveValueWitoutDefault<Loadout>(loadoutSavingKey)) {
        CurrentLoadout = std::move(*stored);
        // A value written by an older version may lack slots: they are empty.
        for (const auto& [slot, key] : Loadout::KeyFromSkinSlot) {
            if (!CurrentLoadout.Skin.Contains(key))
                CurrentLoadout.Skin[key] = 0;
        }
        // A shorter stored list is padded with zeros and a longer one is cut.
        CurrentLoadout.ActiveSuperpowers.resize(3);
        CurrentLoadout.PasiveSuperpowers.resize(5);
        return;
    }
    Log::Warning("Cant find saved loadout. Creating new one.");
    CurrentLoadout = Loadout();
}

void PlayerStoreProfile::ClearLoadout()
{
    BaseProfile::ClearValue(loadoutSavingKey);
}

void PlayerStoreProfile::MarkTemporaryWeapon(const std::string& slotKey, int ownedId)
{
    // The first mark wins. If 40 is lent over 12 and then 41 over 40, the second call, with 40, is
    // ignored and the slot still saves as 12.
    if (!ownedBeforeTemporary.Contains(slotKey))
        ownedBeforeTemporary[slotKey] = ownedId;
}

void PlayerStoreProfile::ClearTemporaryWeapon(const std::string& slotKey)
{
    // CurrentLoadout is left alone. From here on the save writes whatever the slot holds, so the
    // player's own weapon has to be back in it first.
    ownedBeforeTemporary.Remove(slotKey);
}

} // namespace Game
