/*
 * Checks the quality settings and the benchmark that picks them. Most tests write a level or a raw
 * profile value, then read it back through QualityManager, Graphics or the stored preference text.
 * This tells apart a value that is only corrected on reading from one that is also written back.
 * The benchmark tests put FixedTest objects in place of real measurements, so the scores are known
 * beforehand and the verdict, the stored level and the number of groups started can be compared
 * exactly.
 */
#include "core/profile/base_profile.h"
#include "core/quality/performance_detecting.h"
#include "core/quality/quality_manager.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/ui/controls/slider.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using QualityTest = GameTest;

TEST_F(QualityTest, EachLevelStoresItsDistanceDetailAndTraffic)
{
    struct Case {
        QualityLvls level;
        int stored, farClip, shaderLod;
        float renderScale;
        int traffic;
    };
    // The two counts differ from each other and from Low's 3, so a level that wrote its own count,
    // or mixed the two up, would show.
    BaseProfile::StoreValue(7, "MaxCountVehicles");
    BaseProfile::StoreValue(8, "MaxCountPedestrians");
    // Low has to come last: it overwrites both stored counts with 3, while the three levels above
    // it leave the 7 alone.
    for (const Case& c : {Case{QualityLvls::Ultra, 9, 650, 900, 1, 7}, Case{QualityLvls::High, 8, 450, 800, 1, 7},
                          Case{QualityLvls::Mid, 7, 250, 700, 1, 7}, Case{QualityLvls::Low, 6, 180, 600, 0.75f, 3}}) {
        QualityManager::ChangeQuality(c.level, false);
        EXPECT_EQ(QualityManager::QualityLevel(), c.stored);
        EXPECT_EQ(QualityManager::QualityLvl(), c.level);
        EXPECT_EQ(QualityManager::FarClipPlane(), c.farClip);
        EXPECT_EQ(Graphics::ShaderLod(), c.shaderLod);
        EXPECT_EQ(Graphics::RenderScale(), c.renderScale);
        EXPECT_EQ(QualityManager::CountVehicles(), c.traffic);
    }
    // Low overwrote the stored counts, and a higher level keeps the 3s.
    QualityManager::ChangeQuality(QualityLvls::High, false);
    // Pedestrians were stored as 8 and are not read inside the loop, so this 3 shows that Low
    // lowered both counts and not just the vehicles.
    EXPECT_EQ(QualityManager::CountPedestrians(), 3);
}

TEST_F(QualityTest, AStrangeLevelCountsAsLowAndCountsStayInTheirBounds)
{
    // Setting the bare number is enough for the level to read as Low; ChangeQuality below goes
    // further and replaces the stray 42 with 6, the number Low is stored under.
    QualityManager::SetQualityLevel(42);
    EXPECT_EQ(QualityManager::QualityLvl(), QualityLvls::Low);
    QualityManager::ChangeQuality(42, false);
    EXPECT_EQ(QualityManager::QualityLevel(), 6);
    EXPECT_EQ(QualityManager::FarClipPlane(), 180);

    // Counts are held between 3 and 10: 2 is raised to 3, 12 is cut to 10, and 6 passes unchanged.
    for (const auto& [asked, stored] : {std::pair{2, 3}, {12, 10}, {6, 6}}) {
        QualityManager::SetCountVehicles(asked);
        EXPECT_EQ(QualityManager::CountVehicles(), stored) << asked;
    }
}

TEST_F(QualityTest, ADamagedSettingIsReadAsTheNearestTheSettingsOffer)
{
    struct Case {
        int storedFarClip, farClip;
        float storedSensitivity, sensitivity;
        int storedCount, count;
    };
    // Each row holds a stored and an expected value for distance (180 to 650), sensitivity (0.2 to
    // 3) and count (3 to 10). Zero and negative values go to the lower end, huge ones to the upper
    // end, and the last row lies inside all three ranges and must come back untouched.
    for (const Case& c :
         {Case{0, 180, 0, 0.2f, 0, 3}, Case{-40, 180, -2, 0.2f, -50, 3},
          Case{100000, 650, 1e30f, 3, std::numeric_limits<int>::max(), 10}, Case{300, 300, 1.5f, 1.5f, 7, 7}}) {
        // Writing straight to the profile goes past setters such as SetCountVehicles, which would
        // have limited the value before it was stored.
        BaseProfile::StoreValue(c.storedFarClip, "FarClipPlane");
        BaseProfile::StoreValue(c.storedSensitivity, "cameraSensitivity");
        BaseProfile::StoreValue(c.storedCount, "MaxCountVehicles");
        BaseProfile::StoreValue(c.storedCount, "MaxCountPedestrians");
        EXPECT_EQ(QualityManager::FarClipPlane(), c.farClip) << c.storedFarClip;
        EXPECT_EQ(QualityManager::CameraSensitivity(), c.sensitivity) << c.storedSensitivity;
        EXPECT_EQ(QualityManager::CountVehicles(), c.count) << c.storedCount;
        EXPECT_EQ(QualityManager::CountPedestrians(), c.count) << c.storedCount;
    }
    // Started on a damaged distance, the game sees the nearest one offered and keeps it.
    BaseProfile::StoreValue(0, "FarClipPlane");
    Make<QualityManager>();
    RunFrames();
    // The raw preference is read here because the getter would answer 180 even if the damaged 0
    // were still stored.
    EXPECT_EQ(Preferences::GetString("v1_3_FarClipPlane"), R"({"$content":180,"$type":"System.Int32"})");
}

TEST_F(QualityTest, TheEngineLevelFollowsBehindTheWaitingPanel)
{
    const Ref<WaitingPanelController> waiting = Build<WaitingPanelController>(
        R"({"WaitingPanelController": {"PanelWaiting": "Panel"}, "children": [{"name": "Panel", "active": false}]})");
    // The engine starts at 6, a level other than the 8 that High asks for, so the moment of the
    // switch can be seen.
    Graphics::SetQualityLevel(6);
    QualityManager::ChangeQuality(QualityLvls::High, true);
    RunSeconds(1.9);
    EXPECT_EQ(Graphics::QualityLevel(), 6);
    EXPECT_TRUE(waiting->PanelWaiting->IsActive());
    // 1.9 + 0.2 = 2.1 seconds after the call: the engine level changes between these two checks,
    // while the panel already covers the screen. One more second is enough for the panel to be
    // gone.
    RunSeconds(0.2);
    EXPECT_EQ(Graphics::QualityLevel(), 8);
    RunSeconds(1);
    EXPECT_FALSE(waiting->PanelWaiting->IsActive());
}

TEST_F(QualityTest, OnlyThePlayersOwnChoiceMarksTheSettingsAsCustom)
{
    Screen::Resize({1920, 1080});
    QualityManager::SaveCurrentResolutionAsDefault(); // once a process, when the first manager is made
    Screen::Resize(Screen::defaultSize);
    // Three quarters of the saved size: 1920 * 0.75 = 1440 and 1080 * 0.75 = 810.
    EXPECT_EQ(QualityManager::ReducedResolution().width, 1440);
    EXPECT_EQ(QualityManager::ReducedResolution().height, 810);
    Make<QualityManager>();
    RunFrames();

    const Ref<QualitySlider> distance = Build<QualitySlider>(
        R"({"QualitySlider": {}, "children": [{"name": "Slider", "Slider": {"changed": "../.ChangeValue"}}]})");
    RunFrames();
    // The slider has taken its starting value by now, and that must not count as a choice of the
    // player; only the SetValue below does.
    EXPECT_EQ(distance->slider->GetValue(), 180);
    EXPECT_FALSE(QualityManager::CustomQualitySettings());
    // The distance is stored as a whole number and the fraction is dropped, not rounded: 400.7
    // becomes 400.
    distance->slider->SetValue(400.7f);
    EXPECT_EQ(QualityManager::FarClipPlane(), 400);
    EXPECT_TRUE(QualityManager::CustomQualitySettings());
    EXPECT_EQ(Preferences::GetString("v1_3_CustomSettings"), R"({"$content":true,"$type":"System.Boolean"})");
}

/// A test that reports the score it is given when its group starts.
class FixedTest : public PerformanceTest {
public:
    // Starting only raises a flag. The score goes out when the test body calls EndTesting, so the
    // body decides when each group finishes.
    void Init() override { started = true; }
    void EndTesting() override { CallEndTestingEvent(Result, this); }
    bool started = false;
};

TEST_F(QualityTest, TheBenchmarkPicksALevelFromTheMeanOfItsGroups)
{
    struct Case {
        std::vector<std::vector<float>> groups;
        std::string verdict;
        int level;
        bool detected;
        int groupsRun;
    };
    // In the third row the groups average 80 and (40 + 80) / 2 = 60, and both have to run before
    // the verdict.
    const std::vector<Case> cases{
        {{{96}}, "QUltra", 9, true, 1},         {{{95}}, "QHigh", 8, true, 1},      // the thresholds are strict
        {{{80}, {40, 80}}, "QMid", 7, true, 2}, {{{45}, {90}}, "QLow", 7, true, 1}, // below Mid, the rest is not run
        {{{10}}, "QToSlow", 7, false, 1},
    };
    for (const Case& c : cases) {
        // Clears the level and the PerformanceDetected mark that the previous row stored, which
        // would otherwise be read as this row's result.
        Preferences::Reset();
        const Ref<PerformanceDetecting> benchmark = Make<PerformanceDetecting>();
        benchmark->ResultPanel = Object::Create("Result");
        benchmark->ResultPanel->SetActive(false);
        std::vector<std::vector<Ref<FixedTest>>> tests;
        for (const std::vector<float>& scores : c.groups) {
            PerformanceDetecting::TestGroup group;
            tests.emplace_back();
            for (const float score : scores) {
                const Ref<FixedTest> test = Make<FixedTest>();
                test->Result = score;
                group.PerformanceTests.push_back(test);
                tests.back().push_back(test);
            }
            benchmark->TestGroups.push_back(group);
        }
        benchmark->Init();
        // Finishing the last test of a group may start the next group, so the started flag is read
        // only when the loop reaches each test. Groups that the benchmark gave up on are never
        // started and are passed over.
        for (const auto& group : tests)
            for (const Ref<FixedTest>& test : group)
                if (test->started)
                    test->EndTesting();
        int run = 0;
        // The first test stands for its whole group.
        for (const auto& group : tests)
            run += group.front()->started ? 1 : 0;
        EXPECT_TRUE(Logged(c.verdict)) << c.verdict;
        EXPECT_EQ(QualityManager::QualityLevel(), c.level) << c.verdict;
        EXPECT_EQ(BaseProfile::ResolveValue("PerformanceDetected", false), c.detected) << c.verdict;
        EXPECT_EQ(benchmark->ResultPanel->IsActiveSelf(), !c.detected) << c.verdict;
        EXPECT_EQ(run, c.groupsRun) << c.verdict;
    }
}

TEST_F(QualityTest, ADeviceShortOfMemoryIsNotMeasured)
{
    Device::Facts().memoryMib = 512;
    const Ref<PerformanceDetecting> benchmark = Make<PerformanceDetecting>();
    const Ref<FixedTest> test = Make<FixedTest>();
    benchmark->TestGroups.push_back({"Processor", {test}});
    RunFrames();
    EXPECT_FALSE(test->started);
    EXPECT_TRUE(Logged("QToSlow"));
    // The facts were changed in place, so the small figure must not stay for whatever runs next.
    Device::Facts().memoryMib = 4096;
}

} // namespace
} // namespace Game
