/*
 * Every down, up, click and drag is cast again at the pointer's position, and the matching
 * handlers on the objects found there get the same event. Presses and drags are also remembered,
 * along with the pointer they came with. That lets a release or an end of drag reach the
 * components that were told of the start, even when the pointer is no longer over them. Disabling
 * the component ends whatever is still remembered.
 */
#include "camera/controls/clickable_reverse.h"

#include "platform/ui/shown.h"

namespace Game {

REGISTER_CLASS(ClickableReverse, Component);

void ClickableReverse::Describe(TypeInfo<ClickableReverse>& type)
{
    type.Field("RootRaycaster", &ClickableReverse::RootRaycaster);
}

template <class Handler>
std::vector<Handler*> ClickableReverse::HandlersOn(const Object& object)
{
    // The list is complete before a handler runs, so a handler that changes the object's
    // components does not disturb this loop.
    std::vector<Handler*> handlers;
    for (const auto& component : object.OwnedComponents())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
            handlers.push_back(handler);
    return handlers;
}

std::vector<Ref<Object>> ClickableReverse::Raycast(Vector2 point) const
{
    std::vector<Ref<Object>> objects;
    if (!RootRaycaster)
        return objects;
    const std::vector<Shown> shown = CollectShown(*RootRaycaster);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (!it->drawable || !it->TakesTouchAt(point))
            continue;
        const Ref<Object> object = &it->drawable->GetObject();
        // Skipping the overlay itself keeps an event from coming straight back here and recursing.
        // An object with several shown entries is listed once, so its handlers get one call per
        // event.
        if (object.Get() == &GetObject() || std::ranges::find(objects, object) != objects.end())
            continue;
        objects.push_back(object);
    }
    return objects;
}

void ClickableReverse::OnPointerDown(const Pointer& pointer)
{
    for (const Ref<Object>& object : Raycast(pointer.position)) {
        for (PointerDownHandler* handler : HandlersOn<PointerDownHandler>(*object)) {
            handler->OnPointerDown(pointer);
            downPressedComponents.push_back(dynamic_cast<Component*>(handler));
            // Set only once a handler has taken the press, so a stored pointer means there is a
            // component to release.
            downEventData = pointer;
        }
    }
}

void ClickableReverse::OnPointerUp(const Pointer& pointer)
{
    for (const Ref<Object>& object : Raycast(pointer.position))
        for (PointerUpHandler* handler : HandlersOn<PointerUpHandler>(*object))
            handler->OnPointerUp(pointer);
    downPressedComponents.clear();
    downEventData.reset();
}

void ClickableReverse::OnClick(const Pointer& pointer)
{
    for (const Ref<Object>& object : Raycast(pointer.position))
        for (ClickHandler* handler : HandlersOn<ClickHandler>(*object))
            handler->OnClick(pointer);
}

void ClickableReverse::OnDrag(const Pointer& pointer)
{
    for (const Ref<Object>& object : Raycast(pointer.position)) {
        for (DragHandler* handler : HandlersOn<DragHandler>(*object)) {
            handler->OnDrag(pointer);
            dragedComponents.push_back(dynamic_cast<Component*>(handler));
            dragEventData = pointer;
        }
    }
}

void ClickableReverse::OnPointerExit(const Pointer&)
{
    // After OnPointerUp the stored pointer is gone, so an exit that follows a normal release sends
    // no second one.
    if (downEventData)
        for (const Ref<Component>& component : downPressedComponents)
            if (auto* handler = component ? dynamic_cast<PointerUpHandler*>(component.Get()) : nullptr)
                handler->OnPointerUp(*downEventData);
    downPressedComponents.clear();
    downEventData.reset();
}

void ClickableReverse::OnEndDrag(const Pointer&)
{
    if (dragEventData)
        for (const Ref<Component>& component : dragedComponents)
            if (auto* handler = component ? dynamic_cast<DragHandler*>(component.Get()) : nullptr)
                handler->OnEndDrag(*dragEventData);
    dragedComponents.clear();
    dragEventData.reset();
}

void ClickableReverse::OnDisable()
{
    // The argument refers to the very optional that the call resets. This works because
    // OnPointerExit and OnEndDrag ignore their parameter and clear the stored pointer only after
    // their loops.
    if (downEventData)
        OnPointerExit(*downEventData);
    if (dragEventData)
        OnEndDrag(*dragEventData);
}

} // namespace Game
