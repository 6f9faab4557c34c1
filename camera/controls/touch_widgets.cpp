#include "camera/controls/touch_widgets.h"

#include "platform/input/button_handler.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/widget.h"

namespace Game {

REGISTER_CLASS(Joystick, Component);
REGISTER_CLASS(TouchPad, Component);
REGISTER_CLASS(JoyPad, Component);
REGISTER_CLASS(LookControlsSwitcher, Component);
REGISTER_CLASS(Wheel, Component);
REGISTER_CLASS(CameraSensitivitySlider, Component);

void Joystick::Describe(TypeInfo<Joystick>& type)
{
    type.Field("DebugLog", &Joystick::DebugLog)
        .Field("MovementRange", &Joystick::MovementRange)
        .Field("Thumb", &Joystick::Thumb)
        .Field("Base", &Joystick::Base)
        .Field("StaticPosition", &Joystick::StaticPosition)
        .Field("InputModefaer", &Joystick::InputModefaer)
        .Field("axesToUse", &Joystick::axesToUse)
        .Field("horizontalAxisName", &Joystick::horizontalAxisName)
        .Field("verticalAxisName", &Joystick::verticalAxisName);
}

void TouchPad::Describe(TypeInfo<TouchPad>& type)
{
    type.Field("AxesToUse", &TouchPad::AxesToUse)
        .Field("Sensitivity", &TouchPad::Sensitivity)
        .Field("ControlStyle", &TouchPad::ControlStyle)
        .Field("HorizontalAxisName", &TouchPad::HorizontalAxisName)
        .Field("VerticalAxisName", &TouchPad::VerticalAxisName)
        .Property("IsDragging", &TouchPad::IsDragging);
}

void JoyPad::Describe(TypeInfo<JoyPad>& type)
{
    type.Field("MovementRange", &JoyPad::MovementRange)
        .Field("Thumb", &JoyPad::Thumb)
        .Field("Base", &JoyPad::Base)
        .Field("AxesToUse", &JoyPad::AxesToUse)
        .Field("HorizontalAxisName", &JoyPad::HorizontalAxisName)
        .Field("VerticalAxisName", &JoyPad::VerticalAxisName)
        .Field("PadControlStyle", &JoyPad::PadControlStyle)
        .Field("UseJoy", &JoyPad::UseJoy)
        .Field("JoySensitivity", &JoyPad::JoySensitivity)
        .Field("JoySensitivityLimit", &JoyPad::JoySensitivityLimit)
        .Field("Multipler", &JoyPad::Multipler)
        .Field("UsePad", &JoyPad::UsePad);
}

void LookControlsSwitcher::Describe(TypeInfo<LookControlsSwitcher>& type)
{
    type.Field("TouchPad", &LookControlsSwitcher::TouchPad)
        .Field("JoyPad", &LookControlsSwitcher::JoyPad)
        .Field("ButtonHandler", &LookControlsSwitcher::ButtonHandler)
        .Field("InputButtons", &LookControlsSwitcher::InputButtons);
}

void Wheel::Describe(TypeInfo<Wheel>& type)
{
    type.Field("MovementRange", &Wheel::MovementRange)
        .Field("WheelImage", &Wheel::WheelImage)
        .Field("MaxMinRotationAngle", &Wheel::MaxMinRotationAngle)
        .Field("WheelMoveSmoothness", &Wheel::WheelMoveSmoothness)
        .Field("horizontalAxisName", &Wheel::horizontalAxisName)
        .Property("Angle", &Wheel::Angle);
}

void CameraSensitivitySlider::Describe(TypeInfo<CameraSensitivitySlider>& type)
{
    type.Field("valueSlider", &CameraSensitivitySlider::valueSlider)
        .Method("SetValue", &CameraSensitivitySlider::SetValue)
        .Method("ChangeSlider", &CameraSensitivitySlider::ChangeSlider);
}

// TODO: the touch widgets.
void TouchAxes::RegisterAxes(AxisOption, const std::string&, const std::string&) {}
void TouchAxes::UnregisterAxes() {}
void TouchAxes::WriteAxes(Vector2) {}
Vector3 Joystick::CalcInput(const Pointer&)
{
    return Vector3(0);
}
void Joystick::UpdateVirtualAxes(Vector3) {}
void Joystick::ResetJoyStick() {}
void Joystick::OnPointerDown(const Pointer&) {}
void Joystick::OnPointerUp(const Pointer&) {}
void Joystick::OnDrag(const Pointer&) {}
void Joystick::OnEndDrag(const Pointer&) {}
void Joystick::OnCreate() {}
void Joystick::OnEnable() {}
void Joystick::OnDisable() {}
Vector3 TouchPad::GetInputPosition() const
{
    return Vector3(0);
}
void TouchPad::UpdateVirtualAxes(Vector3) {}
void TouchPad::OnPointerDown(const Pointer&) {}
void TouchPad::OnPointerUp(const Pointer&) {}
void TouchPad::OnEnable() {}
void TouchPad::OnDisable() {}
void TouchPad::OnFrame() {}
void TouchPad::OnApplicationFocus(bool) {}
void JoyPad::ResetJoypadPosition() {}
void JoyPad::ResetJoyPad() {}
void JoyPad::InitializeComponents() {}
Vector3 JoyPad::GetInputPosition() const
{
    return Vector3(0);
}
Vector3 JoyPad::GetJoyValue(Vector3) const
{
    return Vector3(0);
}
float JoyPad::ClampTwoSided(float, float, float)
{
    return 0;
}
void JoyPad::UpdateVirtualAxes(Vector3) {}
void JoyPad::OnPointerDown(const Pointer&) {}
void JoyPad::PointerDown(Ref<const Pointer>) {}
void JoyPad::OnPointerUp(const Pointer&) {}
void JoyPad::PrepareStart() {}
void JoyPad::OnEnable() {}
void JoyPad::OnDisable() {}
void JoyPad::OnFrame() {}
void LookControlsSwitcher::ResertLookControlsSwitcher() {}
void LookControlsSwitcher::OnPointerDown(const Pointer&) {}
void LookControlsSwitcher::OnPointerUp(const Pointer&) {}
void LookControlsSwitcher::OnCreate() {}
void LookControlsSwitcher::OnStart() {}
float Wheel::ScaleRatio(Object&)
{
    return 1;
}
void Wheel::TurnWheel() {}
void Wheel::UpdateVirtualAxes(float) {}
void Wheel::OnPointerDown(const Pointer&) {}
void Wheel::OnPointerUp(const Pointer&) {}
void Wheel::OnDrag(const Pointer&) {}
void Wheel::OnStart() {}
void Wheel::OnEnable() {}
void Wheel::OnApplicationFocus(bool) {}
void Wheel::Steer(Vector2) {}
void CameraSensitivitySlider::SetValue(float value)
{
    sensitivityValue = value;
}
void CameraSensitivitySlider::ChangeSlider(float) {}
void CameraSensitivitySlider::OnEnable() {}

} // namespace Game
