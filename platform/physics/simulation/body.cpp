#include "platform/physics/simulation/body.h"

#include "platform/physics/simulation/shape.h"

namespace Platform::Physics {

namespace {

constexpr float maxSpeed = 1000;
constexpr float restingSpeed = 0.06f;
constexpr float restingAngularSpeed = 0.2f;
constexpr float timeToSleep = 0.5f;

// A write to the transform within these limits corrects the motion; a larger one is a jump to another place.
constexpr float maxNudge = 0.5f;
constexpr float maxNudgeDegrees = 20;

constexpr float smallestVolume = 1e-6f;
constexpr float maxSlenderness = 4; ///< between a body's moments; a thin limb would otherwise whirl about its length

/// A collider as a share of its body's mass, in the body's frame.
struct Lump {
    float volume;
    Vector3 center;
    Vector3 variance; ///< the mean squared distance of its matter from its centre, along each axis
};

Lump LumpOf(const Convex& piece)
{
    const auto squared = [](Vector3 v) { return v * v; };
    if (piece.kind == Convex::Kind::Box) {
        const Vector3 half = piece.halfSize;
        const Vector3 variance =
            squared(piece.axes[0] * half.x) + squared(piece.axes[1] * half.y) + squared(piece.axes[2] * half.z);
        return {8 * half.x * half.y * half.z, piece.center, variance / 3.0f};
    }
    const Vector3 half = piece.corners[1];
    const float radius = piece.radius;
    return {pi * radius * radius * (radius * 4 / 3 + 2 * Length(half)), piece.center,
            (squared(half) + Abs(half) * radius) / 3.0f + radius * radius / 5};
}

/// All solid colliders of a body as one lump. Without any it counts as a ball one unit across.
Lump WholeLump(const RigidBody& body)
{
    Lump whole{};
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger() || collider->Body() != &body)
            continue;
        const Lump lump = LumpOf(Shape::VolumeOf(*collider).RelativeTo(body.Position(), body.Rotation()));
        const float volume = std::max(lump.volume, smallestVolume);
        whole.volume += volume;
        whole.center += lump.center * volume;
        whole.variance += (lump.variance + lump.center * lump.center) * volume;
    }
    if (!(whole.volume > 0) || !IsFinite(whole.variance))
        return LumpOf(Convex::Sphere(Axis::zero, 0.5f));
    whole.center /= whole.volume;
    whole.variance = Max(whole.variance / whole.volume - whole.center * whole.center, Vector3(negligibleLength));
    return whole;
}

Vector3 InertiaOf(const Lump& lump, float mass)
{
    const Vector3 v = lump.variance;
    const Vector3 moments = Vector3(v.y + v.z, v.x + v.z, v.x + v.y) * mass;
    return Max(moments, Vector3(std::max({moments.x, moments.y, moments.z}) / maxSlenderness));
}

/// 1 for each axis that is not frozen.
Vector3 FreeAxes(FrozenAxes frozen)
{
    const auto bits = static_cast<unsigned>(frozen);
    return {!(bits & 1), !(bits & 2), !(bits & 4)};
}

} // namespace

void Body::Wake()
{
    asleep = false;
    restTime = 0;
}

void Body::Stop()
{
    velocity = angularVelocity = queuedVelocity = queuedAngularVelocity = Axis::zero;
}

void Body::Attach(Shape& shape)
{
    shapes.push_back(&shape);
    InvalidateMass();
}

void Body::Detach(Shape& shape)
{
    std::erase(shapes, &shape);
    InvalidateMass();
}

void Body::InvalidateMass()
{
    massIsStale = true;
    Wake();
}

void Body::UpdateMass()
{
    if (!massIsStale)
        return;
    massIsStale = !owner.IsActiveAndEnabled(); // an inactive body hears nothing from its colliders
    const Lump lump = WholeLump(owner);
    centerOfMass = owner.centerOfMass.value_or(lump.center);
    inertia = owner.inertiaTensor.value_or(InertiaOf(lump, owner.mass));
    freeInertia = inertia * FreeAxes(owner.freezeRotation);
}

glm::mat3 Body::InverseInertia(Quaternion rotation) const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const auto scaled = [&](int axis) { return freeInertia[axis] > 0 ? axes[axis] / freeInertia[axis] : Axis::zero; };
    return glm::mat3(scaled(0), scaled(1), scaled(2)) * glm::transpose(axes);
}

void Body::TakeObjectPose()
{
    const Object& object = owner.GetObject();
    pose = earlierPose = shownPose = showing = {object.Position(), object.Rotation()};
    shownVersion = object.PoseVersion();
}

void Body::FollowObject()
{
    const Object& object = owner.GetObject();
    if (std::exchange(shownVersion, object.PoseVersion()) == object.PoseVersion())
        return;
    const Pose written{object.Position(), object.Rotation()};
    if (written == shownPose)
        return;
    Wake();
    const Vector3 shift = written.position - shownPose.position;
    if (!IsDynamic() || Length(shift) > maxNudge) {
        TakeObjectPose();
        return;
    }

    // Between steps the object lags behind the body. Taking its pose as it stands would lose that lead in every frame
    // in which game code steers it, so only the change is taken. Within a step, the change is smoothed like any motion.
    const Quaternion turn = written.rotation * Inverse(shownPose.rotation);
    const auto nudged = [&](const Pose& from) { return Pose{from.position + shift, Normalized(turn * from.rotation)}; };
    pose = nudged(pose);
    if (!Time::InStep())
        earlierPose = nudged(earlierPose);
    if (Angle(written.rotation, shownPose.rotation) > maxNudgeDegrees)
        pose.rotation = earlierPose.rotation = written.rotation;
    shownPose = showing = written;
}

void Body::Show(float fraction)
{
    if (!IsDynamic()) {
        TakeObjectPose();
        return;
    }
    Pose wanted = pose;
    if (fraction < 1 && earlierPose != pose)
        wanted = {Lerp(earlierPose.position, pose.position, fraction),
                  Lerp(earlierPose.rotation, pose.rotation, fraction)};

    Object& object = owner.GetObject();
    if (wanted == showing && object.PoseVersion() == shownVersion)
        return;
    object.SetPose(wanted.position, wanted.rotation);
    showing = wanted;
    shownPose = {object.Position(), object.Rotation()};
    shownVersion = object.PoseVersion();
}

void Body::Prepare()
{
    joined.clear();
    assembly = island = this;
    if (!IsDynamic())
        return;
    UpdateMass();
    inverseMass = 1 / owner.mass;
    inverseInertia = InverseInertia(pose.rotation);
}

void Body::ApplyForces()
{
    velocity += std::exchange(queuedVelocity, Axis::zero);
    angularVelocity += std::exchange(queuedAngularVelocity, Axis::zero);
    if (owner.useGravity)
        velocity += gravity * Time::step;
    velocity /= 1 + std::max(0.0f, owner.drag) * Time::step;
    angularVelocity /= 1 + std::max(0.0f, owner.angularDrag) * Time::step;
    LimitVelocity();
}

void Body::LimitVelocity()
{
    if (!std::isfinite(LengthSquared(velocity) + LengthSquared(angularVelocity))) {
        Log::Error("{}: a body was stopped because its velocity is not finite", owner.LogName());
        Stop();
    }
    if (owner.freezeRotation != FrozenAxes::None)
        angularVelocity = pose.rotation * (FreeAxes(owner.freezeRotation) * (Inverse(pose.rotation) * angularVelocity));
    velocity = ClampLength(velocity, maxSpeed);
    angularVelocity = ClampLength(angularVelocity, std::max(0.0f, owner.maxAngularVelocity));
}

void Body::Advance()
{
    // Joints have just made the velocities of their bodies agree; capping them now would pull the joints apart.
    if (joined.empty() || !IsFinite(velocity + angularVelocity))
        LimitVelocity();
    pose.position += velocity * Time::step;
    const float angularSpeed = Length(angularVelocity);
    if (angularSpeed > negligibleLength) {
        const Quaternion turn = glm::angleAxis(angularSpeed * Time::step, angularVelocity / angularSpeed);
        SetCenterPose(Center(), Normalized(turn * pose.rotation));
    }
    const bool still = Length(velocity) < restingSpeed && angularSpeed < restingAngularSpeed;
    restTime = still ? restTime + Time::step : 0;
}

bool Body::IsRested() const
{
    return restTime >= timeToSleep;
}

void Body::SetCenterPose(Vector3 center, Quaternion rotation)
{
    pose = {center - rotation * centerOfMass, rotation};
}

void Body::ApplyImpulse(Vector3 impulse, Vector3 arm)
{
    velocity += impulse * inverseMass;
    angularVelocity += inverseInertia * Cross(arm, impulse);
}

float Body::ResponseAt(Vector3 direction, Vector3 arm) const
{
    const Vector3 torque = Cross(arm, direction);
    return inverseMass + Dot(torque, inverseInertia * torque);
}

} // namespace Platform::Physics
