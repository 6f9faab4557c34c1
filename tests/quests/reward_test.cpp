#include "core/feed/in_game_log_manager.h"
#include "items/catalogue/game_item.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/level_manager.h"
#include "items/counters/player_info_manager.h"
#include "quests/bus/game_event_manager.h"
#include "quests/qwests/qwest.h"
#include "quests/rewards/universal_reward.h"
#include "quests/timed/qwest_timer_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// The counters and a catalogue of two items, without a player.
class RewardTest : public GameTest {
protected:
    RewardTest()
    {
        Make<PlayerInfoManager>("Counters");
        Make<LevelManager>("Levels");
        Make<QwestTimerManager>("Countdown");
        Build(R"({"name": "Catalogue", "ItemsManager": {}, "children": [
            {"name": "Shirt", "GameItem": {"ID": 322, "Type": "None", "ShopVariables": {"price": 15}}},
            {"name": "Boost", "GameItem": {"ID": 506, "Type": "None", "ShopVariables": {"price": 5, "gemPrice": true}}}]})");
        ItemsManager::Instance()->Init();
        RunFrames();
    }
};

TEST_F(RewardTest, AVipBonusIsPaidOnMoneyAndNotOnGems)
{
    PlayerInfoManager::SetVipLevel(2);
    UniversalReward money;
    money.MoneyReward = 100;
    money.GiveReward();
    EXPECT_EQ(PlayerInfoManager::Money(), 120);
    UniversalReward gems = money;
    gems.RewardInGems = true;
    gems.GiveReward();
    EXPECT_EQ(PlayerInfoManager::Gems(), 100);
    EXPECT_TRUE(money.IsHaveReward());
    EXPECT_FALSE(UniversalReward{}.IsHaveReward());
    UniversalReward unknownItem;
    unknownItem.ItemRewardID = 77;
    EXPECT_FALSE(unknownItem.IsHaveReward());
}

TEST_F(RewardTest, ABuyTaskPaysItsAdvanceMovesOnForItsItemAloneAndTakesTheAdvanceBackWhenCancelled)
{
    const Ref<GameEventManager> manager = Build<GameEventManager>(R"({"name": "Quests", "GameEventManager": {},
        "children": [{"name": "Maker", "QwestMaker": {}, "children": [{"name": "Container", "children": [
            {"name": "Shopping", "QwestNode": {}, "children": [
                {"name": "Buy", "BuyGameItemTaskNode": {"ItemID": 322, "AddMoneyBeforeStartTask": 40, "NextTask": "../Then"}},
                {"name": "Then", "ReachPointTaskNode": {"PrevTask": "../Buy"}}]}]}]}]})");
    const Ref<Qwest> shopping = manager->FindQwest("Shopping");
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    manager->StartQwest(shopping);
    EXPECT_EQ(PlayerInfoManager::Money(), 40);
    manager->QwestFailed(shopping);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);

    manager->StartQwest(shopping);
    manager->Event.BuyItemEvent(catalogue->GetItem(506));
    EXPECT_EQ(shopping->GetCurrentTask(), shopping->TasksList[0]);
    manager->Event.BuyItemEvent(catalogue->GetItem(322));
    EXPECT_EQ(shopping->GetCurrentTask(), shopping->TasksList[1]);
    EXPECT_EQ(PlayerInfoManager::Money(), 40) << "a bought item keeps the advance";
}

} // namespace
} // namespace Game
