/*
 * Feeds fingers, keys and mouse moves to small scenes and checks which widgets hear them and what
 * the virtual buttons and axes then read. The recorders append a word for each event they hear, so
 * one string comparison checks both the events and their order. Most scenes come from
 * ShowControls(), where a screen-wide look area lies under a stick area and a fire button, with
 * two hidden menus to switch on.
 */
#include "platform/input/pointer.h"
#include "platform/input/virtual_input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/desktop_controls.h"
#include "platform/ui/drawing/draw_list.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/inspection.h"
#include "tests/support/ui_test.h"

using namespace Platform;

namespace {

class PressRecorder : public Component, public PointerDownHandler, public PointerUpHandler, public ClickHandler {
public:
    void OnPointerDown(const Pointer& pressed) override
    {
        heard += "down ";
        // Keeps a reference to the live pointer, so a test can read where the finger has moved to
        // since the press.
        pointer = pressed;
    }
    void OnPointerUp(const Pointer&) override { heard += "up "; }
    void OnClick(const Pointer&) override { heard += "click "; }

    std::string heard;
    Ref<const Pointer> pointer;
};

class DragRecorder : public PressRecorder, public DragHandler {
public:
    void OnBeginDrag(const Pointer&) override { heard += "begin "; }
    void OnDrag(const Pointer&) override { heard += "drag "; }
    void OnEndDrag(const Pointer&) override { heard += "end "; }
};

class Stick : public Component {
    void OnEnable() override
    {
        // The tests read these axes by name through VirtualInput, while other components on the
        // screen move them.
        vertical.Register("Vertical");
        look.Register("Horizontal_R");
    }

    VirtualAxis vertical;
    VirtualAxis look;
};

REGISTER_CLASS(PressRecorder, Component);
// Heard() asks for a PressRecorder, and the same lookup has to find this derived class.
REGISTER_CLASS(DragRecorder, PressRecorder);
REGISTER_CLASS(Stick, Component);

class PointerTest : public UiTest {
protected:
    // Empties the record as it reads it, so the next call returns just what was heard in between.
    std::string Heard(std::string_view name) const { return std::exchange(Get<PressRecorder>(name).heard, {}); }

    void ShowControls()
    {
        // Later siblings lie on top, so Move and Fire take touches from Look, which fills the
        // screen. Fire covers x from 1180 to 1280 and y from 0 to 100, with its middle at (1230,
        // 50). The "#2" gives it a second KeyPress, so both F and the left mouse button work it.
        Show(R"({"name": "Look", "Image": {}, "DragRecorder": {}, "MouseLook": {}},
            {"name": "Move", "Widget": {"anchor": "BottomLeft", "size": 300}, "Image": {}, "DragRecorder": {}, "Stick": {},
             "KeyAxes": {"up": "W", "down": "S"}},
            {"name": "Fire", "Widget": {"anchor": "BottomRight", "size": 100}, "Image": {}, "PressRecorder": {},
             "ButtonHandler": {"button": "Fire"}, "KeyPress": {"key": "F"}, "KeyPress#2": {"key": "MouseLeft"}},
            {"name": "Dialog", "active": false, "Image": {}},
            {"name": "Offer", "active": false, "Widget": {"size": 50}, "FreePointer": {}})");
    }
};

} // namespace

TEST_F(PointerTest, ThreeFingersEachKeepTheirOwnWidget)
{
    ShowControls();
    Down({100, 100}, 0);
    Down({700, 400}, 1);
    Down({1230, 50}, 2);
    // Finger 0 leaves the stick area and finger 1 enters it. Both stay with the widget they went
    // down on, whatever lies under them now.
    Move({900, 600}, 0);
    Move({100, 100}, 1);
    EXPECT_TRUE(VirtualInput::GetButton("Fire"));
    EXPECT_EQ(Get<PressRecorder>("Move").pointer->position, Vector2(900, 600));
    EXPECT_EQ(Get<PressRecorder>("Look").pointer->position, Vector2(100, 100));

    Up(0);
    // A press that became a drag ends with an up and an end, but no click.
    EXPECT_EQ(Heard("Move"), "down begin drag up end ");
    EXPECT_EQ(Heard("Look"), "down begin drag ");
    EXPECT_TRUE(VirtualInput::GetButton("Fire"));
    Up(2);
    EXPECT_EQ(Heard("Fire"), "down up click ");
    EXPECT_FALSE(VirtualInput::GetButton("Fire"));
}

TEST_F(PointerTest, EventsBubbleAndAListTakesOverADragFromItsRow)
{
    Show(R"({"name": "List", "DragRecorder": {}, "children": [
        {"name": "Row", "Widget": {"size": 400}, "PressRecorder": {}, "children": [{"name": "Icon", "Image": {}}]}]})");
    Down({640, 360});
    // Three pixels are too few to start a drag, so the press still ends in a click on the row. The
    // icon has no handler, and its events climb to the row.
    Move({643, 360});
    Up();
    EXPECT_EQ(Heard("Row"), "down up click ");

    Down({640, 360});
    Move({640, 400});
    Up();
    EXPECT_EQ(Heard("Row"), "down up ");
    // The list's record was not read after the first gesture, so this also proves that the small
    // move gave it nothing.
    EXPECT_EQ(Heard("List"), "begin drag end ");
}

TEST_F(PointerTest, WhatLiesOnTopBlocksOrLetsThrough)
{
    // Each entry holds the members of an object laid over the target, and whether it stops a tap.
    // Being invisible does not let touches through, but having no height does. The masked child is
    // far larger than the screen, yet the mask cuts it to the 99 pixels at the left edge, away
    // from the target in the middle.
    const std::pair<const char*, bool> covers[] = {
        {R"("Image": {})", true},
        {R"("Image": {"color": "#00000000"})", true},
        {R"("Image": {}, "WidgetGroup": {"alpha": 0, "interactable": false})", true},
        {R"("Image": {}, "scale": [1, 1, 0])", true},
        {R"("Image": {}, "scale": [1, 0, 1])", false},
        {R"("Image": {"takesTouches": false})", false},
        {R"("Text": {"text": "Label"})", false},
        {R"("WidgetGroup": {"blocksTouches": false}, "children": [{"Image": {}}])", false},
        {R"("Widget": {"anchor": "Left", "size": 99}, "Mask": {}, "children": [{"Widget": {"size": 4000}, "Image": {}}])",
         false},
    };
    for (const auto& [cover, blocks] : covers) {
        Show(fmt::format(
            R"({{"name": "Under", "Widget": {{"size": 99}}, "Image": {{}}, "PressRecorder": {{}}}}, {{{}}})", cover));
        Tap("Under");
        EXPECT_EQ(Heard("Under").empty(), blocks) << cover;
        // The search for a free point has to agree with what a real tap just did.
        EXPECT_EQ(Ui::ReachablePoint(Named("Under")).point.has_value(), !blocks) << cover;
        // Each round needs a fresh canvas, or the covers and targets of earlier rounds would still
        // be there.
        Destroy(canvas);
    }
}

TEST_F(PointerTest, AWidgetMayVanishUnderAFingerAndALostFocusClicksNothing)
{
    ShowControls();
    Down({1230, 50});
    DeviceFeed::ReleaseAll();
    RunFrames();
    EXPECT_EQ(Heard("Fire"), "down up ");

    Down({1230, 50});
    Destroy(Named("Fire"));
    Move({1000, 50});
    EXPECT_FALSE(VirtualInput::GetButton("Fire"));
    Up();
    // The finger is over Look by now, but a press whose widget has gone is not passed on to
    // another.
    EXPECT_EQ(Heard("Look"), "");
}

TEST_F(PointerTest, KeysWorkTheirWidgetOnlyWhileItIsShownAndUncovered)
{
    ShowControls();
    SetKey(Key::F, true);
    // The axis answers this key as well, though the scene names W and S.
    SetKey(Key::Up, true);
    EXPECT_TRUE(VirtualInput::GetButton("Fire"));
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 1);
    SetKey(Key::F, false);
    EXPECT_EQ(Heard("Fire"), "down up click ");

    // Its key cap is drawn only while the key works: under a dialog's backdrop it would offer a dead key.
    const auto capDrawn = [&] {
        DrawList list;
        const Inheritance inheritance;
        Painter painter(list, Named("Fire").LocalToWorld(), inheritance);
        Get<KeyPress>("Fire").Paint(painter);
        return list.Current() != nullptr;
    };
    EXPECT_TRUE(capDrawn());

    SetKey(Key::F, true);
    Named("Dialog").SetActive(true);
    // Both keys are still held here. The dialog covers their widgets, so the button is let go
    // without a click and the axis returns to 0.
    RunFrames();
    EXPECT_EQ(Heard("Fire"), "down up ");
    EXPECT_FALSE(VirtualInput::GetButton("Fire"));
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0);
    EXPECT_FALSE(capDrawn());
}

TEST_F(PointerTest, AWidgetThatShowsEscTakesThatPressOfTheBackKey)
{
    Show(
        R"({"name": "Close", "Widget": {"size": 99}, "Image": {}, "PressRecorder": {}, "KeyPress": {"key": "Escape"}})");
    SetKey(Key::Escape, true);
    // The widget has used this press up, so nothing is left for whoever else asks for the back
    // key.
    EXPECT_FALSE(Devices::ConsumeBackKey());
    SetKey(Key::Escape, false);
    EXPECT_EQ(Heard("Close"), "down up click ");

    Named("Close").SetActive(false);
    SetKey(Key::Escape, true);
    EXPECT_TRUE(Devices::ConsumeBackKey());
    SetKey(Key::Escape, false);
    Named("Close").SetActive(true);
    EXPECT_EQ(Heard("Close"), "");
}

TEST_F(PointerTest, TheMouseLooksAndFiresInPlayAndIsFreeInMenus)
{
    ShowControls();
    EXPECT_TRUE(Devices::PointerCaptured());
    DeviceFeed::MoveMouse({5, 5}, {128, 0});
    SetKey(Key::MouseLeft, true);
    // The mouse moved 128 pixels, a tenth of the screen's width of 1280.
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal_R"), 0.1f);
    EXPECT_TRUE(VirtualInput::GetButton("Fire"));
    SetKey(Key::MouseLeft, false);
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal_R"), 0);

    // Dialog frees the mouse by covering the screen, Offer through its FreePointer alone, as it
    // has no image and is just 50 pixels wide.
    for (const char* menu : {"Dialog", "Offer"}) {
        Named(menu).SetActive(true);
        RunFrames();
        EXPECT_FALSE(Devices::PointerCaptured()) << menu;
        Named(menu).SetActive(false);
        RunFrames();
        EXPECT_TRUE(Devices::PointerCaptured()) << menu;
    }

    SetKey(Key::Tab, true);
    SetKey(Key::MouseLeft, true);
    EXPECT_FALSE(VirtualInput::GetButton("Fire"));
    // Holding Tab frees the mouse, so the button presses what lies under (5, 5) instead of firing.
    // The single "down" also shows that the earlier press, made while the mouse was captured,
    // never reached Move.
    EXPECT_EQ(Heard("Move"), "down ");
}

TEST_F(PointerTest, AxisButtonsShareOneAxis)
{
    Show(R"({"name": "Gas", "Widget": {"anchor": "Left", "size": 99}, "Image": {}, "AxisButton": {"axis": "Vertical"}},
        {"name": "Brake", "Widget": {"size": 99}, "Image": {}, "AxisButton": {"axis": "Vertical", "value": -1}})");
    Down(AreaOf("Gas").Center(), 0);
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 1);
    Down(AreaOf("Brake").Center(), 1);
    // Letting go of one button must not reset the axis while the other still holds it.
    Named("Gas").SetActive(false);
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), -1);
}
