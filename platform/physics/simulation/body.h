#pragma once

#include "platform/physics/rigid_body.h"

namespace Platform::Physics {

class Shape;

struct Pose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const Pose&) const = default;
};

/// The moving state of a `RigidBody`. It holds the true pose; the object shows that in steps, and a smoothed one
/// between.
class Body {
public:
    explicit Body(RigidBody& owner) : owner(owner) {}
    Body(const Body&) = delete;

    static Body& Of(const RigidBody& component) { return *component.body; }

    bool IsDynamic() const { return !owner.isKinematic; }
    bool IsAwake() const { return IsDynamic() && !asleep; }
    void Wake();
    /// Takes away its velocity and whatever forces are queued.
    void Stop();

    void Attach(Shape& shape);
    void Detach(Shape& shape);

    // Mass

    void InvalidateMass();
    void UpdateMass();
    /// The turn that an impulse torque causes, for a body with the given rotation.
    glm::mat3 InverseInertia(Quaternion rotation) const;

    // The object's pose

    /// Starts over from where the object is.
    void TakeObjectPose();
    /// Follows whatever game code has written to the transform.
    void FollowObject();
    /// Puts the object at `fraction` of the way through the latest step. Bodies above it must have been shown.
    void Show(float fraction);

    // A step, in this order

    void Prepare();
    void ApplyForces();
    void Advance();
    /// Whether it has kept still long enough to sleep.
    bool IsRested() const;

    Vector3 Center() const { return pose.position + pose.rotation * centerOfMass; }
    void SetCenterPose(Vector3 center, Quaternion rotation);
    /// `arm` leads from the centre of mass to the point, here and below.
    Vector3 VelocityAt(Vector3 arm) const { return velocity + Cross(angularVelocity, arm); }
    void ApplyImpulse(Vector3 impulse, Vector3 arm);
    /// The change of speed that a unit impulse along `direction` causes at its point.
    float ResponseAt(Vector3 direction, Vector3 arm) const;

    RigidBody& owner;
    std::vector<Shape*> shapes;
    Pose pose;
    Pose earlierPose; ///< before the latest step
    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 queuedVelocity;
    Vector3 queuedAngularVelocity;
    bool asleep = false;

    Vector3 centerOfMass;
    Vector3 inertia;
    Vector3 freeInertia; ///< zero about frozen axes

    // Valid during a step only:
    float inverseMass = 0;
    glm::mat3 inverseInertia;
    std::vector<Body*> joined; ///< its neighbours across joints
    Body* assembly = this;     ///< the top of the bodies it is joined to
    Body* island = this;       ///< leads to the one that stands for all it touches
    bool islandRests = false;
    int solverIndex = -1;

private:
    void LimitVelocity();

    Pose shownPose;
    Pose showing; ///< what was last asked of the object, which `shownPose` equals but for rounding
    uint32_t shownVersion = 0;
    float restTime = 0;
    bool massIsStale = true;
};

} // namespace Platform::Physics
