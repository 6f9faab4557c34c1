// The hero's car: throttle, steering, six gears, brakes, anti-roll, and the engine's voice.
#pragma once

#include "vehicles/vehicle_controller.h"

namespace Platform {
class PhysicsMaterial;
class WheelCollider;
} // namespace Platform

namespace Game {

class CarSpecific;
class VehicleSound;
class VehicleStatus;

// Drives one car at a time and then returns to a pool. Its fields live on into the next drive
// unless Init or DeInit resets them.
class CarController : public VehicleController {
public:
    static constexpr std::string_view ThrottleAxeName = "Vertical";
    static constexpr std::string_view SteerAxeName = "Horizontal";
    static constexpr float SteerMaxAngle = 30;
    static constexpr float EngineTorque = 30000;
    static constexpr float PullForce = 800000;
    static constexpr float RotateForce = 1000;
    static constexpr float StabilizationForce = 3000000;
    // Gears 1 to 6; currGear 0 stands for reverse and for pulling away.
    static constexpr int GearsCount = 6;
    // Share of the top speed left to the last gear.
    static constexpr float lastGearOverallPercentage = 0.3f;
    // Holds a stopped or drowned car; the driver's own braking uses PullForce.
    static constexpr float BrakeTorque = 100;
    static constexpr float StartPitch = 0.7f;
    static constexpr float minScratchVelocity = 3;
    // Cosine of the angle between velocity and surface: 0.7 is about 45 degrees, and steeper hits
    // make no sparks.
    static constexpr float normalizedImpactAngle = 0.7f;

    static void Describe(TypeInfo<CarController>& type);

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Car; }
    void Init(Ref<Game::DrivableVehicle> drivableVehicle) override;
    /// Opens the driver's door for the hero.
    void Animate(Ref<Game::DrivableVehicle> drivableVehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    void Particles(const Collision& collision) override;
    bool EnabledToExit() override;
    void Drowning() override;

    virtual void ProceedEnginePitchSound(float throttle);
    virtual void ShiftGears(float throttle);
    virtual void BrakeEffect();

    /// Top speed in km/h, halved in reverse, with the driver's bonus.
    float CalcMaxSpeed(bool isReverse) const;
    float CalcSpeedKmh() const;
    /// Every wheel touches.
    bool OnGround() const;
    void ProceedEngineSound(int id);
    /// Finishes a get-out whose door has closed.
    void DeferredDeInit();
    void FinishPendingDeInit() override;

    Ref<Object> ScratchParticles;
    float speed = 0;
    Ref<PhysicsMaterial> standartFrictionMaterial;
    Ref<CarSpecific> carSpecific;
    Ref<VehicleStatus> vehicleStatus;
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<Ref<WheelCollider>> steerWheels;
    // Callback of a get-out that waits for the door; DeferredDeInit empties it as it runs.
    std::function<void()> deInitAction;
    Ref<VehicleSound> vehicleSound;
    int currGear = 0;
    // Width of one gear in km/h, derived in Init.
    float speedToNextGear = 0;
    // Factor on the pull. It climbs towards 1, and an upshift sets it back to 0.5.
    float gearEffect = 0;
    // Seconds until the next shift may happen; zero or less permits one.
    float shiftGearTimer = 0;
    float shiftGearTimeOut = 0.9f;
    // Smoothed speed, used for the pitch alone.
    float averageSpeed = 0;
    // The pitch is sinking after a release or braking, or hasn't caught up with its target since.
    bool reducePitch = false;
    bool isBraking = false;
    bool inited = false;

protected:
    void OnStep() override;
    void OnFrame() override;
};

} // namespace Game
