// What the bicycle's and the motorbike's riding controllers share: the ridden body, its speed and grip, and the
// wheels given back when the rider gets off.
#pragma once

#include "core/game.h"

namespace Platform {
class RigidBody;
class WheelCollider;
} // namespace Platform

namespace Game {

class VehicleController;

namespace TwoWheeler {

/// Ridden, the body keeps upright (its roll frozen), weighs `mass` and turns no faster than `maxAngularVelocity`.
void MountBody(RigidBody& body, float mass, float maxAngularVelocity);
/// km/h along the body's forward axis, negative backwards; 0 without a body.
float ForwardSpeedKmh(const Ref<RigidBody>& body);
bool Grounded(const Ref<WheelCollider>& wheel);
bool AnyGrounded(const Ref<WheelCollider>& front, const Ref<WheelCollider>& rear);
/// The rider is off: the body's own centre of mass back, no drive, both wheels braked with `brake`, neither held.
void Dismount(VehicleController& controller, Ref<WheelCollider>& front, Ref<WheelCollider>& rear, float brake);

} // namespace TwoWheeler
} // namespace Game
