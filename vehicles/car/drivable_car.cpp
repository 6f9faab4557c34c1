/*
 * Adds ground contact, anti-roll and temporary door parts to a vehicle body. CheckLocationOnGround
 * sets OnGround, and ApplyStabilization does nothing without it. OpenVehicleDoor hides the simple
 * model behind animated parts from the pool. They go back after a delay, or sooner when Drive or
 * DeInit comes first, and a hook on their return lifts the lock and shows the simple model again
 * unless the car is being driven.
 */
#include "vehicles/car/drivable_car.h"

#include "core/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/car/car_specific.h"
#include "vehicles/vehicle_controller.h"
#include "vehicles/wheels.h"

namespace Game {

REGISTER_CLASS(DrivableCar, DrivableVehicle);

void DrivableCar::Describe(TypeInfo<DrivableCar>& type)
{
    type.Field("HasEnterAnim", &DrivableCar::HasEnterAnim)
        .Field("HasExitAnim", &DrivableCar::HasExitAnim)
        .Property("DoorLocked", &DrivableCar::whileDoorOpenLock);
}

void DrivableCar::OnCreate()
{
    DrivableVehicle::OnCreate();
    steeringWheels = GetObject().GetComponent<SteeringWheels>();
    if (!steeringWheels)
        Log::Warning("Drivable car without steeringWheels");
    // Inactive wheels are included because ChangeSubstrate may have switched them off at this
    // moment; the ground check skips them while they are off.
    wheels = GetComponentsInChildren<WheelCollider>(Inactive::Include);
}

void DrivableCar::CheckLocationOnGround()
{
    OnGround = std::ranges::any_of(wheels, [](const Ref<WheelCollider>& wheel) {
        return wheel && wheel->IsActiveAndEnabled() && wheel->IsGrounded();
    });
}

void DrivableCar::ApplyStabilization(float force)
{
    if (!OnGround)
        return;
    const Ref<RigidBody> body = MainRigidbody();
    if (!body)
        return;
    const Vector3 centre = VehiclePoints.CenterOfMass ? VehiclePoints.CenterOfMass->Position() : body->Position();
    const Vector3 right = body->GetObject().Right();
    float sum = 0;
    for (const Ref<WheelCollider>& wheel : wheels) {
        // A wheel without suspension travel can't be measured, and would divide by zero below.
        if (!wheel || wheel->suspensionDistance <= 0)
            continue;
        const Vector3 mount = wheel->GetObject().Position();
        // Grows as the wheel hangs further from its mount: 0 when pushed right up to it, 1 at full
        // travel.
        const float compression = Distance(wheel->WorldPose().position, mount) / wheel->suspensionDistance;
        // Wheels left of the centre count as positive and those on the right as negative, so an
        // even stance cancels out. Mounts 0.8 to each side, with 0.9 on the left and 0.3 on the
        // right, give 0.72 - 0.24 = 0.48, a roll that lifts the right side.
        sum += compression * Dot(centre - mount, right);
    }
    body->AddRelativeTorque({0, 0, sum * force});
}

bool DrivableCar::IsAbleToEnter() const
{
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::ReturnDoorParts()
{
    if (!vehicleSpecific)
        return;
    const Ref<VehicleSpecific> parts = vehicleSpecific;
    // Emptied before the return, so that a waiting ReturnToPoolVehicleSpecific finds its parts
    // gone and leaves everything alone.
    vehicleSpecific = {};
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(parts);
}

void DrivableCar::Drive(Ref<Player> driver)
{
    // Giving the parts back shows the simple model, which the base class then hides again for the
    // driven car.
    ReturnDoorParts();
    DrivableVehicle::Drive(driver);
}

void DrivableCar::DeInit()
{
    ReturnDoorParts();
    DrivableVehicle::DeInit();
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn)
{
    // Door parts are for a car that nobody drives, one set at a time; a second call while a door
    // is open is ignored.
    if (controller || vehicleSpecific || !VehicleSpecificPrefab || !PoolManager::HasInstance())
        return;
    vehicleSpecific = PoolManager::Instance()->GetFromPool(VehicleSpecificPrefab);
    if (!vehicleSpecific)
        return;
    whileDoorOpenLock = true;
    // Runs on whichever path the parts go back, so the lock and the hidden model can't outlast
    // them.
    PoolManager::Instance()->AddBeforeReturnEvent(vehicleSpecific, this, [this] {
        whileDoorOpenLock = false;
        vehicleSpecific = {};
        if (SimpleModel && !controller)
            SimpleModel->SetActive(true);
    });
    if (SimpleModel)
        SimpleModel->SetActive(false);
    const Ref<RigidBody> body = MainRigidbody();
    vehicleSpecific->GetObject().SetParent(body ? Ref<Object>(body->GetObject()) : Ref<Object>(GetObject()));
    vehicleSpecific->GetObject().SetLocalPose({}, noRotation);
    const Ref<CarSpecific> parts = vehicleSpecific.As<CarSpecific>();
    if (parts && parts->CarAnimator) {
        parts->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, isGettingIn);
        parts->CarAnimator->SetTrigger(door == VehicleDoor::RightDoor ? CarSpecific::RightDoorOpenTrigger
                                                                      : CarSpecific::LeftDoorOpenTrigger);
    }
    StartRoutine(ReturnToPoolVehicleSpecific(parts ? parts->GetOutAnimationTime : 1));
}

Routine DrivableCar::ReturnToPoolVehicleSpecific(float timeDelay)
{
    // Remembers whose delay this is. If the parts went back early and others came out during the
    // wait, the comparisons fail and the newer ones stay.
    const Ref<VehicleSpecific> parts = vehicleSpecific;
    co_await Seconds(timeDelay / 2);
    // Entry is allowed again halfway through: with a delay of 3 s the lock opens after 1.5 s and
    // the parts go back after 3.
    if (vehicleSpecific == parts)
        whileDoorOpenLock = false;
    co_await Seconds(timeDelay / 2);
    if (vehicleSpecific == parts)
        ReturnDoorParts();
}

} // namespace Game
