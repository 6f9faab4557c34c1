// The bicycle: a body whose own animator moves the rider, the hero's pedalling controller, and the sit-down sequence.
#pragma once

#include "platform/animation/animator.h"
#include "vehicles/two_wheelers/two_wheeler.h"
#include "vehicles/vehicle_controller.h"

namespace Platform {
class Animator;
}

namespace Game {

class PlayerInteractionsManager;

/// The rider's skeleton is blended onto the `metarig` the bicycle carries, and the bicycle's animator plays it.
class DrivableBike : public DrivableTwoWheeler {
public:
    static void Describe(TypeInfo<DrivableBike>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    /// Nothing: the template carries its health and links its water sensor.
    void Init() override {}
    /// Only a hard knock on the rider; a bicycle takes no damage.
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Object> metarig; ///< the seated skeleton's root
    Ref<Platform::Animator> animator;
};

/// The hero's bicycle: pedalling costs stamina, "Jump" hops the bike, "Lean" pitches it, and a hard knock throws the
/// rider off. It rides every frame; the base physics step keeps the hero regenerating.
class BikeController : public VehicleController {
public:
    static constexpr std::string_view SteerAxeName = "Horizontal";
    static constexpr std::string_view ThrottleAxeName = "Vertical";
    static constexpr std::string_view LeanAxisName = "Lean";
    static constexpr std::string_view JumpAxisName = "Jump";
    static constexpr float BikeMass = 500;
    static constexpr float DropSpeed = 14.8f; ///< relative contact speed that throws the rider off
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float DropFromOffsetRate = 2;
    static constexpr float StaminaPerSecond = 1;
    static constexpr float StaminaPerJump = 3;
    static constexpr float jumpForce = 160000;
    static constexpr float MinStaminaToPedal = 10;
    static constexpr float ReverseSpeedLimit = 10; ///< km/h
    static constexpr float MaxAngularVelocity = 2; ///< radians a second

    static void Describe(TypeInfo<BikeController>& type);

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Bicycle; }
    void Init(Ref<Game::DrivableVehicle> drivableVehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed);
    void ShiftGears() {}
    float CalcSpeedKmh() const;
    bool AnyWheelGrounded() const;

    Ref<WheelCollider> FrontWheelCollider, RearWheelCollider;
    float EngineTorque = 1500;
    float MaxEngineRPM = 6000, MinEngineRPM = 1000; ///< for authors only
    float SteerAngle = 40;                          ///< degrees at full steer
    float Speed = 0;                                ///< km/h, negative backwards
    float maxSpeed = 180;                           ///< km/h; `Init` takes the body's and the rider's
    float Brake = 2500;
    float MotorInput = 0;
    bool brakingNow = false;
    float steerInput = 0;
    bool crashed = false; ///< no pedalling or steering while it is set
    bool reversing = false;
    Ref<Game::DrivableVehicle> mainDrivableVehicle;
    float leanInput = 0;

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    Routine DropFromDelay();
    void Inputs();
    void ProceedStamina(float dt);
    void Lean();
    void Drive();
    void Braking();
    void Jump();
};

/// Writes the rider's animator parameters and runs the sit-down: the skeleton blend, "Enter", then "Sit".
class BikeAnimatorController : public Component {
public:
    static constexpr float maxAnimatorSpid = 4; ///< "Speed" at top speed
    static constexpr float tweakingTimeout = 0.3f;
    static constexpr std::string_view PedallingState = "Ride";
    static constexpr std::string_view CranksName = "Cranks";       ///< in the bicycle's models
    static constexpr std::string_view HandlebarName = "Handlebar"; ///< likewise; it turns about its own vertical

    static void Describe(TypeInfo<BikeAnimatorController>& type);

    virtual void Init(Ref<Platform::Animator> anim);
    virtual void DeInit();
    void SetSteerAnimationState(float value);
    void SetDirectionAnimationState(int value);
    void SetSpeedAnimationState(float value);
    void SetReversAnimationState(bool value);
    void TurnCranks();
    /// Hands "Steer" to the ridden model's own animator too, which turns the handlebar and the fork as far as the front
    /// wheel, so that the rider's hands follow the grips.
    void TurnHandlebar();
    void SetSitAnimationState(bool value);
    void SetEnterAnimationState(bool value);

    float TimeToSit = 0; ///< seconds between "Enter" and "Sit"
    bool sit = false;
    Ref<Platform::Animator> animator;
    Ref<BikeController> bikeController;
    bool isTweaking = false;
    Ref<PlayerInteractionsManager> playerInteractionsManager;
    float tweakingTimer = 0;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    Routine Sitting();
};

/// On the bicycle's seat: while it is ridden, the rider's hands hold the grips of the handlebar, wherever the steering
/// has turned it.
class BikeHandsOnBars : public Component, public Platform::IkHandler {
public:
    static void Describe(TypeInfo<BikeHandsOnBars>& type);

    /// The grips in the handlebar's frame, which leans back along the steering axis, the left one first.
    Vector3 LeftGrip{-0.285f, 0.146f, 0.003f};
    Vector3 RightGrip{0.285f, 0.146f, 0.003f};

    /// The handlebar the hands hold now, if the bicycle is ridden.
    Ref<Object> Handlebar() const;
    Vector3 LeftGripInWorld() const;
    Vector3 RightGripInWorld() const;

private:
    void OnIk(Platform::IkGoals& goals) override;

    mutable Ref<Object> handlebar;
};

} // namespace Game
