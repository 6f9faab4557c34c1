/*
 * Runs a timed benchmark, turns the mean score into a quality level and records in the profile
 * that this was done. While that record is missing, the menu's manager starts the scene loader on
 * its own object. The groups of tests run one after another, and the tests inside a group run side
 * by side, each measuring in its own steps or frames. A finished test reports through
 * EndTestingEvent to EndTest, which keeps the score and then waits, starts the next group or stops
 * early on a low mean. Conclude is the single exit: it sets the quality, sends the analytics event
 * and decides between the menu and the result panel.
 */
#include "core/quality/performance_detecting.h"

#include "core/profile/base_profile.h"
#include "core/quality/quality_manager.h"
#include "platform/animation/animator.h"
#include "platform/device/device.h"
#include "platform/device/thread_pool.h"
#include "platform/math/random.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text.h"
#include "shell/adverts/ads_manager.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/flow/load_scene_controller.h"
#include "shell/panels/menu_panel_manager.h"

#include <numeric>
#include <regex>

namespace Game {

REGISTER_CLASS(PerformanceTest, Component);
REGISTER_CLASS(CPUTest, PerformanceTest);
REGISTER_CLASS(FpsTest, PerformanceTest);
REGISTER_CLASS(InstantiateTest, PerformanceTest);
REGISTER_CLASS(PerformanceDetecting, DebugPanel);
REGISTER_CLASS(PerformanceDetectingManager, Component);

namespace {

// PerformanceDetectingManager::OnStart reads this flag under the same enum name; until it is
// stored, each start of the menu loads the benchmark again.
void StorePerformanceDetected()
{
    BaseProfile::StoreValue(true, EnumName(SystemSettingsList::PerformanceDetected));
}

/// The processor test's workload on one text, on a thread of its own: the text is its own, so nothing is shared.
int ReplaceAll(std::string text)
{
    // The order matters, because each pass works on the output of the one before: the tags written
    // by the first three are what the fourth turns into bars, and the fifth joins them. For
    // example "tHaNxtHat" becomes "<4>x<4>", then "|x|", then "-", so the function returns 1.
    static const std::array<std::pair<const char*, const char*>, 5> replacements{{
        {"tHa[Nt]", "<4>"},
        {"aND|caN|Ha[DS]|WaS", "<3>"},
        {"a[NSt]|BY", "<2>"},
        {"<[^>]*>", "|"},
        {"\\|[^|][^|]*\\|", "-"},
    }};
    for (const auto& [pattern, replacement] : replacements)
        text = std::regex_replace(text, std::regex(pattern), replacement);
    return static_cast<int>(text.size());
}

} // namespace

// Builds a new vector on each call, so the cost of constructing the nine strings falls inside the
// time CPUTest measures.
std::vector<std::string> Variants::variantsCopy()
{
    return {
        "agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
        "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
        "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct",
    };
}

void PerformanceTest::Describe(TypeInfo<PerformanceTest>& type)
{
    type.Field("IsNotReturnResults", &PerformanceTest::IsNotReturnResults)
        .Field("DetectingTime", &PerformanceTest::DetectingTime)
        .Field("Result", &PerformanceTest::Result)
        .Property("IsEnd", &PerformanceTest::IsEnd);
}

void PerformanceTest::CallEndTestingEvent(float result, PerformanceTest* test)
{
    // Must be set before the event is raised: EndTest looks for tests of the group with IsEnd
    // still false, and would otherwise count the reporting test as one to wait for.
    IsEnd = true;
    EndTestingEvent(result, test);
}

// The processor.

void CPUTest::Describe(TypeInfo<CPUTest>& type)
{
    type.Field("count", &CPUTest::count);
}

// Drops the samples of any earlier run, so the mean covers this run alone. OnStep does nothing
// until isInit is set here.
void CPUTest::Init()
{
    timer = DetectingTime;
    results.clear();
    absLeadTime = 0;
    isInit = true;
}

void CPUTest::OnStep()
{
    if (!isInit || IsEnd)
        return;
    const Stopwatch watch;
    // With the default count of 100 this gives 27 rounds a step; the fraction is cut off, so a
    // count below 4 gives none.
    const int repeats = static_cast<int>(count * 0.27f);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        // The workload's text is empty: reading standard input would hang a first run started from a terminal.
        std::string text = std::regex_replace(std::string(), std::regex(">.*\n|\n"), "");
        ThreadPool::Run([text = std::move(text)] { ReplaceAll(text); });
        const std::vector<std::string> variants = Variants::variantsCopy();
    }
    // The stopwatch is read on the stepping thread, so the sample covers building the regex,
    // handing over the tasks and copying the variants.
    t = static_cast<float>(watch.ElapsedMilliseconds());
    results.push_back(t);
    // The start value is 0.0 and not 0 because std::accumulate sums in the type of that argument;
    // an int would cut the fraction off at each addition. The sample was added just above, so the
    // size is at least 1.
    absLeadTime = std::accumulate(results.begin(), results.end(), 0.0) / static_cast<double>(results.size());
    timer -= Time::Delta();
    // The check comes after the sample, so even a DetectingTime of zero yields one measurement.
    // Clearing isInit first keeps later steps from ending the test again.
    if (timer <= 0) {
        isInit = false;
        EndTesting();
    }
}

void CPUTest::EndTesting()
{
    // Each millisecond of mean step time costs two points: 10 ms scores 80 and 25 ms scores 50.
    // There is no lower bound, so 60 ms gives -20 and pulls the group's mean down.
    Result = static_cast<float>(100 - 2 * absLeadTime);
    Log::Info("CPUTest {}", Result);
    CallEndTestingEvent(Result, this);
}

// The frame rate.

void FpsTest::Describe(TypeInfo<FpsTest>& type)
{
    type.Field("MaxFps", &FpsTest::MaxFps);
}

void FpsTest::Init()
{
    isInit = true;
    timer = DetectingTime;
}

void FpsTest::OnFrame()
{
    if (!isInit)
        return;
    const float delta = Time::Delta();
    timer -= delta;
    if (timer <= 0) {
        isInit = false;
        // The rate is the number of frames counted before this one over the configured time: 150
        // frames in 3 s make 50. This value, and not the running mean kept in fps, goes into the
        // score.
        absFps = static_cast<float>(fpsCounter) / DetectingTime;
        EndTesting();
    }
    ++fpsCounter;
    // A frame with no elapsed time would divide by zero, and the infinity would then stay in
    // sumFps for good.
    if (delta > 0) {
        sumFps += 1 / delta;
        fps = sumFps / static_cast<float>(fpsCounter);
    }
}

void FpsTest::EndTesting()
{
    // MaxFps is the rate worth 100 points. With the default 58, a rate of 50 scores about 86, and
    // 60 scores about 103, as nothing caps it.
    Result = absFps * 100 / MaxFps;
    CallEndTestingEvent(Result, this);
}

// Making objects.

void InstantiateTest::Describe(TypeInfo<InstantiateTest>& type)
{
    type.Field("InstantiateObjects", &InstantiateTest::InstantiateObjects)
        .Field("InstantiatePoints", &InstantiateTest::InstantiatePoints)
        .Field("MaxObjectOnScene", &InstantiateTest::MaxObjectOnScene)
        .Field("InstantiateObjectsCount", &InstantiateTest::InstantiateObjectsCount)
        .Field("Counter", &InstantiateTest::Counter);
}

void InstantiateTest::Init()
{
    IsEnd = false;
    started = true;
    timer = DetectingTime / InstantiateObjectsCount;
    Counter = timer < Time::step ? Time::step / timer : 1;
    count = 0;
}

void InstantiateTest::OnStep()
{
    if (IsEnd || (!started && Counter <= 0))
        return;
    if (timer <= 0)
        for (int made = 0; made < static_cast<int>(Counter); ++made)
            if (!TryInstantiate())
                Result -= 10;
    timer -= Time::step;
    if (static_cast<float>(count) >= InstantiateObjectsCount)
        EndTesting();
}

// Copies a random sample to a random point and returns false if either list is empty, the chosen
// entry is unset or no copy was made.
bool InstantiateTest::TryInstantiate()
{
    if (InstantiateObjects.empty() || InstantiatePoints.empty())
        return false;
    // Both lookups rely on Range never returning its upper bound, since an index equal to the size
    // would be out of range.
    const Ref<Object>& sample = InstantiateObjects[Random::Range(0, static_cast<int>(InstantiateObjects.size()))];
    const Ref<Object>& place = InstantiatePoints[Random::Range(0, static_cast<int>(InstantiatePoints.size()))];
    if (!sample || !place)
        return false;
    const Ref<Object> copy = Instantiate(sample, {.position = place->Position(), .rotation = place->Rotation()});
    if (!copy)
        return false;
    // The name is the number of copies made before this one, so the first is called "0".
    copy->SetName(std::to_string(count));
    ++count;
    ObjectsInScene.push_back(copy);
    // Checked after the push: with the default limit of 30, the 31st copy removes the oldest and
    // leaves 30. The entry is popped even when its object is already gone, or it would take up a
    // place in the queue.
    if (static_cast<float>(ObjectsInScene.size()) > MaxObjectOnScene) {
        if (const Ref<Object> oldest = ObjectsInScene.front())
            Destroy(*oldest);
        ObjectsInScene.pop_front();
    }
    return true;
}

void InstantiateTest::EndTesting()
{
    CallEndTestingEvent(Result, this);
    Log::Info("{} {}", GetObject().Name(), Result);
}

// The benchmark.

void PerformanceDetecting::TestGroup::Describe(TypeInfo<TestGroup>& type)
{
    type.Field("Name", &TestGroup::Name).Field("PerformanceTests", &TestGroup::PerformanceTests);
}

// Result and Concluded are read live from the running state, and Result is not a number until the
// first counted score arrives.
void PerformanceDetecting::Describe(TypeInfo<PerformanceDetecting>& type)
{
    type.Field("ResultToUltraQuality", &PerformanceDetecting::ResultToUltraQuality)
        .Field("ResultToHighQuality", &PerformanceDetecting::ResultToHighQuality)
        .Field("ResultToMidQuality", &PerformanceDetecting::ResultToMidQuality)
        .Field("ResultToLowQuality", &PerformanceDetecting::ResultToLowQuality)
        .Field("MinRam", &PerformanceDetecting::MinRam)
        .Field("TestGroups", &PerformanceDetecting::TestGroups)
        .Field("ResultPanel", &PerformanceDetecting::ResultPanel)
        .Field("MainMenuLoader", &PerformanceDetecting::MainMenuLoader)
        .Field("BonusGameLoader", &PerformanceDetecting::BonusGameLoader)
        .Field("ProgressBar", &PerformanceDetecting::ProgressBar)
        .Field("ProgressText", &PerformanceDetecting::ProgressText)
        .Field("Test", &PerformanceDetecting::Test)
        .Field("IsDebug", &PerformanceDetecting::IsDebug)
        .Method("PlayAnyway", &PerformanceDetecting::PlayAnyway)
        .Method("PlayBonusGame", &PerformanceDetecting::PlayBonusGame)
        .Property("Result", &PerformanceDetecting::CalcResult)
        .Property("Concluded", &PerformanceDetecting::testEnd);
}

void PerformanceDetecting::OnDebugGui()
{
    if (!IsDebug)
        return;
    // Large enough to read off a phone held by a tester at arm's length.
    constexpr float textSize = 60;
    constexpr float shadowSize = 62;
    constexpr float shadowOffset = 2;
    const auto line = [&](const std::string& text) {
        DebugGui::ShadowedLabel(text, textSize, Color::white, shadowSize, Color::black, shadowOffset);
    };
    DebugGui::Window({}, {15, 60, 500, 200}, [&] {
        line(fmt::format("Result: {}", CalcResult()));
        // Counts the scores kept, so a finished test marked IsNotReturnResults does not show up
        // here.
        line(fmt::format("Test ended: {}", testResults.size()));
        line("RAM: " + (Test ? Test->text : std::string()));
    });
}

void PerformanceDetecting::Init()
{
    startTesting = true;
    const int memory = Device::Facts().memoryMib;
    if (Test)
        Test->SetText(fmt::format("{} MB", memory));
    // Too little memory skips the tests altogether. A score of 0 is above none of the default
    // thresholds, so Conclude takes its slowest branch.
    if (MinRam > memory) {
        Conclude(0);
        return;
    }
    index = 0;
    detectingTotal = 0;
    // Tests of a group run at the same time, so a group lasts as long as its longest test, and the
    // groups add up: one with 3 s and 5 s followed by one with 4 s gives 9 s.
    for (const TestGroup& group : TestGroups) {
        float longest = 0;
        for (const Ref<PerformanceTest>& test : group.PerformanceTests)
            if (test)
                longest = std::max(longest, test->DetectingTime);
        detectingTotal += longest;
    }
    detectingTime = detectingTotal;
    if (ProgressBar)
        ProgressBar->SetMax(std::max(detectingTotal, 0.001f));
    StartTestGrop();
}

// The plain mean of the counted scores, so 80 and 60 give 70. Without any score it returns a NaN,
// for which each comparison in the callers is false.
float PerformanceDetecting::CalcResult() const
{
    if (testResults.empty())
        return std::numeric_limits<float>::quiet_NaN();
    float sum = 0;
    for (const auto& [test, score] : testResults)
        sum += score;
    return sum / static_cast<float>(testResults.size());
}

void PerformanceDetecting::StartTestGrop()
{
    // A mean that is not a number, before any score, is not below Mid either.
    const bool goodSoFar = !(CalcResult() < ResultToMidQuality);
    // Reached with no groups left or after a low mean. With no score at all, the NaN passes none
    // of the thresholds in Conclude.
    if (index >= static_cast<int>(TestGroups.size()) || !goodSoFar) {
        Conclude(CalcResult());
        return;
    }
    for (const Ref<PerformanceTest>& test : TestGroups[index].PerformanceTests) {
        if (!test)
            continue;
        // None of the tests' Init methods raises the event, so EndTest cannot run in the middle of
        // this loop.
        test->Init();
        test->EndTestingEvent.Add(this, &PerformanceDetecting::EndTest);
    }
}

void PerformanceDetecting::EndTest(float result, PerformanceTest* test)
{
    // After an early conclusion, tests of the same group may still be running; their late reports
    // must not change the index or conclude a second time.
    if (testEnd)
        return;
    if (!test->IsNotReturnResults)
        testResults.emplace_back(test, result);
    const std::vector<Ref<PerformanceTest>>& tests = TestGroups[index].PerformanceTests;
    const bool waiting =
        std::ranges::any_of(tests, [](const Ref<PerformanceTest>& other) { return other && !other->IsEnd; });
    // Keeps waiting only while the mean could still count as good. If the first of two tests
    // scores 40 against a Mid threshold of 50, the code falls through, and StartTestGrop sees the
    // low mean and concludes with 40.
    if (waiting && !(CalcResult() < ResultToMidQuality))
        return;
    ++index;
    StartTestGrop();
}

void PerformanceDetecting::Conclude(float res)
{
    testEnd = true;
    detectingTime = 0;
    struct Verdict {
        const char* name;
        int value;
        int level;
    };
    std::optional<Verdict> verdict;
    // Tried from the top down with strict comparisons, so with the defaults exactly 70 is Mid, not
    // High. Low and too slow both use the Mid level; they differ in the event name and in what
    // follows.
    if (res > ResultToUltraQuality)
        verdict = Verdict{"QUltra", 4, QualityManager::UltraQualityLevelIndex};
    else if (res > ResultToHighQuality)
        verdict = Verdict{"QHigh", 3, QualityManager::HighQualityLevelIndex};
    else if (res > ResultToMidQuality)
        verdict = Verdict{"QMid", 2, QualityManager::MidQualityLevelIndex};
    else if (res > ResultToLowQuality)
        verdict = Verdict{"QLow", 2, QualityManager::MidQualityLevelIndex};
    const Verdict chosen = verdict.value_or(Verdict{"QToSlow", 2, QualityManager::MidQualityLevelIndex});
    // Passing false leaves out the waiting panel and the engine switch. The level is saved, and
    // QualityManager::OnStart applies it when a scene with that manager starts.
    QualityManager::ChangeQuality(chosen.level, false);
    if (IAnalyticsManager* analytics = BaseAnalyticsManager::Instance())
        analytics->SendEvent(AnalyticEventActionType::P, chosen.name, chosen.value);
    Log::Info("Benchmark score {}: {}", res, chosen.name);
    // The flag is not stored on this path, so the benchmark stays due until the player picks
    // PlayAnyway.
    if (!verdict) {
        if (ResultPanel)
            ResultPanel->SetActive(true);
        return;
    }
    StorePerformanceDetected();
    if (ResultPanel)
        ResultPanel->SetActive(false);
    if (MainMenuLoader)
        MainMenuLoader->Load();
}

void PerformanceDetecting::OnStep()
{
    if (startTesting)
        ShowProgress();
}

// Progress follows the clock and not the tests: with 4.5 s left of 6 s it shows 25%. Conclude sets
// the remaining time to zero, which makes the next step show the end state.
void PerformanceDetecting::ShowProgress()
{
    detectingTime -= Time::Delta();
    if (detectingTime <= 0) {
        if (ProgressText)
            ProgressText->SetText("100%");
        if (ProgressBar) {
            ProgressBar->SetValueSilently(ProgressBar->Max());
            ProgressBar->GetObject().SetActive(false);
        }
        // Leaving here also keeps the division below from running when detectingTotal is zero, as
        // it is after the memory check fails.
        return;
    }
    const float fraction = 1 - detectingTime / detectingTotal;
    if (ProgressBar)
        ProgressBar->SetValueSilently(ProgressBar->Max() * fraction);
    if (ProgressText)
        ProgressText->SetText(fmt::format("{}%", static_cast<int>(fraction * 100)));
}

// Accepts the level Conclude already set. Storing the flag is what stops the menu from sending the
// player back here.
void PerformanceDetecting::PlayAnyway()
{
    if (ResultPanel)
        ResultPanel->SetActive(false);
    StorePerformanceDetected();
    AdsManager::ShowFullscreenAd();
    if (MainMenuLoader)
        MainMenuLoader->Load();
}

// Unlike PlayAnyway, this leaves the flag unstored, so the next start of the menu still leads to
// the benchmark.
void PerformanceDetecting::PlayBonusGame()
{
    if (ResultPanel)
        ResultPanel->SetActive(false);
    AdsManager::ShowFullscreenAd();
    if (BonusGameLoader)
        BonusGameLoader->Load();
}

void PerformanceDetectingManager::Describe(TypeInfo<PerformanceDetectingManager>& type)
{
    type.Field("MenuPanelManager", &PerformanceDetectingManager::MenuPanelManager);
}

void PerformanceDetectingManager::OnStart()
{
    // A fresh profile has no such value and reads as false, which is what starts the first run.
    if (BaseProfile::ResolveValue(EnumName(SystemSettingsList::PerformanceDetected), false))
        return;
    // The first panel is hidden and its reference cleared before the loader on this same object is
    // started.
    if (MenuPanelManager) {
        if (MenuPanelManager->FirstOpen)
            MenuPanelManager->FirstOpen->GetObject().SetActive(false);
        MenuPanelManager->FirstOpen = {};
    }
    if (const Ref<LoadSceneController> loader = GetComponent<LoadSceneController>())
        loader->Load();
}

} // namespace Game
