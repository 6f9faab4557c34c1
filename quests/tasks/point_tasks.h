// The tasks that send the player somewhere or into a vehicle: reach a point on foot, drive to one, leave a car at one,
// steal a vehicle, take the phone-call quest's car, be teleported.
#pragma once

#include "quests/tasks/base_task.h"
#include "vehicles/vehicle_types.h"

namespace Game {

class QuestForBuyItem;
class QwestPoint;
class QwestVehiclePoint;

/// Walk into a marker.
class ReachPointTask : public BaseTask {
public:
    std::string TypeName() const override { return TaggedName("ReachPointTask"); }
    void Fields(QwestFields& fields) override;
    void TaskStart() override;
    void Finished(bool onSucces) override;
    void PointReachedEvent(Vector3 position, Ref<BaseTask> task) override;

    Vector3 PointPosition;
    float AdditionalPointRadius = 0; ///< the marker is scaled by this + 1

protected:
    virtual void Reached() { MoveOn(); }

    Ref<QwestPoint> point;
};

/// A point of a phone-call quest, which ends with the purchase offer.
class ReachPointTaskBuyTask : public ReachPointTask {
public:
    std::string TypeName() const override { return TaggedName("ReachPointTaskBuyTask"); }
    void TaskStart() override;

protected:
    void Reached() override;

    Ref<QuestForBuyItem> CurrentQwestBuy;
};

/// The last point of a phone-call quest: the quest's car goes when it is reached.
class FinishDrivingBuyTask : public ReachPointTaskBuyTask {
public:
    std::string TypeName() const override { return TaggedName("FinishDrivingBuyTask"); }

protected:
    void Reached() override;
};

/// Drive a fitting vehicle into a marker. Getting out or dying falls back.
class DriveToPointTask : public BaseTask {
public:
    std::string TypeName() const override { return TaggedName("DriveToPointTask"); }
    void Fields(QwestFields& fields) override;
    void TaskStart() override;
    void Finished(bool onSucces) override;
    void PlayerDeadEvent(DethType type) override;
    void PointReachedByVehicleEvent(Vector3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) override;
    void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) override;

    Vector3 PointPosition;
    VehicleList SpecificVehicleName = VehicleList::None; ///< `None`: any model
    float PointRadius = 2;
    Game::VehicleType VehicleType = Game::VehicleType::Any;

protected:
    void PlacePoint();
    void ReturnPoint();
    bool Fits(const DrivableVehicle& vehicle, bool compareType) const;
    virtual void Arrived() { MoveOn(); }

    Ref<QwestVehiclePoint> point;
};

/// The drive of a phone-call quest.
class DriveToPointBuyCarTask : public DriveToPointTask {
public:
    std::string TypeName() const override { return TaggedName("DriveToPointBuyCarTask"); }

protected:
    void Arrived() override;
};

/// Stop near the point and get out: the car is taken away. Getting out anywhere else falls back.
class LeaveACarAtPointTask : public DriveToPointTask {
public:
    std::string TypeName() const override { return TaggedName("LeaveACarAtPointTask"); }
    void Fields(QwestFields& fields) override;
    void TaskStart() override;
    void PointReachedByVehicleEvent(Vector3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) override;
    void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) override;

    float Range = 10; ///< how near the point the car must stand, in units
    std::string AtPointDialog;
};

/// Get into a vehicle of a model or a kind. The fitting ones nearby are marked on the screen.
class StealAVehicleTask : public BaseTask {
public:
    std::string TypeName() const override { return TaggedName("StealAVehicleTask"); }
    void Fields(QwestFields& fields) override;
    void TaskStart() override;
    void Finished(bool onSucces) override;
    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;
    bool CheckCondition(const DrivableVehicle& vehicle) const;

    VehicleList SpecificVehicleName = VehicleList::None;
    Game::VehicleType VehicleType = Game::VehicleType::Any;
    int countVisualMarks = 5;
    std::string markVisualType = "Vehicle";

protected:
    Ref<Object> searchGo;
};

/// Get into the phone-call quest's car, which is placed nearby for it.
class CheckAVehicleTast : public BaseTask {
public:
    ~CheckAVehicleTast() override;
    std::string TypeName() const override { return TaggedName("CheckAVehicleTast"); }
    void Fields(QwestFields& fields) override;
    void TaskStart() override;
    void Finished(bool onSucces) override;
    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;
    bool CheckCondition(const DrivableVehicle& vehicle);

    int countVisualMarks = 3;
    std::string markVisualType = "Vehicle";
    Vector3 carSpawnPoint;

private:
    /// The arrow and the map lead to the car, or to where it will stand again while the city has taken it away.
    void CarPlaced(Ref<Object> car);

    std::string questVehicleFromTaskname;
    std::string neededVehicleName;
    Ref<Object> searchGo;
    Ref<Object> carSpot;
};

/// Moves the player at once; the quest waits when the teleport is refused.
class TeleportPlayerToPositionTask : public BaseTask {
public:
    std::string TypeName() const override { return TaggedName("TeleportPlayerToPositionTask"); }
    void Fields(QwestFields& fields) override;
    void TaskStart() override;

    Vector3 targetPosition;
    Quaternion targetRotarion = noRotation;
};

/// The model's name of a vehicle, as quests compare it.
VehicleList ModelOf(const DrivableVehicle& vehicle);

} // namespace Game
