#include "items/stats/stat_bar.h"
#include "items/stats/stat_text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using StatDisplayTest = GameTest;

constexpr std::string_view barJson = R"({"name": "Bar", "StatBar": {"Fill": "Fill:Image", "Value": "Value:StatText",
  "fillAmountPercent": 0.5, "LossColor": [1, 0, 0, 1]},
  "children": [{"name": "Fill", "Image": {}}, {"name": "Value", "Text": {}, "StatText": {}}]})";

TEST_F(StatDisplayTest, TheBarFillsItsShareAndItsNumberKeepsWithinTheMaximum)
{
    const Ref<StatBar> bar = Build<StatBar>(barJson);
    RunFrames();
    const Ref<Text> number = bar->Value->GetComponent<Text>();
    struct Case {
        float max, current;
        float shownMax;
        std::string number;
        float fill;
    };
    // A maximum of 0 keeps the one shown; the number has no decimals.
    for (const Case& c : {Case{0, 50, 100, "50", 0.25f}, Case{200, 250, 200, "200", 0.5f}, Case{200, -5, 200, "0", 0},
                          Case{40, 10.4f, 40, "10", 0.13f}}) {
        bar->Setup(c.max, c.current);
        EXPECT_EQ(bar->max, c.shownMax) << c.current;
        EXPECT_EQ(number->text, c.number) << c.current;
        EXPECT_NEAR(bar->Fill->fillAmount, c.fill, 1e-6) << c.current;
    }
}

TEST_F(StatDisplayTest, AChangeWhileHiddenBlinksOnceShown)
{
    const Ref<StatBar> bar = Build<StatBar>(barJson);
    RunFrames();
    bar->GetObject().SetActive(false);
    bar->OnChanged(-10);
    RunFrames(30);
    bar->GetObject().SetActive(true);
    RunFrames();
    EXPECT_NE(bar->Fill->color, bar->BarColor) << "blinking as it appears";
    RunSeconds(1);
    EXPECT_EQ(bar->Fill->color, bar->BarColor) << "and only once";

    bar->DoBlink = false;
    bar->OnChanged(-10);
    RunFrames();
    EXPECT_EQ(bar->Fill->color, bar->BarColor) << "a bar told not to blink";
}

TEST_F(StatDisplayTest, ASlowNumberRedrawsOnItsTimerAndOneWithoutALabelSwitchesOff)
{
    const Ref<StatText> slow =
        Build<StatText>(R"({"Text": {}, "StatText": {"DoSlowUpdate": true, "SlowUpdateRate": 0.5}})");
    RunFrames();
    slow->current = 42;
    RunSeconds(0.3);
    EXPECT_EQ(slow->GetComponent<Text>()->text, "");
    RunSeconds(0.3);
    EXPECT_EQ(slow->GetComponent<Text>()->text, "42");

    const Ref<StatText> bare = Build<StatText>(R"({"StatText": {}})");
    RunFrames();
    bare->SetCurrent(3);
    EXPECT_TRUE(TakeError("Can't find Text"));
    EXPECT_FALSE(bare->IsEnabled());
}

} // namespace
} // namespace Game
