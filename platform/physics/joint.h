#pragma once

#include "platform/physics/rigid_body.h"

namespace Platform {

namespace Physics {
class Link;
}

/// Ties the body on its object to the nearest body above. Angles are degrees from the authored pose, whatever pose is
/// copied in later. Bodies that joints tie together, however indirectly, do not collide with each other.
class BodyJoint : public Component {
public:
    static void Describe(TypeInfo<BodyJoint>& type);

    Vector3 anchor;          ///< the pivot, in this object's space
    Vector3 axis = Axis::up; ///< in this object's space
    float friction = 2;      ///< newton metres

protected:
    struct Freedom {
        float swing = 0;     ///< how far the axis may lean; 0 holds it
        Vector3 swingCenter; ///< what it leans from, when not the authored direction
        bool twistIsLimited = true;
        float minTwist = 0;
        float maxTwist = 0;
    };

    void WakeBody() const;
    /// The present turn about the axis.
    float Twist() const;

private:
    friend class Physics::Link;

    virtual Freedom Allowed() const = 0;

    void OnLinked() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> body;
    Ref<RigidBody> parent;
    Vector3 anchorInParent;
    Quaternion restInParent;
};

/// Turns about its axis only: a knee, a turret.
class HingeJoint : public BodyJoint {
public:
    static void Describe(TypeInfo<HingeJoint>& type);

    float Angle() const { return Twist(); }
    bool UsesLimits() const { return useLimits; }
    void SetUseLimits(bool on);
    /// Within -180..180. They apply only while limits are used.
    void SetLimits(float min, float max);

private:
    Freedom Allowed() const override;

    bool useLimits = false;
    float minAngle = 0;
    float maxAngle = 0;
};

/// A ball joint whose axis, which runs along the bone, stays within a cone: a hip, a shoulder, a neck.
class RagdollJoint : public BodyJoint {
public:
    static void Describe(TypeInfo<RagdollJoint>& type);

    float twist = 30;    ///< either way about the axis
    float swing = 45;    ///< the cone's half angle
    Vector3 swingCenter; ///< the middle of the cone in this object's authored space; zero for the axis

private:
    Freedom Allowed() const override;
};

} // namespace Platform
