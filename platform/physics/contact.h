#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace Platform {

struct ContactPoint {
    Vector3 point;
    Vector3 normal; ///< points at the collider that is being told
};

/// Two colliders touching, as one of them sees it.
struct Collision {
    /// The other body's object, or the other collider's when it is static.
    Object& OtherObject() const { return collider->BodyObject(); }
    /// How fast the two were closing at the first point: positive on impact, for both sides.
    float ImpactSpeed() const { return contacts.empty() ? 0 : Dot(relativeVelocity, contacts.front().normal); }

    Ref<Collider> collider; ///< the other one
    Ref<RigidBody> body;    ///< the other one; empty when static
    Ref<Collider> ownCollider;
    std::vector<ContactPoint> contacts; ///< the hardest hit first; empty only on exit
    Vector3 relativeVelocity;           ///< the other's minus ours, before the step resolved the contact
    Vector3 impulse;                    ///< what we received, in newton seconds
};

/// For a component, enabled or not, on the object of a collider or of its body. Each pair of colliders is reported
/// apart, after the step. Deactivation sends no exit.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    /// In every later step, while one of the bodies is awake.
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~ContactListener() = default;
};

/// Like `ContactListener`, for overlaps in which either collider is a trigger. Both sides are told of the other one.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider&) {}
    /// In every step of the overlap, the first one too.
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    ~TriggerListener() = default;
};

} // namespace Platform
