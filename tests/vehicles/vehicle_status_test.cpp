/*
 * Checks how a vehicle's health drives its smoke and fire, how crashes spend it, where a driver
 * gets out, whom a siren listens to, and what happens to vehicles in sleeping sectors. The smoke
 * tests use a bare status with 100 health, so fractions and points are easy to compare. The body
 * tests place a whole car between two walls and call its handlers directly. The sector tests put
 * cars far from the camera and depend on whether one has been driven.
 */
#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "platform/physics/physics.h"
#include "tests/support/game_test.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/pursuit/dummy_driver.h"
#include "vehicles/pursuit/police_siren.h"
#include "vehicles/vehicle_status.h"

namespace Game {
namespace {

class VehicleStatusTest : public GameTest {
protected:
    /// A status of 100 health without defence, with a place for smoke but no smoke to show.
    Ref<VehicleStatus> status = Build<VehicleStatus>(R"({"name": "Status",
        "VehicleStatus": {"SmokePoint": "#SmokePoint", "Health": {"Max": 100, "Current": 100}},
        "children": [{"name": "SmokePoint"}]})");

    // Writes the health directly, without a hit, and has the grade worked out again. The status is
    // shared by successive calls, so the previous grade carries over when the new health does not
    // set one.
    VehicleStatus::SmokeState At(float fraction)
    {
        status->Health.Current = 100 * fraction;
        status->UpdateSmokeState();
        return status->CurrentSmokeState();
    }
};

// The grade comes from health rounded to tenths, ties to even: 0.75 still counts as 0.8, and 0.25 as 0.2.
TEST_F(VehicleStatusTest, SmokeFollowsHealthRoundedToTenths)
{
    using enum VehicleStatus::SmokeState;
    // The order matters at the end: 0.03 rounds to 0 and keeps the grade before it, so 0.5 comes
    // first to make that Medium. Elsewhere, 0.74 rounds to 0.7 and is Low, and 0.26 rounds to 0.3
    // and is Medium.
    const std::pair<float, VehicleStatus::SmokeState> cases[] = {
        {1, None},         {0.75f, None},     {0.74f, Low},   {0.55f, Low},    {0.54f, Medium}, {0.26f, Medium},
        {0.25f, Critical}, {0.05f, Critical}, {0.5f, Medium}, {0.03f, Medium}, // below a twentieth, the grade stays as
                                                                               // it was
    };
    for (const auto& [fraction, grade] : cases)
        EXPECT_EQ(At(fraction), grade) << "at " << fraction;
}

TEST_F(VehicleStatusTest, ACriticalCarBurnsTenAtOnceAndTenASecondUntilRepaired)
{
    status->Health.Current = 30;
    // 30 - 5 leaves 25, which rounds to 0.2 and is Critical; the fire then takes its first 10,
    // leaving 15.
    status->OnHit(DamageType::Bullet, {}, 5, {}, {}, 0);
    EXPECT_NEAR(status->Health.Current, 15, 1e-3) << "a quarter ignites it, and the fire takes 10 at once";
    // Just over a second, so that one further loss of 10 falls due and not two.
    RunSeconds(1.01);
    EXPECT_NEAR(status->Health.Current, 5, 1e-3);
    status->Repair(50);
    RunSeconds(2);
    EXPECT_NEAR(status->Health.Current, 55, 1e-3) << "a repair puts the fire out";
}

TEST_F(VehicleStatusTest, AHitStraightBelowAFifthOfATenthDoesNotIgnite)
{
    // Sets the grade to Medium, which the hit then leaves alone: 50 - 47 = 3, and 0.03 rounds to
    // 0. With no Critical grade there is no fire, and 1.5 seconds would have shown its losses.
    At(0.5f);
    status->Health.Current = 50;
    status->OnHit(DamageType::Bullet, {}, 47, {}, {}, 0);
    RunSeconds(1.5);
    EXPECT_NEAR(status->Health.Current, 3, 1e-3);
}

/// A car standing on the ground between two walls that can be moved away.
class VehicleBodyTest : public GameTest {
protected:
    Ref<Object> pools = Build(R"({"name": "Pools", "PoolManager": {}})");
    Ref<DrivableVehicle> car = Build<DrivableVehicle>(R"({"name": "Car", "treeLayer": "BigDynamic",
        "RigidBody": {"mass": 1500, "useGravity": false},
        "DrivableVehicle": {"VehicleControllerPrefab": "#Car", "ExitLeftMinDistance": 1.5, "ExitRightMinDistance": 1.5,
            "VehiclePoints": {"EnterFromPositions": ["#Door", "#Other"]}},
        "children": [
            {"name": "Status", "BoxCollider": {"center": [0, 0.9, 0], "size": [1.8, 1.2, 4.4]},
             "VehicleStatus": {"Health": {"Max": 1000, "Current": 1000}}},
            {"name": "Door", "position": [-1.4, 0, 0]}, {"name": "Other", "position": [1.4, 0, 0]}]})");
    Ref<VehicleStatus> status = car->GetVehicleStatus();
    // Each wall covers 1.35 to 1.85 from the car's middle, so the door points at 1.4 and the exit
    // distance of 1.5 both fall inside it.
    Ref<Object> leftWall =
        Build(R"({"layer": "SimpleStaticObject", "position": [-1.6, 1, 0], "BoxCollider": {"size": [0.5, 3, 6]}})");
    Ref<Object> rightWall =
        Build(R"({"layer": "SimpleStaticObject", "position": [1.6, 1, 0], "BoxCollider": {"size": [0.5, 3, 6]}})");

    /// The car's contact handler hearing a hit on `other` at `speed`, head on.
    void Crash(Object& other, float speed)
    {
        // The contact is made by hand and needs no physics step. It lies on the nose, 2.2 being
        // half the body's length of 4.4, and the velocity runs along the normal, so the closing
        // speed equals `speed`.
        Collision hit;
        hit.collider = other.GetComponent<Collider>();
        hit.contacts.push_back({car->Position() + Vector3{0, 1, 2.2f}, {0, 0, -1}});
        hit.relativeVelocity = {0, 0, -speed};
        car->OnCollisionEnter(hit);
    }
};

TEST_F(VehicleBodyTest, OnlyAHardEnoughKnockOnScenerySpendsHealth)
{
    Crash(*leftWall, 6.99f);
    EXPECT_EQ(status->Health.Current, 1000);
    // The threshold lies between 6.99 and 7, and the whole speed counts once it is reached: 7 * 10
    // = 70, not just the part above the limit.
    Crash(*leftWall, 7);
    EXPECT_NEAR(status->Health.Current, 930, 1e-3) << "ten a unit of closing speed";
    car->DamagingFromCollision = false;
    Crash(*leftWall, 20);
    EXPECT_NEAR(status->Health.Current, 930, 1e-3);
}

TEST_F(VehicleBodyTest, ADoorThatIsBlockedOnBothSidesSendsTheDriverOutOverTheRoof)
{
    RunSteps(1);
    Vector3 offset;
    // The offset is written whether or not the way is blocked. With both sides shut it is 3 units
    // straight up; with one free it is that side's minimum exit distance.
    EXPECT_TRUE(car->IsDoorBlockedOffset(LayerMask::Of({"SimpleStaticObject"}), {}, offset, true));
    EXPECT_NEAR(Distance(offset, {0, 3, 0}), 0, 1e-4);
    Destroy(leftWall);
    // The query is repeated after a step, so that physics no longer holds the destroyed wall.
    RunSteps(1);
    EXPECT_FALSE(car->IsDoorBlockedOffset(LayerMask::Of({"SimpleStaticObject"}), {}, offset, true));
    EXPECT_NEAR(Distance(offset, {-1.5f, 0, 0}), 0, 1e-4) << "out on the left, as far as was checked";
    EXPECT_TRUE(car->PointOnTheLeft({3, 0, 0})) << "true on the side the right axis points to";
    EXPECT_FALSE(car->PointOnTheLeft({-3, 0, 0}));
}

TEST_F(VehicleBodyTest, ASirenForgetsADriverItHasLetGo)
{
    const Ref<PoliceSiren> siren = car->GetObject().AddComponent<PoliceSiren>();
    const auto seat = [this] {
        const Ref<DummyDriver> driver = Make<DummyDriver>("Driver");
        driver->GetObject().SetParent(car->GetObject());
        return driver;
    };
    const Ref<DummyDriver> first = seat();
    siren->Init();
    // The siren is checked a little after Init, not in the same moment.
    RunSeconds(0.3);
    ASSERT_TRUE(siren->IsWorking());
    siren->DeInit(); // as when the car goes back to its pool; the driver is taken off to another car
    // Taken off before the second driver is seated, so the next Init meets just one driver under
    // the car.
    first->GetObject().SetParent({});
    const Ref<DummyDriver> second = seat();
    siren->Init();
    RunSeconds(0.3);
    // A subscription left over from the first Init would switch the siren off here; the second
    // driver's exit shows that the new one does work.
    first->DummyExitEvent();
    EXPECT_TRUE(siren->IsWorking()) << "the old driver no longer reaches it";
    second->DummyExitEvent();
    EXPECT_FALSE(siren->IsWorking());
}

class VehicleSectorTest : public GameTest {
protected:
    /// Far outside the sectors around the camera, with a controller of a kind that has no panel of its own.
    static Ref<DrivableVehicle> FarCar(std::string_view name)
    {
        // Doubled braces are how fmt writes a literal brace; the name is the one value filled in.
        return Build<DrivableVehicle>(fmt::format(R"({{"name": "{}", "position": [450, 0, 450],
            "RigidBody": {{"useGravity": false}}, "DrivableVehicle": {{"VehicleControllerPrefab": "#Controller"}},
            "children": [{{"name": "Controller", "active": false, "VehicleController": {{"VehicleType": "Any"}}}}]}})",
                                                  name));
    }

    Ref<Object> viewer = Build(R"({"tag": "MainCamera", "position": [50, 0, 50], "Camera": {}})");
    Ref<SectorManager> grid = Make<SectorManager>();
    Ref<Object> pools = Build(R"({"name": "Pools", "PoolManager": {}})");
};

TEST_F(VehicleSectorTest, TheCarTheHeroDrivesIsNeverClearedWithItsSector)
{
    const Ref<DrivableVehicle> driven = FarCar("Driven");
    const Ref<DrivableVehicle> parked = FarCar("Parked");
    // The one difference between the two cars, which otherwise share position and setup.
    driven->Drive({});
    ASSERT_TRUE(driven->controller);
    RunSteps(2);
    // A Ref tests false once its object is destroyed, so these two lines read which car survived.
    EXPECT_TRUE(driven) << "it goes wherever the hero takes it";
    EXPECT_FALSE(parked) << "one that stands in a sleeping sector is cleared";
}

TEST_F(VehicleSectorTest, ABodyPlacedInTheSceneIsMadeWholeWhenFirstDrivenAndKeepsItsDentsAfter)
{
    const Ref<DrivableVehicle> placed = Build<DrivableVehicle>(R"({"name": "Placed", "RigidBody": {"useGravity": false},
        "DrivableVehicle": {"VehicleControllerPrefab": "#Controller"},
        "children": [{"name": "Controller", "active": false, "VehicleController": {"VehicleType": "Any"}},
            {"name": "Status", "VehicleStatus": {"Health": {"Max": 1000, "Current": 400}}}]})");
    // The first Drive fills the health from 400 to its maximum of 1000. The second finds the body
    // already set up and must leave the 700 as it is, otherwise getting out and in again would
    // repair a car.
    placed->Drive({});
    const Ref<VehicleStatus> status = placed->GetVehicleStatus();
    EXPECT_EQ(status->Health.Current, 1000) << "never taken from a pool, so never set up before";
    placed->GetOut();
    status->Health.Current = 700;
    placed->Drive({});
    EXPECT_EQ(status->Health.Current, 700) << "a body it already knows keeps its health";
}

} // namespace
} // namespace Game
