#include "character/managers/player_interactions_manager.h"

#include "character/animation/animation_controller.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "platform/render/sprite.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(PlayerInteractionsManager, Component);

void SpritesForGetInButton::Describe(TypeInfo<SpritesForGetInButton>& type)
{
    type.Field("Car", &SpritesForGetInButton::Car)
        .Field("Motorbike", &SpritesForGetInButton::Motorbike)
        .Field("Bicycle", &SpritesForGetInButton::Bicycle)
        .Field("Tank", &SpritesForGetInButton::Tank)
        .Field("Copter", &SpritesForGetInButton::Copter)
        .Field("Mech", &SpritesForGetInButton::Mech)
        .Field("Boat", &SpritesForGetInButton::Boat);
}

void PlayerInteractionsManager::Describe(TypeInfo<PlayerInteractionsManager>& type)
{
    type.Field("MovePlayerToVehicleSpeed", &PlayerInteractionsManager::MovePlayerToVehicleSpeed)
        .Field("RotatePlayerToVehicleSpeed", &PlayerInteractionsManager::RotatePlayerToVehicleSpeed)
        .Field("GetInVehicleButton", &PlayerInteractionsManager::GetInVehicleButton)
        .Field("GetInSprites", &PlayerInteractionsManager::GetInSprites)
        .Field("GetOutVehicleButton", &PlayerInteractionsManager::GetOutVehicleButton)
        .Field("m_EnterButtonIcon", &PlayerInteractionsManager::m_EnterButtonIcon)
        .Field("GetInMetroButton", &PlayerInteractionsManager::GetInMetroButton)
        .Field("TweakingTic", &PlayerInteractionsManager::TweakingTic)
        .Property("inVehicle", &PlayerInteractionsManager::inVehicle)
        .Property("sitInVehicle", &PlayerInteractionsManager::sitInVehicle)
        .Method("GetIntoVehicle", &PlayerInteractionsManager::GetIntoVehicle)
        .Method("GetOutFromVehicle", &PlayerInteractionsManager::GetOutFromVehicle)
        .Method("TeleportPlayerToPosition", [](PlayerInteractionsManager& manager, Vector3 position) {
            return manager.TeleportPlayerToPosition(position);
        });
}

Ref<Game::Player> PlayerInteractionsManager::Player() const
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->Player : Ref<Game::Player>{};
}

Ref<AnimationController> PlayerInteractionsManager::animationController() const
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->AnimationController : Ref<AnimationController>{};
}

bool PlayerInteractionsManager::IsPlayerInMetro() const
{
    // TODO: MetroManager::InstanceExists() && InMetro, once the metro exists.
    return false;
}

bool PlayerInteractionsManager::InteractionsAllowed() const
{
    // TODO: false while the quests' MassacreTaskActive is set.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return !(players && players->WeaponIsRecharging());
}

bool PlayerInteractionsManager::IsDrivingAVehicle() const
{
    // TODO: LastDrivableVehicle alive with a controller, once vehicles exist.
    return false;
}

Vector3 PlayerInteractionsManager::GetPlayerPosition() const
{
    const Ref<Game::Player> player = Player();
    if (!player)
        return {};
    // TODO: the driven vehicle's position, once vehicles exist.
    if (const Ref<Object> hips = player->GetRagdollHips())
        return hips->Position();
    return player->Position();
}

// TODO: candidates, buttons, getting in and out, death in a vehicle and teleports.

void PlayerInteractionsManager::NewNearestVehicle(Ref<DrivableVehicle> vehicle)
{
    if (std::ranges::find(nearestVehicles, vehicle) == nearestVehicles.end())
        nearestVehicles.push_back(vehicle);
}
void PlayerInteractionsManager::AddObstacle(Ref<DrivableVehicle>) {}
void PlayerInteractionsManager::RemoveObstacles()
{
    vehiclesWithObstacles.clear();
}
void PlayerInteractionsManager::ChooseNearestVehicle() {}
void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool, bool, bool) {}
void PlayerInteractionsManager::SwitchSpriteOnGetInButton(VehicleType) {}
void PlayerInteractionsManager::InVehicleButton() {}
void PlayerInteractionsManager::OutVehicleButton(bool) {}
void PlayerInteractionsManager::GetIntoVehicle() {}
void PlayerInteractionsManager::GetInOutCar(bool) {}
void PlayerInteractionsManager::GetInOutBike(bool) {}
void PlayerInteractionsManager::GetInOutMoto(bool, bool) {}
void PlayerInteractionsManager::GetInOutTank(bool) {}
void PlayerInteractionsManager::GetInOutHelicopter(bool) {}
void PlayerInteractionsManager::GetInOutMech(bool) {}
bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const
{
    return false;
}
void PlayerInteractionsManager::InteractionWithVehicle() {}
void PlayerInteractionsManager::MovePlayerToVehicleFunction() {}
void PlayerInteractionsManager::MoveCharacterToSitPosition(Object&, Object&, float) {}
void PlayerInteractionsManager::TweakingSkeleton(Object& character, Object& sample, float tic)
{
    character.SetLocalRotation(Slerp(character.LocalRotation(), sample.LocalRotation(), std::min(tic, 1.0f)));
    for (const Ref<Object>& bone : character.Children())
        if (const Ref<Object> match = sample.Find(bone->Name()); match && match->Parent().Get() == &sample)
            TweakingSkeleton(*bone, *match, tic);
}
void PlayerInteractionsManager::StopTweakingSkeleton() {}
void PlayerInteractionsManager::SwitchSkeletons(bool, bool) {}
void PlayerInteractionsManager::ResetCharacterHipsPlace() {}
bool PlayerInteractionsManager::IsPossibleGetOut() const
{
    return false;
}
bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const
{
    return false;
}
void PlayerInteractionsManager::GetOutFromVehicle(bool) {}
void PlayerInteractionsManager::DieInCar() {}
void PlayerInteractionsManager::InstantEnterVehicle(Ref<DrivableVehicle>, bool) {}
Ref<DrivableVehicle> PlayerInteractionsManager::InstantExitVehicle(bool)
{
    return {};
}
void PlayerInteractionsManager::ResetGetInOutButtons()
{
    inVehicle = false;
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(Vector3 position, Quaternion rotation)
{
    if (!Player())
        return false;
    teleport.Stop();
    teleport = StartRoutine(PlayerToPosition(position, rotation));
    return true;
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(const Object& target)
{
    return TeleportPlayerToPosition(target.Position(), target.Rotation());
}

Routine PlayerInteractionsManager::PlayerToPosition(Vector3 position, Quaternion rotation)
{
    // TODO: the whole teleport of the vehicle part.
    if (const Ref<Game::Player> player = Player())
        player->GetObject().SetPose(position, rotation);
    co_return;
}

void PlayerInteractionsManager::OnStart()
{
    slowUpdateProc = std::make_unique<SlowUpdateProc>([this] { ChooseNearestVehicle(); }, 0.1f);
    defoultTic = TweakingTic;
}

void PlayerInteractionsManager::OnStep()
{
    if (slowUpdateProc && !inVehicle)
        slowUpdateProc->ProceedOnFixedUpdate();
}

void PlayerInteractionsManager::OnFrame() {}
void PlayerInteractionsManager::OnLateFrame() {}

} // namespace Game
