/*
 * Checks what game code asks of a body and passes it to the simulation's Body, which holds the
 * velocities, queued pushes and mass properties. Pushes become velocity changes that wait until
 * Body::ApplyForces adds them, whereas the velocity setters write at once. Changes that affect the
 * mass properties mark them stale; reading them, or applying a torque that depends on inertia,
 * brings them up to date first.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/simulation/world.h"

namespace Platform {

REGISTER_CLASS(RigidBody, Component);

namespace {

/// How long a push acts; a sudden one counts as a whole second of itself.
float Duration(ForceMode mode)
{
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::step : 1;
}

bool IgnoresMass(ForceMode mode)
{
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// With the mass properties of the colliders as they are now.
Physics::Body& Weighed(Physics::Body& body)
{
    // Attaching or detaching a shape marks the mass stale, and UpdateMass does nothing without
    // that mark, so the refresh comes first.
    Physics::World::Instance().shapes.Refresh();
    body.UpdateMass();
    return body;
}

} // namespace

void RigidBody::Describe(TypeInfo<RigidBody>& type)
{
    type.Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("maxAngularVelocity", &RigidBody::maxAngularVelocity)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("freezeRotation", &RigidBody::freezeRotation)
        .Field("centerOfMass", &RigidBody::centerOfMass)
        .Field("inertiaTensor", &RigidBody::inertiaTensor)
        .Method("SetKinematic", &RigidBody::SetKinematic)
        .Property("Velocity", &RigidBody::Velocity, &RigidBody::SetVelocity)
        .Property("AngularVelocity", &RigidBody::AngularVelocity, &RigidBody::SetAngularVelocity)
        .Property("IsSleeping", &RigidBody::IsSleeping);
}

RigidBody::RigidBody() : body(std::make_unique<Physics::Body>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::OnEnable()
{
    if (!Accept(mass > 0, "mass"))
        mass = 1;
    Physics::World::Instance().Add(*body);
}

void RigidBody::OnDisable()
{
    Physics::World::Instance().Remove(*body);
    body->Stop();
    // An inactive body hears nothing from its colliders, so its mass has to be worked out again
    // afterwards. This also clears sleep.
    body->InvalidateMass();
}

void RigidBody::OnParentChanged()
{
    Physics::World::Instance().InvalidateOrder();
}

bool RigidBody::Accept(bool valid, std::string_view what) const
{
    if (!valid)
        Log::Error("{}: a body refused an impossible {}", LogName(), what);
    return valid;
}

Vector3 RigidBody::Velocity() const
{
    return body->velocity;
}

void RigidBody::SetVelocity(Vector3 velocity)
{
    if (!Accept(IsFinite(velocity), "velocity") || isKinematic)
        return;
    body->velocity = velocity;
    if (velocity != Axis::zero)
        WakeUp();
}

Vector3 RigidBody::AngularVelocity() const
{
    return body->angularVelocity;
}

void RigidBody::SetAngularVelocity(Vector3 velocity)
{
    if (!Accept(IsFinite(velocity), "angular velocity") || isKinematic)
        return;
    body->angularVelocity = velocity;
    if (velocity != Axis::zero)
        WakeUp();
}

Vector3 RigidBody::PointVelocity(Vector3 point) const
{
    return body->VelocityAt(point - WorldCenterOfMass());
}

void RigidBody::AddForce(Vector3 force, ForceMode mode)
{
    if (!Accept(IsFinite(force), "force") || isKinematic || force == Axis::zero)
        return;
    // With a step of 0.02, a value of 10 on a mass of 2 adds 0.1 as Force, 0.2 as Acceleration, 5
    // as Impulse and 10 as VelocityChange.
    body->queuedVelocity += force * (Duration(mode) / (IgnoresMass(mode) ? 1 : mass));
    WakeUp();
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode)
{
    if (!Accept(IsFinite(torque), "torque") || isKinematic || torque == Axis::zero)
        return;
    // The inverse inertia is zero about frozen axes. A turn that ignores mass bypasses it, and
    // loses its frozen part later in Body::LimitVelocity.
    const Vector3 turn = IgnoresMass(mode) ? torque : Weighed(*body).InverseInertia(Rotation()) * torque;
    body->queuedAngularVelocity += turn * Duration(mode);
    WakeUp();
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode)
{
    if (!Accept(IsFinite(force) && IsFinite(point), "force"))
        return;
    // Every mode becomes an impulse, so that the push and the torque agree. Multiplying by the
    // mass cancels the division in AddForce: an Acceleration of 10 on a mass of 2 over 0.02 gives
    // 0.4, then 0.2 of velocity.
    const Vector3 impulse = force * (Duration(mode) * (IgnoresMass(mode) ? mass : 1));
    AddForce(impulse, ForceMode::Impulse);
    AddTorque(Cross(point - WorldCenterOfMass(), impulse), ForceMode::Impulse);
}

void RigidBody::AddExplosionForce(float force, Vector3 origin, float radius, ForceMode mode)
{
    const Vector3 away = WorldCenterOfMass() - origin;
    // At 2.5 from the origin with a radius of 10, a force of 100 pushes with 75.
    const float strength = force * (1 - InverseLerp(0, radius, Length(away)));
    AddForce((Length(away) > negligibleLength ? Normalized(away) : Axis::up) * strength, mode);
}

void RigidBody::SetKinematic(bool on)
{
    if (std::exchange(isKinematic, on) == on)
        return;
    body->Stop();
    // Between steps the object lags behind the body; taking its pose discards that lead, so the
    // new mode starts from where the object stands.
    body->TakeObjectPose();
    WakeUp();
}

void RigidBody::SetUseGravity(bool on)
{
    if (std::exchange(useGravity, on) != on)
        WakeUp();
}

void RigidBody::FreezeRotation(FrozenAxes axes)
{
    if (std::exchange(freezeRotation, axes) != axes)
        body->InvalidateMass();
}

void RigidBody::SetMass(float kilograms)
{
    // The exchange runs only for an accepted value, so a refused one leaves the old mass in place.
    // Derived inertia scales with the mass and must follow it.
    if (Accept(std::isfinite(kilograms) && kilograms > 0, "mass") && std::exchange(mass, kilograms) != kilograms)
        body->InvalidateMass();
}

Vector3 RigidBody::CenterOfMass() const
{
    return Weighed(*body).centerOfMass;
}

void RigidBody::SetCenterOfMass(Vector3 offset)
{
    if (!Accept(IsFinite(offset), "centre of mass"))
        return;
    centerOfMass = offset;
    body->InvalidateMass();
}

void RigidBody::ResetCenterOfMass()
{
    centerOfMass.reset();
    body->InvalidateMass();
}

Vector3 RigidBody::InertiaTensor() const
{
    return Weighed(*body).inertia;
}

void RigidBody::SetInertiaTensor(Vector3 moments)
{
    // Comparing with the absolute values refuses negative moments but lets zero through, and
    // torques then cannot turn the body about that axis.
    if (!Accept(IsFinite(moments) && Abs(moments) == moments, "inertia"))
        return;
    inertiaTensor = moments;
    body->InvalidateMass();
}

void RigidBody::ResetInertiaTensor()
{
    inertiaTensor.reset();
    body->InvalidateMass();
}

bool RigidBody::IsSleeping() const
{
    return body->asleep;
}

void RigidBody::Sleep()
{
    // This drops queued pushes too, so none is left to move the body once it wakes.
    body->Stop();
    body->asleep = true;
}

void RigidBody::WakeUp()
{
    body->Wake();
}

} // namespace Platform
