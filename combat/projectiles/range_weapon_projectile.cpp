/*
 * Turns a trigger pull into a projectile in flight. An attack first has to pass `PrepareAttack`; a
 * player's shot then asks `TargetManager` what the crosshair meets, while the other attacks are
 * given a direction, a point or an entity. `Launch` takes a shell from the pool, pushes its body
 * and initialises it, whereas the homing attacks push nothing and let the missile steer itself.
 * Each attack that goes through ends by raising the shoot alarm, even if no shell could be had.
 */
#include "combat/projectiles/range_weapon_projectile.h"

#include "character/health/hit_entity.h"
#include "combat/explosions/explosion.h"
#include "combat/projectiles/projectile.h"
#include "combat/targeting/target_manager.h"
#include "core/pools/pool_manager.h"
#include "platform/physics/rigid_body.h"

namespace Game {

REGISTER_CLASS(RangeWeaponProjectile, RangedWeapon);

namespace {
/// How far ahead of the camera a shot that met nothing is aimed.
constexpr float openSkyAimDistance = 100;
} // namespace

void RangeWeaponProjectile::Describe(TypeInfo<RangeWeaponProjectile>& type)
{
    type.Field("Projectile", &RangeWeaponProjectile::Projectile)
        .Field("ProjectileSpeedRate", &RangeWeaponProjectile::ProjectileSpeedRate)
        .Field("CurveRate", &RangeWeaponProjectile::CurveRate)
        .Field("BaseRigidbody", &RangeWeaponProjectile::BaseRigidbody);
}

RangeWeaponProjectile::RangeWeaponProjectile() = default;

Vector3 RangeWeaponProjectile::BaseVelocity() const
{
    return BaseRigidbody ? BaseRigidbody->Velocity() : Vector3{};
}

// The -1 keeps the projectile's own blast damage, while the weapon's `Damage` replaces that of the
// direct strike.
void RangeWeaponProjectile::InitProjectile(Game::Projectile& projectile) const
{
    projectile.Init(WeaponOwner(), -1, Damage, WeaponDamageType, DefenceIgnorence);
}

Ref<Object> RangeWeaponProjectile::TakeShell() const
{
    if (!Projectile || !PoolManager::HasInstance())
        return nullptr;
    const Object& from = Muzzle ? *Muzzle : GetObject();
    return PoolManager::Instance()->GetFromPool(Projectile, from.Position(), from.Rotation());
}

Ref<Game::Projectile> RangeWeaponProjectile::Launch(Vector3 direction)
{
    const Ref<Object> shell = TakeShell();
    if (!shell)
        return nullptr;
    // A velocity change ignores mass, so the figures are plain speeds: rate 50, curve 0.1 and a
    // direction of (0, 0, 1) give (0, 5, 50) on top of the carrier's velocity. It adds to what the
    // body has, which relies on the projectile having been stopped when it retired.
    if (const Ref<RigidBody> body = shell->GetComponent<RigidBody>())
        body->AddForce(BaseVelocity() + ProjectileSpeedRate * (direction + CurveRate * Axis::up),
                       ForceMode::VelocityChange);
    const Ref<Game::Projectile> projectile = shell->GetComponent<Game::Projectile>();
    if (projectile)
        InitProjectile(*projectile);
    return projectile;
}

// No shell is taken from the pool here: the template is read for its damage, range and force, and
// strike and blast are dealt directly at the aim point.
void RangeWeaponProjectile::BlastAtMuzzle(const CastResult& result, Vector3 aimPoint, Vector3 direction) const
{
    const Ref<Game::Projectile> shape = Projectile ? Projectile->GetComponent<Game::Projectile>() : nullptr;
    if (!shape)
        return;
    if (result.HitEntity)
        result.HitEntity->OnHit(shape->HitDamageType, WeaponOwner(), shape->ProjectileDamage, aimPoint, direction, 0);
    if (!shape->ExplosionPrefab || !PoolManager::HasInstance())
        return;
    const Ref<Object> blast = PoolManager::Instance()->GetFromPool(shape->ExplosionPrefab, aimPoint);
    if (const Ref<Explosion> explosion = blast ? blast->GetComponent<Explosion>() : nullptr)
        explosion->Init(WeaponOwner(), shape->ExplosionDamage, shape->ExplosionRange, shape->ExplosionForce);
}

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner)
{
    if (!PrepareAttack())
        return;
    if (TargetManager* targets = TargetManager::Instance().Get()) {
        Vector3 shotDirection;
        const CastResult& result =
            targets->ShootFromCamera(owner, ScatterVector(), shotDirection, AttackDistance, this, true);
        // On a miss the shot still needs a point to converge on, so one is taken 100 units along
        // the shot direction from the camera.
        const Vector3 aimPoint = result.TargetObject
                                     ? result.HitPosition
                                     : targets->GetCameraScreenPointToRay().origin + shotDirection * openSkyAimDistance;
        // The length runs from where `ShootFromCamera` started its ray, not from the camera. On a
        // miss it is the full attack distance.
        if (result.RayLength < MinDistanceForShoot)
            BlastAtMuzzle(result, aimPoint, shotDirection);
        else {
            const Vector3 from = Muzzle ? Muzzle->Position() : Position();
            Vector3 direction = aimPoint - from;
            // An aim point behind the muzzle would send the shell backwards, so the direction of
            // the cast is used instead.
            if (Muzzle && Dot(direction, Muzzle->Forward()) < 0)
                direction = shotDirection;
            Launch(Normalized(direction));
        }
    }
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner, Vector3 direction)
{
    if (!PrepareAttack())
        return;
    Launch(Normalized(direction));
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Vector3 targetPosition)
{
    if (!PrepareAttack())
        return;
    const Ref<Object> shell = TakeShell();
    if (const Ref<HomingProjectile> missile = shell ? shell->GetComponent<HomingProjectile>() : nullptr)
        missile->Init(targetPosition, WeaponOwner(), -1, Damage, WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, nullptr);
}

// An owner cannot home on itself. The target is also handed to the alarm, which the other attacks
// call with null.
void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Ref<HitEntity> target)
{
    if (!PrepareAttack() || owner == target)
        return;
    const Ref<Object> shell = TakeShell();
    if (const Ref<HomingProjectile> missile = shell ? shell->GetComponent<HomingProjectile>() : nullptr)
        missile->Init(target, WeaponOwner(), -1, Damage, WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, target);
}

} // namespace Game
