/*
 * Builds the visible list of what a reward pays by cloning row templates under a common parent.
 * Fill empties the list, then adds money or gems, experience and the item in that order, leaving
 * out a part that pays nothing. Where a template or the list itself is missing, Add returns none
 * and the other rows are still made.
 */
#include "quests/rewards/reward_rows.h"

#include "core/toolkit/strings_utility.h"
#include "core/widgets/bonus_info_primitive.h"
#include "items/catalogue/game_item.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/player_info_manager.h"
#include "platform/ui/image.h"
#include "quests/rewards/universal_reward.h"

namespace Game {

namespace {

/// The amount with what the player's VIP level adds to it.
std::string WithVipBonus(PlayerInfoType type, int amount)
{
    // Without the counters the plain amount is shown; with them, an amount of 100 and a VIP
    // addition of 20 give 120.
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    return StringsUtility::FormatNumber(amount + (counters ? counters->GetVipAmount(type, amount) : 0));
}

} // namespace

void RewardRows::Clear() const
{
    if (!content)
        return;
    for (const Ref<Object>& row : content->Children()) {
        row->SetActive(false);
        row->SetParent({});
        Destroy(row);
    }
}

Ref<BonusInfoPrimitive> RewardRows::Add(const Ref<BonusInfoPrimitive>& row, std::string label) const
{
    if (!row || !content)
        return nullptr;
    // The copy is switched on explicitly, so the template can stay inactive in the pop-up.
    const Ref<BonusInfoPrimitive> copy = Instantiate(row->GetObject())->GetComponent<BonusInfoPrimitive>();
    copy->GetObject().SetParent(content, Keep::LocalPose);
    copy->GetObject().SetActive(true);
    copy->SetLabel(std::move(label));
    return copy;
}

void RewardRows::Fill(const UniversalReward& reward, ItemLabel itemLabel) const
{
    Clear();
    if (reward.MoneyReward > 0) {
        if (reward.RewardInGems)
            Add(gems, WithVipBonus(PlayerInfoType::Gems, reward.MoneyReward));
        else
            Add(money, WithVipBonus(PlayerInfoType::Money, reward.MoneyReward));
    }
    if (reward.ExperienceReward > 0)
        Add(experience, WithVipBonus(PlayerInfoType::Experience, reward.ExperienceReward));
    const Ref<ItemsManager> items = ItemsManager::Instance();
    if (const Ref<GameItem> given = items ? items->GetItem(reward.ItemRewardID) : nullptr) {
        const Ref<BonusInfoPrimitive> row =
            Add(item, itemLabel == ItemLabel::Name ? given->ShopVariables.Name : std::string());
        // Add returns none without a template or a list, and a row may have no icon, so both are
        // tested first.
        if (row && row->m_Icon)
            ShowItemIcon(given->ShopVariables.ItemIcon, *row->m_Icon);
    }
}

} // namespace Game
