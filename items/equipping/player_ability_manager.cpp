/*
 * Holds the equipped superpowers in two static slot arrays, active and passive, and keeps the
 * loadout's ID lists in step with them. Adding or removing one edits its array, switches the
 * superpower on or off, then writes both arrays to the loadout. LoadAbilities goes the other way
 * and fills the slots without switching anything on; EnableEbilities does that as a separate step
 * after loading.
 */
#include "items/equipping/player_ability_manager.h"

#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "items/loadout/loadout.h"

namespace Game {

std::vector<Ref<GameItemAbility>>& PlayerAbilityManager::SlotsOf(const GameItemAbility& ability)
{
    return ability.IsActive ? activeAbilities : pasiveAbilities;
}

void PlayerAbilityManager::AddAbility(GameItemAbility& ability, int slotNumber)
{
    std::vector<Ref<GameItemAbility>>& slots = SlotsOf(ability);
    // Passive slots run 0 to 4 and active ones 0 to 2, so index 3 is accepted for a passive
    // superpower and refused for an active one, before anything changes.
    if (slotNumber < 0 || slotNumber >= static_cast<int>(slots.size()))
        return;
    // Held in another slot, it would stay there too and still count as equipped once taken out of one.
    for (Ref<GameItemAbility>& slot : slots) {
        if (slot && slot->ID == ability.ID)
            slot = {};
    }
    // After the loop above this can no longer hold the same ID, so putting a superpower back into
    // its own slot does not switch it off.
    if (const Ref<GameItemAbility> previous = slots[slotNumber])
        previous->Disable();
    slots[slotNumber] = ability;
    ability.Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(GameItemAbility& ability)
{
    for (Ref<GameItemAbility>& slot : SlotsOf(ability)) {
        if (slot && slot->ID == ability.ID) {
            slot = {};
            ability.Disable();
            break;
        }
    }
    SaveAbilities();
}

bool PlayerAbilityManager::IsAbilityAdded(const GameItemAbility& ability)
{
    return GetSlotIndex(ability) >= 0;
}

int PlayerAbilityManager::GetSlotIndex(const GameItemAbility& ability)
{
    const std::vector<Ref<GameItemAbility>>& slots = SlotsOf(ability);
    for (size_t index = 0; index < slots.size(); ++index) {
        if (slots[index] && slots[index]->ID == ability.ID)
            return static_cast<int>(index);
    }
    return -1;
}

bool PlayerAbilityManager::SkinCanBeRemoved(const GameItemSkin& skin, const GameItemAbility& ability)
{
    for (const auto* slots : {&activeAbilities, &pasiveAbilities}) {
        for (const Ref<GameItemAbility>& other : *slots) {
            // The superpower being taken off does not count as a wearer of its own skin, so the
            // answer is the same whether or not it has left its slot yet.
            if (!other || other.Get() == &ability)
                continue;
            for (const Ref<GameItemSkin>& worn : other->RelatedSkins) {
                if (worn.Get() == &skin)
                    return false;
            }
        }
    }
    return true;
}

void PlayerAbilityManager::SaveAbilities()
{
    Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    loadout.ActiveSuperpowers.resize(ActiveSlots);
    loadout.PasiveSuperpowers.resize(PassiveSlots);
    // Both arrays must keep their fixed sizes, since the loops index up to the constants. An empty
    // slot is stored as 0, which LoadAbilities reads back as empty.
    for (int index = 0; index < ActiveSlots; ++index)
        loadout.ActiveSuperpowers[index] = activeAbilities[index] ? activeAbilities[index]->ID : 0;
    for (int index = 0; index < PassiveSlots; ++index)
        loadout.PasiveSuperpowers[index] = pasiveAbilities[index] ? pasiveAbilities[index]->ID : 0;
    PlayerStoreProfile::SaveLoadout();
}

void PlayerAbilityManager::LoadAbilities()
{
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    const Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    const auto fill = [&](std::vector<Ref<GameItemAbility>>& slots, const std::vector<int>& ids) {
        for (size_t index = 0; index < slots.size(); ++index) {
            // A shorter saved list counts as zeros: with two saved IDs, slot 2 gets 0 and is
            // emptied.
            const int id = index < ids.size() ? ids[index] : 0;
            slots[index] = id != 0 && catalogue ? catalogue->GetItem<GameItemAbility>(id) : Ref<GameItemAbility>();
        }
    };
    fill(activeAbilities, loadout.ActiveSuperpowers);
    fill(pasiveAbilities, loadout.PasiveSuperpowers);
}

void PlayerAbilityManager::EnableEbilities()
{
    for (const auto* slots : {&activeAbilities, &pasiveAbilities}) {
        for (const Ref<GameItemAbility>& ability : *slots) {
            if (ability)
                ability->Enable();
        }
    }
}

} // namespace Game
