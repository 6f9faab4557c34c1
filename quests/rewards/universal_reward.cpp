/*
 * Pays out quest and achievement rewards and carries out the purchase offered after a phone-call
 * quest. GiveReward handles money or gems, experience, the item and faction relations one after
 * another, and a part whose manager is absent is passed over without stopping the rest. The
 * purchase takes its item from StartSpontaiousQuest on each call instead of storing it, so the
 * answer follows the offer that stands at that moment. Both paths resolve items by ID through the
 * catalogue and hand them over through the shop manager.
 */
#include "quests/rewards/universal_reward.h"

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "city/factions/factions_manager.h"
#include "combat/ammo/ammo_manager.h"
#include "combat/weapons/weapon.h"
#include "core/feed/in_game_log_manager.h"
#include "items/catalogue/game_item.h"
#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/level_manager.h"
#include "items/counters/player_info_manager.h"
#include "items/shop/shop_manager.h"
#include "quests/bus/game_event_manager.h"
#include "quests/timed/start_spontaious_quest.h"

namespace Game {

namespace {

Ref<GameItem> CatalogueItem(int id)
{
    // An ID is resolved afresh on each call; without the item manager the result is none, which
    // callers treat like an ID that names no item.
    const Ref<ItemsManager> items = ItemsManager::Instance();
    return items ? items->GetItem(id) : nullptr;
}

bool PlayerIsTransformer()
{
    // False also when there is no player yet, so callers then take the ordinary branch.
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<Player> player = interactions ? interactions->Player() : nullptr;
    return player && player->IsTransformer;
}

/// "100", or "100 + 20" with the VIP bonus of `bonusType` at a VIP level above 0.
std::string AmountText(int amount, PlayerInfoType bonusType)
{
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    if (!counters || PlayerInfoManager::VipLevel() <= 0)
        return std::to_string(amount);
    // The multiplier is a percentage: 20 on an amount of 100 gives 20. The division is done in
    // float, so 10 on 15 gives 1.5 and the text "15 + 1.5".
    const float bonus = counters->GetVipMult(bonusType) * static_cast<float>(amount) / 100;
    return fmt::format("{} + {}", amount, bonus);
}

} // namespace

void FactionRelationReward::Describe(TypeInfo<FactionRelationReward>& type)
{
    type.Field("Faction", &FactionRelationReward::Faction)
        .Field("ChangeRelationValue", &FactionRelationReward::ChangeRelationValue);
}

void UniversalReward::Describe(TypeInfo<UniversalReward>& type)
{
    type.Field("ExperienceReward", &UniversalReward::ExperienceReward)
        .Field("MoneyReward", &UniversalReward::MoneyReward)
        .Field("RewardInGems", &UniversalReward::RewardInGems)
        .Field("ItemRewardID", &UniversalReward::ItemRewardID)
        .Field("RelationRewards", &UniversalReward::RelationRewards);
}

bool UniversalReward::IsHaveReward() const
{
    // A relation entry counts by being in the list, whatever its value, while an item ID counts
    // when the catalogue knows it.
    return MoneyReward > 0 || ExperienceReward > 0 || CatalogueItem(ItemRewardID) || !RelationRewards.empty();
}

void UniversalReward::GiveReward() const
{
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    const bool transformer = PlayerIsTransformer();
    if (MoneyReward > 0 && counters) {
        // The line shows the money bonus even for gems, which are paid without one.
        const std::string text = AmountText(MoneyReward, PlayerInfoType::Money);
        InGameLogManager::Announce(RewardInGems  ? MessageType::Gems
                                   : transformer ? MessageType::Experience
                                                 : MessageType::Money,
                                   text);
        // The bare MoneyReward is handed over here; the bonus in `text` is for the feed and is not
        // added to it.
        if (RewardInGems)
            PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + MoneyReward);
        else
            counters->ChangeInfoValue(PlayerInfoType::Money, MoneyReward, true);
    }
    if (ExperienceReward > 0) {
        const std::string text = AmountText(ExperienceReward, PlayerInfoType::Experience);
        if (transformer && !RewardInGems)
            InGameLogManager::Announce(MessageType::Experience, text);
        if (const Ref<LevelManager> levels = LevelManager::Instance())
            levels->AddExperience(ExperienceReward, true);
        InGameLogManager::Announce(MessageType::Experience, text);
    }
    if (const Ref<GameItem> item = CatalogueItem(ItemRewardID)) {
        InGameLogManager::Announce(MessageType::Item, item->ShopVariables.Name);
        const Ref<GameItemWeapon> weapon = item.As<GameItemWeapon>();
        // A weapon the player already has turns into ammunition of its type instead of being given
        // a second time. The feed line above names the weapon in both cases.
        if (weapon && ShopManager::BoughtAlredy(*item)) {
            if (const Ref<AmmoManager> ammo = AmmoManager::Instance(); ammo && weapon->Weapon)
                ammo->AddAmmo(weapon->Weapon->AmmoType);
        } else if (const Ref<ShopManager> shop = ShopManager::Instance()) {
            shop->Give(item, false);
        }
    }
    if (!RelationRewards.empty() && FactionsManager::HasInstance()) {
        const Ref<FactionsManager> factions = FactionsManager::Instance();
        for (const FactionRelationReward& relation : RelationRewards) {
            // Relations are saved after each entry, so a change already made is stored before the
            // next one is applied.
            factions->ChangePlayerRelations(relation.Faction, relation.ChangeRelationValue);
            factions->SavePlayerRelations();
        }
    }
}

// The purchase offer.

void BuyItemReward::Describe(TypeInfo<BuyItemReward>& type)
{
    type.Field("isBuyRewardActive", &BuyItemReward::isBuyRewardActive)
        .Field("rewardIsACarNotAWeapon", &BuyItemReward::rewardIsACarNotAWeapon);
}

int BuyItemReward::takeRewardId() const
{
    // 0 stands for no offer: either the offer's source does not exist or it has no item of the
    // chosen kind.
    if (!StartSpontaiousQuest::HasInstance())
        return 0;
    const Ref<StartSpontaiousQuest> source = StartSpontaiousQuest::Instance();
    const Ref<GameItem> item = rewardIsACarNotAWeapon ? source->rewardItemCar : source->rewardItemWeapon;
    return item ? item->ID : 0;
}

bool BuyItemReward::IsHaveBuyReward() const
{
    // The ID is looked up again, so an offered item that the catalogue does not list counts as no
    // reward. isBuyRewardActive is not consulted here; that is left to the caller.
    return static_cast<bool>(CatalogueItem(takeRewardId()));
}

void BuyItemReward::BuyItem() const
{
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    const Ref<GameItem> item = CatalogueItem(takeRewardId());
    // Everything is checked before the money is touched, so a refused purchase costs nothing.
    // Money equal to the price is enough: 500 against a price of 500 leaves 0.
    if (!counters || !item || PlayerInfoManager::Money() < price)
        return;
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - price);
    // The bus is told after the payment but before the shop gives the item, so a listener should
    // rely on the item passed to it and not on the player already owning it.
    if (GameEventManager::HasInstance()) {
        GameEventManager::Instance()->Event.GetShopEvent();
        GameEventManager::Instance()->Event.BuyItemEvent(item);
    }
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->Give(item, true);
}

} // namespace Game
