// The motorbike: a body that stays up only while it is ridden, the hero's riding controller, the model's settings and
// the rider's arm poser.
#pragma once

#include "vehicles/car/car_controller.h"
#include "vehicles/car/car_specific.h"
#include "vehicles/two_wheelers/two_wheeler.h"

namespace Game {

class SimpleWheelController;

/// Throws a visible AI rider off when he is hurt or the bike hits something hard, and chooses the side the hero gets
/// off by two side rays. Unridden it has no constraints and can topple.
class DrivableMotorcycle : public DrivableTwoWheeler {
public:
    static constexpr float SpeedForDrop = 5;                ///< relative contact speed that knocks an AI rider off
    static constexpr float DamageForDropMultipler = 0.003f; ///< push on a hurt AI rider, per damage point

    static void Describe(TypeInfo<DrivableMotorcycle>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    bool IsControlsPlayerAnimations() const override { return false; }
    void ApplyStabilization(float /*force*/) override {}
    void OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) override;
    void SetDummyDriver(Ref<Game::DummyDriver> driver) override;
    void Init() override;
    bool IsAbleToEnter() const override;
    /// Ridden, its roll is frozen; otherwise it is free.
    void ConstraintsSetup(bool isIn) override;
    void Drive(Ref<Player> driver) override;
    /// A traffic rider leans into the turn he steers.
    void SteerStabilization(float steer) override;
    void StopVehicle() override;
    void OnCollisionEnter(const Collision& collision) override;
    /// The entry points in the opposite order to a car's.
    Vector3 GetExitPosition(bool toLeft) const override;
    bool IsDoorBlockedOffset(LayerMask blockedLayerMask, Ref<Object> driver, Vector3& offset,
                             bool horizontalCheckOnly) const override;

private:
    /// The rider is gone: the empty bike falls free.
    void ReleaseRider();

    Ref<HitEntity> riderStatus; ///< whose damage this body listens to
};

/// Poses the rider's upper arms, forearms, spine and chest from the handlebar's turn.
class MotorcicleHandsPositionController : public Component {
public:
    struct BoneState {
        static void Describe(TypeInfo<BoneState>& type);
        /// Built from `rotation` on the first read and kept, so later changes of `rotation` are not seen.
        Quaternion QRotation();

        Vector3 rotation; ///< local Euler degrees
        Quaternion _QRotation;
        bool rotInit = false;
    };

    struct BoneHandler {
        static void Describe(TypeInfo<BoneHandler>& type);
        /// `t` from -1 (full left) through 0 to 1 (full right).
        void Lerp(float t);

        BoneState* curState = nullptr;
        Ref<Object> bone;
        BoneState TurnLeftState, MiddleState, TurnRightState;
    };

    struct Arm {
        static void Describe(TypeInfo<Arm>& type);
        void Lerp(float t);

        BoneHandler Upperarm, Forearm;
    };

    /// One max pose serves both turning directions.
    struct Spine {
        static void Describe(TypeInfo<Spine>& type);

        Ref<Object> spineTransform;
        Vector3 maxSpinePosition, zeroSpinePosition;
        Ref<Object> chestTransform;
        Vector3 maxChestPosition, zeroChestPosition;
    };

    static void Describe(TypeInfo<MotorcicleHandsPositionController>& type);

    // Authoring: capture and try out the three poses on a model.
    void SetArms(Ref<Object> lUpperArm, Ref<Object> lForeArm, Ref<Object> rUpperArm, Ref<Object> rForeArm);
    void SetMiddlePosition();
    void SetRightPosition();
    void SetLeftPosition();
    void SetCharacterMiddlePosition();
    void SetCharacterRightPosition();
    void SetCharacterLeftPosition();

    Game::MotorcicleHandsPositionController::Spine spine;
    Arm LeftArm, RightArm;
    Ref<Object> SteeringWheel;
    float MaxSteeringAngle = 40; ///< degrees of handlebar turn that give the full pose
    float ZeroSteeringAngle = 0; ///< the handlebar's straight-ahead local yaw, degrees

private:
    void OnFrame() override;
    void CaptureArms(BoneState BoneHandler::*state);
    void CaptureSpine(bool middle);
    void PoseArms(BoneState BoneHandler::*state, float handlebarYaw);
};

/// A motorbike model's handlebar, lean and fork, on the pooled model that the rider sees.
class MotorcycleSpecific : public CarSpecific {
public:
    static void Describe(TypeInfo<MotorcycleSpecific>& type);

    Ref<Object> DriverModel; ///< for authors only
    Ref<Object> Helm;        ///< turned about its local vertical axis
    float HelmAngle = 40;    ///< handlebar degrees at full wheel steer
    Ref<Object> FrontWheelPoint;
    Ref<MotorcicleHandsPositionController> HandsController;
    float MaxLeanAngle = 35; ///< roll into a turn at full steer, degrees
};

/// The hero's motorbike: throttle and brake on "Vertical", smoothed steering on "Horizontal", pitch on "Lean", a roll
/// into turns after every frame, and a fall at hard impacts. It drives every frame, not in the physics step.
class MotorcycleController : public CarController {
public:
    static constexpr std::string_view SteerAxeName = "Horizontal";
    static constexpr std::string_view ThrottleAxeName = "Vertical";
    static constexpr std::string_view LeanAxisName = "Lean";
    static constexpr float BikeMass = 500;
    static constexpr float DropSpeed = 15; ///< relative contact speed that throws the rider off
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float LeanRate = 4;
    static constexpr float SteerSpeedRate = 0.25f;
    static constexpr float MaxAngularVelocity = 2; ///< radians a second
    static constexpr float ReverseSpeedLimit = 10; ///< km/h

    static void Describe(TypeInfo<MotorcycleController>& type);

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Motorbike; }
    void Init(Ref<Game::DrivableVehicle> drivableVehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed);
    void SwithDriverModel(bool isGetin);
    float CalcSpeedKmh() const;
    bool AnyWheelGrounded() const;

    Ref<WheelCollider> FrontWheelCollider, RearWheelCollider;
    float EngineTorque = 1500;
    float MaxEngineRPM = 6000, MinEngineRPM = 1000; ///< for authors only
    float SteerAngle = 40;                          ///< degrees at full steer and standstill
    float maxSpeed = 180;                           ///< km/h; `Init` takes the body's and the rider's
    float Brake = 2500;
    float MotorInput = 0;
    float steerInput = 0;
    bool crashed = false; ///< throttle and steer read zero while it is set; nothing here sets it
    bool reversing = false;
    Ref<Game::DrivableVehicle> mainDrivableVehicle;
    float leanInput = 0;
    Ref<Object> helm;
    Vector3 helmStartRotation;
    Ref<MotorcycleSpecific> motorcycleSpecific;
    float helmAngleMultiplier = 1;
    float leanAngle = 0;
    Ref<SimpleWheelController> FrontWheelController, RearWheelController;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnStep() override;
    void OnLateFrame() override;

private:
    Routine SwithDriverModelDelay(bool isGetin, float time);
    Routine DropFromDelay();
    void Inputs(float dt);
    void ProceedPlayerStats();
    void Drive();
    void Braking();
    void Lean();
    void ResetWheelRadii();
};

} // namespace Game
