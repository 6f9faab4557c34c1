#pragma once

#include "core/game.h"

namespace Platform {
class Animator;
}

namespace Game {

/// Keeps exactly one of its panels open. A panel is an object with an animator whose flag "Open" plays its opening and
/// closing; a panel whose animator cannot take the flag is only switched on and off.
class MenuPanelManager : public Component {
public:
    static constexpr const char* AnimKey = "Open";

    static void Describe(TypeInfo<MenuPanelManager>& type);

    void OpenPanel(Ref<Animator> panelAnimator);
    /// Opens the panel, or closes it again for `FirstOpen` when it is the one open.
    void SwitchPanel(Ref<Animator> switchPanel);
    Ref<Animator> GetCurrentPanel() const { return _currentPanelAnimator; }

    /// Forgets the player's progress and keeps the device settings.
    void ResetSaves();
    void ExitApplication();

    Ref<Animator> FirstOpen;

private:
    void OnStart() override;

    void Close(const Ref<Animator>& panel) const;
    void Show(const Ref<Animator>& panel);
    void Click() const;

    Ref<Animator> _currentPanelAnimator;
};

} // namespace Game
