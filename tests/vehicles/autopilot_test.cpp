/*
 * Puts the police autopilot into pooled vehicles on flat ground and checks what its sensors feel
 * and how it drives. The fixtures take both from the pool, parent the pilot to the vehicle and let
 * it settle; a test then starts a tour or a chase and steps the physics. The results are read from
 * the rigid body, the wheels and the sensor boxes. The chase tests add a hero to the world, and
 * the last of them follows the pilot back to its pool.
 */
#include "character/player/player.h"
#include "core/pools/pool_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "tests/support/game_test.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/pursuit/autopilot.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/wheels.h"

namespace Game {
namespace {

/// Counts what stays inside the trigger it sits beside.
class StayCounter : public Component, public TriggerListener {
public:
    int stays = 0;

private:
    void OnTriggerStay(Collider&) override { ++stays; }
};

/// A vehicle of the city standing on open ground with the police's autopilot at its traffic driver's place.
class AutopilotSensorsTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    AutopilotSensorsTest()
    {
        // The box is 1 high and centred at -0.5, so the ground's surface is at height 0.
        Build(R"({"name": "Ground", "layer": "Terrain", "position": [0, -0.5, 0], "scale": [400, 1, 400],
                  "BoxCollider": {}})");
        vehicle = pools->GetFromPool<DrivableVehicle>(Assets::Load<Object>(GetParam()), {0, 0.1f, 0});
        pilot = pools->GetFromPool<Autopilot>(Assets::Load<Object>("templates/vehicles/pursuit_autopilot"), {});
        const Ref<Object> seat = vehicle->VehiclePoints.TrafficDriverPosition;
        // The parent comes first, as the local pose that follows is relative to it. A vehicle with
        // no driver's place gets the pilot at its origin.
        pilot->GetObject().SetParent(vehicle->GetObject());
        pilot->GetObject().SetLocalPose(seat ? seat->LocalPosition() : Vector3{}, noRotation);
        // A tour without points gives the pilot its vehicle but nowhere to drive, so the sensors
        // are measured at rest.
        pilot->InitWaypointTour({}, vehicle->MainRigidbody());
        RunSteps(30);
    }

    Ref<BoxCollider> Sensor(std::string_view name) const
    {
        return pilot->GetObject().Find(fmt::format("Sensors/{}", name))->GetComponent<BoxCollider>();
    }

    /// The centre of a sensor box in the vehicle's frame.
    Vector3 CentreOf(std::string_view name) const
    {
        const Ref<BoxCollider> box = Sensor(name);
        // The box's centre goes from the sensor's frame to the world and from there to the
        // vehicle's. The pilot may sit to one side, so left and right are only even when seen from
        // the vehicle.
        return vehicle->GetObject().InverseTransformPoint(box->GetObject().TransformPoint(box->Center()));
    }

    Ref<PoolManager> pools = Make<PoolManager>("Pools");
    Ref<DrivableVehicle> vehicle;
    Ref<Autopilot> pilot;
};

TEST_P(AutopilotSensorsTest, TheSensorsLieEvenlyEitherSideOfTheBodyAndABlockingOneReachesThreeAheadAtRest)
{
    const float width = vehicle->VehicleSpecificPrefab->MaxWidth;
    for (const auto& [right, left] : {std::pair{"Right", "Left"}, std::pair{"RightBlocking", "LeftBlocking"}}) {
        EXPECT_NEAR(CentreOf(right).x, -CentreOf(left).x, 0.01f) << right;
        EXPECT_GT(CentreOf(right).x, 0) << right;
    }
    EXPECT_NEAR(CentreOf("Front").x, 0, 0.01f);
    // This is where the centre of a box a quarter as wide as the body lies when it touches the
    // body's side. For a width of 2 that is 1.25 from the middle: 1 for half the body and 0.25 for
    // half the box.
    EXPECT_NEAR(CentreOf("RightBlocking").x, (width + width / 4) / 2, 0.01f);
    EXPECT_NEAR(Sensor("RightBlocking")->Size().z, 3, 0.01f);
    // The front box takes its length from the speed, so it has none at rest.
    EXPECT_NEAR(Sensor("Front")->Size().z, 0, 0.01f);
}

TEST_P(AutopilotSensorsTest, APostBesideTheNoseOnEitherSideIsFeltOnThatSideAlone)
{
    for (const float side : {1.0f, -1.0f}) {
        const std::string_view near = side > 0 ? "RightBlocking" : "LeftBlocking";
        const std::string_view far = side > 0 ? "LeftBlocking" : "RightBlocking";
        const Ref<StayCounter> nearCount = Sensor(near)->GetObject().AddComponent<StayCounter>();
        const Ref<StayCounter> farCount = Sensor(far)->GetObject().AddComponent<StayCounter>();
        // A lamp post just clear of the body's side, abreast of the blocking sensor's middle.
        const Vector3 at = vehicle->GetObject().TransformPoint(
            {side * (vehicle->VehicleSpecificPrefab->MaxWidth / 2 + 0.2f), 3, CentreOf(near).z});
        // The post is 0.25 thick, so with its centre 0.2 out from the body's side it leaves a gap
        // of 0.075 and does not touch the vehicle.
        const Ref<Object> post = Build(fmt::format(R"({{"name": "Lamp", "layer": "ComplexStaticObject",
            "position": [{}, {}, {}], "BoxCollider": {{"size": [0.25, 6, 0.25]}}}})",
                                                   at.x, at.y, at.z));
        RunSteps(5);
        EXPECT_GT(nearCount->stays, 0) << near;
        EXPECT_EQ(farCount->stays, 0) << far;
        // The sides change roles in the second round, so a post left standing here would be felt
        // by the sensor that must then feel nothing.
        Destroy(post);
        Destroy(Ref<Component>(nearCount));
        Destroy(Ref<Component>(farCount));
        RunSteps(1);
    }
}

/// A patrol car standing on open ground, facing +z, with the police's autopilot at its traffic driver's place.
class PatrolCarTest : public GameTest {
protected:
    PatrolCarTest()
    {
        Build(R"({"name": "Ground", "layer": "Terrain", "position": [0, -0.5, 0], "scale": [400, 1, 400],
                  "BoxCollider": {}})");
        car = pools->GetFromPool<DrivableVehicle>(Assets::Load<Object>("templates/vehicles/police"), {0, 0.1f, 0});
        pilot = pools->GetFromPool<Autopilot>(Assets::Load<Object>("templates/vehicles/pursuit_autopilot"), {});
        const Ref<Object> seat = car->VehiclePoints.TrafficDriverPosition;
        pilot->GetObject().SetParent(car->GetObject());
        pilot->GetObject().SetLocalPose(seat ? seat->LocalPosition() : Vector3{}, noRotation);
        // The pilot has not been given its vehicle yet; the tests do that with InitWaypointTour or
        // InitChase. These steps let the car settle on its wheels first.
        RunSteps(20);
    }

    Ref<PoolManager> pools = Make<PoolManager>("Pools");
    Ref<DrivableVehicle> car;
    Ref<Autopilot> pilot;
};

/// The patrol car driving a tour, its way ahead barred by a wall.
class AutopilotStuckTest : public PatrolCarTest {
protected:
    /// Starts a tour towards two points far ahead.
    void Tour()
    {
        // Both points lie straight ahead on the z axis, so the car's z, which Along() gives, is
        // its progress on the tour.
        pilot->InitWaypointTour(
            {Build(R"({"name": "A", "position": [0, 0, 300]})"), Build(R"({"name": "B", "position": [0, 0, 600]})")},
            car->MainRigidbody());
    }

    float Along() const { return car->Position().z; }
};

TEST_F(AutopilotStuckTest, HeldAgainstAWallItBacksOutAfterThreeSlowSecondsAndThenTriesForwardAgain)
{
    // The wall is 1 thick, so its near face is at z = 5.5, ahead of the car, which starts at z =
    // 0.
    Build(R"({"name": "Wall", "layer": "SimpleStaticObject", "position": [0, 2, 6], "scale": [20, 4, 1],
              "BoxCollider": {}})");
    Tour();
    RunSeconds(2.5);
    const float atWall = Along();
    EXPECT_GT(atWall, 1) << "it drives up to the wall";
    RunSeconds(1);
    EXPECT_NEAR(Along(), atWall, 0.3f) << "pushing, it goes nowhere";
    // The car comes forward again after backing, so its place at the end might not show the
    // retreat. The lowest z reached is kept instead.
    float backed = atWall;
    for (int i = 0; i < 150; ++i) {
        RunSteps();
        backed = std::min(backed, Along());
    }
    EXPECT_LT(backed, atWall - 1) << "after 3 s of slowness it backs away";
    RunSeconds(1.5);
    // The speed is taken along the car's own forward direction, so its sign tells driving from
    // reversing even if the car has turned.
    const float ahead = Dot(car->MainRigidbody()->Velocity(), car->GetObject().Forward());
    EXPECT_GT(ahead, 1) << "and then drives forward again";
}

TEST_F(AutopilotStuckTest, WithNothingInTheWayItCruisesAndItsFrontSensorGrowsWithTheSpeedUpTo50MetresASecond)
{
    Tour();
    RunSeconds(4);
    EXPECT_GT(car->MainRigidbody()->Velocity().z, 5) << "it drives off towards the tour's first point";
    const Ref<BoxCollider> front = pilot->GetObject().Find("Sensors/Front")->GetComponent<BoxCollider>();
    // Held at 60 m/s, past the cap: the front box reaches 50 x 0.6 x 2 ahead.
    for (int i = 0; i < 40; ++i) {
        // Set again before each run of the physics, as the pilot's driving, drag and the wheels
        // would otherwise pull the speed away from 60.
        car->MainRigidbody()->SetVelocity(car->GetObject().Forward() * 60.0f);
        RunSteps();
    }
    EXPECT_NEAR(front->Size().z, 60, 0.5f);
    // The centre at half the length keeps the box's near end at the pilot: 30 - 60 / 2 = 0.
    EXPECT_NEAR(front->Center().z, 30, 0.5f) << "reaching ahead from the autopilot";
}

/// The patrol car chasing a hero who stands within the distance it steers straight at him.
class AutopilotChaseTest : public PatrolCarTest {
protected:
    // The world below is built before this body runs, so the expected error must have been raised
    // by then. Taking it here accounts for it before the tests begin.
    AutopilotChaseTest() { EXPECT_TRUE(TakeError("Can't find agent")); }

    /// Starts the chase with the car standing at the origin, facing +z, and the hero at `at`, facing +z too.
    void Chase(Vector3 at)
    {
        hero->GetObject().SetPosition(at);
        pilot->InitChase(car->MainRigidbody());
        // Stops the car, so a test that wants a starting speed must set it after this call.
        car->MainRigidbody()->SetVelocity({});
    }

    /// The chase's goal, five ahead of the hero, as the car sees it: its sideways share, positive to the right.
    float SteerToGoal() const
    {
        // For a hero at (10, 0, 22) the goal is (10, 0, 27). Seen from a car at the origin it is
        // about 28.8 away, so the sideways share is 10 / 28.8, about 0.35.
        const Vector3 goal = hero->GetObject().Position() + hero->GetObject().Forward() * Autopilot::TargetForwardShift;
        const Vector3 local = car->GetObject().InverseTransformDirection(goal - car->MainRigidbody()->Position());
        return local.x / Length(local);
    }

    /// The steered wheel turned the most, with its sign.
    float WheelAngle() const
    {
        float angle = 0;
        for (const Ref<WheelCollider>& wheel : car->GetObject().GetComponent<SteeringWheels>()->Wheels) {
            // Sizes are compared without their sign, but the angle is kept with it. If all the
            // wheels are straight, the result is 0.
            if (std::abs(wheel->steerAngle) > std::abs(angle))
                angle = wheel->steerAngle;
        }
        return angle;
    }

    // This must be declared before hero, which is looked up in it as the members are set up in
    // order. The hero is kinematic, so neither gravity nor the car moves him from where Chase()
    // puts him.
    Ref<Object> world = Build(R"({"name": "World", "children": [
        {"name": "Managers", "PlayerManager": {}, "PlayerInteractionsManager": {}},
        {"name": "Hero", "RigidBody": {"mass": 75, "isKinematic": true}, "CapsuleCollider": {"center": [0, 1, 0]},
         "AnimationController": {}, "PlayerSetuperHelper": {"Initializer": "."}, "PlayerInitializer": {},
         "Player": {}}]})");
    Ref<Player> hero = world->GetComponentInChildren<Player>();
};

TEST_F(AutopilotChaseTest, AGoalBehindTakesFullLockTowardsItsSideAtATenthOfTheCruiseSpeed)
{
    // MaxSpeed is in km/h and the physics in m/s: a top speed of 180 gives 5.
    const float tenth = car->MaxSpeed / 10 / 3.6f;
    for (const float side : {1.0f, -1.0f}) {
        car->GetObject().SetPose({0, 0.1f, 0}, noRotation);
        // The hero faces +z, so the goal is at z = -17, still well behind. Its sideways share is
        // only 3 / 17.3, about 0.17, so steering by that share alone would not give full lock.
        Chase({side * 3, 0, -22});
        // The car starts at twice the expected speed, so it has to slow down to pass.
        car->MainRigidbody()->SetVelocity({0, 0, 2 * tenth});
        // Gives the wheels time to turn over; after that they must hold their lock at each check.
        RunSteps(30);
        for (int i = 0; i < 30; ++i) {
            RunSteps();
            // Multiplying by the side makes the angle positive when the wheels turn the right way,
            // so one check serves both sides.
            ASSERT_GT(WheelAngle() * side, 0.75f * Autopilot::SteerMaxAngle) << "full lock towards " << side;
        }
        EXPECT_NEAR(Length(car->MainRigidbody()->Velocity()), tenth, 0.5f) << side;
        EXPECT_GT(car->GetObject().Forward().x * side, 0.2f) << "it has turned towards " << side;
        // Ends this chase before the next round starts one towards the other side.
        pilot->DeInit();
    }
}

TEST_F(AutopilotChaseTest, TheWheelsTurnLessWithSpeedNotAtAllAtAFifthOverTopSpeedAndTheOtherWayBeyond)
{
    // The speed, in m/s, at which the steering is expected to reach zero.
    const float lockless = 1.2f * car->MaxSpeed / 3.6f;
    Chase({10, 0, 22});
    // The second number is 1 minus the first: at half that speed half the steering is left, and at
    // 1.25 of it a quarter is left the other way.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {1, 0}, {1.25f, -0.25f}};
    for (const auto& [share, left] : cases) {
        // Each case starts from the same pose, so what an earlier one did to the car's heading
        // does not change the goal's direction.
        car->GetObject().SetPose({0, 0.1f, 0}, noRotation);
        car->MainRigidbody()->SetVelocity({0, 0, share * lockless});
        // Read before the step, as the step moves the car and with it the direction to the goal.
        const float steer = SteerToGoal();
        RunSteps();
        EXPECT_NEAR(WheelAngle(), steer * Autopilot::SteerMaxAngle * left, 1.5f) << "at " << share << " of it";
    }
}

TEST_F(AutopilotChaseTest, APatrolCarTheHeroTakesStopsChasingAndItsAutopilotGoesBackToItsPoolOnce)
{
    Chase({0, 0, 25});
    int returns = 0;
    pools->AddBeforeReturnEvent(pilot->GetObject(), pilot.Get(), [&returns] { ++returns; });
    RunSteps(10);
    // The pilot must be active now, or finding it inactive later would show nothing.
    ASSERT_TRUE(pilot->GetObject().IsActiveSelf());
    // A controller of a kind with no panel of its own, as this world has no controls to show.
    car->VehicleControllerPrefab =
        Build(R"({"name": "Controller", "active": false, "VehicleController": {"VehicleType": "Any"}})");
    // No step is run between this call and the checks, so the pilot must go back within the call
    // itself.
    car->Drive(hero);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(pilot->GetObject().IsActiveSelf()) << "back in its pool";
    EXPECT_FALSE(pilot->GetObject().IsWithin(car->GetObject()));
    // Leaving the car must not return the pilot a second time; the second that follows gives a
    // late return time to show.
    car->GetOut();
    RunSeconds(1);
    EXPECT_EQ(returns, 1);
}

// Runs the sensor tests for each of these templates. The expected places come from each vehicle's
// own MaxWidth, so another vehicle can be added by its path alone.
INSTANTIATE_TEST_SUITE_P(Bodies, AutopilotSensorsTest,
                         testing::Values("templates/vehicles/police", "templates/vehicles/van",
                                         "templates/vehicles/buggy", "templates/vehicles/tank"));

} // namespace
} // namespace Game
