#pragma once

#include "platform/base/ref.h"
#include "platform/math/vector.h"

namespace Platform {

class Object;

/// A finger on the screen, or a key that holds a widget down. A handler may keep a `Ref<const Pointer>`: it follows the
/// finger while that is down and never becomes empty, though it may later serve another finger.
struct Pointer : Tracked {
    int finger = 0;
    Vector2 position; ///< pixels from the bottom left of the screen
    Vector2 delta;    ///< since the last frame
    Vector2 pressPosition;
    bool down = false;
    bool dragging = false;
    Ref<Object> over; ///< the topmost object under it that takes touches
};

// A component takes pointer events by deriving from these. An event goes to the touched object or, if that has no
// handler for it, to the nearest one above that has; there, every enabled handler runs.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const Pointer& pointer) = 0;
};

/// Goes to the pressed object wherever the finger is lifted, and also when a list above it takes over the drag.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const Pointer& pointer) = 0;
};

/// Follows the release when the finger is still over the pressed object.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnClick(const Pointer& pointer) = 0;
};

/// A drag begins once the finger has moved a little, and stays with its object wherever the finger goes.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnEndDrag(const Pointer&) {}
};

/// A finger that is down comes over the object, and leaves it or is lifted.
class PointerCrossingHandler {
public:
    virtual ~PointerCrossingHandler() = default;
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
};

/// The mouse wheel turns while the free pointer is over the object.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

} // namespace Platform
