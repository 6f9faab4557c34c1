// The car forms of robots: the body the hero's robot turns into, the mark on a traffic car that carries a robot,
// and the driver of such a car, which lets the robot out beside the hero.
#pragma once

#include "vehicles/car/drivable_car.h"
#include "vehicles/pursuit/autopilot.h"

namespace Game {

/// The hero robot's car form: always his to enter, with no door to open, and it drowns its driver in deep water.
class DrivableCarForTransformer : public DrivableCar {
public:
    static constexpr float DamagePerDrow = 10; ///< a second, to the driver below `waterDepth`
    static constexpr float waterDepth = -14;

    static void Describe(TypeInfo<DrivableCarForTransformer>& type);

    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    /// Keeps the health it is given: the robot's.
    void Init() override;
    bool IsAbleToEnter() const override { return true; }

protected:
    void OnStep() override;
};

/// A traffic car that carries a robot: it shares the robot template's health, takes its defence and reward, and the
/// hero cannot take it.
class CarTransformer : public Component {
public:
    static void Describe(TypeInfo<CarTransformer>& type);

    Ref<Object> NPCRobotPrefab;

private:
    void OnCreate() override;
};

/// Drives a robot's car after the hero and, once there, lets the robot unfold out of it to attack.
class TransformerAutopilot : public Autopilot {
public:
    static void Describe(TypeInfo<TransformerAutopilot>& type);

    void DropPassangers() override;
    void DropedCopKillEvent() override { DriverWasKilled = true; }
    void ChangeDropedCopKillEvent() override;

    Ref<Object> transformer; ///< the robot let out
};

} // namespace Game
