/*
 * Applies a blast to what lies within its range, then returns itself to the pool. The Init
 * overloads store their values and detonate at once. Process visits each collider in the sphere
 * and writes its hit point, distance, direction, force and damage into the current fields, which
 * Classify, StrikeEntity, Push and IsBlocked read instead of taking them as arguments. Those
 * helpers therefore depend on Process having filled the fields for the same collider. The visuals
 * and sound belong to ExplosionSFX, which outlasts the blast.
 */
#include "combat/explosions/explosion.h"

#include "character/health/hit_entity.h"
#include "character/human/human.h"
#include "city/npc/ragdolls/ragdoll_wake_uper.h"
#include "city/npc/statuses/base_status_npc.h"
#include "core/pools/pool_manager.h"
#include "core/sound/point_sound_manager.h"
#include "core/stashing/pseudo_dynamic_object.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/effects/particle_system.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/tank/drivable_tank.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(Effect, Component);
REGISTER_CLASS(Explosion, Effect);
REGISTER_CLASS(ExplosionSFX, Component);

namespace {
/// Room in the list of struck entities, so that it does not grow during a blast.
constexpr size_t expectedEntities = 100;
// Compared with a squared length, so it stands for a torque of 1e-5.
constexpr float negligibleTorque = 1e-10f; ///< squared
} // namespace

void Effect::Describe(TypeInfo<Effect>& /*type*/) {}

void ForceMultipliers::Describe(TypeInfo<ForceMultipliers>& type)
{
    type.Field("car", &ForceMultipliers::car)
        .Field("motorcycle", &ForceMultipliers::motorcycle)
        .Field("human", &ForceMultipliers::human)
        .Field("ragdoll", &ForceMultipliers::ragdoll)
        .Field("PDO", &ForceMultipliers::PDO)
        .Field("hevyVehicle", &ForceMultipliers::hevyVehicle);
}

void Explosion::Describe(TypeInfo<Explosion>& type)
{
    type.Field("AffectedLayerMask", &Explosion::AffectedLayerMask)
        .Field("ExplosionBlockerLayerMask", &Explosion::ExplosionBlockerLayerMask)
        .Field("ExplosionFxPrefab", &Explosion::ExplosionFxPrefab)
        .Field("ExplosionRange", &Explosion::ExplosionRange)
        .Field("MaxDamage", &Explosion::MaxDamage)
        .Field("DamageType", &Explosion::DamageType)
        .Field("ChangeHumanOnRagdoll", &Explosion::ChangeHumanOnRagdoll)
        .Field("MaxForce", &Explosion::MaxForce)
        .Field("ForceMultipliers", &Explosion::ForceMultipliers)
        .Method("Explode", [](Explosion& self) { self.Init(nullptr); });
}

// The member DamageType hides the type of the same name inside the class, hence the qualified
// name.
Explosion::Explosion() : DamageType(Game::DamageType::Explosion) {}

void Explosion::Init(Ref<HitEntity> initiator, const std::vector<Ref<Object>>& ignoredGameObjects)
{
    Explode(std::move(initiator), ignoredGameObjects);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange,
                     const std::vector<Ref<Object>>& ignoredGameObjects)
{
    // The values overwrite the fields and stay there, so a reused explosion keeps them until they
    // are set again.
    MaxDamage = maxDamage;
    currentMaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    Explode(std::move(initiator), ignoredGameObjects);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
                     const std::vector<Ref<Object>>& ignoredGameObjects)
{
    // The force has to be stored first, because the call below already detonates.
    MaxForce = explosionForce;
    Init(std::move(initiator), maxDamage, explosionRange, ignoredGameObjects);
}

void Explosion::Explode(Ref<HitEntity> initiator, const std::vector<Ref<Object>>& ignored)
{
    explosionInitiator = std::move(initiator);
    currentMaxDamage = MaxDamage;
    if (ExplosionSFX::Instance())
        ExplosionSFX::Instance()->Emit(Position(), ExplosionFxPrefab);
    Process(ignored);
    // This comes last, since the object may be handed out again once it is in the pool.
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(this);
}

bool Explosion::IsBlocked() const
{
    // Only the line from the centre to the current target point counts, so cover shields a
    // collider by its nearest point and not by its whole shape.
    return Physics::Linecast(Position(), currentTargetPos, Physics::Filter(ExplosionBlockerLayerMask)).has_value();
}

void Explosion::Process(const std::vector<Ref<Object>>& ignored)
{
    explodedEntities.reserve(expectedEntities);
    const Vector3 centre = Position();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, ExplosionRange, AffectedLayerMask)) {
        if (!collider)
            continue;
        Object& object = collider->GetObject();
        // An ignored object also exempts the objects within it, such as the separate colliders of
        // one body.
        if (std::ranges::any_of(ignored, [&](const Ref<Object>& skip) { return skip && object.IsWithin(*skip); }))
            continue;
        // The nearest point of the bounds is used, so a large object is judged by its near side
        // and not by its middle.
        currentTargetPos = collider->ClosestPointOnBounds(centre);
        currentDistance = Length(currentTargetPos - centre);
        // A centre inside the bounds gives distance 0. The direction is then left at zero to avoid
        // dividing by it, so the damage is full but there is no outward push.
        currentDirection =
            currentDistance > negligibleLength ? (currentTargetPos - centre) / currentDistance : Vector3{};
        // Force and damage fall off linearly. With range 10 and distance 4 the share is 0.6, so a
        // maximum damage of 200 becomes 120.
        const float share = 1 - currentDistance / ExplosionRange;
        currentForce = MaxForce * share;
        currentDamage = currentMaxDamage * share;
        Classify(object);
    }
    // The lists must be empty before the next blast, as a pooled explosion would otherwise skip
    // entities it struck earlier.
    explodedEntities.clear();
    explodedRagdollStatus.clear();
}

void Explosion::Classify(Object& object)
{
    // The first matching branch decides and the rest are not tried, so the order matters. A prop
    // is only turned dynamic with a push; it takes no damage here even if it carries a HitEntity.
    if (const Ref<PseudoDynamicObject> prop = object.GetComponent<PseudoDynamicObject>()) {
        if (!IsBlocked())
            prop->ReplaceOnDynamic(currentDirection * currentForce * ForceMultipliers.PDO);
        return;
    }
    // A body part passes the hit on to its owner. Several parts of one body lead to the same
    // entity, which StrikeEntity strikes only once.
    if (const Ref<BodyPartDamageReciever> part = object.GetComponent<BodyPartDamageReciever>()) {
        if (part->RerouteEntity)
            StrikeEntity(part->RerouteEntity);
        return;
    }
    if (const Ref<RagdollDamageReciever> bone = object.GetComponent<RagdollDamageReciever>()) {
        const Ref<HitEntity> status = bone->RdStatus;
        if (!status || std::ranges::find(explodedRagdollStatus, status) != explodedRagdollStatus.end())
            return;
        // Recorded before the strike, so the first bone found decides for the whole ragdoll,
        // blocked or not.
        explodedRagdollStatus.push_back(status);
        StrikeEntity(status);
        return;
    }
    if (const Ref<HitEntity> entity = object.GetComponent<HitEntity>()) {
        StrikeEntity(entity);
        return;
    }
    // This is reached by a marked ragdoll object with no damage receiver or entity of its own,
    // which is just pushed.
    if (object.GetComponent<RagdollMark>()) {
        if (const Ref<RagdollWakeUper> wakeUper = object.GetComponentInChildren<RagdollWakeUper>(Inactive::Include))
            wakeUper->SetRagdollWakeUpStatus(false);
        Push(object.GetComponent<RigidBody>(), currentDirection * currentForce * ForceMultipliers.ragdoll, {});
    }
}

void Explosion::StrikeEntity(const Ref<HitEntity>& entity)
{
    // The entity must not be null. The line test comes last, so it is cast only for enabled
    // entities that have not been struck yet.
    if (!entity->IsEnabled() || std::ranges::find(explodedEntities, entity) != explodedEntities.end() || IsBlocked())
        return;
    entity->OnHit(DamageType, explosionInitiator, currentDamage, currentTargetPos, currentDirection, 0);
    // Recorded only after a hit, so an entity whose first collider is behind cover can still be
    // struck through another. The first unblocked collider sets the damage, even if a later one is
    // closer.
    explodedEntities.push_back(entity);
    if (!ChangeHumanOnRagdoll)
        return;
    if (const auto human = entity.As<Human>()) {
        // Dead is read after OnHit and so reflects the state the hit left. The fixed upward part
        // does not shrink with distance and is all that remains when the direction is zero.
        if (!human->Dead && !human->RDExpInvul())
            human->ReplaceOnRagdoll(true, currentDirection * currentForce * ForceMultipliers.human + Vector3(0, 1, 0),
                                    false);
        return;
    }
    if (const auto npc = entity.As<HumanoidStatusNPC>()) {
        if (!npc->Dead && npc->Ragdollable)
            npc->ReplaceOnRagdoll(true, currentDirection * currentForce * ForceMultipliers.human + Vector3(0, 1, 0));
        return;
    }
    if (const auto ragdoll = entity.As<RagdollStatus>()) {
        Push(ragdoll->GetObject().GetComponent<RigidBody>(), currentDirection * currentForce * ForceMultipliers.ragdoll,
             {});
        return;
    }
    if (!entity.As<VehicleStatus>())
        return;
    // The status sits on a child of the vehicle's body.
    if (const Ref<DrivableVehicle> body = entity->GetObject().GetComponentInParent<DrivableVehicle>()) {
        const Ref<RigidBody> rigidBody = body->MainRigidbody();
        if (!rigidBody)
            return;
        const float factor = body.As<DrivableTank>() ? ForceMultipliers.hevyVehicle : ForceMultipliers.car;
        // The random lift throws the vehicle upwards even when the blast is level with it, and
        // makes equal blasts differ.
        const float lift = Random::Range(0.3f, 1.0f);
        const Vector3 up(0, 1, 0);
        // The torque axis is horizontal and square to the blast, and its sign depends on whether
        // the target point lies below the centre. A level direction of (1, 0, 0) crossed with up
        // gives (0, 0, 1), turned to (0, 0, -1) by the spin. Straight up or down the product is
        // zero, and Push then adds no torque.
        const float spin = currentDirection.y < 0 ? 1 : -1;
        Push(rigidBody, factor * currentForce * (currentDirection + up * lift),
             spin * factor * currentForce * rigidBody->Mass() * Cross(currentDirection, up));
    }
}

void Explosion::ExplodeRigidbody(const Ref<RigidBody>& body, float multiplier)
{
    // Uses the direction and force of the collider that Process handled last.
    Push(body, currentDirection * currentForce * multiplier, {});
}

void Explosion::Push(const Ref<RigidBody>& body, Vector3 force, Vector3 torque) const
{
    // Bodies lighter than the minimum mass are left alone, as are those behind cover.
    if (!body || body->Mass() < MinMassToBeExploded || IsBlocked())
        return;
    body->AddForce(force, ForceMode::Impulse);
    if (LengthSquared(torque) >= negligibleTorque)
        body->AddTorque(torque, ForceMode::Impulse);
}

void ExplosionSFX::Describe(TypeInfo<ExplosionSFX>& type)
{
    type.Field("PrefabDestructTime", &ExplosionSFX::PrefabDestructTime)
        .Property("ExplosionPrefab", &ExplosionSFX::ExplosionPrefab);
}

void ExplosionSFX::OnCreate()
{
    ReplaceInstance();
    // As the search starts at the children, a system on this object itself is not collected.
    for (const Ref<Object>& child : GetObject().Children())
        for (const Ref<ParticleSystem>& system : child->GetComponentsInChildren<ParticleSystem>(Inactive::Include))
            emmiters.push_back(system);
}

void ExplosionSFX::Emit(Vector3 pos, Ref<Object> prefub, Ref<AudioClip> customSound, float customVolume)
{
    // Copied before the move below, so the property keeps the last prefab passed in, or null.
    ExplosionPrefab = prefub;
    // The sound plays whichever visual follows; a custom volume applies only together with a
    // custom sound.
    if (PointSoundManager::HasInstance()) {
        if (customSound)
            PointSoundManager::Instance()->PlaySoundAtPoint(pos, customSound, customVolume);
        else
            PointSoundManager::Instance()->PlaySoundAtPoint(pos, TypeOfSound::Explosion);
    }
    if (prefub) {
        // The routine runs on this component and not on the explosion, which goes back to the pool
        // right after this call.
        StartRoutine(ShowPrefab(std::move(prefub), pos));
        return;
    }
    GetObject().SetPosition(pos);
    for (const Ref<ParticleSystem>& emitter : emmiters)
        if (emitter)
            emitter->Emit(1);
}

// The parameters are taken by value because the coroutine needs them after its caller has
// returned.
Routine ExplosionSFX::ShowPrefab(Ref<Object> prefab, Vector3 pos)
{
    if (!PoolManager::HasInstance())
        co_return;
    const Ref<Object> shown = PoolManager::Instance()->GetFromPool(prefab, pos);
    co_await Seconds(PrefabDestructTime);
    // Both are checked again, as the instance or the pool manager may have gone during the wait.
    if (shown && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(shown);
}

} // namespace Game
