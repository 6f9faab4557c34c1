/*
 * Checks that presses, axes and touches last as long as the code reading them needs. Frames and
 * steps run at different rates, so JumpCounter counts a press separately in both. Virtual buttons
 * are driven through VirtualInput or ButtonHandler, while DeviceFeed stands for the hardware,
 * whose input shows in Devices once a frame runs.
 */
#include "platform/input/button_handler.h"
#include "platform/input/devices.h"
#include "platform/input/virtual_input.h"
#include "tests/support/scene_test.h"

using namespace Platform;

namespace {

class JumpCounter : public Component {
public:
    int inFrames = 0;
    int inSteps = 0;

private:
    void OnFrame() override { inFrames += VirtualInput::GetButtonDown("Jump"); }
    void OnStep() override { inSteps += VirtualInput::GetButtonDown("Jump"); }
};

using InputTest = SceneTest;

} // namespace

TEST_F(InputTest, APressIsSeenOnceInFramesAndOnceInStepsAtAnyFrameRate)
{
    // A short frame may contain no step and a long one several; the press must be neither missed
    // nor counted twice.
    for (const double seconds : {1.0 / 240, 1.0 / 60, 1.0 / 12}) {
        const auto counter = Make<JumpCounter>();
        for (int press = 0; press < 7; ++press) {
            VirtualInput::Press("Jump");
            RunFrames(1, seconds);
            VirtualInput::Release("Jump");
            RunFrames(6, seconds);
        }
        EXPECT_EQ(counter->inFrames, 7) << seconds;
        EXPECT_EQ(counter->inSteps, 7) << seconds;
    }
}

TEST_F(InputTest, APressDuringAPauseDoesNotReachTheStepsAfterIt)
{
    const auto counter = Make<JumpCounter>();
    Time::SetScale(0);
    VirtualInput::Press("Jump");
    // Jump stays held for both frames, but its going down counts in the first alone.
    RunFrames(2);
    Time::SetScale(1);
    RunSteps(3);
    EXPECT_EQ(counter->inFrames, 1);
    EXPECT_EQ(counter->inSteps, 0);
}

TEST_F(InputTest, AnAxisStaysWithItsFirstOwner)
{
    VirtualAxis first;
    VirtualAxis second;
    first.Register("Lean");
    second.Register("Lean");
    // The second registration reports an error, taken here because it is expected; from then on
    // `second` has no effect on the axis.
    EXPECT_TRUE(TakeError("Lean"));
    first.Set(0.5f);
    second.Set(1);
    second.Unregister();
    EXPECT_EQ(VirtualInput::GetAxis("Lean"), 0.5f);
    first.Unregister();
    EXPECT_EQ(VirtualInput::GetAxis("Lean"), 0);
}

TEST_F(InputTest, HidingAHandlerReleasesOnlyWhatItHolds)
{
    const auto hidden = Make<ButtonHandler>();
    const auto other = Make<ButtonHandler>();
    hidden->Press("Aim");
    hidden->Press("Fire");
    other->Press("Fire");
    // `other` does not hold Aim, so its release changes nothing. Fire is held by both and stays
    // down when `hidden` lets go.
    other->Release("Aim");
    EXPECT_TRUE(VirtualInput::GetButton("Aim"));

    hidden->GetObject().SetActive(false);
    RunFrames();
    EXPECT_TRUE(VirtualInput::GetButtonUp("Aim"));
    EXPECT_FALSE(VirtualInput::GetButton("Aim"));
    EXPECT_TRUE(VirtualInput::GetButton("Fire"));
}

TEST_F(InputTest, ATapShorterThanAFrameStillLastsOne)
{
    // Down and up arrive before a frame runs. They are spread over two, Began and then Ended, and
    // the touch is gone in the third.
    DeviceFeed::TouchDown(4, {10, 10});
    DeviceFeed::TouchUp(4);
    DeviceFeed::SetKey(Key::Escape, true);
    DeviceFeed::SetKey(Key::Escape, false);

    RunFrames();
    ASSERT_EQ(Devices::Touches().size(), 1u);
    EXPECT_EQ(Devices::Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Devices::ConsumeBackKey());
    EXPECT_FALSE(Devices::ConsumeBackKey());

    RunFrames();
    EXPECT_EQ(Devices::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Devices::KeyUp(Key::Escape));
    RunFrames();
    EXPECT_TRUE(Devices::Touches().empty());
}

TEST_F(InputTest, TheMouseIsAFingerOnlyWhileThePointerIsFree)
{
    for (const bool captured : {false, true}) {
        Devices::SetPointerCaptured(captured);
        DeviceFeed::SetKey(Key::MouseLeft, true);
        RunFrames();
        EXPECT_EQ(Devices::Touches().size(), captured ? 0u : 1u);
        DeviceFeed::ReleaseAll();
        // One frame shows the touch as ended, the next removes it.
        RunFrames(2);
        EXPECT_FALSE(Devices::KeyHeld(Key::MouseLeft));
        EXPECT_TRUE(Devices::Touches().empty());
    }
}
