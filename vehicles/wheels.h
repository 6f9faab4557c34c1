// How wheels look and steer: the visible wheel that follows its collider, and a body's list of steered wheels.
#pragma once

#include "core/timing/slow_update_proc.h"

namespace Platform {
class WheelCollider;
}

namespace Game {

/// The steered wheels of a body, the front one first.
class SteeringWheels : public Component {
public:
    static void Describe(TypeInfo<SteeringWheels>& type);

    std::vector<Ref<WheelCollider>> Wheels;
};

/// A two-wheeler's wheels under `body`: the first of its `SteeringWheels` in front, any other behind.
void FindFrontAndRearWheels(const Object& body, Ref<WheelCollider>& front, Ref<WheelCollider>& rear);

/// Puts a wheel's model where its collider is, and lets an airborne wheel reach for the ground.
class SimpleWheelController : public Component {
public:
    static void Describe(TypeInfo<SimpleWheelController>& type);

    void ResetWheelCollider();

    Ref<WheelCollider> Wheel; ///< its own, when not set
    Ref<Object> WheelModel;   ///< its first child, when not set
    Ref<Object> WheelPoint;   ///< a two-wheeler's wheel only moves up and down from here
    bool IsBikeWheel = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;
    void AdjustRadius();

    float maxWheelRadius = 0;
    float startWheelRadius = 0;
    SlowUpdateProc slowUpdate{[this] { AdjustRadius(); }, 0.1f};
};

} // namespace Game
