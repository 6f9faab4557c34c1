#pragma once

#include "camera/controls/controls.h"
#include "camera/rig/camera_manager.h"
#include "core/instance.h"

namespace Game {

class AnimationController;
class CameraMode;
class HitEntity;
class Player;
class PlayerActionController;
class PlayerInitializer;
class StuffHelper;
class SurfaceSensor;
class WeaponController;

/// What a form of the hero is made of; on the root of each form.
class PlayerSetuperHelper : public Component {
public:
    static void Describe(TypeInfo<PlayerSetuperHelper>& type);

    Ref<Game::Player> PlayerScript;
    Ref<Game::WeaponController> WeaponController;
    Ref<Game::AnimationController> AnimationController;
    Ref<PlayerInitializer> Initializer;
    Modes::Type CameraModeType = Modes::Type::ThirdPersonBig; ///< the form's camera mode on foot
    std::string CollisionConfigName = "Default";              ///< the camera collision mode of the form
    bool Rope = false;
    bool SuperFly = false;
    bool SuperKick = false;
    std::vector<ControlsType> TransformationControlsPanels;
};

/// Sets up one form's parts in their order.
class PlayerInitializer : public Component {
public:
    static void Describe(TypeInfo<PlayerInitializer>& type);

    void Initialaize();

    Ref<AnimationController> PlayerAm;
    Ref<WeaponController> PlayerWc;
    Ref<Player> PlayerStatus;
    Ref<Game::SurfaceSensor> WaterSensor;
};

/// The scene's record of the form the player controls, and what the game asks about the player.
class PlayerManager : public Component, public LazyInstance<PlayerManager> {
public:
    static void Describe(TypeInfo<PlayerManager>& type);

    /// The current form's ragdoll object, made on first need.
    Ref<Object> PlayerRagdoll();
    /// What enemies aim at: the driver seat in a vehicle, the ragdoll while down, else the player.
    Ref<HitEntity> PlayerAsTarget() const;
    bool PlayerIsDefault() const;
    bool IsOriginalPlayer() const { return currPlayerInstance == defaultPlayerInstance; }
    bool IsGettingInOrOut() const;
    bool WeaponIsRecharging() const;
    bool OnPlayerSignline(const Object& target) const;
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;
    bool OnPlayerSignline(const HitEntity& target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }
    Ref<PlayerSetuperHelper> GetDefaultHelper();
    void SetDefualtPlayer();
    /// Replaces the current form by a copy of `template` at the same place.
    void SwitchPlayer(Ref<Object> template_);
    /// Back to the default form.
    void ResetPlayer();

    Ref<Game::StuffHelper> DefaultStuffHelper() const { return defaultStuffHelper; }
    Ref<PlayerActionController> DefaultActionController() const { return defaultActionController; }
    Ref<Game::StuffHelper> DefaultRagdollStuffHelper() const { return defaultRagdollStuffHelper; }
    Ref<Game::WeaponController> DefaultWeaponController() const { return defaultWeaponController; }
    Ref<Game::AnimationController> DefaulAnimationController() const { return defaulAnimationController; }
    Ref<Game::Player> DefaulPlayer() const { return defaulPlayer; }

    LayerMask PlayerSignlineMask;
    float PlayerSignlineRadius = 50;
    Ref<Game::Player> Player;
    Ref<Game::WeaponController> WeaponController;
    Ref<Game::AnimationController> AnimationController;
    Ref<StuffHelper> CurrentStuffHelper;
    Ref<PlayerActionController> CurrentActionController;

private:
    void OnCreate() override;

    /// Steps 1 to 3 of a change of form: out of a vehicle at once, and up from a ragdoll.
    void LeaveVehicleAndRagdoll();
    void AfterFormChange();

    Ref<Object> defaultPlayerInstance;
    Ref<PlayerSetuperHelper> defaultHelper;
    Ref<Object> defaultRagdollInstance;
    Ref<CameraMode> defaulCameraMode;
    Ref<Object> currPlayerInstance;
    Ref<Object> playerRagdollInstance;
    Ref<Game::StuffHelper> defaultStuffHelper;
    Ref<PlayerActionController> defaultActionController;
    Ref<Game::StuffHelper> defaultRagdollStuffHelper;
    Ref<Game::WeaponController> defaultWeaponController;
    Ref<Game::AnimationController> defaulAnimationController;
    Ref<Game::Player> defaulPlayer;
};

} // namespace Game
