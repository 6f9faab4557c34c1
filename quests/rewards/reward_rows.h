// The rows with which the quest and achievement pop-ups list what a reward pays.
#pragma once

#include "core/game.h"

namespace Game {

class BonusInfoPrimitive;
struct UniversalReward;

/// A pop-up's list of reward rows: where they go and the template of each kind.
struct RewardRows {
    /// Whether an item's row names the item beside its icon.
    enum class ItemLabel { None, Name };

    /// Removes the rows at once, so that the list counts none before they are destroyed.
    void Clear() const;
    /// A copy of `row` under the list, labelled; none without the template or the list.
    Ref<BonusInfoPrimitive> Add(const Ref<BonusInfoPrimitive>& row, std::string label) const;
    /// Replaces the rows by the reward's: its money or gems and its experience, each with what the player's VIP level
    /// adds, and its item's icon. Relation changes are not shown.
    void Fill(const UniversalReward& reward, ItemLabel itemLabel) const;

    Ref<Object> content;
    Ref<BonusInfoPrimitive> money;
    Ref<BonusInfoPrimitive> gems;
    Ref<BonusInfoPrimitive> item;
    Ref<BonusInfoPrimitive> experience;
};

} // namespace Game
