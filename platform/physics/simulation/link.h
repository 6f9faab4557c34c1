#pragma once

#include "platform/physics/joint.h"
#include "platform/physics/simulation/body.h"

namespace Platform::Physics {

/// One demand of a joint on the velocities of its bodies, as the solver takes it:
/// linear . (child - parent velocity) + childAngular . child spin - parentAngular . parent spin = target.
struct JointRow {
    Vector3 linear;
    Vector3 childAngular;
    Vector3 parentAngular;
    float target = 0;
    float minImpulse = -infinity;
    float maxImpulse = infinity;
};

/// A joint at work in one step.
class Link {
public:
    /// Empty unless both bodies are active and forces move the child.
    static std::optional<Link> Of(const BodyJoint& joint);

    void AddRows(std::vector<JointRow>& rows) const;
    /// Pulls the child back to the pivot after a blow too hard for the solver. Tells whether it had to.
    bool CloseGap() const;

    Body* child;
    Body* parent;

private:
    Link(const BodyJoint& joint, Body& child, Body& parent);

    Vector3 PivotOnChild() const;
    Vector3 PivotOnParent() const;
    void AddPivotRows(std::vector<JointRow>& rows) const;
    void AddTurnRows(std::vector<JointRow>& rows) const;
    void AddFrictionRows(std::vector<JointRow>& rows) const;

    const BodyJoint* joint;
    Vector3 childAnchor; ///< scaled, as is the next
    Vector3 parentAnchor;
};

/// How far `rotation` turns about a unit axis, in radians within -pi..pi.
float TwistAbout(Quaternion rotation, Vector3 axis);

} // namespace Platform::Physics
