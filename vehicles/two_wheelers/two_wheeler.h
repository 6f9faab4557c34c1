// What the bicycle and the motorbike share: the trigger that throws their rider off, and in their riding controllers
// the ridden body, its speed and grip, the brakes, and the wheels given back when the rider gets off.
#pragma once

#include "vehicles/drivable_vehicle.h"

namespace Platform {
class RigidBody;
class WheelCollider;
} // namespace Platform

namespace Game {

class BikeTrigger;
class VehicleController;

/// A body with two wheels whose `BikeTrigger` is armed while someone rides it.
class DrivableTwoWheeler : public DrivableVehicle {
public:
    static void Describe(TypeInfo<DrivableTwoWheeler>& type);

    void Drive(Ref<Player> driver) override;
    void GetOut() override;

    Ref<Object> DriverStatPoint; ///< for authors only
    Ref<Game::BikeTrigger> BikeTrigger;
};

namespace TwoWheeler {

/// Ridden, the body keeps upright (its roll frozen), weighs `mass` and turns no faster than `maxAngularVelocity`.
void MountBody(RigidBody& body, float mass, float maxAngularVelocity);
/// km/h along the body's forward axis, negative backwards; 0 without a body.
float ForwardSpeedKmh(const Ref<RigidBody>& body);
bool Grounded(const Ref<WheelCollider>& wheel);
bool AnyGrounded(const Ref<WheelCollider>& front, const Ref<WheelCollider>& rear);
/// The brakes for the throttle `motorInput`: a light drag on both wheels while it rests, both held by how far it is
/// pulled back while the body still goes forward, none otherwise. True while it brakes.
bool ApplyBrakes(WheelCollider& front, WheelCollider& rear, float motorInput, bool reversing, float brake);
/// The rider is off: the body's own centre of mass back, no drive, both wheels braked with `brake`, neither held.
void Dismount(VehicleController& controller, Ref<WheelCollider>& front, Ref<WheelCollider>& rear, float brake);

} // namespace TwoWheeler
} // namespace Game
