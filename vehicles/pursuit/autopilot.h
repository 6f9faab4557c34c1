// The pursuit driver: pushes a body after the hero along the navigation mesh, minds five sensors, backs out when
// stuck, and lets its crew out beside a hero who has stopped.
#pragma once

#include "core/timing/slow_update_proc.h"
#include "platform/data/bound_event.h"
#include "platform/physics/contact.h"

namespace Platform {
class AudioSource;
class BoxCollider;
class Collider;
class NavMeshAgent;
class RigidBody;
class WheelCollider;
} // namespace Platform

namespace Game {

class DrivableVehicle;
class HitEntity;
class SteeringWheels;

/// An autopilot's sensor box.
class CollisionTrigger : public Component, public TriggerListener {
public:
    enum class Sensor { Front = 0, Right = 1, Left = 2, RightBlocking = 3, LeftBlocking = 4 };

    static void Describe(TypeInfo<CollisionTrigger>& type);

    Sensor SensorType = Sensor::Front;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

    Ref<class Autopilot> autopilot;
};

class Autopilot : public Component {
public:
    enum class Tactic { Chase = 0, WaypointTour = 1 };

    static constexpr std::string_view WaterAreaName = "Water";
    static constexpr float SteerMaxAngle = 60;
    /// Backing round, the car starts straight back and takes the lock above this speed, in metres a second, so that
    /// a post at its front corner does not hold it.
    static constexpr float BackRoundLockSpeed = 0.5f;
    /// Backing round lasts at most this long, in seconds, and ends sooner once the goal lies within about 40 degrees
    /// ahead, where the nose can take it on the forward lock.
    static constexpr float BackRoundTime = 2;
    static constexpr float GoalAheadDot = 0.75f;
    /// A car that pushes this long, in seconds, against a kerb or a post with its goal aside backs round as well.
    static constexpr float PushTimeToBackRound = 0.5f;
    /// After backing round it drives forward at least this long, in seconds, before the sensors can send it back.
    static constexpr float ForwardAfterBackRound = 1;
    /// It takes a corner of its way sharper than this many degrees at no more than this many km/h, slowing down once
    /// the corner is nearer than its speed in metres a second times the look-ahead, in seconds, plus 10 m.
    static constexpr float SharpCornerAngle = 40;
    static constexpr float CornerSpeedLimit = 25;
    static constexpr float CornerLookAhead = 1.5f;
    static constexpr float RotateForce = 10000;
    static constexpr float PullForce = 300000;
    static constexpr float EngineTorque = 10000;
    static constexpr float BrakeTorque = 10;
    static constexpr float OnBrakeForceMultiplier = 3;
    static constexpr float StabilizationForce = 1000000;
    static constexpr float CheckDistance = 10;
    static constexpr float SpeedLimit = 100;
    static constexpr float SpeedAccuracy = 5;
    static constexpr float CheckChaseDistance = 2;
    static constexpr float NavigatorToUseDistance = 30;
    static constexpr float TargetForwardShift = 5;
    static constexpr float SensorSizeVelocityFactor = 0.6f;
    static constexpr float MaxSensorVelocity = 50;
    static constexpr float StackVelocity = 3;
    static constexpr float StackTimeToAction = 3;
    static constexpr float OneWayTime = 1;
    static constexpr float MaxTargetVelocityToDrop = 10;
    static constexpr float ExitBlockedCheckFreq = 2;

    static void Describe(TypeInfo<Autopilot>& type);

    /// Chases the hero with `vehicleBody`, entering at speed.
    void InitChase(Ref<RigidBody> vehicleBody);
    /// Drives round the waypoints for ever.
    void InitWaypointTour(std::vector<Ref<Object>> waypoints, Ref<RigidBody> vehicleBody);
    void DeInit();
    virtual void DropPassangers();
    virtual void DropedCopKillEvent() { DriverWasKilled = true; }
    virtual void ChangeDropedCopKillEvent();
    void OnSensorStay(Collider& otherCollider, CollisionTrigger::Sensor sensor);
    void Drowning();
    void DropSensorsStatus();

    Ref<DrivableVehicle> Vehicle() const { return drivableVehicle; }
    Ref<RigidBody> Root() const { return rootBody; }

    Ref<Object> Triggers;
    Ref<NavMeshAgent> agent;
    LayerMask DropPassengersBlockingLayer;
    float MaxDistanceToDrop = 20;
    BoundEvent<> m_OnInit;
    BoundEvent<> m_DeInit;
    bool DriverExit = false;
    bool DriverWasKilled = false;

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;

    Tactic tactic = Tactic::Chase;
    bool isWorking = false;
    Ref<RigidBody> rootBody;
    Ref<DrivableVehicle> drivableVehicle;
    std::vector<Ref<WheelCollider>> wheels;
    Ref<SteeringWheels> steeringWheels;
    Ref<AudioSource> engineAudioSource;
    Ref<RigidBody> target;
    std::vector<Ref<Object>> waypoints;
    int waypointIndex = 0;
    float speed = 0; ///< m/s along the body, negative in reverse
    float cruiseVel = 20;
    bool frontS = false, leftS = false, leftBlockS = false, rightS = false, rightBlockS = false;
    float stackTimer = 0;
    bool isStacked = false;
    int stackSteerSign = 0;
    float backRoundTimer = 0;       ///< seconds of backing round left
    float forwardTimer = 0;         ///< seconds of driving forward left since it last backed round
    float pushTimer = 0;            ///< seconds it has pushed forward without moving, with its goal aside
    bool isStuckFacingAway = false; ///< whether its goal lay aside or behind when it got stuck
    float exitBlockTime = 0;
    float lastTimeSetDestination = -1000;
    Ref<HitEntity> instanceDriver;
    int waterMask = 0;
    std::map<CollisionTrigger::Sensor, Ref<BoxCollider>> sensors;
    SlowUpdateProc slowUpdateProc{[this] { ResizeSensors(); }, 0.5f};

private:
    void Init(Tactic newTactic, Ref<RigidBody> vehicleBody);
    void PlaceSensors();
    void ResizeSensors();
    void ChaseStep(float dt);
    void TourStep(float dt);
    void ProceedSensors(float& throttle, float& steer, float wantedSpeed) const;
    void ProceedStack(float& throttle, float& steer, float dt);
    float CornerSpeed() const;
    void BackRound(float& throttle, float& steer, float lock, float ahead, float dt);
    void ApplyThrottle(float throttle, float dt);
    void ApplySteer(float steer, float dt);
    void SteerRound(float angle);
    void SetDestination(Vector3 point, float timeOut);
    bool MayDropPassengers();
};

} // namespace Game
