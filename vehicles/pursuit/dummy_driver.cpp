/*
 * Seats a visible model in a car and later swaps it for a pooled NPC. InitDriver sets up the
 * model, the hit box and the link to the car. From there the driver leaves either through
 * InitOutOfVehicle, which runs the timed GetOut routine, or through DropRagdoll, which throws the
 * NPC out within one call. driverOnVehicle is cleared at the start of either, so one seating gives
 * one exit. Both ways end in LeaveSeat, which tells listeners, stops the car and pools this
 * object; AbandonExit ends an exit whose car is pooled too early.
 */
#include "vehicles/pursuit/dummy_driver.h"

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "city/factions/faction.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/controllers/smart_humanoid_animation_controller.h"
#include "city/npc/controllers/smart_humanoid_controller.h"
#include "city/npc/controllers/smart_humanoid_weapon_controller.h"
#include "city/npc/specific_npc_links.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/traffic/traffic_driver.h"
#include "city/traffic/traffic_manager.h"
#include "core/pools/pool_manager.h"
#include "platform/physics/collider.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/pursuit/autopilot.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(DummyDriver, Component);

namespace {

using ControllerType = BaseNPC::NPCControllerType;

// Asking for the controller also switches the NPC to it. The cast may give nothing, so callers
// test the result.
Ref<SmartHumanoidController> SmartOf(BaseNPC& npc)
{
    Ref<BaseControllerNPC> controller;
    npc.ChangeController(ControllerType::Smart, controller);
    return controller.As<SmartHumanoidController>();
}

/// While it sits in the car the NPC is carried: its colliders pass through and its body follows the car.
void Carry(BaseNPC& npc, bool carried)
{
    // Passing false makes the listed colliders solid and the body dynamic whatever they were
    // before, since no earlier state is stored.
    if (npc.SpecificNpcLinks) {
        for (const Ref<Collider>& collider : npc.SpecificNpcLinks->ModelColliders) {
            if (collider)
                collider->SetTrigger(carried);
        }
    }
    if (npc.NPCRigidbody)
        npc.NPCRigidbody->SetKinematic(carried);
}

// An index past the end falls back to the first point: with three points, 2 gives the third and 4
// gives the first. With no points the result is null and the caller leaves the pose alone.
Ref<Object> EnterPoint(const DrivableVehicle& vehicle, size_t index)
{
    const auto& points = vehicle.VehiclePoints.EnterFromPositions;
    return index < points.size() ? points[index] : (points.empty() ? nullptr : points.front());
}

} // namespace

void DummyDriver::Describe(TypeInfo<DummyDriver>& type)
{
    type.Field("DriverModel", &DummyDriver::DriverModel)
        .Field("DriverNPC", &DummyDriver::DriverNPC)
        .Field("DriverVehStatusPrefab", &DummyDriver::DriverVehStatusPrefab)
        .Field("getOutAnimationLength", &DummyDriver::getOutAnimationLength)
        .Method("InitDriver", &DummyDriver::InitDriver)
        .Method("SeatIn",
                [](DummyDriver& driver, Ref<DrivableVehicle> vehicle) {
                    // As traffic seats one: under the body, at its pose.
                    driver.GetObject().SetParent(vehicle->GetObject());
                    driver.GetObject().SetLocalPose({}, noRotation);
                    driver.InitDriver(vehicle);
                })
        .Method("GetOut", [](DummyDriver& driver) { driver.InitOutOfVehicle(false, {}, false); })
        .Method("PullOut",
                [](DummyDriver& driver) {
                    // Without an interactions manager the driver is still pulled out, but has
                    // nobody to turn on.
                    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
                    driver.InitOutOfVehicle(true, interactions ? interactions->Player() : nullptr, false);
                })
        .Property("HaveDriver", &DummyDriver::HaveDriver)
        .Property("DriverDead", &DummyDriver::DriverDead);
}

// Walks the new model and pairs children by name, so sibling order may differ between the two
// trees. A bone with no namesake keeps its own pose, and where names repeat the first match is
// used.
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

// Needs a model prefab, a vehicle and a pool, otherwise nothing changes. The model is fetched
// before the hit box because the box hangs from the model's hips, or from the model itself if
// there are none.
void DummyDriver::InitDriver(Ref<DrivableVehicle> vehicle)
{
    if (!DriverModel || !vehicle || !PoolManager::HasInstance())
        return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    driverOnVehicle = true;
    exiting = false;
    initedDriverModel = pool->GetFromPool(DriverModel, vehicle->Position(), vehicle->GetObject().Rotation());
    if (initedDriverModel)
        initedDriverModel->SetParent(GetObject());
    localDrivableVehicle = vehicle;
    // A box still held from before is kept rather than fetched twice.
    if (!driverStatusGO && DriverVehStatusPrefab && initedDriverModel) {
        driverStatusGO = pool->GetFromPool(DriverVehStatusPrefab);
        if (driverStatusGO) {
            const Ref<Object> hips = initedDriverModel->Find("metarig/hips");
            driverStatusGO->SetParent(hips ? hips : initedDriverModel);
            const Ref<VehicleSpecific> specific = vehicle->VehicleSpecificPrefab;
            driverStatusGO->SetLocalPosition(specific ? specific->DriverStatusPosition : Vector3{});
            driverStatusGO->SetLocalEulerAngles(specific ? specific->DriverStatusRotation : Vector3{});
            // The pool can take the box back by other routes than this class, so the references to
            // it are dropped from the pool's own event.
            pool->AddBeforeReturnEvent(driverStatusGO, this, &DummyDriver::ForgetHitBox);
        }
    }
    DriverStatus = driverStatusGO ? driverStatusGO->GetComponent<Game::DriverStatus>() : nullptr;
    if (DriverStatus)
        DriverStatus->Init(GetObject(), vehicle->DriverIsVulnerable());
    vehicle->SetDummyDriver(this);
    // Returns the box along with the driver. If DeInitDriver has already returned it, ForgetHitBox
    // has emptied driverStatusGO and this does nothing.
    pool->AddBeforeReturnEvent(GetObject(), this, [this] {
        if (driverStatusGO && PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(driverStatusGO);
    });
    DriverDead = false;
    // Kept after posing the model, because DropRagdoll poses the NPC from the same skeleton.
    driverIdeal = vehicle->VehicleSpecificPrefab ? vehicle->VehicleSpecificPrefab->Skeleton : nullptr;
    if (driverIdeal && initedDriverModel)
        CopyTransformRecurse(*driverIdeal, *initedDriverModel);
}

void DummyDriver::ForgetHitBox(Object& box)
{
    // The car must not go on naming a box that now stands for somebody else.
    if (localDrivableVehicle && localDrivableVehicle->CurrentDriver &&
        &localDrivableVehicle->CurrentDriver->GetObject() == &box)
        localDrivableVehicle->CurrentDriver = {};
    if (driverStatusGO && driverStatusGO.Get() == &box) {
        driverStatusGO = {};
        DriverStatus = {};
    }
}

// Does nothing once GetOut has handed the model back and emptied initedDriverModel. In that case
// the hit box goes back through the hook that InitDriver put on this object.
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
}

void DummyDriver::DeInitTrafficDriver()
{
    if (!localDrivableVehicle || !PoolManager::HasInstance())
        return;
    if (const Ref<TrafficDriver> traffic = localDrivableVehicle->GetComponentInChildren<TrafficDriver>())
        PoolManager::Instance()->ReturnToPool(traffic);
}

void DummyDriver::DriverDie()
{
    if (localDrivableVehicle && localDrivableVehicle->VehicleSpecificPrefab &&
        localDrivableVehicle->VehicleSpecificPrefab->SkeletonDead && initedDriverModel)
        CopyTransformRecurse(*localDrivableVehicle->VehicleSpecificPrefab->SkeletonDead, *initedDriverModel);
    // Set before the autopilot is told, because an exit begun from there reads this flag to choose
    // the pedestrian slot, the exit point and the waiting time.
    DriverDead = true;
    DeInitTrafficDriver();
    if (localDrivableVehicle) {
        if (const Ref<Autopilot> autopilot = localDrivableVehicle->GetComponentInChildren<Autopilot>())
            autopilot->DropPassangers();
        localDrivableVehicle->StopVehicle();
    }
}

// Both ways out get their NPC here. The water sensor is reset because a pooled NPC may have been
// used before. An empty result is allowed: callers then skip the NPC and still vacate the seat.
Ref<BaseNPC> DummyDriver::TakeNpc()
{
    if (!DriverNPC || !PoolManager::HasInstance())
        return {};
    const Ref<BaseNPC> npc = PoolManager::Instance()->GetFromPool<BaseNPC>(DriverNPC);
    if (npc && npc->WaterSensor)
        npc->WaterSensor->Reset();
    return npc;
}

void DummyDriver::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll)
{
    if (!initedDriverModel || !driverOnVehicle || !localDrivableVehicle)
        return;
    // Cleared before anything else, so a second call during the exit, or a DropRagdoll, returns at
    // its guard.
    driverOnVehicle = false;
    const Ref<DrivableVehicle> vehicle = localDrivableVehicle;
    // The faction is cleared only when the seat is empty or still names this driver's own box. If
    // somebody else is already the current driver, the car keeps its faction.
    if (!vehicle->CurrentDriver || vehicle->CurrentDriver == DriverStatus) {
        if (const Ref<VehicleStatus> status = vehicle->GetVehicleStatus())
            status->SetNoneFaction();
    }
    const Ref<BaseNPC> npc = TakeNpc();
    if (!npc) {
        FinishExit(disturber, force, {});
        return;
    }
    // Only a living driver takes a pedestrian's place, and only a place taken is given back.
    const bool tookSlot = !DriverDead && TrafficManager::HasInstance();
    if (tookSlot)
        TrafficManager::Instance()->TakePedestrianSlot(npc);
    const Ref<SmartHumanoidController> smart = SmartOf(*npc);
    if (smart)
        smart->InitBackToDummyLogic();
    // tookSlot is captured by value. When the NPC returns, this driver may be seated again with a
    // different DriverDead, and taking and freeing slots must still balance.
    PoolManager::Instance()->AddBeforeReturnEvent(npc, this, [npc, tookSlot] {
        if (npc && npc->WaterSensor)
            npc->WaterSensor->Reset();
        if (tookSlot && TrafficManager::HasInstance())
            TrafficManager::Instance()->FreePedestrianSlot();
    });
    initedStatusNpc = npc->StatusNpc.As<HumanoidStatusNPC>();
    // The NPC hangs from the same parent as this driver, so it moves with the car while the exit
    // plays.
    npc->GetObject().SetParent(GetObject().Parent());
    Carry(*npc, true);
    // Damage taken in the seat stays with the NPC.
    if (initedStatusNpc && DriverStatus)
        initedStatusNpc->Health.Current = DriverStatus->Health.Current;
    if (smart && smart->AnimationController)
        smart->AnimationController->StartInCar(vehicle->GetVehicleType(), force, DriverDead);
    // Switched off so the NPC does not act on its own during the exit; GetOut or AbandonExit
    // switches it on again.
    if (const Ref<BaseControllerNPC> controller = npc->CurrentController())
        controller->GetObject().SetActive(false);
    // Should the car go back to its pool mid-exit, the NPC must not stay carried inside it. The hook outlives the
    // exit, so it acts only on this one: by the time the car returns, this driver may be leaving another.
    const unsigned exit = ++exitCount;
    // For example, the first exit captures 1. If that car is pooled while this driver is leaving a
    // second one, exitCount is 2 and the hook does nothing.
    PoolManager::Instance()->AddBeforeReturnEvent(vehicle, this, [this, npc, exit] {
        if (exiting && exitCount == exit)
            AbandonExit(npc);
    });
    exiting = true;
    StartRoutine(GetOut(force, disturber, isReplaceOnRagdoll, npc));
}

// Runs while the car is on its way back to the pool. The routine is stopped first so GetOut cannot
// resume on a returned NPC, and the NPC is detached before it is pooled. Unlike LeaveSeat, it does
// not stop the car.
void DummyDriver::AbandonExit(Ref<BaseNPC> npc)
{
    exiting = false;
    StopAllRoutines();
    if (npc && npc->GetObject().IsActive()) {
        Carry(*npc, false);
        if (const Ref<BaseControllerNPC> controller = npc->CurrentController())
            controller->GetObject().SetActive(true);
        npc->GetObject().SetParent({});
        if (PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(npc);
    }
    DummyExitEvent();
    DummyExitEvent.Clear();
    DeInitDriver();
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(GetObject());
}

Routine DummyDriver::GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll, Ref<BaseNPC> npc)
{
    co_await EndOfFrame();
    const Ref<SmartHumanoidController> smart = npc->CurrentController().As<SmartHumanoidController>();
    if (smart && smart->WeaponController)
        smart->WeaponController->HideWeapon();
    // Pulling out comes before death here, so a dead driver who is pulled out uses point 2. The
    // wait below puts death first: that same driver waits 1.7 s, not the pull-out time.
    const size_t index = force ? 2 : DriverDead ? 4 : 0;
    if (const Ref<Object> point = EnterPoint(*localDrivableVehicle, index))
        npc->GetObject().SetPose(point->Position(), point->Rotation());
    // The seated model goes as soon as the NPC is in place, so two bodies are not shown. From here
    // HaveDriver is false.
    if (initedDriverModel && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(initedDriverModel);
    initedDriverModel = {};
    const Ref<VehicleSpecific> specific = localDrivableVehicle->VehicleSpecificPrefab;
    co_await Seconds(DriverDead ? CorpseFallAnimationLength
                     : force    ? (specific ? specific->forceGetOutAnimationLength : 3)
                                : getOutAnimationLength);

    if (smart && smart->WeaponController)
        smart->WeaponController->ShowWeapon();
    if (const Ref<BaseControllerNPC> controller = npc->CurrentController())
        controller->GetObject().SetActive(true);
    // Solid and dynamic again only after the animation, and then detached, so the car no longer
    // carries the NPC.
    Carry(*npc, false);
    npc->GetObject().SetParent({});
    // From here the hook on the car leaves this NPC alone.
    exiting = false;
    if (DriverDead) {
        if (initedStatusNpc)
            initedStatusNpc->ReplaceOnRagdoll(false);
        FinishExit(disturber, force, npc);
        co_return;
    }
    npc->QuietControllerType = ControllerType::Pedestrian;
    if (smart)
        smart->InitBackToDummyLogic();
    if (!isReplaceOnRagdoll || !initedStatusNpc) {
        // Drops the tilt of a car on a slope and keeps the heading: a forward of (0, -0.5, 0.87)
        // becomes (0, 0, 0.87), so the NPC stands upright.
        const Vector3 forward = npc->GetObject().Forward();
        npc->GetObject().SetRotation(LookRotation({forward.x, 0, forward.z}));
        FinishExit(disturber, force, npc);
        co_return;
    }
    Ref<Object> ragdoll;
    initedStatusNpc->ReplaceOnRagdoll(true, ragdoll);
    // Lets about a frame pass after the swap before the bones are looked up, and then a physics
    // step before they are pushed.
    co_await Seconds(Time::Delta());
    const Ref<Object> hips = initedStatusNpc->GetRagdollHips();
    const Ref<RigidBody> hipsBody = hips ? hips->GetComponentInChildren<RigidBody>(Inactive::Include) : nullptr;
    const Ref<Object> spine = hips ? hips->Find("spine") : nullptr;
    const Ref<RigidBody> spineBody = spine ? spine->GetComponentInChildren<RigidBody>(Inactive::Include) : nullptr;
    co_await NextStep();
    const Object& self = GetObject();
    // Four pushes, one per physics step, towards the driver's back: on the hips 1400 backwards and
    // 70 up (0.05 * 1400), on the spine 2000 backwards.
    for (int push = 0; push < 4; ++push) {
        if (hipsBody)
            hipsBody->AddForce((self.Up() * 0.05f - self.Forward()) * 1400.0f);
        if (spineBody)
            spineBody->AddForce(-self.Forward() * 2000.0f);
        co_await NextStep();
    }
    FinishExit(disturber, force, npc);
}

// Only a living NPC turns on the disturber, and a crime is counted only when the player used
// force. The seat is vacated in every case, even with no NPC.
void DummyDriver::FinishExit(Ref<HitEntity> disturber, bool force, Ref<BaseNPC> npc)
{
    if (disturber && npc && !DriverDead) {
        if (initedStatusNpc)
            initedStatusNpc->OnStatusAlarm(disturber);
        if (const Ref<SmartHumanoidController> smart = npc->CurrentController().As<SmartHumanoidController>())
            smart->AddPersonalTarget(disturber);
        if (force && disturber->Faction == Faction::Player && FactionsManager::HasInstance())
            FactionsManager::Instance()->CommitedACrime();
    }
    LeaveSeat();
}

// Needs no routine or carrying, since the NPC becomes a ragdoll within this call.
void DummyDriver::DropRagdoll(Ref<HitEntity> disturber, Vector3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight)
{
    if (!initedDriverModel || !driverOnVehicle)
        return;
    driverOnVehicle = false;
    if (const Ref<BaseNPC> npc = TakeNpc()) {
        const Ref<HumanoidStatusNPC> status = npc->StatusNpc.As<HumanoidStatusNPC>();
        if (status && DriverStatus)
            status->Health.Current = DriverStatus->Health.Current;
        if (npc->RootModel && driverIdeal)
            CopyTransformRecurse(*driverIdeal, *npc->RootModel);
        npc->GetObject().SetPose(initedDriverModel->Position(), initedDriverModel->Rotation());
        // The skeleton copy also wrote the root's local position. It is zeroed because the NPC
        // object itself already stands where the seated model was, and the offset would be added
        // on top.
        if (npc->RootModel)
            npc->RootModel->SetLocalPosition({});
        npc->QuietControllerType = ControllerType::Pedestrian;
        const bool tookSlot = !DriverDead && TrafficManager::HasInstance();
        if (tookSlot)
            TrafficManager::Instance()->TakePedestrianSlot(npc);
        PoolManager::Instance()->AddBeforeReturnEvent(npc, this, [tookSlot] {
            if (tookSlot && TrafficManager::HasInstance())
                TrafficManager::Instance()->FreePedestrianSlot();
        });
        if (disturber) {
            const Ref<SmartHumanoidController> smart = SmartOf(*npc);
            if (status)
                status->OnStatusAlarm(disturber);
            if (smart) {
                smart->AddPersonalTarget(disturber);
                smart->InitBackToDummyLogic();
            }
            // A victim who can wake up is reported as an attack on his hit box, one who cannot as
            // a crime.
            if (disturber->Faction == Faction::Player && FactionsManager::HasInstance()) {
                if (canWakeUp && DriverStatus)
                    FactionsManager::Instance()->PlayerAttackHuman(DriverStatus);
                else if (!canWakeUp)
                    FactionsManager::Instance()->CommitedACrime();
            }
        }
        if (status) {
            status->IsInWater = isOnWater;
            status->LastWaterHeight = waterHight - 1.6f;
            Ref<Object> ragdoll;
            status->ReplaceOnRagdoll(canWakeUp, ragdoll);
            if (const Ref<Object> hips = status->GetRagdollHips()) {
                // The force grows with the length of direction: a unit vector gives 20000, one of
                // length 0.5 gives 10000.
                if (const Ref<RigidBody> body = hips->GetComponentInChildren<RigidBody>(Inactive::Include))
                    body->AddForce(direction * DropForce);
            }
        }
    }
    // A police car's siren stops when its driver is thrown out too.
    LeaveSeat();
}

// The exit is announced while the driver is still set up, then the listeners are cleared so that
// they do not follow this pooled object to its next car. This object is returned last, as its
// return hook still uses the hit box.
void DummyDriver::LeaveSeat()
{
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
