#pragma once

#include "platform/physics/queries.h"

namespace Platform {

namespace Physics {
class Tyre;
}

struct WheelPose {
    Vector3 position;
    Quaternion rotation;
};

/// A sprung, steered and driven wheel of the nearest body above. It hangs from its object along the down axis, and the
/// standing vehicle carries it at half its travel. It feels the ground with a ray, and is no collider to anything else.
/// All fields may change in play; the defaults suit a car of 1200 kg.
class WheelCollider : public Component {
public:
    static void Describe(TypeInfo<WheelCollider>& type);

    Ref<RigidBody> Body() const { return GetComponentInParent<RigidBody>(); }

    bool IsGrounded() const { return ground.has_value(); }
    /// Where it stood in the latest step.
    const std::optional<RaycastHit>& GroundHit() const { return ground; }
    /// Positive when rolling forward.
    float Rpm() const;
    /// Where to draw it: sprung, steered, and spun about its x axis.
    WheelPose WorldPose() const;

    float radius = 0.35f;
    Vector3 center;                  ///< the top of the hub's travel, in this object's space
    float suspensionDistance = 0.3f; ///< the hub's travel
    float spring = 35000;            ///< newtons a metre
    float damper = 3500;             ///< newton seconds a metre
    float mass = 20;                 ///< kilograms; only resists changes of spin
    float forwardGrip = 1.2f;        ///< the most force along the tyre, as a multiple of its load
    float sideGrip = 1.7f;           ///< the same across it

    float steerAngle = 0;  ///< degrees to the right
    float motorTorque = 0; ///< newton metres, until it is changed
    float brakeTorque = 0; ///< the same; any amount holds a wheel that has come to rest

private:
    friend class Physics::Tyre;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<RaycastHit> ground;
    float extension = 0.5f; ///< of the suspension, 0..1
    float earlierExtension = 0.5f;
    float spin = 0;      ///< radians a second
    float spinAngle = 0; ///< radians
};

} // namespace Platform
