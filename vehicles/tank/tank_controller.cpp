/*
 * Drives the tank from two stick axes and shows the result on its wheels, tracks, sound and
 * effects. Init copies the parts from the DrivableTank; OnStep then turns the gears, applies
 * torque and brakes, reads the sticks and updates sound and effects. Motor and Brakes run before
 * Inputs, so they act on the sticks, speed and reversing flag of the step before. OnFrame places
 * wheel models and track bones and scrolls the track textures, using one angle list per side that
 * AnimateSide advances. DisableEngine and DeInit stop the engine sound and return the pooled
 * effects.
 */
#include "vehicles/tank/tank_controller.h"

#include "camera/controls/controls.h"
#include "core/pools/pool_manager.h"
#include "core/sound/sound_manager.h"
#include "items/stats/stats_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/renderer.h"
#include "vehicles/tank/drivable_tank.h"

namespace Game {

REGISTER_CLASS(TankController, VehicleController);

void TankController::Describe(TypeInfo<TankController>& type)
{
    type.Field("TrackOffset", &TankController::TrackOffset)
        .Field("TrackScrollSpeedMultipler", &TankController::TrackScrollSpeedMultipler)
        .Field("EngineTorqueCurve", &TankController::EngineTorqueCurve)
        .Field("EngineTorque", &TankController::EngineTorque)
        .Field("BrakeTorque", &TankController::BrakeTorque)
        .Field("MinEngineRPM", &TankController::MinEngineRPM)
        .Field("MaxEngineRPM", &TankController::MaxEngineRPM)
        .Field("MaxSpeed", &TankController::MaxSpeed)
        .Field("SteerTorque", &TankController::SteerTorque)
        .Field("EngineRunningAudioSource", &TankController::EngineRunningAudioSource)
        .Field("EngineRunningAudioClip", &TankController::EngineRunningAudioClip)
        .Field("WheelSlipPrefab", &TankController::WheelSlipPrefab)
        .Field("NormalExhaustGas", &TankController::NormalExhaustGas)
        .Field("HeavyExhaustGas", &TankController::HeavyExhaustGas)
        .Property("Speed", &TankController::speed)
        .Property("EngineRPM", &TankController::engineRPM)
        .Property("Reversing", &TankController::reversing)
        .Property("EngineVolume",
                  [](TankController& tank) {
                      return tank.EngineRunningAudioSource ? tank.EngineRunningAudioSource->volume : 0.0f;
                  })
        .Property("EngineLoopPlaying",
                  [](TankController& tank) {
                      return tank.EngineRunningAudioSource && tank.EngineRunningAudioSource->IsPlaying();
                  })
        .Property("TrackAngle", [](TankController& tank) {
            return tank.rotationValueLeft.empty() ? 0.0f : tank.rotationValueLeft[tank.rotationValueLeft.size() / 2];
        });
}

namespace {

float ReadAxis(std::string_view name)
{
    return std::clamp(Controls::GetAxis(name), -1.0f, 1.0f);
}

/// A side's "middle" wheel angle, which every wheel, gear and track of that side shows.
float MiddleAngle(const std::vector<float>& angles)
{
    return angles.empty() ? 0 : angles[angles.size() / 2];
}

void PlayWithChildren(const Ref<Object>& effect, bool play)
{
    if (!effect)
        return;
    for (const Ref<ParticleSystem>& particles : effect->GetComponentsInChildren<ParticleSystem>()) {
        if (play)
            particles->Play();
        else if (particles->IsEmitting())
            particles->Stop();
    }
}

/// Hangs a pooled effect on `parent` at its origin.
Ref<Object> HangEffect(const Ref<Object>& prefab, Object& parent)
{
    if (!prefab || !PoolManager::HasInstance())
        return {};
    const Ref<Object> effect = PoolManager::Instance()->GetFromPool(prefab);
    if (effect) {
        effect->SetParent(parent);
        effect->SetLocalPose({}, noRotation);
    }
    return effect;
}

} // namespace

TankController::TankController()
{
    VehicleType = Game::VehicleType::Tank;
}

void TankController::Init(Ref<Game::DrivableVehicle> vehicle)
{
    engineEnabled = true;
    VehicleController::Init(vehicle);
    currentVolume = SoundManager::Instance().GetSoundValue();
    if (!listensToVolume) {
        // Once for the pooled controller's life; it only matters while in use.
        SoundManager::Instance().AddValueChangeByType(SoundManager::SoundType::GameSound, this,
                                                      [this](float value) { OnSoundVolume(value); });
        listensToVolume = true;
    }
    if (EngineRunningAudioSource) {
        EngineRunningAudioSource->SetClip(EngineRunningAudioClip);
        EngineRunningAudioSource->loop = true;
        EngineRunningAudioSource->volume = currentVolume;
        EngineRunningAudioSource->Play();
    }
    // The parts are copied before SetUpEffects, which needs the exhaust point and the wheel lists.
    if (const Ref<DrivableTank> tank = vehicle.As<DrivableTank>()) {
        wheelTransformLeft = tank->WheelTransformLeft;
        wheelTransformsRight = tank->WheelTransformsRight;
        wheelCollidersLeft = tank->WheelCollidersLeft;
        wheelCollidersRight = tank->WheelCollidersRight;
        gearsLeft = tank->UselessGearTransformsLeft;
        gearsRight = tank->UselessGearTransformsRight;
        trackBonesLeft = tank->TrackBoneTransformsLeft;
        trackBonesRight = tank->TrackBoneTransformsRight;
        trackLeft = tank->TrackObjectLeft;
        trackRight = tank->TrackObjectRight;
        exhaustGasPoint = tank->ExhaustGasPoint;
    }
    // Replaces the configured MaxSpeed with the vehicle's own, scaled by the driver's bonus: 80
    // with a factor of 1.1 gives 88.
    MaxSpeed = vehicle->MaxSpeed * DriverBonus(StatsList::DrivingMaxSpeed);
    SetUpEffects();
    if (MainRigidbody)
        MainRigidbody->maxAngularVelocity = MaxAngularVelocity;
    // One angle per collider, starting at 0, so a reused controller doesn't carry over the wheel
    // turn of its last tank.
    rotationValueLeft.assign(wheelCollidersLeft.size(), 0);
    rotationValueRight.assign(wheelCollidersRight.size(), 0);
    acceleration = lastVelocity = 0;
    motorInput = steerInput = 0;
}

void TankController::OnSoundVolume(float value)
{
    if (IsInitialized)
        currentVolume = SoundManager::Instance().GetSoundValue() * value;
}

void TankController::SetUpEffects()
{
    if (exhaustGasPoint) {
        initedHeavyExhaustGas = HangEffect(HeavyExhaustGas, *exhaustGasPoint);
        initedNormalExhaustGas = HangEffect(NormalExhaustGas, *exhaustGasPoint);
    }
    // Left wheels come first, so the front wheel that Inputs and Brakes read is the first left one
    // whenever that side has wheels.
    allWheelColliders = wheelCollidersLeft;
    allWheelColliders.insert(allWheelColliders.end(), wheelCollidersRight.begin(), wheelCollidersRight.end());
    if (!WheelSlipPrefab)
        return;
    for (const Ref<WheelCollider>& wheel : allWheelColliders) {
        const Ref<Object> dust = HangEffect(WheelSlipPrefab, wheel->GetObject());
        if (dust)
            wheelParticles.push_back(dust);
    }
}

void TankController::ReturnEffects()
{
    if (PoolManager::HasInstance()) {
        PoolManager& pools = *PoolManager::Instance();
        for (const Ref<Object>& effect : {initedNormalExhaustGas, initedHeavyExhaustGas})
            if (effect)
                pools.ReturnToPool(effect);
        for (const Ref<Object>& dust : wheelParticles)
            if (dust)
                pools.ReturnToPool(dust);
    }
    // The handles are dropped even without a pool. A second call, as when DeInit follows
    // DisableEngine, then finds nothing to return twice.
    wheelParticles.clear();
    initedNormalExhaustGas = {};
    initedHeavyExhaustGas = {};
}

void TankController::OnStep()
{
    VehicleController::OnStep();
    // With the engine off nothing below runs, so the brake torque set by Drowning or DeInit isn't
    // overwritten by Brakes.
    if (!IsInitialized || !engineEnabled)
        return;
    AnimateGears(gearsRight, wheelCollidersRight, rotationValueRight);
    AnimateGears(gearsLeft, wheelCollidersLeft, rotationValueLeft);
    Motor();
    Brakes();
    Inputs();
    Audio();
    Effects();
}

void TankController::AnimateGears(const std::vector<Ref<Object>>& gears,
                                  const std::vector<Ref<WheelCollider>>& colliders, const std::vector<float>& angles)
{
    const float middle = MiddleAngle(angles);
    for (size_t i = 0; i < gears.size() && i < colliders.size(); ++i) {
        // The gears only turn and are never moved: collider orientation first, then the shared
        // middle angle about X and the steering angle about Y.
        if (gears[i] && colliders[i])
            gears[i]->SetRotation(colliders[i]->GetObject().Rotation() * Euler(middle, colliders[i]->steerAngle, 0));
    }
}

void TankController::Inputs()
{
    motorInput = ReadAxis(ThrottleAxeName);
    steerInput = ReadAxis(SteerAxeName);
    const float firstRpm = allWheelColliders.empty() ? 0 : allWheelColliders.front()->Rpm();
    // Pulling back counts as reversing only while the first wheel is below 50 rpm; above that,
    // Brakes slows the tank first.
    reversing = motorInput < 0 && firstRpm < SpeedToReversing;
    const float leftRpm = wheelCollidersLeft.empty() ? 0 : wheelCollidersLeft.front()->Rpm();
    const float rightRpm = wheelCollidersRight.empty() ? 0 : wheelCollidersRight.front()->Rpm();
    // Rolling backwards, the sticks steer the way the driver looks.
    if (leftRpm < MoveDownRpm && rightRpm < MoveDownRpm && !reversing)
        steerInput = -steerInput;
    if (!MainRigidbody)
        return;
    // Body speed times 3 is the unit MaxSpeed, ReverseMaxSpeed and the brake, dust and exhaust
    // thresholds are compared in: a body speed of 10 reads as 30.
    speed = Length(MainRigidbody->Velocity()) * ToShowSpeedMultipler;
    const float dt = Time::Delta();
    const float forward = Dot(MainRigidbody->Velocity(), MainRigidbody->GetObject().Forward());
    acceleration = (forward - lastVelocity) / dt;
    lastVelocity = forward;
    // Only gaining forward speed adds drag. Going from 4 to 4.1 in a step of 0.02 is an
    // acceleration of 5 and gives drag 0.5; from 10 upwards it stays at 1, and slowing down gives
    // 0.
    MainRigidbody->drag = std::clamp(acceleration / AccelerationReducer, 0.0f, 1.0f);
    // The two sides are summed with their signs, so wheels turning in opposite directions cancel
    // out. With the default limits, 100 rpm on both gives 1000 + 200 * 5 = 2000, while 100 and
    // -100 give the idle 1000.
    engineRPM =
        std::clamp(MinEngineRPM + std::abs(leftRpm + rightRpm) * EngineRpmMultipler, MinEngineRPM, MaxEngineRPM);
}

void TankController::Motor()
{
    // Over the limit every wheel loses its drive, and the early return skips the turning help as
    // well.
    if (speed > MaxSpeed) {
        for (const Ref<WheelCollider>& wheel : allWheelColliders)
            wheel->motorTorque = 0;
        return;
    }
    const float curve = EngineTorqueCurve.keys.empty() ? 1 : EngineTorqueCurve.Evaluate(speed);
    const auto drive = [&](const std::vector<Ref<WheelCollider>>& side, float sideSign) {
        for (const Ref<WheelCollider>& wheel : side) {
            // In reverse both sides get the same torque, negative because motorInput is, so
            // steering comes only from the turning torque added further down.
            if (reversing) {
                wheel->motorTorque = speed < ReverseMaxSpeed ? motorInput * EngineTorque : 0;
                continue;
            }
            // A wheel in the air or already spinning too fast gets no torque, in either direction.
            if (!wheel->IsGrounded() || std::abs(wheel->Rpm()) >= MaxWheelRpm) {
                wheel->motorTorque = 0;
                continue;
            }
            // Full throttle with full right stick gives the left side 1 and the right side 0. No
            // throttle with full right stick gives 1 and -1, so the tank turns on the spot.
            // Pulling back counts as no throttle here, which leaves the slowing to Brakes.
            const float share = std::clamp(
                std::clamp(motorInput, 0.0f, 1.0f) + std::clamp(steerInput * sideSign, -1.0f, 1.0f), -1.0f, 1.0f);
            wheel->motorTorque = share * EngineTorque * curve;
        }
    };
    drive(wheelCollidersLeft, 1);
    drive(wheelCollidersRight, -1);
    const auto thirdGrounded = [](const std::vector<Ref<WheelCollider>>& side) {
        // The third wheel speaks for its side; a side with fewer than three wheels never counts as
        // grounded.
        return side.size() > 2 && side[2]->IsGrounded();
    };
    // The help needs ground under either side and stops once the hull yaws at 1 or faster, so it
    // can't wind up a spin.
    if (MainRigidbody && (thirdGrounded(wheelCollidersLeft) || thirdGrounded(wheelCollidersRight)) &&
        std::abs(MainRigidbody->AngularVelocity().y) < 1) {
        // Inputs leaves steerInput unflipped while reversing, so the turn is mirrored here
        // instead.
        const float sign = reversing ? -1.0f : 1.0f;
        MainRigidbody->AddRelativeTorque(Axis::up * steerInput * SteerTorque * sign, ForceMode::Acceleration);
    }
}

void TankController::Brakes()
{
    const float firstRpm = allWheelColliders.empty() ? 0 : allWheelColliders.front()->Rpm();
    float brake = 0;
    // Pulling back with the first wheel above 50 rpm brakes in proportion to the stick: half back
    // gives 125 of the default 250. Any other throttle releases the brakes. With the throttle at
    // 0, a slow tank that isn't steering is held with a fifth of the torque, 50 by default.
    if (motorInput != 0)
        brake = motorInput < -0.1f && firstRpm > MinSpeedToHardBrake ? BrakeTorque * std::abs(motorInput) : 0;
    else if (speed < SmoothBrakeSpeed && std::abs(steerInput) < 0.1f)
        brake = BrakeTorque / SmoothBrakeTorqueReducer;
    SetAllBrakes(brake);
}

void TankController::SetAllBrakes(float torque)
{
    for (const Ref<WheelCollider>& wheel : allWheelColliders)
        wheel->brakeTorque = torque;
}

void TankController::Audio()
{
    if (!EngineRunningAudioSource)
        return;
    // Pitch and volume close this share of the gap to their targets each step, 0.04 for a step of
    // 0.02. The cap at 1 stops them overshooting when a step lasts longer than half a second.
    const float k = std::clamp(2 * Time::Delta(), 0.0f, 1.0f);
    const float stick = std::clamp(motorInput, 0.0f, 1.0f) + std::min(std::abs(steerInput), 0.5f);
    // With the default limits, idling gives (1000 - 667) / 6000 + 0.35, about 0.41, and so a
    // target pitch of about 0.64. At 5000 rpm with full throttle p passes 1 and is clamped, which
    // gives pitch 1.
    const float p = (engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM) + std::clamp(stick, 0.35f, 0.85f);
    const float pitchTarget = p < 0 ? 0.4f : 0.4f + 0.6f * std::clamp(p, 0.0f, 1.0f);
    AudioSource& source = *EngineRunningAudioSource;
    source.pitch += (pitchTarget - source.pitch) * k;
    const float loudness = std::min(std::abs(motorInput), 1.0f) + std::min(std::abs(steerInput), 1.0f);
    // Resting sticks aim for 35 percent of the current volume, full sticks for 85 percent.
    const float volumeTarget = currentVolume * std::clamp(loudness, 0.35f, 0.85f);
    source.volume += (volumeTarget - source.volume) * k;
}

void TankController::Effects()
{
    for (size_t i = 0; i < wheelParticles.size() && i < allWheelColliders.size(); ++i)
        PlayWithChildren(wheelParticles[i], speed > SmokeInitMinSpeed && allWheelColliders[i]->IsGrounded());
    // The two exhausts are switched independently, so both run while the tank pulls away from a
    // standstill.
    PlayWithChildren(initedNormalExhaustGas, speed < NormalExhaustMaxSpeed);
    PlayWithChildren(initedHeavyExhaustGas, std::abs(motorInput) > 0.1f || std::abs(steerInput) > 0.1f);
}

void TankController::OnFrame()
{
    // engineEnabled isn't tested, so wheels and tracks still follow the ground after the engine is
    // switched off.
    if (!IsInitialized)
        return;
    AnimateSide(wheelTransformsRight, wheelCollidersRight, trackBonesRight, rotationValueRight);
    AnimateSide(wheelTransformLeft, wheelCollidersLeft, trackBonesLeft, rotationValueLeft);
    ScrollTrack(trackLeft, rotationValueLeft);
    ScrollTrack(trackRight, rotationValueRight);
}

void TankController::AnimateSide(const std::vector<Ref<Object>>& wheelModels,
                                 const std::vector<Ref<WheelCollider>>& colliders,
                                 const std::vector<Ref<Object>>& bones, std::vector<float>& angles)
{
    const float scale = DrivableVehicle ? DrivableVehicle->GetObject().Scale().y : 1;
    const float middle = MiddleAngle(angles);
    const float dt = Time::Delta();
    for (size_t i = 0; i < wheelModels.size() && i < colliders.size(); ++i) {
        const Ref<WheelCollider>& wheel = colliders[i];
        if (!wheelModels[i] || !wheel)
            continue;
        const Object& hub = wheel->GetObject();
        const Vector3 centre = hub.TransformPoint(wheel->center);
        const Vector3 up = hub.Up();
        const Ref<Object> bone = i < bones.size() ? bones[i] : Ref<Object>{};
        // On the ground the wheel model sits one radius above the contact point, and the bone sits
        // TrackOffset above it.
        if (const auto& ground = wheel->GroundHit()) {
            wheelModels[i]->SetPosition(ground->point + up * wheel->radius * scale);
            if (bone)
                bone->SetPosition(ground->point + up * TrackOffset * scale);
        } else {
            // In the air the wheel hangs at the full suspension distance, and the bone keeps its
            // offset from the wheel's lowest point. With distance 0.3, radius 0.4, TrackOffset 0.1
            // and scale 1 it lies 0.6 below the centre.
            wheelModels[i]->SetPosition(centre - up * wheel->suspensionDistance * scale);
            if (bone)
                bone->SetPosition(centre - up * (wheel->suspensionDistance + wheel->radius - TrackOffset) * scale);
        }
        wheelModels[i]->SetRotation(hub.Rotation() * Euler(middle, 0, 0));
        // At 60 rpm a step of 0.02 seconds adds 7.2 degrees. The sum is left unwrapped, since
        // going back to 0 at 360 would make the track texture jump.
        if (i < angles.size())
            angles[i] += wheel->Rpm() * RpmMultipler * dt;
    }
}

void TankController::ScrollTrack(const Ref<Renderer>& track, const std::vector<float>& angles) const
{
    if (!track)
        return;
    // With a multiplier of 1, 500 degrees shift the texture by 0.5.
    const Vector2 offset{MiddleAngle(angles) / OffsetReducer * TrackScrollSpeedMultipler, 0};
    track->overrides.SetTextureOffset("_MainTex", offset);
    track->overrides.SetTextureOffset("_BumpMap", offset);
}

void TankController::Drowning()
{
    DisableEngine();
    SetAllBrakes(BrakeTorque);
}

void TankController::DisableEngine()
{
    VehicleController::DisableEngine();
    ReturnEffects();
    if (EngineRunningAudioSource)
        EngineRunningAudioSource->Stop();
    engineEnabled = false;
}

void TankController::DeInit(std::function<void()> callbackAfterDeInit)
{
    engineEnabled = false;
    VehicleController::DeInit(std::move(callbackAfterDeInit));
    if (EngineRunningAudioSource)
        EngineRunningAudioSource->Stop();
    ReturnEffects();
    // The default torque becomes 2500 here, so the tank left behind is held much harder than by
    // braking on the move.
    SetAllBrakes(BrakeTorque * DeInitBrakeMultipler);
}

} // namespace Game
