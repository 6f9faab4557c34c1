/*
 * Switches menu panels one at a time and routes the back key to a single button. Opening and
 * switching both go through Close, Show and Click in that order, and only Show records which panel
 * is current. The back buttons work apart from the manager: the enabled ones share one static
 * list, and on its frame each compares itself with the end of that list before it may take the
 * key.
 */
#include "shell/panels/back_button.h"
#include "shell/panels/menu_panel_manager.h"

#include "core/profile/base_profile.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/device/application.h"
#include "platform/input/devices.h"
#include "platform/ui/controls/control.h"

namespace Game {

REGISTER_CLASS(MenuPanelManager, Component);
REGISTER_CLASS(BackButton, Component);

namespace {

/// Whether the animator can take the flag: one without a graph cannot. A panel inside a hidden one keeps the flag and
/// plays it in once its parent is shown again.
bool Ready(const Ref<Animator>& animator)
{
    return animator && animator->Graph();
}

} // namespace

void MenuPanelManager::Describe(TypeInfo<MenuPanelManager>& type)
{
    type.Field("FirstOpen", &MenuPanelManager::FirstOpen)
        .Method("OpenPanel", &MenuPanelManager::OpenPanel)
        .Method("SwitchPanel", &MenuPanelManager::SwitchPanel)
        .Method("ResetSaves", &MenuPanelManager::ResetSaves)
        .Method("ExitApplication", &MenuPanelManager::ExitApplication)
        .Property("CurrentPanel", &MenuPanelManager::_currentPanelAnimator);
}

void MenuPanelManager::OnStart()
{
    // A panel opened before the start is kept; otherwise FirstOpen goes through OpenPanel, so its
    // click sounds as well.
    if (FirstOpen && !_currentPanelAnimator)
        OpenPanel(FirstOpen);
}

void MenuPanelManager::Close(const Ref<Animator>& panel) const
{
    if (!panel)
        return;
    if (Ready(panel))
        panel->SetBool(AnimKey, false);
    panel->GetObject().SetActive(false);
}

void MenuPanelManager::Show(const Ref<Animator>& panel)
{
    if (panel) {
        panel->GetObject().SetActive(true);
        if (Ready(panel))
            panel->SetBool(AnimKey, true);
        Log::Info("The panel {} opens", panel->GetObject().Name());
    }
    // Recorded even when null, which leaves no panel open; the next Close then returns at once.
    _currentPanelAnimator = panel;
}

void MenuPanelManager::Click() const
{
    const Ref<AudioSource> click = GetComponent<AudioSource>();
    if (click && click->IsActiveAndEnabled())
        click->Play();
}

void MenuPanelManager::OpenPanel(Ref<Animator> panelAnimator)
{
    // Asking for the current panel ends here, without a click.
    if (panelAnimator == _currentPanelAnimator)
        return;
    Close(_currentPanelAnimator);
    Show(panelAnimator);
    Click();
}

void MenuPanelManager::SwitchPanel(Ref<Animator> switchPanel)
{
    Close(_currentPanelAnimator);
    // Close leaves _currentPanelAnimator alone, so this still compares with the panel that was
    // open: with A open, SwitchPanel(A) shows FirstOpen and SwitchPanel(B) shows B.
    Show(switchPanel == _currentPanelAnimator ? FirstOpen : switchPanel);
    Click();
}

void MenuPanelManager::ResetSaves()
{
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void MenuPanelManager::ExitApplication()
{
    Application::Quit();
}

void BackButton::Describe(TypeInfo<BackButton>&) {}

Ref<Button> BackButton::GetButton()
{
    // The flag records the search, not its success, so a missing button is not looked up again on
    // every frame.
    if (!looked) {
        _button = GetComponent<Button>();
        looked = true;
    }
    return _button;
}

void BackButton::OnEnable()
{
    const Ref<Button> button = GetButton();
    if (button && std::ranges::find(s_Buttons, button) == s_Buttons.end())
        s_Buttons.push_back(button);
}

void BackButton::OnDisable()
{
    // With this entry gone, the button enabled before it is last in the list and takes the key
    // again.
    if (const Ref<Button> button = GetButton())
        std::erase(s_Buttons, button);
}

void BackButton::OnFrame()
{
    const Ref<Button> button = GetButton();
    if (!button || s_Buttons.empty() || s_Buttons.back() != button)
        return;
    // The newest back button alone takes the key, whether or not its button is interactable.
    if (Devices::ConsumeBackKey())
        button->click();
}

} // namespace Game
