/*
 * Changes the drawing state that a branch inherits for a short while after it is enabled, and
 * leaves the fading out of a hidden branch to the overlay.
 */
#include "platform/ui/transition.h"

#include "platform/ui/drawing/overlay.h"

namespace Platform {

REGISTER_CLASS(Transition, Modifier);

void Transition::Describe(TypeInfo<Transition>& type)
{
    type.Field("seconds", &Transition::seconds).Field("scale", &Transition::scale).Field("slide", &Transition::slide);
}

void Transition::Modify(Inheritance& inheritance) const
{
    const float age = Time::Unscaled() - shownAt;
    // This also keeps a duration of 0 out of the division below.
    if (age >= seconds)
        return;
    // It is never quite clear, so that what is there can be seen from its first frame.
    constexpr float headStart = 0.05f;
    // It starts at 0.95 cubed, about 0.86, which leaves an opacity of 0.14, and ends at 0.
    const float remaining = std::pow(1 - Lerp(headStart, 1, age / seconds), 3.0f);
    inheritance.tint.a *= 1 - remaining;
    inheritance.Zoom(GetWidget().ScreenArea().Center(), Lerp(1, scale, remaining));
    inheritance.shift += slide * Vector2(GetObject().Scale()) * remaining;
}

void Transition::OnEnable()
{
    shownAt = Time::Unscaled();
}

void Transition::OnDisable()
{
    // Switching off the component alone, on an active object, fades nothing.
    if (!GetObject().IsActive())
        Overlay::FadeOut(GetObject(), seconds / 2);
}

} // namespace Platform
