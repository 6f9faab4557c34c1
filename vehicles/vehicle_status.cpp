/*
 * Takes hits on a vehicle, grades the health that is left into smoke, sets the body on fire at the
 * worst grade and swaps it for a wreck when it dies. Damage enters through `OnHit`, which runs the
 * base hit logic first and then updates smoke, fire and faction relations. The fire is a routine
 * that feeds further damage into the same `OnHit`. Death pays out to the driver, spawns the wreck
 * and the explosion, and only then empties the body and gives it up. Bodies are reused, so a
 * callback before each return to the pool resets this state. While health is shared, the owner's
 * value is the real one, and the local copy must be pulled before use and pushed back after a
 * change.
 */
#include "vehicles/vehicle_status.h"

#include "camera/collision/camera_collision.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "city/entities/entity_manager.h"
#include "city/factions/faction.h"
#include "city/factions/factions_manager.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/effects/hit_effects.h"
#include "combat/explosions/explosion.h"
#include "core/pools/pool_manager.h"
#include "platform/render/effects/particle_system.h"
#include "vehicles/car/car_specific.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_controller.h"

namespace Game {

REGISTER_CLASS(VehicleStatus, HitEntity);
REGISTER_CLASS(DestroyedCar, Component);
REGISTER_CLASS(OnCollisionEnterRerouting, Component);

namespace {

/// Health fraction thresholds, searched in this order: the first one below the fraction gives the grade.
constexpr std::array<std::pair<float, VehicleStatus::SmokeState>, 4> SmokeRates{{
    {0.75f, VehicleStatus::SmokeState::None},
    {0.5f, VehicleStatus::SmokeState::Low},
    {0.25f, VehicleStatus::SmokeState::Medium},
    {0, VehicleStatus::SmokeState::Critical},
}};

} // namespace

void VehicleStatus::Smoke::Describe(TypeInfo<Smoke>& type)
{
    type.Field("SmokeState", &Smoke::SmokeState).Field("SmokeParticle", &Smoke::SmokeParticle);
}

void VehicleStatus::Describe(TypeInfo<VehicleStatus>& type)
{
    // The scripted `Hit` goes through the same `OnHit` as real damage, as an ownerless bullet at
    // the vehicle's own position, so it can smoke, ignite and kill. `HealthNow` reads the shared
    // value when there is one.
    type.Field("IsArmored", &VehicleStatus::IsArmored)
        .Field("AdditionalColliders", &VehicleStatus::AdditionalColliders)
        .Field("DestroyReplace", &VehicleStatus::DestroyReplace)
        .Field("DestroyOffset", &VehicleStatus::DestroyOffset)
        .Field("SmokePoint", &VehicleStatus::SmokePoint)
        .Field("CarSmokes", &VehicleStatus::CarSmokes)
        .Field("Explosion", &VehicleStatus::Explosion)
        .Field("ReplacementDestroyTime", &VehicleStatus::ReplacementDestroyTime)
        .Method("Repair", &VehicleStatus::Repair)
        .Method("Hit", [](VehicleStatus& status,
                          float damage) { status.OnHit(DamageType::Bullet, {}, damage, status.Position(), {}, 0); })
        .Property("HealthNow", [](VehicleStatus& status) { return status.CurrentHealth().Current; })
        .Property("Burning", &VehicleStatus::burned)
        .Property("SmokeGrade", [](VehicleStatus& status) { return static_cast<int>(status.currentSmokeState); });
}

float VehicleStatus::HealthProcent() const
{
    const CharacterStat& health = CurrentHealth();
    const float fraction = health.Max > 0 ? health.Current / health.Max : 0;
    // Rounding shifts the effective smoke limits. A fraction of 0.75 becomes 7.5, ties to 8 and
    // gives 0.8, while 0.25 becomes 2.5, ties to 2 and gives 0.2. Below 0.05 the result is 0
    // although some health is left.
    return std::nearbyint(fraction * 10) / 10; // the default rounding mode breaks ties to even
}

void VehicleStatus::ShareHealth(Ref<HitEntity> owner)
{
    // Saved only when no owner is set yet. On a change from one owner to another, `Health.Max`
    // already holds the first owner's maximum and would overwrite the body's own.
    if (!healthOwner)
        ownMaxHealth = Health.Max;
    healthOwner = owner;
    if (owner)
        PullSharedHealth();
    else
        Health.Setup(ownMaxHealth, ownMaxHealth);
}

void VehicleStatus::PullSharedHealth()
{
    if (healthOwner)
        Health.Setup(healthOwner->Health.Current, healthOwner->Health.Max);
}

void VehicleStatus::Initialization(bool setUpHealth, bool /*registerInManager*/)
{
    HitEntity::Initialization(setUpHealth, true);
    if (setUpHealth) {
        // The owner is filled before the pull, otherwise the pull would bring its old, damaged
        // value back. The smoke is graded last because it reads the refilled health.
        if (healthOwner)
            healthOwner->Health.Set(healthOwner->Health.Max);
        PullSharedHealth();
        Health.Current = Health.Max;
        UpdateSmokeState();
    }
    Dead = false;
    if (!MainCollider)
        MainCollider = GetObject().GetComponent<Collider>();
}

void VehicleStatus::OnEnable()
{
    // The root is looked up once, so enabling the body again doesn't register the reset a second
    // time here. `ResetForReuse` renews its own registration instead.
    if (rootDrivableVehicle)
        return;
    rootDrivableVehicle = GetComponentInParent<DrivableVehicle>();
    if (!rootDrivableVehicle)
        return;
    rootObject = rootDrivableVehicle->GetObject();
    // The callback hangs on the root object because the whole body is what goes back to the pool,
    // not this child.
    if (PoolManager::HasInstance())
        PoolManager::Instance()->AddBeforeReturnEvent(rootObject, this, &VehicleStatus::ResetForReuse);
}

// Runs just before the body returns to its pool, so that the next user gets one that is alive, not
// burning and graded afresh.
void VehicleStatus::ResetForReuse()
{
    Dead = false;
    burned = false;
    // Ends `CarBurned`, which would otherwise go on damaging the body after its reset. It comes
    // before the `CallAfter` below, so that the new registration isn't scheduled ahead of a
    // general stop.
    StopAllRoutines();
    Health.Setup();
    EntityManager::Instance().Register(this);
    UpdateSmokeState();
    // The next take from the pool registers the callback again.
    if (PoolManager::HasInstance() && rootObject)
        CallAfter(0, [this] {
            PoolManager::Instance()->AddBeforeReturnEvent(rootObject, this, &VehicleStatus::ResetForReuse);
        });
}

VehicleStatus::SmokeState VehicleStatus::CalculateSmokeState(float currentHpProcent) const
{
    // At zero the grade stays as it was. This also covers a health maximum of zero, for which
    // `HealthProcent` answers 0.
    if (currentHpProcent <= 0)
        return currentSmokeState;
    // The comparison is strict and the thresholds fall, so the order of the table matters. In
    // tenths, 0.8 and up gives None, 0.7 and 0.6 Low, 0.5 to 0.3 Medium, and 0.2 and 0.1 Critical.
    for (const auto& [threshold, state] : SmokeRates) {
        if (threshold < currentHpProcent)
            return state;
    }
    return currentSmokeState;
}

// Returns the effect to take from the pool, not the one now playing. The first entry for a grade
// wins, and a grade without an entry gives empty, which means no smoke.
Ref<Object> VehicleStatus::GetCurrentSmoke(SmokeState newSmokeState) const
{
    for (const Smoke& smoke : CarSmokes) {
        if (smoke.SmokeState == newSmokeState)
            return smoke.SmokeParticle;
    }
    return {};
}

void VehicleStatus::UpdateSmokeState()
{
    // Without a smoke point the grade never moves, so `OnHit` doesn't see such a body turn
    // Critical and doesn't set it on fire.
    if (!SmokePoint)
        return;
    const SmokeState next = CalculateSmokeState(HealthProcent());
    // An unchanged grade leaves the running effect alone, so repeated hits don't restart it.
    if (next == currentSmokeState)
        return;
    currentSmokeState = next;
    if (currentSmoke) {
        // The particles are stopped before the effect goes back, since the same instance may be
        // handed out again.
        for (const Ref<ParticleSystem>& particles : currentSmoke->GetComponentsInChildren<ParticleSystem>())
            particles->Stop();
        if (PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(currentSmoke);
        currentSmoke = {};
    }
    const Ref<Object> smoke = GetCurrentSmoke(next);
    if (!smoke || !PoolManager::HasInstance())
        return;
    currentSmoke = PoolManager::Instance()->GetFromPool(smoke);
    if (!currentSmoke)
        return;
    // Parented first, then given a zero local pose, so the effect sits exactly on the smoke point
    // and moves with it.
    currentSmoke->SetParent(SmokePoint);
    currentSmoke->SetLocalPose({}, noRotation);
    for (const Ref<ParticleSystem>& particles : currentSmoke->GetComponentsInChildren<ParticleSystem>())
        particles->Play();
}

void VehicleStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
                          float defenceReduction)
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // True when the hero is driving this very body. It is worked out before the damage is applied,
    // because a fatal hit empties the seat inside the base call.
    const bool own = interactions && interactions->IsDrivingAVehicle() && rootDrivableVehicle &&
                     interactions->LastDrivableVehicle == rootDrivableVehicle;
    // What the other form took since this one was last hit counts too.
    const Ref<HitEntity> shared = healthOwner;
    // With the owner at 80 and a stale 100 here, a hit that takes 30 leaves 50 in both. Without
    // the pull it would leave 70.
    PullSharedHealth();
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (shared) {
        shared->Health.Set(Health.Current);
        // The car form's end is the robot's: a template's stat only runs down.
        if (Dead && !shared->IsDead() && !shared->GetObject().IsTemplate())
            shared->Die(LastHitOwner);
    }
    if (!GetObject().IsActive())
        return; // it blew up inside that call and is back in its pool
    if (own) {
        // A robot in its car form neither smokes nor burns.
        const Ref<PlayerManager> players = PlayerManager::Instance();
        if (players && players->Player && players->Player->IsTransformer)
            return;
    }
    // The grade must be brought up to date first, since the fire depends on it. `IgniteCar`
    // ignores a body that already burns, so calling it on every later hit is harmless.
    UpdateSmokeState();
    if (currentSmokeState == SmokeState::Critical)
        IgniteCar();
    // Only a hit by the player's faction on a vehicle the hero isn't driving counts as an attack.
    // Burn damage has no owner and never gets here.
    if (!own && owner && owner->Faction == Faction::Player)
        WorsenRelations();
}

void VehicleStatus::SpecifficEffect(Vector3 hitPos)
{
    if (const Ref<SparksHitEffect> sparks = SparksHitEffect::Instance())
        sparks->Emit(hitPos);
}

Ref<DriverStatus> VehicleStatus::GetVehicleDriver() const
{
    return rootDrivableVehicle ? rootDrivableVehicle->CurrentDriver : nullptr;
}

void VehicleStatus::IgniteCar()
{
    if (!GetObject().IsActive() || burned)
        return;
    // Set before the routine starts, because its first tick calls `OnHit`, which comes back here
    // while the grade is Critical. The flag stops that from starting a second fire.
    burned = true;
    if (rootDrivableVehicle) {
        // A controller sits on the body only while the hero drives, so finding none is normal, and
        // the vehicle burns all the same.
        if (const Ref<VehicleController> controller = rootDrivableVehicle->GetComponentInChildren<VehicleController>())
            controller->DisableEngine();
    }
    StartRoutine(CarBurned());
}

Routine VehicleStatus::CarBurned()
{
    // Each tick takes 10 through the normal hit path, so the fire can kill the vehicle like any
    // other damage. With 35 health left and nothing reducing the damage, it goes 25, 15, 5 and
    // dies on the fourth tick, about three seconds after the first. `Repair` and `ResetForReuse`
    // end the loop early.
    while (!Dead) {
        OnHit(DamageType::Instant, {}, 10, Position(), GetObject().Up(), 0);
        co_await Seconds(1);
    }
}

void VehicleStatus::WorsenRelations()
{
    // An empty vehicle has nobody to offend, so shooting at one changes no relations.
    if (const Ref<DriverStatus> driver = GetVehicleDriver(); driver && FactionsManager::HasInstance())
        FactionsManager::Instance()->PlayerAttackHuman(driver);
}

void VehicleStatus::Repair(float amount)
{
    // Pull, change, push back: the repair must start from the owner's current value, and the
    // result must reach the owner, or the next pull would undo it.
    PullSharedHealth();
    Health.Change(amount);
    if (healthOwner)
        healthOwner->Health.Set(Health.Current);
    UpdateSmokeState();
    // Any repair puts the fire out, however small. If the grade is still Critical afterwards, the
    // next hit lights it again.
    if (burned) {
        if (rootDrivableVehicle) {
            if (const Ref<VehicleController> controller =
                    rootDrivableVehicle->GetComponentInChildren<VehicleController>())
                controller->EnableEngine();
        }
        // Clearing the flag alone would leave `CarBurned` ticking and let a later `IgniteCar`
        // start a second one beside it.
        StopAllRoutines();
        burned = false;
    }
}

void VehicleStatus::SetCameraIgnoreCollision()
{
    // Each marker added is remembered, so that `RemoveCameraIgnoreCollision` destroys exactly
    // these and no others.
    ignoreCollisionsInstance.push_back(GetObject().AddComponent<IgnoreCollision>());
    for (const Ref<Collider>& collider : AdditionalColliders) {
        if (collider)
            ignoreCollisionsInstance.push_back(collider->GetObject().AddComponent<IgnoreCollision>());
    }
    // The markers are taken off before the body is pooled, so its next user doesn't inherit them.
    if (PoolManager::HasInstance() && rootObject)
        PoolManager::Instance()->AddBeforeReturnEvent(rootObject, this, &VehicleStatus::RemoveCameraIgnoreCollision);
}

void VehicleStatus::RemoveCameraIgnoreCollision()
{
    // A marker may already be gone along with its collider, hence the check. Emptying the list
    // makes a second call do nothing.
    for (const Ref<Component>& marker : ignoreCollisionsInstance) {
        if (marker)
            Destroy(marker);
    }
    ignoreCollisionsInstance.clear();
}

void VehicleStatus::SetNoneFaction()
{
    Faction = Faction::NoneFaction;
}

void VehicleStatus::OnDieAction(bool notDie)
{
    if (notDie)
        return;
    if (const Ref<DriverStatus> driver = GetVehicleDriver()) {
        // The driver dies with the vehicle and is credited to whoever hit it last. This happens
        // before the body is emptied below, while `GetVehicleDriver` can still find him.
        driver->LastHitOwner = LastHitOwner;
        if (LastHitOwner && LastHitOwner->Faction == Faction::Player && FactionsManager::HasInstance())
            FactionsManager::Instance()->CommitedACrime();
        driver->Die(LastHitOwner);
    }
    HitEntity::OnDie();
    // Without a wreck, an explosion, a root body or a pool, the vehicle dies but stays where it
    // is. `rootObject` is set together with `rootDrivableVehicle`, so it can be used after this
    // check.
    if (!DestroyReplace || !Explosion || !rootDrivableVehicle || !PoolManager::HasInstance())
        return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Object& body = *rootObject;
    destroyedObject = pool->GetFromPool(DestroyReplace, body.Position() + DestroyOffset, body.Rotation());
    if (destroyedObject) {
        // Forces for one step: a hop and a tumble, which the shed wheels make the most of.
        if (const Ref<RigidBody> wreck = destroyedObject->GetComponent<RigidBody>()) {
            // A force acting for one step changes speed by force times step over mass. With a step
            // of 0.02 s and a wreck of 1000 kg, 250000 gives an upward 5 m/s.
            wreck->AddForce(Vector3{0, 1, 0} * DeadVelocity, ForceMode::Force);
            wreck->AddForce(LastHitVector * LastDamage, ForceMode::Force);
            wreck->AddTorque({Random::Range(-DeadVelocity, DeadVelocity), Random::Range(-DeadVelocity, DeadVelocity),
                              Random::Range(-DeadVelocity, DeadVelocity)},
                             ForceMode::Force);
        }
        // A wreck with this component collects its thrown wheels before it goes back to the pool.
        // A plain delayed return would leave them behind, so it serves only wrecks without the
        // component.
        if (const Ref<DestroyedCar> wreck = destroyedObject->GetComponent<DestroyedCar>()) {
            wreck->Init();
            wreck->DeInitWithDelay(ReplacementDestroyTime);
        } else {
            pool->ReturnToPoolWithDelay(destroyedObject, ReplacementDestroyTime);
        }
    }
    if (const Ref<Object> blast = pool->GetFromPool(Explosion, body.Position(), noRotation)) {
        if (const Ref<Game::Explosion> explosion = blast->GetComponent<Game::Explosion>())
            explosion->Init(LastHitOwner, {destroyedObject, GetObject()});
        else
            pool->ReturnToPoolWithDelay(blast, 5);
    }
    // Must come last, as it gives the body away, and the steps above still read its position and
    // rotation.
    DeInitOnExplosion();
}

// Whatever the body has borrowed, such as smoke and door parts, is given back before the body
// itself, or it would go into the pool as the body's child.
void VehicleStatus::DeInitOnExplosion()
{
    const Ref<DrivableVehicle> vehicle = rootDrivableVehicle;
    vehicle->GetOut();
    vehicle->DeInit();
    if (PoolManager::HasInstance() && currentSmoke) {
        PoolManager::Instance()->ReturnToPool(currentSmoke);
        currentSmoke = {};
    }
    if (const Ref<CarSpecific> doors = vehicle->GetComponentInChildren<CarSpecific>();
        doors && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(doors);
    // Finds the hero only if he is still attached to the body after `GetOut`.
    if (const Ref<Player> player = vehicle->GetComponentInChildren<Player>()) {
        // The hero in the seat is thrown out to the left, dead.
        const Vector3 right = vehicle->GetObject().Right();
        // Detached first, or he would follow the body into its pool. He is then placed one unit to
        // the left of where he sat.
        player->GetObject().SetParent({});
        player->GetObject().SetPosition(player->Position() - right);
        player->Die();
        // Asked for only after `Die`. Each bone gets an impulse of 10 to the left, away from the
        // vehicle, and a transformer gets none.
        if (const Ref<Object> ragdoll = player->GetCurrentRagdoll(); ragdoll && !player->IsTransformer) {
            for (const Ref<RigidBody>& bone : ragdoll->GetComponentsInChildren<RigidBody>())
                bone->AddForce(right * -CorpseVelocityPower, ForceMode::Impulse);
        }
        if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
            interactions->ResetGetInOutButtons();
    }
    // A car that was placed in the scene rather than taken from a pool is simply gone.
    if (PoolManager::HasInstance() && !PoolManager::Instance()->ReturnToPool(vehicle))
        Destroy(vehicle->GetObject());
}

void DestroyedCar::Describe(TypeInfo<DestroyedCar>& type)
{
    type.Field("LeftWheels", &DestroyedCar::LeftWheels)
        .Field("RightWheels", &DestroyedCar::RightWheels)
        .Field("WheelPushStrength", &DestroyedCar::WheelPushStrength)
        .Property("LooseWheels", [](DestroyedCar& wreck) {
            // Counts the recorded wheels that still exist but no longer hang under the wreck. It
            // is 0 before `Init` and again once `DeInit` has put them back.
            int loose = 0;
            for (const StartedTranform& wheel : wreck.startedTranforms)
                loose += wheel.Object && !wheel.Object->IsWithin(wreck.GetObject());
            return loose;
        });
}

void DestroyedCar::AddTranformsInList(std::span<const Ref<RigidBody>> objects)
{
    for (const Ref<RigidBody>& wheel : objects) {
        if (wheel)
            startedTranforms.push_back(
                {wheel->GetObject(), wheel->GetObject().LocalPosition(), wheel->GetObject().LocalRotation()});
    }
}

// The order matters: a wheel still parented would be tied to the wreck, and a kinematic body
// doesn't respond to an impulse.
void DestroyedCar::ApplyForceOnToWheels(std::span<const Ref<RigidBody>> wheels, Vector3 direction)
{
    for (const Ref<RigidBody>& wheel : wheels) {
        if (!wheel)
            continue;
        // A wheel rides on the wreck as a kinematic body until it is thrown off.
        wheel->GetObject().SetParent({});
        wheel->SetKinematic(false);
        wheel->AddForce(direction * WheelPushStrength, ForceMode::Impulse);
    }
}

void DestroyedCar::Init()
{
    // The places are recorded only on first use and before any wheel is thrown, while the local
    // poses still refer to the wreck. Later uses of the pooled wreck rely on that first record.
    if (startedTranforms.empty()) {
        AddTranformsInList(LeftWheels);
        AddTranformsInList(RightWheels);
    }
    ApplyForceOnToWheels(LeftWheels, -GetObject().Right());
    ApplyForceOnToWheels(RightWheels, GetObject().Right());
}

void DestroyedCar::DeInitWithDelay(float delay)
{
    StartRoutine(DeInit(delay));
}

Routine DestroyedCar::DeInit(float delay)
{
    co_await Seconds(delay);
    for (const StartedTranform& wheel : startedTranforms) {
        // A loose wheel may have been destroyed meanwhile, and it is then skipped.
        if (!wheel.Object)
            continue;
        wheel.Object->SetParent(GetObject(), Keep::LocalPose);
        wheel.Object->SetLocalPose(wheel.LocalPosition, wheel.LocalRotation);
        if (const Ref<RigidBody> body = wheel.Object->GetComponent<RigidBody>()) {
            // The speeds are cleared while the body is still dynamic, so that no leftover motion
            // returns when the wheel is next thrown.
            body->SetVelocity({});
            body->SetAngularVelocity({});
            body->SetKinematic(true);
        }
    }
    // Returned only after the wheels are attached again, so they travel into the pool with the
    // wreck.
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(GetObject());
}

void OnCollisionEnterRerouting::Describe(TypeInfo<OnCollisionEnterRerouting>& type)
{
    type.Field("Reciever", &OnCollisionEnterRerouting::Reciever);
}

void OnCollisionEnterRerouting::OnCollisionEnter(const Collision& collision)
{
    // Without a receiver the contact is dropped.
    if (Reciever)
        Reciever->OnCollisionEnter(collision);
}

} // namespace Game
