/*
 * Checks how a stat bar and its number show a value, how the bar blinks on a change, and how both
 * behave when a component they need is absent. The objects are built from JSON, and frames or
 * seconds are then run so that components start, timers elapse and the animator moves on. What is
 * shown is read back from the slider, the text and the image colours.
 */
#include "items/stats/stat_bar.h"
#include "items/stats/stat_text.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using StatDisplayTest = GameTest;

// A fillAmountPercent of 0.5 means that a full bar fills half the slider, which halves the fills
// expected below. Value refers to the number on the child of that name, and the blinking image
// lies under Fill, where the tests look for it.
constexpr std::string_view barJson = R"({"name": "Bar", "Slider": {"fill": "Fill"},
  "StatBar": {"DoSetColor": true, "BarColor": [0, 0, 1, 1], "Value": "Value:StatText", "fillAmountPercent": 0.5},
  "children": [{"name": "Fill", "Widget": {}, "Image": {}, "children": [
                  {"name": "Blink", "Widget": {}, "Image": {}, "Animator": {"graph": "@graphs/stat_bar"}}]},
               {"name": "Value", "Text": {}, "StatText": {}}]})";

TEST_F(StatDisplayTest, TheBarFillsItsShareAndItsNumberKeepsWithinTheMaximum)
{
    const Ref<StatBar> bar = Build<StatBar>(barJson);
    RunFrames();
    const Ref<Text> number = bar->Value->GetComponent<Text>();
    const Ref<Slider> slider = bar->GetComponent<Slider>();
    EXPECT_EQ(bar->GetObject().Find("Fill")->GetComponent<Image>()->color, bar->BarColor) << "tinted";
    // One call of Setup and what is shown after it: the number as text and the slider's position
    // from 0 to 1.
    struct Case {
        float max, current;
        float shownMax;
        std::string number;
        float fill;
    };
    // A maximum of 0 keeps the one shown; the number has no decimals.
    for (const Case& c : {Case{0, 50, 100, "50", 0.25f}, Case{200, 250, 200, "200", 0.5f}, Case{200, -5, 200, "0", 0},
                          Case{40, 10.4f, 40, "10", 0.13f}}) {
        // The cases run on one bar, so order counts: the first relies on the initial maximum of
        // 100, and 50 / 100 * 0.5 = 0.25. A current of 250 is held to 200 and fills 0.5, and -5 is
        // raised to 0. The last shows "10" but fills from the unrounded value: 10.4 / 40 * 0.5 =
        // 0.13.
        bar->Setup(c.max, c.current);
        EXPECT_EQ(bar->max, c.shownMax) << c.current;
        EXPECT_EQ(number->text, c.number) << c.current;
        EXPECT_NEAR(slider->GetValue(), c.fill, 1e-6) << c.current;
    }
}

TEST_F(StatDisplayTest, AChangeBlinksInTheBarsColourAndOneWhileHiddenBlinksOnceShown)
{
    const Ref<StatBar> bar = Build<StatBar>(barJson);
    RunFrames();
    const Ref<Image> blink = bar->GetObject().Find("Fill/Blink")->GetComponent<Image>();
    const auto flashing = [&] { return bar->BlinkingAnimator->CurrentState().IsName("Flash"); };
    bar->OnChanged(-10);
    // A few frames let the animator enter its Flash state before it is asked.
    RunFrames(3);
    EXPECT_TRUE(flashing());
    // The animation drives the alpha, so the colour is compared with alpha set to 1 and the alpha
    // is checked by itself.
    EXPECT_EQ(blink->color.WithAlpha(1), bar->BarColor);
    EXPECT_GT(blink->color.a, 0);
    RunSeconds(1);
    EXPECT_FALSE(flashing());
    EXPECT_EQ(blink->color.a, 0);

    bar->GetObject().SetActive(false);
    // The request is kept while the bar is hidden, together with its red, and is played once the
    // bar appears. The second run of one second shows that it was then used up.
    bar->BlinkRed();
    RunFrames(30);
    bar->GetObject().SetActive(true);
    RunFrames(3);
    EXPECT_TRUE(flashing()) << "blinking as it appears";
    EXPECT_EQ(blink->color.WithAlpha(1), (Color{1, 0, 0, 1}));
    RunSeconds(1);
    EXPECT_FALSE(flashing()) << "and only once";

    bar->DoBlink = false;
    bar->OnChanged(-10);
    RunFrames(3);
    EXPECT_FALSE(flashing()) << "a bar told not to blink";
}

TEST_F(StatDisplayTest, ABarWithoutItsPartsSaysWhatIsMissing)
{
    const Ref<StatBar> bare = Build<StatBar>(R"({"StatBar": {"DoSetColor": true}})");
    // Both missing parts are reported, not just the first, and the bar disables itself.
    EXPECT_TRUE(TakeError("Can't find Slider"));
    EXPECT_TRUE(TakeError("Can't find blinkingAnimator"));
    EXPECT_FALSE(bare->IsEnabled());
    bare->Blink(Color::white); // nothing to blink with
}

TEST_F(StatDisplayTest, ASlowNumberRedrawsOnItsTimerAndOneWithoutALabelSwitchesOff)
{
    const Ref<StatText> slow =
        Build<StatText>(R"({"Text": {}, "StatText": {"DoSlowUpdate": true, "SlowUpdateRate": 0.5}})");
    RunFrames();
    // The value is written straight to the field, so it takes the timer to show it. With a rate of
    // 0.5 nothing appears after 0.3 seconds, and at 0.6 the first redraw has happened.
    slow->current = 42;
    RunSeconds(0.3);
    EXPECT_EQ(slow->GetComponent<Text>()->text, "");
    RunSeconds(0.3);
    EXPECT_EQ(slow->GetComponent<Text>()->text, "42");

    const Ref<StatText> bare = Build<StatText>(R"({"StatText": {}})");
    RunFrames();
    // With no Text to write to, setting a value must not fail; the component reports the lack and
    // disables itself.
    bare->SetCurrent(3);
    EXPECT_TRUE(TakeError("Can't find Text"));
    EXPECT_FALSE(bare->IsEnabled());
}

} // namespace
} // namespace Game
