// Buttons that act on press, on release, or again and again while held.
#pragma once

#include "core/game.h"
#include "platform/input/pointer.h"
#include "platform/math/curve.h"

namespace Platform {
class Button;
}

namespace Game {

/// Acts as the finger goes down.
class ButtonOnDown : public Component, public PointerDownHandler {
public:
    static void Describe(TypeInfo<ButtonOnDown>& type);

    void OnPointerDown(const Pointer&) override { OnDownEvents(); }

    BoundEvent<> OnDownEvents;
};

/// Acts as the finger comes up.
class ButtonOnUp : public Component, public PointerUpHandler {
public:
    static void Describe(TypeInfo<ButtonOnUp>& type);

    void OnPointerUp(const Pointer&) override { OnUpEvents(); }

    BoundEvent<> OnUpEvents;
};

namespace UI {

/// Clicks its button again and again while it is held: first after `m_repeatDelay`, then at the intervals of the
/// curve over the time spent repeating, in real time. The ordinary click on release comes as well.
class ButtonRepeat : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(TypeInfo<ButtonRepeat>& type);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    float m_repeatDelay = 1; ///< seconds before the first repeat
    Curve m_RepeatRetriggerIntervalCurve = Curve::Constant(0.2f);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Button> m_button;
    bool held = false;
    float m_lastTrigger = 0; ///< real time of the last firing
    float repeatActivetime = 0;
};

} // namespace UI
} // namespace Game
