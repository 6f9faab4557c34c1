/*
 * Turns presses, releases and holds into events or repeated clicks. ButtonRepeat starts its clock
 * on the press, tests it on each frame and stops on the release.
 */
#include "shell/toolkit/button_behaviours.h"

#include "platform/ui/controls/control.h"

namespace Game {

REGISTER_CLASS(ButtonOnDown, Component);
REGISTER_CLASS(ButtonOnUp, Component);
REGISTER_CLASS(UI::ButtonRepeat, Component);

void ButtonOnDown::Describe(TypeInfo<ButtonOnDown>& type)
{
    type.Field("OnDownEvents", &ButtonOnDown::OnDownEvents);
}

void ButtonOnUp::Describe(TypeInfo<ButtonOnUp>& type)
{
    type.Field("OnUpEvents", &ButtonOnUp::OnUpEvents);
}

namespace UI {

void ButtonRepeat::Describe(TypeInfo<ButtonRepeat>& type)
{
    type.Field("m_repeatDelay", &ButtonRepeat::m_repeatDelay)
        .Field("m_RepeatRetriggerIntervalCurve", &ButtonRepeat::m_RepeatRetriggerIntervalCurve);
}

void ButtonRepeat::OnCreate()
{
    m_button = GetComponent<Button>();
}

void ButtonRepeat::OnPointerDown(const Pointer&)
{
    held = true;
    m_lastTrigger = Time::Unscaled();
    repeatActivetime = 0;
}

void ButtonRepeat::OnPointerUp(const Pointer&)
{
    held = false;
    m_lastTrigger = 0;
    repeatActivetime = 0;
}

void ButtonRepeat::OnFrame()
{
    if (!held)
        return;
    const float now = Time::Unscaled();
    // One test serves both waits. With a delay of 1 and an interval of 0.2, a press at 5.0 fires
    // at 6.0 and moves m_lastTrigger to 5.2, so the test passes again at 6.2.
    if (now - m_lastTrigger < m_repeatDelay)
        return;
    // The next firing comes one interval later.
    m_lastTrigger = now - (m_repeatDelay - m_RepeatRetriggerIntervalCurve.Evaluate(repeatActivetime));
    if (m_button)
        m_button->Submit();
    repeatActivetime += Time::UnscaledDelta();
}

} // namespace UI
} // namespace Game
