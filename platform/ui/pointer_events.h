#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace Platform {

/// Binds calls in data to the presses of its widget: "PointerEvents": {"down": "#Horn.Sound", "up": "#Horn.Stop"}.
class PointerEvents : public Component, public PointerDownHandler, public PointerUpHandler, public ClickHandler {
public:
    static void Describe(TypeInfo<PointerEvents>& type);

    void OnPointerDown(const Pointer&) override { down(); }
    void OnPointerUp(const Pointer&) override { up(); }
    void OnClick(const Pointer&) override { click(); }

    BoundEvent<> down;
    BoundEvent<> up;
    BoundEvent<> click;
};

/// The same for drags. It is apart because a widget that takes drags keeps them from the lists above it.
class DragEvents : public Component, public DragHandler {
public:
    static void Describe(TypeInfo<DragEvents>& type);

    void OnBeginDrag(const Pointer&) override { begin(); }
    void OnDrag(const Pointer&) override { drag(); }
    void OnEndDrag(const Pointer&) override { end(); }

    BoundEvent<> begin;
    BoundEvent<> drag;
    BoundEvent<> end;
};

} // namespace Platform
