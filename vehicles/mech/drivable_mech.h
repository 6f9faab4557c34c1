// A walking vehicle. It has no wheels and its controller pushes nothing: its animator walks and turns it by root
// motion, from the sticks the hero's `MechController` feeds it. Its model faces -Z, and its guns hang on its points.
#pragma once

#include "vehicles/drivable_vehicle.h"

namespace Game::Mech {

class MechAnimationController;
class MechGunController;

class DrivableMech : public DrivableVehicle {
public:
    static void Describe(TypeInfo<DrivableMech>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Mech; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    void Init() override;
    void DeInit() override;
    /// Rises for the hero, upright, and arms its guns.
    void Drive(Ref<Player> driver) override;
    void GetOut() override;

    Ref<MechGunController> GunController() const { return gunControll; }

    Ref<Object> GunControllerPrefab;
    Ref<MechAnimationController> AnimationController;
    Ref<Object> rotatedPart; ///< the upper part a spider turns toward the camera
    Ref<Object> LasergunPoint1;
    Ref<Object> LasergunPoint2;
    Ref<Object> LauncherPoint1;
    /// What the camera follows: a point that faces the way the model does, so that the view starts behind it.
    Ref<Object> CameraTarget;

private:
    void ReleaseGunController();

    Ref<MechGunController> gunControll;
};

} // namespace Game::Mech
