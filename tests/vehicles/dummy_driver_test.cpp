/*
 * Takes cars, drivers and a helicopter from the pools, ends their use by death, exit or early
 * return, and checks that no link or delayed step of the old use reaches the next one. The base
 * fixture builds ground, camera, sectors, pools, factions and traffic, then seats one police
 * driver; the tests seat more through the same helper. The helicopter fixture derives from it and
 * adds a small UI tree. The pools hand the same object out again, and two of the tests assert this
 * first, because their later checks depend on it.
 */
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "platform/physics/rigid_body.h"
#include "tests/support/game_test.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/helicopter/helicopter.h"
#include "vehicles/pursuit/dummy_driver.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/vehicle_status.h"

namespace Game {
namespace {

/// A patrol car on open ground with a police officer at its wheel, as traffic seats one.
class DummyDriverTest : public GameTest {
protected:
    // Runs after the member initialisers below, so the pools and the traffic already exist here.
    // The ground is centred half a unit down, which puts the top of a box one unit high at y = 0;
    // the car is placed 0.1 above that.
    DummyDriverTest()
    {
        Build(R"({"name": "Ground", "layer": "Terrain", "position": [0, -0.5, 0], "scale": [400, 1, 400],
                  "BoxCollider": {}})");
        traffic->m_RoadMapCars = Assets::Create<RoadMap>();
        traffic->m_RoadMapPedestrian = Assets::Create<RoadMap>();
        car = Seated("templates/vehicles/police", {0, 0.1f, 0});
        driver = car->DummyDriver;
        // Gives the car a few physics steps to come to rest before the test body starts.
        RunSteps(10);
    }

    // Joins a pooled vehicle and a pooled driver. The driver is parented and set to a zero local
    // pose before InitDriver receives the vehicle; the callers then read DummyDriver and
    // CurrentDriver from the vehicle, so both links must be in place on return.
    Ref<DrivableVehicle> Seated(std::string_view body, Vector3 at)
    {
        const Ref<DrivableVehicle> vehicle = pools->GetFromPool<DrivableVehicle>(Assets::Load<Object>(body), at);
        const Ref<DummyDriver> seated =
            pools->GetFromPool<DummyDriver>(Assets::Load<Object>("templates/vehicles/drivers/police"));
        seated->GetObject().SetParent(vehicle->GetObject());
        seated->GetObject().SetLocalPose({}, noRotation);
        seated->InitDriver(vehicle);
        return vehicle;
    }

    /// The people on foot taken from the pools, the dead and the ragdolled among them.
    std::vector<Ref<BaseNPC>> People() const
    {
        // GetItemInUse writes into the vector and returns a count, so the vector gets its room
        // first and is cut to that count afterwards.
        std::vector<Ref<BaseNPC>> people(16);
        people.resize(static_cast<size_t>(pools->GetItemInUse<BaseNPC>(people)));
        return people;
    }

    // Members are built from top to bottom. The pools must stay above whatever takes objects from
    // them, which includes the helicopter member of the derived fixture.
    Ref<Object> viewer = Build(R"({"tag": "MainCamera", "position": [0, 2, -20], "Camera": {}})");
    Ref<SectorManager> sectors =
        Build<SectorManager>(R"({"SectorManager": {"SectorSize": 50, "SectorLineCount": 24}})");
    Ref<PoolManager> pools = Make<PoolManager>("Pools");
    Ref<FactionsManager> factions =
        Build<FactionsManager>(R"({"FactionsManager": {"m_RelationManager": "@tables/city/relations"}})");
    // Limits of 0 keep the traffic from adding cars or people of its own, so the pedestrian count
    // reflects what a test does.
    Ref<TrafficManager> traffic =
        Build<TrafficManager>(R"({"TrafficManager": {"MaxCountVehicles": 0, "MaxCountPedestrians": 0}})");
    Ref<DrivableVehicle> car;
    Ref<DummyDriver> driver;
};

TEST_F(DummyDriverTest, ADriverKilledAtTheWheelIsForgottenByTheCarAsHisHitBoxGoesBack)
{
    ASSERT_TRUE(driver && driver->DriverStatus);
    // Kept separately, because the car's link to the driver is expected to be gone after the hit.
    const Ref<Object> box = driver->DriverStatus->GetObject();
    ASSERT_EQ(car->CurrentDriver, driver->DriverStatus);
    driver->DriverStatus->OnHit(DamageType::Bullet, {}, 1e6f, car->Position(), {0, 0, 1}, 0);
    ASSERT_FALSE(box->IsActiveSelf()) << "the dead driver's box is back in its pool";
    EXPECT_FALSE(car->CurrentDriver) << "the car must not blame its wreck on whoever wears the box next";
    // The box now sits in another car: blowing the first one up later does not touch that driver.
    const Ref<DrivableVehicle> other = Seated("templates/vehicles/police", {10, 0.1f, 0});
    // The last check depends on this: a stale link in the first car would lead to the second
    // driver only if he wears the same box.
    ASSERT_EQ(&other->CurrentDriver->GetObject(), box.Get()) << "the pool hands the same box out again";
    car->GetVehicleStatus()->OnHit(DamageType::Explosion, {}, 1e6f, car->Position(), {0, 1, 0}, 0);
    RunSteps(5);
    EXPECT_GT(other->CurrentDriver->Health.Current, 0);
}

// Only a living driver takes a place among the people on foot, so only his is given back.
TEST_F(DummyDriverTest, ADeadDriverFallingOutOrThrownOutGivesBackNoPedestrianPlaceHeNeverTook)
{
    // One way of leaving the car. The lambdas capture nothing, so they convert to a plain function
    // pointer.
    struct Case {
        const char* how;
        bool dead;
        void (*leave)(DummyDriver&);
    };
    const Case cases[] = {
        {"gets out alive", false, [](DummyDriver& d) { d.InitOutOfVehicle(false, {}, false); }},
        {"falls out dead", true, [](DummyDriver& d) { d.InitOutOfVehicle(false, {}, false); }},
        {"is thrown out alive", false,
         [](DummyDriver& d) {
             d.DropRagdoll({}, {0, 0, 1}, true, false, 0);
         }},
        {"is thrown out dead", true,
         [](DummyDriver& d) {
             // The third argument follows the driver's state: true for the living one above, false
             // for the dead one here.
             d.DropRagdoll({}, {0, 0, 1}, false, false, 0);
         }},
    };
    for (const Case& c : cases) {
        const Ref<DrivableVehicle> vehicle = Seated("templates/vehicles/police", {20, 0.1f, 0});
        const Ref<DummyDriver> seated = vehicle->DummyDriver;
        if (c.dead)
            seated->DriverDie();
        c.leave(*seated);
        // The count is read after 3.5 seconds, so that steps the exit takes over time are
        // included.
        RunSeconds(3.5);
        // A living driver brings the count to 1 and his return takes it back to 0. A dead one
        // leaves it at 0, and the second check shows that his return does not take away a place
        // either.
        EXPECT_EQ(traffic->CurrentPedestrianCount(), c.dead ? 0 : 1) << c.how;
        for (const Ref<BaseNPC>& person : People())
            pools->ReturnToPool(person);
        EXPECT_EQ(traffic->CurrentPedestrianCount(), 0) << c.how << ", and the person goes back to the pool";
        pools->ReturnToPool(vehicle);
        RunSteps(2);
    }
}

/// The armed helicopter standing on open ground, its controller driven with nobody at the controls.
class HelicopterPoolTest : public DummyDriverTest {
protected:
    // The helicopter member has left its pool before this body runs; the controls panel manager is
    // in place by the time the test calls Drive.
    HelicopterPoolTest()
    {
        Build(R"({"name": "UI", "children": [{"name": "Canvas", "children": [{"name": "Game", "children": [
            {"name": "Controls", "ControlsPanelManager": {}}]}]}]})");
    }

    // This world has neither the HUD's panels nor the sounds of the city.
    ~HelicopterPoolTest() override
    {
        // Takes matching errors one at a time until none is left. The call in the condition does
        // the work, hence the empty body, and it happens before the base fixture is destroyed.
        for (const char* quiet : {"ControlPanel", "No control panel serves", "PointSoundManager"}) {
            while (TakeError(quiet)) {
            }
        }
    }

    Ref<DrivableVehicle> heli =
        pools->GetFromPool<DrivableVehicle>(Assets::Load<Object>("templates/vehicles/helicopter"), {30, 0.5f, 0});
};

TEST_F(HelicopterPoolTest, OneThatGoesBackToItsPoolWhileItsCabinOpensFinishesItsShutdownThereOnce)
{
    RunSeconds(1);
    heli->Drive({});
    const Ref<VehicleController> flight = heli->controller;
    ASSERT_TRUE(flight);
    // A missing VehicleSpecific becomes a null cabin, so the assertion below stops the test
    // instead of a null being dereferenced.
    const Ref<Object> cabin = flight->VehicleSpecific ? Ref<Object>(flight->VehicleSpecific->GetObject()) : nullptr;
    ASSERT_TRUE(cabin);
    int flightReturns = 0;
    int cabinReturns = 0;
    // Both counters are read twice: right after the early return, and again after the second
    // flight, when they must still be 1.
    pools->AddBeforeReturnEvent(flight, pools.Get(), [&flightReturns] { ++flightReturns; });
    pools->AddBeforeReturnEvent(cabin, pools.Get(), [&cabinReturns] { ++cabinReturns; });
    RunSeconds(2);
    const Ref<RigidBody> body = heli->MainRigidbody();
    heli->GetOut(); // the cabin opens and the shutdown waits for it
    RunSteps(2);
    pools->ReturnToPool(heli); // it explodes before the cabin is open
    EXPECT_EQ(flightReturns, 1);
    EXPECT_EQ(cabinReturns, 1);
    // Even when cut short, the shutdown leaves the body with gravity and the drag of an abandoned
    // helicopter.
    EXPECT_TRUE(body->UsesGravity());
    EXPECT_NEAR(body->angularDrag, HelicopterController::AbandonedAngularDrag, 1e-6f);
    // The body comes out again and is flown: the old shutdown's time comes and goes without touching it.
    const Ref<DrivableVehicle> again =
        pools->GetFromPool<DrivableVehicle>(Assets::Load<Object>("templates/vehicles/helicopter"), {30, 0.5f, 0});
    ASSERT_EQ(again, heli) << "the pool hands the same body out";
    again->Drive({});
    const Ref<VehicleController> next = again->controller;
    ASSERT_TRUE(next && next->VehicleSpecific);
    const Ref<Object> nextCabin = next->VehicleSpecific->GetObject();
    // Long enough for a leftover shutdown to show itself on the controller or cabin of the new
    // flight.
    RunSeconds(4);
    EXPECT_EQ(flightReturns, 1);
    EXPECT_EQ(cabinReturns, 1);
    EXPECT_EQ(again->controller, next);
    EXPECT_TRUE(next->DrivableVehicle) << "still flying the body";
    EXPECT_TRUE(nextCabin->IsActiveSelf());
}

} // namespace
} // namespace Game
