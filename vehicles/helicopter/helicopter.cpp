/*
 * Runs a helicopter in two halves that share the rotor speed stored in the body. While flown, the
 * controller raises that speed step by step and takes over from gravity once it passes the flying
 * threshold; the body turns blades, sound and drag from it, and lets it run down when no
 * controller is attached. Init opens the cabin and gives control only after a delay. DeInit takes
 * control away at once, but the base class's part and the caller's callback wait for the
 * getting-out time, unless FinishPendingDeInit brings them forward.
 */
#include "vehicles/helicopter/helicopter.h"

#include "camera/controls/controls.h"
#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "character/sensors/water_sensor.h"
#include "core/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/helicopter/helicopter_gun_controller.h"

namespace Game {

REGISTER_CLASS(HelicopterSpecific, VehicleSpecific);
REGISTER_CLASS(DrivableHelicopter, DrivableVehicle);
REGISTER_CLASS(HelicopterController, VehicleController);

std::string_view HelicopterAnimationTypeExtension::GetEnterAnimatorKey(HelicopterAnimationType type)
{
    return type == HelicopterAnimationType::CarDoor ? EnterCarDoor : EnterCabine;
}

std::string_view HelicopterAnimationTypeExtension::GetOpenHelicopterKey(HelicopterAnimationType type)
{
    return type == HelicopterAnimationType::CarDoor ? OpenCarDoorTrigger : OpenCabineTrigger;
}

void HelicopterSpecific::Describe(TypeInfo<HelicopterSpecific>& type)
{
    type.Field("m_EnterType", &HelicopterSpecific::m_EnterType)
        .Field("CabinAnimator", &HelicopterSpecific::CabinAnimator)
        .Field("GetOutAnimationTime", &HelicopterSpecific::GetOutAnimationTime);
}

// ---------------------------------------------------------------- the body

void DrivableHelicopter::Describe(TypeInfo<DrivableHelicopter>& type)
{
    type.Field("GunController", &DrivableHelicopter::GunController)
        .Field("MinigunPoint", &DrivableHelicopter::MinigunPoint)
        .Field("RocketsPoints", &DrivableHelicopter::RocketsPoints)
        .Field("BigBlade", &DrivableHelicopter::BigBlade)
        .Field("SmallBlade", &DrivableHelicopter::SmallBlade)
        .Field("AdditionalObstacles", &DrivableHelicopter::AdditionalObstacles)
        .Field("RigidbodyMaxDrag", &DrivableHelicopter::RigidbodyMaxDrag)
        .Property("CurrentBladesRotateSpeed", &DrivableHelicopter::bladesRotateSpeed)
        .Property("IsGrounded", &DrivableHelicopter::IsGrounded);
}

void DrivableHelicopter::OnCreate()
{
    DrivableVehicle::OnCreate();
    bladesAudioSource = GetComponentInChildren<AudioSource>(Inactive::Include);
    if (bladesAudioSource)
        bladesAudioSource->Stop();
    // Read from the prefab, because a body nobody flies has no controller to ask, yet its sound
    // and drag still need the full speed as their scale. It stays 0 without a flight controller,
    // and both then come out as 0.
    if (VehicleControllerPrefab)
        if (const Ref<HelicopterController> flight = VehicleControllerPrefab->GetComponent<HelicopterController>())
            maxBladeRotateSpeed = flight->MaxBladesRotateSpeed;
}

void DrivableHelicopter::Init()
{
    DrivableVehicle::Init();
    bladesRotateSpeed = 0;
}

bool DrivableHelicopter::IsGrounded() const
{
    const Ref<HelicopterController> flight = controller.As<HelicopterController>();
    return !flight || flight->IsGrounded();
}

void DrivableHelicopter::Drive(Ref<Player> driver)
{
    DrivableVehicle::Drive(driver);
    if (!GunController || !PoolManager::HasInstance())
        return;
    PoolManager& pools = *PoolManager::Instance();
    gunControllerLocal = pools.GetFromPool<HelicopterGunController>(GunController);
    if (!gunControllerLocal)
        return;
    const Ref<HelicopterGunController> guns = gunControllerLocal;
    // The hook holds its own reference, because GetOut empties gunControllerLocal before it
    // returns the guns. Through it the guns hand back their weapons whichever way they reach the
    // pool.
    pools.AddBeforeReturnEvent(guns, this, [guns] {
        if (guns)
            guns->DeInit();
    });
    guns->GetObject().SetParent(GetObject());
    guns->GetObject().SetLocalPose({}, noRotation);
    // The guns copy this body's controller once, inside Init, so it has to be set by this point.
    guns->Init(this, driver);
}

void DrivableHelicopter::GetOut()
{
    DrivableVehicle::GetOut();
    const Ref<HelicopterGunController> guns = std::exchange(gunControllerLocal, {});
    if (guns && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(guns);
}

bool DrivableHelicopter::AddObstacle()
{
    if (!DrivableVehicle::AddObstacle())
        return false;
    if (AdditionalObstacles)
        AdditionalObstacles->SetActive(true);
    return true;
}

void DrivableHelicopter::RemoveObstacle()
{
    DrivableVehicle::RemoveObstacle();
    if (AdditionalObstacles && AdditionalObstacles->IsActiveSelf())
        AdditionalObstacles->SetActive(false);
}

void DrivableHelicopter::OnStep()
{
    DrivableVehicle::OnStep();
    // The speed is settled first, so that sound and drag follow this step's value and not the last
    // one's.
    BladesRotateControll();
    BladesSoundControl();
    RigidbodyDragControll();
}

void DrivableHelicopter::BladesRotateControll()
{
    if (bladesRotateSpeed <= 0)
        return;
    if (!controller)
        bladesRotateSpeed = std::max(0.0f, bladesRotateSpeed - Time::Delta());
    if (BigBlade)
        BigBlade->SetLocalRotation(BigBlade->LocalRotation() * Euler(0, bladesRotateSpeed, 0));
    if (SmallBlade)
        SmallBlade->SetLocalRotation(SmallBlade->LocalRotation() * Euler(bladesRotateSpeed, 0, 0));
}

void DrivableHelicopter::BladesSoundControl()
{
    if (!bladesAudioSource)
        return;
    if (bladesRotateSpeed > 0) {
        if (!bladesAudioSource->IsPlaying())
            bladesAudioSource->Play();
        // Half the full speed gives half the pitch: 10 of 20 is 0.5. The test keeps a body without
        // a known full speed from dividing by zero.
        bladesAudioSource->pitch = maxBladeRotateSpeed > 0 ? bladesRotateSpeed / maxBladeRotateSpeed : 0;
    } else if (bladesAudioSource->IsPlaying()) {
        bladesAudioSource->Stop();
    }
}

void DrivableHelicopter::RigidbodyDragControll()
{
    // Written on every step, so a drag set on the body elsewhere does not last. With
    // RigidbodyMaxDrag 1 and the rotor at 10 of 20 it is 0.5.
    if (const Ref<RigidBody> body = MainRigidbody())
        body->drag = maxBladeRotateSpeed > 0 ? RigidbodyMaxDrag * bladesRotateSpeed / maxBladeRotateSpeed : 0;
}

// ---------------------------------------------------------------- the hero's flight

void HelicopterController::Describe(TypeInfo<HelicopterController>& type)
{
    type.Field("GroundLayerMask", &HelicopterController::GroundLayerMask)
        .Field("TiltAngleSpeed", &HelicopterController::TiltAngleSpeed)
        .Field("MaxTiltAngle", &HelicopterController::MaxTiltAngle)
        .Field("VerticalMovementVelocity", &HelicopterController::VerticalMovementVelocity)
        .Field("MaxVerticalVelocity", &HelicopterController::MaxVerticalVelocity)
        .Field("VerticalMovementBrakeForce", &HelicopterController::VerticalMovementBrakeForce)
        .Field("SideMovementForce", &HelicopterController::SideMovementForce)
        .Field("MaximumSideForce", &HelicopterController::MaximumSideForce)
        .Field("TorqueForce", &HelicopterController::TorqueForce)
        .Field("MaxBladesRotateSpeed", &HelicopterController::MaxBladesRotateSpeed)
        .Field("AvaibleToFlyBladesRotateSpeed", &HelicopterController::AvaibleToFlyBladesRotateSpeed)
        .Field("RigidbodyAngularDrag", &HelicopterController::RigidbodyAngularDrag)
        .Field("OpenCabineSound", &HelicopterController::OpenCabineSound)
        .Property("IsGrounded", &HelicopterController::isGrounded)
        .Property("avaibleToFly", &HelicopterController::avaibleToFly)
        .Property("verticalForce", &HelicopterController::verticalForce)
        .Property("xTiltAngle", &HelicopterController::xTiltAngle)
        .Property("zTiltAngle", &HelicopterController::zTiltAngle);
}

void HelicopterController::Init(Ref<Game::DrivableVehicle> drivableVehicle)
{
    VehicleController::Init(drivableVehicle);
    // Not controllable until the cabin has closed.
    IsInitialized = false;
    deInitPending = false;
    // Empty when the vehicle is no helicopter, and OnStep then stops before any flight code.
    currentHelicopter = drivableVehicle.As<DrivableHelicopter>();
    const Ref<CameraManager> cameras = CameraManager::Instance();
    cameraTransform = cameras && cameras->ViewCamera ? Ref<Object>(cameras->ViewCamera->GetObject()) : nullptr;
    OpenCabine(true);
    StartRoutine(DeferredInit());
}

Routine HelicopterController::DeferredInit()
{
    co_await Seconds(EnterInAnimationLength);
    // The player may have started to get out during the wait, and control must not come back on in
    // the middle of that.
    if (deInitPending || !DrivableVehicle)
        co_return;
    IsInitialized = true;
    if (MainRigidbody)
        MainRigidbody->angularDrag = RigidbodyAngularDrag;
}

void HelicopterController::OpenCabine(bool getIn)
{
    const Ref<HelicopterSpecific> cabin = VehicleSpecific.As<HelicopterSpecific>();
    if (!cabin || !cabin->CabinAnimator || !DrivableVehicle || !DrivableVehicle->AnimateGetInOut)
        return;
    // The bool says whether the move is in or out; the trigger that starts it is the same for
    // both.
    cabin->CabinAnimator->SetBool(cabin->EnterAnimationKey(), getIn);
    cabin->CabinAnimator->SetTrigger(cabin->OpenHelicopterKey());
}

void HelicopterController::OnStep()
{
    // Tested ahead of IsInitialized, because Drowning turns that flag off and still has to run on
    // the following steps to take the body down.
    if (DrivableVehicle && DrivableVehicle->WaterSensor && DrivableVehicle->WaterSensor->InWater())
        Drowning();
    if (!IsInitialized || !MainRigidbody || !currentHelicopter)
        return;
    VehicleController::OnStep();
    Inputs();
    BladesControl();
    GroundCheck();
    // Needs the avaibleToFly that BladesControl has just set. With gravity off a verticalForce of
    // 0 holds the height, so the lift code never has to balance the weight.
    MainRigidbody->SetUseGravity(!avaibleToFly);
    if (!avaibleToFly)
        return;
    // Runs on the ground too, or the helicopter could not take off. Tilt and side push are held at
    // zero until the ground check fails.
    VerticalControl();
    if (isGrounded) {
        zForce = xForce = xTiltAngle = zTiltAngle = 0;
        return;
    }
    TiltControl();
    HorizontralRotateControl();
}

void HelicopterController::Inputs()
{
    xAccelerationInput = Controls::GetAxis(XAccelerationAxisName);
    zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
    verticalMovementInput = Controls::GetAxis(VerticalMovementAxisName);
}

void HelicopterController::BladesControl()
{
    const float speed =
        std::clamp(currentHelicopter->CurrentBladesRotateSpeed() + Time::Delta(), 0.0f, MaxBladesRotateSpeed);
    currentHelicopter->SetCurrentBladesRotateSpeed(speed);
    avaibleToFly = speed >= AvaibleToFlyBladesRotateSpeed;
}

void HelicopterController::GroundCheck()
{
    const Object& body = MainRigidbody->GetObject();
    // Starts 0.2 above the body's origin, so a ray of length 1 reaches 0.8 below it. It follows
    // the body's own down direction, and on a tilted helicopter it slants.
    const Vector3 origin = body.Position() + body.Up() * 0.2f;
    isGrounded = Physics::Raycast({origin, -body.Up()}, GroundCheckRayDistance, GroundLayerMask).has_value();
}

void HelicopterController::VerticalControl()
{
    const float dt = Time::Delta();
    const float i = verticalMovementInput;
    float f = verticalForce;
    // True up to 0.05 either way. It ends the braking below, since a force that only shrinks by a
    // fraction would never reach zero and let the opposite input take over.
    const bool settled = std::nearbyint(f * 10) == 0;
    // Input along the present force adds to it, no input lets it fade, and opposite input brakes
    // it harder. From 5 with a step of 0.02 s and the default values, full climb gives 5.2, no
    // input 4.9 and full descent 4.4.
    if (i != 0 && ((i > 0) == (f > 0) || settled))
        f += VerticalMovementVelocity * i;
    else if (i == 0)
        f = Lerp(f, 0.0f, std::clamp(dt, 0.0f, 1.0f));
    else
        f = Lerp(f, 0.0f, std::clamp(dt * static_cast<float>(VerticalMovementBrakeForce), 0.0f, 1.0f));
    f = std::clamp(f, -MaxVerticalVelocity, MaxVerticalVelocity);
    // The ceiling overrules the input. The value is also stored, so the descent goes on below 300
    // until input or fading wears it off.
    if (MainRigidbody->Position().y >= MaximumHelicopterY)
        f = -MaxVerticalVelocity;
    verticalForce = f;
    MainRigidbody->AddForce(MainRigidbody->GetObject().Up() * f, ForceMode::Acceleration);
}

void HelicopterController::TiltControl()
{
    const float dt = std::clamp(Time::Delta(), 0.0f, 1.0f);
    const float x = xAccelerationInput;
    const float z = zAccelerationInput;
    xTiltAngle = std::clamp(xTiltAngle + TiltAngleSpeed * x, -MaxTiltAngle, MaxTiltAngle);
    zTiltAngle = std::clamp(zTiltAngle + TiltAngleSpeed * z, -MaxTiltAngle, MaxTiltAngle);
    // The x input pitches and drives the forward force, the z input rolls and drives the sideways
    // one. Inputs minus the horizontal axis, so full right is z = -1: with the defaults the roll
    // changes by -1 and xForce by +0.5 a step. The tilt meets its limit of 30 after 30 steps, the
    // force its 25 after 50.
    zForce = std::clamp(zForce + x * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    xForce = std::clamp(xForce - z * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    if (x == 0) {
        xTiltAngle = LerpAngle(xTiltAngle, 0, dt);
        zForce = Lerp(zForce, 0.0f, dt);
    }
    if (z == 0) {
        zTiltAngle = LerpAngle(zTiltAngle, 0, dt);
        xForce = Lerp(xForce, 0.0f, dt);
    }
    Object& body = MainRigidbody->GetObject();
    // Pitch and roll are set outright, while yaw is kept as it is, because the torque from
    // HorizontralRotateControl turns it.
    body.SetLocalEulerAngles({xTiltAngle, body.LocalEulerAngles().y, zTiltAngle});
    Vector3 push = body.TransformDirection({xForce, 0, zForce});
    // Height belongs to VerticalControl alone. At a pitch of 30 degrees a forward force of 25
    // keeps about 21.7 of level push, and the part that would pull downwards is dropped.
    push.y = 0;
    MainRigidbody->AddForce(push, ForceMode::Acceleration);
}

void HelicopterController::HorizontralRotateControl()
{
    if (!cameraTransform)
        return;
    const Object& body = MainRigidbody->GetObject();
    // A point 100 ahead of the camera in the body's own space: its x over its length is 0 when the
    // nose already points there. With x = 50 and length 100 half of TorqueForce is applied.
    const Vector3 p = body.InverseTransformPoint(cameraTransform->Position() + cameraTransform->Forward() * 100.0f);
    const float length = Length(p);
    if (length <= 1e-5f)
        return;
    MainRigidbody->AddTorque(body.Up() * (TorqueForce * p.x / length));
}

void HelicopterController::CutRotor()
{
    if (currentHelicopter)
        currentHelicopter->SetCurrentBladesRotateSpeed(
            std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
}

void HelicopterController::Drowning()
{
    VehicleController::Drowning();
    IsInitialized = false;
    CutRotor();
    if (currentHelicopter && currentHelicopter->CurrentBladesRotateSpeed() > 0)
        currentHelicopter->SetCurrentBladesRotateSpeed(
            std::max(0.0f, currentHelicopter->CurrentBladesRotateSpeed() - Time::Delta()));
    // TiltControl and VerticalControl use the body without a test of their own.
    if (!MainRigidbody)
        return;
    xAccelerationInput = zAccelerationInput = 0;
    // With both inputs at zero this levels the helicopter bit by bit and lets the side push fade.
    TiltControl();
    // Stands in for a full descent input. A climb still under way is braked first, and only then
    // does the force turn downwards.
    verticalMovementInput = -1;
    VerticalControl();
}

void HelicopterController::StopVehicle(bool inMoment)
{
    VehicleController::StopVehicle(inMoment);
    IsInitialized = false;
    CutRotor();
}

void HelicopterController::DeInit(std::function<void()> callbackAfterDeInit)
{
    // Set first, so that a DeferredInit still waiting gives up when it wakes.
    deInitPending = true;
    if (isGrounded) {
        if (MainRigidbody) {
            MainRigidbody->SetUseGravity(true);
            MainRigidbody->angularDrag = AbandonedAngularDrag;
        }
        CutRotor();
    } else {
        // In the air the body keeps hanging without gravity while the hero jumps out, and drops
        // only after that.
        CallAfter(JumpOutFromHelicopterAnimationLenght, [this] { EvacuationTilt(); });
    }
    IsInitialized = false;
    zForce = xForce = xTiltAngle = zTiltAngle = 0;
    OpenCabine(false);
    deInitAction = std::move(callbackAfterDeInit);
    const Ref<HelicopterSpecific> cabin = VehicleSpecific.As<HelicopterSpecific>();
    // Control is gone already, but the vehicle is released only when the getting-out time is over.
    // Without a helicopter cabin that time is 0.
    CallAfter(cabin ? cabin->GetOutAnimationTime : 0, [this] { DeferredDeInit(); });
}

void HelicopterController::EvacuationTilt()
{
    if (!MainRigidbody)
        return;
    MainRigidbody->SetUseGravity(true);
    MainRigidbody->angularDrag = AbandonedAngularDrag;
    const Object& body = MainRigidbody->GetObject();
    // A velocity change ignores mass, so any helicopter slides off to its right at 2. The torque
    // rolls it to the same side.
    MainRigidbody->AddForce(body.Right() * EvacuationForce, ForceMode::VelocityChange);
    MainRigidbody->AddTorque(-body.Forward() * EvacuationForce, ForceMode::Acceleration);
}

void HelicopterController::DeferredDeInit()
{
    // Both the timed call and FinishPendingDeInit end here; whichever comes second finds the flag
    // down and does nothing.
    if (!deInitPending)
        return;
    deInitPending = false;
    currentHelicopter = {};
    // The callback is moved out of the member before the call, so it cannot run twice.
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

void HelicopterController::FinishPendingDeInit()
{
    if (!deInitPending)
        return;
    // Drops the delayed release and a delayed EvacuationTilt alike. The tilt would have given back
    // gravity and angular drag, so that is done by hand below.
    CancelTimedCalls();
    // The body goes back to its pool: it falls and turns like any other body when it comes out again.
    if (MainRigidbody) {
        MainRigidbody->SetUseGravity(true);
        MainRigidbody->angularDrag = AbandonedAngularDrag;
    }
    DeferredDeInit();
}

} // namespace Game
