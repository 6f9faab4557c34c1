// A tank's turret and main gun: a launcher hung at the muzzle, a turret that turns on its hinge and a barrel that
// pitches within its limits. The hero's gun follows the crosshair; an AI crew's gun hunts a wanted hero nearby.
#pragma once

#include "core/game.h"

namespace Platform {
class AudioSource;
class HingeJoint;
class Image;
class RigidBody;
} // namespace Platform

namespace Game {

class Autopilot;
class DrivableTank;
class HitEntity;
class RangeWeaponProjectile;
class RangedWeapon;
class RelationManager;
class TankController;
class Weapon;

/// What both tank guns share: the weapon on its muzzle, the barrel's aim and limits, the shot's feedback.
class TankGun : public Component {
public:
    static void Describe(TypeInfo<TankGun>& type);

    /// Takes the tank's turret, barrel and muzzle, and hangs a pooled weapon owned by `driver` on the muzzle.
    virtual void Init(Ref<DrivableTank> drivableTank, Ref<HitEntity> driver);
    virtual void DeInit() = 0;

    Ref<RangeWeaponProjectile> Weapon() const { return tankWeapon; }

    Ref<RigidBody> Tower;
    Ref<Object> MainGun;
    Ref<Object> MainGunOut;
    Ref<Object> LauncherPrefab;
    float FirekickForce = 500;        ///< the turret's recoil per shot, as a velocity change
    float RotationTorque = 100;       ///< of the AI's turret
    float MainGunSlerpSpeed = 5;      ///< barrel turning rate
    float MaximumAngularVelocity = 1; ///< the turret's cap, radians a second
    float MaximumRotaitonLimit = 160; ///< the turret's hinge, degrees either way
    float MinElevationLimit = 10;     ///< how far down the barrel may pitch, degrees
    float MaxElevationLimit = 25;     ///< how far up
    bool UseLimitsForRotation = true;

protected:
    /// Turns the barrel toward the point, then clamps its pitch.
    void MoveBarrel(Vector3 targetWorldPosition);
    /// The shot's sound, flash, recoil and the next reload.
    virtual void WeaponAttackEvent(Ref<Game::Weapon> weapon);
    void JointConfiguration();
    /// Puts the weapon away and rests the barrel raised.
    void ReleaseWeapon();

    Ref<RigidBody> rigidBody;
    Ref<RangeWeaponProjectile> tankWeapon;
    Ref<HingeJoint> joint;
    Vector2 jointRotationLimit;
    Ref<TankController> currTankController;
};

/// The hero's gun, which works while the engine runs: the turret follows the crosshair at 100 degrees a second,
/// the barrel the point under it, and "Fire" shoots.
class TankGunController : public TankGun {
public:
    static constexpr std::string_view ShootStateName = "Fire";
    static constexpr float TurretAimDistance = 50; ///< units along the crosshair ray the turret looks at
    static constexpr float TurretDegreesPerSecond = 100;

    static void Describe(TypeInfo<TankGunController>& type);

    void Init(Ref<DrivableTank> drivableTank, Ref<HitEntity> driver) override;
    void DeInit() override;

    Ref<Platform::AudioSource> AudioSource;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;

private:
    bool EngineRuns() const;
    void RechargeStartedEvent(Ref<Game::Weapon> weapon);
    Ref<Image> Indicator();

    Ref<Image> shootIndicator;
};

/// An AI crew's gun: while the hero is wanted it turns the turret at him, and fires when he is within 15 units and
/// 35 degrees of its front. It stops for good once the crew has left or died.
class AutoPilotGunController : public TankGun {
public:
    static constexpr float FireDistance = 15; ///< units
    static constexpr float FireAngle = 35;    ///< degrees off the controller's front

    static void Describe(TypeInfo<AutoPilotGunController>& type);

    /// Arms the gun of the autopilot's tank for its dummy driver.
    void Setup();
    void Init(Ref<DrivableTank> drivableTank, Ref<HitEntity> driver) override;
    void DeInit() override;

    Ref<Autopilot> m_AutoPilot;
    Ref<RelationManager> m_RelationManager;

protected:
    void OnStep() override;

private:
    bool HeroIsWanted() const;
    /// The body to aim at, or none this step.
    Ref<RigidBody> TargetBody() const;

    bool isInit = false;
    float inputSteer = 0;
};

} // namespace Game
