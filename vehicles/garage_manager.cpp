/*
 * Saves which vehicle the player has chosen and brings its prefab into the garage. Equipping goes
 * from SetVehicle, which stores the ID, to the sensor's SpawnNewVehicle, which gives the prefab to
 * the respawner at once or keeps it for SlowUpdate to try again. CheckSpawnAvaible decides between
 * the two from what the trigger callbacks have gathered: a list of vehicles inside and a flag for
 * anything else. A reset skips that waiting: it looks up the saved ID and calls the respawner
 * directly, with or without the same check.
 */
#include "vehicles/garage_manager.h"

#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "core/pools/pool_manager.h"
#include "core/profile/base_profile.h"
#include "core/stashing/object_respawner.h"
#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_specific.h"

namespace Game {

REGISTER_CLASS(GarageManager, Component);
REGISTER_CLASS(GarageSensor, Component);

void GarageManager::Describe(TypeInfo<GarageManager>& type)
{
    type.Field("MainRespawner", &GarageManager::MainRespawner)
        .Field("GarageSensor", &GarageManager::GarageSensor)
        .Method("ResetVehicle", [](GarageManager& garage) { garage.ResetVehicle(); });
}

Ref<GarageManager> GarageManager::Instance()
{
    if (!instance)
        instance = FindInScenes<GarageManager>(Inactive::Include);
    return instance;
}

int GarageManager::MainVehicle()
{
    return BaseProfile::ResolveValue<int>(VehicleKey, 0);
}

void GarageManager::ClearGarageInfo()
{
    BaseProfile::ClearValue(VehicleKey);
}

void GarageManager::ResetVehicle(bool checkSpawnAvaible)
{
    // Without a sensor a checked reset does nothing, while the unchecked one at scene start still
    // goes ahead.
    if (checkSpawnAvaible && (!GarageSensor || !GarageSensor->CheckSpawnAvaible()))
        return;
    const Ref<ItemsManager> items = ItemsManager::Instance();
    const Ref<GameItemVehicle> item = items ? items->GetItem<GameItemVehicle>(MainVehicle()) : nullptr;
    if (!item || !item->VehiclePrefab || !MainRespawner)
        return;
    MainRespawner->SetNewObject(item->VehiclePrefab, RespawnedObjectType::None, true);
}

void GarageManager::SetVehicle(const GameItemVehicle& vehicle)
{
    if (MainRespawner && vehicle.VehiclePrefab == MainRespawner->ObjectPrefab)
        return;
    // Stored before the spawn is tried, so the choice holds even if the vehicle has to wait for a
    // clear garage.
    BaseProfile::StoreValue(vehicle.ID, VehicleKey);
    if (GarageSensor)
        GarageSensor->SpawnNewVehicle(vehicle.VehiclePrefab);
}

// ---------------------------------------------------------------- the sensor

void GarageSensor::Describe(TypeInfo<GarageSensor>& type)
{
    type.Field("GarageRespawner", &GarageSensor::GarageRespawner)
        .Property("EnteredCount", &GarageSensor::EnteredCount)
        .Property("spawnRequest", &GarageSensor::spawnRequest);
}

void GarageSensor::OnCreate()
{
    instance = this;
}

void GarageSensor::OnEnable()
{
    // Disabling drops spawnRequest but leaves newVehicle, so a prefab still waiting then, or
    // handed over while disabled, is tried again here.
    if (newVehicle)
        SpawnNewVehicle(newVehicle);
}

void GarageSensor::SlowUpdate()
{
    if (spawnRequest)
        SpawnNewVehicle(newVehicle);
    // Cleared only after the retry has read it. Until the next slow update OnTriggerStay raises it
    // again if something other than a vehicle is still inside.
    garageOccupied = false;
}

void GarageSensor::OnTriggerEnter(Collider& other)
{
    const Ref<VehicleSource> source = other.GetObject().GetComponent<VehicleSource>();
    if (!source || std::ranges::find(enteredVehicles, source) != enteredVehicles.end())
        return;
    enteredVehicles.push_back(source);
    // A body that goes back to its pool from in here, blown up or cleared away, is in the garage no longer.
    if (const Ref<DrivableVehicle> body = source->RootVehicle(); body && PoolManager::HasInstance())
        PoolManager::Instance()->AddBeforeReturnEvent(body->GetObject(), this, [this, source] { Forget(source); });
}

void GarageSensor::OnTriggerStay(Collider& other)
{
    if (!other.GetObject().GetComponent<VehicleSource>())
        garageOccupied = true;
}

void GarageSensor::OnTriggerExit(Collider& other)
{
    if (const Ref<VehicleSource> source = other.GetObject().GetComponent<VehicleSource>())
        Forget(source);
}

void GarageSensor::Forget(const Ref<VehicleSource>& source)
{
    std::erase(enteredVehicles, source);
}

void GarageSensor::SpawnNewVehicle(Ref<Object> newVehiclePrefab)
{
    newVehicle = std::move(newVehiclePrefab);
    if (!GarageRespawner)
        return;
    if (CheckSpawnAvaible()) {
        // The last argument is false while a request is waiting, so the flag must be read before
        // it is reset below.
        GarageRespawner->SetNewObject(newVehicle, RespawnedObjectType::None, !spawnRequest);
        newVehicle = {};
        spawnRequest = false;
        return;
    }
    GarageRespawner->ObjectPrefab = newVehicle;
    if (IsActiveAndEnabled())
        spawnRequest = true;
}

bool GarageSensor::CheckSpawnAvaible()
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> player = players ? players->Player : nullptr;
    const auto holdsPlayer = [&](const Object& vehicle) { return player && player->GetObject().IsWithin(vehicle); };
    const Ref<Object> current = GarageRespawner ? GarageRespawner->GetControlledObject() : nullptr;
    if (current) {
        if (holdsPlayer(*current))
            return false;
        const Ref<VehicleSource> source = current->GetComponentInChildren<VehicleSource>(Inactive::Include);
        // A current vehicle that is not on the list stands outside the trigger, and it is not
        // replaced from there.
        if (!source || std::ranges::find(enteredVehicles, source) == enteredVehicles.end())
            return false;
    }
    if (garageOccupied)
        return false;
    // Emptied references go first, because the loop below calls through each source.
    std::erase_if(enteredVehicles, [](const Ref<VehicleSource>& source) { return !source; });
    toRemove.clear();
    for (const Ref<VehicleSource>& source : enteredVehicles) {
        const Ref<DrivableVehicle> body = source->RootVehicle();
        if (!body || holdsPlayer(body->GetObject()))
            continue;
        toRemove.push_back(source);
    }
    // Taken off the list before the pool gets them: the before-return event calls Forget, which
    // erases from this same list. Looping over toRemove keeps that erase away from the running
    // loop.
    std::erase_if(enteredVehicles, [this](const Ref<VehicleSource>& source) {
        return std::ranges::find(toRemove, source) != toRemove.end();
    });
    for (const Ref<VehicleSource>& source : toRemove)
        if (const Ref<DrivableVehicle> body = source->RootVehicle(); body && PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(body->GetObject());
    toRemove.clear();
    // Sources without a body, or with the hero in it, stay listed and make the answer false. With
    // three inside and the hero in one, two go to the pool and the result is still false.
    return enteredVehicles.empty();
}

} // namespace Game
