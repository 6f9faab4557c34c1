/*
 * Turns a ranged weapon's shot into a launched projectile. Each attack first passes PrepareAttack,
 * which checks the weapon's state and spends the round, then takes a projectile from the pool at
 * the muzzle and initialises it. Direct attacks push the body and start it through the common
 * Projectile interface, while homing attacks give a missile its goal and let it move itself. A
 * camera-aimed shot at something very close skips the flight and bursts on the spot.
 */
#include "combat/weapons/range_weapon_projectile.h"

#include "character/health/damage_type.h"
#include "character/health/hit_entity.h"
#include "combat/explosions/explosion.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/projectile.h"
#include "core/pools/pool_manager.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"

namespace Game {

REGISTER_CLASS(RangeWeaponProjectile, RangedWeapon);

namespace {

// A vector too short to give a direction becomes zero instead of being divided by almost nothing.
// Launch then adds only the carrier's velocity and the upward curve.
Vector3 NormalizedOrZero(Vector3 vector)
{
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : Vector3{};
}

constexpr float aimDistanceWithoutTarget = 100; ///< units along the shot when the ray meets nothing

} // namespace

void RangeWeaponProjectile::Describe(TypeInfo<RangeWeaponProjectile>& type)
{
    type.Field("Projectile", &RangeWeaponProjectile::Projectile)
        .Field("ProjectileSpeedRate", &RangeWeaponProjectile::ProjectileSpeedRate)
        .Field("CurveRate", &RangeWeaponProjectile::CurveRate)
        .Field("BaseRigidbody", &RangeWeaponProjectile::BaseRigidbody);
}

// A cartridge of one makes each shot empty it, so the weapon reloads for RechargeDelay between
// shots while the reserve lasts.
RangeWeaponProjectile::RangeWeaponProjectile()
{
    ShotgunBulletsCount = 8;
    RechargeDelay = 1;
    IsFiniteAmmo = true;
    ShootAlarmRange = 10;
    RangedFireDistanceNPC = 15;
    AmmoCartridgeCapacity = 1;
    WeaponDamageType = DamageType::Bullet;
}

// Asks the projectile template, so nothing is taken from the pool to find out.
bool RangeWeaponProjectile::FiresHomingProjectiles() const
{
    return Projectile && Projectile->GetComponent<Weapons::HomingProjectile>();
}

Vector3 RangeWeaponProjectile::BaseVelocity() const
{
    return BaseRigidbody ? BaseRigidbody->Velocity() : Vector3{};
}

Vector3 RangeWeaponProjectile::MuzzlePosition() const
{
    return Muzzle ? Muzzle->Position() : Position();
}

Quaternion RangeWeaponProjectile::MuzzleRotation() const
{
    return Muzzle ? Muzzle->Rotation() : GetObject().Rotation();
}

// Gives nothing when there is no template or no pool; callers then skip the launch but still raise
// the alarm.
Ref<Object> RangeWeaponProjectile::TakeProjectile() const
{
    if (!Projectile || !PoolManager::HasInstance())
        return {};
    return PoolManager::Instance()->GetFromPool(Projectile, MuzzlePosition(), MuzzleRotation());
}

void RangeWeaponProjectile::Launch(Object& projectile, Vector3 direction)
{
    // VelocityChange ignores mass, so these are plain speeds. With a rate of 50, a forward
    // direction and a CurveRate of 0.1, the body gains 50 forward and 5 up, plus the carrier's
    // velocity.
    if (const Ref<RigidBody> body = projectile.GetComponent<RigidBody>())
        body->AddForce(BaseVelocity() + ProjectileSpeedRate * (direction + CurveRate * Axis::up),
                       ForceMode::VelocityChange);
    // The -1 keeps the projectile's own explosion damage, while the weapon's Damage becomes its
    // contact damage. A homing projectile started through this overload flies in its simple mode.
    if (const Ref<Weapons::Projectile> flying = projectile.GetComponent<Weapons::Projectile>())
        flying->Init(WeaponOwner(), -1, Damage, WeaponDamageType, DefenceIgnorence);
}

// Works from the template's component and launches no projectile. The contact damage and explosion
// figures are therefore the shell's own, not the weapon's Damage.
void RangeWeaponProjectile::BurstAt(Vector3 aimPoint, Vector3 shotDirection, Ref<HitEntity> victim) const
{
    const Ref<Weapons::Projectile> shell = Projectile ? Projectile->GetComponent<Weapons::Projectile>() : nullptr;
    if (!shell)
        return;
    // The victim takes the direct hit before the explosion, the same order as a projectile in
    // flight.
    if (victim)
        victim->OnHit(shell->HitDamageType, WeaponOwner(), shell->ProjectileDamage, aimPoint, shotDirection, 0);
    if (!shell->ExplosionPrefab || !PoolManager::HasInstance())
        return;
    const Ref<Object> blast = PoolManager::Instance()->GetFromPool(shell->ExplosionPrefab, aimPoint, noRotation);
    if (const Ref<Explosion> explosion = blast ? blast->GetComponent<Explosion>() : nullptr)
        explosion->Init(WeaponOwner(), shell->ExplosionDamage, shell->ExplosionRange, shell->ExplosionForce);
}

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner)
{
    if (!PrepareAttack())
        return;
    if (const Ref<TargetManager> targets = TargetManager::Instance()) {
        Vector3 shotDirection;
        const CastResult& result =
            targets->ShootFromCamera(owner, ScatterVector(), shotDirection, AttackDistance, this, true);
        const Ref<HitEntity> victim = result.HitEntity;
        const float rayLength = result.RayLength;
        const Vector3 cameraPosition = targets->GetCameraScreenPointToRay().origin;
        // With nothing hit, the aim point is put 100 units along the shot, so that the muzzle
        // still has a point to converge on.
        const Vector3 aimPoint =
            result.TargetObject ? result.HitPosition : cameraPosition + shotDirection * aimDistanceWithoutTarget;
        if (rayLength < MinDistanceForShoot)
            BurstAt(aimPoint, shotDirection, victim);
        else if (const Ref<Object> projectile = TakeProjectile()) {
            // The camera and the muzzle stand in different places, so the direction is taken from
            // the muzzle to the aim point, not copied from the camera ray.
            Vector3 direction = aimPoint - MuzzlePosition();
            const Vector3 muzzleForward = MuzzleRotation() * Axis::forward;
            // The aim point can lie behind the muzzle when the camera's ray stops short of it.
            // With the muzzle at z = 3 facing +z and the aim point at z = 2, the dot product is -1
            // and the shot would fly backwards, so the camera's direction is used.
            if (Dot(direction, muzzleForward) < 0)
                direction = shotDirection;
            Launch(*projectile, NormalizedOrZero(direction));
        }
    }
    OnShootAlarm(owner, {});
}

// The direction may have any length; it is normalised so that ProjectileSpeedRate alone sets the
// launch speed.
void RangeWeaponProjectile::Attack(Ref<HitEntity> owner, Vector3 direction)
{
    if (!PrepareAttack())
        return;
    if (const Ref<Object> projectile = TakeProjectile())
        Launch(*projectile, NormalizedOrZero(direction));
    OnShootAlarm(owner, {});
}

// There is no push here: the missile's guided Init clears its velocity and moves it by position,
// so neither the launch speed nor the carrier's velocity applies.
void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Vector3 targetPosition)
{
    if (!PrepareAttack())
        return;
    if (const Ref<Object> projectile = TakeProjectile()) {
        if (const Ref<Weapons::HomingProjectile> missile = projectile->GetComponent<Weapons::HomingProjectile>())
            missile->Init(targetPosition, WeaponOwner(), -1, Damage, WeaponDamageType, DefenceIgnorence);
    }
    OnShootAlarm(owner, {});
}

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Ref<HitEntity> target)
{
    if (!PrepareAttack() || owner == target)
        return;
    if (const Ref<Object> projectile = TakeProjectile()) {
        if (const Ref<Weapons::HomingProjectile> missile = projectile->GetComponent<Weapons::HomingProjectile>())
            missile->Init(target, WeaponOwner(), -1, Damage, WeaponDamageType, DefenceIgnorence);
    }
    // The target is named as the alarm's victim; the other attacks here pass none.
    OnShootAlarm(owner, target);
}

} // namespace Game
