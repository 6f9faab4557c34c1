/*
 * Decides which on-screen controls are live. ControlsPanelManager maps each control type to a
 * panel, picks the first one at creation, and on a switch closes the old panel, swaps the objects
 * and opens the new one. Panels answer OnOpen and OnClose by enabling widgets and showing buttons,
 * some of them only after a delay. SubPanelsController repeats the scheme one level down, by
 * index. InputButton and ControlButtonManager link UI buttons with the named virtual buttons and
 * axes.
 */
#include "camera/controls/control_panel.h"

#include "camera/controls/touch_widgets.h"
#include "character/managers/player_interactions_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "shell/panels/menu_panel_manager.h"
#include "vehicles/helicopter/helicopter.h"

namespace Game {

// The second argument repeats the direct base class from the header, so the two have to change
// together.
REGISTER_CLASS(ControlPanel, Component);
REGISTER_CLASS(CharacterControlPanel, ControlPanel);
REGISTER_CLASS(CharacterFlyControlPanel, CharacterControlPanel);
REGISTER_CLASS(CarControlPanel, ControlPanel);
REGISTER_CLASS(BikeControlPanel, ControlPanel);
REGISTER_CLASS(TankControlPanel, ControlPanel);
REGISTER_CLASS(MechControlPanel, ControlPanel);
REGISTER_CLASS(HelicopterControlPanel, ControlPanel);
REGISTER_CLASS(SubPanelsController, ControlPanel);
REGISTER_CLASS(SubPanel, ControlPanel);
REGISTER_CLASS(ControlsPanelManager, Component);
REGISTER_CLASS(InputButton, Component);
REGISTER_CLASS(ControlButtonManager, Component);

namespace {

// Takes a reference to any widget type that has SetEnabled. An empty reference is skipped, so a
// panel may leave widgets unassigned.
void Enable(const auto& widget, bool on)
{
    if (widget)
        widget->SetEnabled(on);
}

void Show(const Ref<Object>& object, bool on)
{
    if (object)
        object->SetActive(on);
}

} // namespace

void ControlPanel::Describe(TypeInfo<ControlPanel>& type)
{
    type.Field("ControlsType", &ControlPanel::ControlsType).Field("panelAnimator", &ControlPanel::panelAnimator);
}

Ref<Animator> ControlPanel::GetPanelAnimator()
{
    // An animator assigned beforehand wins over the lookup. When the object has none the result
    // stays empty and the lookup runs again on the next call, so callers must check for empty.
    if (!panelAnimator)
        panelAnimator = GetObject().GetComponent<Animator>();
    return panelAnimator;
}

void CharacterControlPanel::Describe(TypeInfo<CharacterControlPanel>& type)
{
    type.Field("AimJoystick", &CharacterControlPanel::AimJoystick)
        .Field("RotatePad", &CharacterControlPanel::RotatePad)
        .Field("MoveJoystick", &CharacterControlPanel::MoveJoystick);
}

void CharacterControlPanel::OnOpen()
{
    Enable(AimJoystick, false);
    Enable(RotatePad, true);
    Enable(MoveJoystick, true);
}

void CharacterControlPanel::OnClose()
{
    Enable(AimJoystick, false);
    Enable(RotatePad, false);
    Enable(MoveJoystick, false);
}

void CharacterFlyControlPanel::Describe(TypeInfo<CharacterFlyControlPanel>&) {}

void CarControlPanel::Describe(TypeInfo<CarControlPanel>&) {}

void CarControlPanel::EnableWidgets(bool on)
{
    // Inactive children are included so that a stick whose object is switched off still gets the
    // right enabled state for when it is shown.
    for (const Ref<Joystick>& stick : GetObject().GetComponentsInChildren<Joystick>(Inactive::Include))
        stick->SetEnabled(on);
    for (const Ref<JoyPad>& pad : GetObject().GetComponentsInChildren<JoyPad>(Inactive::Include))
        pad->SetEnabled(on);
}

void BikeControlPanel::Describe(TypeInfo<BikeControlPanel>& type)
{
    type.Field("Joysticks", &BikeControlPanel::Joysticks)
        .Field("ButtonManager", &BikeControlPanel::ButtonManager)
        .Field("GetOutButton", &BikeControlPanel::GetOutButton)
        .Field("GetInAnimationLength", &BikeControlPanel::GetInAnimationLength)
        .Method("DefferedGetOutButtonActivate", &BikeControlPanel::DefferedGetOutButtonActivate);
}

void BikeControlPanel::OnOpen()
{
    for (const Ref<Joystick>& stick : Joysticks)
        Enable(stick, true);
    Enable(ButtonManager, true);
    // The button is held back for GetInAnimationLength seconds, 1 by default, while the sticks and
    // the button manager work at once.
    CallAfter(GetInAnimationLength, [this] { DefferedGetOutButtonActivate(); });
}

void BikeControlPanel::OnClose()
{
    for (const Ref<Joystick>& stick : Joysticks)
        Enable(stick, false);
    Enable(ButtonManager, false);
    Show(GetOutButton, false);
}

void BikeControlPanel::DefferedGetOutButtonActivate()
{
    Show(GetOutButton, true);
}

void TankControlPanel::Describe(TypeInfo<TankControlPanel>& type)
{
    type.Field("ReloadIndicator", &TankControlPanel::ReloadIndicator)
        .Field("GetOutButton", &TankControlPanel::GetOutButton)
        .Field("GetInAnimationLength", &TankControlPanel::GetInAnimationLength);
}

Ref<TankControlPanel> TankControlPanel::Instance()
{
    // The instance is set only in OnCreate and is not searched for in the scene, so this fails
    // until the panel has been created.
    if (!instance)
        Fail("TankControlPanel is not initialized");
    return instance;
}

void TankControlPanel::OnOpen()
{
    CallAfter(GetInAnimationLength, [this] { DefferedGetOutButtonActivate(); });
}

void TankControlPanel::OnClose()
{
    Show(GetOutButton, false);
}

void TankControlPanel::DefferedGetOutButtonActivate()
{
    Show(GetOutButton, true);
}

void MechControlPanel::Describe(TypeInfo<MechControlPanel>& type)
{
    type.Field("AimJoystick", &MechControlPanel::AimJoystick)
        .Field("RotatePad", &MechControlPanel::RotatePad)
        .Field("MoveJoystick", &MechControlPanel::MoveJoystick)
        .Field("ReloadIndicator", &MechControlPanel::ReloadIndicator)
        .Field("GetOutButton", &MechControlPanel::GetOutButton)
        .Field("RotateRight", &MechControlPanel::RotateRight)
        .Field("RotateLeft", &MechControlPanel::RotateLeft)
        .Field("isBigFoot", &MechControlPanel::isBigFoot)
        .Field("GetInAnimationLength", &MechControlPanel::GetInAnimationLength)
        .Method("EnableToSideRotationButtons", &MechControlPanel::EnableToSideRotationButtons);
}

Ref<MechControlPanel> MechControlPanel::Instance()
{
    if (!instance)
        Fail("MechControlPanel is not initialized");
    return instance;
}

void MechControlPanel::OnOpen()
{
    Enable(AimJoystick, false);
    Enable(RotatePad, true);
    Enable(MoveJoystick, true);
    CallAfter(GetInAnimationLength, [this] { DefferedGetOutButtonActivate(); });
}

void MechControlPanel::OnClose()
{
    Enable(AimJoystick, false);
    Enable(RotatePad, false);
    Enable(MoveJoystick, false);
    // The get-out and side rotation buttons are hidden here, so the next opening starts without
    // them.
    Show(GetOutButton, false);
    Show(RotateLeft, false);
    Show(RotateRight, false);
}

void MechControlPanel::DefferedGetOutButtonActivate()
{
    Show(GetOutButton, true);
}

// OnOpen does not show these two buttons and OnClose hides them, so this has to be called again
// after each opening that needs them.
void MechControlPanel::EnableToSideRotationButtons()
{
    Show(RotateLeft, true);
    Show(RotateRight, true);
}

void HelicopterControlPanel::Describe(TypeInfo<HelicopterControlPanel>& type)
{
    // GetInAnimationLength is not listed because here it is a compile-time constant of 5 seconds,
    // while the bike, tank and mech panels keep it as a field.
    type.Field("AimJoystick", &HelicopterControlPanel::AimJoystick)
        .Field("RotatePad", &HelicopterControlPanel::RotatePad)
        .Field("MoveJoystick", &HelicopterControlPanel::MoveJoystick)
        .Field("ReloadIndicator", &HelicopterControlPanel::ReloadIndicator)
        .Field("RocketButton", &HelicopterControlPanel::RocketButton)
        .Field("GetOutButton", &HelicopterControlPanel::GetOutButton);
}

Ref<HelicopterControlPanel> HelicopterControlPanel::Instance()
{
    if (!instance)
        Fail("HelicopterControlPanel is not initialized");
    return instance;
}

void HelicopterControlPanel::OnOpen()
{
    // This also hides the get-out button, so it must come before the delayed call that shows it.
    SetComponentActiveStatus(true);
    ValidateGunController();
    CallAfter(GetInAnimationLength, [this] { DefferedGetOutButtonActivate(); });
}

void HelicopterControlPanel::OnClose()
{
    SetComponentActiveStatus(false);
}

void HelicopterControlPanel::SetComponentActiveStatus(bool status)
{
    Enable(AimJoystick, false);
    // Hidden whatever the status: on closing because the panel is done, on opening because the
    // button has to wait for the delay.
    Show(GetOutButton, false);
    Enable(RotatePad, status);
    Enable(MoveJoystick, status);
}

// Reads the player's last drivable vehicle at the moment of the call, so that must already be the
// new helicopter when the panel opens. With no interactions manager, no vehicle, a vehicle of
// another kind or no gun controller, the rocket button is hidden.
void HelicopterControlPanel::ValidateGunController()
{
    if (!RocketButton)
        return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<DrivableHelicopter> helicopter = interactions && interactions->LastDrivableVehicle
                                                   ? interactions->LastDrivableVehicle.As<DrivableHelicopter>()
                                                   : nullptr;
    Show(RocketButton, helicopter && helicopter->GunController);
}

void HelicopterControlPanel::DefferedGetOutButtonActivate()
{
    Show(GetOutButton, true);
}

void SubPanelsController::Describe(TypeInfo<SubPanelsController>& type)
{
    type.Field("ControlPanels", &SubPanelsController::ControlPanels)
        .Field("IndexForFirstPanel", &SubPanelsController::IndexForFirstPanel)
        .Property("CurrentPanelIndex", &SubPanelsController::CurrentPanelIndex);
}

// Swaps sub-panels by index. With two panels and 0 current, index 1 passes the checks, so panel 0
// is switched off and closed, then panel 1 is switched on and opened. Index 2 or -1 is ignored,
// and so is 0, being current already. The manager's plain OnOpen does nothing for this class, so
// the chosen index lasts while other panels are open.
void SubPanelsController::OnOpen(int index)
{
    if (index == currentPanelIndex || index < 0 || index >= static_cast<int>(ControlPanels.size()))
        return;
    // The current index starts at 0 and only takes values that passed the check above. That check
    // also rules out an empty list, so this access stays in range as long as the list does not
    // shrink.
    if (const Ref<Object>& current = ControlPanels[currentPanelIndex]) {
        current->SetActive(false);
        CheckControlPanel(current, false);
    }
    if (const Ref<Object>& next = ControlPanels[index]) {
        next->SetActive(true);
        CheckControlPanel(next, true);
    }
    currentPanelIndex = index;
}

void SubPanelsController::CheckControlPanel(Ref<Object> panel, bool open)
{
    if (!panel)
        return;
    // An entry without a ControlPanel component is still switched on and off by the caller; it
    // just gets no open or close call.
    const Ref<ControlPanel> control = panel->GetComponent<ControlPanel>();
    if (!control)
        return;
    if (open)
        control->OnOpen();
    else
        control->OnClose();
}

void SubPanel::Describe(TypeInfo<SubPanel>&) {}

void ControlsPanelManager::Describe(TypeInfo<ControlsPanelManager>& type)
{
    type.Method("SwitchPanel", &ControlsPanelManager::SwitchPanel)
        .Method("SwitchSubPanel", &ControlsPanelManager::SwitchSubPanel)
        .Property("ActivePanel", &ControlsPanelManager::ActivePanel);
}

Ref<ControlsPanelManager> ControlsPanelManager::Instance()
{
    // Covers calls made before OnCreate has set the instance. The result is kept, so the scene is
    // searched only while none is known.
    if (!instance) {
        const Ref<Object> holder = Scenes::Find(ScenePath);
        if (!holder)
            Fail("There is no {} in the scene", ScenePath);
        instance = holder->GetComponent<ControlsPanelManager>();
        if (!instance)
            Fail("{} has no ControlsPanelManager", ScenePath);
    }
    return instance;
}

void ControlsPanelManager::SetUpPanels()
{
    panels.clear();
    for (const Ref<ControlPanel>& panel : GetObject().GetComponentsInChildren<ControlPanel>(Inactive::Include)) {
        // Sub-panels are opened by their controller and not by type, so they stay out of the map.
        if (dynamic_cast<const SubPanel*>(panel.Get()))
            continue;
        const bool taken =
            std::ranges::any_of(panels, [&](const auto& entry) { return entry.first == panel->ControlsType; });
        // The first panel found for a type keeps it. A later one is reported and left out, so
        // SwitchPanel cannot reach it.
        if (taken) {
            Log::Error("{}: a second control panel for {}", panel->GetObject().Path(), EnumName(panel->ControlsType));
            continue;
        }
        panels.emplace_back(panel->ControlsType, panel);
    }
}

Ref<Object> ControlsPanelManager::GetControlPanel(ControlsType type)
{
    // Rebuilding first lets panels added since the last build be found. SwitchPanel does not
    // rebuild and sees the map as it was last built.
    SetUpPanels();
    for (const auto& [kind, panel] : panels)
        if (kind == type)
            return &panel->GetObject();
    return {};
}

// Closes the active panel and opens the one that serves the type. An unknown type is logged and
// leaves the current panel open. Asking for the panel already open returns early, so its widgets
// are not reset and its delayed buttons do not start over.
void ControlsPanelManager::SwitchPanel(ControlsType type)
{
    Ref<ControlPanel> next;
    for (const auto& [kind, panel] : panels)
        if (kind == type)
            next = panel;
    if (!next) {
        Log::Error("No control panel serves {}", EnumName(type));
        return;
    }
    if (next == activePanel)
        return;
    // OnClose runs while the old panel's object is still active, and OnOpen further down runs once
    // the new one has been brought in.
    if (activePanel)
        activePanel->OnClose();
    // The menu panel manager plays the panels in and out; deactivating a panel disables its widgets, which give up
    // their axes, and activating the next one lets its widgets take them.
    const Ref<MenuPanelManager> menus = GetObject().GetComponent<MenuPanelManager>();
    const Ref<Animator> animator = next->GetPanelAnimator();
    // The menu manager can play the change only if the next panel has an animator and the panel it
    // holds as current is the one being left. Otherwise the objects are switched directly, and the
    // menu manager is still given the new animator if both exist.
    const bool played = menus && animator && activePanel && menus->GetCurrentPanel() == activePanel->GetPanelAnimator();
    if (played)
        menus->OpenPanel(animator);
    else {
        if (activePanel)
            activePanel->GetObject().SetActive(false);
        next->GetObject().SetActive(true);
        if (menus && animator)
            menus->OpenPanel(animator);
    }
    next->OnOpen();
    // Assigned last, so ActivePanel still gives the old panel while OnClose and OnOpen run.
    activePanel = next;
}

void ControlsPanelManager::SwitchSubPanel(ControlsType type, int subPanelIndex)
{
    SwitchPanel(type);
    // Only a panel made of sub-panels uses the index; for others it has no effect. When the type
    // is already open, SwitchPanel returns early and just the sub-panel changes.
    if (auto* controller = dynamic_cast<SubPanelsController*>(activePanel.Get()))
        controller->OnOpen(subPanelIndex);
}

Ref<ControlPanel> ControlsPanelManager::FindFirstPanel() const
{
    // The panel that the menu panel manager opens first, followed down through nested managers.
    Ref<Object> holder = &GetObject();
    // Each step moves to the object that the manager opens first and returns its ControlPanel if
    // it has one; if not, that object's own menu manager is followed. The limit of eight steps
    // ends the walk even if managers point at each other in a circle.
    for (int depth = 0; holder && depth < 8; ++depth) {
        const Ref<MenuPanelManager> menus = holder->GetComponent<MenuPanelManager>();
        if (!menus || !menus->FirstOpen)
            break;
        holder = &menus->FirstOpen->GetObject();
        if (const Ref<ControlPanel> panel = holder->GetComponent<ControlPanel>())
            return panel;
    }
    // Without a menu panel manager, the panel that the scene leaves switched on.
    for (const Ref<Object>& child : GetObject().Children())
        if (child->IsActiveSelf())
            if (const Ref<ControlPanel> panel = child->GetComponent<ControlPanel>())
                return panel;
    Log::Error("Check this GameObject for having 'ControlPanel' or 'MenuPanelManager' component. {}",
               holder ? holder->Path() : GetObject().Path());
    Fail("Can't find ControlPanel component or MenuPanelManager");
}

void ControlsPanelManager::OnCreate()
{
    // The map must be built before the loop that switches panels off. FindFirstPanel either
    // returns a panel or fails, so the active panel can be used below without a check.
    instance = this;
    SetUpPanels();
    activePanel = FindFirstPanel();
    for (const auto& [kind, panel] : panels)
        if (panel != activePanel)
            panel->GetObject().SetActive(false);
    activePanel->OnOpen();
}

void InputButton::Describe(TypeInfo<InputButton>& type)
{
    type.Field("InputButtonName", &InputButton::InputButtonName);
}

void InputButton::OnFrame()
{
    // An empty name is tested first, so the input is not queried for a button without a name.
    if (InputButtonName.empty() || !Controls::GetButtonDown(InputButtonName))
        return;
    if (const Ref<Button> button = GetObject().GetComponent<Button>())
        button->click();
}

void ControlButtonManager::Describe(TypeInfo<ControlButtonManager>& type)
{
    type.Field("AxisName", &ControlButtonManager::AxisName).Method("SetAxis", &ControlButtonManager::SetAxis);
}

void ControlButtonManager::SetAxis(float value)
{
    // The axis exists only while the component is enabled; values sent at other times are dropped.
    if (VirtualAxis)
        VirtualAxis->Set(value);
}

void ControlButtonManager::OnEnable()
{
    // The type needs its namespace because the member of the same name hides it here. AxisName is
    // read only at this point, so a new name takes effect the next time the component is enabled.
    VirtualAxis = std::make_unique<Platform::VirtualAxis>();
    VirtualAxis->Register(AxisName);
}

void ControlButtonManager::OnDisable()
{
    VirtualAxis.reset();
}

} // namespace Game
