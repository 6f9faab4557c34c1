/*
 * Collects reports of touches, keys and mouse as they arrive and applies them together at the
 * start of a frame. DeviceFeed queues touch and key reports and adds up motion and text in one
 * shared State; BeginFrame applies them, and the Devices functions read the result. A report that
 * would hide an earlier change of the same finger or key stays queued for a later frame, so a
 * quick tap is still seen going down and then up. The mouse position and the pointer flags skip
 * the queue and change at once.
 */
#include "platform/input/devices.h"

#include "platform/scene/frame.h"

#include <bitset>
#include <deque>
#include <vector>

namespace Platform {
namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::WheelDown) + 1>;

struct KeyReport {
    Key key;
    bool held;
};

/// What adds up between two frames.
struct Motion {
    Vector2 mouse;
    float wheel = 0;
    std::string typed;
};

struct State {
    std::deque<Touch> touchReports;
    std::deque<KeyReport> keyReports;
    Motion comingMotion;

    std::vector<Touch> touches;
    KeySet held;
    KeySet heldBefore;
    Motion motion;
    Vector2 mousePosition;
    bool backKeyWaits = false;
    bool desktopInUse = true;
    bool captured = false;
    bool confined = false;
    bool mouseTouches = false;
};

State state;

size_t Bit(Key key)
{
    return static_cast<size_t>(key);
}

bool IsLifted(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

/// False when the report must wait, because its finger has already come down or been lifted in this frame.
bool Apply(const Touch& report)
{
    const auto touch = std::ranges::find(state.touches, report.finger, &Touch::finger);
    if (touch == state.touches.end()) {
        // A move or lift of a finger that is not listed is dropped; returning true keeps it from
        // being queued again.
        if (report.phase == TouchPhase::Began)
            state.touches.push_back(report);
        return true;
    }
    if (touch->phase == TouchPhase::Began || IsLifted(*touch))
        return false;

    if (IsLifted(report)) {
        // A lift from TouchUp carries no position, so the touch keeps its last one.
        touch->phase = report.phase;
    } else {
        touch->phase = TouchPhase::Moved;
        touch->delta += report.position - touch->position;
        touch->position = report.position;
    }
    return true;
}

/// False when the report must wait, because its key has already changed in this frame.
bool Apply(const KeyReport& report)
{
    const size_t bit = Bit(report.key);
    // When a press and a release arrive together, the press makes `held` true against a false
    // `heldBefore`, so the release waits for the next frame, where both start out true.
    if (state.held[bit] != state.heldBefore[bit] && state.held[bit] != report.held)
        return false;
    state.held[bit] = report.held;
    return true;
}

/// Applies the reports in order. One that must wait holds up the later ones from the same finger or key only.
template <class Report, class Origin>
void ApplyAll(std::deque<Report>& reports, Origin Report::*origin)
{
    std::deque<Report> waiting;
    for (const Report& report : reports) {
        // For press, release, press of one key, the release waits. Without the count, the second
        // press would find the key held, be applied with no effect and be lost.
        if (std::ranges::count(waiting, report.*origin, origin) > 0 || !Apply(report))
            waiting.push_back(report);
    }
    reports = std::move(waiting);
}

void BeginFrame()
{
    // Lifted touches go before new reports are applied, so that a finger number used again can
    // begin a new touch.
    std::erase_if(state.touches, IsLifted);
    for (Touch& touch : state.touches)
        touch = {touch.finger, TouchPhase::Resting, touch.position};
    ApplyAll(state.touchReports, &Touch::finger);

    state.heldBefore = state.held;
    ApplyAll(state.keyReports, &KeyReport::key);
    // Overwritten every frame, so a back key press that nobody consumed does not linger.
    state.backKeyWaits = Devices::KeyDown(Key::Escape);
    state.motion = std::exchange(state.comingMotion, {});
}

void FollowLeftButton(bool held)
{
    // Queued directly, since TouchDown would mark the desktop as not in use. If the pointer is
    // captured during a press, `mouseTouches` still lets the release lift the finger.
    if (held && !state.captured)
        state.touchReports.push_back({Devices::MouseFinger, TouchPhase::Began, state.mousePosition});
    else if (state.mouseTouches)
        DeviceFeed::TouchUp(Devices::MouseFinger);
    state.mouseTouches = held && !state.captured;
}

// After the host has had its turn to report.
const PhaseHook beginFrame(Phase::Input, &BeginFrame, 100);
const PhaseHook reset(Phase::Reset, [] { state = {}; });

} // namespace

std::span<const Touch> Devices::Touches()
{
    return state.touches;
}

bool Devices::KeyHeld(Key key)
{
    return state.held[Bit(key)];
}

bool Devices::KeyDown(Key key)
{
    return state.held[Bit(key)] && !state.heldBefore[Bit(key)];
}

bool Devices::KeyUp(Key key)
{
    return !state.held[Bit(key)] && state.heldBefore[Bit(key)];
}

bool Devices::ConsumeBackKey()
{
    return std::exchange(state.backKeyWaits, false);
}

const std::string& Devices::TypedText()
{
    return state.motion.typed;
}

Vector2 Devices::MousePosition()
{
    return state.mousePosition;
}

Vector2 Devices::MouseDelta()
{
    return state.motion.mouse;
}

float Devices::WheelDelta()
{
    return state.motion.wheel;
}

bool Devices::DesktopInUse()
{
    return state.desktopInUse;
}

bool Devices::PointerCaptured()
{
    return state.captured;
}

void Devices::SetPointerCaptured(bool captured)
{
    state.captured = captured;
}

bool Devices::PointerConfined()
{
    return state.confined;
}

void Devices::SetPointerConfined(bool confined)
{
    state.confined = confined;
}

void DeviceFeed::TouchDown(int finger, Vector2 position)
{
    state.desktopInUse = false;
    state.touchReports.push_back({finger, TouchPhase::Began, position});
}

void DeviceFeed::TouchMove(int finger, Vector2 position)
{
    state.touchReports.push_back({finger, TouchPhase::Moved, position});
}

void DeviceFeed::TouchUp(int finger)
{
    state.touchReports.push_back({finger, TouchPhase::Ended});
}

void DeviceFeed::SetKey(Key key, bool held)
{
    if (key == Key::None)
        return;
    // A phone has a back key too.
    state.desktopInUse |= key != Key::Escape;
    state.keyReports.push_back({key, held});
    if (key == Key::MouseLeft)
        FollowLeftButton(held);
}

void DeviceFeed::Type(std::string_view text)
{
    state.comingMotion.typed += text;
}

void DeviceFeed::MoveMouse(Vector2 position, Vector2 delta)
{
    state.desktopInUse = true;
    state.mousePosition = position;
    state.comingMotion.mouse += delta;
    if (state.mouseTouches)
        TouchMove(Devices::MouseFinger, position);
}

void DeviceFeed::TurnWheel(float notches)
{
    if (notches == 0)
        return;
    state.comingMotion.wheel += notches;
    const Key notch = notches > 0 ? Key::WheelUp : Key::WheelDown;
    // Three turns of 1 between frames give a WheelDelta of 3 but one key press, as a queued notch
    // blocks another. This keeps fast turning from piling up presses that play out later.
    if (std::ranges::count(state.keyReports, notch, &KeyReport::key) == 0) {
        SetKey(notch, true);
        SetKey(notch, false);
    }
}

// Discards reports not yet applied, then queues a cancel or release for what the current frame
// still shows as down, so readers see it let go in the next frame.
void DeviceFeed::ReleaseAll()
{
    state.mouseTouches = false;
    state.touchReports.clear();
    for (const Touch& touch : state.touches)
        state.touchReports.push_back({touch.finger, TouchPhase::Cancelled});

    state.keyReports.clear();
    for (size_t bit = 0; bit < state.held.size(); ++bit) {
        if (state.held[bit])
            state.keyReports.push_back({static_cast<Key>(bit), false});
    }
}

} // namespace Platform
