/*
 * Answers input reads from one of two sources, chosen at each call by the shared flag Mobile,
 * which InputManager sets every frame. With the flag set, named axes and buttons go to the
 * MobileControls layer and the other reads return zero or false.
 */
#include "camera/input/input_wrapper.h"

#include "camera/controls/controls.h"
#include "camera/rig/camera_instance.h"
#include "platform/device/screen.h"
#include "platform/input/devices.h"

namespace Game {

REGISTER_CLASS(MobileControls, Component);

void MobileControls::Describe(TypeInfo<MobileControls>&) {}

namespace InputWrapper {

namespace {

Ref<MobileControls> Layer()
{
    return CameraInstance::CreateInstance<MobileControls>("MobileControls");
}

} // namespace

float GetAxis(std::string_view name)
{
    return Mobile ? Layer()->GetAxis(name) : Controls::GetAxis(name);
}

bool GetButton(std::string_view name)
{
    return Mobile ? Layer()->GetButton(name) : Controls::GetButton(name);
}

bool GetButtonDown(std::string_view name)
{
    return Mobile ? false : Controls::GetButtonDown(name);
}

bool GetButtonUp(std::string_view name)
{
    return Mobile ? false : Controls::GetButtonUp(name);
}

float GetZoom()
{
    return Mobile ? 0 : Devices::WheelDelta();
}

Vector2 GetRotation()
{
    if (Mobile || !Devices::KeyHeld(Key::MouseRight))
        return Vector2(0);
    // Both axes are divided by the longer side, which keeps the direction of the movement: on a
    // 1920 by 1080 screen 192 pixels give 0.1 either way. The 1 prevents division by a zero size.
    return Devices::MouseDelta() / std::max({Screen::Size().x, Screen::Size().y, 1.0f});
}

Vector2 GetPan()
{
    if (Mobile || !Devices::KeyHeld(Key::MouseMiddle))
        return Vector2(0);
    return Devices::MouseDelta() / std::max({Screen::Size().x, Screen::Size().y, 1.0f});
}

} // namespace InputWrapper

} // namespace Game
