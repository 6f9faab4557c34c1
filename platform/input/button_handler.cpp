/*
 * Turns touches on widgets into virtual buttons and axes. A ButtonHandler lists the names it has
 * pressed, so a press it passes to VirtualInput gets one release, from OnDisable at the latest.
 * AxisButtons with the same axis name share one registered VirtualAxis, to which OnFrame writes
 * the sum of their leans.
 */
#include "platform/input/button_handler.h"

#include "platform/input/virtual_input.h"

namespace Platform {

REGISTER_CLASS(ButtonHandler, Component);
REGISTER_CLASS(AxisButton, Component);

void ButtonHandler::Describe(TypeInfo<ButtonHandler>& type)
{
    type.Field("button", &ButtonHandler::button)
        .Method("Press", &ButtonHandler::Press)
        .Method("Release", &ButtonHandler::Release);
}

void ButtonHandler::Press(const std::string& name)
{
    if (name.empty() || !IsActiveAndEnabled() || std::ranges::count(held, name) > 0)
        return;
    held.push_back(name);
    VirtualInput::Press(name);
}

void ButtonHandler::Release(const std::string& name)
{
    if (std::erase(held, name) > 0)
        VirtualInput::Release(name);
}

void ButtonHandler::OnPointerDown(const Pointer&)
{
    ++fingers;
    Press(button);
}

void ButtonHandler::OnPointerUp(const Pointer&)
{
    // Of two fingers, the first lifted takes the count from 2 to 1 and the button stays held. A
    // lift after OnDisable has zeroed the count does nothing.
    if (fingers > 0 && --fingers == 0)
        Release(button);
}

void ButtonHandler::OnDisable()
{
    fingers = 0;
    for (const std::string& name : std::exchange(held, {}))
        VirtualInput::Release(name);
}

struct AxisButton::SharedAxis {
    VirtualAxis axis;
    std::vector<const AxisButton*> buttons;
};

void AxisButton::Describe(TypeInfo<AxisButton>& type)
{
    type.Field("axis", &AxisButton::axis).Field("value", &AxisButton::value).Field("speed", &AxisButton::speed);
}

void AxisButton::OnEnable()
{
    static std::map<std::string, std::weak_ptr<SharedAxis>> axes;
    // The map holds weak pointers, so the axis is unregistered when its last enabled button lets
    // go.
    shared = axes[axis].lock();
    if (!shared) {
        axes[axis] = shared = std::make_shared<SharedAxis>();
        shared->axis.Register(axis);
    }
    shared->buttons.push_back(this);
}

void AxisButton::OnFrame()
{
    const float target = fingers > 0 ? value : 0;
    lean = speed > 0 ? MoveTowards(lean, target, speed * Time::UnscaledDelta()) : target;
    Publish();
}

void AxisButton::OnDisable()
{
    fingers = 0;
    lean = 0;
    // With `lean` at 0, this leaves the shared axis at the sum of the other buttons before this
    // one drops out.
    Publish();
    std::erase(shared->buttons, this);
    shared.reset();
}

void AxisButton::Publish() const
{
    float sum = 0;
    for (const AxisButton* button : shared->buttons)
        sum += button->lean;
    shared->axis.Set(sum);
}

} // namespace Platform
