/*
 * Turns touches on the on-screen widgets into values of named virtual axes. Pointer callbacks move
 * the knob or wheel images and record the press; the stick writes its axes from those callbacks,
 * the pads recompute theirs in `OnFrame`, and the wheel does both, unwinding in its step. Axes are
 * registered on enable and unregistered on disable, so two widgets with the same axis names must
 * hand them over in order, as the look switcher does. The sensitivity slider stands apart and
 * passes its value to `QualityManager`.
 */
#include "camera/controls/touch_widgets.h"

#include "core/game_manager.h"
#include "core/quality/quality_manager.h"
#include "platform/device/screen.h"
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

namespace {

/// The unit vector from `from` to `to`, zero when they are nearer than a direction can tell.
Vector3 UnitTowards(Vector3 from, Vector3 to)
{
    return Normalized(to - from);
}

Vector3 Flat(Vector2 point)
{
    return {point.x, point.y, 0};
}

float MaxScreenSide()
{
    const Vector2 size = Screen::Size();
    // The floor of 1 keeps the result usable as the divisor in `PadDelta` even for a screen size
    // of zero.
    return std::max({size.x, size.y, 1.0f});
}

/// The pad delta of a frame by style; `onDown` and `previous` are the press point and last frame's point.
Vector3 PadDelta(ControlStyle style, Vector3& onDown, Vector3 previous, Vector3 point, float maxSide)
{
    // `Look` keeps the distance: 96 pixels on a 1920-pixel side give 0.05. The other styles return
    // only a direction of length 1 or 0, taken from last frame's point for `Swipe` and from the
    // unchanged press point for `Absolute` and `Relative`.
    switch (style) {
    case ControlStyle::Look:
        onDown = previous;
        return (point - previous) / maxSide;
    case ControlStyle::Swipe:
        onDown = previous;
        return UnitTowards(onDown, point);
    case ControlStyle::Absolute:
    case ControlStyle::Relative:
        break;
    }
    return UnitTowards(onDown, point);
}

Vector2 StartOf(const Ref<Widget>& widget)
{
    return widget ? widget->AnchoredPosition() : Vector2(0);
}

void PutBack(const Ref<Widget>& widget, Vector2 anchored)
{
    if (widget)
        widget->SetAnchoredPosition(anchored);
}

} // namespace

void TouchAxes::RegisterAxes(AxisOption axes, const std::string& horizontal, const std::string& vertical)
{
    // The flags outlast this call: `WriteAxes` tests them, and the stick and the aim pad use them
    // to hold the knob level with the base on an unused axis.
    useX = axes != AxisOption::OnlyVertical;
    useY = axes != AxisOption::OnlyHorizontal;
    if (useX)
        horizontalVirtualAxis.Register(horizontal);
    if (useY)
        verticalVirtualAxis.Register(vertical);
}

void TouchAxes::UnregisterAxes()
{
    horizontalVirtualAxis.Unregister();
    verticalVirtualAxis.Unregister();
}

void TouchAxes::WriteAxes(Vector2 value)
{
    if (useX)
        horizontalVirtualAxis.Set(value.x);
    if (useY)
        verticalVirtualAxis.Set(value.y);
}

// ---- Joystick ----

void Joystick::OnCreate()
{
    if (Thumb)
        thumbRectTransform = Thumb->GetComponent<Widget>();
    if (Base)
        baseRectTransform = Base->GetComponent<Widget>();
    // Rest positions are read once, before a press moves the images, because every reset returns
    // the widgets to them.
    thumbStartPosition = StartOf(thumbRectTransform);
    baseStartPosition = StartOf(baseRectTransform);
}

void Joystick::OnEnable()
{
    RegisterAxes(axesToUse, horizontalAxisName, verticalAxisName);
    PutBack(thumbRectTransform, thumbStartPosition);
    PutBack(baseRectTransform, baseStartPosition);
}

void Joystick::OnDisable()
{
    // The reset writes zero to the axes, so it has to come before they are unregistered.
    ResetJoyStick();
    UnregisterAxes();
}

void Joystick::ResetJoyStick()
{
    PutBack(thumbRectTransform, thumbStartPosition);
    PutBack(baseRectTransform, baseStartPosition);
    WriteAxes(Vector2(0));
}

void Joystick::OnPointerDown(const Pointer& pointer)
{
    // With a fixed base the press itself is already a deflection, so it counts as a drag. A
    // floating stick moves under the finger instead and writes no axes until the first drag.
    if (StaticPosition) {
        OnDrag(pointer);
        return;
    }
    if (Thumb)
        Thumb->SetPosition(Flat(pointer.position));
    if (Base)
        Base->SetPosition(Flat(pointer.position));
}

void Joystick::OnDrag(const Pointer& pointer)
{
    UpdateVirtualAxes(CalcInput(pointer));
}

void Joystick::OnPointerUp(const Pointer&)
{
    ResetJoyStick();
}

void Joystick::OnEndDrag(const Pointer&)
{
    ResetJoyStick();
}

Vector3 Joystick::CalcInput(const Pointer& pointer)
{
    if (!Thumb || !Base)
        return Vector3(0);
    const Vector3 base = Base->Position();
    // The knob is placed in world space and its offset read back in local space, so
    // `MovementRange` is compared in local units. The difference is a true offset only while knob
    // and base share a parent.
    Thumb->SetPosition({useX ? pointer.position.x : base.x, useY ? pointer.position.y : base.y, 0});
    const Vector3 d = Thumb->LocalPosition() - Base->LocalPosition();
    const auto range = static_cast<float>(MovementRange);
    // Each axis is clamped alone, so a diagonal reads longer than 1.
    const Vector3 clamped(std::clamp(d.x, -range, range), std::clamp(d.y, -range, range), 0);
    // The knob is held to a circle, unlike the returned value: at a range of 100 an offset of (90,
    // 90) is returned as it is, while the knob is drawn at about (71, 71).
    if (Length(Vector3(d.x, d.y, 0)) > range)
        Thumb->SetLocalPosition(Base->LocalPosition() + Normalized(Vector3(d.x, d.y, 0)) * range);
    return clamped;
}

void Joystick::UpdateVirtualAxes(Vector3 value)
{
    // At a range of 100, (50, -100) becomes shares of 0.5 and -1. The floor of 1 prevents a
    // division by zero.
    const Vector3 share = value / static_cast<float>(std::max(MovementRange, 1));
    const auto respond = [this](float n) {
        // The curve sees only the magnitude and the sign is put back afterwards, so one curve from
        // 0 to 1 serves both directions.
        const float magnitude = InputModefaer.keys.empty() ? std::abs(n) : InputModefaer.Evaluate(std::abs(n));
        return n >= 0 ? magnitude : -magnitude;
    };
    const Vector2 result(respond(share.x), respond(share.y));
    const bool logging = DebugLog && GameManager::ShowDebugs;
    if (logging)
        Log::Info("{}", value);
    WriteAxes(result);
    if (logging)
        Log::Info("{:.3f}, {:.3f} -> {:.3f}, {:.3f}", share.x, share.y, result.x, result.y);
}

// ---- TouchPad ----

void TouchPad::OnEnable()
{
    RegisterAxes(AxesToUse, HorizontalAxisName, VerticalAxisName);
    // Measured on enable only, so a new screen size counts from the next enable.
    maxScreenSide = MaxScreenSide();
}

void TouchPad::OnDisable()
{
    // The drag is kept, so that a pad enabled again under the same finger goes on.
    UnregisterAxes();
}

void TouchPad::OnPointerDown(const Pointer& pointer)
{
    dragging = true;
    // The pointer is kept and read again in each frame, which is why the pad needs no drag
    // callback.
    pointerData = &pointer;
    // Both points start at the press, so the first delta doesn't reach back to the previous touch.
    // `Absolute` keeps its old origin.
    if (ControlStyle != Game::ControlStyle::Absolute)
        onDownPosition = previousTouchPos = Flat(pointer.position);
}

void TouchPad::OnPointerUp(const Pointer&)
{
    pointerData = {};
    dragging = false;
    // `OnFrame` writes nothing once `dragging` is false, so the release has to zero the axes or
    // the last delta would remain.
    WriteAxes(Vector2(0));
}

void TouchPad::OnApplicationFocus(bool)
{
    // The argument is ignored, so gaining focus ends the drag just as losing it does.
    OnPointerUp({});
}

Vector3 TouchPad::GetInputPosition() const
{
    // Once a frame has run, the fallback equals `previousTouchPos`, so losing the pointer gives
    // `Look` and `Swipe` no movement instead of a jump to the origin.
    return pointerData ? Flat(pointerData->position) : lastInput;
}

void TouchPad::OnFrame()
{
    if (!dragging)
        return;
    const Vector3 point = GetInputPosition();
    lastInput = point;
    const Vector3 delta = PadDelta(ControlStyle, onDownPosition, previousTouchPos, point, maxScreenSide);
    pointerDelta = delta;
    // Has to follow `PadDelta`, which needs last frame's point; set earlier, it would make every
    // `Look` delta zero.
    previousTouchPos = point;
    UpdateVirtualAxes(delta * Sensitivity);
}

void TouchPad::UpdateVirtualAxes(Vector3 value)
{
    WriteAxes({value.x, value.y});
}

// ---- JoyPad ----

void JoyPad::InitializeComponents()
{
    // `ResetJoypadPosition` calls this too. Once both widgets are known the rest positions are not
    // read again, so a moved knob can't be taken for the resting one.
    if (thumbRectTransform && baseRectTransform)
        return;
    if (Thumb)
        thumbRectTransform = Thumb->GetComponent<Widget>();
    if (Base)
        baseRectTransform = Base->GetComponent<Widget>();
    thumbStartPosition = StartOf(thumbRectTransform);
    baseStartPosition = StartOf(baseRectTransform);
}

void JoyPad::PrepareStart()
{
    // Seeds the origin only while it is still zero, so an earlier press keeps its point.
    // `Absolute` depends on this, as its presses set no origin.
    if (onDownPosition == Vector3(0) && Thumb)
        onDownPosition = previousTouchPos = Thumb->Position();
}

void JoyPad::OnEnable()
{
    RegisterAxes(AxesToUse, HorizontalAxisName, VerticalAxisName);
    maxScreenSide = MaxScreenSide();
}

void JoyPad::OnDisable()
{
    // Zeroes the axes while they are still registered. It also ends the drag, so unlike the look
    // pad this one waits for a new press after being enabled again.
    ResetJoyPad();
    UnregisterAxes();
}

void JoyPad::ResetJoyPad()
{
    PutBack(thumbRectTransform, thumbStartPosition);
    PutBack(baseRectTransform, baseStartPosition);
    pointerData = {};
    dragging = false;
    WriteAxes(Vector2(0));
}

void JoyPad::ResetJoypadPosition()
{
    // `PutBack` skips widgets that were not found, so they are looked up first. The drag and the
    // axes are left alone, unlike in `ResetJoyPad`.
    InitializeComponents();
    PutBack(thumbRectTransform, thumbStartPosition);
    PutBack(baseRectTransform, baseStartPosition);
}

void JoyPad::OnPointerDown(const Pointer& pointer)
{
    PointerDown(&pointer);
}

void JoyPad::PointerDown(Ref<const Pointer> pointer)
{
    if (!pointer) {
        ResetJoyPad();
        return;
    }
    pointerData = pointer;
    dragging = true;
    const Vector3 point = Flat(pointer->position);
    // Knob and base both jump to the finger, so the joystick part starts with no deflection
    // wherever the touch lands.
    if (Thumb)
        Thumb->SetPosition(point);
    if (Base)
        Base->SetPosition(point);
    if (PadControlStyle != ControlStyle::Absolute)
        onDownPosition = previousTouchPos = point;
}

void JoyPad::OnPointerUp(const Pointer&)
{
    ResetJoyPad();
}

Vector3 JoyPad::GetInputPosition() const
{
    return pointerData ? Flat(pointerData->position) : Vector3(0);
}

void JoyPad::OnFrame()
{
    if (!dragging || !(UseJoy || UsePad) || !Thumb || !Base)
        return;
    const Vector3 point = GetInputPosition();
    const Vector3 base = Base->Position();
    Thumb->SetPosition({useX ? point.x : base.x, useY ? point.y : base.y, 0});
    const auto range = static_cast<float>(MovementRange);
    // At a range of 100, a knob 130 to the right of the base pulls the base 30 to the right,
    // unless the screen limits below stop it.
    const Vector3 d = Thumb->LocalPosition() - Base->LocalPosition();
    // The base follows the thumb so that the knob never leaves its ring, and stays on the screen.
    Vector3 candidate = Length(d) <= range ? Base->LocalPosition() : Thumb->LocalPosition() - Normalized(d) * range;
    const Vector2 screen = Screen::Size();
    // Local x counts leftwards from the right edge: at a width of 1920 and a range of 100 it stays
    // between -1820 and -100. On a screen too small for both limits, the outer `max` wins.
    candidate.x = -std::max(std::min(-candidate.x, screen.x - range), range);
    candidate.y = std::max(std::min(candidate.y, screen.y - range), range);
    Base->SetLocalPosition(candidate);
    if (UsePad) {
        const Vector3 delta = PadDelta(PadControlStyle, onDownPosition, previousTouchPos, point, maxScreenSide);
        pointerDelta = delta;
        previousTouchPos = point;
        // With the joystick off, a zero delta is written too, or the axes would keep the last
        // movement. With it on, a zero delta falls through to the knob's deflection.
        if (!UseJoy || delta != Vector3(0)) {
            UpdateVirtualAxes(delta * Multipler);
            return;
        }
    }
    // The offset is taken again, because the base may have moved since `d` was measured.
    pointerDelta = GetJoyValue(Thumb->LocalPosition() - Base->LocalPosition()) * JoySensitivity;
    UpdateVirtualAxes(pointerDelta * Multipler);
}

Vector3 JoyPad::GetJoyValue(Vector3 offset) const
{
    const float limit = JoySensitivityLimit;
    const auto range = static_cast<float>(MovementRange);
    // `ClampTwoSided` makes the same checks, but its result is divided by `range` here, and a zero
    // range would give 0 / 0.
    if (limit < 0 || limit >= 1 || range <= 0)
        return Vector3(0);
    return {ClampTwoSided(offset.x, range, limit) / range, ClampTwoSided(offset.y, range, limit) / range, 0};
}

float JoyPad::ClampTwoSided(float subject, float maxVal, float minLimit)
{
    if (minLimit >= 1 || minLimit < 0 || maxVal <= 0)
        return 0;
    const float sign = subject >= 0 ? 1.0f : -1.0f;
    // Cuts off the dead zone and stretches the rest over the full range, so the output rises from
    // 0 without a jump. With `maxVal` 100 and `minLimit` 0.2, 15 gives 0, 60 gives 40 / 0.8 = 50,
    // and 100 or more gives 100.
    return sign * std::clamp(std::abs(subject) - maxVal * minLimit, 0.0f, maxVal * (1 - minLimit)) / (1 - minLimit);
}

void JoyPad::UpdateVirtualAxes(Vector3 value)
{
    WriteAxes({value.x, value.y});
}

// ---- LookControlsSwitcher ----

void LookControlsSwitcher::OnCreate()
{
    if (!TouchPad)
        if (const Ref<Object> parent = GetObject().Parent())
            TouchPad = parent->GetComponentInChildren<Game::TouchPad>(Inactive::Include);
    if (!JoyPad)
        JoyPad = GetObject().GetComponent<Game::JoyPad>();
    if (!ButtonHandler)
        ButtonHandler = GetObject().GetComponent<Platform::ButtonHandler>();
    const std::pair<bool, const char*> parts[] = {
        {bool(TouchPad), "TouchPad"}, {bool(JoyPad), "JoyPad"}, {bool(ButtonHandler), "ButtonHandler"}};
    // The loop goes on after a gap, so each missing part is logged; a single one is enough to
    // disable the switcher.
    for (const auto& [found, name] : parts) {
        if (!found) {
            Log::Error("Can't find `{}`", name);
            SetEnabled(false);
        }
    }
}

void LookControlsSwitcher::OnStart()
{
    if (!JoyPad)
        return;
    JoyPad->PrepareStart();
    if (IsEnabled())
        JoyPad->ResetJoypadPosition();
}

void LookControlsSwitcher::OnPointerDown(const Pointer& pointer)
{
    if (!TouchPad || !JoyPad || !ButtonHandler)
        return;
    // The pad lets go of the look axes before the aim pad takes them.
    TouchPad->SetEnabled(false);
    JoyPad->SetEnabled(true);
    // Handed over after enabling, so the aim pad has its axes and screen side ready before it
    // starts to drag.
    JoyPad->PointerDown(&pointer);
    for (const std::string& name : InputButtons)
        ButtonHandler->Press(name);
    holding = true;
}

void LookControlsSwitcher::OnPointerUp(const Pointer&)
{
    ResertLookControlsSwitcher();
}

void LookControlsSwitcher::ResertLookControlsSwitcher()
{
    if (!TouchPad || !JoyPad || !ButtonHandler)
        return;
    // Mirrors the order of the press: the aim pad gives up its axes before the look pad registers
    // its own, which matters when the names are the same.
    JoyPad->SetEnabled(false);
    TouchPad->SetEnabled(true);
    JoyPad->ResetJoyPad();
    // Disabling and focus changes also lead here; the flag keeps the buttons from being released
    // without a press, or twice for one.
    if (!holding)
        return;
    holding = false;
    for (const std::string& name : InputButtons)
        ButtonHandler->Release(name);
}

// ---- Wheel ----

float Wheel::ScaleRatio(Object& transform)
{
    // Measures the scale by trial: shifts the object in world space, sees how far its local
    // position moved, and puts it back. Under a parent scaled by 2 the local move is half as long,
    // so the result is 2.
    const Vector3 local = transform.LocalPosition();
    transform.SetPosition(transform.Position() + Axis::one);
    const float moved = Length(transform.LocalPosition() - local);
    transform.SetLocalPosition(local);
    return moved > 0 ? Length(Axis::one) / moved : 1;
}

void Wheel::OnStart()
{
    wheelTransform = WheelImage ? WheelImage : Ref<Object>(&GetObject());
    _startPos = GetObject().Position();
    _wheelStartPos = wheelTransform->Position();
    // Half the local height times the scale gives the radius in world units: a height of 200 at
    // scale 1.5 gives 150. Without a widget the default radius stays.
    if (const Ref<Widget> widget = wheelTransform->GetComponent<Widget>())
        _wheelRadius = widget->Size().y / 2 * ScaleRatio(*wheelTransform);
}

void Wheel::OnEnable()
{
    horizontalVirtualAxis.Register(horizontalAxisName);
    _isSteering = false;
}

void Wheel::OnPointerDown(const Pointer& pointer)
{
    const Vector3 point = Flat(pointer.position);
    const Vector3 toTouch = UnitTowards(_startPos, point);
    // Shifts the wheel so that the finger lies on its rim: with the start at (200, 200), a radius
    // of 100 and a touch at (200, 260), the centre becomes (200, 160). A touch exactly on the
    // start has no direction, so the wheel centres on the finger and `Steer` waits for a drag.
    _tempWheelPos = point - toTouch * _wheelRadius;
    _tempWheelPos.z = 0;
    if (wheelTransform)
        wheelTransform->SetPosition(_tempWheelPos);
    Steer(pointer.position);
}

void Wheel::OnDrag(const Pointer& pointer)
{
    Steer(pointer.position);
}

void Wheel::Steer(Vector2 point)
{
    const Vector2 v = Normalized(point - Vector2(_tempWheelPos));
    if (v == Vector2(0))
        return;
    // A one-argument arctangent: it jumps by 180° where the finger crosses the vertical through the centre.
    const float a = v.x == 0 ? (v.y > 0 ? 90.0f : -90.0f) : Degrees(std::atan(v.y / v.x));
    // The first sample of a grip sets both angles, so its step is 0 and taking hold doesn't turn
    // the wheel.
    if (!_isSteering) {
        _isSteering = true;
        _angleOld = _angleNew = a;
    }
    _angleOld = _angleNew;
    _angleNew = a;
    float step = a - _angleOld;
    // A step above 90° is taken for that jump: from 89° to -89° the difference is -178° and counts
    // as 0, so the wheel holds still for that event.
    if (std::abs(step) > 90)
        step = 0;
    _currWheelAngle = std::clamp(_currWheelAngle + step, -MaxMinRotationAngle, MaxMinRotationAngle);
    UpdateVirtualAxes(_currWheelAngle);
}

void Wheel::OnPointerUp(const Pointer&)
{
    // The angle and the axis are left as they are; ending the grip lets `TurnWheel` bring both
    // back over the next steps.
    _isSteering = false;
    GetObject().SetPosition(_startPos);
    if (wheelTransform)
        wheelTransform->SetPosition(_wheelStartPos);
}

void Wheel::OnApplicationFocus(bool)
{
    OnPointerUp({});
}

void Wheel::TurnWheel()
{
    if (!_isSteering && _currWheelAngle != 0) {
        // Each step removes a share of the angle: at a smoothness of 1 and a step of 0.02 s, 100°
        // becomes 98°. Limiting the share to 1 stops a long step from swinging past the middle.
        _currWheelAngle += (0 - _currWheelAngle) * std::clamp(Time::Delta() * WheelMoveSmoothness, 0.0f, 1.0f);
        UpdateVirtualAxes(_currWheelAngle);
    }
    if (wheelTransform)
        wheelTransform->SetLocalRotation(Euler(0, 0, _currWheelAngle));
}

// At a limit of 540 an angle of 270 writes -0.5; the clamp in `Steer` is what keeps the axis
// between -1 and 1.
void Wheel::UpdateVirtualAxes(float angle)
{
    // Positive UI rotation is anticlockwise, while a positive axis steers right.
    horizontalVirtualAxis.Set(-angle / MaxMinRotationAngle);
}

// ---- CameraSensitivitySlider ----

void CameraSensitivitySlider::OnEnable()
{
    sensitivityValue = QualityManager::CameraSensitivity();
    if (valueSlider)
        valueSlider->SetValueSilently(sensitivityValue);
}

void CameraSensitivitySlider::SetValue(float value)
{
    // `GetSensitivityValue` reads this copy, while `OnEnable` reloads from `QualityManager`, so
    // both are written together.
    sensitivityValue = value;
    QualityManager::SetCameraSensitivity(value);
}

void CameraSensitivitySlider::ChangeSlider(float delta)
{
    // Moves only the slider; `sensitivityValue` follows when `SetValue` is called.
    if (valueSlider)
        valueSlider->SetValue(valueSlider->GetValue() + delta);
}

} // namespace Game
