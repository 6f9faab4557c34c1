// A tracked tank: road wheels on two sides that skid-steer, a turret on a hinge, a barrel and its muzzle. The hero
// drives it through a `TankController` and aims it through a `TankGunController`; an AI crew drives it through an
// `Autopilot` and aims it through an `AutoPilotGunController`.
#pragma once

#include "vehicles/drivable_vehicle.h"

namespace Platform {
class Renderer;
class RigidBody;
class WheelCollider;
} // namespace Platform

namespace Game {

class TankGunController;

class DrivableTank : public DrivableVehicle {
public:
    static constexpr float PersonHitDamage = 100; ///< to a person the tank runs into hard

    static void Describe(TypeInfo<DrivableTank>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return false; }
    void DeInit() override;
    /// Not while an AI crew is aboard and alive.
    bool IsAbleToEnter() const override;
    void Drive(Ref<Player> driver) override;
    void GetOut() override;
    void OnCollisionSpecific(const Collision& collision) override;

    Ref<Object> GunController; ///< template of the hero's gun controller
    std::vector<Ref<Object>> WheelTransformLeft;
    std::vector<Ref<Object>> WheelTransformsRight;
    std::vector<Ref<WheelCollider>> WheelCollidersLeft;
    std::vector<Ref<WheelCollider>> WheelCollidersRight;
    std::vector<Ref<Object>> UselessGearTransformsLeft;
    std::vector<Ref<Object>> UselessGearTransformsRight;
    std::vector<Ref<Object>> TrackBoneTransformsLeft;
    std::vector<Ref<Object>> TrackBoneTransformsRight;
    Ref<Renderer> TrackObjectLeft;
    Ref<Renderer> TrackObjectRight;
    Ref<Object> ExhaustGasPoint;
    Ref<RigidBody> Tower; ///< the turret, on a hinge
    Ref<Object> MainGun;  ///< the barrel, which pitches
    Ref<Object> MainGunOut;

    Ref<TankGunController> gunControll; ///< the hero's, while the hero drives

private:
    void ReleaseGunController();
};

} // namespace Game
