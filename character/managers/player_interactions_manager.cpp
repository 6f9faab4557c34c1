/*
 * Takes the hero into vehicles, out of them and to other places. While he is on foot, OnStep lets
 * ChooseNearestVehicle pick the vehicle on offer into LastDrivableVehicle, which most methods here
 * work on. GetIntoVehicle starts the walk to the door, InteractionWithVehicle does the boarding,
 * OnFrame slides the body to its entry point and OnLateFrame blends the skeleton into the seat.
 * Leaving goes through GetOutFromVehicle, DieInCar or InstantExitVehicle, which put the hips back
 * under the hero's own skeleton and finish with LeaveVehicleFlags. Buttons can be switched with a
 * delay, so their wanted state is kept in members.
 */
#include "character/managers/player_interactions_manager.h"

#include "camera/controls/controls.h"
#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "character/animation/animation_controller.h"
#include "character/effects/dont_go_through_things.h"
#include "character/kick/super_kick.h"
#include "character/managers/player_actions.h"
#include "character/managers/player_die_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "city/npc/statuses/base_status_npc.h"
#include "core/feed/in_game_log_manager.h"
#include "core/sound/radio_manager.h"
#include "navigation/metro/metro.h"
#include "navigation/minimap/mini_map.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "quests/bus/game_event_manager.h"
#include "vehicles/car/drivable_car.h"
#include "vehicles/helicopter/helicopter.h"
#include "vehicles/pursuit/dummy_driver.h"
#include "vehicles/two_wheelers/bicycle.h"
#include "vehicles/two_wheelers/motorcycle.h"
#include "vehicles/vehicle_controller.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/wheels.h"

namespace Game {
namespace {

void SetCameraConfig(std::string_view name)
{
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        if (const Ref<CameraMode> mode = cameras->GetCurrentCameraMode())
            mode->SetCameraConfigMode(std::string(name));
}

Vector3 WithZ(Vector3 v, float z)
{
    return {v.x, v.y, z};
}

} // namespace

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
        .Property("LastDrivableVehicle", [](PlayerInteractionsManager& manager) { return manager.LastDrivableVehicle; })
        .Property("Candidates",
                  [](PlayerInteractionsManager& manager) { return static_cast<int>(manager.nearestVehicles.size()); })
        .Property("sitInVehicle", &PlayerInteractionsManager::sitInVehicle)
        .Property("IsPossibleGetOut", &PlayerInteractionsManager::IsPossibleGetOut)
        .Property("MovePlayerToVehicle", &PlayerInteractionsManager::MovePlayerToVehicle)
        .Method("GetIntoVehicle", &PlayerInteractionsManager::GetIntoVehicle)
        .Method("GetOutFromVehicle", &PlayerInteractionsManager::GetOutFromVehicle)
        // The development city seats the hero in the vehicle on offer without the walk to its door.
        .Method(
            "InstantEnterVehicle",
            [](PlayerInteractionsManager& manager) { manager.InstantEnterVehicle(manager.LastDrivableVehicle, false); })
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
    return GlobalComponent::MetroManager::InstanceExists() && GlobalComponent::MetroManager::Instance()->InMetro;
}

// Gates both the offer and the boarding: nothing goes ahead during the massacre task or while the
// weapon recharges. Without the managers it is allowed.
bool PlayerInteractionsManager::InteractionsAllowed() const
{
    if (GameEventManager::HasInstance() && GameEventManager::Instance()->MassacreTaskActive)
        return false;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return !(players && players->WeaponIsRecharging());
}

bool PlayerInteractionsManager::IsDrivingAVehicle() const
{
    // LastDrivableVehicle may be a mere offer or the vehicle just left, so a controller on it is
    // needed as proof of driving.
    return LastDrivableVehicle && LastDrivableVehicle->controller;
}

Vector3 PlayerInteractionsManager::GetPlayerPosition() const
{
    const Ref<Game::Player> player = Player();
    if (!player)
        return {};
    // The order matters: the driven vehicle first, then the ragdoll's hips, since a ragdoll may
    // lie away from the body, and the body itself last.
    if (IsDrivingAVehicle())
        return LastDrivableVehicle->Position();
    if (const Ref<Object> hips = player->GetRagdollHips())
        return hips->Position();
    return player->Position();
}

void PlayerInteractionsManager::NewNearestVehicle(Ref<DrivableVehicle> vehicle)
{
    // A vehicle is listed once however often it is reported, so the single-candidate case below
    // can go by the list's size.
    if (std::ranges::find(nearestVehicles, vehicle) == nearestVehicles.end())
        nearestVehicles.push_back(vehicle);
}

void PlayerInteractionsManager::AddObstacle(Ref<DrivableVehicle> vehicle)
{
    // Only vehicles that report an obstacle added are remembered, so RemoveObstacles takes back no
    // more than was put there.
    if (vehicle && vehicle->AddObstacle())
        vehiclesWithObstacles.push_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles()
{
    for (const Ref<DrivableVehicle>& vehicle : vehiclesWithObstacles)
        if (vehicle)
            vehicle->RemoveObstacle();
    vehiclesWithObstacles.clear();
}

void PlayerInteractionsManager::ChooseNearestVehicle()
{
    // Vehicles may have been destroyed since they were listed; the empty references go first
    // because the code below uses the entries unchecked.
    std::erase_if(nearestVehicles, [](const Ref<DrivableVehicle>& vehicle) { return !vehicle; });
    const Ref<Game::Player> player = Player();
    if (nearestVehicles.empty() || !InteractionsAllowed() || !player) {
        SwitchInOutVehicleButtons(false, false, false);
        return;
    }
    const Vector3 at = player->Position();
    // A lone vehicle that cannot be entered does not stop here but falls through to the general
    // case, which can still drop it for distance.
    if (nearestVehicles.size() == 1 && nearestVehicles.front()->IsAbleToEnter()) {
        const Ref<DrivableVehicle> only = nearestVehicles.front();
        if (Distance(at, only->Position()) >= distanceForDisableGetIn) {
            nearestVehicles.clear();
            SwitchInOutVehicleButtons(false, false, false);
        } else {
            LastDrivableVehicle = only;
            SwitchInOutVehicleButtons(true, false, false);
        }
        return;
    }
    // During the walk to a door the offer must not change, or the hero would arrive at one vehicle
    // and board another.
    if (player->MoveToCar)
        return;
    // The last candidate in list order no farther than the first one wins.
    const float first = Distance(at, nearestVehicles.front()->Position());
    // Vehicles out of range are gathered and erased after the loop, since erasing inside it would
    // invalidate the loop's iterators.
    std::vector<Ref<DrivableVehicle>> gone;
    for (const Ref<DrivableVehicle>& vehicle : nearestVehicles) {
        const float distance = Distance(at, vehicle->Position());
        if (distance >= distanceForDisableGetIn) {
            gone.push_back(vehicle);
        } else if (distance <= first && vehicle->IsAbleToEnter()) {
            LastDrivableVehicle = vehicle;
            SwitchInOutVehicleButtons(true, false, false);
        }
    }
    std::erase_if(nearestVehicles,
                  [&](const Ref<DrivableVehicle>& v) { return std::ranges::find(gone, v) != gone.end(); });
}

// Shows or hides the two buttons, at once or after a delay. A transformer's buttons are left
// alone, and if either button is missing neither changes.
void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait)
{
    if (const Ref<Game::Player> player = Player(); player && player->IsTransformer)
        return;
    if (!GetInVehicleButton || !GetOutVehicleButton) {
        Log::Warning("GetOutButton or GetInButton is not set");
        return;
    }
    // Stored for the delayed path: InVehicleButton reads the member when it fires, so the latest
    // request wins. The exit button's state is captured at the time of the call instead.
    currentStateForGetInButton = vehicleIn;
    if (LastDrivableVehicle)
        SwitchSpriteOnGetInButton(LastDrivableVehicle->GetVehicleType());
    // After an exit, outFromCar delays further switches too, until a delayed OutVehicleButton
    // clears it. This keeps a regular choice from showing the button early.
    if (wait || outFromCar) {
        CallAfter(waitingTimeForVehicleButtons, [this] { InVehicleButton(); });
        CallAfter(waitingTimeForVehicleButtons, [this, vehicleOut] { OutVehicleButton(vehicleOut); });
        return;
    }
    GetInVehicleButton->GetObject().SetActive(vehicleIn);
    GetOutVehicleButton->GetObject().SetActive(vehicleOut);
}

void PlayerInteractionsManager::SwitchSpriteOnGetInButton(VehicleType type)
{
    if (!m_EnterButtonIcon)
        return;
    // A kind without an authored sprite shows the theme's icon of that kind.
    const auto show = [this](const Ref<Sprite>& sprite, std::string_view icon) {
        m_EnterButtonIcon->sprite = sprite;
        m_EnterButtonIcon->icon = icon;
    };
    switch (type) {
    case VehicleType::Car:
        show(GetInSprites.Car, "car");
        break;
    case VehicleType::Motorbike:
        show(GetInSprites.Motorbike, "motorbike");
        break;
    case VehicleType::Bicycle:
        show(GetInSprites.Bicycle, "bicycle");
        break;
    case VehicleType::Tank:
        show(GetInSprites.Tank, "tank");
        break;
    case VehicleType::Copter:
        show(GetInSprites.Copter, "helicopter");
        break;
    case VehicleType::Boat:
        show(GetInSprites.Boat, "sail-boat");
        break;
    case VehicleType::Mech:
        show(GetInSprites.Mech, "robot");
        break;
    // Other kinds keep whatever icon was shown last.
    default:
        break;
    }
}

void PlayerInteractionsManager::InVehicleButton()
{
    if (GetInVehicleButton)
        GetInVehicleButton->GetObject().SetActive(currentStateForGetInButton);
}

void PlayerInteractionsManager::OutVehicleButton(bool key)
{
    if (GetOutVehicleButton)
        GetOutVehicleButton->GetObject().SetActive(key);
    // Cleared even without a button, so later switches act at once again.
    outFromCar = false;
}

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const
{
    return LastDrivableVehicle && LastDrivableVehicle->IsAbleToEnter();
}

bool PlayerInteractionsManager::IsPossibleGetOut() const
{
    const Ref<AnimationController> controller = animationController();
    // No exit while the hero still slides to the vehicle or settles into the seat; both must end
    // first. Callers that cannot wait stop these steps themselves before asking.
    return LastDrivableVehicle && !(controller && controller->tweakStart) && inVehicle && !MovePlayerToVehicle;
}

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const
{
    return LastDrivableVehicle && LastDrivableVehicle.As<DrivableMotorcycle>();
}

void PlayerInteractionsManager::StopTweakingSkeleton()
{
    if (const Ref<AnimationController> controller = animationController())
        controller->tweakStart = false;
}

void PlayerInteractionsManager::ResetCharacterHipsPlace()
{
    // Does nothing until a boarding has noted both the hips and the skeleton, so exits may call it
    // without checking, and more than once.
    if (!characterHips || !skeletonOfCharacter)
        return;
    characterHips->SetParent(skeletonOfCharacter);
    characterHips->SetLocalScale(Vector3(1)); // the size of a form is its model's, not its bones'
}

// Called each frame of the blend. Below 1, tic is the share of the remaining gap closed per call:
// at 0.2 a gap of 1 shrinks to 0.8, then 0.64, so it nears the seat without reaching it. At 1 or
// more the pose is taken over exactly.
void PlayerInteractionsManager::MoveCharacterToSitPosition(Object& character, Object& sample, float tic)
{
    character.SetParent(sample.Parent());
    // A rider of any build takes the size of the seat's own driver, so a big form fits under the roof.
    if (tic >= 1) {
        character.SetPose(sample.Position(), sample.Rotation());
        character.SetLocalScale(sample.LocalScale());
        return;
    }
    character.SetPose(Lerp(character.Position(), sample.Position(), Clamp01(tic)),
                      Slerp(character.Rotation(), sample.Rotation(), tic));
    character.SetLocalScale(Lerp(character.LocalScale(), sample.LocalScale(), Clamp01(tic)));
}

// Turns the bones and leaves their positions alone. Children are paired by name, the first match
// wins, and a bone without a partner is skipped with everything below it.
void PlayerInteractionsManager::TweakingSkeleton(Object& character, Object& sample, float tic)
{
    character.SetRotation(tic >= 1 ? sample.Rotation() : Slerp(character.Rotation(), sample.Rotation(), tic));
    for (const Ref<Object>& bone : character.Children())
        for (const Ref<Object>& match : sample.Children())
            if (match->Name() == bone->Name()) {
                TweakingSkeleton(*bone, *match, tic);
                break;
            }
    const VehicleType type = LastDrivableVehicle ? LastDrivableVehicle->GetVehicleType() : VehicleType::None;
    // Two-wheelers are left out here. For the rest the hero counts as seated from the first
    // blended frame; the block runs in each recursive call, so the actions of OnVehicleEnterEnd
    // must bear repeated pulls.
    if (type != VehicleType::Bicycle && type != VehicleType::Motorbike) {
        sitInVehicle = true;
        PullTrigger(PlayerActionTriggerTypes::OnVehicleEnterEnd);
    }
}

// Switching on puts the hero's skeleton at the seat skeleton's local pose under the same parent;
// switching off hangs it under the hero's root model again. Without a known skeleton or a hero it
// does nothing.
void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind)
{
    const Ref<Game::Player> player = Player();
    if (!skeletonOfCharacter || !player)
        return;
    if (on) {
        if (!skeletonInVehicle)
            return;
        const Ref<Object> seat = skeletonInVehicle->Parent();
        // The hero's skeleton takes the seat skeleton's place, which the seat's animator then plays.
        skeletonOfCharacter->SetParent(seat);
        skeletonOfCharacter->SetLocalPose(skeletonInVehicle->LocalPosition(), skeletonInVehicle->LocalRotation());
        skeletonInVehicle->SetParent(GetObject());
        skeletonInVehicle->SetParent(seat);
        if (isAnimatorRebind)
            if (const Ref<DrivableBike> bike = LastDrivableVehicle.As<DrivableBike>(); bike && bike->animator)
                bike->animator->Rebind();
        return;
    }
    skeletonOfCharacter->SetParent(player->rootModel);
    // Off with a rebind also clears the skeleton's offset, which would otherwise keep the seat's
    // local pose relative to the hero's model.
    if (isAnimatorRebind) {
        if (const Ref<Animator> animator = player->GetComponent<Animator>())
            animator->Rebind();
        skeletonOfCharacter->SetLocalPose({}, noRotation);
    }
}

// Finds the skeleton that marks the driver's pose. A bike carries its own; other vehicles give
// theirs through the controller's model, or through the prefab while there is none. The result may
// be null, and callers must allow for that.
Ref<Object> PlayerInteractionsManager::SeatedSkeleton(const DrivableVehicle& vehicle) const
{
    if (const Ref<DrivableBike> bike = Ref<DrivableVehicle>(const_cast<DrivableVehicle*>(&vehicle)).As<DrivableBike>())
        return bike->metarig;
    // The seat of the model the hero sees, once his controller has taken it; the template's is never in the scene.
    const Ref<VehicleSpecific> specific = vehicle.controller && vehicle.controller->VehicleSpecific
                                              ? vehicle.controller->VehicleSpecific
                                              : vehicle.VehicleSpecificPrefab;
    const Ref<Object> skeleton = specific ? specific->PlayerSkeleton() : Ref<Object>{};
    return skeleton ? skeleton->Find("metarig") : Ref<Object>{};
}

void PlayerInteractionsManager::PullTrigger(PlayerActionTriggerTypes trigger)
{
    // Actions get a list of exactly one entry, the vehicle's object or null, so they must test the
    // entry and not just the list's length.
    if (const Ref<PlayerManager> players = PlayerManager::Instance(); players && players->CurrentActionController)
        players->CurrentActionController->PullActionTrigger(
            trigger, {LastDrivableVehicle ? Ref<Object>(LastDrivableVehicle->GetObject()) : Ref<Object>{}});
}

void PlayerInteractionsManager::GetIntoVehicle()
{
    const Ref<Game::Player> player = Player();
    const Ref<AnimationController> controller = animationController();
    // Besides the plain checks, entry is refused while a kick is under way, in the air, during an
    // earlier boarding and while the hero is disabled. Repeated presses during a boarding
    // therefore do nothing.
    if (!LastDrivableVehicle || !player || !controller || controller->tweakStart || inVehicle || MovePlayerToVehicle ||
        !LastDrivableVehicle->IsAbleToEnter() || SuperKick::IsInKickState() || !controller->AnimOnGround ||
        !player->IsActiveAndEnabled())
        return;
    switch (LastDrivableVehicle->GetVehicleType()) {
    case VehicleType::Car:
        GetInOutCar(true);
        break;
    case VehicleType::Motorbike:
        GetInOutMoto(true, false);
        break;
    case VehicleType::Bicycle:
        GetInOutBike(true);
        break;
    case VehicleType::Copter:
        // A helicopter standing in water is not boarded; without a sensor it counts as dry.
        if (LastDrivableVehicle->WaterSensor && LastDrivableVehicle->WaterSensor->InWater())
            return;
        GetInOutHelicopter(true);
        break;
    case VehicleType::Tank:
        GetInOutTank(true);
        // Tanks and mechs are boarded on the spot, so they return before the obstacle that is
        // meant for the walk to the door.
        return;
    case VehicleType::Mech:
        GetInOutMech(true);
        return;
    default:
        return;
    }
    AddObstacle(LastDrivableVehicle);
}

// Only gives the order to walk, by setting the flag and the goal on the player. A missing or null
// point leaves the hero where he is. LastDrivableVehicle must be set and enterPoint must not be
// negative.
void PlayerInteractionsManager::WalkTo(int enterPoint)
{
    const Ref<Game::Player> player = Player();
    const auto& points = LastDrivableVehicle->VehiclePoints.EnterFromPositions;
    if (!player || enterPoint >= static_cast<int>(points.size()) || !points[enterPoint])
        return;
    player->MoveToCar = true;
    player->CarToMove = points[enterPoint];
    skeletonOfCharacter = player->GetMetarig();
}

void PlayerInteractionsManager::GetInOutCar(bool isIn)
{
    if (isIn) {
        WalkTo(0);
        // Upper limit in seconds for the seat blend that OnLateFrame runs.
        tweakTimeOut = 3;
        return;
    }
    const Ref<Game::Player> player = Player();
    const Ref<RigidBody> body = LastDrivableVehicle->MainRigidbody();
    // Without a rigid body the speed counts as 0, so the hero steps out normally.
    const float speed = body ? Length(body->Velocity()) : 0;
    // A dead hero only falls out through its death's own jump.
    if (speed >= DropFromSpeedCar && LastDrivableVehicle->HasExitAnimation() && !player->Dead) {
        ResetCharacterHipsPlace();
        player->JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false, LastDrivableVehicle);
        return;
    }
    const Ref<VehicleController> controller = LastDrivableVehicle->controller;
    // Only a normal exit stops the car; the jump above has returned already and leaves it without
    // this call.
    if (controller)
        controller->StopVehicle(true);
    ResetCharacterHipsPlace();
    // The last argument is true when no controller is there or when the controller does not allow
    // the exit. The controller was read before StopVehicle, so the answer comes from the same one.
    if (!player->Dead)
        player->GetInOutVehicle(false, false, LastDrivableVehicle, !controller || !controller->EnabledToExit());
    player->ResetRotation();
}

void PlayerInteractionsManager::GetInOutBike(bool isIn)
{
    if (isIn) {
        // Stood upright and kept so while the hero walks up to it.
        LastDrivableVehicle->GetObject().SetEulerAngles(WithZ(LastDrivableVehicle->GetObject().EulerAngles(), 0));
        if (const Ref<RigidBody> body = LastDrivableVehicle->MainRigidbody())
            body->FreezeRotation(FrozenAxes::Z);
        WalkTo(0);
        tweakTimeOut = 3;
        return;
    }
    ResetCharacterHipsPlace();
    // The hips go back first, then the whole skeleton leaves the seat and returns to the hero's
    // model.
    SwitchSkeletons(false, true);
    if (!Player()->Dead)
        Player()->GetInOutVehicle(false, false, LastDrivableVehicle, false);
}

void PlayerInteractionsManager::GetInOutMoto(bool isIn, bool isRagdoll)
{
    const Ref<Game::Player> player = Player();
    if (isIn) {
        Object& bike = LastDrivableVehicle->GetObject();
        // The dot product is the cosine of the tilt: 1 upright, 0 on its side. At 0.2 or less, a
        // tilt of about 78 degrees or more, the bike is lifted by 1 first so that righting it does
        // not push it into the ground.
        if (Dot(bike.Up(), {0, 1, 0}) <= 0.2f)
            bike.SetPosition(bike.Position() + Vector3{0, 1, 0});
        // A bike that lay on its side may have its wheels stretched down to reach the ground.
        for (const Ref<SimpleWheelController>& wheel :
             LastDrivableVehicle->GetComponentsInChildren<SimpleWheelController>(Inactive::Include))
            wheel->ResetWheelCollider();
        // Looking along its own forward direction keeps the heading and takes away the sideways
        // lean.
        bike.LookAt(bike.Position() + bike.Forward() * 2.0f);
        if (const Ref<RigidBody> body = LastDrivableVehicle->MainRigidbody()) {
            // The bike must stay upright and at rest while the hero walks up to it.
            body->FreezeRotation(FrozenAxes::Z);
            body->SetVelocity({});
        }
        // Entry point 0 is on the left and 1 on the right, so the hero mounts from the side he
        // stands on.
        WalkTo(LastDrivableVehicle->PointOnTheLeft(player->Position()) ? 0 : 1);
        tweakTimeOut = 3;
        return;
    }
    const Ref<RigidBody> body = LastDrivableVehicle->MainRigidbody();
    const float speed = body ? Length(body->Velocity()) : 0;
    // Above the drop speed a living rider jumps off and the fast flag is added from
    // DropFromSpeedFastMoto on. One already thrown off as a ragdoll takes the normal path instead.
    if (speed >= DropFromSpeedMoto && !isRagdoll && !player->Dead) {
        player->GetObject().SetParent({});
        ResetCharacterHipsPlace();
        player->ResetRotation();
        player->JumpOutFromVehicle(true, JumpOutFromMotoAnimationLenght, speed >= DropFromSpeedFastMoto, true, false,
                                   false, LastDrivableVehicle);
        // Gives back the rotation frozen at the entry, so the riderless bike can fall over.
        if (body)
            body->FreezeRotation(FrozenAxes::None);
        return;
    }
    ResetCharacterHipsPlace();
    player->ResetRotation();
    LastDrivableVehicle->StopVehicle();
    // The dead hero is left out in these exits: his fall is arranged by DieInCar after
    // GetOutFromVehicle returns.
    if (!player->Dead)
        player->GetInOutVehicle(false, false, LastDrivableVehicle, isRagdoll);
}

void PlayerInteractionsManager::GetInOutTank(bool isIn)
{
    const Ref<Game::Player> player = Player();
    if (isIn) {
        // The model hides only when the entry goes ahead.
        if (!InteractionsAllowed())
            return;
        if (player->rootModel)
            player->rootModel->SetActive(false);
        InteractionWithVehicle();
        return;
    }
    ResetCharacterHipsPlace();
    if (player->rootModel)
        player->rootModel->SetActive(true);
    if (!player->Dead)
        player->GetInOutVehicle(false, false, LastDrivableVehicle, false);
}

void PlayerInteractionsManager::GetInOutMech(bool isIn)
{
    // Boards and leaves just as a tank does; only the camera setting on the way out differs.
    GetInOutTank(isIn);
    if (!isIn)
        SetCameraConfig("Default");
}

void PlayerInteractionsManager::GetInOutHelicopter(bool isIn)
{
    const Ref<Game::Player> player = Player();
    if (isIn) {
        WalkTo(0);
        LastDrivableVehicle->GetObject().SetEulerAngles(WithZ(LastDrivableVehicle->GetObject().EulerAngles(), 0));
        return;
    }
    ResetCharacterHipsPlace();
    const Ref<DrivableHelicopter> helicopter = LastDrivableVehicle.As<DrivableHelicopter>();
    // On the ground, or when the vehicle is not of the helicopter class, the hero steps out; in
    // the air he jumps.
    if (!helicopter || helicopter->IsGrounded()) {
        if (!player->Dead)
            player->GetInOutVehicle(false, false, LastDrivableVehicle, false);
        return;
    }
    if (!player->Dead)
        player->JumpOutFromVehicle(true, JumpOutFromHelicopterAnimationLenght, false, false, true, true,
                                   LastDrivableVehicle);
}

// Boards LastDrivableVehicle once the hero has reached it. It takes down the obstacles, starts the
// drive, notes the bones for the blend, attaches the hero to the vehicle and switches the buttons.
// It returns without a change when interactions are barred or the vehicle or hero is missing.
void PlayerInteractionsManager::InteractionWithVehicle()
{
    const Ref<Game::Player> player = Player();
    if (!InteractionsAllowed() || !LastDrivableVehicle || !player)
        return;
    RemoveObstacles();
    const Ref<Game::DummyDriver> dummy =
        LastDrivableVehicle->GetComponentInChildren<Game::DummyDriver>(Inactive::Include);
    // Entry is by force only when a living driver sits inside. The flag also chooses the entry
    // point in MovePlayerToVehicleFunction.
    forceEnter = dummy && !dummy->DriverDead && dummy->HaveDriver();
    if (LastDrivableVehicle->VehicleSpecificPrefab && LastDrivableVehicle->VehicleSpecificPrefab->HasRadio)
        if (const Ref<RadioManager> radio = RadioManager::Instance())
            radio->EnableRadio();
    // From here OnFrame slides the hero to the entry point, and no exit is possible until that
    // ends.
    MovePlayerToVehicle = true;
    LastDrivableVehicle->Drive(player);
    skeletonOfCharacter = player->GetMetarig();
    characterHips = player->GetHips();
    // Comes after Drive, because the seat is looked for first in the model that the vehicle's
    // controller holds.
    skeletonInVehicle = SeatedSkeleton(*LastDrivableVehicle);
    driverHips = skeletonInVehicle ? skeletonInVehicle->Find("hips") : Ref<Object>{};
    player->GetObject().SetParent(LastDrivableVehicle->GetObject());
    player->GetInOutVehicle(true, forceEnter, LastDrivableVehicle, false);
    if (LastDrivableVehicle->controller)
        LastDrivableVehicle->controller->Animate(LastDrivableVehicle);
    // On a motorcycle with a driver component the driver status waits for the length of the
    // mounting animation; elsewhere it starts at once.
    const bool lateBox = LastDrivableVehicle.As<DrivableMotorcycle>() && dummy;
    player->ProceedDriverStatus(LastDrivableVehicle, true, lateBox ? GetInMotorcycleAnimationLength : 0);
    ClearNearestVehicle();
    // The exit button comes up after the delay, while the list of candidates has just been
    // emptied.
    SwitchInOutVehicleButtons(false, true, true);
    if (dummy)
        dummy->InitOutOfVehicle(forceEnter, player, IsReplaceOnRagdollAfterAnimation());
    AnnounceEntry();
}

// The common end of both ways of boarding: feed, minimap, action trigger and quest arrow.
// LastDrivableVehicle must be set, for it is used unchecked.
void PlayerInteractionsManager::AnnounceEntry()
{
    if (LastDrivableVehicle->VehicleSpecificPrefab)
        if (const Ref<InGameLogManager> feed = InGameLogManager::Instance())
            feed->RegisterNewMessage(MessageType::SitInCar, EnumName(LastDrivableVehicle->VehicleSpecificPrefab->Name));
    if (const Ref<MiniMap> map = MiniMap::Instance())
        map->SetTarget(LastDrivableVehicle->GetObject());
    // Set before the trigger is pulled, so actions that ask already find the hero in the vehicle.
    // It also stops the choice of vehicles in OnStep.
    inVehicle = true;
    PullTrigger(PlayerActionTriggerTypes::OnVehicleEnterStart);
    if (GameEventManager::HasInstance())
        GameEventManager::Instance()->RefreshQwestArrow();
}

void PlayerInteractionsManager::MovePlayerToVehicleFunction()
{
    const Ref<Game::Player> player = Player();
    // A vehicle or hero lost on the way ends the slide; otherwise the flag would bar entry and
    // exit for good.
    if (!LastDrivableVehicle || !player) {
        MovePlayerToVehicle = false;
        return;
    }
    const auto& points = LastDrivableVehicle->VehiclePoints.EnterFromPositions;
    const bool motorbike = static_cast<bool>(LastDrivableVehicle.As<DrivableMotorcycle>());
    int index = 0;
    // Point 3 serves the forced entry, points 0 and 1 the two sides of a motorcycle, and 0
    // everything else.
    if (forceEnter && !motorbike)
        index = 3;
    else if (motorbike && !LastDrivableVehicle->PointOnTheLeft(player->Position()))
        index = 1;
    // A vehicle may lack the wanted point: with two points and a forced entry, 3 is out of range
    // and 0 is used. If 0 is missing too, the slide is given up.
    if (index >= static_cast<int>(points.size()) || !points[index])
        index = 0;
    if (points.empty() || !points[index]) {
        MovePlayerToVehicle = false;
        return;
    }
    const Object& target = *points[index];
    Object& self = player->GetObject();
    // Each frame closes a share of the remaining gap: at a frame of 0.02 s and a speed of 5 it is
    // a tenth. The clamp keeps a long frame from overshooting.
    self.SetPosition(Lerp(self.Position(), target.Position(), Clamp01(Time::Delta() * MovePlayerToVehicleSpeed)));
    self.SetRotation(Slerp(self.Rotation(), target.Rotation(), RotatePlayerToVehicleSpeed));
    // The distance is squared, so the slide ends within about 0.32 of the point and snaps the rest
    // of the way.
    if (DistanceSquared(self.Position(), target.Position()) < 0.1f) {
        MovePlayerToVehicle = false;
        self.SetPose(target.Position(), target.Rotation());
        // Navigation would otherwise go on steering a body that now rides with the vehicle.
        if (player->agent)
            player->agent->SetEnabled(false);
    }
}

void PlayerInteractionsManager::OnFrame()
{
    if (MovePlayerToVehicle)
        MovePlayerToVehicleFunction();
}

void PlayerInteractionsManager::OnLateFrame()
{
    const Ref<AnimationController> controller = animationController();
    if (!controller || !controller->tweakStart)
        return;
    // The animator would write its own pose over the bones that are being turned here.
    if (controller->MainAnimator)
        controller->MainAnimator->SetEnabled(false);
    // Ends the blend once it has lasted longer than tweakTimeOut. The code below still runs for
    // this frame, so the bones get one last step.
    if (tweakTimer > tweakTimeOut) {
        controller->tweakStart = false;
        tweakTimer = 0;
    } else {
        tweakTimer += Time::Delta();
    }
    // The vehicle sets the pace of the blend, read anew each frame; without one the last value
    // stays.
    if (LastDrivableVehicle)
        TweakingTic = LastDrivableVehicle->ToSitPositionLerpTic;
    if (characterHips && driverHips) {
        MoveCharacterToSitPosition(*characterHips, *driverHips, TweakingTic);
        TweakingSkeleton(*characterHips, *driverHips, TweakingTic);
    }
}

// Ends a ride: the exit that suits the vehicle, then radio, camera, controls and minimap, then the
// vehicle's own GetOut and the flags. A request that comes too early is ignored, not queued.
void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol)
{
    const Ref<Game::Player> player = Player();
    // A rider thrown off while still settling into the seat (the blend may last 3 s) is already a ragdoll: the blend
    // ends first, as at a death, or the hero would stay marked in the seat for good. A plain request waits for it.
    if (isRaggdol && inVehicle && !MovePlayerToVehicle && LastDrivableVehicle)
        StopTweakingSkeleton();
    if (!IsPossibleGetOut() || !player)
        return;
    // Held locally, so the steps that follow speak of the same vehicle even if the member changes
    // on the way.
    const Ref<DrivableVehicle> vehicle = LastDrivableVehicle;
    // Under water every kind is left the same way, without its jump or stop. The root model is
    // shown again because a tank or mech had hidden it.
    if (vehicle->DeepInWater) {
        player->GetObject().SetParent({});
        ResetCharacterHipsPlace();
        if (player->rootModel)
            player->rootModel->SetActive(true);
        if (!player->Dead)
            player->GetInOutVehicle(false, false, vehicle, true);
        player->ResetRotation();
    } else {
        switch (vehicle->GetVehicleType()) {
        case VehicleType::Car:
            GetInOutCar(false);
            break;
        case VehicleType::Motorbike:
            GetInOutMoto(false, isRaggdol);
            break;
        case VehicleType::Bicycle:
            GetInOutBike(false);
            break;
        case VehicleType::Tank:
            GetInOutTank(false);
            break;
        case VehicleType::Mech:
            GetInOutMech(false);
            break;
        case VehicleType::Copter:
            GetInOutHelicopter(false);
            break;
        default:
            break;
        }
    }
    if (vehicle->VehicleSpecificPrefab && vehicle->VehicleSpecificPrefab->HasRadio)
        if (const Ref<RadioManager> radio = RadioManager::Instance())
            radio->DisableRadio();
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
        cameras->SetMode(cameras->ActivateModeOnStart);
        SetCameraConfig("Default");
        // After a fall the camera target is left alone, since the hero's body is not what moves
        // then.
        if (!isRaggdol)
            cameras->SetCameraTarget(player->GetObject());
    }
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    if (const Ref<MiniMap> map = MiniMap::Instance())
        map->ResetTarget();
    vehicle->GetOut();
    player->ProceedDriverStatus(vehicle, false, 0);
    // The vehicle just left is offered again, but with the delay, so that the same press cannot
    // put the hero straight back in.
    if (vehicle->IsAbleToEnter())
        SwitchInOutVehicleButtons(true, false, true);
    LeaveVehicleFlags();
}

void PlayerInteractionsManager::LeaveVehicleFlags()
{
    // Each flag changes before the trigger that tells of it, so the actions see the new state.
    // With inVehicle false, OnStep looks for vehicles again.
    outFromCar = true;
    inVehicle = false;
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitStart);
    sitInVehicle = false;
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitEnd);
    if (GameEventManager::HasInstance())
        GameEventManager::Instance()->RefreshQwestArrow();
}

// Death at the wheel: it is reported, any boarding is cut short, the hero leaves the vehicle, and
// then he falls in the way that suits its kind. Nothing happens on foot.
void PlayerInteractionsManager::DieInCar()
{
    const Ref<Game::Player> player = Player();
    if (!inVehicle || !player)
        return;
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance()) {
        // The flag must be set before the call, which reads it to name the kind of death and then
        // clears it.
        deaths->dieInCar = true;
        deaths->OnPlayerDie();
    }
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->SetMode(Modes::Type::Dead);
    // A slide or blend still running would make GetOutFromVehicle refuse, and the dead hero would
    // stay attached to the seat.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    if (player->IsTransformer) {
        InstantExitVehicle(false);
        return;
    }
    const Ref<DrivableVehicle> vehicle = LastDrivableVehicle;
    // The methods for each kind skip their normal exit for a dead hero, which leaves the fall to
    // the switch below.
    GetOutFromVehicle(true);
    if (!vehicle)
        return;
    switch (vehicle->GetVehicleType()) {
    case VehicleType::Car:
    case VehicleType::Tank:
        ResetCharacterHipsPlace();
        player->JumpOutFromVehicle(false, vehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0, true, false,
                                   false, false, vehicle);
        break;
    case VehicleType::Motorbike:
        player->GetObject().SetParent({});
        ResetCharacterHipsPlace();
        player->ReplaceOnRagdoll(false, false);
        break;
    case VehicleType::Bicycle:
        SwitchSkeletons(false, true);
        player->ReplaceOnRagdoll(false, false);
        break;
    case VehicleType::Copter:
        player->GetObject().SetParent({});
        ResetCharacterHipsPlace();
        // In deep water GetOutFromVehicle has already taken its own path, so no ragdoll is made
        // here.
        if (!vehicle->DeepInWater)
            player->ReplaceOnRagdoll(false, false);
        break;
    default:
        break;
    }
}

// Seats the hero at once, without the walk, the slide or the blend. It serves forms that are
// themselves the vehicle as well; those skip the seat's skeleton and are not attached to the
// vehicle.
void PlayerInteractionsManager::InstantEnterVehicle(Ref<DrivableVehicle> vehicle, bool isTransformer)
{
    const Ref<Game::Player> player = Player();
    if (!vehicle || !player)
        return;
    LastDrivableVehicle = vehicle;
    if (vehicle->VehicleSpecificPrefab && vehicle->VehicleSpecificPrefab->HasRadio)
        if (const Ref<RadioManager> radio = RadioManager::Instance())
            radio->EnableRadio();
    skeletonOfCharacter = player->GetMetarig();
    characterHips = player->GetHips();
    vehicle->Drive(player);
    if (!isTransformer) {
        skeletonInVehicle = SeatedSkeleton(*vehicle);
        driverHips = skeletonInVehicle ? skeletonInVehicle->Find("hips") : Ref<Object>{};
        player->GetObject().SetParent(vehicle->GetObject());
        // The hips hang directly under the seat's skeleton, since no blend follows to bring them
        // there.
        if (characterHips && skeletonInVehicle)
            characterHips->SetParent(skeletonInVehicle);
    }
    player->GetInOutVehicle(true, forceEnter, vehicle, false);
    player->ProceedDriverStatus(vehicle, true, 0);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    AnnounceEntry();
}

// Takes the hero out at once, whatever state the boarding is in, and returns the vehicle he was
// in. The result is null without a hero or when no vehicle holds him.
Ref<DrivableVehicle> PlayerInteractionsManager::InstantExitVehicle(bool /*isTransformer*/)
{
    const Ref<Game::Player> player = Player();
    if (!player)
        return {};
    // A get-in under way would pull the hero or its hips back to the seat: both end first.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    // The parent is read before the hero is detached below, because it is what shows which vehicle
    // he is in; LastDrivableVehicle may name another.
    const Ref<Object> parent = player->GetObject().Parent();
    const Ref<DrivableVehicle> vehicle = parent ? parent->GetComponent<DrivableVehicle>() : Ref<DrivableVehicle>{};
    if (vehicle) {
        // The triggers pulled at the end take their vehicle from this member, so it must be the
        // one being left.
        LastDrivableVehicle = vehicle;
        if (vehicle->controller)
            vehicle->controller->StopVehicle(true);
    }
    ResetCharacterHipsPlace();
    player->GetObject().SetParent({});
    SwitchSkeletons(false, true);
    if (player->rootModel)
        player->rootModel->SetActive(true);
    player->GetInOutVehicle(false, false, vehicle, false);
    player->ResetRotation();
    if (vehicle && vehicle->VehicleSpecificPrefab && vehicle->VehicleSpecificPrefab->HasRadio)
        if (const Ref<RadioManager> radio = RadioManager::Instance())
            radio->DisableRadio();
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
        cameras->SetMode(cameras->ActivateModeOnStart);
        cameras->SetCameraTarget(player->GetObject());
    }
    Controls::SetControlsByType(ControlsType::Character);
    if (vehicle) {
        vehicle->GetOut();
        player->ProceedDriverStatus(vehicle, false, 0);
    }
    LeaveVehicleFlags();
    return vehicle;
}

void PlayerInteractionsManager::ResetGetInOutButtons()
{
    SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = false;
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitStart);
    sitInVehicle = false;
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitEnd);
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(Vector3 position, Quaternion rotation)
{
    if (!Player())
        return false;
    // An earlier teleport is stopped first, or two routines would pull the hero to different
    // places. True only means that the new one has started, not that he has arrived.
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
    const Ref<Game::Player> player = Player();
    if (!player)
        co_return;
    // The hero has to be out of the vehicle first, or he would be moved while still attached to
    // it.
    if (inVehicle)
        InstantExitVehicle(false);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Looks again every quarter of a second until no entry, exit or ragdoll is under way. The hero
    // may vanish during a wait, so he is checked again after it.
    while (player && ((players && players->IsGettingInOrOut()) || player->currentRagdoll))
        co_await Seconds(0.25f);
    if (!player)
        co_return;
    Object& self = player->GetObject();
    // The body is switched off for the move, so nothing of its own works against the new pose in
    // between.
    self.SetActive(false);
    self.SetPose(position, rotation);
    // The guard and the sensor learn of the jump, or the hero is pulled back to the first wall or stays in the water.
    if (const Ref<DontGoThroughThings> guard = self.GetComponent<DontGoThroughThings>())
        guard->SetPrevPostion(position);
    if (player->animController && player->animController->Sensor())
        player->animController->Sensor()->Reset();
    // The pose is set again each frame until the hero is within 5 of the goal; normally the first
    // attempt is enough and the loop is skipped.
    while (player && Distance(self.Position(), position) > 5) {
        self.SetPose(position, rotation);
        co_await NextFrame();
    }
    // A form switched meanwhile has taken this body away.
    if (!player)
        co_return;
    self.SetActive(true);
    co_await NextFrame();
}

void PlayerInteractionsManager::OnStart()
{
    slowUpdateProc = std::make_unique<SlowUpdateProc>([this] { ChooseNearestVehicle(); }, 0.1f);
    defoultTic = TweakingTic;
}

void PlayerInteractionsManager::OnStep()
{
    // No vehicle is chosen during a ride, so LastDrivableVehicle stays the one being driven and
    // the exit button is left in place.
    if (slowUpdateProc && !inVehicle)
        slowUpdateProc->ProceedOnFixedUpdate();
}

} // namespace Game
