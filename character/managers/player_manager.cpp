/*
 * Keeps two records of the hero, the form the player controls now and the default form found in
 * the scene, and moves the first between forms. SetDefualtPlayer fills both with the same objects.
 * SwitchPlayer puts a copy of a template in place of the current form and leaves the default one
 * inactive, and ResetPlayer destroys that copy and restores the default record. Both changes first
 * take the hero out of a vehicle or ragdoll, then wire up managers and UI, run the form's
 * PlayerInitializer, point the camera and end in AfterFormChange. The queries about aim, sight
 * lines and recharging read whichever form is current.
 */
#include "character/managers/player_manager.h"

#include "camera/collision/camera_collision.h"
#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "character/animation/animation_controller.h"
#include "character/kick/super_kick.h"
#include "character/managers/player_actions.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "city/npc/ragdolls/ragdoll_wake_uper.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "combat/weapons/weapon_manager.h"
#include "items/equipping/stuff_helper.h"
#include "platform/physics/queries.h"
#include "quests/bus/game_event_manager.h"
#include "shell/tools/player_setuper.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/transformer/transformer.h"

namespace Game {

REGISTER_CLASS(PlayerSetuperHelper, Component);
REGISTER_CLASS(PlayerInitializer, Component);
REGISTER_CLASS(PlayerManager, Component);

void PlayerSetuperHelper::Describe(TypeInfo<PlayerSetuperHelper>& type)
{
    type.Field("PlayerScript", &PlayerSetuperHelper::PlayerScript)
        .Field("WeaponController", &PlayerSetuperHelper::WeaponController)
        .Field("CameraModeType", &PlayerSetuperHelper::CameraModeType)
        .Field("TransformationControlsPanels", &PlayerSetuperHelper::TransformationControlsPanels)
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

// Fills the parts left unset from this object, then runs the set-up of each: animation and weapons
// come before the player, because Player::Initialization calls into both of them through
// UpdateStats. It runs again on each return to the default form, so whatever it calls must bear
// being repeated.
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
    // This leads to UpdateStats(true), so a form that is switched to or returned to starts with
    // full health if its health stat is above zero.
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
        .Property("PlayerAsTarget", &PlayerManager::PlayerAsTarget)
        .Method("SwitchPlayer", &PlayerManager::SwitchPlayer)
        .Method("ResetPlayer", &PlayerManager::ResetPlayer);
}

void PlayerManager::OnCreate()
{
    // The instance is replaced first, so that code reached from the hero's initialiser can already
    // find this manager.
    ReplaceInstance();
    SetDefualtPlayer();
}

// Later calls hand back the same object until a change of form swaps it. The result is empty
// without a player, or when the form has no ragdoll of its own.
Ref<Object> PlayerManager::PlayerRagdoll()
{
    if (!playerRagdollInstance && Player && Player->Ragdoll) {
        playerRagdollInstance = Instantiate(Player->Ragdoll);
        playerRagdollInstance->SetActive(false);
    }
    return playerRagdollInstance;
}

// In a vehicle the answer is its CurrentDriver, which Player::ProceedDriverStatus sets. The search
// does not fall through from there to the player, so callers must allow for an empty result while
// no driver is set.
Ref<HitEntity> PlayerManager::PlayerAsTarget() const
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->inVehicle && interactions->LastDrivableVehicle)
        return interactions->LastDrivableVehicle->CurrentDriver.As<HitEntity>();
    if (Player && Player->currentRagdoll)
        if (const Ref<RagdollStatus> status = Player->currentRagdoll->GetComponentInChildren<RagdollStatus>())
            return status;
    return Player;
}

// Compares the player scripts, where IsOriginalPlayer compares the root objects.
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
    const Ref<Weapon> weapon = WeaponController ? WeaponController->CurrentWeapon() : Ref<Weapon>{};
    const Ref<RangedWeapon> firearm = weapon ? weapon.As<RangedWeapon>() : Ref<RangedWeapon>{};
    return firearm && firearm->IsRecharging;
}

// True when nothing in PlayerSignlineMask lies between the hero's eyes and the target's position.
// Distance plays no part here, unlike in the overload below.
bool PlayerManager::OnPlayerSignline(const Object& target) const
{
    if (!Player)
        return false;
    // From the eyes, not the feet: from the feet the ground itself hides everything lower than the hero stands.
    return !Physics::Linecast(Player->Position() + Player->NPCShootVectorOffset(), target.Position(),
                              {PlayerSignlineMask});
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const
{
    if (!Player)
        return false;
    const Vector3 from = Player->Position() + Player->NPCShootVectorOffset();
    const Vector3 to = target.Position() + target.NPCShootVectorOffset();
    // The limit shortens the ray and does not reject far targets: with a target 80 away and a
    // limit of 50, a wall at 60 is not met and the answer is true.
    const float length = std::min(Distance(from, to), maxDistance);
    return !Physics::Raycast({from, Normalized(to - from)}, length, {PlayerSignlineMask});
}

// Runs the set-up on demand, for a caller that asks before OnCreate has run.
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
    const Object& form = Player->GetObject();
    // Each double assignment puts one object into both records. They part when SwitchPlayer
    // overwrites the current side, and ResetPlayer copies the default side back.
    defaulAnimationController = AnimationController = form.GetComponent<Game::AnimationController>();
    defaultWeaponController = WeaponController = form.GetComponent<Game::WeaponController>();
    defaultStuffHelper = CurrentStuffHelper = form.GetComponent<StuffHelper>();
    defaultActionController = CurrentActionController = form.GetComponent<PlayerActionController>();
    defaultPlayerInstance = currPlayerInstance = Player->GetObject();
    // A repeated call keeps the ragdoll that already exists instead of leaving a second copy in
    // the scene.
    if (!playerRagdollInstance && Player->Ragdoll) {
        defaultRagdollInstance = playerRagdollInstance = Instantiate(Player->Ragdoll);
        defaultRagdollStuffHelper = playerRagdollInstance->GetComponent<StuffHelper>();
        // The ragdoll gets the hero's default clothes, so that a fall does not change how he is
        // dressed.
        if (defaultRagdollStuffHelper && defaultStuffHelper)
            defaultRagdollStuffHelper->DefaultClotheses = defaultStuffHelper->DefaultClotheses;
    }
    if (playerRagdollInstance)
        playerRagdollInstance->SetActive(false);
    defaultHelper = defaultPlayerInstance->GetComponent<PlayerSetuperHelper>();
    if (defaultHelper && defaultHelper->Initializer)
        defaultHelper->Initializer->Initialaize();
    // The scene's camera is authored without a target: it follows the hero from the start.
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
        cameras->SetCameraTarget(defaultPlayerInstance);
        // Remembered because SwitchPlayer may overwrite ActivateModeOnStart; ResetPlayer puts this
        // one back.
        defaulCameraMode = cameras->ActivateModeOnStart;
    }
}

// Both changes of form call this before they read the player's position, so the next form appears
// where the hero stands after leaving the seat or the ragdoll.
void PlayerManager::LeaveVehicleAndRagdoll()
{
    if (!Player)
        return;
    if (const Ref<Game::Transformer> robot = Player->GetComponent<Game::Transformer>();
        robot && robot->CurrentForm() == TransformerForm::Car)
        robot->ResetToRobotForm();
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        interactions && interactions->inVehicle)
        interactions->InstantExitVehicle(false);
    Player->ResetRagdoll();
}

void PlayerManager::SwitchPlayer(Ref<Object> template_)
{
    if (!template_ || !Player)
        return;
    LeaveVehicleAndRagdoll();
    const Vector3 at = Player->Position();
    const Quaternion facing = Player->GetObject().Rotation();
    // The default form is only switched off, because ResetPlayer needs it again. Any other form is
    // a copy made here and is destroyed. Shot effects are reset while that copy still exists, and
    // ResetPlayer keeps the same order.
    if (!IsOriginalPlayer()) {
        if (const Ref<WeaponManager> weapons = WeaponManager::Instance())
            weapons->ResetShootSFX();
        Destroy(currPlayerInstance);
    } else {
        defaultPlayerInstance->SetActive(false);
    }
    currPlayerInstance = Instantiate(template_, {.position = at, .rotation = facing});
    CurrentStuffHelper = currPlayerInstance->GetComponent<StuffHelper>();
    CurrentActionController = currPlayerInstance->GetComponent<PlayerActionController>();
    const Ref<PlayerSetuperHelper> helper = currPlayerInstance->GetComponent<PlayerSetuperHelper>();
    if (!helper) {
        Log::Error("{} has no PlayerSetuperHelper", template_->Name());
        return;
    }
    Player = helper->PlayerScript;
    WeaponController = helper->WeaponController;
    AnimationController = helper->AnimationController;
    // The default form's ragdoll is only hidden, since defaultRagdollInstance must stay valid for
    // the way back. A ragdoll made for an earlier copy goes away with it.
    if (playerRagdollInstance && playerRagdollInstance != defaultRagdollInstance)
        Destroy(playerRagdollInstance);
    else if (playerRagdollInstance)
        playerRagdollInstance->SetActive(false);
    playerRagdollInstance = {};
    if (Player && Player->Ragdoll) {
        playerRagdollInstance = Instantiate(Player->Ragdoll);
        playerRagdollInstance->SetActive(false);
    }
    PlayerSetuper::SetUpManagers(*helper);
    if (defaultHelper)
        PlayerSetuper::SetUpUI(*helper, *defaultHelper);
    // Initialises the form's weapon controller, so it has to come before the loadout is carried
    // over below.
    if (helper->Initializer)
        helper->Initializer->Initialaize();
    // The new form carries what the hero has equipped, where it has room for it.
    if (helper->WeaponController)
        helper->WeaponController->CarryLoadoutWeapons();
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (cameras) {
        cameras->SetCameraTarget(currPlayerInstance);
        // The mode is looked up only when the type differs, so a start mode that already fits is
        // kept.
        if (!cameras->ActivateModeOnStart || cameras->ActivateModeOnStart->Type() != helper->CameraModeType)
            cameras->ActivateModeOnStart = cameras->GetCameraModeByType(helper->CameraModeType);
    }
    if (const Ref<CameraCollision> collision = CameraCollision::Instance())
        collision->SetCollisionConfig(helper->CollisionConfigName);
    // Comes last, once target, start mode and collision are those of the new form.
    if (cameras)
        cameras->ResetCameraMode();
    AfterFormChange();
}

// Does nothing when the default form is already in use or has no helper. Unlike SwitchPlayer it
// creates no objects: everything comes from the stored default record.
void PlayerManager::ResetPlayer()
{
    if (IsOriginalPlayer() || !defaultHelper)
        return;
    LeaveVehicleAndRagdoll();
    // The pose is set while the default form is still inactive, so it does not show up at its old
    // place first. Building the rotation from the forward vector keeps the facing and drops any
    // roll.
    if (Player)
        defaultPlayerInstance->SetPose(Player->Position(), LookRotation(Player->GetObject().Forward()));
    if (const Ref<WeaponManager> weapons = WeaponManager::Instance())
        weapons->ResetShootSFX();
    Destroy(currPlayerInstance);
    currPlayerInstance = defaultPlayerInstance;
    defaultPlayerInstance->SetActive(true);
    Player = defaultHelper->PlayerScript;
    WeaponController = defaultHelper->WeaponController;
    AnimationController = defaultHelper->AnimationController;
    CurrentStuffHelper = defaultStuffHelper;
    CurrentActionController = defaultActionController;
    if (playerRagdollInstance && playerRagdollInstance != defaultRagdollInstance)
        Destroy(playerRagdollInstance);
    playerRagdollInstance = defaultRagdollInstance;
    if (playerRagdollInstance)
        playerRagdollInstance->SetActive(false);
    PlayerSetuper::SetUpManagers(*defaultHelper);
    PlayerSetuper::SetUpUI(*defaultHelper, *defaultHelper);
    if (defaultHelper->Initializer)
        defaultHelper->Initializer->Initialaize();
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
        cameras->SetCameraTarget(currPlayerInstance);
        cameras->ActivateModeOnStart = defaulCameraMode;
        cameras->ResetCameraMode();
    }
    if (const Ref<CameraCollision> collision = CameraCollision::Instance())
        collision->SetCollisionConfig("Default");
    AfterFormChange();
}

// The kick belongs to the default form whichever form is now in play, hence the search in
// defaultPlayerInstance, inactive children included. A scene without an event manager is passed
// over.
void PlayerManager::AfterFormChange()
{
    if (GameEventManager::HasInstance())
        GameEventManager::Instance()->RefreshQwestArrow();
    if (defaultPlayerInstance)
        if (const Ref<Game::SuperKick> kick =
                defaultPlayerInstance->GetComponentInChildren<Game::SuperKick>(Inactive::Include))
            kick->Reset();
}

} // namespace Game
