/*
 * Checks how game time, real time and steps relate when the game is paused, slowed, reloaded or
 * held up. Watch records the delta seen by each kind of hook, and the tests compare those records
 * and the Time counters before and after running simulated frames. Game time follows the scale;
 * unscaled time does not.
 */
#include "tests/support/scene_test.h"

#include "platform/scene/time.h"

using namespace Platform;

namespace {

/// Notes the delta time its hooks see.
class Watch : public Component {
public:
    std::vector<float> stepDeltas;
    std::vector<float> frameDeltas;

private:
    void OnStep() override { stepDeltas.push_back(Time::Delta()); }
    void OnFrame() override { frameDeltas.push_back(Time::Delta()); }
};

using TimeTest = SceneTest;

TEST_F(TimeTest, APauseStopsStepsAndGameTimeButNotFramesOrRealTime)
{
    const Ref<Watch> watch = Make<Watch>();
    RunFrames(3);
    EXPECT_EQ(watch->stepDeltas, std::vector<float>(watch->stepDeltas.size(), Time::step));
    EXPECT_EQ(watch->frameDeltas.back(), static_cast<float>(frameSeconds));

    Time::SetScale(0);
    const int steps = Time::StepCount();
    const float gameTime = Time::Now();
    const float realTime = Time::Unscaled();
    const size_t frames = watch->frameDeltas.size();
    RunSeconds(1);
    EXPECT_EQ(Time::StepCount(), steps);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_NEAR(Time::Unscaled() - realTime, 1, 1e-3);
    // Frames go on at 60 to the second during a pause, though each sees a delta of 0.
    ASSERT_EQ(watch->frameDeltas.size(), frames + 60);
    EXPECT_EQ(watch->frameDeltas.back(), 0);
    EXPECT_NEAR(Time::UnscaledDelta(), frameSeconds, 1e-6);
}

TEST_F(TimeTest, TheScaleSurvivesALoadThatRestartsTheSceneClock)
{
    Mount("scenes/yard.json", R"({"children": [{"name": "Shed"}]})");
    Time::SetScale(0.5f);
    RunSeconds(2);
    // Two real seconds at half speed make one second of game time.
    EXPECT_NEAR(Time::SinceSceneLoad(), 1, 1e-3);

    Scenes::Load("Yard");
    RunFrames();
    ASSERT_EQ(Scenes::MainName(), "Yard");
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_NEAR(Time::SinceSceneLoad(), frameSeconds / 2, 1e-4);
    // Only the scene's clock restarted. Game time keeps the 1 second from before the load and adds
    // two frames at half speed, which is one whole frameSeconds.
    EXPECT_NEAR(Time::Now(), 1 + frameSeconds, 1e-4);

    // A negative or non-finite scale is reported as an error and leaves the former one in force.
    for (const float wrong : {-1.0f, NAN, INFINITY}) {
        Time::SetScale(wrong);
        EXPECT_TRUE(TakeError("the time scale cannot be"));
        EXPECT_EQ(Time::Scale(), 0.5f);
    }
}

TEST_F(TimeTest, ASuspensionCountsInRealTimeButDoesNotFloodTheGameWithSteps)
{
    RunFrames();
    const float gameTime = Time::Now();
    const int steps = Time::StepCount();
    // A single frame that lasts 30 seconds, as after the game was suspended.
    RunFrames(1, 30);
    EXPECT_NEAR(Time::UnscaledDelta(), 30, 1e-3);
    // Of those 30 seconds game time takes 0.2 at most, and no more than 10 steps are run to catch
    // up.
    EXPECT_LE(Time::Now() - gameTime, 0.2f + 1e-4f);
    EXPECT_LE(Time::StepCount() - steps, 10);
}

} // namespace
