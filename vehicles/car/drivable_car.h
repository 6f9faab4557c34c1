// The body of a car: wheels, anti-roll, ground contact and the doors an AI driver opens.
#pragma once

#include "vehicles/drivable_vehicle.h"

namespace Game {

class SteeringWheels;

class DrivableCar : public DrivableVehicle {
public:
    static void Describe(TypeInfo<DrivableCar>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Car; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    /// Rolls the body back towards level, about its forward axis, while a wheel touches.
    void ApplyStabilization(float force) override;
    void CheckLocationOnGround() override;
    void DeInit() override;
    bool IsAbleToEnter() const override;
    void Drive(Ref<Player> driver) override;
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;

    Ref<SteeringWheels> steeringWheels;
    Ref<VehicleSpecific> vehicleSpecific; ///< the door parts while an AI driver gets out
    bool whileDoorOpenLock = false;
    std::vector<Ref<WheelCollider>> wheels;
    bool HasEnterAnim = true;
    bool HasExitAnim = true;

protected:
    void OnCreate() override;

private:
    Routine ReturnToPoolVehicleSpecific(float timeDelay);
    void ReturnDoorParts();
};

} // namespace Game
