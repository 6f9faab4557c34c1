#pragma once

#include "platform/input/pointer.h"
#include "platform/input/virtual_input.h"
#include "platform/math/curve.h"
#include "platform/scene/component.h"

namespace Platform {
class ButtonHandler;
class Slider;
class Widget;
} // namespace Platform

namespace Game {

using namespace Platform;

/// Which of a widget's two axes it registers and writes.
enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

/// How a pad turns finger movement into its axes.
enum class ControlStyle { Absolute, Relative, Swipe, Look };

/// What the touch widgets share: the two named axes, registered while enabled.
class TouchAxes {
protected:
    void RegisterAxes(AxisOption axes, const std::string& horizontal, const std::string& vertical);
    void UnregisterAxes();
    void WriteAxes(Vector2 value);
    bool useX = true;
    bool useY = true;
    VirtualAxis horizontalVirtualAxis;
    VirtualAxis verticalVirtualAxis;
};

/// The move stick: the knob follows the finger within `MovementRange` pixels of its ring.
class Joystick : public Component,
                 public TouchAxes,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public DragHandler {
public:
    static void Describe(TypeInfo<Joystick>& type);

    Vector3 CalcInput(const Pointer& pointer);
    void UpdateVirtualAxes(Vector3 value);
    void ResetJoyStick();
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    bool DebugLog = false;
    int MovementRange = 100; ///< pixels
    Ref<Object> Thumb;
    Ref<Object> Base;
    bool StaticPosition = false;
    Curve InputModefaer; ///< response to the share of the range; linear when empty
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool) override { ResetJoyStick(); }

    Ref<Widget> thumbRectTransform;
    Ref<Widget> baseRectTransform;
    Vector2 thumbStartPosition{0};
    Vector2 baseStartPosition{0};
};

/// The look pad: in the `Look` style the axes carry the finger's movement of the frame as a share of the longer side
/// of the screen.
class TouchPad : public Component, public TouchAxes, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(TypeInfo<TouchPad>& type);

    Vector3 GetInputPosition() const;
    void UpdateVirtualAxes(Vector3 value);
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool IsDragging() const { return dragging; }

    AxisOption AxesToUse = AxisOption::Both;
    float Sensitivity = 1;
    Game::ControlStyle ControlStyle = Game::ControlStyle::Look;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnApplicationFocus(bool) override;

    bool dragging = false;
    Ref<const Pointer> pointerData;
    Vector3 onDownPosition{0};
    Vector3 previousTouchPos{0};
    Vector3 pointerDelta{0};
    float maxScreenSide = 1;
    Vector3 lastInput{0};
};

/// A pad with a floating joystick: while the finger moves the axes follow the pad, while it rests they hold the
/// knob's deflection from the base.
class JoyPad : public Component, public TouchAxes, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(TypeInfo<JoyPad>& type);

    void ResetJoypadPosition();
    void ResetJoyPad();
    void InitializeComponents();
    Vector3 GetInputPosition() const;
    Vector3 GetJoyValue(Vector3 localThumbOffset) const;
    static float ClampTwoSided(float subject, float maxVal, float minLimit);
    void UpdateVirtualAxes(Vector3 value);
    void OnPointerDown(const Pointer& pointer) override;
    void PointerDown(Ref<const Pointer> pointer);
    void OnPointerUp(const Pointer& pointer) override;
    /// Its before-first-frame step, which the look switcher also runs while this is still disabled.
    void PrepareStart();

    int MovementRange = 100; ///< pixels
    Ref<Object> Thumb;
    Ref<Object> Base;
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    float JoySensitivity = 1;
    float JoySensitivityLimit = 0; ///< the dead zone, as a share of `MovementRange`
    float Multipler = 1;
    bool UsePad = true;

private:
    void OnCreate() override { InitializeComponents(); }
    void OnStart() override { PrepareStart(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnApplicationFocus(bool) override { ResetJoyPad(); }

    Ref<Widget> thumbRectTransform;
    Ref<Widget> baseRectTransform;
    Vector3 onDownPosition{0};
    Vector3 pointerDelta{0};
    Vector3 previousTouchPos{0};
    Vector2 thumbStartPosition{0};
    Vector2 baseStartPosition{0};
    bool dragging = false;
    Ref<const Pointer> pointerData;
    float maxScreenSide = 1;
};

/// The fire control: touching it starts aiming and firing at once and hands the look axes from the look pad to the
/// aim pad under the same finger; lifting it gives them back.
class LookControlsSwitcher : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(TypeInfo<LookControlsSwitcher>& type);

    void ResertLookControlsSwitcher();
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    Ref<Game::TouchPad> TouchPad;
    Ref<Game::JoyPad> JoyPad;
    Ref<Platform::ButtonHandler> ButtonHandler;
    std::vector<std::string> InputButtons{"Aim", "Fire"};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { ResertLookControlsSwitcher(); }
    void OnApplicationFocus(bool) override { ResertLookControlsSwitcher(); }

    bool holding = false;
};

/// The steering wheel of the car panel: one and a half turns each way; it returns to the middle when let go.
class Wheel : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    static void Describe(TypeInfo<Wheel>& type);

    static float ScaleRatio(Object& transform);
    void TurnWheel();
    void UpdateVirtualAxes(float value);
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    float Angle() const { return _currWheelAngle; }

    int MovementRange = 100;
    Ref<Object> WheelImage;
    float MaxMinRotationAngle = 540; ///< degrees
    float WheelMoveSmoothness = 1;
    std::string horizontalAxisName = "Horizontal";

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { horizontalVirtualAxis.Unregister(); }
    void OnStep() override { TurnWheel(); }
    void OnApplicationFocus(bool) override;
    void Steer(Vector2 point);

    VirtualAxis horizontalVirtualAxis;
    Ref<Object> wheelTransform;
    Vector3 _startPos{0};
    Vector3 _wheelStartPos{0};
    Vector3 _tempWheelPos{0};
    float _wheelRadius = 100;
    bool _isSteering = false;
    float _currWheelAngle = 0;
    float _angleOld = 0;
    float _angleNew = 0;
};

/// The look sensitivity setting; the camera modes multiply their look input by it.
class CameraSensitivitySlider : public Component {
public:
    static void Describe(TypeInfo<CameraSensitivitySlider>& type);

    void SetValue(float value);
    static float GetSensitivityValue() { return sensitivityValue; }
    static void SetSensitivityValue(float value) { sensitivityValue = value; }
    void ChangeSlider(float delta);

    Ref<Slider> valueSlider;

private:
    void OnEnable() override;

    static inline float sensitivityValue = 0;
};

} // namespace Game
