// The bodies of the kinds that drive on their own controllers: two-wheelers and helicopters. They answer
// their kind, and the hero's side and traffic tell them apart by it.
// TODO: their own controllers and the rest of what each body does come with the two-wheelers and helicopter.
#pragma once

#include "vehicles/car/drivable_car.h"

namespace Platform {
class Animator;
}

namespace Game {

class DrivableMotorcycle : public DrivableCar {
public:
    static void Describe(TypeInfo<DrivableMotorcycle>& type);
    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
};

class DrivableBike : public DrivableVehicle {
public:
    static void Describe(TypeInfo<DrivableBike>& type);
    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }

    Ref<Object> metarig; ///< the seated skeleton's root
    Ref<Platform::Animator> animator;
};

class DrivableHelicopter : public DrivableVehicle {
public:
    static void Describe(TypeInfo<DrivableHelicopter>& type);
    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    bool HasGPS() const override { return false; }
    /// Without a helicopter controller it stands on its skids.
    bool IsGrounded() const { return !controller; }
};

} // namespace Game
