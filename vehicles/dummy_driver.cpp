#include "vehicles/dummy_driver.h"

#include "core/pools/pool_manager.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_specific.h"

namespace Game {

REGISTER_CLASS(DummyDriver, Component);

void DummyDriver::Describe(TypeInfo<DummyDriver>& type)
{
    type.Field("DriverModel", &DummyDriver::DriverModel)
        .Field("DriverNPC", &DummyDriver::DriverNPC)
        .Field("DriverVehStatusPrefab", &DummyDriver::DriverVehStatusPrefab)
        .Field("getOutAnimationLength", &DummyDriver::getOutAnimationLength)
        .Property("HaveDriver", &DummyDriver::HaveDriver)
        .Property("DriverDead", &DummyDriver::DriverDead);
}

void DummyDriver::CopyTransformRecurse(const Object& idealModelTransform, Object& newModel)
{
    newModel.SetLocalPosition(idealModelTransform.LocalPosition());
    newModel.SetLocalRotation(idealModelTransform.LocalRotation());
    newModel.SetLocalScale(idealModelTransform.LocalScale());
    for (const Ref<Object>& child : newModel.Children()) {
        for (const Ref<Object>& ideal : idealModelTransform.Children()) {
            if (ideal->Name() == child->Name()) {
                CopyTransformRecurse(*ideal, *child);
                break;
            }
        }
    }
}

void DummyDriver::InitDriver(Ref<DrivableVehicle> vehicle)
{
    if (!DriverModel || !vehicle || !PoolManager::HasInstance())
        return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    driverOnVehicle = true;
    initedDriverModel = pool->GetFromPool(DriverModel, vehicle->Position(), vehicle->GetObject().Rotation());
    if (initedDriverModel)
        initedDriverModel->SetParent(GetObject());
    localDrivableVehicle = vehicle;
    // TODO: the driver's hit box (`DriverVehStatusPrefab`) under the seated model's "metarig/hips", placed by
    // `DriverStatusPosition` and `DriverStatusRotation` and initialised through `DriverStatus::Init`, once the
    // population's `DriverStatus` lands; a before-return callback makes this driver forget it.
    vehicle->SetDummyDriver(this);
    pool->AddBeforeReturnEvent(GetObject(), this, [this] {
        if (driverStatusGO && PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(driverStatusGO);
        driverStatusGO = {};
    });
    DriverDead = false;
    driverIdeal = vehicle->VehicleSpecificPrefab ? vehicle->VehicleSpecificPrefab->Skeleton : nullptr;
    if (driverIdeal && initedDriverModel)
        CopyTransformRecurse(*driverIdeal, *initedDriverModel);
}

void DummyDriver::DeInitDriver()
{
    if (!initedDriverModel)
        return;
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(initedDriverModel);
    initedDriverModel = {};
    driverIdeal = {};
    initedStatusNpc = {};
    if (driverStatusGO && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(driverStatusGO);
    driverStatusGO = {};
}

void DummyDriver::DeInitTrafficDriver()
{
    // TODO: return the vehicle's `TrafficDriver` to its pool once traffic lands.
}

void DummyDriver::DriverDie()
{
    if (localDrivableVehicle && localDrivableVehicle->VehicleSpecificPrefab &&
        localDrivableVehicle->VehicleSpecificPrefab->SkeletonDead && initedDriverModel)
        CopyTransformRecurse(*localDrivableVehicle->VehicleSpecificPrefab->SkeletonDead, *initedDriverModel);
    DriverDead = true;
    DeInitTrafficDriver();
    // TODO: an `Autopilot` on the vehicle runs `DropPassangers()`.
    if (localDrivableVehicle)
        localDrivableVehicle->StopVehicle();
}

void DummyDriver::InitOutOfVehicle(bool /*force*/, Ref<HitEntity> /*disturber*/, bool /*isReplaceOnRagdoll*/)
{
    if (!initedDriverModel || !driverOnVehicle)
        return;
    // TODO: the stepwise exit as a pooled `DriverNPC` (Smart controller, exit clip, exit point, then attack or
    // ragdoll), once the population's NPCs land. Until then the driver simply leaves the seat.
    driverOnVehicle = false;
    DummyExitEvent();
    DummyExitEvent.Clear();
    if (localDrivableVehicle)
        localDrivableVehicle->StopVehicle();
    DeInitDriver();
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(GetObject());
}

void DummyDriver::DropRagdoll(Ref<HitEntity> /*disturber*/, Vector3 /*direction*/, bool /*canWakeUp*/,
                              bool /*isOnWater*/, float /*waterHight*/)
{
    if (!initedDriverModel || !driverOnVehicle)
        return;
    // TODO: a pooled `DriverNPC` in the seated pose becomes a ragdoll pushed by direction x `DropForce`, once the
    // population's NPCs land.
    driverOnVehicle = false;
    // A police car's siren stops when its driver is thrown out too.
    DummyExitEvent();
    DummyExitEvent.Clear();
    if (localDrivableVehicle)
        localDrivableVehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(GetObject());
}

} // namespace Game
