/*
 * Checks how numbers are shortened or sorted into ranges for analytics, and how events are sent
 * through the adapters. The sending test builds the adapters and an event table, sends the same
 * events twice and reads the outcome from the log and from the stored send records.
 */
#include "shell/analytics/analytics_controller.h"
#include "shell/analytics/analytics_events.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using AnalyticsTest = GameTest;

TEST(AnalyticsNumbers, RangesAndShortNumbers)
{
    // A range leaves out its lower bound and includes its upper one, so 20 gives "0-20" and 60
    // gives "30-60". Whatever fits no range, -5 as well as 75, ends up in "60+".
    const std::vector<int> bounds{0, 20, 30, 60};
    struct Case {
        int value;
        std::string range;
    };
    for (const Case& c : {Case{25, "20-30"}, Case{20, "0-20"}, Case{75, "60+"}, Case{-5, "60+"}, Case{60, "30-60"}})
        EXPECT_EQ(AnalyticsController::GetRangeFromArray(c.value, bounds), c.range) << c.value;
    EXPECT_EQ(AnalyticsController::GetRangeFromArray(5, {}), "");
    EXPECT_EQ(AnalyticsController::GetShortenedNumber(999), "999");
    // Thousands are cut off, not rounded: 1500 gives "1k".
    EXPECT_EQ(AnalyticsController::GetShortenedNumber(1500), "1k");
}

TEST_F(AnalyticsTest, GuardsSendOncePerRunOrPerInstallAndTheEngineHearsTheJoinedName)
{
    Build(R"({"GoogleAnalyticsAdapter": {}, "EngineAnalyticsAdapter": {}, "AnalyticsManager": {}})");
    Build(R"({"AnalyticsEventHelper": {"Events": [
        {"ActionType": "U", "EventLabel": "Settings", "ValueName": "Open", "Value": "Settings"},
        {"ActionType": "U", "EventLabel": "Quests", "ValueName": "Open", "Value": "Quests", "OnePerSession": true},
        {"ActionType": "GP", "EventLabel": "QuestStart", "ValueName": "Quest", "Value": "0", "OnePerLifetime": true,
         "AdditionalActions": ["Counter"]}]},
      "children": [{"name": "Counter", "TotalInvokationCounter": {"analyticActionType": "U", "analyticLabel": "Q",
                                                                  "counterPrefsKey": "QCount", "invokationRequiredGradation": [1, 2]}}]})");
    RunFrames();
    EXPECT_TRUE(Logged("Analytics event (simulated): T_Session_start"));
    // The second pass gives the guards something to hold back. QuestStart passes "7" in place of
    // the authored "0", and its additional action, the counter, still runs on the second pass
    // although the event itself may go out once; that is how grade 2 is reached.
    for (int time = 0; time < 2; ++time) {
        AnalyticsEventHelper::SendAnalyticsEvent(EventsLabels::Settings);
        AnalyticsEventHelper::SendAnalyticsEvent(EventsLabels::Quests);
        AnalyticsEventHelper::SendAnalyticsEvent(EventsLabels::QuestStart, "7");
    }
    EXPECT_TRUE(Logged("U_Open_Settings"));
    EXPECT_TRUE(Logged("U_Open_Quests"));
    EXPECT_TRUE(Logged("GP_Quest_7"));
    // The stored key joins the same parts as the logged name, but without underscores.
    EXPECT_TRUE(AnalyticsController::WasSendAlready("GPQuest7")) << "once per install is stored";
    EXPECT_FALSE(AnalyticsController::WasSendAlready("UOpenQuests")) << "once per run is not";
    EXPECT_TRUE(Logged("U_Q_1"));
    EXPECT_TRUE(Logged("U_Q_2")) << "the counter's second call reaches the second grade";
}

} // namespace
} // namespace Game
