/*
 * Plays touches into the on-screen controls by calling their pointer handlers directly and reads
 * the result from VirtualInput, the shared state of axes and buttons. The canvas is built anew for
 * each test, and tests that need widget positions run two frames first. The dead zone arithmetic
 * and the choice of a panel by vehicle kind are checked through static functions, without a touch.
 */
#include "camera/controls/clickable_reverse.h"
#include "camera/controls/control_panel.h"
#include "camera/controls/touch_widgets.h"
#include "platform/input/virtual_input.h"
#include "platform/ui/widget.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class WidgetsTest : public GameTest {
protected:
    static Pointer At(Vector2 position)
    {
        Pointer pointer;
        pointer.position = position;
        pointer.down = true;
        return pointer;
    }

    Ref<Object> canvas = Build(R"({"name": "Canvas", "Canvas": {}, "children": [
        {"name": "Stick", "Widget": {"anchor": "BottomLeft", "size": [400, 400]}, "Image": {},
         "Joystick": {"Thumb": "Thumb", "Base": "Base"},
         "children": [{"name": "Base", "Widget": {"anchor": "BottomLeft", "at": [200, 200], "size": 100}},
                      {"name": "Thumb", "Widget": {"anchor": "BottomLeft", "at": [200, 200], "size": 50}}]},
        {"name": "Wheel", "Widget": {"anchor": "BottomRight", "pivot": 0.5, "at": [-300, 300], "size": 200}, "Image": {},
         "Wheel": {"WheelImage": "Picture", "horizontalAxisName": "Steer"},
         "children": [{"name": "Picture", "Widget": {"anchor": "Center", "pivot": 0.5, "size": 200}}]}
    ]})");
};

TEST_F(WidgetsTest, TheStickClampsEachAxisToItsRange)
{
    RunFrames(2);
    const Ref<Joystick> stick = canvas->Find("Stick")->GetComponent<Joystick>();
    const Vector3 base = stick->Base->Position();
    const Vector2 centre(base.x, base.y);
    stick->OnPointerDown(At(centre));
    stick->OnDrag(At(centre + Vector2(50, 0)));
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), 0.5f, 1e-3f);
    // The range is 100, so 50 gave a half and 250 is cut to 1. The thumb is held at the same
    // limit, although the finger is farther out.
    stick->OnDrag(At(centre + Vector2(250, 0)));
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 1);
    EXPECT_NEAR(Distance(stick->Thumb->Position(), stick->Base->Position()), 100, 0.01f);
    stick->OnPointerUp(At(centre));
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0);
    stick->SetEnabled(false);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0);
}

TEST_F(WidgetsTest, TheWheelSteersTheWayItTurnsAndReturnsWhenLetGo)
{
    RunFrames(2);
    const Ref<Wheel> wheel = canvas->Find("Wheel")->GetComponent<Wheel>();
    const Vector3 centre3 = wheel->GetObject().Position();
    const Vector2 centre(centre3.x, centre3.y);
    // Clockwise from the top of the rim round to its right: a quarter turn to the right.
    wheel->OnPointerDown(At(centre + Vector2(0, 100)));
    for (int step = 1; step <= 18; ++step) {
        // The quarter turn comes in 18 small moves from 90 degrees down to 0. The axis is the
        // wheel's angle over 540, so it ends near 0.167.
        const float angle = Radians(90 - 5.0f * step);
        wheel->OnDrag(At(centre + Vector2(std::cos(angle), std::sin(angle)) * 100.0f));
    }
    EXPECT_GT(VirtualInput::GetAxis("Steer"), 0.1f);
    EXPECT_NEAR(VirtualInput::GetAxis("Steer"), 90.0f / 540, 0.03f);
    wheel->OnPointerUp(At(centre));
    const float held = VirtualInput::GetAxis("Steer");
    // One step after release the wheel is on its way back but not yet at rest: the return takes
    // time and is no snap to 0.
    RunSteps(1);
    EXPECT_LT(VirtualInput::GetAxis("Steer"), held);
    EXPECT_GT(VirtualInput::GetAxis("Steer"), 0);
}

// Deflection beyond the dead zone is stretched over the whole range, in the units it came in: with
// a radius of 100 and a zone of 0.2, 60 gives (60 - 20) / (100 - 20) = 0.5 of the radius, and 20
// gives 0.
TEST_F(WidgetsTest, TheAimPadHasADeadZoneAndStretchesTheRest)
{
    const std::pair<float, float> cases[] = {{20, 0}, {60, 0.5f}, {100, 1}, {-60, -0.5f}, {150, 1}};
    for (const auto& [deflection, expected] : cases)
        EXPECT_NEAR(JoyPad::ClampTwoSided(deflection, 100, 0.2f) / 100, expected, 1e-5f) << deflection;
    // A dead zone of 1 leaves nothing to stretch and a radius of 0 has no range; the plain formula
    // would divide by zero for both, so the answer is 0.
    EXPECT_EQ(JoyPad::ClampTwoSided(50, 100, 1), 0);
    EXPECT_EQ(JoyPad::ClampTwoSided(50, 0, 0.2f), 0);
}

TEST_F(WidgetsTest, VehicleKindsWithoutAPanelChangeNothing)
{
    // No panel manager is in this scene: a kind with a panel would fail to find it.
    for (const int kind : {-1, 1, 6, 7, 42})
        EXPECT_NO_THROW(Controls::SetControlsByVehicle(static_cast<VehicleType>(kind)));
    // Kind 0 does have a panel, so the throw proves that the quiet kinds above did not go looking
    // for the manager.
    EXPECT_THROW(Controls::SetControlsByVehicle(static_cast<VehicleType>(0)), Error);
}

TEST_F(WidgetsTest, TheTrainingOverlayPassesTouchesToWhatLiesBeneath)
{
    const Ref<Object> lesson = Build(R"({"name": "Lesson", "Canvas": {}, "children": [
        {"name": "Jump", "Widget": {"size": 200}, "Image": {}, "ButtonHandler": {"button": "Jump"}},
        {"name": "Overlay", "Widget": {}, "Image": {"color": "#00000040"}, "ClickableReverse": {"RootRaycaster": "/:Canvas"}}
    ]})");
    RunFrames(2);
    const Ref<ClickableReverse> overlay = lesson->Find("Overlay")->GetComponent<ClickableReverse>();
    const Rect jump = lesson->Find("Jump")->GetComponent<Widget>()->ScreenArea();
    const Pointer touch = At(jump.Center());
    overlay->OnPointerDown(touch);
    EXPECT_TRUE(VirtualInput::GetButton("Jump"));
    overlay->OnPointerUp(touch);
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
    // Pressed again without a release, so that switching off is the one thing left that can let go
    // of Jump.
    overlay->OnPointerDown(touch);
    overlay->SetEnabled(false);
    EXPECT_FALSE(VirtualInput::GetButton("Jump")) << "switching the overlay off lets go of what it pressed";
}

} // namespace
} // namespace Game
