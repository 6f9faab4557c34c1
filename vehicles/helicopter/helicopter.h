// The helicopter: its body with rotors and guns, the hero's flight controller and the cabin's animation.
#pragma once

#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_controller.h"
#include "vehicles/vehicle_specific.h"

#include <string_view>

namespace Platform {
class Animator;
class AudioSource;
} // namespace Platform

namespace Game {

class HelicopterController;
class HelicopterGunController;

enum class HelicopterAnimationType { Cabine = 0, CarDoor = 1 };

/// The cabin animator's names for each way of getting in.
struct HelicopterAnimationTypeExtension {
    static constexpr std::string_view EnterCabine = "EnterIn";
    static constexpr std::string_view OpenCabineTrigger = "Open";
    static constexpr std::string_view EnterCarDoor = "EnterInCar";
    static constexpr std::string_view OpenCarDoorTrigger = "LeftOpen";

    /// A bool parameter. Anything but `CarDoor` counts as a cabin.
    static std::string_view GetEnterAnimatorKey(HelicopterAnimationType type);
    /// A trigger.
    static std::string_view GetOpenHelicopterKey(HelicopterAnimationType type);
};

/// A helicopter model's cabin.
class HelicopterSpecific : public VehicleSpecific {
public:
    static void Describe(TypeInfo<HelicopterSpecific>& type);

    std::string_view EnterAnimationKey() const
    {
        return HelicopterAnimationTypeExtension::GetEnterAnimatorKey(m_EnterType);
    }
    std::string_view OpenHelicopterKey() const
    {
        return HelicopterAnimationTypeExtension::GetOpenHelicopterKey(m_EnterType);
    }

    HelicopterAnimationType m_EnterType = HelicopterAnimationType::Cabine;
    Ref<Platform::Animator> CabinAnimator;
    float GetOutAnimationTime = 0; ///< seconds; at least 2.7, or an abandoned one hangs in the air for ever
};

/// Turns its rotors, sounds them and drags the air with them, flown or not, and carries the guns while it is flown.
class DrivableHelicopter : public DrivableVehicle {
public:
    static void Describe(TypeInfo<DrivableHelicopter>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    bool HasGPS() const override { return false; }
    void Init() override;
    void Drive(Ref<Player> driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;
    /// True unless its flight controller finds no ground under the skids.
    bool IsGrounded() const;
    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    void SetCurrentBladesRotateSpeed(float speed) { bladesRotateSpeed = speed; }
    Ref<HelicopterGunController> GunControllerInUse() const { return gunControllerLocal; }

    Ref<Object> GunController; ///< a `HelicopterGunController` template; none for an unarmed model
    Ref<Object> MinigunPoint;
    std::vector<Ref<Object>> RocketsPoints;
    Ref<Object> BigBlade;   ///< turned about its own vertical axis
    Ref<Object> SmallBlade; ///< turned about its own sideways axis
    Ref<Object> AdditionalObstacles;
    float RigidbodyMaxDrag = 1; ///< linear drag at full rotor speed

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    void BladesRotateControll();
    void BladesSoundControl();
    void RigidbodyDragControll();

    float bladesRotateSpeed = 0; ///< degrees of blade turn a physics step
    Ref<HelicopterGunController> gunControllerLocal;
    Ref<Platform::AudioSource> bladesAudioSource;
    float maxBladeRotateSpeed = 0;
};

/// The hero's flight: "Vertical_Heli" climbs and descends, "Vertical" pitches and flies forward, "Horizontal" banks
/// and slides, and the nose turns to where the camera looks. Gravity is off while the rotor is fast enough to fly.
class HelicopterController : public VehicleController {
public:
    static constexpr std::string_view XAccelerationAxisName = "Vertical";
    static constexpr std::string_view ZAccelerationAxisName = "Horizontal";
    static constexpr std::string_view VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float GroundCheckRayDistance = 1;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float EnterInAnimationLength = 5;
    static constexpr float EvacuationForce = 2;
    static constexpr float MaximumHelicopterY = 300;
    static constexpr float AbandonedAngularDrag = 0.05f;

    static void Describe(TypeInfo<HelicopterController>& type);

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Copter; }
    void Init(Ref<Game::DrivableVehicle> drivableVehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    void Drowning() override;
    void FinishPendingDeInit() override;
    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }
    void OpenCabine(bool getIn);
    void DeferredDeInit();
    void EvacuationTilt();
    void BladesControl();
    void GroundCheck();
    void VerticalControl();
    void TiltControl();
    void HorizontralRotateControl();

    LayerMask GroundLayerMask;
    float TiltAngleSpeed = 1; ///< degrees a physics step at full input
    float MaxTiltAngle = 30;
    float VerticalMovementVelocity = 0.2f; ///< acceleration added a physics step at full climb
    float MaxVerticalVelocity = 20;
    int VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25;
    float TorqueForce = 200000; ///< yaw torque at right angles to the camera
    float MaxBladesRotateSpeed = 20;
    float AvaibleToFlyBladesRotateSpeed = 10;
    float RigidbodyAngularDrag = 2;
    Ref<AudioClip> OpenCabineSound; ///< for authors only
    bool isGrounded = false;
    bool avaibleToFly = false;
    Ref<DrivableHelicopter> currentHelicopter;
    float verticalMovementInput = 0, xAccelerationInput = 0, zAccelerationInput = 0;
    Ref<Object> cameraTransform;
    float verticalForce = 0; ///< carries over between flights
    float xTiltAngle = 0, zTiltAngle = 0;
    float zForce = 0, xForce = 0;
    std::function<void()> deInitAction;

protected:
    void OnStep() override;

private:
    Routine DeferredInit();
    void Inputs();
    /// The rotor goes no faster than it needs to stay up.
    void CutRotor();
    void FinishDeInit();

    bool deInitPending = false;
};

} // namespace Game
