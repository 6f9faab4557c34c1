/*
 * Records how a body sits relative to the nearest body above it, and turns that into an angle and
 * limits for the simulation. Linking stores the pivot and the rest rotation in the parent's frame,
 * enabling adds the joint to the physics world, and each concrete joint states its permitted
 * motion through Allowed.
 */
#include "platform/physics/joint.h"

#include "platform/physics/simulation/world.h"

namespace Platform {

REGISTER_CLASS(BodyJoint, Component);
REGISTER_CLASS(HingeJoint, BodyJoint);
REGISTER_CLASS(RagdollJoint, BodyJoint);

void BodyJoint::Describe(TypeInfo<BodyJoint>& type)
{
    type.Field("anchor", &BodyJoint::anchor).Field("axis", &BodyJoint::axis).Field("friction", &BodyJoint::friction);
}

void BodyJoint::OnLinked()
{
    const Object& object = GetObject();
    body = GetComponent<RigidBody>();
    parent = object.Parent() ? object.Parent()->GetComponentInParent<RigidBody>() : nullptr;
    if (!parent)
        return;
    anchorInParent = parent->GetObject().InverseTransformPoint(object.TransformPoint(anchor));
    restInParent = Inverse(parent->Rotation()) * object.Rotation();
}

void BodyJoint::OnCreate()
{
    // Linking again only when a body is missing keeps the rest pose taken earlier; a second run
    // would make the present pose the zero angle.
    if (!body || !parent)
        OnLinked(); // it was added in play, or put under its parent since
    if (!body || !parent)
        Fail("a joint needs a body on its object and another above it");
}

void BodyJoint::OnEnable()
{
    Physics::World::Instance().Add(*this);
}

void BodyJoint::OnDisable()
{
    Physics::World::Instance().Remove(*this);
    WakeBody();
}

void BodyJoint::WakeBody() const
{
    if (body)
        body->WakeUp();
}

float BodyJoint::Twist() const
{
    // The parent's rotation times the rest rotation is how this body would stand unturned, and
    // what remains is the joint's own turn. If both bodies turn together by 90 degrees, the result
    // stays 0.
    return Degrees(
        Physics::TwistAbout(Inverse(parent->Rotation() * restInParent) * body->Rotation(), Normalized(axis)));
}

void HingeJoint::Describe(TypeInfo<HingeJoint>& type)
{
    type.Field("useLimits", &HingeJoint::useLimits)
        .Field("minAngle", &HingeJoint::minAngle)
        .Field("maxAngle", &HingeJoint::maxAngle)
        .Property("Angle", &HingeJoint::Angle);
}

void HingeJoint::SetUseLimits(bool on)
{
    useLimits = on;
    WakeBody();
}

void HingeJoint::SetLimits(float min, float max)
{
    minAngle = min;
    maxAngle = max;
    WakeBody();
}

BodyJoint::Freedom HingeJoint::Allowed() const
{
    // Swing keeps its default of 0, which holds the axis.
    return {.twistIsLimited = useLimits, .minTwist = minAngle, .maxTwist = maxAngle};
}

void RagdollJoint::Describe(TypeInfo<RagdollJoint>& type)
{
    type.Field("twist", &RagdollJoint::twist)
        .Field("swing", &RagdollJoint::swing)
        .Field("swingCenter", &RagdollJoint::swingCenter);
}

BodyJoint::Freedom RagdollJoint::Allowed() const
{
    return {.swing = swing, .swingCenter = swingCenter, .minTwist = -twist, .maxTwist = twist};
}

} // namespace Platform
