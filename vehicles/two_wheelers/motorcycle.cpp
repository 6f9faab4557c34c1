/*
 * Runs motorbikes for the hero and for dummy drivers: the body, the rider's arm poses and the
 * hero's controller. The body freezes its roll while someone rides, and the controller then sets
 * the roll itself after each frame, from the steering and the speed. Each frame goes from input
 * through torque and gears to braking, while pitching runs in the physics step. A collision or a
 * hit on a dummy driver turns the rider into a ragdoll and frees the roll again. The arm
 * controller blends captured poses by the handlebar's yaw, once the hero's bones are linked to it.
 */
#include "vehicles/two_wheelers/motorcycle.h"

#include "camera/controls/controls.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "city/npc/statuses/base_status_npc.h"
#include "core/pools/pool_manager.h"
#include "items/equipping/stuff_helper.h"
#include "items/stats/stats_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/pursuit/dummy_driver.h"
#include "vehicles/two_wheelers/two_wheeler.h"
#include "vehicles/vehicle_status.h"
#include "vehicles/wheels.h"

namespace Game {

REGISTER_CLASS(DrivableMotorcycle, DrivableTwoWheeler);
REGISTER_CLASS(MotorcicleHandsPositionController, Component);
REGISTER_CLASS(MotorcycleSpecific, CarSpecific);
REGISTER_CLASS(MotorcycleController, CarController);

namespace {

/// Euler angles with the roll moved towards `target` along the shorter arc.
Vector3 RollTowards(Vector3 euler, float target, float fraction)
{
    // The clamp stops a long frame from overshooting: a fraction of 15 * 0.1 = 1.5 becomes 1 and
    // lands on the target.
    return {euler.x, euler.y, LerpAngle(euler.z, target, std::clamp(fraction, 0.0f, 1.0f))};
}

} // namespace

// ---------------------------------------------------------------- the body

void DrivableMotorcycle::Describe(TypeInfo<DrivableMotorcycle>& type)
{
    type.Method("ConstraintsSetup", &DrivableMotorcycle::ConstraintsSetup);
}

void DrivableMotorcycle::Init()
{
    // The bike sets itself up without the base checks; its water sensor is linked in the template.
    RestoreTemplateSubstrate();
    if (const Ref<VehicleStatus> status = GetVehicleStatus())
        status->Initialization(true, true);
    ChangeColor(m_Renderers);
    // A bike that goes back to the pool must not keep the frozen roll of its last ride, so its
    // inertia and constraints are reset before it is returned.
    if (PoolManager::HasInstance())
        PoolManager::Instance()->AddBeforeReturnEvent(GetObject(), this, [this] {
            CalculateInertiaTensor();
            ConstraintsSetup(false);
        });
    // The rotation is freed while the centre of mass is set and then put back as it was found, so
    // `Init` does not change whether the roll is frozen.
    if (const Ref<RigidBody> body = MainRigidbody()) {
        const FrozenAxes frozen = body->FrozenRotation();
        body->FreezeRotation(FrozenAxes::None);
        ApplyCenterOfMass(VehiclePoints.CenterOfMass);
        body->FreezeRotation(frozen);
    }
    if (WaterSensor)
        WaterSensor->Init();
}

// Refuses entry only when the bike is deep in water and its sensor confirms it; a bike without a
// sensor can be entered.
bool DrivableMotorcycle::IsAbleToEnter() const
{
    return !(DeepInWater && WaterSensor && WaterSensor->InWater());
}

// Freezing Z keeps physics from tipping a ridden bike over; a free one may fall on its side.
void DrivableMotorcycle::ConstraintsSetup(bool isIn)
{
    if (const Ref<RigidBody> body = MainRigidbody())
        body->FreezeRotation(isIn ? FrozenAxes::Z : FrozenAxes::None);
}

// The roll is frozen last, after the base has seated the driver and the centre of mass is set.
void DrivableMotorcycle::Drive(Ref<Player> driver)
{
    DrivableTwoWheeler::Drive(driver);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ConstraintsSetup(true);
}

// Inactive wheels are included, so a wheel that is switched on later does not still hold drive
// torque. The brake torque keeps the bike from rolling away once its velocity is cleared.
void DrivableMotorcycle::StopVehicle()
{
    for (const Ref<WheelCollider>& wheel : GetComponentsInChildren<WheelCollider>(Inactive::Include)) {
        wheel->motorTorque = 0;
        wheel->brakeTorque = 400;
    }
    if (const Ref<RigidBody> body = MainRigidbody())
        body->SetVelocity({});
}

// Eases the roll towards half the steering value, to the opposite side. At 60 frames a second the
// fraction is 0.25, so with a steer of 30 and no roll the target is -15 and the first frame
// reaches -3.75.
void DrivableMotorcycle::SteerStabilization(float steer)
{
    const Vector3 euler = GetObject().EulerAngles();
    GetObject().SetEulerAngles(RollTowards(euler, -0.5f * steer, 15 * Time::Delta()));
}

// Listens to the rider's damage so that a hit can knock him off. A driver without a status is
// still seated by the base, but no damage handler is attached.
void DrivableMotorcycle::SetDummyDriver(Ref<Game::DummyDriver> driver)
{
    DrivableVehicle::SetDummyDriver(driver);
    if (!driver || !driver->DriverStatus)
        return;
    riderStatus = Ref<HitEntity>(driver->DriverStatus);
    riderStatus->DamageEvent.Add(this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
    if (!PoolManager::HasInstance())
        return;
    // Pooled drivers are used again, so the handler is removed before this one goes back;
    // otherwise damage to him on another vehicle would still reach this bike.
    PoolManager::Instance()->AddBeforeReturnEvent(driver, this, [this] {
        if (riderStatus)
            riderStatus->DamageEvent.Remove(this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
        riderStatus = {};
        // With a controller present the hero is riding, and the roll must stay frozen for him.
        if (!controller) {
            ConstraintsSetup(false);
            CalculateInertiaTensor();
        }
    });
}

// Makes the bike an ordinary loose body again after its dummy driver has fallen.
void DrivableMotorcycle::ReleaseRider()
{
    ConstraintsSetup(false);
    CalculateInertiaTensor();
}

// Pushes the ragdoll away from whoever dealt the damage, in proportion to it: a hit of 20 pushes
// twice as hard as one of 10. Damage without an owner has no direction, so it does not unseat the
// rider.
void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner)
{
    if (!DummyDriver || !owner)
        return;
    const Vector3 riderPosition = DummyDriver->GetObject().Position();
    const Vector3 away = Normalized(riderPosition - owner->Position());
    DummyDriver->DropRagdoll(owner, away * damage * DamageForDropMultipler, !DummyDriver->DriverDead, false, 0);
    ReleaseRider();
}

// The base handles the knock first. The speed along the first contact's normal then goes to the
// hero's controller, which takes its size in either direction, while a dummy driver falls only
// when the signed value exceeds `SpeedForDrop`.
void DrivableMotorcycle::OnCollisionEnter(const Collision& collision)
{
    DrivableVehicle::OnCollisionEnter(collision);
    if (collision.contacts.empty())
        return;
    const float v = Dot(collision.relativeVelocity, collision.contacts.front().normal);
    if (const Ref<MotorcycleController> ridden = controller.As<MotorcycleController>())
        ridden->DropFromSpeed(v);
    if (v <= SpeedForDrop || !DummyDriver)
        return;
    // Looks for a vehicle status above the collider first, then below the other object, and names
    // that vehicle's driver as the cause. Hitting something without such a status leaves the cause
    // empty.
    Ref<HitEntity> disturber;
    if (collision.collider) {
        Ref<VehicleStatus> other = collision.collider->GetObject().GetComponentInParent<VehicleStatus>();
        if (!other)
            other = collision.OtherObject().GetComponentInChildren<VehicleStatus>();
        if (other)
            disturber = Ref<HitEntity>(other->GetVehicleDriver());
    }
    DummyDriver->DropRagdoll(disturber, collision.contacts.front().normal, !DummyDriver->DriverDead, false, 0);
    ReleaseRider();
}

// Entry 0 of the enter points serves the left side and entry 1 the right. If the list is short or
// the point is unset, the bike's own position is used.
Vector3 DrivableMotorcycle::GetExitPosition(bool toLeft) const
{
    const auto& points = VehiclePoints.EnterFromPositions;
    const size_t index = toLeft ? 0 : 1;
    if (index < points.size() && points[index])
        return points[index]->Position();
    return Position();
}

// Casts a ray to each side from half the model's height, or from 1 unit up when there is no model.
// It reports blocked only when both rays hit, and the offset then points straight up by
// `ExitUpMinDistance`. A single hit returns false but still fills in `offset`, so callers should
// read both results.
bool DrivableMotorcycle::IsDoorBlockedOffset(LayerMask blockedLayerMask, Ref<Object> driver, Vector3& offset,
                                             bool /*horizontalCheckOnly*/) const
{
    offset = {};
    const Object& self = GetObject();
    const float height = VehicleSpecificPrefab ? VehicleSpecificPrefab->MaxHeight : 2;
    const Vector3 origin = self.Position() + self.Up() * (height / 2);
    const Vector3 right = self.Right();
    const auto& points = VehiclePoints.EnterFromPositions;
    const Vector3 driverPosition = driver ? driver->Position() : Position();
    // The offset runs from the driver to an enter point; a missing point gives no offset.
    const auto offsetTo = [&](size_t index) {
        return index < points.size() && points[index] ? points[index]->Position() - driverPosition : Vector3{};
    };
    const bool leftBlocked = Physics::Raycast({origin, -right}, ExitLeftMinDistance, blockedLayerMask).has_value();
    if (leftBlocked)
        offset = offsetTo(0);
    const bool rightBlocked = Physics::Raycast({origin, right}, ExitRightMinDistance, blockedLayerMask).has_value();
    if (rightBlocked)
        offset = offsetTo(1);
    if (leftBlocked && rightBlocked) {
        offset = Vector3{0, 1, 0} * ExitUpMinDistance;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- the rider's arms

void MotorcicleHandsPositionController::BoneState::Describe(TypeInfo<BoneState>& type)
{
    type.Field("rotation", &BoneState::rotation);
}

// Converts the angles once and keeps the quaternion. A later change to `rotation` alone is not
// noticed, so a new pose needs a new BoneState.
Quaternion MotorcicleHandsPositionController::BoneState::QRotation()
{
    if (!rotInit) {
        _QRotation = Euler(rotation);
        rotInit = true;
    }
    return _QRotation;
}

void MotorcicleHandsPositionController::BoneHandler::Describe(TypeInfo<BoneHandler>& type)
{
    type.Field("bone", &BoneHandler::bone)
        .Field("TurnLeftState", &BoneHandler::TurnLeftState)
        .Field("MiddleState", &BoneHandler::MiddleState)
        .Field("TurnRightState", &BoneHandler::TurnRightState);
}

// Takes `t` from -1 for full left to 1 for full right and blends from the middle pose by its size:
// -0.25 goes a quarter of the way to the left pose. The bone is set in its parent's frame, so the
// upper arm carries the forearm with it.
void MotorcicleHandsPositionController::BoneHandler::Lerp(float t)
{
    if (!bone)
        return;
    curState = t < 0 ? &TurnLeftState : &TurnRightState;
    bone->SetLocalRotation(Platform::Lerp(MiddleState.QRotation(), curState->QRotation(), std::abs(t)));
}

void MotorcicleHandsPositionController::Arm::Describe(TypeInfo<Arm>& type)
{
    type.Field("Upperarm", &Arm::Upperarm).Field("Forearm", &Arm::Forearm);
}

void MotorcicleHandsPositionController::Arm::Lerp(float t)
{
    Upperarm.Lerp(t);
    Forearm.Lerp(t);
}

void MotorcicleHandsPositionController::Spine::Describe(TypeInfo<Spine>& type)
{
    type.Field("spineTransform", &Spine::spineTransform)
        .Field("maxSpinePosition", &Spine::maxSpinePosition)
        .Field("zeroSpinePosition", &Spine::zeroSpinePosition)
        .Field("chestTransform", &Spine::chestTransform)
        .Field("maxChestPosition", &Spine::maxChestPosition)
        .Field("zeroChestPosition", &Spine::zeroChestPosition);
}

void MotorcicleHandsPositionController::Describe(TypeInfo<MotorcicleHandsPositionController>& type)
{
    type.Field("spine", &MotorcicleHandsPositionController::spine)
        .Field("LeftArm", &MotorcicleHandsPositionController::LeftArm)
        .Field("RightArm", &MotorcicleHandsPositionController::RightArm)
        .Field("SteeringWheel", &MotorcicleHandsPositionController::SteeringWheel)
        .Field("MaxSteeringAngle", &MotorcicleHandsPositionController::MaxSteeringAngle)
        .Field("ZeroSteeringAngle", &MotorcicleHandsPositionController::ZeroSteeringAngle)
        .Method("SetMiddlePosition", &MotorcicleHandsPositionController::SetMiddlePosition)
        .Method("SetRightPosition", &MotorcicleHandsPositionController::SetRightPosition)
        .Method("SetLeftPosition", &MotorcicleHandsPositionController::SetLeftPosition)
        .Method("SetCharacterMiddlePosition", &MotorcicleHandsPositionController::SetCharacterMiddlePosition)
        .Method("SetCharacterRightPosition", &MotorcicleHandsPositionController::SetCharacterRightPosition)
        .Method("SetCharacterLeftPosition", &MotorcicleHandsPositionController::SetCharacterLeftPosition);
}

// Poses the arms from the handlebar's present yaw, so whatever turns the bar moves the hands too.
// A zero `MaxSteeringAngle` would divide by zero, and is skipped.
void MotorcicleHandsPositionController::OnFrame()
{
    if (!SteeringWheel || MaxSteeringAngle == 0)
        return;
    // Angles just left of centre can read as nearly 360, so the difference is wrapped before
    // scaling. With a centre of 0 and a maximum of 40, a yaw of 350 becomes -10 and `t` becomes
    // -0.25.
    const float yaw = SteeringWheel->LocalEulerAngles().y;
    const float t =
        std::clamp((std::fmod(yaw - ZeroSteeringAngle + 180, 360.0f) - 180) / MaxSteeringAngle, -1.0f, 1.0f);
    LeftArm.Lerp(t);
    RightArm.Lerp(t);
    // The spine bends by the amount of steering alone, so left and right turns share one bent
    // pose.
    const float k = std::abs(t);
    const auto pose = [k](const Ref<Object>& bone, Vector3 zero, Vector3 max) {
        // A zero rest pose counts as not captured, and the bone is left to the animation.
        if (bone && LengthSquared(zero) >= 1e-10f)
            bone->SetLocalRotation(Lerp(Euler(zero), Euler(max), k));
    };
    pose(spine.spineTransform, spine.zeroSpinePosition, spine.maxSpinePosition);
    pose(spine.chestTransform, spine.zeroChestPosition, spine.maxChestPosition);
}

// Swaps the bones only; the captured poses stay and apply to the new rig.
void MotorcicleHandsPositionController::SetArms(Ref<Object> lUpperArm, Ref<Object> lForeArm, Ref<Object> rUpperArm,
                                                Ref<Object> rForeArm)
{
    LeftArm.Upperarm.bone = std::move(lUpperArm);
    LeftArm.Forearm.bone = std::move(lForeArm);
    RightArm.Upperarm.bone = std::move(rUpperArm);
    RightArm.Forearm.bone = std::move(rForeArm);
}

void MotorcicleHandsPositionController::CaptureArms(BoneState BoneHandler::*state)
{
    // Each pose is replaced by a whole new BoneState, which also resets its `rotInit` flag.
    // Writing just the angles would leave the old cached quaternion in use.
    for (BoneHandler* handler : {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm})
        if (handler->bone)
            handler->*state = BoneState{.rotation = handler->bone->LocalEulerAngles()};
}

// Middle goes to the rest pose, either side to the bent one. Left and right write the same fields,
// so the side captured last is the one that stays.
void MotorcicleHandsPositionController::CaptureSpine(bool middle)
{
    if (spine.spineTransform)
        (middle ? spine.zeroSpinePosition : spine.maxSpinePosition) = spine.spineTransform->LocalEulerAngles();
    if (spine.chestTransform)
        (middle ? spine.zeroChestPosition : spine.maxChestPosition) = spine.chestTransform->LocalEulerAngles();
}

void MotorcicleHandsPositionController::SetMiddlePosition()
{
    CaptureArms(&BoneHandler::MiddleState);
    CaptureSpine(true);
}

void MotorcicleHandsPositionController::SetRightPosition()
{
    CaptureArms(&BoneHandler::TurnRightState);
    CaptureSpine(false);
}

void MotorcicleHandsPositionController::SetLeftPosition()
{
    CaptureArms(&BoneHandler::TurnLeftState);
    CaptureSpine(false);
}

// Puts a captured pose back on the bones, the reverse of the capture methods. The bar is turned
// along with it, since `OnFrame` would otherwise blend the arms back to match the old yaw.
void MotorcicleHandsPositionController::PoseArms(BoneState BoneHandler::*state, float handlebarYaw)
{
    for (BoneHandler* handler : {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm})
        if (handler->bone)
            handler->bone->SetLocalRotation((handler->*state).QRotation());
    if (SteeringWheel) {
        const Vector3 euler = SteeringWheel->LocalEulerAngles();
        SteeringWheel->SetLocalEulerAngles({euler.x, handlebarYaw, euler.z});
    }
    // The member pointer itself tells which pose was asked for, and so which spine pose goes with
    // it.
    const bool middle = state == &BoneHandler::MiddleState;
    if (spine.spineTransform)
        spine.spineTransform->SetLocalEulerAngles(middle ? spine.zeroSpinePosition : spine.maxSpinePosition);
    if (spine.chestTransform)
        spine.chestTransform->SetLocalEulerAngles(middle ? spine.zeroChestPosition : spine.maxChestPosition);
}

void MotorcicleHandsPositionController::SetCharacterMiddlePosition()
{
    PoseArms(&BoneHandler::MiddleState, ZeroSteeringAngle);
}

// The yaw set here is one that `OnFrame` reads as `t` = 1, so the right pose holds: a centre of 0
// and a maximum of 40 give 40.
void MotorcicleHandsPositionController::SetCharacterRightPosition()
{
    PoseArms(&BoneHandler::TurnRightState, ZeroSteeringAngle + MaxSteeringAngle);
}

void MotorcicleHandsPositionController::SetCharacterLeftPosition()
{
    PoseArms(&BoneHandler::TurnLeftState, ZeroSteeringAngle - MaxSteeringAngle);
}

void MotorcycleSpecific::Describe(TypeInfo<MotorcycleSpecific>& type)
{
    type.Field("DriverModel", &MotorcycleSpecific::DriverModel)
        .Field("Helm", &MotorcycleSpecific::Helm)
        .Field("HelmAngle", &MotorcycleSpecific::HelmAngle)
        .Field("FrontWheelPoint", &MotorcycleSpecific::FrontWheelPoint)
        .Field("HandsController", &MotorcycleSpecific::HandsController)
        .Field("MaxLeanAngle", &MotorcycleSpecific::MaxLeanAngle);
}

// ---------------------------------------------------------------- the hero's riding

void MotorcycleController::Describe(TypeInfo<MotorcycleController>& type)
{
    type.Field("EngineTorque", &MotorcycleController::EngineTorque)
        .Field("MaxEngineRPM", &MotorcycleController::MaxEngineRPM)
        .Field("MinEngineRPM", &MotorcycleController::MinEngineRPM)
        .Field("SteerAngle", &MotorcycleController::SteerAngle)
        .Field("Brake", &MotorcycleController::Brake)
        .Property("MotorInput", &MotorcycleController::MotorInput)
        .Property("steerInput", &MotorcycleController::steerInput)
        .Property("reversing", &MotorcycleController::reversing)
        .Property("crashed", &MotorcycleController::crashed)
        .Property("maxSpeed", &MotorcycleController::maxSpeed)
        .Property("RearTorque", [](MotorcycleController& bike) {
            return bike.RearWheelCollider ? bike.RearWheelCollider->motorTorque : 0.0f;
        });
}

// Fills in the wheel controllers that are still missing; `Init` takes them again from the wheels
// it finds.
void MotorcycleController::OnEnable()
{
    if (!FrontWheelController && FrontWheelCollider)
        FrontWheelController = FrontWheelCollider->GetObject().GetComponent<SimpleWheelController>();
    if (!RearWheelController && RearWheelCollider)
        RearWheelController = RearWheelCollider->GetObject().GetComponent<SimpleWheelController>();
}

// `VehicleSpecific` is read after the base call. The MotorcycleSpecific is required, because the
// lean limit, handlebar and arm poses below come from it.
void MotorcycleController::Init(Ref<Game::DrivableVehicle> drivableVehicle)
{
    CarController::Init(drivableVehicle);
    motorcycleSpecific = VehicleSpecific.As<MotorcycleSpecific>();
    if (!motorcycleSpecific)
        Fail("{}: a motorbike needs a MotorcycleSpecific", drivableVehicle->GetObject().Name());
    leanAngle = motorcycleSpecific->MaxLeanAngle;
    // The hero's bones are linked only after this wait, so the arm controller does not pose them
    // before then.
    StartRoutine(SwithDriverModelDelay(true, motorcycleSpecific->GetOutAnimationTime));
    helm = motorcycleSpecific->Helm;
    // Turns wheel degrees into handlebar degrees: a `HelmAngle` of 30 and a `SteerAngle` of 40
    // give 0.75, so the wheel at 20 turns the bar by 15. A zero `SteerAngle` falls back to one to
    // one.
    helmAngleMultiplier = SteerAngle != 0 ? motorcycleSpecific->HelmAngle / SteerAngle : 1;
    // Kept as the base for each frame's turn and put back in `DeInit`.
    helmStartRotation = helm ? helm->LocalEulerAngles() : Vector3{};
    if (MainRigidbody)
        TwoWheeler::MountBody(*MainRigidbody, BikeMass, MaxAngularVelocity);
    mainDrivableVehicle = drivableVehicle;
    const Object& bodyObject = MainRigidbody ? MainRigidbody->GetObject() : drivableVehicle->GetObject();
    FindFrontAndRearWheels(bodyObject, FrontWheelCollider, RearWheelCollider);
    FrontWheelController =
        FrontWheelCollider ? FrontWheelCollider->GetObject().GetComponent<SimpleWheelController>() : nullptr;
    RearWheelController =
        RearWheelCollider ? RearWheelCollider->GetObject().GetComponent<SimpleWheelController>() : nullptr;
    // The ridden model has its own front wheel point, which `DeInit` takes away again. It is set
    // before the radii are reset.
    if (FrontWheelController && motorcycleSpecific->FrontWheelPoint)
        FrontWheelController->WheelPoint = motorcycleSpecific->FrontWheelPoint;
    ResetWheelRadii();
    if (motorcycleSpecific->BrakeSound && BrakeAudioSource) {
        BrakeAudioSource->SetClip(motorcycleSpecific->BrakeSound);
        BrakeAudioSource->loop = true;
    }
    maxSpeed = drivableVehicle->MaxSpeed * DriverBonus(StatsList::DrivingMaxSpeed);
    IsInitialized = true;
}

Routine MotorcycleController::SwithDriverModelDelay(bool isGetin, float time)
{
    co_await Seconds(time);
    SwithDriverModel(isGetin);
}

// Hands the hero's arm, spine and chest bones to the model's arm controller, which then starts
// moving them in its own `OnFrame`. The captured poses come with the model; nothing is linked when
// getting off or when no rig is found.
void MotorcycleController::SwithDriverModel(bool isGetin)
{
    if (!isGetin || !motorcycleSpecific || !motorcycleSpecific->HandsController)
        return;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<StuffHelper> rig = players ? players->CurrentStuffHelper : nullptr;
    if (!rig)
        return;
    MotorcicleHandsPositionController& hands = *motorcycleSpecific->HandsController;
    hands.RightArm.Upperarm.bone = rig->RightUpperArm();
    hands.RightArm.Forearm.bone = rig->RightForeArm();
    hands.LeftArm.Upperarm.bone = rig->LeftUpperArm();
    hands.LeftArm.Forearm.bone = rig->LeftForeArm();
    hands.spine.spineTransform = rig->Spine();
    hands.spine.chestTransform = rig->Chest();
}

void MotorcycleController::ResetWheelRadii()
{
    if (FrontWheelController)
        FrontWheelController->ResetWheelCollider();
    if (RearWheelController)
        RearWheelController->ResetWheelCollider();
}

bool MotorcycleController::AnyWheelGrounded() const
{
    return TwoWheeler::AnyGrounded(FrontWheelCollider, RearWheelCollider);
}

float MotorcycleController::CalcSpeedKmh() const
{
    return TwoWheeler::ForwardSpeedKmh(MainRigidbody);
}

// `Inputs` comes first because the later steps work from its `MotorInput` and `reversing`. `Drive`
// sets the rear torque before `Braking` adds the brakes.
void MotorcycleController::OnFrame()
{
    const float dt = Time::Delta();
    // A paused game refills nothing and pushes nothing.
    if (!FrontWheelCollider || !RearWheelCollider || !MainRigidbody || dt <= 0)
        return;
    Inputs(dt);
    ProceedPlayerStats();
    Drive();
    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);
    Braking();
    BrakeEffect();
}

void MotorcycleController::Inputs(float dt)
{
    // In deep water the throttle is dropped and the engine switched off before any control is
    // read, so steering keeps its last value.
    if (mainDrivableVehicle && mainDrivableVehicle->DeepInWater && mainDrivableVehicle->WaterSensor &&
        mainDrivableVehicle->WaterSensor->InWater()) {
        MotorInput = 0;
        DisableEngine();
        return;
    }
    leanInput = ControlAxis(LeanAxisName);
    if (crashed) {
        MotorInput = 0;
        steerInput = 0;
        reversing = false;
        return;
    }
    MotorInput = ControlAxis(ThrottleAxeName);
    const float h = ControlAxis(SteerAxeName);
    // Steering moves towards the input by a share of the gap that shrinks with speed, which makes
    // a fast bike slower to turn. `speed` is still the value `Drive` took on the frame before.
    const float k = LeanRate * dt * (1 - SteerSpeedRate * std::abs(speed) / maxSpeed);
    // Letting go centres the steering five times quicker: with `k` at 0.1, full input closes a
    // tenth of the gap each frame, while release closes half of it.
    const float t = h == 0 ? 5 * k : k;
    steerInput = Lerp(steerInput, h, std::clamp(t, 0.0f, 1.0f));
    const float forward = GetObject().InverseTransformDirection(MainRigidbody->Velocity()).z;
    // The 0.1 margin counts a standing bike as ready to reverse, so back input can move it off
    // from rest; above that speed the same input is not reversing.
    reversing = MotorInput < 0 && forward < 0.1f;
}

// `OnStep` here does not pass on to the base step, so the hero's stamina and health are kept
// running from the frame.
void MotorcycleController::ProceedPlayerStats()
{
    if (!player)
        return;
    player->stats.stamina.DoFixedUpdate();
    player->Health.DoFixedUpdate();
}

// Sets steering and drive for the frame. The steering angle shrinks as the speed rises, and the
// visible handlebar turns from its starting rotation by the same angle, scaled. Above `maxSpeed`
// there is neither torque nor push.
void MotorcycleController::Drive()
{
    ResetWheelRadii();
    speed = CalcSpeedKmh();
    const float angle = SteerAngle * steerInput * (1 - SteerSpeedRate * std::abs(speed) / maxSpeed);
    FrontWheelCollider->steerAngle = angle;
    if (helm)
        helm->SetLocalEulerAngles(helmStartRotation + Vector3{0, angle * helmAngleMultiplier, 0});
    if (speed > maxSpeed) {
        RearWheelCollider->motorTorque = 0;
    } else if (!reversing) {
        const float throttle = ControlAxis(ThrottleAxeName);
        // Adds a direct push on top of the wheel torque, with a wheel on the ground. An
        // `Acceleration` of 5, a bonus of 1.2 and full throttle give 6, a force of 6000 forwards.
        const float push = throttle > 0 && AnyWheelGrounded() && mainDrivableVehicle
                               ? mainDrivableVehicle->Acceleration * DriverBonus(StatsList::CarAcceleration) * throttle
                               : 0;
        // The clamp keeps the gear factor between 0.1 and 2, so an extreme gear can neither stop
        // the drive altogether nor more than double it.
        RearWheelCollider->motorTorque =
            std::clamp(gearEffect, 0.1f, 2.0f) * std::clamp(MotorInput, 0.0f, 1.0f) * EngineTorque;
        MainRigidbody->AddForce(MainRigidbody->GetObject().Forward() * (1000 * push));
    }
    // The limit is on how fast it goes, whichever way.
    if (reversing)
        RearWheelCollider->motorTorque = std::abs(speed) < ReverseSpeedLimit ? MotorInput * EngineTorque * 0.25f : 0;
}

// Helps the wheel brakes with a force on the body. Back input is negative, so the force points
// backwards: a `Brake` of 2500 with full back input pushes with 2500. It needs a wheel on the
// ground, as brakes have no grip in the air.
void MotorcycleController::Braking()
{
    isBraking = TwoWheeler::ApplyBrakes(*FrontWheelCollider, *RearWheelCollider, MotorInput, reversing, Brake);
    if (isBraking && AnyWheelGrounded())
        MainRigidbody->AddForce(MainRigidbody->GetObject().Forward() * (Brake * MotorInput));
}

void MotorcycleController::OnStep()
{
    if (!FrontWheelCollider || !RearWheelCollider || !MainRigidbody)
        return;
    Lean();
}

// Pitches the bike about its right axis. Input up to 0.5 is ignored, and the torque is 2000 on the
// ground but 5000 in the air, where it helps to line up a landing.
void MotorcycleController::Lean()
{
    if (std::abs(leanInput) <= 0.5f)
        return;
    const float m = AnyWheelGrounded() ? 2000 : 5000;
    MainRigidbody->AddTorque(MainRigidbody->GetObject().Right() * (m * leanInput));
}

// Sets the roll directly, since physics has it frozen during the ride. In the air or upside down
// the bike is left as it is, so an overturned one is not swung upright.
void MotorcycleController::OnLateFrame()
{
    if (!FrontWheelCollider || !RearWheelCollider || !MainRigidbody || Time::Delta() <= 0)
        return;
    if (!AnyWheelGrounded())
        return;
    Object& body = MainRigidbody->GetObject();
    if (body.Up().y <= 0)
        return;
    float target = -leanAngle * steerInput;
    // Lower speeds lean less, and a standing bike does not lean at all. With a lean limit of 40,
    // full steering and 30 km/h of 200, the target is -6 degrees; above `speedToNextGear` it is
    // the full -40.
    if (speed <= speedToNextGear && maxSpeed > 0)
        target *= speed / maxSpeed;
    body.SetEulerAngles(RollTowards(body.EulerAngles(), target, LeanRate * Time::Delta()));
}

// In the air any knock is enough; on the ground it takes `DropSpeed` in either direction.
void MotorcycleController::DropFromSpeed(float relativeSpeed)
{
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded())
        DropFrom();
}

// Both collisions and the crash sensor end here. Nothing happens when the manager does not allow
// getting out or when the bike is inactive.
void MotorcycleController::DropFrom()
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->IsPossibleGetOut() || !GetObject().IsActive())
        return;
    StartRoutine(DropFromDelay());
}

// Throws the rider before the wait, not after it. He is raised by 1 unit to clear the bike and
// detached, and his ragdoll takes the bike's velocity so that he flies on at its speed. Leaving
// the vehicle comes after that, once the rider and the velocity have been used.
Routine MotorcycleController::DropFromDelay()
{
    if (IsInitialized && MainRigidbody) {
        const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        const Ref<Game::Player> rider = interactions ? interactions->Player() : nullptr;
        MainRigidbody->FreezeRotation(FrozenAxes::None);
        if (rider) {
            Object& riderObject = rider->GetObject();
            riderObject.SetPosition(riderObject.Position() + Vector3{0, 1, 0});
            riderObject.SetParent({});
            interactions->ResetCharacterHipsPlace();
            rider->ReplaceOnRagdoll(true, MainRigidbody->Velocity(), false);
        }
        if (MainRigidbody)
            MainRigidbody->FreezeRotation(FrozenAxes::None);
        if (interactions)
            interactions->GetOutFromVehicle(true);
    }
    co_await Seconds(DropFromTimeOut);
}

// Puts back what `Init` changed on the model, the bar's rotation and the wheel point, while the
// references are still held. The base call comes last and takes the callback.
void MotorcycleController::DeInit(std::function<void()> callbackAfterDeInit)
{
    if (helm)
        helm->SetLocalEulerAngles(helmStartRotation);
    if (FrontWheelController)
        FrontWheelController->WheelPoint = {};
    MotorInput = 0;
    TwoWheeler::Dismount(*this, FrontWheelCollider, RearWheelCollider, Brake);
    helm = {};
    mainDrivableVehicle = {};
    CarController::DeInit(std::move(callbackAfterDeInit));
}

} // namespace Game
