/*
 * Turns hits, hard knocks and sudden shoves into alarms, damage, pickups and ragdolls, and routes
 * hits that land on a seated driver or a single body part. A collision is scored into damage and
 * passed to OnHit; if the NPC survives, OnCollisionSpecific throws it down, and a shove reaches
 * the same method without damage. For a humanoid, death and knock-down both end in Replace, which
 * poses a pooled ragdoll like the model and switches the NPC object off. These objects are reused
 * through pools, so Init, DeInit and OnEnable must clear whatever the last life left behind.
 */
#include "city/npc/statuses/base_status_npc.h"

#include "character/managers/player_die_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "city/entities/entity_manager.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/ragdolls/ragdoll_wake_uper.h"
#include "core/game_manager.h"
#include "core/pools/pool_manager.h"
#include "items/stats/stats_manager.h"
#include "navigation/pickups/pick_up_manager.h"
#include "platform/math/random.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/pursuit/dummy_driver.h"
#include "vehicles/transformer/transformer.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(BaseStatusNPC, HitEntity);
REGISTER_CLASS(HumanoidStatusNPC, BaseStatusNPC);
REGISTER_CLASS(DriverStatus, HitEntity);
REGISTER_CLASS(BodyPartDamageReciever, HitEntity);

void BaseStatusNPC::Describe(TypeInfo<BaseStatusNPC>& type)
{
    type.Method("OnStatusAlarm", &BaseStatusNPC::OnStatusAlarm);
}

void BaseStatusNPC::OnCreate()
{
    HitEntity::OnCreate();
    // The number is static, so the first NPC created looks it up for all of them; a negative value
    // means it has not been looked up yet.
    if (bigDynamicLayerNumber < 0)
        bigDynamicLayerNumber = Layers::Number("BigDynamic");
    BaseNPC = GetComponent<Game::BaseNPC>();
    isTransformer = static_cast<bool>(GetComponent<Transformer>());
}

void BaseStatusNPC::OnEnable()
{
    // Starting from the present position keeps the jump from where the object was last used from
    // counting as speed. The timer then holds off the shove check for CheckSpeedTime seconds.
    lastPosition = Position();
    checkSpeedTimer = CheckSpeedTime;
}

void BaseStatusNPC::Init()
{
    Initialization(true, true);
}

void BaseStatusNPC::OnStatusAlarm(Ref<HitEntity> disturber)
{
    if (BaseNPC)
        BaseNPC->OnAlarm(disturber);
}

void BaseStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
                          float defenceReduction)
{
    // Raised before the damage is applied, so a hit that kills still alarms the neighbours. A hit
    // without an owner, such as drowning, alarms nobody.
    if (owner)
        EntityManager::Instance().OverallAlarm(owner, this, Position(), AlarmShoutRange);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void BaseStatusNPC::OnDie()
{
    HitEntity::OnDie();
    // Pickups are placed around this object's position and axes, so they must be dropped before it
    // goes back to the pool.
    DropPickup();
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(GetObject());
}

BaseStatusNPC::Drops BaseStatusNPC::ChooseDrops(float playerHealthShare, bool transformersGame, bool isTransformer,
                                                bool healthChance, bool armourChance)
{
    // A player at 50 of 100 has a share of 0.5 and gets money plus whatever was drawn; at 25 of
    // 100 or below there is no money, only the draws. In a transformers game the healthier player
    // gets energy from a transformer and nothing from anyone else, whatever was drawn.
    if (playerHealthShare > MinPlayerHealthProcentForHealthPack) {
        if (transformersGame)
            return {.energy = isTransformer};
        return {.money = true, .healthPack = healthChance, .bodyArmor = armourChance};
    }
    return {.healthPack = healthChance, .bodyArmor = armourChance};
}

void BaseStatusNPC::DropPickup()
{
    const Ref<Game::Player> player =
        PlayerInteractionsManager::Instance() ? PlayerInteractionsManager::Instance()->Player() : nullptr;
    if (!player || !PickUpManager::HasInstance())
        return;
    StatsManager* const stats = StatsManager::Instance();
    const auto drawn = [&](StatsList stat) {
        const float chance = stats ? stats->GetPlayerStat(stat) : 0;
        // For values spread evenly from 0 to 1, a stat of 10 gives a threshold of 0.8, about one
        // death in five. A stat of 0 gives a threshold of 1, and 50 brings it down to 0.
        return Random::Value() > 1 - chance / 50;
    };
    const bool health = drawn(StatsList::HealthPickupChance);
    const bool armour = drawn(StatsList::BodyArmorPickupChance);
    const bool transformersGame = GameManager::Instance() && GameManager::Instance()->IsTransformersGame;
    // A maximum of 0 would divide by zero, so it counts as a share of 0, the low-health case.
    const float share = player->Health.Max > 0 ? player->Health.Current / player->Health.Max : 0;
    const Drops drops = ChooseDrops(share, transformersGame, isTransformer, health, armour);
    PickUpManager& pickups = *PickUpManager::Instance();
    const Object& object = GetObject();
    // Each kind has its own side of the body. Energy and money share the right side because
    // ChooseDrops never returns both.
    if (drops.energy)
        pickups.GenerateEnergyOnPoint(Position() + object.Right());
    if (drops.healthPack)
        pickups.GenerateHealthPackOnPoint(Position() + object.Forward(), PickUpManager::HealthPackType::Large);
    if (drops.bodyArmor)
        pickups.GenerateBodyArmorOnPoint(Position() - object.Forward());
    if (drops.money)
        pickups.GenerateMoneyOnPoint(Position() + object.Right());
}

Ref<HitEntity> BaseStatusNPC::FindCollisionDriver(const Collision& collision)
{
    // The status is looked for on the collider's own object. With no vehicle there the hit has no
    // owner, so it raises no alarm and is blamed on nobody.
    const Ref<VehicleStatus> vehicle =
        collision.collider ? collision.collider->GetObject().GetComponent<VehicleStatus>() : nullptr;
    return vehicle ? Ref<HitEntity>(vehicle->GetVehicleDriver()) : nullptr;
}

void BaseStatusNPC::OnCollisionEnter(const Collision& collision)
{
    // The first contact supplies the hit point and normal below, so a collision without contacts
    // cannot be used.
    if (collision.contacts.empty())
        return;
    // The impact speed serves as the damage, and both factors can apply. A speed of 2 is ignored
    // by itself, but against a BigDynamic object, with the relative velocity within about 78
    // degrees of the NPC's forward, it becomes 2 * 3 * 2 = 12 and passes the threshold of 10.
    float damage = collision.ImpactSpeed();
    if (collision.OtherObject().Layer() == bigDynamicLayerNumber)
        damage *= OnBigDynamicCollisionForceCounter;
    if (Dot(GetObject().Forward(), Normalized(collision.relativeVelocity)) > 0.2f)
        damage *= OnBackCollisionRelativeForceCouter;
    if (std::abs(damage) < OnCollisionKnockingTreshold)
        return;
    // The threshold goes by size, and so does the damage: a knock never heals.
    OnHit(DamageType::Collision, FindCollisionDriver(collision), std::abs(damage), collision.contacts.front().point,
          Normalized(collision.contacts.front().normal), 0);
    // The hit above may have killed it, and a humanoid's death makes its own ragdoll, so only a
    // survivor is knocked down here.
    if (!Dead)
        OnCollisionSpecific(&collision);
}

// Called by slowUpdateProc, which OnStep drives, to catch an NPC that is pushed along without a
// hard collision. Height is left out, so a straight fall does not count.
void BaseStatusNPC::ShoveCheck()
{
    const Vector3 previous = lastPosition * Vector3(1, 0, 1);
    const Vector3 current = Position();
    // Stored even during the waiting time, so the first real measurement covers one interval and
    // not the whole wait. With one-second steps the timer goes 2, 1, 0 and the third call is the
    // first to measure.
    lastPosition = current;
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= slowUpdateProc.DeltaTime();
        return;
    }
    const float elapsed = slowUpdateProc.DeltaTime();
    const float speed = Length(Vector3(previous.x - current.x, 0, previous.z - current.z)) / elapsed;
    // Moving 9 units in one second gives 9, above MinVelocityToFall, and throws the NPC down. The
    // null argument tells OnCollisionSpecific that no collision caused it.
    if (elapsed > 0 && speed > MinVelocityToFall)
        OnCollisionSpecific(nullptr);
}

// HumanoidStatusNPC

void HumanoidStatusNPC::Describe(TypeInfo<HumanoidStatusNPC>& type)
{
    // ReplaceOnRagdoll is overloaded, so a plain member pointer would be ambiguous; the lambda
    // picks the version that takes only canWakeUp.
    type.Field("WaterSensor", &HumanoidStatusNPC::WaterSensor)
        .Field("Ragdollable", &HumanoidStatusNPC::Ragdollable)
        .Field("Ragdoll", &HumanoidStatusNPC::Ragdoll)
        .Field("RagdollDestroyTime", &HumanoidStatusNPC::RagdollDestroyTime)
        .Field("RagdollWakeUper", &HumanoidStatusNPC::RagdollWakeUper)
        .Field("IsTransformer", &HumanoidStatusNPC::IsTransformer)
        .Method("ReplaceOnRagdoll", [](HumanoidStatusNPC& npc, bool canWakeUp) { npc.ReplaceOnRagdoll(canWakeUp); })
        .Method("SetupInChildrenDamageReciever", &HumanoidStatusNPC::SetupInChildrenDamageReciever)
        .Property("CurrentRagdoll", &HumanoidStatusNPC::currentRagdoll);
}

void HumanoidStatusNPC::OnCreate()
{
    BaseStatusNPC::OnCreate();
    if (SmallDynamicLayerNumber < 0)
        SmallDynamicLayerNumber = Layers::Number("SmallDynamic");
}

void HumanoidStatusNPC::Init()
{
    BaseStatusNPC::Init();
    // Clears a mark set by CountNoCrime in an earlier life, which would otherwise excuse the next
    // killing too.
    noCrime = false;
    if (const Ref<CharacterWaterSensor> drowning = WaterSensor.As<CharacterWaterSensor>())
        drowning->Init(this);
    else if (WaterSensor)
        WaterSensor->Init();
}

void HumanoidStatusNPC::DeInit()
{
    // Replace refuses to make a body while currentRagdoll is set, so a leftover reference would
    // leave the next life without a ragdoll.
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
    IsInWater = false;
    // Taken back from the sea: its sensor never saw the water's trigger go.
    if (WaterSensor)
        WaterSensor->Reset();
}

void HumanoidStatusNPC::Drowning(float waterHight, float drowningDamageCounter)
{
    // Set before the hit, because a hit that kills reaches Replace, which reads this flag to make
    // the body float.
    IsInWater = true;
    OnHit(DamageType::Water, nullptr, drowningDamageCounter * DeductedHpForDrowning, {}, {}, 0);
    LastWaterHeight = waterHight;
}

void HumanoidStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos,
                              Vector3 hitVector, float defenceReduction)
{
    // Reported for every hit from the player's faction, deadly or not; the crime of killing is
    // counted separately in OnDie.
    if (owner && owner->Faction == Faction::Player && FactionsManager::HasInstance())
        FactionsManager::Instance()->PlayerAttackHuman(this);
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void HumanoidStatusNPC::OnDie()
{
    if (!noCrime && LastHitOwner && LastHitOwner->Faction == Faction::Player && FactionsManager::HasInstance())
        FactionsManager::Instance()->CommitedACrime();
    // An NPC that dies on its feet gets a ragdoll that stays down. One that was already knocked
    // down keeps the body it has, and its wake-uper, if there is one, is shut down instead.
    if (!currentRagdoll)
        ReplaceOnRagdoll(false);
    else if (currentWakeUper)
        currentWakeUper->DeInitRagdoll(true, false, false);
    // Comes last because the base returns this object to the pool, while the ragdoll above still
    // needs its position and pose.
    BaseStatusNPC::OnDie();
}

void HumanoidStatusNPC::OnCollisionSpecific(const Collision* /*collision*/)
{
    if (Ragdollable)
        ReplaceOnRagdoll(!Dead);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp)
{
    Ref<Object> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Vector3 forceVector)
{
    Ref<Object> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll);
    // No new body was made, for instance because the NPC already lies as a ragdoll; the force is
    // then dropped.
    if (!ragdoll)
        return;
    if (const Ref<Object> hips = ragdoll->Find(HipsPath)) {
        if (const Ref<RigidBody> body = hips->GetComponent<RigidBody>())
            body->AddForce(forceVector, ForceMode::Impulse);
    }
}

void HumanoidStatusNPC::ReplaceOnRagdoll(float health, Ref<Object>& initedRagdoll)
{
    // A health of 0 or less means the body stays down. The type of the first argument, float or
    // bool, chooses between the two overloads.
    Replace(health > 0, initedRagdoll);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Ref<Object>& initedRagdoll)
{
    Replace(canWakeUp, initedRagdoll);
}

// All the ReplaceOnRagdoll versions end here. The out parameter is cleared first and set only once
// a new body is in place, so callers can test it for success.
void HumanoidStatusNPC::Replace(bool canWakeUp, Ref<Object>& initedRagdoll)
{
    initedRagdoll = nullptr;
    if (!Ragdoll || currentRagdoll)
        return;
    Ref<Object> prefab = Ragdoll;
    // Only a body that will not get up, and is no transformer, may be swapped for one that suits
    // the last damage type. Ragdoll must be set even then, since the check above returns without
    // it.
    if (!canWakeUp && !IsTransformer && PlayerDieManager::Instance()) {
        if (const Ref<Object> specific = PlayerDieManager::Instance()->GetSpecificRagdoll(LastDamageType))
            prefab = specific;
    }
    PoolManager& pools = *PoolManager::Instance();
    currentRagdoll = pools.GetFromPool(prefab, Position(), GetObject().Rotation());
    if (!currentRagdoll) {
        Log::Error("Current ragdoll for object {} not inited!", GetObject().Name());
        return;
    }
    // Once back in the pool the body can serve another NPC, so the reference must go before that
    // happens.
    pools.AddBeforeReturnEvent(currentRagdoll, this, [this] { currentRagdoll = nullptr; });
    Object& ragdoll = *currentRagdoll;
    // The hit vector is scaled by the damage, capped at 30 and divided by 5: damage 20 gives a
    // factor of 4, and damage 100 gives 6, the most possible.
    ragdollStartVelocity = LastHitVector * (std::min(LastDamage, VelocityTreshold) / VelocityReduction);
    LastDamage = std::min(LastDamage, VelocityTreshold);

    // The ragdoll is posed while inactive, so it is not live in its prefab's pose while the bones
    // are being copied.
    ragdoll.SetActive(false);
    if (BaseNPC && BaseNPC->RootModel)
        CopyTransformRecurse(*BaseNPC->RootModel, ragdoll);
    ragdoll.SetActive(true);
    ragdoll.SetParent({});
    initedRagdoll = currentRagdoll;
    GetObject().SetActive(false);

    if (IsInWater) {
        // Drowned: the body floats where it went down for as long as the hero can see it.
        // The sensor drowns a body some way under the surface; the body itself floats up to it.
        const float surface =
            WaterSensor && WaterSensor->InWater() ? WaterSensor->CurrWaterSurfaceHeight() : LastWaterHeight;
        const Ref<RagdollDrowning> floating = ragdoll.AddComponent<RagdollDrowning>();
        floating->Init(GetRagdollHips(), surface);
        // The floating component belongs to this drowning alone. It is removed before the ragdoll
        // returns to the pool, or the next user's body would float as well; the check covers a
        // component that is already gone.
        pools.AddBeforeReturnEvent(currentRagdoll, this, [floating] {
            if (floating)
                Destroy(*floating);
        });
    }
    if (!canWakeUp) {
        if (const Ref<Object> hips = ragdoll.Find(HipsPath))
            RagdollWakeUper::SetupRagdollMark(*hips);
        // With a time of 0 or less no return is scheduled here.
        if (RagdollDestroyTime > 0)
            pools.ReturnToPoolWithDelay(currentRagdoll, RagdollDestroyTime);
        return;
    }
    // Without a template the method stops here, even if the ragdoll carries a wake-uper of its
    // own.
    if (!RagdollWakeUper)
        return;
    currentWakeUper = ragdoll.GetComponentInChildren<Game::RagdollWakeUper>();
    if (!currentWakeUper) {
        const Ref<Object> hips = ragdoll.Find(HipsPath);
        currentWakeUper = pools.GetFromPool<Game::RagdollWakeUper>(RagdollWakeUper);
        if (!currentWakeUper)
            return;
        // Attached to the hips so that it moves with the body, or to the ragdoll's root when
        // HipsPath finds nothing. The zero pose then puts it exactly on that parent.
        currentWakeUper->GetObject().SetParent(hips ? hips : currentRagdoll, Keep::LocalPose);
        currentWakeUper->GetObject().SetLocalPosition({});
        currentWakeUper->GetObject().SetLocalRotation(noRotation);
    }
    currentWakeUper->Init(GetObject(), Health.Max, Health.Current, Defence, Faction);
}

// Walks both hierarchies together and pairs children by name, the first match winning. A ragdoll
// child without a namesake is skipped with everything below it, so it also gets no layer or
// velocity. The parent is placed before its children, because moving it later would carry them
// along.
void HumanoidStatusNPC::CopyTransformRecurse(const Object& model, Object& ragdoll) const
{
    ragdoll.SetPosition(model.Position());
    ragdoll.SetRotation(model.Rotation());
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetLayer(SmallDynamicLayerNumber);
    if (const Ref<RigidBody> body = ragdoll.GetComponent<RigidBody>())
        body->SetVelocity(ragdollStartVelocity);
    for (const Ref<Object>& child : ragdoll.Children()) {
        for (const Ref<Object>& modelChild : model.Children()) {
            if (modelChild->Name() == child->Name()) {
                CopyTransformRecurse(*modelChild, *child);
                break;
            }
        }
    }
}

Ref<Object> HumanoidStatusNPC::GetRagdollHips() const
{
    return currentRagdoll ? currentRagdoll->Find(HipsPath) : nullptr;
}

// Inactive parts are included, so a hit box that is switched off while authoring is linked too.
void HumanoidStatusNPC::SetupInChildrenDamageReciever()
{
    for (const Ref<BodyPartDamageReciever>& reciever :
         GetObject().GetComponentsInChildren<BodyPartDamageReciever>(Inactive::Include))
        reciever->RerouteEntity = this;
}

// DriverStatus

void DriverStatus::Describe(TypeInfo<DriverStatus>& type)
{
    type.Property("IsPlayer", &DriverStatus::isPlayer).Property("InArmoredVehicle", &DriverStatus::inArmoredVehicle);
}

void DriverStatus::Init(Ref<Object> originalDriverGO, bool Vulnerable)
{
    Initialization(true, true);
    inArmoredVehicle = !Vulnerable;
    // A seat that comes back from the pool after a death would otherwise still count as dead.
    Dead = false;
    driver = originalDriverGO;
    // playerScript is read only while isPlayer is set, so a player kept from an earlier use of
    // this seat has no effect.
    isPlayer = false;
    if (!driver)
        return;
    dummyDriver = driver->GetComponent<Game::DummyDriver>();
    if (dummyDriver) {
        if (const Ref<BaseStatusNPC> npc =
                dummyDriver->DriverNPC ? dummyDriver->DriverNPC->GetComponent<BaseStatusNPC>() : nullptr) {
            // These are copies: hits on the seat lower its own health and leave the NPC's values
            // as they are.
            Health.Max = npc->Health.Max;
            Health.Current = npc->Health.Current;
            Defence = npc->Defence;
            Faction = npc->Faction;
        }
    } else if (const Ref<Game::Player> player = driver->GetComponent<Game::Player>()) {
        playerScript = player;
        Health.Max = player->Health.Max;
        Health.Current = player->Health.Current;
        Defence = player->Defence;
        Faction = player->Faction;
        isPlayer = true;
    }
}

void DriverStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
                         float defenceReduction)
{
    // A robot in its car form is the car: it takes the hits that armour would keep from a driver.
    const bool robot = isPlayer && playerScript && playerScript->IsTransformer;
    // A hit stopped here is not reported to the factions either.
    if (inArmoredVehicle && !robot && damageType != DamageType::Instant)
        return;
    if (owner && owner->Faction == Faction::Player && FactionsManager::HasInstance())
        FactionsManager::Instance()->PlayerAttackHuman(this);
    // Killing the seat kills the hero in it, past his armour as his own death would.
    if (isPlayer && playerScript && IsKillingHit())
        playerScript->Die(owner);
    else if (isPlayer && playerScript)
        playerScript->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    else
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void DriverStatus::OnDie()
{
    HitEntity::OnDie();
    if (isPlayer) {
        if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
            interactions->DieInCar();
    } else if (dummyDriver) {
        dummyDriver->DriverDie();
    }
    // Last, since the driver or player must hear of the death while this object is still in use.
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(GetObject());
}

// BodyPartDamageReciever

void BodyPartDamageReciever::Describe(TypeInfo<BodyPartDamageReciever>& type)
{
    type.Field("RerouteEntity", &BodyPartDamageReciever::RerouteEntity)
        .Field("DamageCounter", &BodyPartDamageReciever::DamageCounter);
}

// The part takes no damage itself. With a DamageCounter of 2, a hit of 10 arrives as 20, but a
// melee hit stays 10. Without a RerouteEntity the hit is lost.
void BodyPartDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos,
                                   Vector3 hitVector, float defenceReduction)
{
    if (RerouteEntity)
        RerouteEntity->OnHit(damageType, owner, damage * (damageType == DamageType::MeleeHit ? 1 : DamageCounter),
                             hitPos, hitVector, defenceReduction);
}

} // namespace Game
