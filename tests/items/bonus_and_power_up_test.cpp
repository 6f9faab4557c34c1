/*
 * Checks two rewards that depend on stored progress: the daily bonus sequence and a power-up that
 * is bought, used, paused and cooled down. The fixture makes the counters first, then a scene with
 * one power-up and the shop. Tests move game time with RunSeconds and the calendar with
 * Calendar::Advance, then compare the live fields with the values kept in the profile.
 */
#include "core/profile/base_profile.h"
#include "items/bonus/daily_bonus.h"
#include "items/catalogue/item_kinds.h"
#include "items/counters/player_info_manager.h"
#include "items/equipping/stuff_manager.h"
#include "items/shop/shop_info_panels.h"
#include "items/shop/shop_manager.h"
#include "shell/toolkit/discrete_slider.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class BonusAndPowerUpTest : public GameTest {
protected:
    BonusAndPowerUpTest()
    {
        Make<PlayerInfoManager>("Counters");
        Build(R"({"name": "Items", "StuffManager": {}, "children": [
            {"name": "Catalogue", "ItemsManager": {}, "children": [
                {"name": "Rush", "GameItemPowerUp": {"ID": 511, "Type": "PowerUp", "Duration": 60, "Cooldawn": 600,
                 "ShopVariables": {"price": 10}}}]},
            {"name": "Shop", "ShopManager": {}}
        ]})");
        rush = FindInScenes<GameItemPowerUp>();
    }

    Ref<GameItemPowerUp> rush;
};

TEST_F(BonusAndPowerUpTest, ADamagedBonusIndexStartsTheSequenceAgain)
{
    // Two bonuses make 0 and 1 the usable indexes, so one value below that range and two above it
    // must all read as 0. Paying bonus 0 then brings 5 money and stores 1 as the next index.
    for (const int stored : {-3, 7, 99}) {
        BaseProfile::StoreValue(stored, "BonusIndex");
        const Ref<DailyBonusesManager> calendar = Build<DailyBonusesManager>(
            R"({"name": "Calendar", "DailyBonusesManager": {"Bonuses": [{"Money": 5}, {"Gems": 1}]}})");
        EXPECT_EQ(calendar->currentBonusIndex, 0) << stored;
        calendar->ProceedCurrentBonus();
        EXPECT_EQ(BaseProfile::ResolveValue<int>("BonusIndex", -1), 1);
        EXPECT_EQ(PlayerInfoManager::Money(), 5);
        // Money and the old calendar go before the next pass, so each damaged index is judged from
        // the same start.
        PlayerInfoManager::SetMoney(0);
        Destroy(calendar->GetObject());
        RunFrames();
    }
}

TEST_F(BonusAndPowerUpTest, APowerUpCountsDownInStepsAndGoesOnCooldown)
{
    ShopManager::Instance()->Give(rush, false);
    EXPECT_EQ(rush->RemainingDuration, 60);
    EXPECT_TRUE(rush->CanBeEquiped()) << "never on cooldown once bought";
    rush->Activate();
    // Ten seconds hold three whole steps, 60 - 3 * 3 = 51; the tenth second is not taken off until
    // its step is complete.
    RunSeconds(10);
    EXPECT_EQ(rush->RemainingDuration, 51) << "three steps of three seconds";
    EXPECT_EQ(BaseProfile::ResolveValue<int>("duration511", 0), 51);
    rush->Pause();
    RunSeconds(10);
    EXPECT_EQ(rush->RemainingDuration, 51) << "the shop holds it";
    rush->Continue();
    // The 51 seconds left are 17 steps of three, so 60 seconds run the power-up out and begin its
    // cooldown.
    RunSeconds(60);
    EXPECT_FALSE(rush->isActive);
    EXPECT_TRUE(StuffManager::ActivePowerUps.empty());
    EXPECT_FALSE(rush->CanBeEquiped()) << "on cooldown";
    rush->UpdateItem();
    EXPECT_LE(rush->RemainingDuration, 0) << "not refilled before the cooldown is over";
    // One second more than the 600 of the cooldown, after which UpdateItem may refill the
    // duration.
    Calendar::Advance(TimeSpan::FromSeconds(601));
    rush->UpdateItem();
    EXPECT_EQ(rush->RemainingDuration, 60);
}

TEST_F(BonusAndPowerUpTest, APowerUpWhoseTimersWereClearedReadsThemAsZero)
{
    ShopManager::Instance()->Give(rush, false);
    BaseProfile::ClearValue("duration511");
    BaseProfile::ClearValue("cdStart511");
    rush->UpdateItem();
    EXPECT_EQ(rush->RemainingDuration, 60) << "a start long past is no cooldown, so it refills";
    EXPECT_TRUE(rush->CanBeEquiped());
}

TEST_F(BonusAndPowerUpTest, ThePowerUpPanelsTimeRangeIsEveryOwnedDuration)
{
    const Ref<ShopInfoPanelPowerUp> panel =
        Build(
            R"({"name": "Panel", "children": [{"name": "Time", "DiscreteSlider": {}}, {"name": "Cooldown", "DiscreteSlider": {}}],
                  "ShopInfoPanelPowerUp": {"Type": "PowerUp", "RemainingTimeSlider": "Time", "RemainingCooldownSlider": "Cooldown"}})")
            ->GetComponent<ShopInfoPanelPowerUp>();
    // The range is the owned count times 60, so 3 owned give 180. None owned gives a tiny positive
    // range instead of an empty one, while the cooldown range stays at 600.
    for (const auto& [owned, range] : {std::pair{3, 180.0f}, {1, 60.0f}, {0, 1e-3f}}) {
        ShopManager::SetBIValue(rush->ID, owned, false);
        panel->ShowInfo(rush);
        EXPECT_FLOAT_EQ(panel->RemainingTimeSlider->MaxValue(), range) << owned << " owned";
        EXPECT_FLOAT_EQ(panel->RemainingCooldownSlider->MaxValue(), 600);
    }
}

} // namespace
} // namespace Game
