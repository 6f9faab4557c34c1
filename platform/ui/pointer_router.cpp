/*
 * Turns touches and the wheel into events for the objects under them, once in each UI phase. A
 * touch that begins takes a free gesture, which picks its receivers by walking up from the object
 * hit; later touches with the same finger move that gesture or end it. Press and Release drive the
 * same gestures from code, with finger numbers of their own. All of them share one list, which is
 * emptied on reset.
 */
#include "platform/ui/pointer_router.h"

#include "platform/base/guard.h"
#include "platform/device/screen.h"
#include "platform/input/devices.h"
#include "platform/scene/frame.h"
#include "platform/ui/drawing/debug_gui_backend.h"
#include "platform/ui/inspection.h"
#include "platform/ui/widget.h"

namespace Platform {
namespace {

constexpr float dragThreshold = 0.014f; ///< of the screen's height

// Components that are switched off do not count, so the search for a receiver goes on above them.
template <class Handler>
bool Handles(const Object& object)
{
    return std::ranges::any_of(object.OwnedComponents(), [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component.get());
    });
}

/// The object itself or the nearest one above it with one of these handlers.
template <class... Handlers>
Ref<Object> Receiver(Ref<Object> object)
{
    while (object && !(Handles<Handlers>(*object) || ...))
        object = object->Parent();
    return object;
}

/// The handlers are chosen first, so one that another enables does not hear the event that enabled it.
template <class Handler, class Parameter, class Argument>
void Send(Ref<Object> object, void (Handler::*event)(Parameter), const Argument& argument)
{
    if (!object)
        return;
    std::vector<Ref<Handler>> handlers = object->GetComponents<Handler>();
    std::erase_if(handlers,
                  [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    // A handler that an earlier one disables during this loop still gets the event.
    for (const Ref<Handler>& handler : handlers)
        Guarded(object, [&] { (*handler.*event)(argument); });
}

/// One pointer from its press to its release.
class Gesture {
public:
    void Begin(int finger, Vector2 position, Ref<Object> target)
    {
        pointer.finger = finger;
        pointer.position = pointer.pressPosition = position;
        pointer.delta = {};
        pointer.down = true;
        pointer.dragging = false;
        landedOnWidget = target != nullptr;
        // Press and drag look for their receivers separately, so a button in a scrolling list can
        // take the press while the list takes the drag.
        pressed = Receiver<PointerDownHandler, PointerUpHandler, ClickHandler>(target);
        dragged = Receiver<DragHandler>(target);
        // Entering comes before the press, so a handler for both hears them in that order.
        CrossTo(target);
        Send(pressed, &PointerDownHandler::OnPointerDown, pointer);
    }

    void Move(Vector2 position)
    {
        pointer.delta = position - pointer.position;
        pointer.position = position;
        if (pointer.delta == Vector2())
            return;
        CrossTo(Ui::ObjectAt(position));
        if (!pointer.dragging && WantsDrag())
            BeginDrag();
        if (pointer.dragging)
            Send(dragged, &DragHandler::OnDrag, pointer);
    }

    void End(Ref<Object> target)
    {
        // Settled before any event is sent, since the handlers may change the tree. A press that a
        // drag has taken over is empty by now and gives no click.
        const bool clicks = pressed && target && target->IsWithin(*pressed);
        Send(pressed, &PointerUpHandler::OnPointerUp, pointer);
        // What was pressed may only handle down or up, in which case the click goes to the nearest
        // object above that takes clicks.
        if (clicks)
            Send(Receiver<ClickHandler>(pressed), &ClickHandler::OnClick, pointer);
        if (pointer.dragging)
            Send(dragged, &DragHandler::OnEndDrag, pointer);
        CrossTo({});
        // Cleared last, so that a handler that starts another press meanwhile is not given this
        // gesture as a free one.
        pointer.down = pointer.dragging = false;
    }

    bool IsOf(int finger) const { return pointer.down && pointer.finger == finger; }
    bool IsOver() const { return !pointer.down; }
    // Fingers made up by Press lie below the mouse's number and are left out.
    bool TouchesWidget() const { return pointer.down && landedOnWidget && pointer.finger >= Devices::MouseFinger; }
    Ref<Object> Pressed() const { return pressed; }

private:
    bool WantsDrag() const
    {
        // Measured from where the press began, so slow movement adds up. On a screen 1000 pixels
        // high the drag starts at 14.
        return dragged && Distance(pointer.position, pointer.pressPosition) >= dragThreshold * Screen::Height();
    }

    void BeginDrag()
    {
        // An object inside the dragged one loses its press when the drag starts. It hears the
        // release now, and emptying `pressed` keeps End from sending it again.
        if (pressed != dragged && pressed && pressed->IsWithin(*dragged))
            Send(std::exchange(pressed, {}), &PointerUpHandler::OnPointerUp, pointer);
        pointer.dragging = true;
        Send(dragged, &DragHandler::OnBeginDrag, pointer);
    }

    // Compares receivers and not the objects hit, so moving between two children of one receiver
    // sends nothing.
    void CrossTo(Ref<Object> target)
    {
        pointer.over = target;
        const Ref<Object> next = Receiver<PointerCrossingHandler>(target);
        if (next == entered)
            return;
        Send(std::exchange(entered, next), &PointerCrossingHandler::OnPointerExit, pointer);
        Send(next, &PointerCrossingHandler::OnPointerEnter, pointer);
    }

    Pointer pointer;
    Ref<Object> pressed;
    Ref<Object> dragged;
    Ref<Object> entered;
    bool landedOnWidget = false;
};

/// Reused and never removed, since handlers keep references to the pointers.
std::deque<Gesture> gestures;

// Adding at the end of a deque leaves references to the other gestures valid, even when a handler
// starts a press in the middle of an event.
Gesture& FreeGesture()
{
    const auto free = std::ranges::find_if(gestures, &Gesture::IsOver);
    return free != gestures.end() ? *free : gestures.emplace_back();
}

Gesture* GestureOf(int finger)
{
    const auto found = std::ranges::find_if(gestures, [&](const Gesture& gesture) { return gesture.IsOf(finger); });
    return found != gestures.end() ? &*found : nullptr;
}

void Route(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began) {
        // A touch that begins on the debug GUI gets no gesture, so its later phases find none and
        // are dropped.
        if (!DebugGuiBackend::Covers(touch.position))
            FreeGesture().Begin(touch.finger, touch.position, Ui::ObjectAt(touch.position));
        return;
    }
    Gesture* gesture = GestureOf(touch.finger);
    if (!gesture)
        return;
    // The last movement is handled before the end, so a drag hears its final position first.
    gesture->Move(touch.position);
    if (touch.phase == TouchPhase::Ended)
        gesture->End(Ui::ObjectAt(touch.position));
    else if (touch.phase == TouchPhase::Cancelled)
        gesture->End({});
}

void RouteAll()
{
    for (const Touch& touch : Devices::Touches())
        Route(touch);

    const Vector2 mouse = Devices::MousePosition();
    if (Devices::WheelDelta() != 0 && !Devices::PointerCaptured() && !DebugGuiBackend::Covers(mouse))
        Send(Receiver<WheelHandler>(Ui::ObjectAt(mouse)), &WheelHandler::OnWheel, Devices::WheelDelta());
}

const PhaseHook route(Phase::UiEvents, &RouteAll);
const PhaseHook reset(Phase::Reset, [] { gestures.clear(); });

} // namespace

bool PointerRouter::IsTouchingWidget()
{
    return std::ranges::any_of(gestures, &Gesture::TouchesWidget);
}

int PointerRouter::Press(Object& target)
{
    // Counts down from just below the mouse's number to the first one not in use, so several
    // presses can be held at once.
    int finger = Devices::MouseFinger - 1;
    while (GestureOf(finger))
        --finger;
    const Ref<Widget> widget = target.GetComponent<Widget>();
    FreeGesture().Begin(finger, widget ? widget->ScreenArea().Center() : Vector2(target.Position()), target);
    return finger;
}

void PointerRouter::Release(int finger, bool click)
{
    // Passing the pressed object as the target makes the release count as a click, unless a drag
    // has taken the press over. Null gives a release without a click, and an unknown finger does
    // nothing.
    if (Gesture* gesture = GestureOf(finger))
        gesture->End(click ? gesture->Pressed() : nullptr);
}

} // namespace Platform
