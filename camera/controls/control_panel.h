#pragma once

#include "camera/controls/controls.h"
#include "platform/input/pointer.h"
#include "platform/input/virtual_input.h"

namespace Platform {
class Animator;
class Image;
} // namespace Platform

namespace Game {

class ControlButtonManager;
class JoyPad;
class Joystick;
class TouchPad;

/// One on-screen control panel, serving one control mode. The panel manager opens exactly one at a time.
class ControlPanel : public Component {
public:
    static void Describe(TypeInfo<ControlPanel>& type);

    Game::ControlsType GetPanelType() const { return ControlsType; }
    Ref<Animator> GetPanelAnimator();
    virtual void OnOpen() {}
    virtual void OnClose() {}

    Game::ControlsType ControlsType = Game::ControlsType::None;
    Ref<Animator> panelAnimator;
};

/// The on-foot panel: move stick and look pad on, aim pad off until fire is touched.
class CharacterControlPanel : public ControlPanel {
public:
    static void Describe(TypeInfo<CharacterControlPanel>& type);
    void OnOpen() override;
    void OnClose() override;

    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;
};

class CharacterFlyControlPanel : public CharacterControlPanel {
public:
    static void Describe(TypeInfo<CharacterFlyControlPanel>& type);
};

/// Switches on every stick and pad below it, inactive ones included.
class CarControlPanel : public ControlPanel {
public:
    static void Describe(TypeInfo<CarControlPanel>& type);
    void OnOpen() override { EnableWidgets(true); }
    void OnClose() override { EnableWidgets(false); }

private:
    void EnableWidgets(bool on);
};

class BikeControlPanel : public ControlPanel {
public:
    static void Describe(TypeInfo<BikeControlPanel>& type);
    void OnOpen() override;
    void OnClose() override;
    void DefferedGetOutButtonActivate();

    std::vector<Ref<Joystick>> Joysticks;
    Ref<ControlButtonManager> ButtonManager;
    Ref<Object> GetOutButton;
    float GetInAnimationLength = 1; ///< seconds before the get-out button shows
};

class TankControlPanel : public ControlPanel {
public:
    static void Describe(TypeInfo<TankControlPanel>& type);
    /// Throws while there is none.
    static Ref<TankControlPanel> Instance();
    void OnOpen() override;
    void OnClose() override;
    void DefferedGetOutButtonActivate();

    Ref<Image> ReloadIndicator;
    Ref<Object> GetOutButton;
    float GetInAnimationLength = 1;

private:
    void OnCreate() override { instance = this; }
    static inline Ref<TankControlPanel> instance;
};

class MechControlPanel : public ControlPanel {
public:
    static void Describe(TypeInfo<MechControlPanel>& type);
    /// Throws while there is none.
    static Ref<MechControlPanel> Instance();
    void OnOpen() override;
    void OnClose() override;
    void DefferedGetOutButtonActivate();
    void EnableToSideRotationButtons();

    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;
    Ref<Image> ReloadIndicator;
    Ref<Object> GetOutButton;
    Ref<Object> RotateRight;
    Ref<Object> RotateLeft;
    bool isBigFoot = false;
    float GetInAnimationLength = 1;

private:
    void OnCreate() override { instance = this; }
    static inline Ref<MechControlPanel> instance;
};

/// The helicopter's panel: move stick and look pad on, the rocket button only for an armed helicopter, and the
/// get-out button once the flight controller takes input.
class HelicopterControlPanel : public ControlPanel {
public:
    static constexpr float GetInAnimationLength = 5;

    static void Describe(TypeInfo<HelicopterControlPanel>& type);
    /// Throws while there is none.
    static Ref<HelicopterControlPanel> Instance();
    void OnOpen() override;
    void OnClose() override;
    void SetComponentActiveStatus(bool status);
    void ValidateGunController();
    void DefferedGetOutButtonActivate();

    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;
    Ref<Image> ReloadIndicator;
    Ref<Object> RocketButton;
    Ref<Object> GetOutButton;

private:
    void OnCreate() override { instance = this; }
    static inline Ref<HelicopterControlPanel> instance;
};

/// A panel of sub-panels: the character's ground controls (0) and super-flight controls (1).
class SubPanelsController : public ControlPanel {
public:
    static void Describe(TypeInfo<SubPanelsController>& type);
    void OnOpen(int index);
    void OnOpen(Game::ControlsType) {}
    void OnOpen() override {}
    static void CheckControlPanel(Ref<Object> panel, bool open);
    int CurrentPanelIndex() const { return currentPanelIndex; }

    std::vector<Ref<Object>> ControlPanels;
    int IndexForFirstPanel = 0;

private:
    int currentPanelIndex = 0;
};

class SubPanel : public ControlPanel {
public:
    static void Describe(TypeInfo<SubPanel>& type);
};

/// Keeps exactly one control panel open under "UI/Canvas/Game/Controls".
class ControlsPanelManager : public Component {
public:
    static void Describe(TypeInfo<ControlsPanelManager>& type);

    static constexpr std::string_view ScenePath = "UI/Canvas/Game/Controls";

    /// Throws when the scene has no such object.
    static Ref<ControlsPanelManager> Instance();

    void SwitchPanel(ControlsType type);
    void SwitchSubPanel(ControlsType type, int subPanelIndex);
    /// The panel's object, after the map is rebuilt; empty when none serves the type.
    Ref<Object> GetControlPanel(ControlsType type);
    void SetUpPanels();
    Ref<ControlPanel> ActivePanel() const { return activePanel; }

private:
    void OnCreate() override;
    Ref<ControlPanel> FindFirstPanel() const;

    static inline Ref<ControlsPanelManager> instance;
    Ref<ControlPanel> activePanel;
    std::vector<std::pair<Game::ControlsType, Ref<ControlPanel>>> panels;
};

/// Clicks its button whenever the named virtual button goes down.
class InputButton : public Component {
public:
    static void Describe(TypeInfo<InputButton>& type);
    std::string InputButtonName;

private:
    void OnFrame() override;
};

/// An axis set from UI events, such as the pedals.
class ControlButtonManager : public Component {
public:
    static void Describe(TypeInfo<ControlButtonManager>& type);
    void SetAxis(float value);

    std::string AxisName = "Vertical";

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Platform::VirtualAxis> VirtualAxis;
};

} // namespace Game
