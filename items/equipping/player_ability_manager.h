#pragma once

#include "core/game.h"

namespace Game {

class GameItemAbility;
class GameItemSkin;

/// The equipped superpowers: three active slots and five passive ones, mirrored in the loadout. A superpower is
/// switched on as it enters a slot and off as it leaves.
class PlayerAbilityManager {
public:
    static constexpr int ActiveSlots = 3;
    static constexpr int PassiveSlots = 5;

    /// Moves it there from any slot it held; what the slot held before is switched off. A slot outside its array is
    /// refused.
    static void AddAbility(GameItemAbility& ability, int slotNumber);
    static void RemoveAbility(GameItemAbility& ability);
    static bool IsAbilityAdded(const GameItemAbility& ability);
    /// -1 when it is in no slot.
    static int GetSlotIndex(const GameItemAbility& ability);
    /// False while another equipped superpower wears the skin too.
    static bool SkinCanBeRemoved(const GameItemSkin& skin, const GameItemAbility& ability);
    static void SaveAbilities();
    /// From the loadout; an ID that names no superpower leaves its slot empty.
    static void LoadAbilities();
    static void EnableEbilities();

    static std::vector<Ref<GameItemAbility>>& ActiveAbilities() { return activeAbilities; }
    static std::vector<Ref<GameItemAbility>>& PasiveAbilities() { return pasiveAbilities; }

private:
    static std::vector<Ref<GameItemAbility>>& SlotsOf(const GameItemAbility& ability);

    static inline std::vector<Ref<GameItemAbility>> activeAbilities = std::vector<Ref<GameItemAbility>>(ActiveSlots);
    static inline std::vector<Ref<GameItemAbility>> pasiveAbilities = std::vector<Ref<GameItemAbility>>(PassiveSlots);
};

} // namespace Game
