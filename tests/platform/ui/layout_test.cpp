/*
 * Shows small scenes written in JSON and compares the areas their widgets end up with, in pixels
 * from the bottom left corner of a screen that starts at 1280 by 720. Tests that resize the screen
 * or add copies run frames before they check an area, which gives the layout time to follow.
 */
#include "platform/ui/text.h"
#include "tests/support/ui_test.h"

using namespace Platform;

namespace {

class SizeProbe : public Component {
public:
    Vector2 seen;

private:
    void OnEnable() override { seen = GetComponentInChildren<Widget>()->Size(); }
};

REGISTER_CLASS(SizeProbe, Component);

class LayoutTest : public UiTest {
protected:
    void ExpectArea(std::string_view name, const Rect& expected) const
    {
        const Rect area = AreaOf(name);
        // Adds up how far the lower and the upper corner are off, so a wrong place and a wrong
        // size both fail.
        EXPECT_LT(Distance(area.Min(), expected.Min()) + Distance(area.Max(), expected.Max()), 0.01f)
            << fmt::format("{} is at {}, not at {}", name, area, expected);
    }
};

} // namespace

TEST_F(LayoutTest, WidgetsGoWhereTheirAnchorsSay)
{
    // The fourth entry's margins are left, top, right and bottom: 1280 - 10 - 30 leaves a width of
    // 1240. The fifth is held by its middle, 100 from the left edge, so it starts at 100 - 20 =
    // 80.
    const std::pair<const char*, Rect> cases[] = {
        {R"({})", {0, 0, 1280, 720}},
        {R"({"size": [200, 100]})", {540, 310, 200, 100}},
        {R"({"anchor": "TopRight", "at": [-20, -10], "size": 100})", {1160, 610, 100, 100}},
        {R"({"anchor": "Bottom", "size": [0, 50], "margin": [10, 0, 30, 5]})", {10, 5, 1240, 50}},
        {R"({"anchor": "Left", "pivot": 0.5, "at": [100, 0], "size": 40})", {80, 340, 40, 40}},
        {R"({"region": [0.5, 0, 0.25, 0.5]})", {640, 0, 320, 360}},
        {R"({}, "AspectFitter": {"ratio": 1})", {280, 0, 720, 720}},
    };
    for (const auto& [widget, area] : cases) {
        SCOPED_TRACE(widget);
        // The entry is pasted in as the value of "Widget", which lets the last one close its
        // braces and add a second component.
        Show(fmt::format(R"({{"name": "It", "Widget": {}}})", widget));
        ExpectArea("It", area);
    }
}

TEST_F(LayoutTest, TheCanvasScalesSoThatTheReferenceSizeAlwaysFits)
{
    Show(R"({"name": "Corner", "Widget": {"anchor": "TopRight", "at": [-10, -10], "size": 100}})");
    Screen::Resize({3360, 1440});
    RunFrames();
    // The smaller ratio sets the scale: 1440 / 720 = 2 beats 3360 / 1280 = 2.625, so the left edge
    // is 3360 - 20 - 200 = 3140.
    ExpectArea("Corner", {3140, 1220, 200, 200});
    Screen::Resize({640, 480});
    RunFrames();
    ExpectArea("Corner", {585, 425, 50, 50});
    EXPECT_EQ(Vector2(Named("Corner").Position()), Vector2(635, 475));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheAnchoredPositionAndTheReverse)
{
    Show(R"({"name": "Thumb", "Widget": {"anchor": "BottomLeft", "at": [50, 60], "size": 10}})");
    Widget& thumb = Get<Widget>("Thumb");
    // Local positions count from the middle of the canvas: 50 - 640 = -590 and 60 - 360 = -300.
    EXPECT_EQ(Named("Thumb").LocalPosition(), Vector3(-590, -300, 0));

    Named("Thumb").SetPosition({300, 200, 0});
    EXPECT_EQ(thumb.AnchoredPosition(), Vector2(300, 200));
    Screen::Resize({1600, 720});
    RunFrames();
    Screen::Resize({1280, 720});
    // Set after the screen is resized back but before a frame has run, and it must still hold at
    // the new size.
    thumb.SetAnchoredPosition({50, 60});
    RunFrames();
    EXPECT_EQ(Named("Thumb").Position(), Vector3(50, 60, 0));
}

TEST_F(LayoutTest, SizesAreValidInsideTheEnabledHook)
{
    Show(R"({"name": "Page", "active": false, "SizeProbe": {}, "children": [{"Widget": {"margin": 40}}]})");
    Screen::Resize({1600, 720});
    RunFrames();
    Named("Page").SetActive(true);
    EXPECT_EQ(Get<SizeProbe>("Page").seen, Vector2(1520, 640));
}

TEST_F(LayoutTest, RowsShareSpareRoomAndSkipHiddenChildren)
{
    Show(
        R"({"Widget": {"anchor": "BottomLeft", "size": [520, 100]}, "RowLayout": {"padding": 10, "spacing": 20}, "children": [
        {"name": "Fixed", "Widget": {"size": [100, 40]}},
        {"active": false, "Widget": {"size": 100}},
        {"name": "One", "Widget": {"grow": 1}},
        {"name": "Two", "Widget": {"grow": 2}}]})");
    ExpectArea("Fixed", {10, 30, 100, 40});
    // Padding, two gaps and the fixed child leave 520 - 20 - 40 - 100 = 360, shared 1 to 2 as 120
    // and 240. The hidden child takes neither room nor a gap.
    ExpectArea("One", {130, 10, 120, 80});
    ExpectArea("Two", {270, 10, 240, 80});
}

TEST_F(LayoutTest, AFittedGridGrowsWithItsCopies)
{
    Show(R"({"name": "Grid", "Widget": {"anchor": "TopLeft", "size": [210, 0], "fit": "Height"},
             "GridLayout": {"cellSize": [100, 50], "spacing": 10}, "children": [{"name": "Cell", "Widget": {}}]})");
    Instantiate(Named("Cell"), {.parent = Named("Grid")});
    Instantiate(Named("Cell"), {.parent = Named("Grid")})->SetName("Third");
    RunFrames();
    // Two cells and a gap fill the width of 210, so three cells need two rows: 50 + 10 + 50 = 110.
    ExpectArea("Grid", {0, 610, 210, 110});
    ExpectArea("Third", {0, 610, 100, 50});
}

TEST_F(LayoutTest, AColumnGivesWrappedTextTheHeightItNeeds)
{
    Show(
        R"({"name": "Column", "Widget": {"size": [200, 0], "fit": "Height"}, "ColumnLayout": {"spacing": 0}, "children": [
        {"name": "Short", "Text": {"text": "One line"}},
        {"name": "Long", "Text": {"text": "Этот текст не помещается в строку"}}]})");
    const float line = AreaOf("Short").height;
    // Without this, heights of zero would satisfy both multiples below.
    EXPECT_GT(line, 20);
    EXPECT_NEAR(AreaOf("Long").height, 3 * line, 0.01f);
    EXPECT_NEAR(AreaOf("Column").height, 4 * line, 0.01f);
}
