#include "platform/physics/simulation/tyre.h"

#include "platform/physics/simulation/shape_index.h"

namespace Platform::Physics {

namespace {

constexpr int iterations = 8;
constexpr float steepestGround = 0.3f; ///< cosine to the wheel's up axis; anything steeper is a wall
constexpr float maxBumpSpeed = 1;      ///< at which a suspension pushed past its end recovers

/// Side force for each radian of slip, as a multiple of the load.
constexpr float corneringStiffness = 18;
/// Trailing wheels grip more, so that a car at the limit runs wide and does not spin.
constexpr float trailingGrip = 1.3f;
/// How far from the ground towards the centre of mass the tyre pushes. The higher, the less a vehicle rolls and
/// pitches.
constexpr float forceHeight = 0.7f;

constexpr float parkedSpeed = 1.5f;    ///< below this, a braked wheel that is not turning stays locked
constexpr float parkedRimSpeed = 0.1f; ///< what counts as not turning
constexpr float bearingTorque = 1;     ///< brings a free wheel to rest in the end
constexpr float maxWheelSlip = 8;      ///< how much faster than the ground a spinning rim gets
constexpr float maxSpin = 250;

float FiniteOrZero(float value)
{
    return std::isfinite(value) ? value : 0;
}

} // namespace

void Tyre::Channel::Aim(const Body& body, Vector3 newDirection, Vector3 newArm)
{
    direction = newDirection;
    arm = newArm;
    response = body.ResponseAt(direction, arm);
}

void Tyre::Channel::Push(Body& body, float total)
{
    body.ApplyImpulse(direction * (total - std::exchange(impulse, total)), arm);
}

Tyre::Tyre(WheelCollider& wheel) : wheel(&wheel), vehicle(wheel.Body()) {}

void Tyre::Drive(std::span<Tyre> tyres, const ShapeIndex& shapes)
{
    while (!tyres.empty()) {
        Body* const body = tyres.front().Vehicle();
        const auto isOwn = [&](const Tyre& tyre) { return tyre.Vehicle() == body; };
        if (!std::ranges::is_partitioned(tyres, isOwn))
            std::ranges::stable_partition(tyres, isOwn);
        const std::span own(tyres.begin(), std::ranges::partition_point(tyres, isOwn));
        tyres = tyres.subspan(own.size());
        if (!body || !body->IsAwake())
            continue;

        for (Tyre& tyre : own) {
            if (tyre.groundVersion != tyre.wheel->GetObject().PoseVersion())
                tyre.FindGround(shapes);
            tyre.Begin(*body, 1.0f / static_cast<float>(own.size()));
        }
        for (int i = 0; i < iterations; ++i) {
            for (const auto solve : {&Tyre::SolveSuspension, &Tyre::SolveSide, &Tyre::SolveForward}) {
                for (Tyre& tyre : own) {
                    if (tyre.wheel->ground)
                        (tyre.*solve)(*body);
                }
            }
        }
        for (Tyre& tyre : own)
            tyre.Spin(*body);
    }
}

Body* Tyre::Vehicle() const
{
    return vehicle && vehicle->IsActiveAndEnabled() ? &Body::Of(*vehicle) : nullptr;
}

float Tyre::Radius() const
{
    return std::max(negligibleLength, wheel->radius * std::abs(wheel->GetObject().Scale().y));
}

float Tyre::Travel() const
{
    return std::max(negligibleLength, wheel->suspensionDistance * std::abs(wheel->GetObject().Scale().y));
}

float Tyre::Inertia() const
{
    return std::max(negligibleLength, wheel->mass * Radius() * Radius() / 2);
}

void Tyre::WakeVehicle() const
{
    if (Body* body = Vehicle())
        body->Wake();
}

void Tyre::NoticeControls()
{
    if (!vehicle)
        vehicle = wheel->Body();
    for (float* control : {&wheel->steerAngle, &wheel->motorTorque, &wheel->brakeTorque})
        *control = FiniteOrZero(*control);
    const bool released = wheel->brakeTorque < std::exchange(earlierBrake, wheel->brakeTorque);
    if (released || std::abs(wheel->motorTorque) > wheel->brakeTorque)
        WakeVehicle();
    wheel->earlierExtension = wheel->extension;
    if (const Body* body = Vehicle(); !body || !body->IsAwake())
        wheel->spin = 0;
}

void Tyre::Settle(const ShapeIndex& shapes)
{
    if (Vehicle() && groundVersion != wheel->GetObject().PoseVersion())
        FindGround(shapes);
}

void Tyre::FindGround(const ShapeIndex& shapes)
{
    const Object& object = wheel->GetObject();
    const Ray ray{object.TransformPoint(wheel->center), -object.Up()};
    const LayerMask layers = Layers::CollidesWith(object.Layer());
    float length = Travel() + Radius();

    groundVersion = object.PoseVersion();
    wheel->ground.reset();
    const auto probe = [&](const Shape& shape) {
        if (!layers.Contains(shape.layer) || shape.collider.GetObject().IsWithin(vehicle->GetObject()))
            return;
        const std::optional<SurfaceHit> hit = shape.Raycast(ray, length);
        if (!hit || -Dot(hit->normal, ray.direction) < steepestGround)
            return;
        length = hit->distance;
        wheel->ground = {shape.collider, shape.body ? &shape.body->owner : nullptr, ray.PointAt(length), hit->normal,
                         length};
    };
    for (const Shape::Group group : {Shape::Group::Scenery, Shape::Group::Attached})
        shapes.ForEachAlong(group, ray, Axis::zero, length, probe);
    wheel->extension = Clamp01((length - Radius()) / Travel());
}

void Tyre::Begin(Body& body, float share)
{
    drivenSpin = wheel->spin + wheel->motorTorque * Time::step / Inertia();
    brakeImpulse = std::max(wheel->brakeTorque, bearingTorque) * Time::step;
    if (!wheel->ground) {
        suspension = bumpStop = side = forward = {};
        return;
    }

    const Vector3 normal = wheel->ground->normal;
    const Vector3 arm = wheel->ground->point - body.Center();
    const Vector3 raisedArm = arm - normal * (Dot(arm, normal) * forceHeight);
    const Vector3 axle = wheel->GetObject().Rotation() * AngleAxis(wheel->steerAngle, Axis::up) * Axis::right;
    const Vector3 heading = Normalized(Cross(axle, normal));
    suspension.Aim(body, normal, arm);
    bumpStop.Aim(body, normal, arm);
    side.Aim(body, Cross(normal, heading), raisedArm);
    forward.Aim(body, heading, raisedArm);

    const float weight = body.owner.Mass() * Length(gravity) * share;
    springForce = weight + wheel->spring * Travel() * (0.5f - wheel->extension);
    sideGrip = wheel->sideGrip * (Dot(arm, ProjectOnPlane(body.velocity, normal)) < 0 ? trailingGrip : 1);
    rollingSpeed = std::abs(Dot(body.velocity, heading));

    const bool held = wheel->brakeTorque > 0 && wheel->brakeTorque >= std::abs(wheel->motorTorque);
    if (held && rollingSpeed < parkedSpeed && std::abs(wheel->spin) * Radius() < parkedRimSpeed)
        brakeImpulse = infinity;

    bumpStop.impulse = 0;
    for (Channel* channel : {&suspension, &side, &forward})
        channel->Push(body, std::exchange(channel->impulse, 0.0f));
}

void Tyre::SolveSuspension(Body& body)
{
    // The force is that at the end of the step, when the spring has moved at the speed being solved for.
    const float resistance = (wheel->spring * Time::step + wheel->damper) * Time::step;
    const float wanted = springForce * Time::step - resistance * suspension.Speed(body);
    const float change = (wanted - suspension.impulse) / (1 + resistance * suspension.response);
    suspension.Push(body, std::max(0.0f, suspension.impulse + change));

    const float room = wheel->ground->distance - Radius();
    const float leastSpeed = std::min(-room / Time::step, maxBumpSpeed);
    bumpStop.Push(body, std::max(0.0f, bumpStop.impulse + (leastSpeed - bumpStop.Speed(body)) / bumpStop.response));
}

void Tyre::SolveSide(Body& body)
{
    // A rolling tyre gives way by its slip angle; a standing one does not give at all.
    const float load = suspension.impulse;
    const float give = rollingSpeed / std::max(corneringStiffness * load, negligibleLength);
    const float change = -(side.Speed(body) + give * side.impulse) / (side.response + give);
    side.Push(body, Clamp(side.impulse + change, -sideGrip * load, sideGrip * load));
}

void Tyre::SolveForward(Body& body)
{
    const float radius = Radius();
    const float inertia = Inertia();
    const float freeSpeed = forward.Speed(body) - forward.impulse * forward.response;

    // The brake supplies what it takes to stop both wheel and ground, as far as it can; then rim and ground move as
    // one.
    const float stoppingImpulse = -freeSpeed / forward.response;
    const float braking = Clamp(drivenSpin * inertia - stoppingImpulse * radius, -brakeImpulse, brakeImpulse);
    const float rimSpeed = (drivenSpin - braking / inertia) * radius;
    const float impulse = (rimSpeed - freeSpeed) / (forward.response + radius * radius / inertia);

    const float most = wheel->forwardGrip * suspension.impulse;
    forward.Push(body, Clamp(impulse, -most, most));
}

void Tyre::Spin(const Body& body)
{
    float spin = MoveTowards(drivenSpin - forward.impulse * Radius() / Inertia(), 0, brakeImpulse / Inertia());
    if (wheel->ground && spin != 0) {
        const float speed = forward.Speed(body);
        spin = Clamp(spin, (speed - maxWheelSlip) / Radius(), (speed + maxWheelSlip) / Radius());
    }
    wheel->spin = Clamp(spin, -maxSpin, maxSpin);
    wheel->spinAngle = std::remainder(wheel->spinAngle + wheel->spin * Time::step, 2 * pi);
}

} // namespace Platform::Physics
