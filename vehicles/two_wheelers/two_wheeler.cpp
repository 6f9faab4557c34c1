#include "vehicles/two_wheelers/two_wheeler.h"

#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_controller.h"

namespace Game::TwoWheeler {

void MountBody(RigidBody& body, float mass, float maxAngularVelocity)
{
    body.FreezeRotation(FrozenAxes::Z);
    body.SetMass(mass);
    body.maxAngularVelocity = maxAngularVelocity;
}

float ForwardSpeedKmh(const Ref<RigidBody>& body)
{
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

void Dismount(VehicleController& controller, Ref<WheelCollider>& front, Ref<WheelCollider>& rear, float brake)
{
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
    front = {};
    rear = {};
}

} // namespace Game::TwoWheeler
