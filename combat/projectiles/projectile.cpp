/*
 * Flies pooled projectiles from launch to blast. A launcher places an instance and calls an `Init`
 * overload, which stores owner and damage and starts the flight clock; from then on the flight
 * flag decides whether steps and contacts count. A contact strikes the entity touched, then
 * `onHit` sets off an explosion from the pool and calls `DeInit`, which clears the flag, stops the
 * body and hands the object back. A flight whose lifetime runs out takes the same way out without
 * a blast. Instances are reused, so what one flight changes must be undone in `DeInit` or set
 * again by the next `Init`.
 */
#include "combat/projectiles/projectile.h"

#include "character/health/hit_entity.h"
#include "character/player/player.h"
#include "city/factions/faction.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/explosions/explosion.h"
#include "core/pools/pool_manager.h"
#include "items/stats/stats_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_system.h"

namespace Game {

REGISTER_CLASS(Projectile, Component);
REGISTER_CLASS(BallisticProjectile, Projectile);
REGISTER_CLASS(HomingProjectile, Projectile);

namespace {
/// Whether the owner and the entity touched are both on the player's side, which a player's grenade flies through.
bool BothPlayers(const Ref<HitEntity>& owner, const HitEntity& touched)
{
    // Without an owner the answer is false, so an ownerless shot strikes players as well.
    return owner && owner->Faction == Game::Faction::Player && touched.Faction == Game::Faction::Player;
}

// Null, for a contact without a collider or a collider whose object has no `HitEntity`, means
// there is nobody to damage; callers still explode.
Ref<HitEntity> EntityOn(const Collision& collision)
{
    return collision.collider ? collision.collider->GetObject().GetComponent<HitEntity>() : nullptr;
}

// The first contact point stands for the whole collision; with none, a default `ContactPoint`
// supplies the point and normal, so the hit is still dealt.
void StrikeOnContact(const Collision& collision, HitEntity& victim, DamageType type, const Ref<HitEntity>& owner,
                     float damage, float defenceReduction)
{
    const ContactPoint contact = collision.contacts.empty() ? ContactPoint{} : collision.contacts.front();
    victim.OnHit(type, owner, damage, contact.point, contact.normal, defenceReduction);
}

// Inactive children are included, so an effect with parts switched off is started or stopped as a
// whole.
void PlayAll(Object& effect, bool play)
{
    for (const Ref<ParticleSystem>& particles : effect.GetComponentsInChildren<ParticleSystem>(Inactive::Include))
        play ? particles->Play() : particles->Stop();
}

void ClearAll(Object& effect)
{
    for (const Ref<ParticleSystem>& particles : effect.GetComponentsInChildren<ParticleSystem>(Inactive::Include))
        particles->Clear();
}

void ReturnToPool(Component& self)
{
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(self);
}
} // namespace

// The base.

void Projectile::Describe(TypeInfo<Projectile>& type)
{
    type.Field("ExplosionPrefab", &Projectile::ExplosionPrefab)
        .Field("Trail", &Projectile::Trail)
        .Field("ExplosionRange", &Projectile::ExplosionRange)
        .Field("ExplosionDamage", &Projectile::ExplosionDamage)
        .Field("ExplosionForce", &Projectile::ExplosionForce)
        .Field("ProjectileDamage", &Projectile::ProjectileDamage)
        .Field("HitDamageType", &Projectile::HitDamageType)
        .Field("DefenceIgnorance", &Projectile::DefenceIgnorance)
        .Field("LifeTime", &Projectile::LifeTime)
        .Property("InFlight", &Projectile::InFlight)
        .Method("onHit", &Projectile::onHit)
        .Method("DeInit", &Projectile::DeInit);
}

// Set here because the header merely declares the enum, without its enumerators.
Projectile::Projectile() : HitDamageType(DamageType::Explosion) {}

// Restarts the clock from now, so a reused instance gets its full `LifeTime` and not what an
// earlier flight left over.
void Projectile::Launched()
{
    launchTime = Time::Now();
    inFlight = true;
}

// Gives back an explosion that is placed but not yet set off: the blast happens when the caller
// runs its `Init`. Null covers a missing template, pool manager, instance or `Explosion`
// component, and the callers then retire without a blast.
Ref<Explosion> Projectile::TakeExplosion() const
{
    if (!ExplosionPrefab || !PoolManager::HasInstance())
        return nullptr;
    const Ref<Object> blast = PoolManager::Instance()->GetFromPool(ExplosionPrefab, Position());
    return blast ? blast->GetComponent<Explosion>() : nullptr;
}

// Launched at 12 s with a `LifeTime` of 5, a projectile retires at the first step at or after 17
// s. The flight flag keeps one that has already retired from being returned again.
void Projectile::OnStep()
{
    // A miss that flew on for ever, or a missile parked at its point, would fill the pool.
    if (inFlight && LifeTime > 0 && Time::Now() - launchTime >= LifeTime)
        DeInit();
}

// Ballistic.

void BallisticProjectile::Describe(TypeInfo<BallisticProjectile>& type)
{
    type.Field("DetachedTrail", &BallisticProjectile::DetachedTrail)
        .Field("DetachedTrailLifeTime", &BallisticProjectile::DetachedTrailLifeTime)
        .Property("FinalExplosionDamage", &BallisticProjectile::FinalExplosionDamage);
}

void BallisticProjectile::Init(Ref<HitEntity> projectileOwner)
{
    Init(std::move(projectileOwner), 0, -1, DamageType::Explosion, 0);
}

// `Launched` comes last, so contacts are ignored until owner, damage and trail are ready. The body
// is looked up once and kept through later flights.
void BallisticProjectile::Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction)
{
    currentOwner = std::move(projectileOwner);
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    if (explosionMaxDamage != -1)
        ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != -1)
        ProjectileDamage = projectileDamage;
    // The player's multipliers go into separate fields so that they don't pile up over reuses: 100
    // damage at a multiplier of 1.5 gives 150 for this flight, while `ExplosionDamage` stays 100.
    // Other owners' shots keep the plain values.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    if (const Ref<Player> player = currentOwner.As<Player>()) {
        finalExplosionDamage *= player->stats.GetPlayerStat(StatsList::ExplosionDamageMult);
        finalExplosionForce *= player->stats.GetPlayerStat(StatsList::ExplosionForceMult);
    }
    if (!rigidBody)
        rigidBody = GetObject().GetComponent<RigidBody>();
    SetTrailActive(true);
    AttachDetachedTrail();
    Launched();
}

// The smoke is a pooled object of its own that rides at the projectile's origin as its child;
// without a template or a pool the shot flies without it.
void BallisticProjectile::AttachDetachedTrail()
{
    if (!DetachedTrail || !PoolManager::HasInstance())
        return;
    PoolManager& pools = *PoolManager::Instance();
    const Ref<Object> smoke = pools.GetFromPool(DetachedTrail->GetObject(), Position(), GetObject().Rotation());
    if (!smoke)
        return;
    smoke->SetParent(&GetObject());
    smoke->SetLocalPosition({});
    smoke->SetLocalRotation(noRotation);
    PlayAll(*smoke, true);
    // Copied so that the callback below needs nothing from the projectile.
    const float lifeTime = DetachedTrailLifeTime;
    // At the projectile's next return the smoke stays where it was, stops emitting, and goes back in its own time.
    pools.AddBeforeReturnEvent(GetObject(), this, [smoke, lifeTime] {
        if (!smoke || !PoolManager::HasInstance())
            return;
        // Unparented first, or the smoke would leave together with the projectile.
        smoke->SetParent(nullptr);
        PlayAll(*smoke, false);
        PoolManager& manager = *PoolManager::Instance();
        // Particles still alive are cleared at the smoke's own return, after the delay, so its
        // next user does not start with old puffs.
        manager.AddBeforeReturnEvent(smoke, smoke.Get(), [](Object& trail) { ClearAll(trail); });
        manager.ReturnToPoolWithDelay(smoke, lifeTime);
    });
}

// The trail is emptied before it is switched on; otherwise a reused shell could draw a streak from
// where it last flew to its new muzzle.
void BallisticProjectile::SetTrailActive(bool active)
{
    if (!Trail)
        return;
    if (active)
        Trail->Clear();
    Trail->SetEnabled(active);
}

// Lets one explosive contact count: `onHit` ends in `DeInit`, which clears the flag, so a second
// touch in the same physics step does nothing.
void BallisticProjectile::OnCollisionEnter(const Collision& collision)
{
    if (InFlight())
        OnContact(collision);
}

// The direct strike comes before `onHit`, because that ends by forgetting the owner to whom the
// hit is credited. Something without a `HitEntity`, such as a wall, goes straight to the blast.
void BallisticProjectile::OnContact(const Collision& collision)
{
    const Ref<HitEntity> victim = EntityOn(collision);
    if (victim && BothPlayers(currentOwner, *victim)) {
        PassThrough(collision);
        return;
    }
    if (victim)
        StrikeOnContact(collision, *victim, HitDamageType, currentOwner, ProjectileDamage, DefenceIgnorance);
    onHit();
}

void BallisticProjectile::PassThrough(const Collision& collision)
{
    // The touch is ignored entirely: the two pass through each other from now on, and the bounce of this step is
    // undone, so the shot flies on as it was.
    if (collision.ownCollider && collision.collider)
        collision.ownCollider->IgnoreCollision(*collision.collider);
    // The velocity before the bounce is rebuilt from the relative one, taken as the other body's
    // minus this one's: against a body moving at 2, a shot at 30 has -28, and 2 - (-28) gives 30
    // again. A collider without a body counts as standing still.
    if (rigidBody)
        rigidBody->SetVelocity((collision.body ? collision.body->Velocity() : Vector3{}) - collision.relativeVelocity);
}

// The blast is set off before `DeInit`, while the owner is still known, and takes this flight's
// scaled damage and force.
void BallisticProjectile::onHit()
{
    if (const Ref<Explosion> blast = TakeExplosion())
        blast->Init(currentOwner, finalExplosionDamage, ExplosionRange, finalExplosionForce);
    DeInit();
}

// Holds all of the retirement except the return to the pool, so a derived class can stop a shot
// and keep it in the world. Speeds are zeroed because a launcher adds its velocity to what the
// body already has, and leftovers would bend the next shot.
void BallisticProjectile::Halt()
{
    Landed();
    SetTrailActive(false);
    if (rigidBody) {
        rigidBody->SetVelocity({});
        rigidBody->SetAngularVelocity({});
    }
    currentOwner = nullptr;
}

void BallisticProjectile::DeInit()
{
    Halt();
    ReturnToPool(*this);
}

// Homing.

void HomingProjectile::Describe(TypeInfo<HomingProjectile>& type)
{
    type.Field("FirstPoint", &HomingProjectile::FirstPoint)
        .Field("Speed", &HomingProjectile::Speed)
        .Property("HomingToTarget", &HomingProjectile::HomingToTarget);
}

// The common start of the `Init` overloads, which choose the flight mode afterwards. The launch
// position is kept because both the arming distance and the first leg are measured from it.
void HomingProjectile::SetUp(Ref<HitEntity> projectileOwner, DamageType damageType, float damageReduction)
{
    currentOwner = std::move(projectileOwner);
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    if (!rigidbody)
        rigidbody = GetObject().GetComponent<RigidBody>();
    if (!sphereCollider)
        sphereCollider = GetObject().GetComponent<SphereCollider>();
    SetTrailActive(true);
    startPosition = Position();
    homingStep = 0;
    Launched();
}

void HomingProjectile::Init(Ref<HitEntity> projectileOwner)
{
    Init(std::move(projectileOwner), 0, -1, DamageType::Explosion, 0);
}

// Marks the missile as simple: `OnStep` then steers nothing and just arms the collider, so the
// launcher has to give the body its speed.
void HomingProjectile::Init(Ref<HitEntity> projectileOwner, float /*explosionMaxDamage*/, float projectileDamage,
                            DamageType damageType, float damageReduction)
{
    SetUp(std::move(projectileOwner), damageType, damageReduction);
    if (projectileDamage != -1)
        ProjectileDamage = projectileDamage;
    isSimple = true;
}

// Fixes the waypoint from the missile's pose at this moment, so it must be placed and turned
// before `Init`. A `FirstPoint` of (0, 1, 5) lies one unit up and five ahead along its own axes,
// whichever way it faces.
void HomingProjectile::Guided(float explosionMaxDamage, float projectileDamage)
{
    if (explosionMaxDamage != -1)
        ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != -1)
        ProjectileDamage = projectileDamage;
    const Object& self = GetObject();
    currentTargetPos =
        Position() + self.Right() * FirstPoint.x + self.Up() * FirstPoint.y + self.Forward() * FirstPoint.z;
    homingToFirstPos = true;
}

void HomingProjectile::Init(Vector3 position, Ref<HitEntity> projectileOwner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction)
{
    SetUp(std::move(projectileOwner), damageType, damageReduction);
    Guided(explosionMaxDamage, projectileDamage);
    endPosition = position;
    havePosition = true;
}

void HomingProjectile::Init(Ref<HitEntity> target, Ref<HitEntity> projectileOwner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction)
{
    SetUp(std::move(projectileOwner), damageType, damageReduction);
    Guided(explosionMaxDamage, projectileDamage);
    // A body part is swapped for the entity it reroutes to, whose position and aim offset the
    // missile then follows.
    if (const Ref<BodyPartDamageReciever> part = target.As<BodyPartDamageReciever>())
        target = part->RerouteEntity;
    currentTarget = std::move(target);
    haveTarget = true;
}

void HomingProjectile::SetTrailActive(bool active)
{
    if (!Trail)
        return;
    if (active)
        Trail->Clear();
    Trail->SetEnabled(active);
}

void HomingProjectile::Advance(Vector3 goal)
{
    homingStep += Time::step * Speed;
    const float leg = Distance(goal, startPosition);
    const float t = leg > 0 ? std::clamp(homingStep / leg, 0.0f, 1.0f) : 1.0f;
    GetObject().SetPosition(startPosition + (goal - startPosition) * t);
}

// At the goal there is no direction left to look along, so the last rotation is kept.
void HomingProjectile::Face(Vector3 goal)
{
    const Vector3 direction = goal - Position();
    if (Length(direction) > negligibleLength)
        GetObject().SetRotation(LookRotation(direction));
}

// The base runs first and may retire the missile, hence the check right after it. A simple missile
// stops there; a guided one flies to its waypoint, then to its target or point, and the second leg
// already begins in the step that reaches the waypoint.
void HomingProjectile::OnStep()
{
    Projectile::OnStep();
    if (!InFlight())
        return;
    if (isSimple) {
        // `DeInit` leaves the collider off, so a reused missile gets it back 1.2 units out, away
        // from its launcher.
        if (sphereCollider && Distance(Position(), startPosition) >= SimpleArmingDistance)
            sphereCollider->SetEnabled(true);
        return;
    }
    if (homingToFirstPos) {
        Advance(currentTargetPos);
        Face(currentTargetPos);
        if (Distance(Position(), currentTargetPos) < WaypointReach) {
            homingToFirstPos = false;
            homingToTarget = true;
            // Start and distance flown are reset together; with the old distance the missile would
            // jump ahead along the new line.
            startPosition = Position();
            homingStep = 0;
            if (sphereCollider)
                sphereCollider->SetEnabled(true);
        }
    }
    if (homingToTarget && haveTarget) {
        if (!currentTarget) {
            // The target was destroyed under way: the missile goes on to where it last was.
            haveTarget = false;
            havePosition = true;
            return;
        }
        const Vector3 goal = currentTarget->Position() + currentTarget->NPCShootVectorOffset();
        // Saved at each step so that, should the target be destroyed, the point leg knows its last
        // place. Start and distance flown carry over, so the flight goes on without a jump.
        endPosition = goal;
        Advance(goal);
        Face(goal);
        return;
    }
    if (homingToTarget && havePosition) {
        Face(endPosition);
        Advance(endPosition);
        // From here on no leg moves the missile: it waits at the point for a contact or the end of
        // its lifetime.
        if (Distance(Position(), endPosition) < PositionReach)
            havePosition = false;
    }
}

void HomingProjectile::OnCollisionEnter(const Collision& collision)
{
    if (!InFlight())
        return;
    if (const Ref<HitEntity> victim = EntityOn(collision))
        StrikeOnContact(collision, *victim, DamageType::Explosion, currentOwner, ProjectileDamage, 0);
    onHit();
}

void HomingProjectile::onHit()
{
    if (const Ref<Explosion> blast = TakeExplosion())
        blast->Init(currentOwner, ExplosionDamage, ExplosionRange);
    DeInit();
}

// The mode flags are cleared because `OnStep` tests them in order, and one left over would steer
// the next flight. The collider goes off so that the next launch starts unarmed.
void HomingProjectile::DeInit()
{
    Landed();
    SetTrailActive(false);
    if (rigidbody) {
        rigidbody->SetVelocity({});
        rigidbody->SetAngularVelocity({});
    }
    if (sphereCollider)
        sphereCollider->SetEnabled(false);
    ReturnToPool(*this);
    currentOwner = nullptr;
    currentTarget = nullptr;
    isSimple = homingToFirstPos = homingToTarget = haveTarget = havePosition = false;
}

} // namespace Game
