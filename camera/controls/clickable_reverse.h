#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace Platform {
class Canvas;
}

namespace Game {

using namespace Platform;

/// A training overlay that passes the touches it takes on to the widgets beneath it, so that the lesson can cover the
/// screen while the controls under it still work.
class ClickableReverse : public Component,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public ClickHandler,
                         public DragHandler,
                         public PointerCrossingHandler {
public:
    static void Describe(TypeInfo<ClickableReverse>& type);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnClick(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

    Ref<Canvas> RootRaycaster;

private:
    void OnDisable() override;
    /// The objects under the pointer that take touches, topmost first, the overlay's own left out.
    std::vector<Ref<Object>> Raycast(Vector2 point) const;
    template <class Handler>
    static std::vector<Handler*> HandlersOn(const Object& object);

    std::vector<Ref<Component>> downPressedComponents;
    std::optional<Pointer> downEventData;
    std::vector<Ref<Component>> dragedComponents;
    std::optional<Pointer> dragEventData;
};

} // namespace Game
