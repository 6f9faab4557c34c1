// The hero's tank: skid steering on two sides of driven road wheels, a turning torque to help, road wheels, idler
// gears and tracks that follow the ground, an engine loop whose note follows the sticks, exhaust and track dust.
#pragma once

#include "platform/math/curve.h"
#include "vehicles/vehicle_controller.h"

namespace Platform {
class AudioClip;
class Renderer;
class WheelCollider;
} // namespace Platform

namespace Game {

class TankController : public VehicleController {
public:
    static constexpr std::string_view SteerAxeName = "Horizontal";
    static constexpr std::string_view ThrottleAxeName = "Vertical";
    static constexpr float MaxAngularVelocity = 5; ///< radians a second
    static constexpr float RpmMultipler = 6;       ///< degrees a second per wheel rpm
    static constexpr float OffsetReducer = 1000;   ///< wheel degrees per unit of track texture
    static constexpr float MaxWheelRpm = 1000;     ///< no forward torque on a wheel spinning faster
    static constexpr float SmoothBrakeTorqueReducer = 5;
    static constexpr float SmoothBrakeSpeed = 25;
    static constexpr float MinSpeedToHardBrake = 50; ///< wheel rpm
    static constexpr float SpeedToReversing = 50;    ///< wheel rpm
    static constexpr float AccelerationReducer = 10;
    static constexpr float ToShowSpeedMultipler = 3;
    static constexpr float EngineRpmMultipler = 5;
    static constexpr float SmokeInitMinSpeed = 25;
    static constexpr float NormalExhaustMaxSpeed = 15;
    static constexpr float DeInitBrakeMultipler = 10;
    static constexpr float MoveDownRpm = -10;
    static constexpr float ReverseMaxSpeed = 30;

    static void Describe(TypeInfo<TankController>& type);

    TankController();

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Tank; }
    void Init(Ref<Game::DrivableVehicle> vehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void DisableEngine() override;
    void Drowning() override;
    bool EngineEnabled() const { return engineEnabled; }

    float TrackOffset = 0; ///< how far the track lies below a road wheel's hub
    float TrackScrollSpeedMultipler = 1;
    Curve EngineTorqueCurve;  ///< speed (body speed x 3) to a share of the torque
    float EngineTorque = 250; ///< newton metres per wheel
    float BrakeTorque = 250;  ///< newton metres per wheel
    float MinEngineRPM = 1000;
    float MaxEngineRPM = 5000;
    float MaxSpeed = 80;   ///< replaced at set-up
    float SteerTorque = 3; ///< turning help, as an angular acceleration
    Ref<AudioSource> EngineRunningAudioSource;
    Ref<AudioClip> EngineRunningAudioClip;
    Ref<Object> WheelSlipPrefab;
    Ref<Object> NormalExhaustGas;
    Ref<Object> HeavyExhaustGas;

protected:
    void OnStep() override;
    void OnFrame() override;

private:
    void SetUpEffects();
    void ReturnEffects();
    void AnimateGears(const std::vector<Ref<Object>>& gears, const std::vector<Ref<WheelCollider>>& colliders,
                      const std::vector<float>& angles);
    void Motor();
    void Brakes();
    void Inputs();
    void Audio();
    void Effects();
    void AnimateSide(const std::vector<Ref<Object>>& wheelModels, const std::vector<Ref<WheelCollider>>& colliders,
                     const std::vector<Ref<Object>>& bones, std::vector<float>& angles);
    void ScrollTrack(const Ref<Renderer>& track, const std::vector<float>& angles) const;
    void SetAllBrakes(float torque);
    void OnSoundVolume(float value);

    std::vector<Ref<Object>> wheelTransformLeft, wheelTransformsRight;
    std::vector<Ref<WheelCollider>> wheelCollidersLeft, wheelCollidersRight;
    std::vector<Ref<Object>> gearsLeft, gearsRight;
    std::vector<Ref<Object>> trackBonesLeft, trackBonesRight;
    Ref<Renderer> trackLeft, trackRight;
    Ref<Object> exhaustGasPoint;
    std::vector<Ref<WheelCollider>> allWheelColliders;
    std::vector<float> rotationValueLeft, rotationValueRight;
    float speed = 0;
    float acceleration = 0;
    float lastVelocity = 0;
    float engineRPM = 0;
    float motorInput = 0;
    float steerInput = 0;
    bool reversing = false;
    float currentVolume = 1;
    std::vector<Ref<Object>> wheelParticles;
    Ref<Object> initedNormalExhaustGas;
    Ref<Object> initedHeavyExhaustGas;
    bool listensToVolume = false;
};

} // namespace Game
