/*
 * Fills a point in the world with a pooled object and decides when it may be filled again. Each
 * activation takes an object from the pool if none stands there and the waiting time is over, then
 * places it and switches it on. A handler registered with the pool reports when that object goes
 * back, and only one that was killed or picked up starts a new wait. The controllable variant
 * swaps the template and cancels the wait.
 */
#include "core/stashing/object_respawner.h"

#include "character/health/hit_entity.h"
#include "city/entities/entity_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/controllers/smart_humanoid_controller.h"
#include "city/npc/statuses/base_status_npc.h"
#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "core/stashing/stash_manager.h"
#include "navigation/collections/collection_pickup.h"
#include "navigation/pickups/pick_up.h"
#include "navigation/pickups/pick_up_manager.h"

namespace Game {

REGISTER_CLASS(ObjectRespawner, Component);
REGISTER_CLASS(ControlableObjectRespawner, ObjectRespawner);

void ObjectRespawner::Describe(TypeInfo<ObjectRespawner>& type)
{
    type.Field("ObjectPrefab", &ObjectRespawner::ObjectPrefab)
        .Field("ObjectType", &ObjectRespawner::ObjectType)
        .Field("RespawnTime", &ObjectRespawner::RespawnTime)
        .Field("SpawnGuardNpc", &ObjectRespawner::SpawnGuardNpc)
        .Field("SpawnManiacNpc", &ObjectRespawner::SpawnManiacNpc)
        .Field("DebugVal", &ObjectRespawner::DebugVal)
        .Property("ControlledObject", &ObjectRespawner::controlledObject)
        .Property("NextSpawnTime", &ObjectRespawner::lostControllTime)
        .Method("SetIsTaken", &ObjectRespawner::SetIsTaken);
}

void ObjectRespawner::Activate()
{
    // Runs on the first activation only. A collection pickup inside the template overrides the
    // type set by the author, and the checks further down rely on that.
    if (!std::exchange(awaked, true)) {
        if (!ObjectPrefab)
            return;
        // The stand-in that shows authors what will stand here.
        if (GetObject().ChildCount() > 0)
            Destroy(GetObject().Child(0));
        if (ObjectPrefab->GetComponentInChildren<CollectionPickup>(Inactive::Include)) {
            ObjectType = RespawnedObjectType::CollectionItem;
            if (DebugVal)
                Log::Info("isTaken = {}", isTaken ? "True" : "False");
        }
    }
    if (!ObjectPrefab)
        return;

    // Every point wakes with the scene, before the stash has sorted the city: only those near the viewer fill up.
    const Ref<StashManager> stash = StashManager::Instance();
    // Holds only until the stash has started; afterwards an activation is no longer tested against
    // the active sectors. Points turned away here stay empty until they are activated again.
    const bool sorting = stash && !stash->HasStarted() && SectorManager::HasInstance();
    if (sorting && !SectorManager::Instance()->IsInActiveSector(Position()))
        return;
    // The time starts at 0, so a new point has no wait. An object still standing from an earlier
    // activation is kept and only switched on again below.
    if (!controlledObject && Time::Now() >= lostControllTime) {
        if (ObjectType == RespawnedObjectType::CollectionItem && isTaken)
            return;
        if (!PoolManager::HasInstance())
            return;
        controlledObject = PoolManager::Instance()->GetFromPool(ObjectPrefab, Position(), GetObject().Rotation());
        if (!controlledObject)
            return;
        if (ObjectType == RespawnedObjectType::Entity) {
            if (const Ref<BaseStatusNPC> status =
                    controlledObject->GetComponentInChildren<BaseStatusNPC>(Inactive::Include))
                if (status->BaseNPC)
                    Instruct(*status->BaseNPC);
        }
        // Without this handler controlledObject would go on pointing at an object the pool has
        // taken back, and the point would never refill.
        PoolManager::Instance()->AddBeforeReturnEvent(controlledObject, this, &ObjectRespawner::OnReturned);
    }

    if (controlledObject) {
        controlledObject->SetParent(GetObject().Parent());
        controlledObject->SetActive(true);
    }
    if (ObjectType == RespawnedObjectType::CollectionItem)
        if (const Ref<GlobalComponent::CollectionPickUpsManager> collections =
                GlobalComponent::CollectionPickUpsManager::Instance())
            collections->OnPickupCreate(this, controlledObject);
    if (DebugVal) {
        Log::Info("controlledObject = {}", controlledObject ? controlledObject->Path() : "null");
        Log::Info("respawner = {}", GetObject().Path());
    }
}

void ObjectRespawner::Instruct(BaseNPC& npc) const
{
    using Type = BaseNPC::NPCControllerType;
    npc.QuietControllerType = Type::Simple;
    npc.ChangeController(SpawnGuardNpc ? Type::Smart : Type::Simple);
    // The settings below exist only on a smart controller; with any other kind, the controller
    // change above is all that happens.
    const Ref<SmartHumanoidController> smart = npc.CurrentController().As<SmartHumanoidController>();
    if (!smart)
        return;
    if (!SpawnGuardNpc)
        smart->InitBackToDummyLogic();
    // Guards get the same flag as maniacs, but only the others are given the way back to dummy
    // logic.
    if (SpawnManiacNpc || SpawnGuardNpc)
        smart->IsFCKingManiac = true;
}

void ObjectRespawner::OnReturned(Object& spawned)
{
    bool usedUp = false;
    if (ObjectType == RespawnedObjectType::Entity) {
        if (const Ref<HitEntity> entity = spawned.GetComponentInChildren<HitEntity>(Inactive::Include))
            usedUp = EntityManager::Instance().EntityWasKilled(entity);
    } else if (const Ref<PickUp> pickup = spawned.GetComponentInChildren<PickUp>(Inactive::Include)) {
        usedUp = PickUpManager::Instance() && PickUpManager::Instance()->PickupWasTaked(pickup);
    }
    // An object that went back unharmed, say because its sector was stashed, leaves the time
    // alone, so the next activation may refill the point at once. One killed at 100 with a
    // RespawnTime of 60 blocks it until 160.
    if (usedUp)
        lostControllTime = Time::Now() + RespawnTime;
    controlledObject = nullptr;
}

void ControlableObjectRespawner::SetNewObject(Ref<Object> newObject, RespawnedObjectType newObjectType,
                                              bool instantReturn)
{
    if (!newObject)
        return;
    // Without instantReturn the old object stays under control, and the new template is first used
    // once that one has gone back to the pool.
    if (controlledObject && instantReturn && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(controlledObject);
    ObjectPrefab = newObject;
    if (newObjectType != RespawnedObjectType::None)
        ObjectType = newObjectType;
    // Puts the time safely in the past: at 100 with a RespawnTime of 60 it becomes -20. It comes
    // after the return above, whose handler may just have started a wait.
    lostControllTime = Time::Now() - 2 * RespawnTime;
    // A point that is inactive now picks up the new template when OnEnable next activates it.
    if (GetObject().IsActive() && IsEnabled())
        Activate();
}

} // namespace Game
