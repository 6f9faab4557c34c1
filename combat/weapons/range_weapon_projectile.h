// The launcher: a ranged weapon that fires pooled projectiles from its muzzle instead of shot rays. Hand-held
// launchers, tank guns and missile pods are all this weapon with a different projectile.
#pragma once

#include "combat/weapons/ranged_weapon.h"

namespace Platform {
class RigidBody;
}

namespace Game {

class RangeWeaponProjectile : public RangedWeapon {
public:
    static constexpr float MinDistanceForShoot = 1; ///< units; a player's shot at a nearer wall bursts there at once

    static void Describe(TypeInfo<RangeWeaponProjectile>& type);

    RangeWeaponProjectile();

    /// Aimed through the crosshair.
    void Attack(Ref<HitEntity> owner) override;
    /// Along a world direction from the muzzle.
    void Attack(Ref<HitEntity> owner, Vector3 direction) override;
    using RangedWeapon::Attack;
    void HomingAttack(Ref<HitEntity> owner, Vector3 targetPosition);
    void HomingAttack(Ref<HitEntity> owner, Ref<HitEntity> target);
    /// Whether its projectile steers itself.
    bool FiresHomingProjectiles() const;

    Ref<Object> Projectile;
    float ProjectileSpeedRate = 50; ///< units a second at launch
    float CurveRate = 0;            ///< share of world up added to the launch direction, to lob
    Ref<RigidBody> BaseRigidbody;   ///< the carrier whose velocity the projectile inherits

private:
    /// Takes a projectile from the pool at the muzzle, or none.
    Ref<Object> TakeProjectile() const;
    /// Pushes it off along `direction` with the carrier's velocity, and sends it on its way.
    void Launch(Object& projectile, Vector3 direction);
    /// A player's shot at point-blank range: no flight, the template's burst at the aim point.
    void BurstAt(Vector3 aimPoint, Vector3 shotDirection, Ref<HitEntity> victim) const;
    Vector3 BaseVelocity() const;
    Vector3 MuzzlePosition() const;
    Quaternion MuzzleRotation() const;
};

} // namespace Game
