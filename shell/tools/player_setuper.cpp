#include "shell/tools/player_setuper.h"

#include "camera/controls/control_panel.h"
#include "camera/controls/controls.h"
#include "camera/rig/camera_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "shell/hud/ui_game.h"

namespace Game {

namespace {

void Show(const Ref<Object>& object, bool on)
{
    if (object)
        object->SetActive(on);
}

} // namespace

const std::vector<ControlsType>& PlayerSetuper::ControlTypes()
{
    // The mech is listed twice, as the panels have always been.
    static const std::vector<ControlsType> types{ControlsType::Moto, ControlsType::Car,  ControlsType::Copter,
                                                 ControlsType::Mech, ControlsType::Mech, ControlsType::Tank};
    return types;
}

Ref<Object> PlayerSetuper::FindUI(Ref<Object> UIGO)
{
    if (UIGO)
        return UIGO;
    if (const Ref<UIGame> hud = UIGame::Instance())
        return &hud->GetObject();
    return Scenes::Find("UI");
}

void PlayerSetuper::SetUpManagers(PlayerSetuperHelper& playerSetupHelperInstance, Ref<Object> UIGO)
{
    FindUI(UIGO);
    const Ref<Player> player = playerSetupHelperInstance.PlayerScript;
    if (!player)
        return;
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->SetCameraTarget(&player->GetObject());
    // TODO: the mini-map's target becomes the player's object, once the mini-map lands.
}

void PlayerSetuper::SetUpUI(PlayerSetuperHelper& playerSetupHelperInstance, PlayerSetuperHelper& /*defaultHelper*/,
                            Ref<Object> UIGO)
{
    const Ref<Object> ui = FindUI(UIGO);
    // TODO: take over the default form's HUD references (ammunition text, weapon picture, super-kick, sprint and rope
    // buttons, stat displays and fly inputs) once the form's record holds them.
    const std::vector<ControlsType>& listed = playerSetupHelperInstance.TransformationControlsPanels;
    const bool transforms = !listed.empty();
    if (ui) {
        const std::string onGround = std::string(CharacterControls) + "OnGroundControls/";
        Show(ui->Find(onGround + "Transformation"), transforms);
        Show(ui->Find(onGround + "GetInButton"), !transforms);
    }
    const Ref<Object> controls = Scenes::Find(ControlsPanelManager::ScenePath);
    const Ref<ControlsPanelManager> panels = controls ? controls->GetComponent<ControlsPanelManager>() : nullptr;
    if (!panels)
        return;
    for (const ControlsType type : ControlTypes()) {
        const Ref<Object> panel = panels->GetControlPanel(type);
        if (!panel)
            continue;
        Show(panel->Find("Transformation"), std::ranges::find(listed, type) != listed.end());
        Show(panel->Find("GetOutButton"), !transforms);
    }
}

} // namespace Game
