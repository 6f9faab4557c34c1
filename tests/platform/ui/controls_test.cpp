/*
 * Checks the ready-made controls by touching them as a player would and reading back their events,
 * layout and visible texts. Each test shows a JSON layout on a 1280 by 720 screen, records a
 * control's event, then taps, swipes or sets values. The recorded lists show both what was raised
 * and what was rightly left out, such as repeated or silent changes. Several tests set the time
 * scale to 0, because controls must work while the game is paused.
 */
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/debug_gui.h"
#include "platform/ui/inspection.h"
#include "tests/support/ui_test.h"

using namespace Platform;

namespace {

class Cheats : public DebugPanel {
public:
    int presses = 0;

private:
    void OnDebugGui() override
    {
        // Button yields whether it was pressed in this pass, so adding it up counts presses.
        DebugGui::Window("Cheats", {0, 0, 300, 200}, [&] { presses += DebugGui::Button("More money"); });
    }
};

class ControlsTest : public UiTest {
protected:
    template <class T>
    std::vector<T>& Record(Event<T>& event)
    {
        // The listener owns the list, so the returned reference is good only while the event keeps
        // that listener; read it before the canvas is destroyed.
        const auto values = std::make_shared<std::vector<T>>();
        event.Add(canvas.Get(), [values](T value) { values->push_back(value); });
        return *values;
    }

    static void Swipe(Vector2 from, Vector2 step, int frames)
    {
        Down(from);
        // One move a frame: the step sets the speed of the swipe, and step times frames its
        // length.
        for (int frame = 1; frame <= frames; ++frame)
            Move(from + step * static_cast<float>(frame));
        Up();
    }
};

} // namespace

TEST_F(ControlsTest, AButtonKeepsItsBoundCallsAndObeysItsGroup)
{
    Show(R"({"name": "Group", "WidgetGroup": {"interactable": false}, "children": [
        {"name": "Ok", "template": "ui/button", "with": {"click": {"call": "#Group.SetActive", "with": false}}}]})");
    // The group is not interactable, so the tap must not reach the bound call.
    Tap("Ok");
    EXPECT_TRUE(Named("Group").IsActive());

    Get<WidgetGroup>("Group").interactable = true;
    // Clear takes away listeners added in code; the call bound in the data remains and switches
    // the group off below, even in a pause.
    Get<Button>("Ok").click.Clear();
    Time::SetScale(0);
    Tap("Ok");
    EXPECT_FALSE(Named("Group").IsActive());
}

TEST_F(ControlsTest, ASliderOrAToggleRaisesItsEventOnlyOnChange)
{
    Show(R"({"name": "Sound", "template": "ui/toggle"})");
    Toggle& toggle = Get<Toggle>("Sound");
    const auto& flips = Record(toggle.changed);
    toggle.SetOn(true);
    toggle.SetOn(true);
    toggle.SetOnSilently(false);
    toggle.SetOn(false);
    Tap("Sound");
    // One true comes from the first SetOn and one from the tap. The second SetOn(true) changes
    // nothing, and after the silent change SetOn(false) finds the toggle already off.
    EXPECT_EQ(flips, (std::vector{true, true}));
    Destroy(canvas);

    Show(R"({"name": "Volume", "template": "ui/slider", "with": {"max": 10, "wholeNumbers": true}})");
    Slider& slider = Get<Slider>("Volume");
    const auto& heard = Record(slider.changed);
    slider.SetValue(8);
    slider.SetValue(8.2f);
    slider.SetValue(std::nanf(""));
    slider.SetMax(20);
    slider.SetMax(6);
    slider.SetValueSilently(1);
    Tap("Volume");
    // 8.2 rounds to the 8 already set, NaN is ignored, and a maximum of 20 leaves 8 alone. A
    // maximum of 6 pulls the value down to 6, and the tap in the middle of 0 to 6 gives 3.
    EXPECT_EQ(heard, (std::vector<float>{8, 6, 3}));
    EXPECT_FLOAT_EQ(AreaOf("Fill").Max().x, 640);
    EXPECT_FLOAT_EQ(AreaOf("Handle").Center().x, 640);
}

TEST_F(ControlsTest, ExactlyOneTabIsOn)
{
    Show(R"({"template": "ui/tabs", "children": [
        {"name": "First", "template": "ui/tab", "with": {"on": true}}, {"name": "Second", "template": "ui/tab"}]})");
    const auto& first = Record(Get<Toggle>("First").changed);
    const auto& second = Record(Get<Toggle>("Second").changed);
    Tap("Second");
    // A second tap on the lit tab must not turn it off, or no tab would be on.
    Tap("Second");
    EXPECT_FALSE(Named("First").Find("Lit")->IsActive());
    // The silent change turns the other tab off as well, and neither tab raises an event for it.
    Get<Toggle>("First").SetOnSilently(true);
    EXPECT_FALSE(Get<Toggle>("Second").IsOn());
    EXPECT_EQ(first, std::vector{false});
    EXPECT_EQ(second, std::vector{true});
}

TEST_F(ControlsTest, ADropdownOpensOverLaterWidgets)
{
    Show(R"({"name": "Language", "template": "ui/dropdown", "with": {"options": ["English", "Русский"]}},
            {"name": "Below", "Widget": {"anchor": "Bottom", "size": [0, 320]}, "Image": {}})");
    const auto& heard = Record(Get<Dropdown>("Language").changed);
    Tap("Language");
    Tap("Русский");
    EXPECT_EQ(heard, std::vector{1});
    // Choosing closed the list, so the chosen option is the one text left to see.
    EXPECT_EQ(Ui::VisibleTexts(), std::vector<std::string>{"Русский"});

    Tap("Language");
    // A touch outside the list closes it without choosing.
    Down({5, 5});
    Up();
    EXPECT_FALSE(Named("List").IsActive());
}

TEST_F(ControlsTest, AListCoastsAndComesToRestAtItsEndWhilePaused)
{
    Show(R"({"name": "List", "template": "ui/scroll_list", "Widget": {"size": 300}, "with": {"spacing": 0, "content": [
        {"name": "Top", "Widget": {"size": [0, 300]}, "Image": {}, "Text": {"text": "top"}},
        {"name": "End", "Widget": {"size": [0, 300]}, "Image": {}, "Text": {"text": "end"}}]}})");
    Time::SetScale(0);
    EXPECT_FALSE(Ui::ReachablePoint(Named("End")).point);
    // The finger moves 150 of the 300 pixels that the list can scroll; the rest has to come from
    // coasting.
    Swipe({640, 250}, {0, 30}, 5);
    EXPECT_LT(Get<ScrollView>("List").Progress().y, 0.7f);
    RunSeconds(2);
    // The 300-pixel view is centred on a screen 720 high, so its lower edge is at 210. End rests
    // exactly there.
    EXPECT_NEAR(AreaOf("End").y, 210, 0.1f);
    EXPECT_TRUE(Ui::ReachablePoint(Named("End")).point);

    DeviceFeed::MoveMouse({640, 360}, {});
    DeviceFeed::TurnWheel(10);
    RunFrames();
    EXPECT_EQ(Ui::VisibleTexts(), std::vector<std::string>{"top"});
}

TEST_F(ControlsTest, APagedListTurnsOnAFlickAndReturnsFromANudge)
{
    Show(R"({"name": "Pages", "template": "ui/paged_list", "Widget": {"size": 600}, "with": {"content": [
        {"name": "A", "Widget": {"size": 600}}, {"name": "B", "Widget": {"size": 600}}, {"name": "C", "Widget": {"size": 600}}]}})");
    const auto& heard = Record(Get<PagedList>("Pages").pageChanged);
    // A slow drag of 60 pixels, after which the list goes back to the first page.
    Swipe({640, 360}, {-2, 0}, 30);
    RunSeconds(1);
    EXPECT_NEAR(AreaOf("A").Center().x, 640, 0.1f);
    // Only 100 pixels on a page of 600, but in four frames: the speed turns the page.
    Swipe({640, 360}, {-25, 0}, 4);
    RunSeconds(1);
    EXPECT_NEAR(AreaOf("B").Center().x, 640, 0.1f);
    // A page beyond the end is taken as the last, 2, which is why heard ends with it.
    Get<PagedList>("Pages").GoToPage(99);
    EXPECT_EQ(heard, (std::vector{1, 2}));
}

TEST_F(ControlsTest, ADebugPanelTakesTheTouchesThatLandOnIt)
{
    Show(R"({"name": "Under", "Image": {}, "Toggle": {}})");
    const auto cheats = Make<Cheats>();
    RunFrames(2);
    // The panel's window is placed from the top of the screen while touches count from the bottom,
    // hence the subtraction.
    Down({40, 720 - 52});
    Up();
    EXPECT_EQ(cheats->presses, 1);
    EXPECT_FALSE(Get<Toggle>("Under").IsOn());
}
