/*
 * Drives a physics car along the segments of a road map with forces, torques and wheel settings.
 * `Init` must come first: it sets the route, the car's parts and the look-ahead box, and starts
 * the routine that finds a starting speed. From then on a frame runs the klaxon and the blocked
 * timer, then `Drive`, which lets `FollowRoute` move the lane before it steers towards its end.
 * The sensor's trigger calls feed `roadBlocked`, which brings the wanted speed to zero. A claim on
 * a junction is taken in `FollowRoute` and given back through `LeaveJunction`, also when the
 * driver is reset, released or disabled.
 */
#include "city/traffic/traffic_driver.h"

#include "camera/rig/camera_manager.h"
#include "city/traffic/traffic_manager.h"
#include "core/sectors/sector_manager.h"
#include "core/sound/point_sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/car/car_specific.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/wheels.h"

namespace Game {

REGISTER_CLASS(TrafficDriver, Component);
REGISTER_CLASS(TrafficDriverSensor, Component);

namespace {

constexpr float KmhToMs = 1 / 3.6f;

// Zero counts as plus, so a standing car with no throttle does not pass for a braking one.
float SignOrPlus(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

} // namespace

void TrafficDriver::Describe(TypeInfo<TrafficDriver>& type)
{
    type.Field("EngineAudioSource", &TrafficDriver::EngineAudioSource)
        .Method("DisableControll", &TrafficDriver::DisableControll)
        .Method("DestroyVehicle", &TrafficDriver::DestroyVehicle)
        .Property("IsControlled", &TrafficDriver::IsControlled)
        .Property("RoadBlocked", &TrafficDriver::roadBlocked)
        .Property("WaitingAtJunction", &TrafficDriver::waitingAtJunction)
        .Property("KlaxonTimeout", &TrafficDriver::klaxonTimeout)
        .Property("Line", &TrafficDriver::line)
        .Property("Target", &TrafficDriver::target)
        .Property("StartLine", &TrafficDriver::startLine)
        .Property("FromPoint",
                  [](const TrafficDriver& self) { return self.fromPoint ? self.fromPoint->Point : Vector3{}; })
        .Property("CruiseVel", &TrafficDriver::cruiseVel)
        .Property("Speed", &TrafficDriver::speed);
}

void TrafficDriver::OnCreate()
{
    // The number is shared by all drivers, so the layer is looked up by name until one lookup has
    // succeeded.
    if (PseudoObstacleLayerNumber < 0)
        PseudoObstacleLayerNumber = Layers::Number(PseudoObstaclesLayerName);
    trigger = GetComponentInChildren<BoxCollider>();
}

void TrafficDriver::Init(Ref<RoadMap> map, Ref<RigidBody> rb, Ref<Object> initialPoint,
                         const RoadMapPoint* newFromPoint, const RoadMapPoint* newToPoint, int newLine)
{
    m_Map = map;
    fromPoint = newFromPoint;
    toPoint = newToPoint;
    line = newLine;
    IsControlled = true;
    stayTimeout = 0;
    initTime = Time::SinceSceneLoad();
    initPoint = fromPoint->Point;
    RootBody = rb;
    InitialPoint = initialPoint;
    if (InitialPoint) {
        GetObject().SetPosition(InitialPoint->Position());
        GetObject().SetRotation(InitialPoint->Rotation());
    }
    if (!trigger)
        trigger = GetComponentInChildren<BoxCollider>();
    if (trigger) {
        const Vector3 size = trigger->Size();
        // The factor 0.51 lifts the box just clear of the origin: a height of 1 puts the centre at
        // 0.51 and the bottom at 0.01. `SizeLookAhead` below replaces the forward part and keeps
        // this height.
        trigger->SetCenter(Vector3(0, 0, 1) * (size.z * 0.51f) + Vector3(0, 1, 0) * (size.y * 0.51f));
    }
    TrafficManager::Instance()->CalcTargetPoint(*m_Map, *fromPoint, *toPoint, line, startLine, target);

    Object& body = RootBody->GetObject();
    drivableVehicle = body.GetComponent<DrivableVehicle>();
    steeringWheels = body.GetComponentInChildren<SteeringWheels>();
    wheels = body.GetComponentsInChildren<WheelCollider>();
    if (drivableVehicle) {
        drivableVehicle->ConstraintsSetup(true);
        // A car without these specifics keeps the values the driver already holds.
        if (const Ref<VehicleSpecific> specific = drivableVehicle->VehicleSpecificPrefab) {
            pullForce = specific->PullForce;
            engineTorque = specific->EngineTorque;
            rotateForce = specific->RotateForce;
            brakeTorque = specific->BrakeTorque;
            steerMaxAngle = specific->SteerMaxAngle;
        }
        // A share of the top speed in km/h, under the common cap: a top speed of 200 with a draw
        // of 30 gives 60, one of 300 with a draw of 35 gives 105 and is cut to 100.
        cruiseVel = std::min(drivableVehicle->MaxSpeed * static_cast<float>(Random::Range(20, 40)) / 100, SpeedLimit);
    }
    roadBlocked = false;
    // A claim left from an earlier route would go on barring other cars from that junction.
    LeaveJunction();
    // `FollowRoute` picks a next segment when there is none, so a leftover one would send the car
    // onto its former route.
    nextFromPoint = nextToPoint = nullptr;
    // Until it has its starting speed its look-ahead reaches as far as that speed would, so that a car standing or
    // slower ahead holds it back rather than being run into.
    SizeLookAhead(cruiseVel * KmhToMs);
    StartRoutine(CalculateSpeedForwardVehicles(CalculateStartSpeedTime));
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->motorTorque = 0;
        wheel->brakeTorque = 0;
    }
    if (EngineAudioSource && drivableVehicle) {
        if (const auto specific = drivableVehicle->VehicleSpecificPrefab.As<CarSpecific>();
            specific && !specific->EngineSounds.empty()) {
            EngineAudioSource->SetClip(specific->EngineSounds.front());
            EngineAudioSource->Play();
        }
    }
}

// Clearing `RootBody` also ends a starting speed routine that is still waiting, as it checks for
// the body after each frame.
void TrafficDriver::DeInit()
{
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->SetClip(nullptr);
    }
    IsControlled = false;
    LeaveJunction();
    RootBody = nullptr;
    InitialPoint = nullptr;
}

// The body stays attached, unlike in `DeInit`. With `IsControlled` off, `OnFrame` returns early,
// so nothing sets the wheels' motor torque again and the brakes stay on.
void TrafficDriver::DisableControll()
{
    IsControlled = false;
    LeaveJunction();
    for (const Ref<WheelCollider>& wheel : wheels) {
        if (!wheel)
            continue;
        wheel->motorTorque = 0;
        wheel->brakeTorque = brakeTorque;
    }
}

void TrafficDriver::DestroyVehicle()
{
    if (TrafficManager::HasInstance())
        TrafficManager::Instance()->TrafficVehicleOutOfRange(drivableVehicle, this);
}

// Watches for up to `calculateTime` seconds what the look-ahead box reports, then sets the body's
// velocity once. A vehicle ahead on the same heading lends its velocity, a pseudo obstacle means
// standing still, and an empty road gives the cruise speed along the lane. `calculateStartSpeed`
// must be set throughout, since the sensor's reports fill `lastVehicle` and `pseudoObsacleObject`
// under that flag.
Routine TrafficDriver::CalculateSpeedForwardVehicles(float calculateTime)
{
    calculateStartSpeed = true;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    while (calculateTime > 0) {
        co_await EndOfFrame();
        calculateTime -= Time::Delta();
        if (!RootBody)
            break;
        // Forward vectors have length one, so the squared distance allows a gap of 0.00001 between
        // them, practically the same heading. Oncoming traffic differs by about 2, and its
        // velocity would push the car backwards.
        if (lastVehicle && lastVehicle->MainRigidbody() &&
            DistanceSquared(lastVehicle->GetObject().Forward(), RootBody->GetObject().Forward()) < 1e-10f) {
            RootBody->SetVelocity(lastVehicle->MainRigidbody()->Velocity());
            calculateStartSpeed = false;
            co_return;
        }
        if (pseudoObsacleObject) {
            RootBody->SetVelocity({});
            calculateStartSpeed = false;
            co_return;
        }
    }
    // Something else in the box, such as a crossing vehicle, leaves the velocity as it is. On a
    // free road a cruise of 36 km/h becomes 10 metres a second.
    if (RootBody && !roadBlocked)
        RootBody->SetVelocity(Normalized(target - startLine) * cruiseVel * KmhToMs);
    calculateStartSpeed = false;
}

void TrafficDriverSensor::OnTriggerStay(Collider& other)
{
    if (!driver)
        driver = GetComponentInParent<TrafficDriver>();
    if (driver)
        driver->OnLookAheadStay(other);
}

// Each touch refills the timer that `OnFrame` runs down, so the road counts as blocked until about
// 0.3 seconds after the last one.
void TrafficDriver::OnLookAheadStay(Collider& other)
{
    if (!IsControlled)
        return;
    stayTimeout = StayTimeout;
    roadBlocked = true;
    if (calculateStartSpeed) {
        // Each report overwrites the last, so of several colliders in the box the one reported
        // latest counts, even if it belongs to no vehicle.
        lastVehicle = other.GetComponentInParent<DrivableVehicle>();
        pseudoObsacleObject =
            other.GetObject().Layer() == PseudoObstacleLayerNumber ? Ref<Object>(other.GetObject()) : nullptr;
    }
}

// Takes the lowest of the car's own cruise speed, the limit of the point ahead once that is near,
// and the braking curve before a junction. All are compared in km/h and converted at the end.
float TrafficDriver::CalcCurrentCruiseVel() const
{
    if (roadBlocked)
        return 0;
    float velocity = cruiseVel;
    if (toPoint && RootBody && Distance(RootBody->Position(), toPoint->Point) < SpeedLimitDistance)
        velocity = std::min(velocity, toPoint->SpeedLimit);
    // Given way to at a junction, it slows to stand a little before the end of its lane, clear of the ways across.
    if (waitingAtJunction && RootBody) {
        // The speed from which `JunctionBraking` just stops the car within the room left: 12
        // metres from the target leave 9, and the root of 2 * 2 * 9 is 6 metres a second, or 21.6
        // km/h. From 3 metres on it is zero.
        const float room = std::max(0.0f, Distance(RootBody->Position(), target) - ReturnToLineSpeed);
        velocity = std::min(velocity, std::sqrt(2 * JunctionBraking * room) / KmhToMs);
    }
    return velocity * KmhToMs;
}

// A car off the ground is left to physics: its timers, its route and the slow update all pause
// until it lands.
void TrafficDriver::OnFrame()
{
    if (!IsControlled || !drivableVehicle || !drivableVehicle->OnGround)
        return;
    Klaxon();
    // A timer of zero is idle. Below zero it has just run out, which lifts the block.
    if (stayTimeout < 0) {
        stayTimeout = 0;
        roadBlocked = false;
    } else if (stayTimeout > 0) {
        stayTimeout -= Time::Delta();
    }
    if (RootBody)
        Drive();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficDriver::Drive()
{
    const float delta = Time::Delta();
    Object& car = RootBody->GetObject();
    const Vector3 position = car.Position();
    // This may replace `startLine` and `target`, so the lane must be worked out after it.
    if (m_Map && fromPoint && toPoint)
        FollowRoute(position);
    const Vector3 lane = target - startLine;
    const Vector3 laneDirection = Normalized(lane);
    // A positive projection means the car has passed the start of the lane beyond the junction, so
    // its way across can go to others.
    if (crossingJunction && Dot(position - startLine, laneDirection) > 0)
        LeaveJunction();
    // Waiting to cross at the end of its lane, it holds the lane's heading rather than turn on the spot towards the
    // point at its side.
    const bool atLaneEnd = waitingAtJunction && Distance(position, target) < ReturnToLineSpeed;
    Vector3 aim = atLaneEnd ? laneDirection : Normalized(target - position);
    float alignment = Dot(aim, car.Forward());
    const float laneLength = Length(lane);
    // The distance from the car to the line of the lane: the area spanned by the lane and the way
    // to its end, divided by the lane's length. A lane of 10 with the car 2 to the side gives 20 /
    // 10 = 2.
    const float offLane = laneLength > 1e-5f ? Length(Cross(lane, target - position)) / laneLength : 0;
    if (offLane > TrafficManager::Instance()->RoadLineSize * LineFollowAccuracy) {
        const Vector3 normal = Cross(laneDirection, Vector3(0, 1, 0));
        // Adds three times the sideways part of the aim, making it four times as strong. On a
        // level lane, 0.2 sideways and 0.98 along become 0.8 and 0.98, a turn of about 39 degrees
        // instead of 12.
        aim = Normalized(aim + normal * 3.0f * Dot(normal, aim));
        alignment /= 2;
    }
    speed = car.InverseTransformDirection(RootBody->Velocity()).z;
    const float cruise = CalcCurrentCruiseVel();
    // The worse the car points at its aim, the slower it goes, down to a fifth of the cruise speed
    // so that it can still turn. At a cruise of 10, an alignment of 0.5 gives 5 and one of 0 gives
    // 2.
    const float desired = std::max(std::abs(alignment), MinSpeedValue) * cruise;
    // Full forward, full back or nothing. The dead band keeps the throttle from flipping around
    // the wanted speed.
    const float throttle = std::abs(desired - speed) <= SpeedAccuracy ? 0 : SignOrPlus(desired - speed);
    const bool braking = SignOrPlus(speed) * SignOrPlus(throttle) < 0;
    // Closes a part of the gap to 1 per frame, so the car pulls away gently. A cruise speed of
    // zero resets it for the next start.
    if (cruise != 0)
        accelerationImitation += (1 - accelerationImitation) * Clamp01(delta * AccelerationImitationRate);
    else
        accelerationImitation = 0;
    // The brakes build up towards `OnBrakeForceMultiplier` and start from nothing again at the
    // next braking.
    if (braking)
        onBrakeForceMultiplier += (OnBrakeForceMultiplier - onBrakeForceMultiplier) * Clamp01(delta * OnBrakeForceRate);
    else
        onBrakeForceMultiplier = 0;
    ProceedEnginePitchSound();
    // Braking needs its own factor, because `accelerationImitation` is zero for a blocked car and
    // would leave it rolling.
    const float push = braking ? onBrakeForceMultiplier : accelerationImitation;
    RootBody->AddRelativeForce(Vector3(0, 0, 1) * throttle * static_cast<float>(pullForce) * delta * push);
    if (!wheels.empty()) {
        const float torque = accelerationImitation * delta * throttle * static_cast<float>(engineTorque) /
                             static_cast<float>(wheels.size());
        for (const Ref<WheelCollider>& wheel : wheels)
            wheel->motorTorque = torque;
    }
    // The sideways part of the unit aim as the car sees it, from -1 to 1. The torque below changes
    // sign in reverse, as the nose then has to swing the other way.
    steer = Normalized(car.InverseTransformDirection(aim)).x;
    RootBody->AddRelativeTorque(Vector3(0, 1, 0) * SignOrPlus(speed) * steer * static_cast<float>(rotateForce) * delta);
    if (steeringWheels) {
        // The wheels turn less at speed. With a top speed of 100 km/h the share is 1 - 50 / 120 =
        // 0.58 at 50 km/h and 0.17 at full speed, so a steer of 0.5 out of 60 degrees turns them
        // 17.5 or 5 degrees.
        const float share = 1 - std::abs(speed) / (1.2f * drivableVehicle->MaxSpeed * KmhToMs);
        drivableVehicle->SteerStabilization(steer * static_cast<float>(steerMaxAngle) * share);
        for (const Ref<WheelCollider>& wheel : steeringWheels->Wheels)
            wheel->steerAngle = share * steer * static_cast<float>(steerMaxAngle);
    }
    drivableVehicle->ApplyStabilization(delta * StabilizationForce);
}

// Three or more links make a junction, for which the car starts looking 15 metres ahead; at other
// points it switches segments 3 metres before the end.
void TrafficDriver::FollowRoute(Vector3 position)
{
    const float toLaneEnd = Distance(position, target);
    const bool junctionAhead = toPoint->links.size() >= 3;
    if (toLaneEnd >= (junctionAhead ? JunctionLookAhead : ReturnToLineSpeed)) {
        waitingAtJunction = false;
        return;
    }
    // The choice is made on copies, so the current segment stays in force while the car approaches
    // or waits.
    if (!nextToPoint) {
        nextFromPoint = fromPoint;
        nextToPoint = toPoint;
        nextLine = line;
        TrafficManager::GetNextRoute(*m_Map, nextFromPoint, nextToPoint, nextLine);
        // A junction takes the lanes of its widest road; on the way into it from a narrower one, a lane beyond that
        // road's own would run over the pavement.
        nextLine = std::clamp(nextLine, 1, std::max(1, std::min(nextFromPoint->LineCount, nextToPoint->LineCount)));
    }
    TrafficManager& traffic = *TrafficManager::Instance();
    Vector3 nextStart, nextTarget;
    traffic.CalcTargetPoint(*m_Map, *nextFromPoint, *nextToPoint, nextLine, nextStart, nextTarget);
    if (junctionAhead) {
        const Traffic::JunctionCrossings::Way way{target, nextStart};
        // It takes its way across while there is room to stop before the junction, and gives it up again when
        // something holds it up on the way there, such as a red light's stop box.
        if (roadBlocked) {
            // This clears the waiting flag too, but the chosen segment stays. Once the road is
            // free, the car claims the same way again.
            LeaveJunction();
            return;
        }
        if (!junctionClaimed) {
            // A refused car returns here on later frames and asks again, while
            // `CalcCurrentCruiseVel` slows it to a stand.
            waitingAtJunction = !traffic.Junctions().IsFree(*toPoint, way, this, Time::Now());
            if (waitingAtJunction)
                return;
            traffic.Junctions().Enter(*toPoint, way, this, Time::Now());
            junctionClaimed = true;
        }
        // The claim is held from further back, but the car keeps to its lane until it is nearly at
        // the end.
        if (toLaneEnd >= ReturnToLineSpeed)
            return;
        traffic.Junctions().Enter(*toPoint, way, this, Time::Now());
        // Tells `Drive` to watch for the start of the new lane, set just below, and to give the
        // claim back there.
        crossingJunction = true;
    }
    fromPoint = nextFromPoint;
    toPoint = nextToPoint;
    line = nextLine;
    startLine = nextStart;
    target = nextTarget;
    nextFromPoint = nextToPoint = nullptr;
}

// May be called at any time, as `Leave` is reached just when a claim is held. The check for the
// manager covers a scene being torn down.
void TrafficDriver::LeaveJunction()
{
    waitingAtJunction = false;
    if (junctionClaimed && TrafficManager::HasInstance())
        TrafficManager::Instance()->Junctions().Leave(this);
    junctionClaimed = crossingJunction = false;
}

// A free road rewinds the timer, so the first honk comes after 3 seconds of standing blocked.
// Later ones follow at random gaps of 3 to 15 seconds.
void TrafficDriver::Klaxon()
{
    if (!roadBlocked) {
        klaxonTimeout = KlaxonTimeoutMin;
        return;
    }
    klaxonTimeout -= Time::Delta();
    if (klaxonTimeout < 0) {
        if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance())
            sounds->PlaySoundAtPoint(Position(), TypeOfSound::Klaxon);
        klaxonTimeout = Random::Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
    }
}

void TrafficDriver::ProceedEnginePitchSound()
{
    if (!EngineAudioSource)
        return;
    float& pitch = EngineAudioSource->pitch;
    // The pitch drifts towards a goal between 0.35 for a blocked car and 1.1 for one in full pull,
    // where 1 + 0.35 is cut to the maximum.
    pitch += Clamp01(Time::Delta()) * (std::clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch) - pitch);
}

void TrafficDriver::SizeLookAhead(float forSpeed)
{
    if (!trigger)
        return;
    Vector3 size = trigger->Size();
    Vector3 center = trigger->Center();
    // At 10 metres a second the box is 12 long; at 1 it would be 1.2 and is held at 2. Centring it
    // at half its length keeps the near end in place, so it grows forwards.
    size.z = std::max(forSpeed * CollideTriggerSpeedCoef, MinTriggerSize);
    center.z = size.z / 2;
    trigger->SetSize(size);
    trigger->SetCenter(center);
}

// Fits the look-ahead box to the speed, then hands the car back if it is outside the active
// sectors and out of the camera's view.
void TrafficDriver::SlowUpdate()
{
    SizeLookAhead(calculateStartSpeed ? std::max(std::abs(speed), cruiseVel * KmhToMs) : std::abs(speed));
    if (!RootBody || !SectorManager::HasInstance())
        return;
    const SectorManager& sectors = *SectorManager::Instance();
    if (sectors.IsInActiveSector(RootBody->Position()))
        return;
    // Gives a car that began at a point in an active sector two seconds of grace.
    if (Time::SinceSceneLoad() - initTime < 2 && sectors.IsInActiveSector(initPoint))
        return;
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (camera && camera->IsInCameraFrustrum(RootBody->Position()))
        return;
    DestroyVehicle();
}

} // namespace Game
