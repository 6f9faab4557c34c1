// The hero's side of driving: what every kind of vehicle controller does when the hero takes the wheel.
#pragma once

#include "camera/rig/camera_manager.h"
#include "core/game.h"
#include "vehicles/vehicle_types.h"

namespace Platform {
class AudioSource;
class RigidBody;
struct Collision;
} // namespace Platform

namespace Game {

class DrivableVehicle;
class Player;
class VehicleSpecific;
enum class StatsList;

/// A pooled controller that a body takes when the hero gets in and gives back when the hero has got out. It binds
/// the controls panel, the camera and the engine sound to the body, and keeps the hero regenerating meanwhile.
class VehicleController : public Component {
public:
    static void Describe(TypeInfo<VehicleController>& type);

    virtual Game::VehicleType GetVehicleType() const { return VehicleType; }
    virtual void Init(Ref<DrivableVehicle> drivableVehicle);
    /// Right after `Drive`, from the hero's side.
    virtual void Animate(Ref<DrivableVehicle> /*drivableVehicle*/) {}
    void DeInit() { DeInit({}); }
    /// Calls back once the body may be let go: at once, or after a door has closed.
    virtual void DeInit(std::function<void()> callbackAfterDeInit);
    virtual void StopVehicle(bool /*inMoment*/) {}
    virtual void Particles(const Collision& /*collision*/) {}
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine();
    /// Whether the hero may leave now.
    virtual bool EnabledToExit() { return true; }
    virtual void DropFrom() {}
    virtual void Drowning() { DisableEngine(); }
    virtual void SetCameraFollowTarget(Ref<Game::DrivableVehicle> drivableVehicle);
    /// Ends at once a de-initialisation that is still waiting, as when the body goes back to its pool meanwhile.
    virtual void FinishPendingDeInit() {}
    /// The driver's bonus from a stat. A driver without stats, or without that one, drives at the model's figures.
    static float DriverBonus(StatsList stat);
    /// A named axis of the controls, within -1..1.
    static float ControlAxis(std::string_view name);

    Modes::Type CameraModeType = Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";
    Game::VehicleType VehicleType = Game::VehicleType::Car; ///< what the base `GetVehicleType` answers
    Ref<AudioSource> EngineAudioSource;
    Ref<AudioSource> BrakeAudioSource;
    Ref<Game::Player> player;
    bool IsInitialized = false;
    Ref<RigidBody> MainRigidbody;
    Ref<Game::DrivableVehicle> DrivableVehicle;
    Vector3 primordialCenterOfMass;
    Ref<Game::VehicleSpecific> VehicleSpecific;

protected:
    void OnStep() override;

    bool engineEnabled = true;
};

} // namespace Game
