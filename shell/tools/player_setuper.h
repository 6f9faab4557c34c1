#pragma once

#include "core/game.h"

namespace Game {

class PlayerSetuperHelper;
enum class ControlsType;

/// Joins a player form to the camera, the mini-map and the HUD. Run at every form switch; without a HUD root given it
/// finds the scene's.
class PlayerSetuper {
public:
    static constexpr const char* MainPanel = "Canvas/Game/Main/";
    static constexpr const char* CharacterControls = "Canvas/Game/Controls/Character/";

    /// The camera and the mini-map follow the form's player.
    static void SetUpManagers(PlayerSetuperHelper& playerSetupHelperInstance, Ref<Object> UIGO = {});
    /// The form takes over the default form's HUD references, and the transformation and get-in buttons follow what
    /// it can turn into.
    static void SetUpUI(PlayerSetuperHelper& playerSetupHelperInstance, PlayerSetuperHelper& defaultHelper,
                        Ref<Object> UIGO = {});

    /// The control panels whose "Transformation" and "GetOutButton" it sets.
    static const std::vector<ControlsType>& ControlTypes();

private:
    /// The ammunition text, the weapon picture and the health and stamina bars of the default form.
    static void TakeOverHud(PlayerSetuperHelper& form, PlayerSetuperHelper& defaultForm);
    static Ref<Object> FindUI(Ref<Object> UIGO);
};

} // namespace Game
