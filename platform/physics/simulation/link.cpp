/*
 * Turns a joint between two bodies into demands on their velocities. `Of` yields a link only for a
 * joint that can act; `AddRows` then reads both poses and appends friction, turning and pivot
 * rows, whose targets take back part of the present error. `CloseGap` works on positions instead
 * and moves the child alone. A link holds plain pointers to the joint and both bodies, so it must
 * not outlive them.
 */
#include "platform/physics/simulation/link.h"

namespace Platform::Physics {

namespace {

constexpr float correctionRate = 0.3f / Time::step; ///< of an error, a second
constexpr float maxCorrectionSpeed = 3;             ///< metres or radians a second
constexpr float toleratedGap = 0.01f;
constexpr std::array worldAxes{Axis::right, Axis::up, Axis::forward};

// One step takes back three tenths of the error: 0.1 becomes 0.07, unless the speed cap bites
// first.
float Correction(float error)
{
    return Clamp(-error * correctionRate, -maxCorrectionSpeed, maxCorrectionSpeed);
}

JointRow Turn(Vector3 axis, float target, float minImpulse = -infinity, float maxImpulse = infinity)
{
    return {Axis::zero, axis, axis, target, minImpulse, maxImpulse};
}

/// Lets the child turn against `axis` by `room` radians at most.
JointRow Stop(Vector3 axis, float room)
{
    // With no impulse below zero the row can only push along `axis`. While room is left, the
    // target lets the child use up just that room in one step; past the stop, it turns positive
    // and drives the child back.
    return Turn(axis, room > 0 ? -room / Time::step : Correction(room), 0);
}

} // namespace

float TwistAbout(Quaternion rotation, Vector3 axis)
{
    // A quaternion and its negative are the same rotation, so the sign of `w` picks the shorter
    // way: 270 degrees comes out as -90.
    const float sine = Dot(Vector3(rotation.x, rotation.y, rotation.z), axis);
    return 2 * std::atan2(sine * Sign(rotation.w), std::abs(rotation.w));
}

std::optional<Link> Link::Of(const BodyJoint& joint)
{
    const auto isLive = [](const Ref<RigidBody>& body) { return body && body->IsActiveAndEnabled(); };
    if (!isLive(joint.body) || !isLive(joint.parent) || joint.body->IsKinematic())
        return std::nullopt;
    return Link(joint, Body::Of(*joint.body), Body::Of(*joint.parent));
}

Link::Link(const BodyJoint& joint, Body& child, Body& parent)
    : child(&child), parent(&parent), joint(&joint), childAnchor(joint.anchor * joint.GetObject().Scale()),
      parentAnchor(joint.anchorInParent * parent.owner.GetObject().Scale())
{
}

Vector3 Link::PivotOnChild() const
{
    return child->pose.position + child->pose.rotation * childAnchor;
}

Vector3 Link::PivotOnParent() const
{
    return parent->pose.position + parent->pose.rotation * parentAnchor;
}

void Link::AddRows(std::vector<JointRow>& rows) const
{
    AddFrictionRows(rows);
    AddTurnRows(rows);
    AddPivotRows(rows);
}

void Link::AddFrictionRows(std::vector<JointRow>& rows) const
{
    const float most = joint->friction * Time::step;
    if (most <= 0)
        return;
    // Without swing the turn rows already hold the other two axes, so friction is needed about the
    // joint's own axis only.
    if (joint->Allowed().swing <= 0) {
        rows.push_back(Turn(child->pose.rotation * Normalized(joint->axis), 0, -most, most));
        return;
    }
    for (const Vector3& axis : worldAxes)
        rows.push_back(Turn(axis, 0, -most, most));
}

void Link::AddTurnRows(std::vector<JointRow>& rows) const
{
    const BodyJoint::Freedom freedom = joint->Allowed();
    const Vector3 axis = Normalized(joint->axis);
    Quaternion middle = parent->pose.rotation * joint->restInParent;
    if (freedom.swingCenter != Axis::zero)
        middle = middle * FromToRotation(axis, freedom.swingCenter);
    const Vector3 middleAxis = middle * axis;
    const Vector3 childAxis = child->pose.rotation * axis;
    const Vector3 lean = Cross(middleAxis, childAxis);

    if (freedom.swing > 0) {
        rows.push_back(Stop(-Normalized(lean), Radians(freedom.swing - Angle(middleAxis, childAxis))));
    } else {
        const Vector3 across = child->pose.rotation * Perpendicular(axis);
        for (const Vector3& held : {across, Cross(childAxis, across)})
            rows.push_back(Turn(held, Correction(Dot(lean, held))));
    }

    if (freedom.twistIsLimited) {
        // Measured from the middle of the range, so that the nearer stop is the one that pushes back.
        const float halfRange = Radians(freedom.maxTwist - freedom.minTwist) / 2;
        const float twist = TwistAbout(Inverse(middle) * child->pose.rotation, axis);
        // The remainder keeps this right across the half turn. For a range of 100 to 200 degrees,
        // a twist of -170 is 40 off centre, which leaves 90 and 10 to the stops.
        const float offCenter = std::remainder(twist - Radians(freedom.minTwist) - halfRange, 2 * pi);
        const Vector3 twistAxis = Normalized(middleAxis + childAxis);
        rows.push_back(Stop(twistAxis, halfRange + offCenter));
        rows.push_back(Stop(-twistAxis, halfRange - offCenter));
    }
}

void Link::AddPivotRows(std::vector<JointRow>& rows) const
{
    const Vector3 childArm = PivotOnChild() - child->Center();
    const Vector3 parentArm = PivotOnParent() - parent->Center();
    const Vector3 gap = PivotOnChild() - PivotOnParent();
    const glm::mat3 axes = glm::mat3_cast(child->pose.rotation);
    for (const Vector3& axis : {axes[0], axes[1], axes[2]})
        rows.push_back({axis, Cross(childArm, axis), Cross(parentArm, axis), Correction(Dot(gap, axis))});
}

bool Link::CloseGap() const
{
    const Vector3 gap = PivotOnChild() - PivotOnParent();
    // Only the excess goes: a gap of 0.05 moves the child by 0.04. That shifts the pivots of
    // joints below it too, so a chain has to be closed from the top down.
    child->pose.position -= gap - ClampLength(gap, toleratedGap);
    return Length(gap) > toleratedGap;
}

} // namespace Platform::Physics
