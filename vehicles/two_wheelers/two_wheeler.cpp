/*
 * Arms a two-wheeler's trigger for the length of a ride and supplies free functions that riding
 * controllers share. The functions keep no state of their own: body, wheels and brake strength
 * come in as arguments, and results go straight into the wheel colliders. `Dismount` also clears
 * the wheel handles it is given.
 */
#include "vehicles/two_wheelers/two_wheeler.h"

#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/two_wheelers/bike_trigger.h"
#include "vehicles/vehicle_controller.h"

namespace Game {

REGISTER_CLASS(DrivableTwoWheeler, DrivableVehicle);

void DrivableTwoWheeler::Describe(TypeInfo<DrivableTwoWheeler>& type)
{
    type.Field("DriverStatPoint", &DrivableTwoWheeler::DriverStatPoint)
        .Field("BikeTrigger", &DrivableTwoWheeler::BikeTrigger);
}

void DrivableTwoWheeler::Drive(Ref<Player> driver)
{
    DrivableVehicle::Drive(driver);
    if (BikeTrigger)
        BikeTrigger->Arm(true);
}

void DrivableTwoWheeler::GetOut()
{
    DrivableVehicle::GetOut();
    if (BikeTrigger)
        BikeTrigger->Arm(false);
}

namespace TwoWheeler {

void MountBody(RigidBody& body, float mass, float maxAngularVelocity)
{
    body.FreezeRotation(FrozenAxes::Z);
    body.SetMass(mass);
    body.maxAngularVelocity = maxAngularVelocity;
}

float ForwardSpeedKmh(const Ref<RigidBody>& body)
{
    // Only motion along the nose counts: 10 m/s straight ahead gives 36, a pure sideways slide
    // gives 0.
    return body ? Dot(body->Velocity(), body->GetObject().Forward()) * 3.6f : 0;
}

bool Grounded(const Ref<WheelCollider>& wheel)
{
    return wheel && wheel->IsGrounded();
}

bool AnyGrounded(const Ref<WheelCollider>& front, const Ref<WheelCollider>& rear)
{
    return Grounded(front) || Grounded(rear);
}

bool ApplyBrakes(WheelCollider& front, WheelCollider& rear, float motorInput, bool reversing, float brake)
{
    if (std::abs(motorInput) <= 0.05f) {
        front.brakeTorque = rear.brakeTorque = brake / 25;
        return false;
    }
    if (motorInput >= 0 || reversing) {
        front.brakeTorque = rear.brakeTorque = 0;
        return false;
    }
    // The front wheel gets a fifth of the rear's torque: input -0.5 with `brake` 2500 gives 250 in
    // front and 1250 behind.
    front.brakeTorque = std::abs(motorInput) / 5 * brake;
    rear.brakeTorque = brake * std::abs(motorInput);
    return true;
}

void Dismount(VehicleController& controller, Ref<WheelCollider>& front, Ref<WheelCollider>& rear, float brake)
{
    // Needs the controller's body and vehicle, so it must run before `VehicleController::DeInit`
    // clears both.
    if (controller.MainRigidbody) {
        controller.MainRigidbody->SetCenterOfMass(controller.primordialCenterOfMass);
        if (controller.DrivableVehicle)
            controller.DrivableVehicle->CalculateInertiaTensor();
    }
    if (rear)
        rear->motorTorque = 0;
    for (const Ref<WheelCollider>& wheel : {front, rear})
        if (wheel)
            wheel->brakeTorque = brake;
    // These are the caller's own handles, so the torques must be set first.
    front = {};
    rear = {};
}

} // namespace TwoWheeler
} // namespace Game
