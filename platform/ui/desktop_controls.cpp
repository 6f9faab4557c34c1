/*
 * Lets keys, mouse and wheel work on-screen widgets. Once a frame PollControls collects what is
 * shown, finds the controls that are seen and uncovered, and updates every enabled control with
 * the result; the controls then press their widget through PointerRouter or nudge axes of
 * VirtualInput. Last it settles whether the pointer should be captured, from whether a usable
 * MouseLook exists and no menu is open. That decision lives in the shared `capture`, which
 * MouseLook also reads for its hint.
 */
#include "platform/ui/desktop_controls.h"

#include "platform/base/guard.h"
#include "platform/device/screen.h"
#include "platform/input/virtual_input.h"
#include "platform/scene/frame.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/enabled_parts.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/shown.h"

namespace Platform {
namespace {

constexpr Key freeingKey = Key::Tab;
// In the widget's own units. The corner radius and the margin to the screen's edge are a quarter
// of it, 5.5.
constexpr float capHeight = 22;

// `wanted` is the last request made to Devices, and `freedByKey` flips with each press of the
// freeing key during play. The latter outlasts a menu, so a pointer freed by hand stays free when
// play goes on.
struct Capture {
    bool wanted = false;
    bool freedByKey = false;
};

Capture capture;

std::string NameOf(Key key)
{
    static const std::map<Key, std::string> shortNames{
        {Key::None, ""},
        {Key::Escape, "Esc"},
        {Key::Control, "Ctrl"},
        {Key::Minus, "-"},
        {Key::Equals, "+"},
        {Key::Up, "<icon=arrow-up>"},
        {Key::Down, "<icon=arrow-down>"},
        {Key::Left, "<icon=arrow-left>"},
        {Key::Right, "<icon=arrow-right>"},
        {Key::MouseLeft, "<icon=mouse>L"},
        {Key::MouseRight, "<icon=mouse>R"},
        {Key::MouseMiddle, "<icon=mouse>M"},
        {Key::WheelUp, "<icon=mouse><icon=arrow-up>"},
        {Key::WheelDown, "<icon=mouse><icon=arrow-down>"},
    };
    if (const auto found = shortNames.find(key); found != shortNames.end())
        return found->second;
    const std::string name = EnumName(key);
    // Digits show just the last character of their name, so Digit7 becomes 7. The range test needs
    // Digit0 to Digit9 to stay together in the enum.
    return key >= Key::Digit0 && key <= Key::Digit9 ? name.substr(name.size() - 1) : name;
}

bool IsHeld(Key key)
{
    // The arrow is tied to the letter and not to a direction: an axis set to W also answers to Up,
    // but one set to another key does not.
    constexpr std::pair<Key, Key> arrows[] = {
        {Key::W, Key::Up}, {Key::A, Key::Left}, {Key::S, Key::Down}, {Key::D, Key::Right}};
    return Devices::KeyHeld(key) || std::ranges::any_of(arrows, [&](const auto& arrow) {
               return arrow.first == key && Devices::KeyHeld(arrow.second);
           });
}

bool IsSeen(const Shown& item)
{
    return item.inheritance.tint.a > 0 && item.inheritance.takesTouches;
}

/// `fromItem` starts with the item and goes on with what is drawn after it.
bool IsCovered(std::span<const Shown> fromItem)
{
    const Drawable& drawable = *fromItem.front().drawable;
    // Clipped to the screen first, so that a widget wholly outside it has an empty area and counts
    // as covered.
    const Rect area = drawable.GetWidget().ScreenArea().Intersection(Rect::FromMinMax({}, Screen::Size()));
    return area.IsEmpty() || std::ranges::any_of(fromItem.subspan(1), [&](const Shown& later) {
               // One later item must take touches near both opposite corners, so two that each
               // hide a half do not count. An area from (100, 100) to (200, 140) is tested at
               // (101, 101) and (199, 139); the step inwards keeps the points off the edges.
               return later.TakesTouchAt(area.Min() + 1.0f) && later.TakesTouchAt(area.Max() - 1.0f);
           });
}

void UpdateCapture(bool inPlay)
{
    if (inPlay && Devices::KeyDown(freeingKey))
        capture.freedByKey = !capture.freedByKey;
    // Only a change is passed on, so that the game can also capture the pointer for itself.
    const bool wanted = inPlay && !capture.freedByKey;
    // The exchange stores the new wish and compares the old one in a single step.
    if (std::exchange(capture.wanted, wanted) != wanted)
        Devices::SetPointerCaptured(wanted);
}

void PollControls()
{
    // A copy, since an update can enable or disable controls and so change the shared list.
    const std::vector<Ref<DesktopControl>> controls = EnabledOnes<DesktopControl>();
    std::vector<Shown> shown;
    // Otherwise `shown` stays empty. The controls are still updated, as unusable, which lifts held
    // keys, lets axes return to rest and gives up the capture.
    if (Devices::DesktopInUse() && !controls.empty())
        shown = CollectShownOnScreen();

    std::vector<Ref<DesktopControl>> usable;
    bool looks = false;
    bool inMenu = Time::Scale() == 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!IsSeen(shown[i]))
            continue;
        // A menu marker has to be seen but may be covered, unlike a control.
        inMenu |= shown[i].drawable.As<FreePointer>() != nullptr;
        if (const auto control = shown[i].drawable.As<DesktopControl>();
            control && !IsCovered(std::span(shown).subspan(i))) {
            usable.push_back(control);
            looks |= control.As<MouseLook>() != nullptr;
        }
    }

    for (const Ref<DesktopControl>& control : controls) {
        // Checked again here, because a control updated earlier in this loop may have disabled
        // this one.
        if (control->IsActiveAndEnabled())
            Guarded(control, [&] { control->Update(std::ranges::count(usable, control) > 0); });
    }
    // Comes after the updates, so the controls above still worked with the pointer as it was
    // before this decision.
    UpdateCapture(looks && !inMenu);
}

const PhaseHook poll(Phase::UiEvents, &PollControls, 1);
const PhaseHook reset(Phase::Reset, [] { capture = {}; });

} // namespace

REGISTER_CLASS(DesktopControl, Drawable);
REGISTER_CLASS(KeyPress, DesktopControl);
REGISTER_CLASS(KeyAxes, DesktopControl);
REGISTER_CLASS(MouseLook, DesktopControl);
REGISTER_CLASS(WheelAxis, DesktopControl);
REGISTER_CLASS(FreePointer, Drawable);

void DesktopControl::Describe(TypeInfo<DesktopControl>& type)
{
    type.Field("showsHint", &DesktopControl::showsHint).Field("hintAt", &DesktopControl::hintAt);
}

void DesktopControl::Paint(Painter& painter) const
{
    const std::string hint = showsHint && acting && Devices::DesktopInUse() ? Hint() : "";
    if (hint.empty())
        return;
    Theme& theme = Theme::Get();
    const TextStyle style = theme.Style("key");
    const TextLayout layout = LayOutText({hint, theme.font, style});

    // It straddles the widget's edge, unless that is also the edge of the screen.
    const Widget& widget = GetWidget();
    // The cap grows with its text but is never narrower than it is high: text 30 wide gives 30 +
    // 11 = 41, while a letter 8 wide gives 22 rather than 19.
    const Vector2 half = Vector2(std::max(layout.size.x + capHeight / 2, capHeight), capHeight) / 2.0f;
    const Vector2 low = widget.ScreenToLocal({}) + half + capHeight / 4;
    const Vector2 high = widget.ScreenToLocal(Screen::Size()) - half - capHeight / 4;
    // Keeps the whole cap on the screen with a margin. If the screen's lower edge is at local 0, a
    // centre at height 0 is raised to 11 + 5.5 = 16.5.
    const Vector2 centre = Min(Max(widget.Area().Min() + widget.Size() * PointOf(hintAt), low), high);

    painter.Draw(
        {.area = Rect::FromMinMax(centre - half, centre + half), .color = theme.keyColor, .radius = capHeight / 4});
    painter.Draw(layout, centre - layout.size / 2.0f, theme.outlineColor, style);
}

void DesktopControl::OnEnable()
{
    EnabledOnes<DesktopControl>().push_back(this);
}

void DesktopControl::OnDisable()
{
    std::erase(EnabledOnes<DesktopControl>(), this);
}

void KeyPress::Describe(TypeInfo<KeyPress>& type)
{
    type.Field("key", &KeyPress::key);
}

// Turns the key's state into one finger: it goes down on a fresh press, stays down while the key
// is held, and is lifted when the key is released or the control stops being usable.
void KeyPress::Poll(bool usable)
{
    // Relies on the order of the enum: mouse buttons and wheel notches come from MouseLeft
    // onwards.
    const bool available = usable && (key < Key::MouseLeft || Devices::PointerCaptured());
    // Letting go of the key over a usable widget clicks it; losing the widget or the capture lifts
    // the finger without a click.
    if (!available || !Devices::KeyHeld(key))
        return Lift(available);
    // A key already held when the widget becomes usable does nothing until it is pressed anew.
    if (finger || !Devices::KeyDown(key))
        return;
    // A widget that shows Esc takes that press of the back key, unless something ahead of it has taken it already.
    if (key == Key::Escape && !Devices::ConsumeBackKey())
        return;
    finger = PointerRouter::Press(GetObject());
    // If the press disabled this control, OnDisable ran before `finger` was set and had nothing to
    // lift, so it is done here.
    if (!IsActiveAndEnabled()) // the press hid the widget
        Lift(false);
}

std::string KeyPress::Hint() const
{
    return NameOf(key);
}

void KeyPress::OnDisable()
{
    DesktopControl::OnDisable();
    Lift(false);
}

void KeyPress::Lift(bool click)
{
    if (finger)
        PointerRouter::Release(*std::exchange(finger, std::nullopt), click);
}

void KeyAxes::Describe(TypeInfo<KeyAxes>& type)
{
    type.Field("horizontal", &KeyAxes::horizontal)
        .Field("vertical", &KeyAxes::vertical)
        .Field("up", &KeyAxes::up)
        .Field("left", &KeyAxes::left)
        .Field("down", &KeyAxes::down)
        .Field("right", &KeyAxes::right)
        .Field("scale", &KeyAxes::scale)
        .Field("seconds", &KeyAxes::seconds);
}

void KeyAxes::Poll(bool usable)
{
    // Opposite keys held together cancel out to 0.
    const Vector2 target = usable ? Vector2(IsHeld(right) - IsHeld(left), IsHeld(up) - IsHeld(down)) : Vector2();
    // With `seconds` at 0.5, a frame of 0.1 seconds moves the lean by 0.2, so a single axis is at
    // full lean after five frames. At 0 it jumps, which also avoids dividing by zero.
    lean = seconds > 0 ? MoveTowards(lean, target, Time::UnscaledDelta() / seconds) : target;
    VirtualInput::Nudge(horizontal, lean.x * scale);
    VirtualInput::Nudge(vertical, lean.y * scale);
}

std::string KeyAxes::Hint() const
{
    std::vector<std::string> names;
    for (const Key key : {up, left, down, right}) {
        if (key != Key::None)
            names.push_back(NameOf(key));
    }
    return fmt::format("{}", fmt::join(names, " "));
}

void KeyAxes::OnDisable()
{
    DesktopControl::OnDisable();
    // Polling stops while disabled, so a lean left here would carry on when the control is enabled
    // again.
    lean = {};
}

void MouseLook::Describe(TypeInfo<MouseLook>& type)
{
    type.Field("horizontal", &MouseLook::horizontal)
        .Field("vertical", &MouseLook::vertical)
        .Field("sensitivity", &MouseLook::sensitivity);
}

void MouseLook::Poll(bool usable)
{
    if (!usable || !Devices::PointerCaptured())
        return;
    // Both axes are divided by the same side, which keeps the direction of the movement. On a
    // screen of 1920 by 1080, 192 pixels at sensitivity 1 give 0.1. The delta already belongs to
    // one frame, so no time enters.
    const Vector2 turn = Devices::MouseDelta() * sensitivity / std::max(Screen::Size().x, Screen::Size().y);
    VirtualInput::Nudge(horizontal, turn.x);
    VirtualInput::Nudge(vertical, turn.y);
}

std::string MouseLook::Hint() const
{
    // With the pointer neither captured nor freed by hand, the key has nothing to offer.
    if (!capture.wanted && !capture.freedByKey)
        return {};
    return NameOf(freeingKey) + (capture.wanted ? " <icon=cursor-default>" : " <icon=eye>");
}

void WheelAxis::Describe(TypeInfo<WheelAxis>& type)
{
    type.Field("axis", &WheelAxis::axis).Field("perNotch", &WheelAxis::perNotch);
}

void WheelAxis::Poll(bool usable)
{
    // Needs no captured pointer, unlike a KeyPress set to a wheel notch.
    if (usable)
        VirtualInput::Nudge(axis, Devices::WheelDelta() * perNotch);
}

std::string WheelAxis::Hint() const
{
    return "<icon=mouse><icon=unfold-more>";
}

} // namespace Platform
