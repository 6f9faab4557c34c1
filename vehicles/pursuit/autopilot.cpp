/*
 * Drives a vehicle by pushing its body and turning its wheels, either after the hero or round a
 * list of waypoints. Init binds the autopilot to a body and sizes the sensor boxes; from then on
 * every physics step measures the speed, lets the tactic choose throttle and steer, and turns
 * those into forces. The navmesh agent is used for the way to go and does not move anything
 * itself. Between steps the trigger boxes raise flags for obstacles, which the step reads and then
 * clears. A car that stays slow too long is taken over by a timed back-and-forth manoeuvre.
 * Letting the crew out or sinking stops the work, and DeInit puts the state back for another run.
 */
#include "vehicles/pursuit/autopilot.h"

#include <algorithm>
#include <cmath>

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "city/npc/base_npc.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "core/game_manager.h"
#include "core/pools/pool_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/car/car_specific.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/pursuit/dummy_driver.h"
#include "vehicles/tank/drivable_tank.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/wheels.h"

namespace Game {

REGISTER_CLASS(CollisionTrigger, Component);
REGISTER_CLASS(Autopilot, Component);

namespace {

using Sensor = CollisionTrigger::Sensor;

// The front box grows twice as fast with speed as the others, so what lies straight ahead is felt
// earliest.
float SensorsExpanders(Sensor sensor)
{
    return sensor == Sensor::Front ? 2.0f : 1.0f;
}

// The blocking boxes keep a length of 3 even at a standstill, where the other boxes shrink to
// nothing; a wall alongside a stopped car is still felt.
float SensorsShift(Sensor sensor)
{
    return sensor == Sensor::LeftBlocking || sensor == Sensor::RightBlocking ? 3.0f : 0.0f;
}

// Zero counts as plus, so the result can serve as a factor without wiping out a force or a lock at
// a standstill.
float SignOrPlus(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

/// The sideways share of a direction in the body's frame; 0 for one too short to have a direction.
float SteerTowards(const Object& body, Vector3 direction)
{
    const Vector3 local = body.InverseTransformDirection(direction);
    const float length = Length(local);
    // This is the sine of the angle to the goal: 30 degrees to the right gives 0.5, but so does
    // 150 degrees. Callers therefore test separately for a goal behind and go to full lock.
    return length > 1e-5f ? local.x / length : 0;
}

} // namespace

void CollisionTrigger::Describe(TypeInfo<CollisionTrigger>& type)
{
    type.Field("SensorType", &CollisionTrigger::SensorType);
}

void CollisionTrigger::OnCreate()
{
    autopilot = GetComponentInParent<Autopilot>();
}

void CollisionTrigger::OnFrame()
{
    // The search is repeated until it succeeds, for a sensor created before it hung under an
    // autopilot.
    if (!autopilot)
        autopilot = GetComponentInParent<Autopilot>();
}

// The contact has to be reported again and again while it lasts, because the autopilot forgets its
// flags after each working step.
void CollisionTrigger::OnTriggerStay(Collider& other)
{
    if (autopilot)
        autopilot->OnSensorStay(other, SensorType);
}

void Autopilot::Describe(TypeInfo<Autopilot>& type)
{
    type.Field("Triggers", &Autopilot::Triggers)
        .Field("agent", &Autopilot::agent)
        .Field("DropPassengersBlockingLayer", &Autopilot::DropPassengersBlockingLayer)
        .Field("MaxDistanceToDrop", &Autopilot::MaxDistanceToDrop)
        .Field("m_OnInit", &Autopilot::m_OnInit)
        .Field("m_DeInit", &Autopilot::m_DeInit)
        .Method("DropPassangers", &Autopilot::DropPassangers)
        .Method("ChaseIn",
                [](Autopilot& autopilot, Ref<DrivableVehicle> vehicle) {
                    // As traffic sends one after the hero: at the traffic driver's place in the body.
                    const Ref<Object> seat = vehicle->VehiclePoints.TrafficDriverPosition;
                    // Parent and pose come before InitChase, since placing the sensors measures
                    // where the autopilot sits in the body. Without a seat it sits at the body's
                    // origin.
                    autopilot.GetObject().SetParent(vehicle->GetObject());
                    autopilot.GetObject().SetLocalPose(seat ? seat->LocalPosition() : Vector3{}, noRotation);
                    autopilot.InitChase(vehicle->MainRigidbody());
                })
        .Method("DeInit", &Autopilot::DeInit)
        .Method("TourIn",
                [](Autopilot& autopilot, Ref<DrivableVehicle> vehicle, Ref<Object> route) {
                    // Round the children of `route`, for ever, at the traffic driver's place in the body.
                    const Ref<Object> seat = vehicle->VehiclePoints.TrafficDriverPosition;
                    autopilot.GetObject().SetParent(vehicle->GetObject());
                    autopilot.GetObject().SetLocalPose(seat ? seat->LocalPosition() : Vector3{}, noRotation);
                    autopilot.InitWaypointTour(route->Children(), vehicle->MainRigidbody());
                })
        .Property("IsWorking", &Autopilot::isWorking)
        .Property("IsStacked", &Autopilot::isStacked)
        .Property("WaypointIndex", &Autopilot::waypointIndex)
        .Property("DriverExit", &Autopilot::DriverExit)
        .Property("DriverWasKilled", &Autopilot::DriverWasKilled);
}

void Autopilot::OnCreate()
{
    waterMask = MaskOf(NavArea::Water);
    // Inactive objects are searched too: DeInit switches the agent's object off, and Init switches
    // it on again.
    if (!agent)
        agent = GetComponentInChildren<NavMeshAgent>(Inactive::Include);
    if (!agent && GameManager::ShowDebugs)
        Log::Error("NavMeshAgent not found");
    if (agent) {
        // The agent plans the path while forces on the rigid body do the moving; were both to move
        // things, they would pull against each other.
        agent->movesObject = false;
        agent->turnsObject = false;
    }
    engineAudioSource = GetObject().GetComponent<AudioSource>();
    if (Triggers) {
        for (const Ref<CollisionTrigger>& trigger :
             Triggers->GetComponentsInChildren<CollisionTrigger>(Inactive::Include)) {
            // One box is kept per sensor type, so of two triggers with the same type the later one
            // found is the one that gets sized.
            if (const Ref<BoxCollider> box = trigger->GetObject().GetComponent<BoxCollider>())
                sensors[trigger->SensorType] = box;
        }
    }
}

// A null body is tolerated: the vehicle, wheels and steering come out empty and OnStep does
// nothing until a body is given. The body and the vehicle must be set before PlaceSensors, which
// reads both.
void Autopilot::Init(Tactic newTactic, Ref<RigidBody> vehicleBody)
{
    rootBody = vehicleBody;
    tactic = newTactic;
    drivableVehicle = vehicleBody ? vehicleBody->GetObject().GetComponent<DrivableVehicle>() : nullptr;
    steeringWheels = vehicleBody ? vehicleBody->GetObject().GetComponent<SteeringWheels>() : nullptr;
    wheels = vehicleBody ? vehicleBody->GetObject().GetComponentsInChildren<WheelCollider>() : decltype(wheels){};
    if (engineAudioSource && drivableVehicle) {
        const Ref<CarSpecific> parts = drivableVehicle->VehicleSpecificPrefab.As<CarSpecific>();
        if (parts && !parts->EngineSounds.empty()) {
            engineAudioSource->SetClip(parts->EngineSounds.front());
            engineAudioSource->loop = true;
            engineAudioSource->Play();
        }
    }
    // DropPassangers and Drowning leave the brakes on, and a braked wheel would hold the new run
    // back.
    for (const Ref<WheelCollider>& wheel : wheels)
        wheel->brakeTorque = 0;
    PlaceSensors();
    if (agent) {
        agent->GetObject().SetActive(true);
        agent->GetObject().SetLocalPosition({});
    }
    isWorking = true;
}

// The car starts already rolling along its nose instead of pulling away from rest. Speeds are kept
// in km/h and the body wants m/s, so a cruise speed of 72 under the limit starts it at 20.
// Listeners of m_OnInit hear of a chase but not of a tour.
void Autopilot::InitChase(Ref<RigidBody> vehicleBody)
{
    Init(Tactic::Chase, vehicleBody);
    cruiseVel = drivableVehicle ? drivableVehicle->MaxSpeed : 100;
    if (rootBody)
        rootBody->SetVelocity(rootBody->GetObject().Forward() * (std::min(cruiseVel, SpeedLimit) / 3.6f));
    m_OnInit();
}

void Autopilot::InitWaypointTour(std::vector<Ref<Object>> newWaypoints, Ref<RigidBody> vehicleBody)
{
    Init(Tactic::WaypointTour, vehicleBody);
    waypoints = std::move(newWaypoints);
    // With fewer than two points, or no body, no first destination is asked for here. Otherwise
    // the tour joins the round at the nearest point rather than at the first.
    if (waypoints.size() >= 2 && rootBody) {
        float nearest = infinity;
        for (size_t i = 0; i < waypoints.size(); ++i) {
            const float distance = Distance(waypoints[i]->Position(), rootBody->Position());
            if (distance < nearest) {
                nearest = distance;
                waypointIndex = static_cast<int>(i);
            }
        }
        // Backdating the last request makes sure that SetDestination does not turn this one down
        // as coming too soon after another.
        lastTimeSetDestination = -1000;
        SetDestination(waypoints[static_cast<size_t>(waypointIndex)]->Position(), 1);
    }
    const float top = drivableVehicle ? drivableVehicle->MaxSpeed : 100;
    // Each tour draws its own share of the top speed: a top of 100 and a draw of 40 cruise at 40
    // km/h, still held under SpeedLimit.
    cruiseVel = std::min(top * static_cast<float>(Random::Range(20, 70)) / 100, SpeedLimit);
}

void Autopilot::PlaceSensors()
{
    const Ref<VehicleSpecific> specific = drivableVehicle ? drivableVehicle->VehicleSpecificPrefab : nullptr;
    const float h = specific ? specific->MaxHeight : 2;
    const float w = specific ? specific->MaxWidth : 2.5f;
    const auto width = [w](Sensor sensor) { return sensor == Sensor::Front ? w / 2 : w / 4; };
    // The autopilot sits at the traffic driver's place, which may be off the body's centre line, in the driver's seat:
    // the boxes keep to either side of the body all the same, so that a post by its nose is felt on the right as well
    // as on the left.
    const float centre = rootBody ? -rootBody->GetObject().InverseTransformPoint(GetObject().Position()).x : 0;
    for (auto& [sensor, box] : sensors) {
        float side = centre;
        switch (sensor) {
        case Sensor::Right:
            side += (width(Sensor::Front) + width(Sensor::Right)) / 2;
            break;
        case Sensor::Left:
            side -= (width(Sensor::Front) + width(Sensor::Left)) / 2;
            break;
        case Sensor::RightBlocking:
            side += (w + width(Sensor::LeftBlocking)) / 2;
            break;
        case Sensor::LeftBlocking:
            side -= (w + width(Sensor::LeftBlocking)) / 2;
            break;
        case Sensor::Front:
            break;
        }
        // Half the height as the centre puts the bottom of the box at the autopilot's own level.
        box->SetSize({width(sensor), h, box->Size().z});
        box->SetCenter({side, h / 2, box->Center().z});
    }
    ResizeSensors();
}

// The boxes reach further the faster the car goes, up to MaxSensorVelocity. If s comes to 4, the
// front box is 8 long, the side ones 4 and the blocking ones 7. Centring each at half its length
// keeps the near end in place, so it grows forward only.
void Autopilot::ResizeSensors()
{
    const float s = std::min(std::abs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (auto& [sensor, box] : sensors) {
        const float length = s * SensorsExpanders(sensor) + SensorsShift(sensor);
        box->SetSize({box->Size().x, box->Size().y, length});
        box->SetCenter({box->Center().x, box->Center().y, length / 2});
    }
}

void Autopilot::OnSensorStay(Collider& otherCollider, CollisionTrigger::Sensor sensor)
{
    // The boxes overlap the vehicle's own colliders, which would otherwise count as obstacles for
    // good.
    if (!rootBody || otherCollider.GetObject().IsWithin(rootBody->GetObject()))
        return;
    if (const Ref<RigidBody> other = otherCollider.GetComponentInParent<RigidBody>()) {
        // Despite the name, a positive value means the other body is drawing away. At 8 apart the
        // limit is -3, so it is ignored unless the gap shrinks by 3 m/s or more; at 3 apart the
        // limit is 2, so it is ignored only when it pulls away faster than that. Colliders without
        // a rigid body skip this test and count as obstacles.
        const float closing = Dot(other->Velocity() - rootBody->Velocity(), rootBody->GetObject().Forward());
        if (closing > 5 - Distance(other->Position(), rootBody->Position()))
            return;
    }
    switch (sensor) {
    case Sensor::Front:
        frontS = true;
        break;
    case Sensor::Right:
        rightS = true;
        break;
    case Sensor::Left:
        leftS = true;
        break;
    case Sensor::RightBlocking:
        rightBlockS = true;
        break;
    case Sensor::LeftBlocking:
        leftBlockS = true;
        break;
    }
}

void Autopilot::DropSensorsStatus()
{
    frontS = leftS = leftBlockS = rightS = rightBlockS = false;
}

// The agent is pinned to the autopilot so that its path starts from the vehicle and not from where
// the agent was left.
void Autopilot::OnFrame()
{
    if (isWorking && agent)
        agent->GetObject().SetLocalPosition({});
}

void Autopilot::OnStep()
{
    if (!isWorking || !rootBody)
        return;
    if (drivableVehicle && drivableVehicle->DeepInWater) {
        Drowning();
        return;
    }
    slowUpdateProc.ProceedOnFixedUpdate();
    const float dt = Time::Delta();
    // Signed speed along the nose in m/s, negative when rolling back; the steps below rely on the
    // sign.
    speed = Dot(rootBody->Velocity(), rootBody->GetObject().Forward());
    // The whole velocity is compared, so a car sliding sideways is not taken for stuck. Slow
    // spells add up in stackTimer, and once the car counts as stuck ProceedStack runs the same
    // timer down.
    if (!isStacked && Length(rootBody->Velocity()) * 3.6f < StackVelocity) {
        stackTimer += dt;
        if (stackTimer > StackTimeToAction)
            isStacked = true;
    }
    if (tactic == Tactic::Chase)
        ChaseStep(dt);
    else
        TourStep(dt);
    // The step may have let the crew out and released the vehicle: nothing more to push then.
    if (drivableVehicle && isWorking)
        drivableVehicle->ApplyStabilization(dt * StabilizationForce);
    // The flags are cleared after use, so the next step sees just the contacts reported since this
    // one.
    DropSensorsStatus();
}

// Near a slow target the car lines up with it, brakes and tries to let the crew out. Otherwise it
// heads for a point in front of the target, and the sensors, BackRound and ProceedStack may each
// overrule the steering in that order.
void Autopilot::ChaseStep(float dt)
{
    // The target is chosen anew every step, because the hero may get into or out of a vehicle
    // during the chase.
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        if (interactions->IsDrivingAVehicle() && interactions->LastDrivableVehicle)
            target = interactions->LastDrivableVehicle->MainRigidbody();
        else if (const Ref<Player> player = interactions->Player())
            target = player->GetObject().GetComponent<RigidBody>();
    }
    if (!target) {
        ApplyThrottle(0, dt);
        return;
    }
    const Object& body = rootBody->GetObject();
    const Vector3 offset = target->Position() - rootBody->Position();
    const float d = Length(Vector3{offset.x, 0, offset.z});
    float throttle = 0, steer = 0;
    if (d < MaxDistanceToDrop && Length(target->Velocity()) < MaxTargetVelocityToDrop / 3.6f) {
        // The sideways part of the target's heading is 0 once both face the same way, so the car
        // pulls up parallel to it.
        steer = body.InverseTransformDirection(target->GetObject().Forward()).x;
        ProceedSensors(throttle, steer, 0);
        if (speed < 10 && exitBlockTime <= 0) {
            // The check involves a door test and a path sample, so it is repeated at intervals and
            // not every step.
            exitBlockTime = ExitBlockedCheckFreq;
            if (MayDropPassengers()) {
                isWorking = false;
                DropPassangers();
                // Going on would reach ApplyThrottle and put drive back on the wheels that
                // DropPassangers has just braked.
                return;
            }
        }
    } else {
        const Vector3 goal = target->Position() + target->GetObject().Forward() * TargetForwardShift;
        Vector3 direction;
        float cornerSpeed = infinity;
        if (d > NavigatorToUseDistance && agent) {
            SetDestination(goal, 1);
            direction = agent->DesiredVelocity();
            cornerSpeed = CornerSpeed();
        } else {
            direction = goal - rootBody->Position();
        }
        const float length = Length(direction);
        direction = length > 1e-5f ? direction / length : Vector3{};
        steer = SteerTowards(body, direction);
        float wanted = std::min(cruiseVel, cornerSpeed);
        const bool isGoalBehind = Dot(direction, body.Forward()) < 0;
        if (isGoalBehind) {
            // A goal almost straight behind gives hardly any sideways share, about 0.17 at 170
            // degrees, so the car takes full lock and creeps round at a tenth of its cruise speed.
            steer = SignOrPlus(steer);
            wanted = cruiseVel / 10;
        }
        // The lock is noted before the sensors change the steering; BackRound compares the two to
        // see whether the turn was taken away.
        const float lock = steer;
        const Vector3 ground{rootBody->Position().x, 0, rootBody->Position().z};
        if (Distance(ground, goal) < CheckChaseDistance)
            wanted = 0;
        ProceedSensors(throttle, steer, wanted);
        const float ahead = Dot(direction, body.Forward());
        BackRound(throttle, steer, lock, ahead, dt);
        // Updated only while the car is free, so during the manoeuvre it still tells which way the
        // car faced when it got stuck.
        if (!isStacked)
            isStuckFacingAway = ahead < GoalAheadDot;
        // ProceedStack works on copies, so that if backing out is cut short the throttle and steer
        // from before it still apply to this step.
        float stackThrottle = throttle, stackSteer = steer;
        ProceedStack(stackThrottle, stackSteer, dt);
        if (isStacked && isStuckFacingAway && stackThrottle < 0 && ahead > GoalAheadDot) {
            // Stuck while turning round, backing out has already brought the goal ahead: going on would turn the car
            // past it.
            isStacked = false;
            stackTimer = 0;
            stackSteerSign = 0;
        } else {
            throttle = stackThrottle;
            steer = stackSteer;
        }
    }
    ApplyThrottle(throttle, dt);
    ApplySteer(steer, dt);
    if (exitBlockTime > 0)
        exitBlockTime -= dt;
}

// Infinity stands for no limit, as the caller takes the smaller of this and the cruise speed.
float Autopilot::CornerSpeed() const
{
    // Coming up to a sharp corner of its way, it slows down in time to take the turn instead of running on past it.
    const Vector3 corner = agent->SteeringTarget();
    const Vector3 in = Vector3{corner.x, 0, corner.z} - Vector3{rootBody->Position().x, 0, rootBody->Position().z};
    const float toCorner = Length(in);
    // The look-ahead grows with speed and is at least 10. Closer than 1 to the corner, the
    // direction into it is too short to be trusted.
    if (!agent->HasPath() || toCorner < 1 || toCorner > std::abs(speed) * CornerLookAhead + 10)
        return infinity;
    const float along = Distance(agent->SamplePathPosition(0).hit.position, corner);
    // The way out of the corner is judged 6 further along the path. If that lies within 1 of the
    // corner, the path ends there and there is no turn to slow for. A straight way gives a dot of
    // 1 and a right-angled turn gives 0.
    const Vector3 after = agent->SamplePathPosition(along + 6).hit.position - corner;
    const Vector3 out{after.x, 0, after.z};
    if (Length(out) < 1 || Dot(in / toCorner, out / Length(out)) > std::cos(SharpCornerAngle * pi / 180))
        return infinity;
    return CornerSpeedLimit;
}

void Autopilot::BackRound(float& throttle, float& steer, float lock, float ahead, float dt)
{
    // Turning round in a street, the car meets the kerb before it faces its goal: the side sensors take its lock away
    // or it pushes at full lock without moving. It backs round on the other lock then, as a driver does, until the
    // goal lies ahead, and tries forward again.
    forwardTimer = std::max(forwardTimer - dt, 0.0f);
    // The stuck manoeuvre has priority, and two timers backing the car at once would fight over
    // the lock.
    if (isStacked) {
        backRoundTimer = pushTimer = 0;
        return;
    }
    // Below 0.5 the goal is more than 60 degrees off the nose.
    const bool isGoalAside = ahead < 0.5f;
    if (backRoundTimer > 0) {
        backRoundTimer -= dt;
        // The car gets 0.6 seconds to start rolling back; if it still hardly moves, something
        // behind holds it and backing is given up.
        const bool stalled = backRoundTimer < BackRoundTime - 0.6f && speed > -0.2f;
        if ((!isGoalAside && ahead > GoalAheadDot) || stalled || backRoundTimer <= 0) {
            backRoundTimer = 0;
            // For this long a blocked lock does not start another backing, so the car has time to
            // try forward. Pushing without moving still can.
            forwardTimer = ForwardAfterBackRound;
        } else {
            throttle = -1;
            // It backs straight until it rolls, then on the opposite lock. With the goal to the
            // right the lock is 1 and the steer -1; ApplySteer flips the sign for reverse, so the
            // nose still swings right.
            steer = std::abs(speed) < BackRoundLockSpeed ? 0 : -SignOrPlus(lock);
            return;
        }
    }
    pushTimer = isGoalAside && throttle > 0.5f && std::abs(speed) < 0.5f ? pushTimer + dt : 0;
    // A product of zero or less means the sensors cancelled or reversed the turn: a full right
    // lock clamped to 0 by the right blocking sensor gives 0.
    const bool lockTaken = isGoalAside && steer * lock <= 0 && forwardTimer <= 0;
    if (lockTaken || pushTimer > PushTimeToBackRound) {
        backRoundTimer = BackRoundTime;
        pushTimer = 0;
        throttle = -1;
        steer = std::abs(speed) < BackRoundLockSpeed ? 0 : -SignOrPlus(lock);
    }
}

// The crew may leave when the door has room and the path 50 ahead neither breaks off nor lies in
// water. Tanks and vehicles deep in water refuse outright; without an agent the door alone
// decides.
bool Autopilot::MayDropPassengers()
{
    if (!drivableVehicle || drivableVehicle->DeepInWater || drivableVehicle.As<DrivableTank>())
        return false;
    Vector3 offset;
    if (drivableVehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, drivableVehicle->GetObject(), offset, true))
        return false;
    if (!agent)
        return true;
    // A path that ends because it has arrived will do; one that breaks off short of its end will not.
    const PathSample sample = agent->SamplePathPosition(50);
    return !sample.breaksOff && (MaskOf(sample.hit.area) & waterMask) == 0;
}

void Autopilot::TourStep(float dt)
{
    if (waypoints.empty())
        return;
    const Object& body = rootBody->GetObject();
    if (Distance(rootBody->Position(), waypoints[static_cast<size_t>(waypointIndex)]->Position()) < CheckDistance) {
        // The index wraps round: after point 3 of four comes point 0.
        waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
        SetDestination(waypoints[static_cast<size_t>(waypointIndex)]->Position(), 1);
    }
    const Vector3 desired = agent ? agent->DesiredVelocity() : Vector3{};
    float steer = SteerTowards(body, desired);
    if (Length(desired) > 1e-5f && Dot(desired, body.Forward()) < 0)
        steer = SignOrPlus(steer);
    float throttle = 0;
    ProceedSensors(throttle, steer, cruiseVel);
    ProceedStack(throttle, steer, dt);
    ApplyThrottle(throttle, dt);
    ApplySteer(steer, dt);
}

// Turns a wanted speed in km/h into throttle and bends the steering away from what the sensors
// feel. While stuck it gives no throttle and leaves the steering alone, since ProceedStack decides
// then.
void Autopilot::ProceedSensors(float& throttle, float& steer, float wantedSpeed) const
{
    throttle = 0;
    if (isStacked)
        return;
    // An obstacle ahead asks for 95% of the present speed, so the car eases off step by step: at
    // 20 m/s it wants 68.4 instead of 72 km/h. At a standstill that is 0, and it does not push on.
    if (frontS)
        wantedSpeed = speed * 3.6f * 0.95f;
    // With both sides blocked the two clamps together leave exactly 0, straight on.
    if (rightBlockS)
        steer = std::clamp(steer, -1.0f, 0.0f);
    if (leftBlockS)
        steer = std::clamp(steer, 0.0f, 1.0f);
    // A side obstacle nudges the steering by half a lock the other way, unless that other side is
    // blocked.
    if (leftS && !rightBlockS)
        steer += 0.5f;
    else if (rightS && !leftBlockS)
        steer -= 0.5f;
    // The throttle is in proportion to the speed gap and full from SpeedAccuracy upwards; a
    // negative gap brakes.
    throttle = std::clamp((wantedSpeed - speed * 3.6f) / SpeedAccuracy, -1.0f, 1.0f);
    steer = std::clamp(steer, -1.0f, 1.0f);
}

void Autopilot::ProceedStack(float& throttle, float& steer, float dt)
{
    if (!isStacked)
        return;
    if (stackTimer > 0) {
        stackTimer -= dt;
    } else {
        isStacked = false;
        stackSteerSign = 0;
    }
    throttle = -1;
    // The side is chosen once and kept, as choosing it afresh every step would make the wheels
    // flip during the manoeuvre.
    if (stackSteerSign == 0)
        stackSteerSign = -static_cast<int>(SignOrPlus(steer));
    steer = static_cast<float>(stackSteerSign);
    const float t = stackTimer;
    // Held by a post or a wall beside its nose, a car that backs on the lock swings its front into it, and so does
    // one that then pulls forward on the other lock: it backs straight for the first second, clear of what holds it.
    if (t > 2 * OneWayTime)
        steer = 0;
    // The last OneWayTime of the countdown pulls forward on the other lock. If OneWayTime were 1,
    // a timer at 2.5 would back straight, at 1.5 back on the lock and at 0.9 drive forward.
    if (t - std::trunc(t / (2 * OneWayTime)) <= OneWayTime) {
        throttle = 1;
        steer = static_cast<float>(-stackSteerSign);
    }
}

void Autopilot::ApplyThrottle(float throttle, float dt)
{
    if (rootBody) {
        float force = throttle * PullForce * dt;
        // Throttle against the motion is braking and gets the stronger force. Zero speed counts as
        // forward, so starting backwards from rest gets it too.
        if (SignOrPlus(throttle) != SignOrPlus(speed))
            force *= OnBrakeForceMultiplier;
        rootBody->AddRelativeForce({0, 0, force});
    }
    const float share = wheels.empty() ? 0 : 1.0f / static_cast<float>(wheels.size());
    for (const Ref<WheelCollider>& wheel : wheels)
        wheel->motorTorque = dt * throttle * EngineTorque * share;
}

void Autopilot::ApplySteer(float steer, float dt)
{
    if (rootBody) {
        // A car rolling backwards turns the other way for the same lock, hence the sign of the
        // speed.
        float torque = SignOrPlus(speed) * steer * RotateForce * dt;
        if (drivableVehicle.As<DrivableTank>())
            torque *= 2000;
        rootBody->AddRelativeTorque({0, torque, 0});
    }
    if (!steeringWheels)
        return;
    const float top = drivableVehicle ? drivableVehicle->MaxSpeed : 100;
    // The lock narrows with speed. With a top speed of 120 km/h the divisor is 40 m/s, so 20 m/s
    // leaves half the lock and top speed a sixth.
    const float angle = steer * SteerMaxAngle * (1 - std::abs(speed) / (1.2f * top / 3.6f));
    SteerRound(angle);
}

void Autopilot::SteerRound(float angle)
{
    // The steered wheels turn round one centre on the line of the unsteered axle, the inner one on the given angle and
    // the outer one less. Turned alike, a standing car's tyres would hold each other and it could not start to turn.
    if (!rootBody) {
        for (const Ref<WheelCollider>& wheel : steeringWheels->Wheels) {
            if (wheel)
                wheel->steerAngle = angle;
        }
        return;
    }
    const Object& frame = rootBody->GetObject();
    const auto hub = [&frame](const WheelCollider& wheel) {
        return frame.InverseTransformPoint(wheel.GetObject().TransformPoint(wheel.center));
    };
    float rearAxle = 0;
    int unsteered = 0;
    for (const Ref<WheelCollider>& wheel : wheels) {
        // The wheels that the steering does not list are taken as the unsteered ones, and their
        // mean position gives the line of the turning centre.
        if (wheel && std::ranges::find(steeringWheels->Wheels, wheel) == steeringWheels->Wheels.end()) {
            rearAxle += hub(*wheel).z;
            ++unsteered;
        }
    }
    const float lock = std::abs(angle) * pi / 180;
    float inmost = 0;
    std::vector<Vector3> places;
    for (const Ref<WheelCollider>& wheel : steeringWheels->Wheels) {
        // A missing wheel still gets an entry, so that the places keep the same indexes as the
        // wheels.
        places.push_back(wheel ? hub(*wheel) : Vector3{});
        inmost = std::max(inmost, SignOrPlus(angle) * places.back().x);
    }
    for (size_t i = 0; i < steeringWheels->Wheels.size(); ++i) {
        const Ref<WheelCollider>& wheel = steeringWheels->Wheels[i];
        if (!wheel)
            continue;
        const float base = unsteered > 0 ? places[i].z - rearAxle / static_cast<float>(unsteered) : 0;
        // A lock near zero would divide by a tangent of nearly nothing, and a wheel not ahead of
        // the unsteered axle has no such centre; both take the plain angle.
        if (lock < 1e-3f || base <= 0) {
            wheel->steerAngle = angle;
            continue;
        }
        // At 30 degrees, with a base of 2.6 and wheels 0.8 to either side, the centre lies 4.5
        // from the inner wheel and 6.1 from the outer one, which gives 30 and about 23 degrees.
        const float fromCentre = base / std::tan(lock) + inmost - SignOrPlus(angle) * places[i].x;
        wheel->steerAngle = SignOrPlus(angle) * std::atan2(base, fromCentre) * 180 / pi;
    }
}

// A request within timeOut seconds of the last accepted one is dropped, not queued. The chase asks
// on every far step, and this keeps it from planning a new path each time.
void Autopilot::SetDestination(Vector3 point, float timeOut)
{
    if (!agent || Time::Now() - lastTimeSetDestination < timeOut)
        return;
    agent->SetDestination(point);
    lastTimeSetDestination = Time::Now();
}

// Stops the car for good and turns its driver into a person on foot. A dead driver's police slot
// is freed at once, a living one's when that person goes back to the pool.
void Autopilot::DropPassangers()
{
    isWorking = false;
    DriverExit = true;
    if (rootBody)
        rootBody->SetVelocity({});
    if (rootBody) {
        if (const Ref<DummyDriver> driver = rootBody->GetObject().GetComponentInChildren<DummyDriver>()) {
            const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
            const Ref<HitEntity> disturber = interactions ? Ref<HitEntity>(interactions->Player()) : nullptr;
            // Read before InitOutOfVehicle, and reused below to choose when the slot is freed.
            DriverWasKilled = driver->DriverDead;
            if (DriverWasKilled && TrafficManager::HasInstance())
                TrafficManager::Instance()->FreeCopVehicleSlot();
            const bool alive = !DriverWasKilled;
            driver->InitOutOfVehicle(false, disturber, false);
            if (drivableVehicle)
                drivableVehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
            // Kept so that ChangeDropedCopKillEvent can later take this autopilot's handlers off
            // the person's death event.
            instanceDriver = driver->InitedStatusNPC();
            if (const Ref<HumanoidStatusNPC> npc = driver->InitedStatusNPC(); npc && PoolManager::HasInstance()) {
                npc->DiedEvent.Add(this, &Autopilot::DropedCopKillEvent);
                const Ref<BaseNPC> person = npc->GetComponentInParent<BaseNPC>();
                if (alive && person) {
                    PoolManager::Instance()->AddBeforeReturnEvent(person, this, [] {
                        // The callback runs at some later time, when the manager may already be
                        // gone, so it is looked up again there.
                        if (TrafficManager::HasInstance())
                            TrafficManager::Instance()->FreeCopVehicleSlot();
                    });
                }
                const Ref<Object> body = rootBody->GetObject();
                // A person still inside when the vehicle is returned is sent back to the pool
                // first, and so is not put away as part of the car.
                PoolManager::Instance()->AddBeforeReturnEvent(body, this, [person, body] {
                    if (person && person->GetObject().IsWithin(*body) && PoolManager::HasInstance())
                        PoolManager::Instance()->ReturnToPool(person);
                });
            }
        }
    }
    // It has stopped for good: the wheels give up the last drive too, or the car would creep on.
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->brakeTorque = BrakeTorque;
        wheel->motorTorque = 0;
    }
    if (agent)
        agent->isStopped = true;
}

void Autopilot::ChangeDropedCopKillEvent()
{
    if (instanceDriver)
        instanceDriver->DiedEvent.RemoveAll(this);
}

// Stops the vehicle as DropPassangers does, but the crew stays in. Clearing isWorking also makes
// this run once, since OnStep then returns before the water test.
void Autopilot::Drowning()
{
    isWorking = false;
    if (rootBody)
        rootBody->SetVelocity({});
    // It has stopped for good: the wheels give up the last drive too, or the car would creep on.
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->brakeTorque = BrakeTorque;
        wheel->motorTorque = 0;
    }
    if (agent)
        agent->isStopped = true;
}

void Autopilot::DeInit()
{
    isWorking = false;
    if (agent) {
        agent->GetObject().SetActive(false);
        agent->GetObject().SetLocalPosition({});
    }
    // Timers and stuck state are cleared so that a reused autopilot does not begin its next run
    // halfway through a manoeuvre.
    speed = stackTimer = exitBlockTime = 0;
    stackSteerSign = 0;
    isStacked = false;
    backRoundTimer = forwardTimer = pushTimer = 0;
    if (engineAudioSource) {
        engineAudioSource->Stop();
        engineAudioSource->SetClip({});
    }
    // The wheels must be released before the list is emptied below, or they would keep the last
    // brake, drive and angle after the autopilot has let go.
    for (const Ref<WheelCollider>& wheel : wheels) {
        if (!wheel)
            continue;
        wheel->brakeTorque = 0;
        wheel->motorTorque = 0;
        wheel->steerAngle = 0;
    }
    drivableVehicle = {};
    wheels.clear();
    steeringWheels = {};
    rootBody = {};
    target = {};
    waypoints.clear();
    // From here on ChangeDropedCopKillEvent has no person to act on.
    instanceDriver = {};
    DriverExit = false;
    DriverWasKilled = false;
    // Raised last, so listeners find the autopilot already detached from its vehicle.
    m_DeInit();
}

} // namespace Game
