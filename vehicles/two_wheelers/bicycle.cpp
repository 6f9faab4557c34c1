/*
 * Carries the hero's bicycle ride from the sit-down to the fall or the dismount. BikeController
 * reads the controls each frame, charges stamina, then sets wheel torque, steering and brakes,
 * while BikeAnimatorController turns the same inputs into animator parameters, crank turns and
 * handlebar steering. The two share the `crashed` flag: mounting sets it, the sit-down routine
 * clears it, and a fall sets it again, so input counts only between those points. A hard knock on
 * the body reaches the controller, which swaps the rider for a ragdoll after a short wait. Hand
 * goals follow the handlebar of the model that shows during the ride.
 */
#include "vehicles/two_wheelers/bicycle.h"

#include "camera/controls/controls.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "items/stats/stats_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/two_wheelers/two_wheeler.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/wheels.h"

namespace Game {

REGISTER_CLASS(DrivableBike, DrivableTwoWheeler);
REGISTER_CLASS(BikeController, VehicleController);
REGISTER_CLASS(BikeAnimatorController, Component);
REGISTER_CLASS(BikeHandsOnBars, Component);

// ---------------------------------------------------------------- the body

void DrivableBike::Describe(TypeInfo<DrivableBike>& type)
{
    type.Field("metarig", &DrivableBike::metarig).Field("animator", &DrivableBike::animator);
}

// Uses the part of the relative velocity along the first contact's normal, so a scrape along a
// wall counts for little: a relative speed of 20 at 60 degrees to the normal counts as 10, under
// `DropSpeed`. Without contacts there is no normal to measure against.
void DrivableBike::OnCollisionEnter(const Collision& collision)
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->inVehicle || collision.contacts.empty())
        return;
    if (const Ref<BikeController> ridden = controller.As<BikeController>())
        ridden->DropFromSpeed(Dot(collision.relativeVelocity, collision.contacts.front().normal));
}

// ---------------------------------------------------------------- the hero's riding

void BikeController::Describe(TypeInfo<BikeController>& type)
{
    type.Field("EngineTorque", &BikeController::EngineTorque)
        .Field("MaxEngineRPM", &BikeController::MaxEngineRPM)
        .Field("MinEngineRPM", &BikeController::MinEngineRPM)
        .Field("SteerAngle", &BikeController::SteerAngle)
        .Field("Brake", &BikeController::Brake)
        .Property("Speed", &BikeController::Speed)
        .Property("maxSpeed", &BikeController::maxSpeed)
        .Property("MotorInput", &BikeController::MotorInput)
        .Property("steerInput", &BikeController::steerInput)
        .Property("crashed", &BikeController::crashed)
        .Property("reversing", &BikeController::reversing)
        .Property("brakingNow", &BikeController::brakingNow)
        .Property("RearTorque", [](BikeController& bike) {
            // Reads 0 until `Init` has found a rear wheel, so the property can be queried on a
            // parked bike.
            return bike.RearWheelCollider ? bike.RearWheelCollider->motorTorque : 0.0f;
        });
}

// The base call comes first because the steps after it use `MainRigidbody`. The rider's `Init`
// sets `crashed` on this controller, so the bike takes no pedalling or steering until the sit-down
// ends. A bike without a rigid body still looks for its wheels, under the vehicle's own object.
void BikeController::Init(Ref<Game::DrivableVehicle> drivableVehicle)
{
    VehicleController::Init(drivableVehicle);
    if (MainRigidbody)
        TwoWheeler::MountBody(*MainRigidbody, BikeMass, MaxAngularVelocity);
    mainDrivableVehicle = drivableVehicle;
    const Object& bodyObject = MainRigidbody ? MainRigidbody->GetObject() : drivableVehicle->GetObject();
    FindFrontAndRearWheels(bodyObject, FrontWheelCollider, RearWheelCollider);
    if (const Ref<BikeAnimatorController> rider = GetObject().GetComponent<BikeAnimatorController>())
        if (const Ref<DrivableBike> bike = drivableVehicle.As<DrivableBike>())
            rider->Init(bike->animator);
    maxSpeed = drivableVehicle->MaxSpeed * DriverBonus(StatsList::DrivingMaxSpeed);
    IsInitialized = true;
}

float BikeController::CalcSpeedKmh() const
{
    return TwoWheeler::ForwardSpeedKmh(MainRigidbody);
}

bool BikeController::AnyWheelGrounded() const
{
    return TwoWheeler::AnyGrounded(FrontWheelCollider, RearWheelCollider);
}

// The order matters: `ProceedStamina` may zero the `MotorInput` that `Inputs` has just read, and
// `Lean`, `Drive` and `Braking` must see the result. The checks here let those helpers use the
// wheels and the body without testing them again.
void BikeController::OnFrame()
{
    const float dt = Time::Delta();
    // A paused game refills nothing and pushes nothing.
    if (!FrontWheelCollider || !RearWheelCollider || !MainRigidbody || dt <= 0)
        return;
    Inputs();
    ProceedStamina(dt);
    Lean();
    Drive();
    Braking();
}

// While `crashed` is set, throttle and steering are forced to zero. That also silences leaning,
// since `Lean` needs a positive `MotorInput`.
void BikeController::Inputs()
{
    leanInput = ControlAxis(LeanAxisName);
    if (Controls::GetButtonDown(JumpAxisName))
        Jump();
    if (crashed) {
        MotorInput = 0;
        steerInput = 0;
        reversing = false;
        return;
    }
    MotorInput = ControlAxis(ThrottleAxeName);
    steerInput = ControlAxis(SteerAxeName);
    // Back input on a bike that still rolls forwards is not reversing; it becomes reversing once
    // the velocity in the bike's own frame points backwards.
    reversing = MotorInput < 0 && GetObject().InverseTransformDirection(MainRigidbody->Velocity()).z < 0;
}

// Forward pedalling costs `StaminaPerSecond` scaled by the frame time; otherwise the stat runs its
// own update. The charge comes before the cut-off, so holding the throttle at 10 stamina or less
// still costs but gives no drive. Reversing is neither charged nor cut off.
void BikeController::ProceedStamina(float dt)
{
    if (!player)
        return;
    CharacterStat& stamina = player->stats.stamina;
    if (MotorInput > 0)
        stamina.SetAmount(-dt * StaminaPerSecond);
    else
        stamina.DoFixedUpdate();
    if (stamina.Current <= MinStaminaToPedal && MotorInput > 0)
        MotorInput = 0;
}

// Pitches the bike about its right axis, and only while pedalling forwards. Input up to 0.3 either
// way is ignored; 0.5 gives a torque of 2500.
void BikeController::Lean()
{
    if (std::abs(leanInput) > 0.3f && MotorInput > 0)
        MainRigidbody->AddTorque(MainRigidbody->GetObject().Right() * (5000 * leanInput));
}

// Sets the rear torque by case: none above `maxSpeed`, forward input times `EngineTorque`
// otherwise, and a fifth of that in reverse. With the default 1500, full back input gives -300
// until the bike reaches 10 km/h backwards. The clamp turns back input into zero torque while the
// bike is not reversing, which leaves slowing down to `Braking`. `Speed` is refreshed here and
// read by the rider's animation.
void BikeController::Drive()
{
    Speed = CalcSpeedKmh();
    FrontWheelCollider->steerAngle = steerInput * SteerAngle;
    if (Speed > maxSpeed)
        RearWheelCollider->motorTorque = 0;
    else if (!reversing)
        RearWheelCollider->motorTorque = std::clamp(MotorInput, 0.0f, 1.0f) * EngineTorque;
    // The limit is on how fast it goes, whichever way.
    if (reversing)
        RearWheelCollider->motorTorque = std::abs(Speed) < ReverseSpeedLimit ? MotorInput * EngineTorque / 5 : 0;
}

void BikeController::Braking()
{
    brakingNow = TwoWheeler::ApplyBrakes(*FrontWheelCollider, *RearWheelCollider, MotorInput, reversing, Brake);
}

// Needs the rear wheel on the ground, so the bike cannot hop again in mid-air. The stamina price
// is charged without a minimum; a bike without a player hops for free.
void BikeController::Jump()
{
    if (!TwoWheeler::Grounded(RearWheelCollider))
        return;
    if (player)
        player->stats.stamina.SetAmount(-StaminaPerJump);
    MainRigidbody->AddForce({0, jumpForce, 0});
}

// Wipes the roll after the frame's other updates while a wheel touches the ground, which keeps the
// ridden bike upright. Pitch and yaw stay, and in the air the roll is left alone.
void BikeController::OnLateFrame()
{
    if (!MainRigidbody || !AnyWheelGrounded() || Time::Delta() <= 0)
        return;
    Object& body = MainRigidbody->GetObject();
    const Vector3 euler = body.EulerAngles();
    body.SetEulerAngles({euler.x, euler.y, 0});
}

// On the ground a knock of 14.8 or more, in either direction, throws the rider; in the air any
// knock does. So 10 is ridden out on the road but not during a jump.
void BikeController::DropFromSpeed(float relativeSpeed)
{
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded())
        DropFrom();
}

void BikeController::DropFrom()
{
    StartRoutine(DropFromDelay());
}

// Blocks input at once, then waits `DropFromTimeOut`. The ride may end during that wait, so
// `IsInitialized` and the rider are checked afterwards.
Routine BikeController::DropFromDelay()
{
    crashed = true;
    co_await Seconds(DropFromTimeOut);
    if (!IsInitialized)
        co_return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<Game::Player> rider = interactions ? interactions->Player() : nullptr;
    if (!rider)
        co_return;
    Object& riderObject = rider->GetObject();
    // Set while the rider is still attached, so the 2 units go along the parent's up; after
    // `SetParent` the same call would place him near the world's origin.
    riderObject.SetLocalPosition({0, DropFromOffsetRate, 0});
    // Up below 0.4 means a tilt of more than about 66 degrees. A local lift then points largely
    // sideways, so 2 more units are added along the world's vertical.
    if (GetObject().Up().y < 0.4f)
        riderObject.SetPosition(riderObject.Position() + Vector3{0, DropFromOffsetRate, 0});
    riderObject.SetParent({});
    interactions->SwitchSkeletons(false, false);
    rider->ResetRotation();
    Ref<Object> ragdoll;
    rider->ReplaceOnRagdoll(true, ragdoll, false);
    if (MainRigidbody)
        MainRigidbody->FreezeRotation(FrozenAxes::None);
    // The ragdoll may be missing. When there is one, its roll is cleared, with pitch and yaw kept.
    if (ragdoll) {
        const Vector3 euler = ragdoll->EulerAngles();
        ragdoll->SetEulerAngles({euler.x, euler.y, 0});
    }
    interactions->GetOutFromVehicle(true);
}

// Frees the body's rotation and releases the wheels before the base call, which comes last and
// takes the callback.
void BikeController::DeInit(std::function<void()> callbackAfterDeInit)
{
    if (MainRigidbody)
        MainRigidbody->FreezeRotation(FrozenAxes::None);
    MotorInput = 0;
    TwoWheeler::Dismount(*this, FrontWheelCollider, RearWheelCollider, Brake);
    mainDrivableVehicle = {};
    if (const Ref<BikeAnimatorController> rider = GetObject().GetComponent<BikeAnimatorController>())
        rider->DeInit();
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

// ---------------------------------------------------------------- the rider's animation

void BikeAnimatorController::Describe(TypeInfo<BikeAnimatorController>& type)
{
    type.Field("TimeToSit", &BikeAnimatorController::TimeToSit)
        .Property("sit", &BikeAnimatorController::sit)
        .Property("isTweaking", &BikeAnimatorController::isTweaking);
}

// Holds `crashed` from mounting until `Sitting` clears it.
void BikeAnimatorController::Init(Ref<Platform::Animator> anim)
{
    tweakingTimer = 0;
    playerInteractionsManager = PlayerInteractionsManager::Instance();
    bikeController = GetObject().GetComponent<BikeController>();
    // No pedalling until the rider sits.
    if (bikeController)
        bikeController->crashed = true;
    animator = std::move(anim);
    if (animator)
        animator->SetEnabled(true);
}

// Clearing `sit` lets the next ride start `Sitting` again, and clearing `isTweaking` stops a
// skeleton blend that was still running.
void BikeAnimatorController::DeInit()
{
    if (animator) {
        animator->Rebind();
        animator->SetEnabled(false);
    }
    sit = false;
    isTweaking = false;
}

// `sit` works as a latch, so the sit-down routine starts once a ride, on the first frame the
// manager reports the hero in the vehicle.
void BikeAnimatorController::OnFrame()
{
    if (!animator || !bikeController)
        return;
    if (playerInteractionsManager && playerInteractionsManager->inVehicle && !sit) {
        sit = true;
        StartRoutine(Sitting());
    }
    // Maps steering from -1..1 to 0..1: straight ahead is 0.5. `TurnHandlebar` uses the same
    // scale, which keeps hands and handlebar together.
    SetSteerAnimationState((bikeController->steerInput + 1) / 2);
    // The cast cuts towards zero, so 0.7 gives 0 and only full input gives 1 or -1.
    SetDirectionAnimationState(static_cast<int>(bikeController->MotorInput));
    // Scales to `maxAnimatorSpid`: 90 km/h of 180 gives 2. A top speed of zero would divide by
    // zero, so it gives 0.
    SetSpeedAnimationState(
        bikeController->maxSpeed > 0 ? bikeController->Speed * maxAnimatorSpid / bikeController->maxSpeed : 0);
    SetReversAnimationState(bikeController->reversing);
    TurnCranks();
    TurnHandlebar();
}

void BikeAnimatorController::TurnHandlebar()
{
    // The model's own graph blends the handlebar and the fork between full left and full right, as the rider's does
    // his pose.
    const Ref<Game::VehicleSpecific> model = bikeController->VehicleSpecific;
    if (const Ref<Platform::Animator> steering =
            model ? model->GetObject().GetComponent<Platform::Animator>() : nullptr)
        steering->SetFloat("Steer", (bikeController->steerInput + 1) / 2);
}

// The whole part of `normalizedTime` counts finished laps and is dropped: 2.25 leaves 0.25, a
// crank angle of 90 degrees. Each child of the bike that has cranks gets the angle.
void BikeAnimatorController::TurnCranks()
{
    // The cranks go round with the rider's feet: one turn for each lap of the pedalling.
    const StateInfo state = animator->CurrentState();
    if (!state.IsName(PedallingState))
        return;
    const float phase = state.normalizedTime - std::floor(state.normalizedTime);
    const Ref<Object> bike = animator->GetObject().Parent();
    if (!bike)
        return;
    for (const Ref<Object>& part : bike->Children()) {
        if (const Ref<Object> cranks = part->FindDescendant(CranksName))
            cranks->SetLocalEulerAngles({phase * 360, 0, 0});
    }
}

void BikeHandsOnBars::Describe(TypeInfo<BikeHandsOnBars>& type)
{
    type.Field("LeftGrip", &BikeHandsOnBars::LeftGrip)
        .Field("RightGrip", &BikeHandsOnBars::RightGrip)
        .Property("Handlebar", &BikeHandsOnBars::Handlebar)
        .Property("LeftGripInWorld", &BikeHandsOnBars::LeftGripInWorld)
        .Property("RightGripInWorld", &BikeHandsOnBars::RightGripInWorld);
}

Ref<Object> BikeHandsOnBars::Handlebar() const
{
    // The handlebar belongs to the model that shows while the bicycle is ridden, which is taken anew for each ride; the
    // parked bicycle's model keeps its own straight.
    if (handlebar && handlebar->IsActive())
        return handlebar;
    // A handlebar that is gone or hidden belongs to an earlier ride, so it is forgotten before the
    // search. The seat itself and the parked model are skipped, and the first active handlebar
    // found is kept for later calls.
    handlebar = nullptr;
    const Ref<Object> bike = GetObject().Parent();
    const Ref<DrivableVehicle> vehicle = bike ? bike->GetComponent<DrivableVehicle>() : nullptr;
    if (!vehicle)
        return nullptr;
    for (const Ref<Object>& part : bike->Children()) {
        if (part.Get() == &GetObject() || part == vehicle->SimpleModel)
            continue;
        if (const Ref<Object> bar = part->FindDescendant(BikeAnimatorController::HandlebarName); bar && bar->IsActive())
            return handlebar = bar;
    }
    return nullptr;
}

// Gives the zero vector when there is no handlebar, so callers who need to tell the difference
// should ask `Handlebar` first.
Vector3 BikeHandsOnBars::LeftGripInWorld() const
{
    const Ref<Object> bar = Handlebar();
    return bar ? bar->TransformPoint(LeftGrip) : Vector3{};
}

Vector3 BikeHandsOnBars::RightGripInWorld() const
{
    const Ref<Object> bar = Handlebar();
    return bar ? bar->TransformPoint(RightGrip) : Vector3{};
}

// Without a ridden handlebar the goals stay untouched and the animation keeps the hands.
void BikeHandsOnBars::OnIk(Platform::IkGoals& goals)
{
    const Ref<Object> bar = Handlebar();
    if (!bar)
        return;
    // Works in the handlebar's frame, with `side` mirroring the elbow. The default left grip
    // (-0.285, 0.146, 0.003) gets its elbow hint at (-0.585, -0.054, -0.497).
    const auto hold = [&bar](Platform::HandGoal& hand, Vector3 grip, float side) {
        hand.position = bar->TransformPoint(grip);
        hand.positionWeight = 1;
        // The elbows bend out and back, as a rider's do.
        hand.elbowHint = bar->TransformPoint(grip + Vector3{side * 0.3f, -0.2f, -0.5f});
        hand.elbowWeight = 1;
    };
    hold(goals.leftHand, LeftGrip, -1);
    hold(goals.rightHand, RightGrip, 1);
}

// The first wait outlasts the skeleton blend in `OnLateFrame` by about two frames: at 60 frames a
// second it is about 0.33 s against 0.3. "Enter" therefore comes after the skeletons are switched,
// and riding is allowed once "Sit" is set.
Routine BikeAnimatorController::Sitting()
{
    isTweaking = true;
    co_await Seconds(2 * Time::Delta() + tweakingTimeout);
    SetEnterAnimationState(true);
    co_await Seconds(TimeToSit);
    SetSitAnimationState(true);
    if (bikeController)
        bikeController->crashed = false;
}

// Blends in the late step until `tweakingTimeout`, then switches skeletons and resets the timer.
// Missing hips skip the blend but not the timer, so the switch still happens.
void BikeAnimatorController::OnLateFrame()
{
    if (!isTweaking || !playerInteractionsManager)
        return;
    tweakingTimer += Time::Delta();
    const Ref<Object> hips = playerInteractionsManager->CharacterHips();
    const Ref<Object> driverHips = playerInteractionsManager->DriverHips();
    if (hips && driverHips)
        playerInteractionsManager->TweakingSkeleton(*hips, *driverHips, tweakingTimer);
    if (tweakingTimer >= tweakingTimeout) {
        playerInteractionsManager->SwitchSkeletons(true, true);
        tweakingTimer = 0;
        isTweaking = false;
    }
}

void BikeAnimatorController::SetSteerAnimationState(float value)
{
    animator->SetFloat("Steer", value);
}

void BikeAnimatorController::SetDirectionAnimationState(int value)
{
    animator->SetInteger("Direction", value);
}

// Runs up to 4 at top speed and goes negative when the bike rolls backwards.
void BikeAnimatorController::SetSpeedAnimationState(float value)
{
    animator->SetFloat("Speed", value);
}

void BikeAnimatorController::SetReversAnimationState(bool value)
{
    animator->SetBool("Revers", value);
}

void BikeAnimatorController::SetSitAnimationState(bool value)
{
    animator->SetBool("Sit", value);
}

void BikeAnimatorController::SetEnterAnimationState(bool value)
{
    animator->SetBool("Enter", value);
}

} // namespace Game
