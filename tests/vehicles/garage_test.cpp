/*
 * Offers a bike template to a garage bay and checks when a vehicle is placed and when it is
 * forgotten. The sensor passes the template to the respawner, which holds the placed vehicle,
 * while the sensor counts what stands inside its trigger. An empty bay is filled at once; an
 * occupied one waits for a later tick.
 */
#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "core/stashing/object_respawner.h"
#include "tests/support/game_test.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/garage_manager.h"

namespace Game {
namespace {

/// A garage bay around the origin, in the middle of an awake sector, and a vehicle template to put in it.
class GarageTest : public GameTest {
protected:
    static bool MountBike()
    {
        Mount("bike.json", R"({"name": "Bike", "RigidBody": {"useGravity": false},
            "DrivableVehicle": {"VehicleControllerPrefab": "#Bike"},
            "children": [{"name": "Source", "BoxCollider": {"isTrigger": true, "size": [1, 1, 2]}, "VehicleSource": {}}]})");
        return true;
    }

    // A member only so that its initialiser mounts the template early: `bike` below loads it by
    // name, and members are built in declaration order.
    bool mounted = MountBike();
    Ref<Object> viewer = Build(R"({"tag": "MainCamera", "position": [50, 0, 50], "Camera": {}})");
    Ref<SectorManager> grid = Make<SectorManager>();
    Ref<PoolManager> pools = Make<PoolManager>();
    Ref<GarageSensor> sensor = Build<GarageSensor>(R"({"name": "Bay", "position": [50, 0, 50],
        "ControlableObjectRespawner": {}, "BoxCollider": {"isTrigger": true, "size": [4, 3, 7]},
        "GarageSensor": {"GarageRespawner": ".:ControlableObjectRespawner"}})");
    Ref<ControlableObjectRespawner> bay = sensor->GarageRespawner;
    Ref<Object> bike = Assets::Load<Object>("bike");
};

TEST_F(GarageTest, AVehicleThatGoesBackToItsPoolFromTheGarageLeavesItsList)
{
    sensor->SpawnNewVehicle(bike);
    const Ref<Object> parked = bay->GetControlledObject();
    ASSERT_TRUE(parked) << "an empty garage takes the vehicle at once";
    // The vehicle is placed at once, but the count is read after physics has had steps to report
    // it.
    RunSteps(2);
    EXPECT_EQ(sensor->EnteredCount(), 1);

    pools->ReturnToPool(parked); // blown up where it stood
    EXPECT_EQ(sensor->EnteredCount(), 0);
    // Its copy serves someone else now, out in the city: clearing the garage leaves it alone.
    const Ref<Object> reused = pools->GetFromPool(bike, {400, 0, 400}, noRotation);
    // Without the same copy coming back, the check that clearing spares it would prove nothing.
    ASSERT_EQ(reused, parked);
    EXPECT_TRUE(sensor->CheckSpawnAvaible());
    EXPECT_TRUE(pools->PrefabOf(reused)) << "still in use";
}

TEST_F(GarageTest, APersonInTheGarageHoldsTheNewVehicleBackUntilATickAfterLeaving)
{
    const Ref<Object> person =
        Build(R"({"name": "Person", "position": [50, 1, 50], "CapsuleCollider": {"radius": 0.3, "height": 1.8}})");
    // Lets the sensor notice the person before the vehicle is asked for.
    RunSteps(2);
    sensor->SpawnNewVehicle(bike);
    EXPECT_FALSE(bay->GetControlledObject());
    EXPECT_EQ(bay->ObjectPrefab, bike) << "the template is replaced already";
    person->SetPosition({80, 1, 80});
    // Leaving does not fill the bay by itself; this is long enough for the sensor's next tick.
    RunSeconds(2.1);
    EXPECT_TRUE(bay->GetControlledObject()) << "placed once the garage is clear";
}

} // namespace
} // namespace Game
