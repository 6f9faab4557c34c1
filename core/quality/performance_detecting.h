#pragma once

#include "core/game.h"
#include "platform/ui/debug_gui.h"

namespace Platform {
class Slider;
class Text;
} // namespace Platform

namespace Game {

class LoadSceneController;
class MenuPanelManager;
class PerformanceTest;

/// Raised once by a test with its score.
using CalcOfResults = Event<float, PerformanceTest*>;

/// One measurement of the first-run benchmark, scoring about 0 to 100.
class PerformanceTest : public Component {
public:
    static void Describe(TypeInfo<PerformanceTest>& type);

    virtual void Init() = 0;
    virtual float GetResult() { return Result; }
    virtual void EndTesting() = 0;
    void CallEndTestingEvent(float result, PerformanceTest* test);

    bool IsEnd = false;
    bool IsNotReturnResults = false; ///< its score is not counted
    float DetectingTime = 3;         ///< seconds
    float Result = 100;
    CalcOfResults EndTestingEvent;
};

/// Times a text workload each step, and gives work to the thread pool.
class CPUTest : public PerformanceTest {
public:
    static void Describe(TypeInfo<CPUTest>& type);

    void Init() override;
    void EndTesting() override;

    float count = 100;

private:
    void OnStep() override;

    bool isInit = false;
    float timer = 0;
    float t = 0;
    std::vector<double> results; ///< milliseconds a step
    double absLeadTime = 0;
};

/// Counts frames.
class FpsTest : public PerformanceTest {
public:
    static void Describe(TypeInfo<FpsTest>& type);

    void Init() override;
    void EndTesting() override;

    float MaxFps = 58;

private:
    void OnFrame() override;

    float timer = 0;
    float sumFps = 0;
    int fpsCounter = 0;
    float fps = 0;
    float absFps = 0;
    bool isInit = false;
};

/// Fills the scene with copies while the others measure.
class InstantiateTest : public PerformanceTest {
public:
    static void Describe(TypeInfo<InstantiateTest>& type);

    void Init() override;
    void EndTesting() override;

    std::vector<Ref<Object>> InstantiateObjects;
    std::vector<Ref<Object>> InstantiatePoints;
    float MaxObjectOnScene = 30;
    float InstantiateObjectsCount = 60;
    float Counter = 0; ///< copies a step; leave 0 in data, or it runs before its group

private:
    void OnStep() override;
    bool TryInstantiate();

    float timer = 0;
    std::deque<Ref<Object>> ObjectsInScene; ///< oldest first
    int count = 0;
    bool started = false;
};

/// The patterns of the processor test.
struct Variants {
    static std::vector<std::string> variantsCopy();
};

/// The benchmark scene: runs the groups of tests in turn, picks a quality level from the mean score and returns to the
/// menu, or offers a slow device the choice of playing anyway. With `IsDebug` a small window shows how it goes.
class PerformanceDetecting : public DebugPanel {
public:
    struct TestGroup {
        static void Describe(TypeInfo<TestGroup>& type);

        std::string Name;
        std::vector<Ref<PerformanceTest>> PerformanceTests;
    };

    static void Describe(TypeInfo<PerformanceDetecting>& type);

    void Init();
    void StartTestGrop();
    void EndTest(float result, PerformanceTest* test);
    float CalcResult() const;
    void Conclude(float res);
    void ShowProgress();
    void PlayAnyway();
    void PlayBonusGame();

    float ResultToUltraQuality = 95;
    float ResultToHighQuality = 70;
    float ResultToMidQuality = 50;
    float ResultToLowQuality = 20;
    int MinRam = 600; ///< megabytes
    std::vector<TestGroup> TestGroups;
    Ref<Object> ResultPanel;
    Ref<LoadSceneController> MainMenuLoader;
    Ref<LoadSceneController> BonusGameLoader;
    Ref<Slider> ProgressBar;
    Ref<Text> ProgressText;
    Ref<Text> Test; ///< the memory size
    bool IsDebug = false;

private:
    void OnStart() override { Init(); }
    void OnStep() override;
    void OnDebugGui() override;

    float detectingTime = 0;
    float detectingTotal = 0;
    int index = 0;
    std::vector<std::pair<PerformanceTest*, float>> testResults;
    bool testEnd = false;
    bool startTesting = false;
};

/// In the menu: sends a device that has never been measured to the benchmark.
class PerformanceDetectingManager : public Component {
public:
    static void Describe(TypeInfo<PerformanceDetectingManager>& type);

    Ref<Game::MenuPanelManager> MenuPanelManager;

private:
    void OnStart() override;
};

} // namespace Game
