/*
 * Describes a wheel's settings to the type system and turns the state left by the physics step
 * into a speed in turns a minute and a pose to draw. Enabling hands the wheel to the physics
 * world, and disabling takes it out and clears its motion.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/physics/simulation/world.h"

namespace Platform {

REGISTER_CLASS(WheelCollider, Component);

void WheelCollider::Describe(TypeInfo<WheelCollider>& type)
{
    type.Field("radius", &WheelCollider::radius)
        .Field("center", &WheelCollider::center)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("spring", &WheelCollider::spring)
        .Field("damper", &WheelCollider::damper)
        .Field("mass", &WheelCollider::mass)
        .Field("forwardGrip", &WheelCollider::forwardGrip)
        .Field("sideGrip", &WheelCollider::sideGrip)
        .Field("steerAngle", &WheelCollider::steerAngle)
        .Field("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Property("IsGrounded", &WheelCollider::IsGrounded)
        .Property("Rpm", &WheelCollider::Rpm);
}

float WheelCollider::Rpm() const
{
    // At 10 radians a second this gives 600 / 6.28, about 95.5.
    return spin * 60 / (2 * pi);
}

WheelPose WheelCollider::WorldPose() const
{
    // Between steps it lags behind by as much as its vehicle does.
    const float lag = Time::InStep() ? 0 : 1 - Time::StepFraction();
    // With a step fraction of 0.25 the lag is 0.75, so the drop is three quarters of the way back
    // to the earlier extension.
    const float drop = Lerp(extension, earlierExtension, lag) * suspensionDistance;
    const float angle = spinAngle - spin * Time::step * lag;
    return {GetObject().TransformPoint(center + Axis::down * drop),
            GetObject().Rotation() * Euler(Degrees(angle), steerAngle, 0)};
}

void WheelCollider::OnEnable()
{
    Physics::World::Instance().Add(*this);
}

void WheelCollider::OnDisable()
{
    Physics::World::Instance().Remove(*this);
    ground.reset();
    spin = 0;
    // Both are set, or the next pose would blend from an old extension.
    extension = earlierExtension = 0.5f;
}

} // namespace Platform
