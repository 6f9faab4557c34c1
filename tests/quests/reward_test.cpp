/*
 * Checks what rewards pay into the player's counters and what the reward pop-ups show for them.
 * The fixture sets up the counters, the countdown and a small catalogue, and the tests then pay
 * rewards directly, through a quest task or show them in pop-ups wired to hand-built rows. Money,
 * gems and VIP level are read and set through PlayerInfoManager, so amounts add up within a test
 * and the order of its steps matters.
 */
#include "core/feed/in_game_log_manager.h"
#include "core/toolkit/gameplay_utils.h"
#include "core/widgets/bonus_info_primitive.h"
#include "items/catalogue/game_item.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/level_manager.h"
#include "items/counters/player_info_manager.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/achievements/achievement_views.h"
#include "quests/bus/game_event_manager.h"
#include "quests/qwests/qwest.h"
#include "quests/rewards/universal_reward.h"
#include "quests/timed/qwest_timer_manager.h"
#include "quests/timed/start_spontaious_quest.h"
#include "quests/views/qwest_complete_view_controller.h"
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
        // Shirt costs 15 in money and Boost 5 in gems. The tests refer to them by the ids 322 and
        // 506, so a changed id or price here changes the expected results below.
        Build(R"({"name": "Catalogue", "ItemsManager": {}, "children": [
            {"name": "Shirt", "GameItem": {"ID": 322, "Type": "None", "ShopVariables": {"Name": "Shirt", "price": 15}}},
            {"name": "Boost", "GameItem": {"ID": 506, "Type": "None", "ShopVariables": {"price": 5, "gemPrice": true}}}]})");
        // Called by hand once the item objects exist as children, and before a test looks up an
        // item by id.
        ItemsManager::Instance()->Init();
        RunFrames();
    }
};

TEST_F(RewardTest, AVipBonusIsPaidOnMoneyAndNotOnGems)
{
    PlayerInfoManager::SetVipLevel(2);
    UniversalReward money;
    money.MoneyReward = 100;
    // VIP level 2 adds 20 percent to money: 100 + 20 = 120.
    money.GiveReward();
    EXPECT_EQ(PlayerInfoManager::Money(), 120);
    // The copy keeps MoneyReward at 100 and differs in the flag alone, so the same amount now goes
    // to the gems, without the bonus.
    UniversalReward gems = money;
    gems.RewardInGems = true;
    gems.GiveReward();
    EXPECT_EQ(PlayerInfoManager::Gems(), 100);
    EXPECT_TRUE(money.IsHaveReward());
    EXPECT_FALSE(UniversalReward{}.IsHaveReward());
    UniversalReward unknownItem;
    // No item of the catalogue has the id 77, so a reward that names it counts as having nothing
    // to give.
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
    // The task is dropped before its item was bought, so the 40 paid in advance at the start are
    // taken back, and the quest can be started afresh.
    manager->QwestFailed(shopping);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);

    manager->StartQwest(shopping);
    // Boost is not the item asked for, so the task must stay current. The Shirt that follows
    // matches ItemID and moves the quest on.
    manager->Event.BuyItemEvent(catalogue->GetItem(506));
    EXPECT_EQ(shopping->GetCurrentTask(), shopping->TasksList[0]);
    manager->Event.BuyItemEvent(catalogue->GetItem(322));
    EXPECT_EQ(shopping->GetCurrentTask(), shopping->TasksList[1]);
    // The event only reports a purchase and charges nothing, so the 40 are the whole advance of
    // the second start.
    EXPECT_EQ(PlayerInfoManager::Money(), 40) << "a bought item keeps the advance";
}

TEST_F(RewardTest, BothPopUpsListTheRewardWithTheVipBonusAndReplaceTheRowsOfTheLastOne)
{
    // The row templates as both pop-ups' scenes carry them: an icon and a label each.
    const std::string popup = R"({"name": "Popup", "children": [{"name": "View", "active": false, "children": [
        {"name": "Rewards"}]}, {"name": "Rows", "active": false, "children": [
        {"name": "Money", "BonusInfoPrimitive": {"m_Icon": "Icon", "m_Label": "Label"}, "children": [
            {"name": "Icon", "Widget": {}, "Image": {}}, {"name": "Label", "Widget": {}, "Text": {}}]},
        {"name": "Exp", "BonusInfoPrimitive": {"m_Icon": "Icon", "m_Label": "Label"}, "children": [
            {"name": "Icon", "Widget": {}, "Image": {}}, {"name": "Label", "Widget": {}, "Text": {}}]},
        {"name": "Item", "BonusInfoPrimitive": {"m_Icon": "Icon", "m_Label": "Label"}, "children": [
            {"name": "Icon", "Widget": {}, "Image": {}}, {"name": "Label", "Widget": {}, "Text": {}}]}]}]})";
    // Collects the label of each row in child order, which is also the order in which the rows are
    // shown. A child without a BonusInfoPrimitive would break it.
    const auto rows = [](const Object& content) {
        std::vector<std::string> labels;
        for (const Ref<Object>& row : content.Children())
            labels.push_back(row->GetComponent<BonusInfoPrimitive>()->m_Label->text);
        return labels;
    };
    const Ref<Object> questPopup = Build(popup);
    const Ref<QwestCompleteViewController> quest = questPopup->AddComponent<QwestCompleteViewController>();
    const Ref<Object> achievementPopup = Build(popup);
    const Ref<AchievmentCompleteViewController> achievement =
        achievementPopup->AddComponent<AchievmentCompleteViewController>();
    // The two controllers are different types that share these member names, so a generic lambda
    // can wire both. It fills in by hand what a scene would give as paths.
    const auto wire = [](auto& view, const Object& root) {
        const auto templateOf = [&root](std::string_view name) {
            // Rows is inactive, which keeps the templates out of sight; Find has to reach them all
            // the same.
            return root.Find(fmt::format("Rows/{}", name))->GetComponent<BonusInfoPrimitive>();
        };
        view.m_ViewPanel = root.Find("View");
        view.m_RewardContent = root.Find("View/Rewards");
        view.m_InfoPrimitiveMoneyObject = templateOf("Money");
        view.m_InfoPrimitiveEXPObject = templateOf("Exp");
        view.m_InfoPrimitiveItemObject = templateOf("Item");
    };
    wire(*quest, *questPopup);
    wire(*achievement, *achievementPopup);
    const Ref<Sprite> shirtIcon = Assets::Create<Sprite>();
    // The achievement's item row has no name to check, so the Shirt gets an icon by which that row
    // can be recognised.
    ItemsManager::Instance()->GetItem(322)->ShopVariables.ItemIcon.SetDefaultSprite(shirtIcon);
    PlayerInfoManager::SetVipLevel(2);
    UniversalReward reward;
    reward.MoneyReward = 100;
    reward.ExperienceReward = 50;
    reward.ItemRewardID = 322;

    quest->Show(reward);
    // At VIP level 2 money rises by 20 percent, 100 to 120, and experience by 40 percent, 50 to
    // 70. The item row carries the item's name.
    EXPECT_EQ(rows(*quest->m_RewardContent), (std::vector<std::string>{"120", "70", "Shirt"}));
    quest->Confirm();
    achievement->Show({}, "Shopper", reward);
    EXPECT_EQ(rows(*achievement->m_RewardContent), (std::vector<std::string>{"120", "70", ""}))
        << "the achievement's item row shows its icon alone";
    // Money and experience come first, so the item is the last row.
    const Ref<Object> itemRow = achievement->m_RewardContent->Children().back();
    EXPECT_EQ(itemRow->GetComponent<BonusInfoPrimitive>()->m_Icon->sprite, shirtIcon);
    achievement->Confirm();

    UniversalReward experience;
    experience.ExperienceReward = 10;
    quest->Show(experience);
    // 10 + 40 percent = 14. A single row also shows that a reward without money or an item adds no
    // empty rows for them.
    EXPECT_EQ(rows(*quest->m_RewardContent), (std::vector<std::string>{"14"})) << "the last reward's rows are gone";
    quest->Confirm();
    achievement->Show({}, "Learner", experience);
    EXPECT_EQ(rows(*achievement->m_RewardContent), (std::vector<std::string>{"14"}));
    achievement->Confirm();
}

TEST_F(RewardTest, AnOfferNeedsItsItemAndADeclinedOneLeavesNoButtonOnTheNextReward)
{
    // Makes a row template with a label and no icon. Doubled braces come out of fmt as single
    // ones.
    const auto row = [](std::string_view name) {
        return fmt::format(R"({{"name": "{}", "BonusInfoPrimitive": {{"m_Label": "Label"}},
                               "children": [{{"name": "Label", "Widget": {{}}, "Text": {{}}}}]}})",
                           name);
    };
    const Ref<QwestCompleteViewController> popup = Build<QwestCompleteViewController>(fmt::format(
        R"({{"name": "Popup", "QwestCompleteViewController": {{"m_ViewPanel": "View", "m_RewardContent": "View/Rewards",
              "m_InfoPrimitiveMoneyObject": "Rows/Money", "m_InfoPrimitiveItemObject": "Rows/Item",
              "m_InfoPrimitiveMessage": "Rows/Message", "buyButton": "View/Buy:Button"}},
            "children": [{{"name": "View", "active": false, "children": [{{"name": "Rewards"}},
                             {{"name": "Buy", "active": false, "Widget": {{}}, "Button": {{}}}}]}},
                         {{"name": "Rows", "active": false, "children": [{}, {}, {}]}}]}})",
        row("Money"), row("Item"), row("Message")));
    // The pop-up takes no item with the offer: it gets the drawn item and the discount from this
    // component, which has none drawn yet.
    const Ref<StartSpontaiousQuest> source = Make<StartSpontaiousQuest>("Spontaneous");
    RunFrames();
    const auto shownRows = [&popup] {
        std::vector<std::string> labels;
        for (const Ref<Object>& shown : popup->m_RewardContent->Children())
            labels.push_back(shown->GetComponent<BonusInfoPrimitive>()->m_Label->text);
        return labels;
    };

    BuyItemReward offer;
    offer.isBuyRewardActive = true;
    popup->ShowBuyItemPanel("Sable's offer", offer);
    EXPECT_FALSE(popup->m_ViewPanel->IsActive()) << "with no item drawn there is nothing to offer";
    EXPECT_FALSE(GameplayUtils::OnPause());

    source->rewardItemWeapon = ItemsManager::Instance()->GetItem(322);
    // The discount is the share of the price that is still paid: 15 * 0.4 = 6, the price named in
    // the message below.
    source->discountValue = 0.4f;
    // Enough to pay the 6, so if the click further down still bought the Shirt, the money would
    // drop.
    PlayerInfoManager::SetMoney(100);
    popup->ShowBuyItemPanel("Sable's offer", offer);
    EXPECT_TRUE(popup->m_ViewPanel->IsActive());
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"Sable's offer", "Shirt", "The price is 6. Wanna buy it?"}));
    EXPECT_TRUE(popup->buyButton->GetObject().IsActive());

    // Confirming without a click on the buy button turns the offer down, and closing the panel
    // lets the game run again.
    popup->Confirm(); // declined
    EXPECT_FALSE(GameplayUtils::OnPause());
    UniversalReward money;
    money.MoneyReward = 100;
    popup->Show(money);
    EXPECT_FALSE(popup->buyButton->GetObject().IsActive()) << "the declined offer's button stays away";
    // Calls the handler directly, since a hidden button could still carry the old offer. Show just
    // displays the reward and pays nothing, so the money must be exactly the 100 set above.
    popup->buyButton->click();
    EXPECT_EQ(PlayerInfoManager::Money(), 100) << "and buys nothing";
    popup->Confirm();
}

} // namespace
} // namespace Game
