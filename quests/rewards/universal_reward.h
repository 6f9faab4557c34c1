// What quests and achievements give, and the discounted purchase that a phone-call quest ends with.
#pragma once

#include "core/game.h"

namespace Game {

enum class Faction;

/// A change of the player's standing with a faction; negative lowers it.
struct FactionRelationReward {
    static void Describe(TypeInfo<FactionRelationReward>& type);
    void Store(auto& member)
    {
        member("Faction", Faction);
        member("ChangeRelationValue", ChangeRelationValue);
    }

    Game::Faction Faction{};
    float ChangeRelationValue = 0;
};

/// Money or gems, experience, one catalogue item and relation changes. Each part writes a line in the HUD feed.
struct UniversalReward {
    static void Describe(TypeInfo<UniversalReward>& type);
    void Store(auto& member)
    {
        member("ExperienceReward", ExperienceReward);
        member("MoneyReward", MoneyReward);
        member("RewardInGems", RewardInGems);
        member("ItemRewardID", ItemRewardID);
        member("RelationRewards", RelationRewards);
    }

    bool IsHaveReward() const;
    void GiveReward() const;

    int ExperienceReward = 0; ///< 0 or less gives none
    int MoneyReward = 0;      ///< of gems when `RewardInGems`; 0 or less gives none
    bool RewardInGems = false;
    int ItemRewardID = 0; ///< a catalogue ID; one that names no item gives none
    std::vector<FactionRelationReward> RelationRewards;
};

/// The purchase offered when a phone-call quest is done: its car or its weapon, at a discount.
struct BuyItemReward {
    static void Describe(TypeInfo<BuyItemReward>& type);
    void Store(auto& member)
    {
        member("isBuyRewardActive", isBuyRewardActive);
        member("rewardIsACarNotAWeapon", rewardIsACarNotAWeapon);
        member("price", price);
    }

    int takeRewardId() const;
    bool IsHaveBuyReward() const;
    /// Needs the price set by the offer; does nothing when the money is short.
    void BuyItem() const;

    bool isBuyRewardActive = false;
    bool rewardIsACarNotAWeapon = false;
    int price = 0; ///< money, set each time the offer shows
};

} // namespace Game
