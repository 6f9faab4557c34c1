/*
 * Carries pooled projectiles from launch to explosion. An Init overload stores the owner and
 * damage and starts the trail; a contact then deals the direct hit and calls onHit, which sets off
 * the explosion and hands the body back through DeInit. A ballistic body leaves its motion to
 * physics, while a guided homing one has its position set in OnStep, leg by leg. The same object
 * serves many flights, so DeInit has to undo what Init and the flight changed.
 */
#include "combat/weapons/projectile.h"

#include "character/health/damage_type.h"
#include "character/health/hit_entity.h"
#include "character/player/player.h"
#include "city/factions/faction.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/explosions/explosion.h"
#include "core/pools/pool_manager.h"
#include "items/stats/stats_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_system.h"

namespace Game::Weapons {

REGISTER_CLASS(Projectile, Component);
REGISTER_CLASS(BallisticProjectile, Projectile);
REGISTER_CLASS(HomingProjectile, Projectile);

namespace {

// Compared exactly, so only -1 means "leave the field alone"; 0 is a real damage and is stored.
constexpr float keepAuthored = -1;

/// The entity on the touched collider's object.
Ref<HitEntity> TouchedEntity(const Collision& collision)
{
    return collision.collider ? collision.collider->GetObject().GetComponent<HitEntity>() : Ref<HitEntity>{};
}

// Without a pool manager the object simply stays in the scene, stopped by the DeInit that called
// this.
void ReturnOrLeave(Object& object)
{
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(object);
}

} // namespace

void Projectile::Describe(TypeInfo<Projectile>& type)
{
    type.Field("ExplosionPrefab", &Projectile::ExplosionPrefab)
        .Field("Trail", &Projectile::Trail)
        .Field("ExplosionRange", &Projectile::ExplosionRange)
        .Field("ExplosionDamage", &Projectile::ExplosionDamage)
        .Field("ExplosionForce", &Projectile::ExplosionForce)
        .Field("ProjectileDamage", &Projectile::ProjectileDamage)
        .Field("HitDamageType", &Projectile::HitDamageType)
        .Field("DefenceIgnorance", &Projectile::DefenceIgnorance);
}

// Set here because the header only forward-declares DamageType, so its enumerators can't be named
// there.
Projectile::Projectile() : HitDamageType(DamageType::Explosion) {}

// Does nothing when there is no prefab, no pool or no Explosion on the pooled object. It doesn't
// retire the projectile; onHit does that next. With withForce false the force argument is ignored
// and the overload of Explosion::Init without a force is used.
void Projectile::Explode(Ref<HitEntity> owner, float damage, float force, bool withForce) const
{
    if (!ExplosionPrefab || !PoolManager::HasInstance())
        return;
    const Ref<Object> blast = PoolManager::Instance()->GetFromPool(ExplosionPrefab, Position(), noRotation);
    const Ref<Explosion> explosion = blast ? blast->GetComponent<Explosion>() : Ref<Explosion>{};
    if (!explosion)
        return;
    if (withForce)
        explosion->Init(owner, damage, ExplosionRange, force);
    else
        explosion->Init(owner, damage, ExplosionRange);
}

void Projectile::SetTrailOn(bool on) const
{
    if (!Trail)
        return;
    // A pooled body jumps from where it last retired to the muzzle. Old points left in the trail
    // would draw a streak between the two places.
    if (on)
        Trail->Clear();
    Trail->SetEnabled(on);
}

// ---------------------------------------------------------------- ballistic

void BallisticProjectile::Describe(TypeInfo<BallisticProjectile>& type)
{
    type.Field("DetachedTrail", &BallisticProjectile::DetachedTrail)
        .Field("DetachedTrailLifeTime", &BallisticProjectile::DetachedTrailLifeTime);
}

void BallisticProjectile::Init(Ref<HitEntity> projectileOwner)
{
    Init(std::move(projectileOwner), 0, keepAuthored, DamageType::Explosion, 0);
}

void BallisticProjectile::Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction)
{
    currentOwner = std::move(projectileOwner);
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    if (explosionMaxDamage != keepAuthored)
        ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != keepAuthored)
        ProjectileDamage = projectileDamage;
    // The player's multipliers go on these copies, not on the authored fields, because the same
    // body is initialised again for later shots. With 100 damage and a multiplier of 1.5 each
    // flight gets 150; scaling the field itself would give 225 on the second.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    if (currentOwner.As<Player>() && StatsManager::Instance()) {
        finalExplosionDamage *= StatsManager::Instance()->GetPlayerStat(StatsList::ExplosionDamageMult);
        finalExplosionForce *= StatsManager::Instance()->GetPlayerStat(StatsList::ExplosionForceMult);
    }
    // Looked up on the first flight and kept, since the component stays with the pooled object.
    if (!rigidBody)
        rigidBody = GetObject().GetComponent<RigidBody>();
    SetTrailOn(true);
    AttachDetachedTrail();
}

// The trail is a pooled object of its own. It rides as a child during the flight, and a hook that
// runs before the projectile returns to its pool sets it free to fade.
void BallisticProjectile::AttachDetachedTrail()
{
    if (!DetachedTrail || !PoolManager::HasInstance())
        return;
    PoolManager& pools = *PoolManager::Instance();
    const Ref<Object> trail = pools.GetFromPool(DetachedTrail);
    if (!trail)
        return;
    trail->SetParent(GetObject());
    // Puts the trail exactly on the projectile, whatever pose it had when it came out of the pool.
    trail->SetLocalPose({}, noRotation);
    const auto particles = trail->GetComponentsInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem>& system : particles)
        system->Play();
    // Copied to a local so that the hook holds the value itself and need not read it from the
    // projectile later.
    const float lifeTime = DetachedTrailLifeTime;
    // Left behind where the projectile retires, it stops emitting and fades out on its own.
    pools.AddBeforeReturnEvent(GetObject(), this, [trail, lifeTime] {
        if (!trail || !PoolManager::HasInstance())
            return;
        // Has to happen before the projectile is pooled, or the trail would go away with its
        // parent.
        trail->SetParent({});
        for (const Ref<ParticleSystem>& system : trail->GetComponentsInChildren<ParticleSystem>())
            system->Stop();
        // A second hook, on the trail itself, wipes the particles still alive when its time is up,
        // so the next projectile to use it doesn't start with old smoke.
        PoolManager::Instance()->AddBeforeReturnEvent(trail, trail.Get(), [trail] {
            for (const Ref<ParticleSystem>& system : trail->GetComponentsInChildren<ParticleSystem>())
                system->Clear();
        });
        // With the default of 2, smoke already emitted has two seconds to fade before the trail is
        // pooled.
        PoolManager::Instance()->ReturnToPoolWithDelay(trail, lifeTime);
    });
}

// Anything without a HitEntity, such as a wall, skips the direct hit and goes straight to the
// explosion.
void BallisticProjectile::OnContact(const Collision& collision)
{
    if (!currentOwner && !rigidBody)
        return; // not in flight
    const Ref<HitEntity> entity = TouchedEntity(collision);
    if (entity) {
        // A player-faction projectile that touches a player-faction entity does no damage, doesn't
        // explode and stays in flight. An ownerless projectile gets no such exception.
        const bool bothPlayers =
            currentOwner && entity->Faction == Faction::Player && currentOwner->Faction == Faction::Player;
        if (bothPlayers)
            return;
        // The first contact supplies the point and normal, so the collision must carry at least
        // one.
        const ContactPoint& contact = collision.contacts.front();
        entity->OnHit(HitDamageType, currentOwner, ProjectileDamage, contact.point, contact.normal, DefenceIgnorance);
    }
    onHit();
}

// The explosion comes first because it needs the current position and owner, and DeInit gives up
// both.
void BallisticProjectile::onHit()
{
    Explode(currentOwner, finalExplosionDamage, finalExplosionForce, true);
    DeInit();
}

void BallisticProjectile::DeInit()
{
    SetTrailOn(false);
    if (rigidBody) {
        // Launchers add a velocity change to whatever speed the body has, so leftover motion would
        // skew the next shot.
        rigidBody->SetVelocity({});
        rigidBody->SetAngularVelocity({});
    }
    currentOwner = {};
    // Goes last: returning the object runs the hook that frees the detached trail, after which the
    // body belongs to the pool.
    ReturnOrLeave(GetObject());
}

// ---------------------------------------------------------------- homing

void HomingProjectile::Describe(TypeInfo<HomingProjectile>& type)
{
    type.Field("FirstPoint", &HomingProjectile::FirstPoint)
        .Field("Speed", &HomingProjectile::Speed)
        .Property("HomingToTarget", &HomingProjectile::homingToTarget)
        .Property("HomingToFirstPos", &HomingProjectile::homingToFirstPos);
}

// Shared start of simple and guided flights. The object must already stand at its launch point,
// because startPosition is read from it here.
void HomingProjectile::BeginFlight(Ref<HitEntity> owner, DamageType damageType, float damageReduction)
{
    currentOwner = std::move(owner);
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    if (!rigidbody)
        rigidbody = GetObject().GetComponent<RigidBody>();
    // Inactive children are searched too, so a collider on a switched-off child is still found.
    if (!sphereCollider)
        sphereCollider = GetObject().GetComponentInChildren<SphereCollider>(Inactive::Include);
    SetTrailOn(true);
    startPosition = Position();
    homingStep = 0;
}

void HomingProjectile::Init(Ref<HitEntity> projectileOwner)
{
    Init(std::move(projectileOwner), 0, keepAuthored, DamageType::Explosion, 0);
}

// Starts a simple flight: physics moves the body and OnStep only arms its collider. The explosion
// damage passed in isn't used, so ExplosionDamage stays as it is.
void HomingProjectile::Init(Ref<HitEntity> projectileOwner, float /*explosionMaxDamage*/, float projectileDamage,
                            DamageType damageType, float damageReduction)
{
    BeginFlight(std::move(projectileOwner), damageType, damageReduction);
    if (projectileDamage != keepAuthored)
        ProjectileDamage = projectileDamage;
    isSimple = true;
}

// Must follow BeginFlight, which finds the rigidbody that is stopped here.
void HomingProjectile::BeginGuidedFlight(float explosionMaxDamage, float projectileDamage)
{
    if (explosionMaxDamage != keepAuthored)
        ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != keepAuthored)
        ProjectileDamage = projectileDamage;
    const Object& self = GetObject();
    // The waypoint is fixed in world space at launch. A level missile at (0, 1, 0) facing +z with
    // the default FirstPoint (0, 3, 4) heads for (0, 4, 4), 5 units away, which takes half a
    // second at Speed 10.
    currentTargetPos =
        Position() + self.Right() * FirstPoint.x + self.Up() * FirstPoint.y + self.Forward() * FirstPoint.z;
    homingToFirstPos = true;
    if (rigidbody) {
        // It flies its legs itself; the launch push and gravity would only fight it.
        rigidbody->SetVelocity({});
        rigidbody->SetUseGravity(false);
    }
}

void HomingProjectile::Init(Vector3 position, Ref<HitEntity> projectileOwner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction)
{
    BeginFlight(std::move(projectileOwner), damageType, damageReduction);
    BeginGuidedFlight(explosionMaxDamage, projectileDamage);
    // The end point is stored once and doesn't move afterwards, unlike an entity target, whose
    // position is read again on each step.
    endPosition = position;
    havePosition = true;
}

void HomingProjectile::Init(Ref<HitEntity> target, Ref<HitEntity> projectileOwner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction)
{
    BeginFlight(std::move(projectileOwner), damageType, damageReduction);
    BeginGuidedFlight(explosionMaxDamage, projectileDamage);
    // A hit on a body part is redirected to the entity that part reports to; a part with no
    // RerouteEntity stays the target itself.
    if (const Ref<BodyPartDamageReciever> part = target.As<BodyPartDamageReciever>(); part && part->RerouteEntity)
        target = part->RerouteEntity;
    currentTarget = std::move(target);
    // Kept apart from currentTarget so that OnStep can tell a target that has vanished from a
    // flight that never had one.
    haveTarget = true;
}

// homingStep is the distance flown on the current leg, in units, not a fraction.
void HomingProjectile::Advance()
{
    homingStep += Time::Delta() * Speed;
}

// The position is worked out afresh from the leg's start, so a moving goal swings the whole line.
// On a 5-unit leg with homingStep at 2, t is 0.4. A leg of zero length counts as finished, which
// avoids dividing by zero.
void HomingProjectile::MoveAlongLeg(Vector3 goal)
{
    const float length = Distance(goal, startPosition);
    const float t = length > 0 ? std::clamp(homingStep / length, 0.0f, 1.0f) : 1.0f;
    GetObject().SetPosition(startPosition + (goal - startPosition) * t);
}

void HomingProjectile::OnStep()
{
    if (isSimple) {
        // DeInit leaves the collider off, so a reused missile can't strike its own launcher until
        // it is 1.2 units away.
        if (sphereCollider && Distance(Position(), startPosition) >= SimpleArmingDistance)
            sphereCollider->SetEnabled(true);
        return;
    }
    Object& self = GetObject();
    if (homingToFirstPos) {
        Advance();
        MoveAlongLeg(currentTargetPos);
        self.LookAt(currentTargetPos);
        // The clamp in MoveAlongLeg lands the missile on the waypoint, so this test is met even if
        // a single step would overshoot.
        if (Distance(Position(), currentTargetPos) < FirstPointReached) {
            homingToFirstPos = false;
            homingToTarget = true;
            // The next leg needs its own start and a zero distance. Control then falls through, so
            // the second leg begins in this same step.
            startPosition = Position();
            homingStep = 0;
            if (sphereCollider)
                sphereCollider->SetEnabled(true);
        }
    }
    if (homingToTarget && haveTarget) {
        if (!currentTarget) {
            // The target has gone: the missile bursts where it is rather than hanging in the air.
            onHit();
            // onHit has already retired the missile and cleared its flags, so nothing below may
            // run.
            return;
        }
        Advance();
        // Read on each step, so the missile follows a moving target, aiming at the offset the
        // target supplies.
        const Vector3 goal = currentTarget->Position() + currentTarget->NPCShootVectorOffset();
        MoveAlongLeg(goal);
        self.LookAt(goal);
        return;
    }
    if (havePosition && homingToTarget) {
        self.LookAt(endPosition);
        Advance();
        MoveAlongLeg(endPosition);
        if (Distance(Position(), endPosition) < EndPositionReached)
            havePosition = false;
    }
}

void HomingProjectile::OnCollisionEnter(const Collision& collision)
{
    // A missile may fly without an owner, so the flight flags are checked as well; DeInit clears
    // them all.
    if (!currentOwner && !isSimple && !homingToTarget && !homingToFirstPos)
        return; // not in flight
    if (const Ref<HitEntity> entity = TouchedEntity(collision)) {
        const ContactPoint& contact = collision.contacts.front();
        entity->OnHit(DamageType::Explosion, currentOwner, ProjectileDamage, contact.point, contact.normal, 0);
    }
    onHit();
}

void HomingProjectile::onHit()
{
    Explode(currentOwner, ExplosionDamage, 0, false);
    DeInit();
}

void HomingProjectile::DeInit()
{
    SetTrailOn(false);
    if (rigidbody) {
        rigidbody->SetVelocity({});
        rigidbody->SetAngularVelocity({});
        // Guided flight switches gravity off, and the next user of this body may be a simple
        // flight that needs it.
        rigidbody->SetUseGravity(true);
    }
    if (sphereCollider)
        sphereCollider->SetEnabled(false);
    ReturnOrLeave(GetObject());
    currentOwner = {};
    currentTarget = {};
    // A stale flag would steer the next flight. With haveTarget left true, a missile sent to a
    // point would take the target branch, find no target and burst at once.
    isSimple = homingToFirstPos = homingToTarget = haveTarget = havePosition = false;
}

} // namespace Game::Weapons
