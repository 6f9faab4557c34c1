#pragma once

#include "core/game.h"
#include "platform/physics/contact.h"

namespace Platform {
class ParticleSystem;
class SphereCollider;
class TrailRenderer;
} // namespace Platform

namespace Game {

class HitEntity;
enum class DamageType;

/// A pooled shell, grenade or missile: what it blows up into, how hard it strikes what it touches, and the type of
/// that strike. Its launcher takes it from the pool and initialises it; it goes back in `DeInit`. Damage arguments of
/// -1 keep the values authored on the template.
class Projectile : public Component {
public:
    static void Describe(TypeInfo<Projectile>& type);

    Projectile();

    /// Explodes where it is and retires.
    virtual void onHit() = 0;
    virtual void Init(Ref<HitEntity> projectileOwner) = 0;
    virtual void Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
                      DamageType damageType, float damageReduction) = 0;
    /// Stops, forgets its owner and goes back to its pool.
    virtual void DeInit() = 0;

    bool InFlight() const { return inFlight; }

    Ref<Object> ExplosionPrefab; ///< carries an `Explosion`
    Ref<TrailRenderer> Trail;
    float ExplosionRange = 0;  ///< units
    float ExplosionDamage = 0; ///< at the centre
    float ExplosionForce = 0;  ///< at the centre
    float ProjectileDamage = 0;
    DamageType HitDamageType;
    float DefenceIgnorance = 0;
    /// Seconds after its launch at which a projectile that met nothing retires without exploding; 0 never.
    float LifeTime = 0;

protected:
    /// Starts the flight clock; every set-up calls it.
    void Launched();
    /// Ends the flight clock; every `DeInit` calls it.
    void Landed() { inFlight = false; }
    /// The explosion template from the pool at the projectile's position, or none.
    Ref<class Explosion> TakeExplosion() const;

    /// Retires a projectile whose lifetime is over.
    void OnStep() override;

    Ref<HitEntity> currentOwner;

private:
    float launchTime = 0;
    bool inFlight = false;
};

/// A projectile that physics carries: it strikes what it touches and explodes there. The player's own shots pass
/// through the player's side.
class BallisticProjectile : public Projectile, public ContactListener {
public:
    static void Describe(TypeInfo<BallisticProjectile>& type);

    void onHit() override;
    void Init(Ref<HitEntity> projectileOwner) override;
    void Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void DeInit() override;
    void SetTrailActive(bool active);

    Ref<ParticleSystem> DetachedTrail; ///< a smoke trail left behind when it retires
    float DetachedTrailLifeTime = 3;   ///< seconds the left trail lives

    float FinalExplosionDamage() const { return finalExplosionDamage; }

protected:
    /// What touching something does.
    virtual void OnContact(const Collision& collision);
    /// Stops the body and forgets the owner.
    void Halt();

    Ref<RigidBody> rigidBody;
    float finalExplosionDamage = 0;
    float finalExplosionForce = 0;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void PassThrough(const Collision& collision);
    void AttachDetachedTrail();
};

/// A missile that first flies to a point ahead of its launcher, then homes on an entity or a point. Launched without
/// a target it flies by the launch force alone, like a ballistic one.
class HomingProjectile : public Projectile, public ContactListener {
public:
    static constexpr float SimpleArmingDistance = 1.2f; ///< units from the launch before a simple one can collide
    static constexpr float WaypointReach = 0.1f;        ///< units
    static constexpr float PositionReach = 0.01f;       ///< units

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
    void SetTrailActive(bool active);

    Vector3 FirstPoint; ///< the first waypoint from the launch, in the projectile's own axes
    float Speed = 10;   ///< units a second on the guided legs

    bool HomingToTarget() const { return homingToTarget; }

private:
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void SetUp(Ref<HitEntity> projectileOwner, DamageType damageType, float damageReduction);
    void Guided(float explosionMaxDamage, float projectileDamage);
    /// Moves along the current leg towards `goal`; the distance flown grows first.
    void Advance(Vector3 goal);
    void Face(Vector3 goal);

    float homingStep = 0;
    Ref<RigidBody> rigidbody;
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
};

} // namespace Game
