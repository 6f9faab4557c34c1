#pragma once

#include "core/instance.h"
#include "core/timing/slow_update_proc.h"

namespace Platform {
class Button;
class Image;
class Sprite;
} // namespace Platform

namespace Game {

class AnimationController;
class DrivableVehicle;
class Player;
enum class PlayerActionTriggerTypes;
enum class VehicleType;

/// The get-in button's icon for each kind of vehicle.
struct SpritesForGetInButton {
    static void Describe(TypeInfo<SpritesForGetInButton>& type);

    Ref<Sprite> Car;
    Ref<Sprite> Motorbike;
    Ref<Sprite> Bicycle;
    Ref<Sprite> Tank;
    Ref<Sprite> Copter;
    Ref<Sprite> Mech;
    Ref<Sprite> Boat;
};

/// The bridge between the player and the world: where the player is, the vehicle nearby with the get-in and get-out
/// buttons, getting into and out of vehicles, and teleports.
class PlayerInteractionsManager : public Component, public LazyInstance<PlayerInteractionsManager> {
public:
    static constexpr float DropFromSpeedCar = 15; ///< units a second
    static constexpr float DropFromSpeedMoto = 7;
    static constexpr float DropFromSpeedFastMoto = 20;
    static constexpr float waitingTimeForVehicleButtons = 5;
    static constexpr float distanceForDisableGetIn = 6;
    static constexpr float JumpOutFromCarAnimationLenght = 1.05f;
    static constexpr float JumpOutFromMotoAnimationLenght = 0.2f;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float GetInMotorcycleAnimationLength = 2;

    static void Describe(TypeInfo<PlayerInteractionsManager>& type);

    /// The current form's player.
    Ref<Game::Player> Player() const;
    Ref<AnimationController> animationController() const;
    Ref<Object> SkeletonOfCharacter() const { return skeletonOfCharacter; }
    Ref<Object> CharacterHips() const { return characterHips; }
    Ref<Object> SkeletonInVehicle() const { return skeletonInVehicle; }
    Ref<Object> DriverHips() const { return driverHips; }
    bool IsPlayerInMetro() const;
    bool InteractionsAllowed() const;
    bool IsDrivingAVehicle() const;
    /// The vehicle while driving, the ragdoll's hips while down, else the player.
    Vector3 GetPlayerPosition() const;

    void NewNearestVehicle(Ref<DrivableVehicle> vehicle);
    void AddObstacle(Ref<DrivableVehicle> vehicle);
    void RemoveObstacles();
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    void ChooseNearestVehicle();

    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    void SwitchSpriteOnGetInButton(VehicleType type);
    void InVehicleButton();
    void OutVehicleButton(bool key);

    /// The get-in button's action.
    void GetIntoVehicle();
    void GetInOutCar(bool isIn);
    void GetInOutBike(bool isIn);
    void GetInOutMoto(bool isIn, bool isRagdoll);
    void GetInOutTank(bool isIn);
    void GetInOutHelicopter(bool isIn);
    void GetInOutMech(bool isIn);
    bool IsAbleToInteractWithVehicle() const;
    void InteractionWithVehicle();
    void MovePlayerToVehicleFunction();
    void MoveCharacterToSitPosition(Object& character, Object& sample, float tic);
    /// Turns each bone of `character` towards the bone of that name in `sample`; exact at a `tic` of 1.
    void TweakingSkeleton(Object& character, Object& sample, float tic);
    void StopTweakingSkeleton();
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    void ResetCharacterHipsPlace();
    bool IsPossibleGetOut() const;
    bool IsReplaceOnRagdollAfterAnimation() const;
    /// The get-out button's action, with false.
    void GetOutFromVehicle(bool isRaggdol);
    void DieInCar();
    void InstantEnterVehicle(Ref<DrivableVehicle> vehicle, bool isTransformer);
    Ref<DrivableVehicle> InstantExitVehicle(bool isTransformer);
    void ResetGetInOutButtons();
    bool TeleportPlayerToPosition(Vector3 position, Quaternion rotation);
    bool TeleportPlayerToPosition(Vector3 position) { return TeleportPlayerToPosition(position, noRotation); }
    bool TeleportPlayerToPosition(const Object& target);

    Ref<DrivableVehicle> LastDrivableVehicle;
    float MovePlayerToVehicleSpeed = 10;
    float RotatePlayerToVehicleSpeed = 1;
    bool MovePlayerToVehicle = false;
    Ref<Button> GetInVehicleButton;
    SpritesForGetInButton GetInSprites;
    Ref<Button> GetOutVehicleButton;
    Ref<Image> m_EnterButtonIcon;
    Ref<Button> GetInMetroButton;
    float TweakingTic = 0.2f; ///< blend fraction per frame into the seat
    float tweakTimeOut = 0;
    bool inVehicle = false;
    bool sitInVehicle = false;

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Routine PlayerToPosition(Vector3 position, Quaternion rotation);
    /// The hero walks to the vehicle's enter point of that number.
    void WalkTo(int enterPoint);
    Ref<Object> SeatedSkeleton(const DrivableVehicle& vehicle) const;
    void PullTrigger(PlayerActionTriggerTypes trigger);
    /// The end of every entry: the message, the flag and the trigger.
    void AnnounceEntry();
    void LeaveVehicleFlags();

    RoutineHandle teleport;
    Ref<Object> skeletonOfCharacter;
    Ref<Object> characterHips;
    Ref<Object> skeletonInVehicle;
    Ref<Object> driverHips;
    float defoultTic = 0.2f;
    float tweakTimer = 0;
    bool forceEnter = false;
    std::vector<Ref<DrivableVehicle>> vehiclesWithObstacles;
    std::vector<Ref<DrivableVehicle>> nearestVehicles;
    bool outFromCar = false;
    bool currentStateForGetInButton = false;
    std::unique_ptr<SlowUpdateProc> slowUpdateProc;
};

} // namespace Game
