/*
 * Runs quest tasks in which the player goes to a point, takes or leaves a vehicle, or is
 * teleported. TaskStart sets the scene: it borrows a marker from the pool, builds a vehicle search
 * or summons a car. The player's actions then arrive as events, which are checked against the
 * task's own marker, model, kind or distance and end in MoveOn, FallBack or a direct move of the
 * phone-call quest. Finished undoes what TaskStart set up before it calls the base, so an override
 * must keep that call. The Target set along the way is the marker, the car or the spot where the
 * car is expected.
 */
#include "quests/tasks/point_tasks.h"

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "core/pools/pool_manager.h"
#include "platform/physics/rigid_body.h"
#include "quests/bus/game_event_manager.h"
#include "quests/qwests/qwest.h"
#include "quests/qwests/qwest_fields.h"
#include "quests/search/search_process.h"
#include "quests/tasks/qwest_markers.h"
#include "quests/timed/start_spontaious_quest.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_specific.h"

namespace Game {

namespace {

Ref<PlayerInteractionsManager> Interactions()
{
    return PlayerInteractionsManager::Instance();
}

// False also when there is no interactions manager, so the driving tasks then fall back at their
// start.
bool PlayerDrives()
{
    const Ref<PlayerInteractionsManager> interactions = Interactions();
    return interactions && interactions->IsDrivingAVehicle();
}

/// Takes a marker of the manager's template, tied to `task` until it goes back to its pool.
template <class Marker>
Ref<Marker> PlaceMarker(const Ref<Marker>& prefab, BaseTask& task, Vector3 position, std::function<void()> forget)
{
    // A null result means no marker was placed and the task's Target was not touched, so callers
    // test it before sizing the marker.
    if (!prefab || !PoolManager::HasInstance() || !GameEventManager::HasInstance())
        return nullptr;
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<Marker> marker = pool->GetFromPool<Marker>(prefab, position);
    if (!marker)
        return nullptr;
    // This handler runs however the marker goes back, whether the task returns it or it leaves by
    // itself. It cuts the links in both directions, and `forget` clears the caller's own field.
    // The task is captured by reference, so it has to outlive the marker's time in play.
    pool->AddBeforeReturnEvent(marker, &task, [&task, marker, forget] {
        task.Target = nullptr;
        if (marker)
            marker->Task = nullptr;
        forget();
    });
    marker->Task = task;
    marker->GetObject().SetParent(GameEventManager::Instance()->GetObject());
    marker->GetObject().SetPosition(position);
    task.Target = marker->GetObject();
    return marker;
}

// Accepts a null marker, so Finished may call it after the point has already gone back or was
// never placed.
template <class Marker>
void ReturnMarker(Ref<Marker>& marker)
{
    if (marker && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(marker);
    marker = nullptr;
}

// `None` as the wanted model accepts every vehicle. A vehicle without a specifics prefab has the
// model `None` itself, so it fails any request for a particular model.
bool SameModel(VehicleList wanted, const DrivableVehicle& vehicle)
{
    return wanted == VehicleList::None || wanted == ModelOf(vehicle);
}

bool SameType(Game::VehicleType wanted, const DrivableVehicle& vehicle)
{
    return wanted == Game::VehicleType::Any || wanted == vehicle.GetVehicleType();
}

/// Waits until the player no longer hangs below the car, then sends the car away.
Routine TakeAwayVehicle(Ref<DrivableVehicle> vehicle)
{
    const Ref<PlayerInteractionsManager> interactions = Interactions();
    const auto attached = [interactions, vehicle] {
        const Ref<Player> player = interactions ? interactions->Player() : nullptr;
        return player && vehicle && player->GetObject().IsWithin(vehicle->GetObject());
    };
    // The test is repeated once a frame and also ends when the player or the car no longer exists,
    // which is why the car is checked again below.
    while (attached())
        co_await NextFrame();
    if (!vehicle)
        co_return;
    const Ref<Player> player = interactions ? interactions->Player() : nullptr;
    // For a transformer player the car stays where it is.
    if (player && player->IsTransformer)
        co_return;
    // A car the pool does not take back is destroyed instead.
    if (!PoolManager::HasInstance() || !PoolManager::Instance()->ReturnToPool(vehicle))
        Destroy(vehicle->GetObject());
}

} // namespace

VehicleList ModelOf(const DrivableVehicle& vehicle)
{
    return vehicle.VehicleSpecificPrefab ? vehicle.VehicleSpecificPrefab->Name : VehicleList::None;
}

// Reaching a point on foot.

void ReachPointTask::Fields(QwestFields& fields)
{
    BaseTask::Fields(fields);
    fields.Member("PointPosition", PointPosition);
    fields.Member("AdditionalPointRadius", AdditionalPointRadius);
}

void ReachPointTask::TaskStart()
{
    BaseTask::TaskStart();
    const Ref<GameEventManager> manager = Manager();
    if (!manager)
        return;
    point = PlaceMarker<QwestPoint>(manager->QwestPointPrefab, *this, PointPosition, [this] { point = nullptr; });
    // The added radius goes on top of a scale of 1: 0 leaves the marker at scale 1, and 2 makes it
    // 3.
    if (point)
        point->GetObject().SetLocalScale(Vector3(AdditionalPointRadius + 1));
}

void ReachPointTask::Finished(bool onSucces)
{
    ReturnMarker(point);
    BaseTask::Finished(onSucces);
}

void ReachPointTask::PointReachedEvent(Vector3, Ref<BaseTask> task)
{
    // The event names the task whose marker was entered; markers of other tasks are ignored.
    if (task != this)
        return;
    point = nullptr; // it has gone back by itself
    Reached();
}

void ReachPointTaskBuyTask::TaskStart()
{
    // Null when the task belongs to another type of quest, and Reached then does nothing.
    CurrentQwestBuy = CurrentQwest.As<QuestForBuyItem>();
    ReachPointTask::TaskStart();
}

// Moves the quest directly instead of through MoveOn, and only while this task is the current one,
// so a late event cannot move the quest twice.
void ReachPointTaskBuyTask::Reached()
{
    if (CurrentQwestBuy && IsCurrent())
        CurrentQwestBuy->MoveToTask(NextTask);
}

void FinishDrivingBuyTask::Reached()
{
    // Read before the base call, because that call may move the quest on.
    const bool last = !NextTask;
    ReachPointTaskBuyTask::Reached();
    if (last && StartSpontaiousQuest::HasInstance())
        StartSpontaiousQuest::Instance()->HideTheCar();
}

// Driving to a point.

void DriveToPointTask::Fields(QwestFields& fields)
{
    BaseTask::Fields(fields);
    fields.Member("PointPosition", PointPosition);
    fields.Member("SpecificVehicleName", SpecificVehicleName);
    fields.Member("PointRadius", PointRadius);
    fields.Member("VehicleType", VehicleType);
}

void DriveToPointTask::TaskStart()
{
    // Checked before the base start, so a player who is not driving gets neither a started task
    // nor a marker.
    if (!PlayerDrives()) {
        FallBack();
        return;
    }
    BaseTask::TaskStart();
    PlacePoint();
}

void DriveToPointTask::PlacePoint()
{
    const Ref<GameEventManager> manager = Manager();
    if (!manager)
        return;
    point = PlaceMarker<QwestVehiclePoint>(manager->QwestVehiclePointPrefab, *this, PointPosition,
                                           [this] { point = nullptr; });
    if (point)
        point->SetRadius(PointRadius);
}

void DriveToPointTask::ReturnPoint()
{
    ReturnMarker(point);
}

void DriveToPointTask::Finished(bool onSucces)
{
    ReturnPoint();
    BaseTask::Finished(onSucces);
}

// A vehicle must match the model, and with `compareType` also the kind. `None` and `Any` leave
// their half of the test open.
bool DriveToPointTask::Fits(const DrivableVehicle& vehicle, bool compareType) const
{
    return SameModel(SpecificVehicleName, vehicle) && (!compareType || SameType(VehicleType, vehicle));
}

void DriveToPointTask::PointReachedByVehicleEvent(Vector3, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle)
{
    if (task != this || !vehicle || !Fits(*vehicle, true))
        return;
    // Here the task returns the marker itself, before moving on; Finished then finds `point` null.
    ReturnPoint();
    Arrived();
}

// Leaving any vehicle counts, fitting or not.
void DriveToPointTask::GetOutVehicleEvent(Ref<DrivableVehicle>)
{
    FallBack();
}

void DriveToPointTask::PlayerDeadEvent(DethType)
{
    FallBack();
}

void DriveToPointBuyCarTask::Arrived()
{
    if (const Ref<QuestForBuyItem> quest = CurrentQwest.As<QuestForBuyItem>(); quest && IsCurrent())
        quest->MoveToTask(NextTask);
}

// Leaving a car at a point.

void LeaveACarAtPointTask::Fields(QwestFields& fields)
{
    // Goes straight to the base task's fields and lists the shared driving members again, so a
    // field added to DriveToPointTask has to be added here too.
    BaseTask::Fields(fields);
    fields.Member("PointPosition", PointPosition);
    fields.Member("SpecificVehicleName", SpecificVehicleName);
    fields.Member("VehicleType", VehicleType);
    fields.Member("Range", Range);
    fields.Member("PointRadius", PointRadius);
    fields.Member("AtPointDialog", AtPointDialog);
}

void LeaveACarAtPointTask::TaskStart()
{
    BaseTask::TaskStart();
    if (!PlayerDrives()) {
        FallBack();
        return;
    }
    PlacePoint();
}

void LeaveACarAtPointTask::PointReachedByVehicleEvent(Vector3, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle)
{
    // Entering the marker only starts the dialog, and only the model is compared. The task is
    // decided when the player gets out.
    if (task == this && vehicle && Fits(*vehicle, false))
        StartDialog(AtPointDialog);
}

void LeaveACarAtPointTask::GetOutVehicleEvent(Ref<DrivableVehicle> vehicle)
{
    // The main rigid body gives the car's position when there is one, otherwise the vehicle object
    // does.
    const Ref<RigidBody> body = vehicle ? vehicle->MainRigidbody() : nullptr;
    const Vector3 where = body ? body->GetObject().Position() : vehicle ? vehicle->GetObject().Position() : Vector3();
    // The distance must be strictly below Range: with Range 10, a car 9.9 units away is accepted
    // and one at exactly 10 falls back. Model and kind must both match.
    if (!vehicle || Distance(where, PointPosition) >= Range || !Fits(*vehicle, true)) {
        FallBack();
        return;
    }
    // The routine runs on the interactions manager and holds its own reference to the car, so it
    // does not depend on this task, which moves on without waiting for it.
    if (const Ref<PlayerInteractionsManager> interactions = Interactions())
        interactions->StartRoutine(TakeAwayVehicle(vehicle));
    MoveOn();
}

// Taking a vehicle.

void StealAVehicleTask::Fields(QwestFields& fields)
{
    BaseTask::Fields(fields);
    fields.Member("SpecificVehicleName", SpecificVehicleName);
    fields.Member("VehicleType", VehicleType);
    fields.Member("countVisualMarks", countVisualMarks);
    fields.Member("markVisualType", markVisualType);
}

bool StealAVehicleTask::CheckCondition(const DrivableVehicle& vehicle) const
{
    return SameModel(SpecificVehicleName, vehicle) && SameType(VehicleType, vehicle);
}

void StealAVehicleTask::TaskStart()
{
    Object& searches = SearchProcessing::MakeSearchObject(searchGo, "StealAVehicleTask");
    // The filter captures this task, so Finished destroys the search object that holds it.
    SearchProcessing::Add<DrivableVehicle>(
        searches, [this](const DrivableVehicle& vehicle) { return CheckCondition(vehicle); }, countVisualMarks,
        markVisualType);
    BaseTask::TaskStart();
    // A car that is being left, as when a drive has just fallen back here, has lost its driver already.
    const Ref<PlayerInteractionsManager> interactions = Interactions();
    // A player already sitting in a vehicle is treated as having just got in. This stays last
    // because a fitting vehicle moves the quest on at once.
    if (interactions && interactions->inVehicle) {
        const Ref<DrivableVehicle> vehicle = interactions->LastDrivableVehicle;
        if (vehicle && vehicle->CurrentDriver)
            GetIntoVehicleEvent(vehicle);
    }
}

void StealAVehicleTask::Finished(bool onSucces)
{
    SearchProcessing::DestroySearchObject(searchGo);
    BaseTask::Finished(onSucces);
}

void StealAVehicleTask::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle)
{
    if (vehicle && CheckCondition(*vehicle))
        MoveOn();
}

// Taking the phone-call quest's car.

CheckAVehicleTast::~CheckAVehicleTast()
{
    // The waiting callback captures this task, so it is also cancelled here in case Finished did
    // not run.
    if (StartSpontaiousQuest::HasInstance())
        StartSpontaiousQuest::Instance()->StopWaitingForCar();
}

void CheckAVehicleTast::Fields(QwestFields& fields)
{
    BaseTask::Fields(fields);
    fields.Member("countVisualMarks", countVisualMarks);
    fields.Member("markVisualType", markVisualType);
    fields.Member("carSpawnPoint", carSpawnPoint);
}

// Compares the names of the models, and keeps the tested vehicle's name in `neededVehicleName` as
// a side effect.
bool CheckAVehicleTast::CheckCondition(const DrivableVehicle& vehicle)
{
    neededVehicleName = EnumName(ModelOf(vehicle));
    return neededVehicleName == questVehicleFromTaskname;
}

void CheckAVehicleTast::TaskStart()
{
    // Cleared so that a restarted task does not keep the model of an earlier run.
    questVehicleFromTaskname.clear();
    if (StartSpontaiousQuest::HasInstance()) {
        const Ref<StartSpontaiousQuest> source = StartSpontaiousQuest::Instance();
        source->SummonCar(carSpawnPoint);
        if (const Ref<Object> car = source->questCar) {
            if (const Ref<DrivableVehicle> vehicle = car->GetComponent<DrivableVehicle>())
                questVehicleFromTaskname = EnumName(ModelOf(*vehicle));
            // Points Target at the car now; the callback below does the same for later placements,
            // where a null car means the spot is used.
            CarPlaced(car);
            source->WaitForCar(carSpawnPoint, [this](Ref<Object> placed) { CarPlaced(std::move(placed)); });
        }
    }
    Object& searches = SearchProcessing::MakeSearchObject(searchGo, "CheckAVehicleTast");
    SearchProcessing::Add<DrivableVehicle>(
        searches,
        [this](const DrivableVehicle& vehicle) { return EnumName(ModelOf(vehicle)) == questVehicleFromTaskname; },
        countVisualMarks, markVisualType);
    BaseTask::TaskStart();
}

void CheckAVehicleTast::CarPlaced(Ref<Object> car)
{
    if (car) {
        Target = car;
        return;
    }
    if (!carSpot)
        carSpot = Object::Create("QuestCarSpot");
    carSpot->SetPosition(carSpawnPoint);
    Target = carSpot;
}

void CheckAVehicleTast::Finished(bool onSucces)
{
    // Waiting stops first, since a later callback could create the spot again after it was
    // destroyed.
    if (StartSpontaiousQuest::HasInstance())
        StartSpontaiousQuest::Instance()->StopWaitingForCar();
    if (carSpot)
        Destroy(std::exchange(carSpot, nullptr));
    SearchProcessing::DestroySearchObject(searchGo);
    BaseTask::Finished(onSucces);
}

void CheckAVehicleTast::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle)
{
    if (vehicle && CheckCondition(*vehicle))
        MoveOn();
}

// Being moved.

void TeleportPlayerToPositionTask::Fields(QwestFields& fields)
{
    BaseTask::Fields(fields);
    fields.Member("targetPosition", targetPosition);
    fields.Member("targetRotarion", targetRotarion);
}

void TeleportPlayerToPositionTask::TaskStart()
{
    BaseTask::TaskStart();
    const Ref<PlayerInteractionsManager> interactions = Interactions();
    // Moves on only when the manager reports success; after a refusal the task stays current and
    // nothing here tries again.
    if (interactions && interactions->TeleportPlayerToPosition(targetPosition, targetRotarion))
        MoveOn();
}

} // namespace Game
