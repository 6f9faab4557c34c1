// What launchers, tank guns and missile pods fire instead of shot rays: pooled bodies that hurt what they touch and
// burst into an explosion there. A ballistic one flies on its launch push; a homing one steers itself.
#pragma once

#include "core/game.h"
#include "platform/physics/contact.h"

namespace Platform {
class ParticleSystem;
class RigidBody;
class SphereCollider;
class TrailRenderer;
} // namespace Platform

namespace Game {

class HitEntity;
enum class DamageType;

namespace Weapons {

/// The explosion and the damage a projectile carries. The pool neither takes nor returns it on its own: its launcher
/// initialises it, and it goes back by its own `DeInit`.
class Projectile : public Component, public ContactListener {
public:
    static void Describe(TypeInfo<Projectile>& type);

    Projectile();

    /// Explodes where it is and retires.
    virtual void onHit() = 0;
    virtual void Init(Ref<HitEntity> projectileOwner) = 0;
    /// A damage of -1 keeps the template's value.
    virtual void Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
                      DamageType damageType, float damageReduction) = 0;
    /// Stops, forgets its owner and goes back to its pool.
    virtual void DeInit() = 0;

    Ref<Object> ExplosionPrefab;
    Ref<TrailRenderer> Trail;
    float ExplosionRange = 5;    ///< units
    float ExplosionDamage = 100; ///< at the centre
    float ExplosionForce = 1000; ///< at the centre
    float ProjectileDamage = 50; ///< to what it touches
    DamageType HitDamageType;    ///< of the contact hit
    float DefenceIgnorance = 0;  ///< passed with the contact hit

protected:
    /// Takes the explosion from the pool here and sets it off.
    void Explode(Ref<HitEntity> owner, float damage, float force, bool withForce) const;
    void SetTrailOn(bool on) const;
};

/// Flies on the push its launcher gives it, and explodes at its first contact, except on a friend of a player.
class BallisticProjectile : public Projectile {
public:
    static void Describe(TypeInfo<BallisticProjectile>& type);

    void onHit() override;
    void Init(Ref<HitEntity> projectileOwner) override;
    void Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void DeInit() override;
    /// Run on contact; a damage area replaces it.
    virtual void OnContact(const Collision& collision);
    void SetTrailActive(bool active) const { SetTrailOn(active); }

    Ref<Object> DetachedTrail;       ///< a smoke trail left behind where it retires
    float DetachedTrailLifeTime = 2; ///< seconds the left-behind trail lives

    Ref<RigidBody> rigidBody;
    Ref<HitEntity> currentOwner;
    float finalExplosionDamage = 0;
    float finalExplosionForce = 0;

private:
    void OnCollisionEnter(const Collision& collision) override { OnContact(collision); }
    void AttachDetachedTrail();
};

/// A missile that flies first to a point ahead of its launcher, then at a target entity or a point. Fired without a
/// target it flies like a ballistic one.
class HomingProjectile : public Projectile {
public:
    static constexpr float SimpleArmingDistance = 1.2f; ///< units from the launch before a simple one can touch
    static constexpr float FirstPointReached = 0.1f;
    static constexpr float EndPositionReached = 0.01f;

    static void Describe(TypeInfo<HomingProjectile>& type);

    void onHit() override;
    void Init(Ref<HitEntity> projectileOwner) override;
    void Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void Init(Vector3 position, Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void Init(Ref<HitEntity> target, Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void DeInit() override;
    void SetTrailActive(bool active) const { SetTrailOn(active); }

    Vector3 FirstPoint{0, 3, 4}; ///< the first waypoint, from the launch, in the missile's own axes
    float Speed = 10;            ///< units a second on the guided legs

    float homingStep = 0;
    Ref<RigidBody> rigidbody;
    Ref<HitEntity> currentOwner;
    Vector3 currentTargetPos;
    Vector3 endPosition;
    Vector3 startPosition;
    Ref<HitEntity> currentTarget;
    bool homingToFirstPos = false;
    bool homingToTarget = false;
    bool haveTarget = false;
    bool havePosition = false;
    Ref<SphereCollider> sphereCollider;
    bool isSimple = false;

protected:
    void OnStep() override;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void BeginFlight(Ref<HitEntity> owner, DamageType damageType, float damageReduction);
    void BeginGuidedFlight(float explosionMaxDamage, float projectileDamage);
    /// Moves `homingStep` along the leg from `startPosition` to `goal`.
    void MoveAlongLeg(Vector3 goal);
    void Advance();
};

} // namespace Weapons
} // namespace Game
