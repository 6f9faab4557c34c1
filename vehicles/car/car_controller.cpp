/*
 * Turns the throttle and steering axes into pushes, wheel torques, gear changes and engine and
 * brake sounds for a driven car. Init gathers the wheels and derives the width of a gear from the
 * top speed. After that, OnFrame turns the steering wheels, and OnStep measures the speed before
 * anything else, because braking, gears and pitch are computed from it. DeInit stops the car and
 * hands its callback on to the base class, at once or after the time of the get-out animation.
 */
#include "vehicles/car/car_controller.h"

#include "camera/controls/controls.h"
#include "core/pools/pool_manager.h"
#include "core/sound/point_sound_manager.h"
#include "items/stats/stats_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/car/car_specific.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/vehicle_status.h"
#include "vehicles/wheels.h"

namespace Game {

REGISTER_CLASS(CarController, VehicleController);

void CarController::Describe(TypeInfo<CarController>& type)
{
    type.Field("ScratchParticles", &CarController::ScratchParticles)
        .Field("standartFrictionMaterial", &CarController::standartFrictionMaterial)
        .Property("Gear", &CarController::currGear)
        .Property("GearEffect", &CarController::gearEffect)
        .Property("SpeedKmh", &CarController::speed)
        .Property("IsBraking", &CarController::isBraking)
        .Property("SpeedToNextGear", &CarController::speedToNextGear)
        .Property("ShiftGearTimeOut", &CarController::shiftGearTimeOut)
        .Property("EnginePitch",
                  [](CarController& car) { return car.EngineAudioSource ? car.EngineAudioSource->pitch : 0.0f; })
        .Property("BrakeSounding",
                  [](CarController& car) { return car.BrakeAudioSource && car.BrakeAudioSource->IsPlaying(); })
        .Property("SteerAngle", [](CarController& car) {
            // Reading the first steering wheel is enough, because OnFrame gives the same angle to
            // each of them.
            return car.steerWheels.empty() || !car.steerWheels.front() ? 0.0f : car.steerWheels.front()->steerAngle;
        });
}

namespace {

// Share of the remaining gap to close in this step. At rate 5 and a step of 0.02 s it is 0.1; at
// 0.5 s the raw 2.5 is cut to 1, so a long step lands on the target and doesn't overshoot it.
float Smoothing(float rate, float dt)
{
    return std::clamp(rate * dt, 0.0f, 1.0f);
}

} // namespace

void CarController::Init(Ref<Game::DrivableVehicle> drivableVehicle)
{
    VehicleController::Init(drivableVehicle);
    const Object& bodyObject = MainRigidbody ? MainRigidbody->GetObject() : drivableVehicle->GetObject();
    wheels = bodyObject.GetComponentsInChildren<WheelCollider>();
    // Controllers are pooled, so the last car's wheels must not stay when this one has no
    // SteeringWheels; the list is then empty and OnFrame turns nothing.
    steerWheels.clear();
    if (const Ref<SteeringWheels> steering = bodyObject.GetComponentInChildren<SteeringWheels>())
        steerWheels = steering->Wheels;
    // DrivableVehicle::StopVehicle leaves brake torque on the wheels of a standing car, and the
    // car would have to pull away against it.
    for (const Ref<WheelCollider>& wheel : wheels)
        wheel->brakeTorque = 0;
    carSpecific = VehicleSpecific.As<CarSpecific>();
    vehicleStatus = drivableVehicle->GetVehicleStatus();
    if (carSpecific) {
        // This refers to the very object the vehicle holds, so the clips set below replace those
        // in it. An empty list or a missing clip leaves what is there.
        vehicleSound = drivableVehicle->SoundsPrefab;
        if (vehicleSound) {
            if (!carSpecific->EngineSounds.empty())
                vehicleSound->EngineSounds = carSpecific->EngineSounds;
            if (carSpecific->GearShiftSound)
                vehicleSound->GearShiftSound = carSpecific->GearShiftSound;
        }
        if (carSpecific->BrakeSound && BrakeAudioSource) {
            BrakeAudioSource->SetClip(carSpecific->BrakeSound);
            // Looping lets BrakeEffect start the clip once and leave it running until the braking
            // ends.
            BrakeAudioSource->loop = true;
        }
        if (EngineAudioSource)
            EngineAudioSource->pitch = StartPitch;
    }
    const float max = CalcMaxSpeed(false);
    // The last gear gets the top 30 percent and the other five share the rest. At a top speed of
    // 100 km/h a gear is (100 - 30) / 5 = 14 km/h wide, and gear 6 begins above 5 * 14 = 70.
    speedToNextGear = (max - max * lastGearOverallPercentage) / (GearsCount - 1);
    // The top speed cancels out: 100 / (14 * 6) is about 1.19 s, and so it is for other positive
    // speeds. The 0.9 covers a width of zero, which can't be divided by.
    shiftGearTimeOut = speedToNextGear > 0 ? max / (speedToNextGear * GearsCount) : 0.9f;
    inited = true;
}

float CarController::CalcMaxSpeed(bool isReverse) const
{
    // Without a vehicle the limit is 100. A MaxSpeed of 120 with a bonus of 1.1 gives 132 forwards
    // and 66 in reverse.
    const float top = DrivableVehicle ? DrivableVehicle->MaxSpeed : 100;
    return (isReverse ? top / 2 : top) * DriverBonus(StatsList::DrivingMaxSpeed);
}

// Takes only the part of the velocity along the car's nose, so reverse is negative and a sideways
// slide counts for nothing. The 3.6 turns m/s into km/h: 10 m/s reads as 36.
float CarController::CalcSpeedKmh() const
{
    return MainRigidbody ? Dot(MainRigidbody->Velocity(), MainRigidbody->GetObject().Forward()) * 3.6f : 0;
}

// A missing wheel counts as touching and an empty list gives true, unlike EnabledToExit, which
// needs one real wheel on the ground.
bool CarController::OnGround() const
{
    return std::ranges::all_of(wheels, [](const Ref<WheelCollider>& wheel) { return !wheel || wheel->IsGrounded(); });
}

void CarController::OnFrame()
{
    if (!IsInitialized)
        return;
    // An axis value of -0.5 turns the wheels to -15 degrees.
    const float steer = ControlAxis(SteerAxeName);
    for (const Ref<WheelCollider>& wheel : steerWheels) {
        if (wheel)
            wheel->steerAngle = steer * SteerMaxAngle;
    }
}

void CarController::OnStep()
{
    VehicleController::OnStep();
    if (!IsInitialized) {
        // Clearing isBraking makes this run once after the controller is released, not in every
        // later step.
        if (isBraking && BrakeAudioSource) {
            isBraking = false;
            BrakeAudioSource->Stop();
        }
        return;
    }
    const float dt = Time::Delta();
    speed = CalcSpeedKmh();
    const float input = ControlAxis(ThrottleAxeName);
    const float steer = ControlAxis(SteerAxeName);
    // Input against the motion is braking. Truncation makes speeds below 1 km/h count as zero:
    // input -1 at 30.4 km/h gives -30 and brakes, while input 1 at -0.6 km/h gives 0 and pulls
    // away.
    isBraking = input * std::trunc(speed) < 0;
    BrakeEffect();
    // Braking above is judged by the raw input, so it doesn't depend on the engine; the pull, the
    // gears and the pitch get zero while the engine is off.
    const float throttle = engineEnabled ? input : 0;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);
    if (!MainRigidbody)
        return;
    // At the limit the car gets no further push, but throttle against the motion still passes.
    // With a limit of 100 and a speed of 105, throttle 1 skips this block and throttle -1 enters
    // it.
    if (std::abs(speed) < CalcMaxSpeed(speed < 0) || (throttle < 0 && speed > 0) || (throttle > 0 && speed < 0)) {
        if (OnGround()) {
            // An upshift halves gearEffect, which is felt as a short loss of push. At full
            // throttle, a step of 0.02 s, gearEffect 0.5 and the other factors at 1, the pull is
            // 800000 * 0.02 * 0.5 = 8000.
            const float pull = throttle * PullForce * dt * gearEffect * DrivableVehicle->Acceleration *
                               DriverBonus(StatsList::CarAcceleration);
            MainRigidbody->AddRelativeForce({0, 0, pull});
        }
        // The engine's torque is split evenly over the wheels. With four of them, full throttle
        // and a step of 0.02 s, each gets 30000 * 0.02 * 0.25 = 150.
        const float share = wheels.empty() ? 0 : 1.0f / static_cast<float>(wheels.size());
        for (const Ref<WheelCollider>& wheel : wheels) {
            if (isBraking) {
                wheel->motorTorque = 0;
                // The driver's brakes use PullForce, far above the BrakeTorque that holds a
                // stopped car.
                wheel->brakeTorque = PullForce;
            } else {
                wheel->motorTorque = dt * throttle * EngineTorque * share;
                wheel->brakeTorque = 0;
            }
        }
    }
    // In reverse the same steering swings the nose the other way, so the turning torque changes
    // sign with the speed. Standing still counts as forwards.
    const float direction = speed >= 0 ? 1.0f : -1.0f;
    MainRigidbody->AddRelativeTorque({0, direction * steer * RotateForce * dt, 0});
    DrivableVehicle->ApplyStabilization(dt * StabilizationForce);
}

// Moves by one gear per call, apart from the drop to gear 0, and then waits for shiftGearTimeOut.
// During the wait gearEffect stands still too, because its recovery on the last line isn't
// reached.
void CarController::ShiftGears(float throttle)
{
    const float dt = Time::Delta();
    shiftGearTimer -= dt;
    if (shiftGearTimer > 0)
        return;
    if (std::abs(throttle) < 0.2f || std::abs(speed) < 0.1f)
        return;
    const float span = speedToNextGear;
    // The pull recovers more slowly in high gears and near the top of a gear. With a span of 14,
    // gear 3 at 35 km/h gives 1 - 0.5 * (3/6 + 7/14) = 0.5. Far above the span it turns negative,
    // hence the absolute value below.
    float rate =
        1 - 0.5f * (static_cast<float>(currGear) / 6 + (speed - span * static_cast<float>(currGear - 1)) / span);
    if (speed <= 0 && currGear != 0) {
        // Reverse or a stop drops to gear 0 from whichever gear was in. Going forwards again, gear
        // 0 stays in until the speed passes one span.
        currGear = 0;
        rate = 1;
        shiftGearTimer = shiftGearTimeOut;
    } else if (speed > span && currGear <= 5 && speed > span * static_cast<float>(currGear)) {
        // Gear 3 with a span of 14 goes up above 42 km/h; 6 is the last gear.
        currGear += 1;
        gearEffect = 0.5f;
        shiftGearTimer = shiftGearTimeOut;
    } else if (currGear >= 2 && speed + 0.5f * span < span * static_cast<float>(currGear - 1)) {
        // A gear is left half a span below the speed at which it was entered, so the gears don't
        // flutter around one speed. With a span of 14, gear 4 comes in above 42 km/h and goes out
        // below 35.
        currGear -= 1;
        shiftGearTimer = shiftGearTimeOut;
    }
    gearEffect += (1 - gearEffect) * Smoothing(std::abs(rate), dt);
}

// Moves the engine's pitch towards a target taken from speed and gear. Releasing the throttle or
// braking sets reducePitch and lets the pitch sink to low. When the throttle returns, the pitch
// glides up until it is within 0.01 of the target, and from then on follows it directly.
void CarController::ProceedEnginePitchSound(float throttle)
{
    if (!MainRigidbody || !EngineAudioSource || !carSpecific)
        return;
    const float dt = Time::Delta();
    // Closes about 2 percent of the gap in a step of 0.02 s, so a jolt in the speed doesn't make
    // the pitch jump.
    averageSpeed += (speed - averageSpeed) * Smoothing(1, dt);
    const float o = carSpecific->PitchOffset;
    float low, target, high;
    if (currGear > 1) {
        low = o + 0.45f;
        // Dividing by the gear makes the pitch fall on an upshift. At 35 km/h, a span of 14 and no
        // offset, gear 3 gives 35 / 42 = 0.83 and gear 4 gives 35 / 56 = 0.63.
        target = o + averageSpeed / (speedToNextGear * static_cast<float>(currGear));
        high = o + 2;
    } else {
        low = o + 0.4f;
        // Gears 0 and 1 share this formula, and the absolute value lets reverse rev up as well. At
        // 7 km/h, a span of 14 and no offset it is 0.4 + 0.5 * 0.4 = 0.6.
        target = low + (std::abs(averageSpeed) / speedToNextGear + o) * low;
        high = o + 1.5f;
    }
    bool wasReducing = false;
    if (std::abs(throttle) < 0.1f) {
        reducePitch = true;
    } else {
        wasReducing = reducePitch;
        ProceedEngineSound(currGear);
    }
    float& pitch = EngineAudioSource->pitch;
    if (isBraking) {
        reducePitch = true;
        pitch += (low - pitch) * Smoothing(5, dt);
    } else if (wasReducing) {
        pitch = std::clamp(pitch + (target - pitch) * Smoothing(5, dt), low, high);
        if (std::abs(pitch - target) <= 0.01f)
            reducePitch = false;
    } else if (reducePitch) {
        pitch += (low - pitch) * Smoothing(5, dt);
    } else if (OnGround()) {
        pitch = std::clamp(target, low, high);
    } else {
        // With a wheel off the ground the speed says little about the engine, so the pitch drifts
        // to half of high.
        pitch += (0.5f * high - pitch) * Smoothing(high, dt);
    }
}

// The gear serves as an index, clamped to the list: with four clips, gear 6 plays number 3. The
// shift sound goes with a change of clip, so gears that share the last clip change without it.
void CarController::ProceedEngineSound(int id)
{
    if (!vehicleSound || vehicleSound->EngineSounds.empty() || !EngineAudioSource)
        return;
    const int last = static_cast<int>(vehicleSound->EngineSounds.size()) - 1;
    const Ref<AudioClip> clip = vehicleSound->EngineSounds[static_cast<size_t>(std::clamp(id, 0, last))];
    if (EngineAudioSource->Clip() != clip) {
        if (PointSoundManager::HasInstance())
            PointSoundManager::Instance()->PlaySoundAtPoint(Position(), vehicleSound->GearShiftSound, 1);
        EngineAudioSource->SetClip(clip);
    }
    if (!EngineAudioSource->IsPlaying())
        EngineAudioSource->Play();
}

void CarController::BrakeEffect()
{
    if (!carSpecific)
        return;
    // Comparing with IsPlaying keeps the looped clip from being restarted in every step. Braking
    // at less than one gear's width of speed stays silent.
    if (BrakeAudioSource && isBraking != BrakeAudioSource->IsPlaying()) {
        if (std::abs(speed) > speedToNextGear && isBraking)
            BrakeAudioSource->Play();
        else
            BrakeAudioSource->Stop();
    }
    // Comes after the start above, so that a wheel in the air silences the brakes even in the step
    // that began them.
    if (!OnGround() && BrakeAudioSource)
        BrakeAudioSource->Stop();
    const auto& lights = carSpecific->Taillights;
    // The first lamp speaks for the whole set, which is switched only when the braking state
    // changes.
    if (!lights.empty() && lights.front() && lights.front()->IsActiveSelf() != isBraking) {
        for (const Ref<Object>& light : lights) {
            if (light)
                light->SetActive(isBraking);
        }
    }
}

void CarController::Particles(const Collision& collision)
{
    if (collision.contacts.empty() || !ScratchParticles || !PoolManager::HasInstance())
        return;
    const Vector3 n = collision.contacts.front().normal;
    const Vector3 v = collision.relativeVelocity;
    // The double cross product keeps the part of the velocity that runs along the surface: a
    // normal of (0, 1, 0) and a velocity of (4, -3, 0) give (4, 0, 0).
    Vector3 sliding = Cross(Cross(n, v), n);
    const float length = Length(sliding);
    sliding = length > 1e-5f ? sliding / length : Vector3{};
    const float s = Dot(sliding, v);
    const float vLength = Length(v);
    const Vector3 direction = vLength > 1e-5f ? v / vLength : Vector3{};
    // Sparks need a fast slide that runs more along the surface than into it. A velocity of (4,
    // -3, 0) slides at 4 with 4 / 5 = 0.8 and passes; (4, -6, 0) has 0.55 and doesn't. A head-on
    // hit has a zero slide and ends here.
    if (std::abs(s) <= minScratchVelocity || Dot(sliding, direction) <= normalizedImpactAngle)
        return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<Object> sparks =
        pool->GetFromPool(ScratchParticles, collision.contacts.front().point, LookRotation(sliding + v, {0, 1, 0}));
    if (sparks)
        pool->ReturnToPoolWithDelay(sparks, 1);
}

void CarController::Animate(Ref<Game::DrivableVehicle> drivableVehicle)
{
    if (carSpecific && carSpecific->CarAnimator && drivableVehicle && drivableVehicle->AnimateGetInOut) {
        // DeInit pulls the same trigger with this set to false, which is how the animator tells
        // getting in from getting out.
        carSpecific->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, true);
        carSpecific->CarAnimator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
    }
}

void CarController::DeInit(std::function<void()> callbackAfterDeInit)
{
    // Has to come before the wheels are cleared, since it brakes the ones in that list.
    StopVehicle(false);
    if (EngineAudioSource)
        EngineAudioSource->Stop();
    const Ref<Game::DrivableVehicle> body =
        MainRigidbody ? MainRigidbody->GetObject().GetComponent<Game::DrivableVehicle>() : DrivableVehicle;
    // Cleared ahead of any wait for the door, so OnStep and OnFrame no longer drive the car
    // meanwhile.
    IsInitialized = false;
    wheels.clear();
    steerWheels.clear();
    // The next car to get this controller from the pool must not inherit an engine that was
    // switched off.
    engineEnabled = true;
    if (carSpecific && carSpecific->CarAnimator && body && body->AnimateGetInOut) {
        carSpecific->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, false);
        carSpecific->CarAnimator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
        deInitAction = std::move(callbackAfterDeInit);
        CallAfter(carSpecific->GetOutAnimationTime, [this] { DeferredDeInit(); });
    } else {
        VehicleController::DeInit(std::move(callbackAfterDeInit));
    }
    inited = false;
}

void CarController::DeferredDeInit()
{
    // Emptying the field before the call means that code reached from the callback finds no action
    // left to run a second time.
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

void CarController::FinishPendingDeInit()
{
    if (!deInitAction)
        return;
    // The timer has to go first, or it would call DeferredDeInit again on a controller that may
    // already be back in its pool.
    CancelTimedCalls();
    DeferredDeInit();
}

// Brakes the wheels and lets the car roll out; inMoment takes away its velocity as well.
void CarController::StopVehicle(bool inMoment)
{
    if (inMoment && MainRigidbody)
        MainRigidbody->SetVelocity({});
    for (const Ref<WheelCollider>& wheel : wheels) {
        if (wheel)
            wheel->brakeTorque = BrakeTorque;
    }
    if (vehicleStatus && vehicleStatus->MainCollider && standartFrictionMaterial)
        vehicleStatus->MainCollider->material = standartFrictionMaterial;
}

bool CarController::EnabledToExit()
{
    // One wheel on the ground is enough. With none touching, or none listed after DeInit, the
    // answer is no.
    return std::ranges::any_of(wheels, [](const Ref<WheelCollider>& wheel) { return wheel && wheel->IsGrounded(); });
}

void CarController::Drowning()
{
    // Init sets this flag and DeInit clears it, so a released controller leaves the wheels and
    // sounds alone.
    if (!inited)
        return;
    VehicleController::Drowning();
    if (EngineAudioSource)
        EngineAudioSource->Stop();
    for (const Ref<WheelCollider>& wheel : wheels) {
        if (wheel)
            wheel->brakeTorque = BrakeTorque;
    }
}

} // namespace Game
