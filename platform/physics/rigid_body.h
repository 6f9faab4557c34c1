#pragma once

#include "platform/scene/component.h"

namespace Platform {

namespace Physics {
class Body;

inline constexpr Vector3 gravity{0, -9.81f, 0};
} // namespace Physics

enum class ForceMode {
    Force,          ///< newtons, acting for one step
    Acceleration,   ///< the same, whatever the mass
    Impulse,        ///< newton seconds
    VelocityChange, ///< the same, whatever the mass
};

/// Those of its own axes that a body cannot be turned about by forces.
enum class FrozenAxes { None, X, Y, XY, Z, XZ, YZ, XYZ };

/// Makes its object move under forces and contacts, with the colliders at and below it as its shape.
/// Its pose is the object's: writing the transform teleports it and keeps its velocity.
class RigidBody : public Component {
public:
    static void Describe(TypeInfo<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    Quaternion Rotation() const { return GetObject().Rotation(); }
    void MovePosition(Vector3 position) { GetObject().SetPosition(position); }
    void MoveRotation(Quaternion rotation) { GetObject().SetRotation(rotation); }

    // Deactivation brings a body to rest; what it is given while inactive lasts. Values that are not finite are
    // refused.

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians a second, in world axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    Vector3 PointVelocity(Vector3 point) const;

    // All of these add up until the next step, and show in the velocity only after it. "Relative" is in the body's
    // axes.

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force) { AddForce(Rotation() * force, mode); }
    void AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * torque, mode); }
    /// Pushes away from `origin`, with a strength that falls evenly to nothing at `radius`.
    void AddExplosionForce(float force, Vector3 origin, float radius, ForceMode mode = ForceMode::Force);

    /// A kinematic body moves only with its object, has no velocity, and is an immovable obstacle to the others.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool on);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool on);
    FrozenAxes FrozenRotation() const { return freezeRotation; }
    void FreezeRotation(FrozenAxes axes);

    /// Kilograms.
    float Mass() const { return mass; }
    void SetMass(float kilograms);

    // Both follow the solid colliders until they are set, and again once they are reset. They are in the body's axes,
    // unscaled.

    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 offset);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }
    Vector3 InertiaTensor() const;
    void SetInertiaTensor(Vector3 moments);
    void ResetInertiaTensor();

    /// A body at rest falls asleep and costs nothing until it is pushed, moved or touched.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    float drag = 0; ///< each step scales the velocity by 1 / (1 + drag * step)
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7; ///< radians a second

private:
    friend class Physics::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    bool Accept(bool valid, std::string_view what) const;

    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;
    FrozenAxes freezeRotation = FrozenAxes::None;
    std::optional<Vector3> centerOfMass;
    std::optional<Vector3> inertiaTensor;

    std::unique_ptr<Physics::Body> body;
};

} // namespace Platform
