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

    /// Puts a copy of `newModel` where `oldModel` is and makes it the form's body: the hand attachments move onto it,
    /// the animator poses it and a transforming form turns it into its robot. The old model stays for the caller.
    static Ref<Object> SwitchModel(PlayerSetuperHelper& playerSetupHelperInstance, Ref<Object> newModel,
                                   Ref<Object> oldModel);
    /// A copy of `newTransformationModel`, inactive, replaces the form's transformation model, which is destroyed.
    static Ref<Object> SwitchTransformationModel(PlayerSetuperHelper& playerSetupHelperInstance,
                                                 Ref<Object> newTransformationModel,
                                                 Ref<Object> oldTransformationModel);

    static constexpr const char* RightHandBone = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
    static constexpr const char* LeftHandBone = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";

    /// The control panels whose "Transformation" and "GetOutButton" it sets.
    static const std::vector<ControlsType>& ControlTypes();

    /// A form has a power when its record says so or when its controller has it switched on: the shop's powers are
    /// bought for the default form and live in its controller, not in its record.
    static bool HasRope(const PlayerSetuperHelper& form);
    static bool HasSuperFly(const PlayerSetuperHelper& form);

private:
    /// The ammunition text, the weapon picture, the health and stamina bars, the sprint, rope, fly and super-kick
    /// buttons of the default form.
    static void TakeOverHud(PlayerSetuperHelper& form, PlayerSetuperHelper& defaultForm);
    static Ref<Object> FindUI(Ref<Object> UIGO);
    /// Hides the rope buttons and fly inputs of a form without those powers.
    static void ShowPowers(const PlayerSetuperHelper& form);
    /// Shadows cast but not received, as the bodies of forms are drawn.
    static void SetUpMeshes(Object& model);
};

} // namespace Game
