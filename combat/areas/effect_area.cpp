/*
 * Keeps track of what is inside a trigger volume and, in the damage variant, hurts it at
 * intervals. Activation switches the sensor on and fills the collider list with an overlap query;
 * trigger events then keep the list current, and each step drops dead entries and ends an area
 * whose time is up. The growing area resizes its sphere on top of that. The damage area keeps a
 * second list, of entities, drawn from the same colliders and events, and goes through it once per
 * tic.
 */
#include "combat/areas/effect_area.h"

#include "character/health/hit_entity.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/effects/base_fx.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"

namespace Game {

REGISTER_CLASS(EffectArea, Component);
REGISTER_CLASS(EffectGrowingArea, EffectArea);
REGISTER_CLASS(DamageOverTimeArea, EffectGrowingArea);

namespace {
/// Below this a duration means a permanent area.
constexpr float permanentDuration = 0.001f;
/// The sphere counted around an area whose sensor has no shape it knows.
constexpr float fallbackRadius = 1;

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const Ref<T>& item)
{
    return std::ranges::find(list, item) != list.end();
}

// The activation query and a trigger event can both report the same collider, and several body
// parts can lead to one entity. Keeping one entry means one hit per tic.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& item)
{
    if (!Contains(list, item))
        list.push_back(item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, const Ref<T>& item)
{
    std::erase(list, item);
}

bool Live(const Component* part)
{
    return part && part->IsActiveAndEnabled();
}

/// A body part counts as the entity it belongs to.
Ref<HitEntity> Rerouted(Ref<HitEntity> entity)
{
    if (const Ref<BodyPartDamageReciever> part = entity.As<BodyPartDamageReciever>())
        return part->RerouteEntity;
    return entity;
}

// Gives an unrotated axis; Y falls under the default.
Vector3 CapsuleAxisOf(CapsuleAxis axis)
{
    switch (axis) {
    case CapsuleAxis::X:
        return Axis::right;
    case CapsuleAxis::Z:
        return Axis::forward;
    default:
        return Axis::up;
    }
}
} // namespace

// The plain area.

void EffectArea::Describe(TypeInfo<EffectArea>& type)
{
    // Activate is overloaded, so its plain address would be ambiguous; the lambda picks the
    // version without an initiator.
    type.Field("DebugLog", &EffectArea::DebugLog)
        .Field("TriggerCollider", &EffectArea::TriggerCollider)
        .Field("EffectDuration", &EffectArea::EffectDuration)
        .Field("AffectedLayers", &EffectArea::AffectedLayers)
        .Field("VisualEffects", &EffectArea::VisualEffects)
        .Property("IsActive", &EffectArea::IsActive)
        .Property("AffectedCollidersCount", &EffectArea::AffectedCollidersCount)
        .Method("Activate", [](EffectArea& self) { self.Activate(); })
        .Method("Deactivate", &EffectArea::Deactivate);
}

void EffectArea::OnCreate()
{
    if (!TriggerCollider)
        TriggerCollider = GetObject().GetComponent<Collider>();
    if (TriggerCollider) {
        TriggerCollider->SetTrigger(true);
        // The sensor stays off until Activate, so an idle area gets no enter events through it.
        TriggerCollider->SetEnabled(false);
    }
    if (VisualEffects) {
        VisualEffects->EffectDuration = EffectDuration;
        VisualEffects->StartEffect();
    }
}

void EffectArea::Activate()
{
    // Activating a running area neither restarts its time nor counts its contents again.
    if (effectIsActive)
        return;
    effectIsActive = true;
    activationTime = Time::Now();
    if (TriggerCollider)
        TriggerCollider->SetEnabled(true);
    // Counts what is already inside at this moment instead of relying on enter events. It comes
    // before StartEffect, which logs the list.
    UpdateAffectedColliders(CheckTrigger(TriggerCollider), false);
    StartEffect();
    if (VisualEffects)
        VisualEffects->StartEffect();
}

void EffectArea::Activate(Ref<HitEntity> initiator)
{
    // Stored before the virtual Activate, so the initiator is known by the time a derived area
    // starts work. On an area already active, only the initiator changes.
    areaInitiator = std::move(initiator);
    Activate();
}

// Empties the list itself, since a disabled sensor cannot be relied on to report everyone leaving.
// The initiator and the ignore list are kept.
void EffectArea::Deactivate()
{
    if (!effectIsActive)
        return;
    if (TriggerCollider)
        TriggerCollider->SetEnabled(false);
    affectedColliders.clear();
    effectIsActive = false;
    StopEffect();
    if (VisualEffects)
        VisualEffects->StopEffect();
}

void EffectArea::StartEffect()
{
    if (!DebugLog)
        return;
    for (const Ref<Collider>& collider : affectedColliders)
        if (collider)
            Log::Info("{} holds {}", GetObject().Name(), collider->GetObject().Name());
}

void EffectArea::OnStep()
{
    ForgetInactiveColliders();
    // An area of 5 s activated at 12 ends on the first step at or after 17. A duration of 0 never
    // runs out. Deactivate is virtual, so a derived area clears its own lists here too.
    if (effectIsActive && EffectDuration != 0 && Time::Now() - activationTime >= EffectDuration)
        Deactivate();
}

// Only permanent areas follow their object's enabled state; a timed one waits for a call to
// Activate.
void EffectArea::OnEnable()
{
    if (EffectDuration < permanentDuration)
        Activate();
}

void EffectArea::OnDisable()
{
    if (EffectDuration < permanentDuration)
        Deactivate();
}

void EffectArea::ForgetInactiveColliders()
{
    std::erase_if(affectedColliders, [](const Ref<Collider>& collider) { return !Live(collider.Get()); });
}

void EffectArea::UpdateAffectedColliders(const std::vector<Ref<Collider>>& colliders, bool remove)
{
    for (const Ref<Collider>& collider : colliders)
        UpdateAffectedColliders(collider, remove);
}

// The ignore list is consulted only when adding. Setting it does not drop colliders already
// listed, so it belongs before activation.
void EffectArea::UpdateAffectedColliders(const Ref<Collider>& collider, bool remove)
{
    if (!collider)
        return;
    if (remove)
        Remove(affectedColliders, collider);
    else if (!Contains(ignoreColliders, collider))
        AddOnce(affectedColliders, collider);
}

void EffectArea::TriggerEntered(Collider& other)
{
    // The same layer mask that filters the activation query, so both ways into the list agree.
    if (AffectedLayers.Contains(other.GetObject().Layer()))
        UpdateAffectedColliders(Ref<Collider>(&other), false);
}

void EffectArea::TriggerLeft(Collider& other)
{
    if (AffectedLayers.Contains(other.GetObject().Layer()))
        UpdateAffectedColliders(Ref<Collider>(&other), true);
}

std::vector<Ref<Collider>> EffectArea::CheckTrigger(const Ref<Collider>& sensor) const
{
    const Vector3 at = Position();
    const Physics::Filter filter(AffectedLayers);
    if (const Ref<SphereCollider> sphere = sensor.As<SphereCollider>())
        return Physics::OverlapSphere(at + sphere->Center(), sphere->Radius(), filter);
    if (const Ref<BoxCollider> box = sensor.As<BoxCollider>())
        return Physics::OverlapBox(at + box->Center(), box->WorldBounds().Extents(), box->GetObject().Rotation(),
                                   filter);
    if (const Ref<CapsuleCollider> capsule = sensor.As<CapsuleCollider>()) {
        const Vector3 centre = at + capsule->Center();
        // The query takes the centres of the two end spheres, not the tips. For height 2 and
        // radius 0.5 they lie 2 / 2 - 0.5 = 0.5 to either side of the centre.
        const Vector3 reach = CapsuleAxisOf(capsule->Direction()) * (capsule->Height() / 2 - capsule->Radius());
        return Physics::OverlapCapsule(centre + reach, centre - reach, capsule->Radius(), filter);
    }
    return Physics::OverlapSphere(at, fallbackRadius, filter);
}

// The growing area.

void EffectGrowingArea::Describe(TypeInfo<EffectGrowingArea>& type)
{
    type.Field("DebugLog_EGArea", &EffectGrowingArea::DebugLog_EGArea)
        .Field("MinRadius", &EffectGrowingArea::MinRadius)
        .Field("MaxRadius", &EffectGrowingArea::MaxRadius)
        .Field("GrowPerSecond", &EffectGrowingArea::GrowPerSecond)
        .Field("StartFromMin", &EffectGrowingArea::StartFromMin)
        .Property("Radius", &EffectGrowingArea::Radius);
}

void EffectGrowingArea::OnCreate()
{
    // The base call comes first because it finds the collider that is cast to a sphere below.
    EffectArea::OnCreate();
    defaultRadius = StartFromMin ? MinRadius : MaxRadius;
    sphereTriggerCollider = TriggerCollider.As<SphereCollider>();
    RestartRadius();
}

void EffectGrowingArea::RestartRadius()
{
    currRadius = defaultRadius;
    SetAreaRadius(currRadius);
}

void EffectGrowingArea::Activate()
{
    // A reused area starts from its first radius before it counts what is inside, or it would count at the size it
    // had grown to.
    if (!IsActive())
        RestartRadius();
    EffectArea::Activate();
}

// With a sensor of another shape the radius is still counted in currRadius, but the volume keeps
// its size.
void EffectGrowingArea::SetAreaRadius(float radius)
{
    if (sphereTriggerCollider)
        sphereTriggerCollider->SetRadius(radius);
}

// The bounds are tested before the change, so the last change may pass a bound, and the size then
// stays there. With MaxRadius 3, growth 2 and a step of 0.02 s, 2.98 becomes 3.02 and stops. A
// shrinking area needs StartFromMin off: from MinRadius, its first change would already take it
// out of bounds.
void EffectGrowingArea::AutoChangeSize()
{
    if (GrowPerSecond == 0 || currRadius < MinRadius || currRadius > MaxRadius)
        return;
    currRadius += GrowPerSecond * Time::step;
    SetAreaRadius(currRadius);
    if (DebugLog_EGArea)
        Log::Info("{} radius {}", GetObject().Name(), currRadius);
}

void EffectGrowingArea::OnStep()
{
    // Runs first, so an area that expires in this step does not grow any more.
    EffectArea::OnStep();
    if (IsActive())
        AutoChangeSize();
}

// The damage area.

void DamageOverTimeArea::Describe(TypeInfo<DamageOverTimeArea>& type)
{
    type.Field("DebugLog_DoTArea", &DamageOverTimeArea::DebugLog_DoTArea)
        .Field("TicPeriod", &DamageOverTimeArea::TicPeriod)
        .Field("DamagePerTic", &DamageOverTimeArea::DamagePerTic)
        .Field("DamageType", &DamageOverTimeArea::DamageType)
        .Property("AffectedHitEntitiesCount", &DamageOverTimeArea::AffectedHitEntitiesCount)
        .Method("HitThemAll", &DamageOverTimeArea::HitThemAll);
}

// Set here because the header only declares the enum without its values. The member has the same
// name as the type, hence the Game:: prefix.
DamageOverTimeArea::DamageOverTimeArea() : DamageType(Game::DamageType::Instant) {}

void DamageOverTimeArea::Activate()
{
    if (IsActive())
        return;
    // Fills affectedColliders, from which the next line draws the entities; the order cannot be
    // swapped.
    EffectGrowingArea::Activate();
    UpdateAffectedHitEntities(false);
}

void DamageOverTimeArea::Deactivate()
{
    EffectGrowingArea::Deactivate();
    affectedHitEntities.clear();
}

void DamageOverTimeArea::UpdateAffectedHitEntities(bool remove)
{
    for (const Ref<Collider>& collider : affectedColliders)
        if (collider)
            if (const Ref<HitEntity> entity = collider->GetObject().GetComponent<HitEntity>())
                UpdateAffectedHitEntities(entity, remove);
}

void DamageOverTimeArea::UpdateAffectedHitEntities(const std::vector<Ref<HitEntity>>& entities, bool remove)
{
    for (const Ref<HitEntity>& entity : entities)
        UpdateAffectedHitEntities(entity, remove);
}

void DamageOverTimeArea::UpdateAffectedHitEntities(Ref<HitEntity> entity, bool remove)
{
    // Rerouting comes before the ignore test, so ignoring a person also covers hits on their body
    // parts. A part that leads to no entity is dropped.
    entity = Rerouted(std::move(entity));
    if (!entity)
        return;
    if (remove)
        Remove(affectedHitEntities, entity);
    else if (!Contains(ignoreHitEntities, entity))
        AddOnce(affectedHitEntities, entity);
}

void DamageOverTimeArea::TriggerEntered(Collider& other)
{
    EffectGrowingArea::TriggerEntered(other);
    // Many objects carry no HitEntity; the null is dropped by the update.
    UpdateAffectedHitEntities(other.GetObject().GetComponent<HitEntity>(), false);
}

void DamageOverTimeArea::TriggerLeft(Collider& other)
{
    EffectGrowingArea::TriggerLeft(other);
    UpdateAffectedHitEntities(other.GetObject().GetComponent<HitEntity>(), true);
}

void DamageOverTimeArea::HitThemAll()
{
    std::vector<Ref<HitEntity>> dead;
    // Goes through a copy, because a hit may change the list while the loop runs.
    for (const Ref<HitEntity>& entity : std::vector(affectedHitEntities)) {
        // Checked again for each entity, since an earlier hit in this pass may have switched it
        // off.
        if (!Live(entity.Get()))
            continue;
        entity->OnHit(DamageType, areaInitiator, DamagePerTic, {}, {}, 0);
        if (entity && entity->IsDead())
            dead.push_back(entity);
    }
    // The dead leave after the pass and take no further tics.
    for (const Ref<HitEntity>& entity : dead)
        Remove(affectedHitEntities, entity);
    if (DebugLog_DoTArea)
        Log::Info("{} hurt {} entities", GetObject().Name(), affectedHitEntities.size());
}

void DamageOverTimeArea::OnStep()
{
    // An entity switched off inside (a pooled person, a hero knocked down into a ragdoll) leaves the list, so that it
    // is not hurt wherever it comes back; its colliders list it again if it comes back inside.
    std::erase_if(affectedHitEntities, [](const Ref<HitEntity>& entity) { return !Live(entity.Get()); });
    // May end the area and empty the list, so no tic lands after its time is up.
    EffectGrowingArea::OnStep();
    // The tic clock also runs while the area is inactive. With a period of 1 and the last tic at
    // 10.0, an area activated at 10.4 first hurts at about 11.0. Missed tics are not made up after
    // a long step.
    if (Time::Now() - lastTicTime >= TicPeriod) {
        HitThemAll();
        lastTicTime = Time::Now();
    }
}

} // namespace Game
