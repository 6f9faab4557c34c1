#pragma once

#include "platform/physics/simulation/body.h"
#include "platform/physics/wheel_collider.h"

#include <span>

namespace Platform::Physics {

class ShapeIndex;

/// The forces between one wheel and the ground. They are found as impulses that the wheels of a vehicle settle among
/// themselves, which stays steady however stiff a spring or strong a brake is.
class Tyre {
public:
    explicit Tyre(WheelCollider& wheel);

    /// Sorts the tyres by vehicle, and pushes each vehicle that is awake.
    static void Drive(std::span<Tyre> tyres, const ShapeIndex& shapes);

    bool Is(const WheelCollider& other) const { return wheel == &other; }
    void WakeVehicle() const;
    /// Wakes the vehicle when the motor or a released brake may move it.
    void NoticeControls();
    /// Finds the ground anew after the vehicle has moved.
    void Settle(const ShapeIndex& shapes);

private:
    /// One direction in which the tyre pushes.
    struct Channel {
        void Aim(const Body& body, Vector3 newDirection, Vector3 newArm);
        float Speed(const Body& body) const { return Dot(body.VelocityAt(arm), direction); }
        void Push(Body& body, float total);

        Vector3 direction;
        Vector3 arm;
        float response = 0;
        float impulse = 0; ///< in all, in this step; the next one starts from it
    };

    Body* Vehicle() const;
    float Radius() const;
    float Travel() const;
    float Inertia() const;

    void FindGround(const ShapeIndex& shapes);
    void Begin(Body& body, float share);
    void SolveSuspension(Body& body);
    void SolveSide(Body& body);
    void SolveForward(Body& body);
    void Spin(const Body& body);

    WheelCollider* wheel;
    Ref<RigidBody> vehicle;
    float earlierBrake = 0;
    uint32_t groundVersion = 0; ///< of the wheel's pose when it last found the ground

    Channel suspension;
    Channel bumpStop;
    Channel side;
    Channel forward;

    // Valid during a step only:
    float springForce = 0;
    float sideGrip = 0;
    float rollingSpeed = 0;
    float drivenSpin = 0; ///< with the motor's work, before the brake's and the ground's
    float brakeImpulse = 0;
};

} // namespace Platform::Physics
