/*
 * Builds small scenes from JSON, works the shell's UI components and adverts through their public
 * calls, and checks what then shows on the objects. Time moves only when a test runs frames, so a
 * check that depends on a component's own update follows RunFrames or RunSeconds. An inactive
 * object often serves as the witness: an event or a call switches it on, and the test reads
 * whether it is active.
 */
#include "core/timing/main_thread_executer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "shell/adverts/ads_manager.h"
#include "shell/toolkit/discrete_slider.h"
#include "shell/toolkit/tab_view.h"
#include "shell/views/ui_descriptor.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using ToolkitTest = GameTest;

TEST_F(ToolkitTest, TheSteppedSliderLightsWholeCellsAndTellsOnlyOfNewCounts)
{
    // One cell is named while ten are asked for, so nine copies join it; with Heard that makes the
    // 11 children counted below. Heard begins inactive and is switched on by the change event,
    // which leaves a trace that can be read and cleared.
    const Ref<DiscreteSlider> slider = Build<DiscreteSlider>(R"({"DiscreteSlider": {"m_VisibleMaxValue": 10,
      "m_Cells": ["Cell"], "m_onValueChanged": "Heard.Activate", "m_Effect": {"m_Transition": "ColorTint",
      "m_ColorTintData": {"m_ActivateColor": "#ff0000", "m_DeactivateColor": "#0000ff"}}},
      "children": [{"name": "Cell", "Image": {}}, {"name": "Heard", "active": false}]})");
    RunFrames();
    const Ref<Object> heard = slider->GetObject().Find("Heard");
    EXPECT_EQ(slider->GetObject().Children().size(), 11U) << "the first cell is copied up to ten";

    struct Case {
        float value;
        int lit;
        bool told;
    };
    // The order matters, since told depends on the count left by the case before. 0.21 makes 2.1
    // cells, so 2; 0.24 makes 2.4 and 0.25 makes 2.5, both still 2, so nothing is told; 0.35 makes
    // 3.5, so 4; 7 is clamped to 1 and lights all ten.
    for (const Case& c : {Case{0.21f, 2, true}, Case{0.24f, 2, false}, Case{0.25f, 2, false}, Case{0.35f, 4, true},
                          Case{7, 10, true}}) {
        heard->SetActive(false);
        slider->SetValue(c.value);
        EXPECT_EQ(slider->VisibleValue(), c.lit) << c.value; // halves round to even
        EXPECT_EQ(heard->IsActiveSelf(), c.told) << c.value;
    }
    EXPECT_EQ(slider->Value(), 1) << "clamped to the range";
    // The other way round, 3 of 10 cells over a range up to 1 give 0.3.
    slider->SetVisibleValue(3);
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    // Its effect draws the cells: lit up to the count, unlit after it.
    const std::vector<Ref<Image>>& cells = slider->CellImages();
    ASSERT_EQ(cells.size(), 10U);
    // Indices start at zero: with three lit, [2] is the last lit cell and [3] the first unlit one.
    EXPECT_EQ(cells[2]->color, Color(1, 0, 0, 1));
    EXPECT_EQ(cells[3]->color, Color(0, 0, 1, 1));
    // Counted afresh, 0.3 of 2 would come to about 1.5 cells, so a count of 3 is the one kept from
    // before.
    slider->SetMaxValue(2); // no redraw and no new count until the value changes
    EXPECT_EQ(slider->VisibleValue(), 3);
}

TEST_F(ToolkitTest, ATabGroupLightsTheCurrentTabOrTheOneWhosePageShows)
{
    // PageB is the page that shows, yet A is expected to be lit first: with m_AutoControlTabs off
    // the pages have no say and the current tab, index 0, decides.
    const Ref<TabViewController> tabs = Build<TabViewController>(R"({"TabViewController": {"m_AutoControlTabs": false,
      "m_AutoReset": false, "m_tabViewButtons": [{"m_TabViewButton": "A", "m_ObserveObject": "PageA"},
                                                 {"m_TabViewButton": "B", "m_ObserveObject": "PageB"}]},
      "children": [{"name": "A", "TabViewButton": {"m_Selected": "Lit"}, "children": [{"name": "Lit"}]},
                   {"name": "B", "TabViewButton": {"m_Selected": "Lit"}, "children": [{"name": "Lit"}]},
                   {"name": "PageA", "active": false}, {"name": "PageB"}]})");
    RunFrames();
    const auto lit = [&](std::string_view tab) {
        return tabs->GetObject().Find(std::string(tab) + "/Lit")->IsActiveSelf();
    };
    EXPECT_TRUE(lit("A"));
    tabs->SetCurrentTab(1);
    EXPECT_FALSE(lit("A"));
    EXPECT_TRUE(lit("B"));

    // From here the pages decide. Tab 1 was the last one set, so A can be lit only because PageA
    // now shows.
    tabs->m_AutoControlTabs = true;
    tabs->GetObject().Find("PageA")->SetActive(true);
    tabs->GetObject().Find("PageB")->SetActive(false);
    RunFrames();
    EXPECT_TRUE(lit("A"));
    EXPECT_FALSE(lit("B"));
}

TEST_F(ToolkitTest, AdvertsArePacedInRealTime)
{
    Make<MainThreadExecuter>();
    Make<AdsController>();
    RunSeconds(1); // both adverts load
    EXPECT_TRUE(AdsManager::IsFullscreenReady()) << "the clocks begin 20 s in the past";
    EXPECT_FALSE(AdsManager::IsRewardReady()) << "a rewarded advert waits 10 s more";
    AdsManager::ShowFullscreenAd();
    EXPECT_FALSE(AdsManager::IsFullscreenReady());
    // With the second before, 10.5 s have passed, just beyond the 10 s that the rewarded advert
    // waits.
    RunSeconds(9.5);
    EXPECT_TRUE(AdsManager::IsRewardReady());
}

TEST_F(ToolkitTest, ATooltipOpensTowardsTheMiddleClosesByItselfAndDoesNotComeBackWithItsHud)
{
    // Entry and Corner sit in opposite quarters of the canvas, so the tooltip has to open in
    // opposite directions. The Tooltip object stays active throughout; what opens and closes is
    // its Box.
    const Ref<Object> hud = Build(R"({"Canvas": {}, "children": [
        {"name": "Entry", "Widget": {"anchor": "BottomRight", "pivot": [0.5, 0.5], "at": [-100, 100], "size": 80}},
        {"name": "Corner", "Widget": {"anchor": "TopLeft", "pivot": [0.5, 0.5], "at": [60, -60], "size": 40}},
        {"name": "Tooltip", "Widget": {"pivot": [0.5, 0.5], "size": [400, 64], "ignoreLayout": true},
         "UIDescriptor": {"Container": "Box", "DescriptionText": "Box:Text"},
         "children": [{"name": "Box", "active": false, "Widget": {}, "Text": {}}]}]})");
    const Ref<UIDescriptor> tooltip = hud->Find("Tooltip")->GetComponent<UIDescriptor>();
    const Ref<Object> box = tooltip->GetObject().Find("Box");
    const auto area = [&](const Ref<Object>& object) { return object->GetComponent<Widget>()->ScreenArea(); };

    const Ref<Object> entry = hud->Find("Entry");
    tooltip->ShowInfo(entry->GetComponent<Widget>(), "Armour", 2);
    RunFrames();
    EXPECT_EQ(tooltip->GetObject().Parent(), entry) << "it goes under what it describes";
    EXPECT_TRUE(box->IsActiveSelf());
    EXPECT_EQ(box->GetComponent<Text>()->text, "Armour");
    // Rectangles from the bottom left: in the lower right quarter it opens above and to the left, corner to corner.
    EXPECT_NEAR(area(tooltip->GetObject()).Max().x, area(entry).Min().x, 0.01f);
    EXPECT_NEAR(area(tooltip->GetObject()).Min().y, area(entry).Max().y, 0.01f);

    const Ref<Object> corner = hud->Find("Corner");
    tooltip->ShowInfo(corner->GetComponent<Widget>(), "Speed", 2);
    RunFrames();
    EXPECT_NEAR(area(tooltip->GetObject()).Min().x, area(corner).Max().x, 0.01f) << "in the upper left, to the right";
    EXPECT_NEAR(area(tooltip->GetObject()).Max().y, area(corner).Min().y, 0.01f) << "and below";
    // The second call comes 1.5 s into a description of 2 s. After 1.5 s more, 3 s have passed
    // since the first call but only 1.5 s since the second, so the box must still be open.
    RunSeconds(1.5);
    tooltip->ShowInfo(corner->GetComponent<Widget>(), "Speed", 2);
    RunSeconds(1.5);
    EXPECT_TRUE(box->IsActiveSelf()) << "a second description starts the time afresh";
    RunSeconds(2.1);
    EXPECT_FALSE(box->IsActiveSelf()) << "closed after its time";

    tooltip->ShowInfo(hud->Find("Entry")->GetComponent<Widget>(), "Armour", 2);
    // The HUD goes off and on with no frame between, while the 2 s are still running.
    hud->SetActive(false);
    hud->SetActive(true);
    RunSeconds(3);
    EXPECT_FALSE(box->IsActiveSelf()) << "hidden with the HUD, it stays closed when the HUD is back";
}

} // namespace
} // namespace Game
