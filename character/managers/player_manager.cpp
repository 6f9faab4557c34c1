#include "character/managers/player_manager.h"

#include "camera/rig/camera_manager.h"
#include "character/animation/animation_controller.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "combat/weapons/weapon_controller.h"
#include "platform/physics/queries.h"

namespace Game {

REGISTER_CLASS(PlayerSetuperHelper, Component);
REGISTER_CLASS(PlayerInitializer, Component);
REGISTER_CLASS(PlayerManager, Component);

void PlayerSetuperHelper::Describe(TypeInfo<PlayerSetuperHelper>& type)
{
    // TODO: "WeaponController" and "TransformationControlsPanels" once weapons and control types are declared.
    type.Field("PlayerScript", &PlayerSetuperHelper::PlayerScript)
        .Field("AnimationController", &PlayerSetuperHelper::AnimationController)
        .Field("Initializer", &PlayerSetuperHelper::Initializer)
        .Field("CollisionConfigName", &PlayerSetuperHelper::CollisionConfigName)
        .Field("Rope", &PlayerSetuperHelper::Rope)
        .Field("SuperFly", &PlayerSetuperHelper::SuperFly)
        .Field("SuperKick", &PlayerSetuperHelper::SuperKick);
}

void PlayerInitializer::Describe(TypeInfo<PlayerInitializer>& type)
{
    type.Field("PlayerAm", &PlayerInitializer::PlayerAm)
        .Field("PlayerWc", &PlayerInitializer::PlayerWc)
        .Field("PlayerStatus", &PlayerInitializer::PlayerStatus)
        .Field("WaterSensor", &PlayerInitializer::WaterSensor)
        .Method("Initialaize", &PlayerInitializer::Initialaize);
}

void PlayerInitializer::Initialaize()
{
    if (!PlayerAm)
        PlayerAm = GetComponent<AnimationController>();
    if (!PlayerWc)
        PlayerWc = GetComponent<WeaponController>();
    if (!PlayerStatus)
        PlayerStatus = GetComponent<Player>();
    if (!WaterSensor)
        WaterSensor = GetComponentInChildren<SurfaceSensor>(Inactive::Include);
    if (PlayerAm)
        PlayerAm->Initialization();
    if (PlayerWc)
        PlayerWc->Initialization();
    if (PlayerStatus)
        PlayerStatus->Initialization(true, true);
    if (WaterSensor)
        WaterSensor->Init();
}

void PlayerManager::Describe(TypeInfo<PlayerManager>& type)
{
    type.Field("PlayerSignlineMask", &PlayerManager::PlayerSignlineMask)
        .Field("PlayerSignlineRadius", &PlayerManager::PlayerSignlineRadius)
        .Property("Player", [](PlayerManager& manager) { return manager.Player; })
        .Property("IsOriginalPlayer", &PlayerManager::IsOriginalPlayer)
        .Method("SwitchPlayer", &PlayerManager::SwitchPlayer)
        .Method("ResetPlayer", &PlayerManager::ResetPlayer);
}

void PlayerManager::OnCreate()
{
    ReplaceInstance();
    SetDefualtPlayer();
}

// TODO: the rest of the player manager.

Ref<Object> PlayerManager::PlayerRagdoll()
{
    if (!playerRagdollInstance && Player && Player->Ragdoll) {
        playerRagdollInstance = Instantiate(Player->Ragdoll);
        playerRagdollInstance->SetActive(false);
    }
    return playerRagdollInstance;
}

Ref<HitEntity> PlayerManager::PlayerAsTarget() const
{
    return Player;
}
bool PlayerManager::PlayerIsDefault() const
{
    return Player == defaulPlayer;
}
bool PlayerManager::IsGettingInOrOut() const
{
    return AnimationController && AnimationController->isGetinOutState;
}
bool PlayerManager::WeaponIsRecharging() const
{
    return false;
}

bool PlayerManager::OnPlayerSignline(const Object& target) const
{
    if (!Player)
        return false;
    return !Physics::Linecast(Player->Position(), target.Position(), {PlayerSignlineMask});
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const
{
    if (!Player)
        return false;
    const Vector3 from = Player->Position() + Player->NPCShootVectorOffset();
    const Vector3 to = target.Position() + target.NPCShootVectorOffset();
    const float length = std::min(Distance(from, to), maxDistance);
    return !Physics::Raycast({from, Normalized(to - from)}, length, {PlayerSignlineMask});
}

Ref<PlayerSetuperHelper> PlayerManager::GetDefaultHelper()
{
    if (!defaultHelper)
        SetDefualtPlayer();
    return defaultHelper;
}

void PlayerManager::SetDefualtPlayer()
{
    defaulPlayer = Player = FindInScenes<Game::Player>(Inactive::Include);
    if (!Player)
        return;
    defaulAnimationController = AnimationController = Player->GetComponent<Game::AnimationController>();
    defaultWeaponController = WeaponController = Player->GetComponent<Game::WeaponController>();
    // TODO: the clothing rig and the action controller of the default form.
    defaultPlayerInstance = currPlayerInstance = Player->GetObject();
    if (!playerRagdollInstance && Player->Ragdoll) {
        defaultRagdollInstance = playerRagdollInstance = Instantiate(Player->Ragdoll);
        playerRagdollInstance->SetActive(false);
    }
    defaultHelper = defaultPlayerInstance->GetComponent<PlayerSetuperHelper>();
    if (defaultHelper && defaultHelper->Initializer)
        defaultHelper->Initializer->Initialaize();
    // The scene's camera is authored without a target: it follows the hero from the start.
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
        cameras->SetCameraTarget(defaultPlayerInstance);
        defaulCameraMode = cameras->ActivateModeOnStart;
    }
}

void PlayerManager::SwitchPlayer(Ref<Object> /*template_*/) {}
void PlayerManager::ResetPlayer() {}
void PlayerManager::LeaveVehicleAndRagdoll() {}

} // namespace Game
