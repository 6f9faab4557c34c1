#pragma once

#include "city/roads/road_map.h"
#include "core/game.h"
#include "core/timing/slow_update_proc.h"
#include "platform/physics/contact.h"

namespace Platform {
class AudioSource;
class BoxCollider;
class RigidBody;
class WheelCollider;
} // namespace Platform

namespace Game {

using Traffic::RoadMap;
using Traffic::RoadMapPoint;

class DrivableVehicle;
class SteeringWheels;

/// The unseen driver of a traffic car: it keeps its lane from point to point, slows for limits and for whatever its
/// look-ahead box touches, honks when held up, and gives the car back once it is out of the active sectors and out
/// of sight.
class TrafficDriver : public Component {
public:
    static constexpr float StabilizationForce = 1000000;
    static constexpr float ReturnToLineSpeed = 3;
    static constexpr float LineFollowAccuracy = 0.1f;
    static constexpr float SpeedAccuracy = 0.1f;
    static constexpr float MinSpeedValue = 0.2f;
    static constexpr float StayTimeout = 0.3f;
    static constexpr float CollideTriggerSpeedCoef = 1.2f;
    static constexpr float MinTriggerSize = 2;
    static constexpr float KlaxonTimeoutMax = 15;
    static constexpr float KlaxonTimeoutMin = 3;
    static constexpr float SpeedLimitDistance = 30;
    static constexpr float SpeedLimit = 100; ///< km/h: no car cruises faster
    static constexpr float OnBrakeForceMultiplier = 3;
    static constexpr float OnBrakeForceRate = 3;
    static constexpr float AccelerationImitationRate = 0.4f;
    static constexpr float MinPitch = 0.35f;
    static constexpr float MaxPitch = 1.1f;
    static constexpr std::string_view PseudoObstaclesLayerName = "TrafficPseudoObstacles";
    static constexpr float CalculateStartSpeedTime = 1;
    /// Metres before the end of its lane at which a car looks whether the way across the junction ahead is free.
    static constexpr float JunctionLookAhead = 15;
    /// Metres a second per second in which a car given way to slows to stand before the junction.
    static constexpr float JunctionBraking = 2;

    static void Describe(TypeInfo<TrafficDriver>& type);

    void Init(Ref<RoadMap> map, Ref<RigidBody> rb, Ref<Object> initialPoint, const RoadMapPoint* fromPoint,
              const RoadMapPoint* toPoint, int line);
    void DeInit();
    void DisableControll();
    void DestroyVehicle();
    /// Metres a second.
    float CalcCurrentCruiseVel() const;

    Ref<RigidBody> RootBody;
    Ref<Object> InitialPoint;
    Ref<AudioSource> EngineAudioSource;
    bool IsControlled = true;

    /// Whatever stays in the look-ahead box, every step.
    void OnLookAheadStay(Collider& other);
    bool RoadBlocked() const { return roadBlocked; }
    /// Waiting at the end of its lane for a car that crosses the junction ahead across its way.
    bool WaitingAtJunction() const { return waitingAtJunction; }
    float KlaxonTimeout() const { return klaxonTimeout; }

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine CalculateSpeedForwardVehicles(float calculateTime);
    void Klaxon();
    void ProceedEnginePitchSound();
    void SlowUpdate();
    /// The look-ahead box's length for a speed in metres a second.
    void SizeLookAhead(float forSpeed);
    void Drive();
    /// On to the next segment near the end of this one; before a junction, only once its way across is free.
    void FollowRoute(Vector3 position);
    void LeaveJunction();

    static inline int PseudoObstacleLayerNumber = -1;

    int pullForce = 300000;
    int engineTorque = 10000;
    int rotateForce = 10000;
    float brakeTorque = 50;
    int steerMaxAngle = 60;
    const RoadMapPoint* fromPoint = nullptr;
    const RoadMapPoint* toPoint = nullptr;
    Ref<RoadMap> m_Map;
    Vector3 target;
    Vector3 startLine;
    int line = 1;
    float cruiseVel = 20; ///< km/h
    Ref<DrivableVehicle> drivableVehicle;
    std::vector<Ref<WheelCollider>> wheels;
    Ref<SteeringWheels> steeringWheels;
    float speed = 0; ///< forward, in units a second
    float stayTimeout = 0;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
    Ref<BoxCollider> trigger;
    float klaxonTimeout = KlaxonTimeoutMin;
    float initTime = 0;
    Vector3 initPoint;
    bool roadBlocked = false;
    float accelerationImitation = 1;
    float steer = 0;
    Ref<DrivableVehicle> lastVehicle;
    Ref<Object> pseudoObsacleObject;
    bool calculateStartSpeed = false;
    float onBrakeForceMultiplier = OnBrakeForceMultiplier;
    /// The segment after the junction ahead, chosen once on arrival and kept while waiting to cross.
    const RoadMapPoint* nextFromPoint = nullptr;
    const RoadMapPoint* nextToPoint = nullptr;
    int nextLine = 1;
    bool waitingAtJunction = false;
    bool junctionClaimed = false;  ///< its way across the junction ahead is its own
    bool crossingJunction = false; ///< and it is on it
};

/// The look-ahead box of a traffic driver, which sits at the front of the car: it tells the driver what it touches.
class TrafficDriverSensor : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<TrafficDriverSensor>&) {}

private:
    void OnTriggerStay(Collider& other) override;

    Ref<TrafficDriver> driver;
};

} // namespace Game
