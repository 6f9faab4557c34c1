#pragma once

#include "combat/weapons/ranged_weapon.h"

namespace Platform {
class RigidBody;
} // namespace Platform

namespace Game {

class CastResult;
class Projectile;

/// A launcher: each shot takes a projectile from the pool, sets it at the muzzle and sends it off, or, for a homing
/// template, lets it fly itself at a point or an entity.
class RangeWeaponProjectile : public RangedWeapon {
public:
    static constexpr float MinDistanceForShoot = 1; ///< units; a nearer player shot explodes at once

    static void Describe(TypeInfo<RangeWeaponProjectile>& type);

    RangeWeaponProjectile();

    void Attack(Ref<HitEntity> owner) override;
    void Attack(Ref<HitEntity> owner, Vector3 direction) override;
    using RangedWeapon::Attack;

    void HomingAttack(Ref<HitEntity> owner, Vector3 targetPosition);
    void HomingAttack(Ref<HitEntity> owner, Ref<HitEntity> target);

    Ref<Object> Projectile;         ///< the template fired; carries a `Projectile`
    float ProjectileSpeedRate = 50; ///< units a second at launch
    float CurveRate = 0;            ///< share of the world's up added to the launch direction
    Ref<RigidBody> BaseRigidbody;   ///< a carrier whose velocity the shot inherits

private:
    /// A shot from the crosshair at something nearer than `MinDistanceForShoot`: the blast where it stands.
    void BlastAtMuzzle(const CastResult& result, Vector3 aimPoint, Vector3 direction) const;
    /// A projectile from the pool at the muzzle, turned as the muzzle is.
    Ref<Object> TakeShell() const;
    Ref<Game::Projectile> Launch(Vector3 direction);
    Vector3 BaseVelocity() const;
    void InitProjectile(Game::Projectile& projectile) const;
};

} // namespace Game
