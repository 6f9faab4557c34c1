#include "shell/tools/player_setuper.h"

#include "shell/hud/ui_game.h"

namespace Game {

const std::vector<ControlsType>& PlayerSetuper::ControlTypes()
{
    // TODO: Moto, Car, Copter, Mech, Mech, Tank, once `ControlsType` lands with the control panels.
    static const std::vector<ControlsType> types;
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

void PlayerSetuper::SetUpManagers(PlayerSetuperHelper& /*playerSetupHelperInstance*/, Ref<Object> UIGO)
{
    FindUI(UIGO);
    // TODO: `CameraManager::SetCameraTarget` and the mini-map's target become the form's `Player`, once the camera
    // manager, the mini-map and `PlayerSetuperHelper` land.
}

void PlayerSetuper::SetUpUI(PlayerSetuperHelper& /*playerSetupHelperInstance*/, PlayerSetuperHelper& /*defaultHelper*/,
                            Ref<Object> UIGO)
{
    FindUI(UIGO);
    // TODO: copy the HUD references of the default form, and show "Transformation" and "GetInButton" by the form's
    // transformation panels, once `PlayerSetuperHelper` and the control panels land.
}

} // namespace Game
