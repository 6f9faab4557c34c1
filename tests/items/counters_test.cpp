/*
 * Checks the player's counters and the levelling built on them: limits, VIP bonuses, when a value
 * reaches the profile, who hears a change, and what a new game keeps. The fixture owns one
 * PlayerInfoManager, which the tests change through its own methods and read back through the
 * static getters or the stored keys. Loading and unloading the "Game" scene matters too, because
 * the lifetime totals listen only between the two.
 */
#include "core/profile/base_profile.h"
#include "items/counters/level_manager.h"
#include "items/counters/player_info_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class CountersTest : public GameTest {
protected:
    CountersTest() : counters(Make<PlayerInfoManager>("Counters")) {}

    // Reads the profile and not the live counter, so a test can tell a written value from one
    // still only in memory. The fallback of -1 marks a key that was never stored.
    static int Stored(PlayerInfoType type) { return BaseProfile::ResolveValue(PlayerInfoManager::KeyOf(type), -1); }

    Ref<PlayerInfoManager> counters;
};

TEST_F(CountersTest, AFreshProfileStartsAtTheInitialValuesAndWritesThem)
{
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(Preferences::GetString("v1_3_LvLPlayerInfo"), R"({"$content":1,"$type":"System.Int32"})");
    EXPECT_EQ(Stored(PlayerInfoType::TotalExchangedGems), 0);
}

TEST_F(CountersTest, ChangesStayInRangeAndTheVipBonusGoesThroughSinglePrecision)
{
    struct Case {
        PlayerInfoType type;
        int start, vip, amount;
        bool bonus;
        int expected;
    };
    // The first four rows hit a limit: 2'146'999'500 + 1000 would be 2'147'000'500 and stops at
    // 2'147'000'000, and 10 - 30 stops at 0. The gems row with the bonus gains 5 on 100 at VIP
    // level 5. In the last row a float cannot hold 20'000'001, as it has only 24 significant bits,
    // so the amount becomes 20'000'000 even without a VIP level.
    const Case cases[] = {
        {PlayerInfoType::Money, 2'146'999'500, 0, 1000, false, 2'147'000'000},
        {PlayerInfoType::Gems, 10, 0, -30, false, 0},
        {PlayerInfoType::LvL, 49, 0, 7, false, 50},
        {PlayerInfoType::VipLvL, 4, 0, 9, false, 5},
        {PlayerInfoType::Money, 100, 1, 15, true, 116},       // 15 + 1.5, truncated
        {PlayerInfoType::Money, 100, 1, -15, true, 84},       // a loss grows too
        {PlayerInfoType::Experience, 0, 5, 1000, true, 2000}, // 20 % a level
        {PlayerInfoType::Gems, 0, 5, 100, true, 105},
        {PlayerInfoType::Money, 0, 0, 20'000'001, true, 20'000'000},
    };
    for (const Case& c : cases) {
        // The VIP level is set before the start value because one row tests VipLvL itself, and
        // there the start of 4 must replace the 0.
        counters->SetInfoValue(PlayerInfoType::VipLvL, c.vip);
        counters->SetInfoValue(c.type, c.start);
        counters->ChangeInfoValue(c.type, c.amount, c.bonus);
        EXPECT_EQ(counters->GetInfoValue(c.type), c.expected) << EnumName(c.type) << " " << c.amount;
    }
    // At VIP level 2 money earns 10 % a level, so 1000 brings 200 extra; experience at level 3
    // earns 3 * 20 = 60 %.
    counters->SetInfoValue(PlayerInfoType::VipLvL, 2);
    EXPECT_EQ(counters->GetVipAmount(PlayerInfoType::Money, 1000), 200);
    EXPECT_EQ(counters->GetVipMult(PlayerInfoType::Experience, 3), 60);
}

TEST_F(CountersTest, RisesAreWrittenByTheirStepAndEverythingWhenAskedWithTheMarkFollowingFalls)
{
    // A rise of 999 since the last write stays in memory, and one more makes the 1000 at which
    // money is written.
    counters->ChangeInfoValue(PlayerInfoType::Money, 999);
    EXPECT_EQ(Stored(PlayerInfoType::Money), 0);
    counters->ChangeInfoValue(PlayerInfoType::Money, 1);
    EXPECT_EQ(Stored(PlayerInfoType::Money), 1000);

    counters->ChangeInfoValue(PlayerInfoType::Money, -500);
    EXPECT_EQ(Stored(PlayerInfoType::Money), 1000) << "falls wait for the next write of everything";
    counters->SaveAllInfoValues();
    EXPECT_EQ(Stored(PlayerInfoType::Money), 500);

    // Gems written at 40, spent to 10 and written; a gain of 5 must reach the store at once again.
    counters->SetInfoValue(PlayerInfoType::Gems, 40);
    // If the mark stayed at 40, the later rise to 15 would still lie below it and would not be
    // written.
    counters->SetInfoValue(PlayerInfoType::Gems, 10);
    counters->SaveAllInfoValues();
    counters->ChangeInfoValue(PlayerInfoType::Gems, 5);
    EXPECT_EQ(Stored(PlayerInfoType::Gems), 15);
}

TEST_F(CountersTest, ListenersHearEveryChangeAndTheLifetimeTotalsFollowGains)
{
    std::vector<int> heard;
    counters->AddOnValueChangedEvent(PlayerInfoType::Money, counters.Get(), [&](int value) { heard.push_back(value); });
    // Setting the value it already has still calls the listener, which is why the list begins with
    // 0.
    counters->SetInfoValue(PlayerInfoType::Money, 0);
    counters->ChangeInfoValue(PlayerInfoType::Money, 300);
    EXPECT_EQ(heard, (std::vector<int>{0, 300}));

    Scenes::loaded("Game", LoadMode::Replace); // subscribes the totals
    // Only the gain of 50 counts towards the total: the 300 came before the totals were
    // subscribed, and the 200 is a loss.
    counters->ChangeInfoValue(PlayerInfoType::Money, -200);
    counters->ChangeInfoValue(PlayerInfoType::Money, 50);
    counters->SetInfoValue(PlayerInfoType::Gems, PlayerInfoManager::UniversalMaxValue);
    counters->ChangeInfoValue(PlayerInfoType::Gems, 30);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 50);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 1'000'000) << "the total stops at its maximum";

    Scenes::unloaded("Game");
    // This change to 151 must not reach the list, which ends at 150.
    counters->ChangeInfoValue(PlayerInfoType::Money, 1);
    EXPECT_EQ(heard, (std::vector<int>{0, 300, 100, 150})) << "unloading the city drops the listeners";
}

TEST_F(CountersTest, ANewGameKeepsTheLifetimeTotalsAndGivesBackEveryGemReceived)
{
    Scenes::loaded("Game", LoadMode::Replace);
    // 50 gems come in and 30 go out. Spent and exchanged gems are added as negative amounts, so
    // their totals run below zero.
    counters->ChangeInfoValue(PlayerInfoType::Gems, 50);
    counters->ChangeInfoValue(PlayerInfoType::Gems, -30);
    counters->AddSpendGems(-30);
    counters->ChangeInfoValue(PlayerInfoType::Money, 700);
    counters->AddExchangedGems(-4);
    counters->SetInfoValue(PlayerInfoType::LvL, 7);
    counters->SaveAllInfoValues();

    // The new game starts with 50 gems, all that were received, not the 20 that were left. The
    // received money and spent gems survive, but the exchanged total returns to 0.
    PlayerInfoManager::ClearPlayerInfo();
    EXPECT_EQ(PlayerInfoManager::Gems(), 50);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::TotalSpentGems(), -30);
    EXPECT_EQ(PlayerInfoManager::TotalExchangedGems(), 0);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 700);
}

TEST_F(CountersTest, ExperienceClimbsTheCurveWithAPointALevel)
{
    const Ref<LevelManager> levels = Make<LevelManager>("Levels");
    // Each level adds 10 % to the threshold and drops the fraction before the next: 1000, 1100,
    // 1210, 1331, 1464. Cutting once at the end would give 2593 for level 10 instead of 2591.
    const std::pair<int, int> thresholds[] = {{1, 1100}, {2, 1210}, {3, 1331}, {10, 2591}, {20, 6715}, {50, 117087}};
    for (const auto& [level, threshold] : thresholds)
        EXPECT_EQ(levels->CalculateExpForLvl(level, 1000), threshold) << level;
    EXPECT_EQ(levels->ExpForNextLevel, 1100);

    counters->SetInfoValue(PlayerInfoType::Experience, 1000);
    // 4000 points pay for three levels: less 1100, 1210 and 1331 they leave 359, short of the 1464
    // that level 4 asks for.
    levels->AddExperience(3000, false);
    EXPECT_EQ(PlayerInfoManager::Level(), 4);
    EXPECT_EQ(PlayerInfoManager::Experience(), 359);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 3);
    EXPECT_EQ(levels->ExpForNextLevel, 1464);

    counters->SetInfoValue(PlayerInfoType::VipLvL, 5);
    counters->SetInfoValue(PlayerInfoType::Experience, 0);
    levels->AddExperience(-50, true);
    EXPECT_EQ(PlayerInfoManager::Level(), 4) << "a loss never lowers the level";
    // The loss before left the experience at 0, so 1600 - 1464 = 136 remains after the step to
    // level 5.
    levels->AddExperience(800, true); // 1600 with the bonus
    EXPECT_EQ(PlayerInfoManager::Level(), 5);
    EXPECT_EQ(PlayerInfoManager::Experience(), 136);

    counters->SetInfoValue(PlayerInfoType::LvL, 50);
    // The threshold belongs to a level, so the test sets it together with the new level before
    // adding exactly that much.
    levels->ExpForNextLevel = levels->CalculateExpForLvl(50, 1000);
    levels->AddExperience(117087, false);
    EXPECT_EQ(PlayerInfoManager::Level(), 50);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 5) << "the last level still grants points";
}

} // namespace
} // namespace Game
