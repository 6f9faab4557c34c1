/*
 * Keeps visible wheels in line with their physics colliders and lets a collider's radius grow in
 * the air and shrink back on the ground. The starting radius is read once at creation, and both
 * the growth limit and the reset depend on it. A separate helper tells front wheel from rear by
 * asking which one steers.
 */
#include "vehicles/wheels.h"

#include "platform/physics/wheel_collider.h"

namespace Game {

REGISTER_CLASS(SteeringWheels, Component);
REGISTER_CLASS(SimpleWheelController, Component);

void SteeringWheels::Describe(TypeInfo<SteeringWheels>& type)
{
    type.Field("Wheels", &SteeringWheels::Wheels);
}

// The first steered wheel is the front one, and any other becomes the rear, the last one winning.
// Without steered wheels `front` is left untouched, so callers must initialise both references.
void FindFrontAndRearWheels(const Object& body, Ref<WheelCollider>& front, Ref<WheelCollider>& rear)
{
    const Ref<SteeringWheels> steering = body.GetComponentInChildren<SteeringWheels>();
    const Ref<WheelCollider> steered = steering && !steering->Wheels.empty() ? steering->Wheels.front() : nullptr;
    for (const Ref<WheelCollider>& wheel : body.GetComponentsInChildren<WheelCollider>()) {
        if (wheel == steered)
            front = wheel;
        else
            rear = wheel;
    }
}

void SimpleWheelController::Describe(TypeInfo<SimpleWheelController>& type)
{
    type.Field("Wheel", &SimpleWheelController::Wheel)
        .Field("WheelModel", &SimpleWheelController::WheelModel)
        .Field("WheelPoint", &SimpleWheelController::WheelPoint)
        .Field("IsBikeWheel", &SimpleWheelController::IsBikeWheel)
        .Method("ResetWheelCollider", &SimpleWheelController::ResetWheelCollider);
}

void SimpleWheelController::OnCreate()
{
    if (!WheelModel && GetObject().ChildCount() > 0)
        WheelModel = GetObject().Child(0);
    if (!Wheel)
        Wheel = GetObject().GetComponent<WheelCollider>();
    if (Wheel) {
        startWheelRadius = Wheel->radius;
        // A wheel of radius 0.4 may grow to 0.56.
        maxWheelRadius = 1.4f * startWheelRadius;
    }
}

void SimpleWheelController::ResetWheelCollider()
{
    if (Wheel)
        Wheel->radius = startWheelRadius;
}

void SimpleWheelController::OnFrame()
{
    if (!Wheel || !WheelModel)
        return;
    const WheelPose pose = Wheel->WorldPose();
    Vector3 position = pose.position;
    // A bike wheel takes only its height from the suspension. Its x and z come from the fixed
    // point, so the model stays in the fork.
    if (IsBikeWheel && WheelPoint) {
        const Vector3 point = WheelPoint->Position();
        position = {point.x, pose.position.y, point.z};
    }
    WheelModel->SetPose(position, pose.rotation);
}

void SimpleWheelController::OnStep()
{
    slowUpdate.ProceedOnFixedUpdate();
}

void SimpleWheelController::AdjustRadius()
{
    if (!Wheel)
        return;
    const float dt = Time::Delta();
    if (Wheel->IsGrounded()) {
        // Shrinks twice as fast as it grows but never below the start. From 0.43 with a step of
        // 0.02, 0.39 is raised to 0.4.
        if (Wheel->radius > startWheelRadius)
            Wheel->radius = std::max(startWheelRadius, Wheel->radius - 2 * dt);
    } else if (Wheel->radius < maxWheelRadius) {
        Wheel->radius += dt;
    }
}

} // namespace Game
