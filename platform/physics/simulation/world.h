#pragma once

#include "platform/physics/simulation/overlaps.h"
#include "platform/physics/simulation/solver.h"
#include "platform/physics/simulation/tyre.h"

namespace Platform::Physics {

/// All enabled bodies, colliders, joints and wheels, and the step that moves them.
class World {
public:
    static World& Instance();

    void Add(Body& body);
    void Remove(Body& body);
    /// After a body has changed its place in the tree of objects.
    void InvalidateOrder() { ordered = false; }
    void Remove(Shape& shape);
    void Add(const BodyJoint& joint) { joints.push_back(&joint); }
    void Remove(const BodyJoint& joint) { std::erase(joints, &joint); }
    void Add(WheelCollider& wheel);
    void Remove(const WheelCollider& wheel);

    /// Puts the objects at their true poses, for the components' steps.
    void BeginStep();
    void Simulate();
    /// Puts the objects at `fraction` of the way through the latest step.
    void Show(float fraction);

    ShapeIndex shapes;
    Notices notices;

private:
    void FollowObjects();
    void WakeNear(const Bounds& place);
    void LinkBodies();
    /// Lists a body, and all that are joined to it, as moving in this step.
    void Rouse(Body& body);
    void ApplyForces();
    void FindContacts();
    void Advance();
    void PutIslandsToSleep();

    std::vector<Body*> bodies; ///< parents before their children, when `ordered`
    bool ordered = true;
    std::vector<const BodyJoint*> joints;
    std::vector<Tyre> tyres;
    Contacts contacts;
    Overlaps overlaps;
    Solver solver;

    // Valid during a step only:
    std::vector<Link> links;
    std::vector<Body*> moving;
};

} // namespace Platform::Physics
