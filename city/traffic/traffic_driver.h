#pragma once

#include "city/roads/road_map.h"
#include "core/game.h"
#include "core/timing/slow_update_proc.h"

namespace Game {

using Traffic::RoadMap;
using Traffic::RoadMapPoint;

class AudioSource;
class BoxCollider;
class DrivableVehicle;
class RigidBody;
class SteeringWheels;
class WheelCollider;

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

private:
    // TODO: the body of the driver, with the vehicle's own area.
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
    bool roadBlocked = false;
};

} // namespace Game
