/*
 * Checks the sensing helpers against simple colliders: ledge probing, wall checks for climbing,
 * water volumes, and the guard against passing through thin things. A tween test sits among them.
 * The fixtures place the geometry so that its edges fall on round numbers, and the tests then move
 * or remove things and run physics steps. One step lasts 0.02 seconds, so the expected counts and
 * distances follow from it.
 */
#include "character/animation/obstacle_helper.h"
#include "character/effects/dont_go_through_things.h"
#include "character/effects/tweener.h"
#include "character/sensors/water_sensor.h"
#include "platform/physics/rigid_body.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class ObstacleHelperTest : public GameTest {
protected:
    /// A block whose top is `height` above the ground, 2 ahead of the character's front.
    void Block(float height, std::string_view layer = "SimpleStaticObject", bool trigger = false)
    {
        // The centre is at half the height, so the block stands on the ground: 1.2 gives a centre
        // at 0.6 and a top at 1.2. A depth of 2 around z = 3 puts the front at z = 2. The doubled
        // braces are fmt's escape for single ones.
        Build(fmt::format(R"({{"name": "Block", "layer": "{}", "position": [0, {}, 3], "scale": [4, {}, 2],
                              "BoxCollider": {{"isTrigger": {}}}}})",
                          layer, height / 2, height, trigger));
    }

    Obstacle Probe() const
    {
        return ObstacleHelper::FindObstacle({0, 0, 0}, {0, 0, 1}, 3, 3, LayerMask::Of({"SimpleStaticObject"}));
    }
};

TEST_F(ObstacleHelperTest, SortsLedgesByHeight)
{
    const std::pair<float, ObstacleType> cases[] = {
        {0.7f, ObstacleType::ObstacleLow},
        {1.2f, ObstacleType::ObstacleMedium},
        {2.5f, ObstacleType::ObstacleHigh},
    };
    for (const auto& [height, type] : cases) {
        Block(height);
        const Obstacle obstacle = Probe();
        EXPECT_EQ(obstacle.Type, type) << "a ledge of " << height;
        EXPECT_NEAR(obstacle.Distance, 2, 1e-3);
        EXPECT_NEAR(obstacle.WallPoint.y, height, 1e-3);
        // The downward probe starts at 3.5, so a higher ledge gives a smaller Height: 2.8 for the
        // ledge of 0.7 and 1.0 for the one of 2.5.
        EXPECT_NEAR(obstacle.Height, 3.5f - height, 1e-3) << "measured from the downward probe's origin";
        // The old block must be gone before the next is built, or Probe would find two at the same
        // place.
        Destroy(Scenes::Find("Block"));
        RunFrames();
    }
}

TEST_F(ObstacleHelperTest, WantsRoomOnTopAndIgnoresTriggers)
{
    // The ceiling below spans 3.0 to 3.6, around the probe's start at 3.5, and 3.0 - 1.2 leaves
    // the 1.8 of room.
    Block(1.2f);
    // The downward probe starts inside it and so passes through; the room above the ledge is only 1.8.
    Build(R"({"name": "Ceiling", "position": [0, 3.3, 3], "scale": [4, 0.6, 2], "BoxCollider": {}})");
    EXPECT_EQ(Probe().Type, ObstacleType::None) << "no room to stand";
    Destroy(Scenes::Find("Ceiling"));
    Destroy(Scenes::Find("Block"));
    RunFrames();
    // This is the height that sorts as ObstacleMedium when solid, so the trigger flag alone makes
    // the difference.
    Block(1.2f, "SimpleStaticObject", true);
    EXPECT_EQ(Probe().Type, ObstacleType::None);
}

class ClimbingSensorsTest : public GameTest {
protected:
    Ref<ClimbingSensors> sensors = Build<ClimbingSensors>(R"({"name": "Climber",
        "ClimbingSensors": {"TopPoint": "Top", "BottomPoint": "Bottom", "HookLayerMask": "all"},
        "children": [{"name": "Top", "position": [0, 2, 0]}, {"name": "Bottom", "position": [0, 0.5, 0]}]})");
    Ref<Object> wall = Build(R"({"name": "Wall", "position": [0, 5, 0.8], "scale": [4, 10, 0.2], "BoxCollider": {}})");

    // Each call counts as one check towards the bridging limit, so an extra call in a test shifts
    // the count.
    bool Check()
    {
        bool hasWall = false;
        bool top = false;
        sensors->CheckWall(hasWall, top);
        return hasWall;
    }
};

TEST_F(ClimbingSensorsTest, AMissedRayIsBridgedForTenChecks)
{
    // There has to be a hit first, as a missed ray is bridged from an earlier contact.
    EXPECT_TRUE(Check());
    wall->SetActive(false);
    for (int check = 1; check <= 10; ++check)
        EXPECT_TRUE(Check()) << "check " << check << " without a wall";
    EXPECT_FALSE(Check()) << "the eleventh drops it";

    // With the wall back in place, a false result can come from the disabled sensors alone.
    wall->SetActive(true);
    sensors->DisableSensorsForJumpOffTheWall();
    EXPECT_FALSE(Check());
    RunSeconds(1.05);
    EXPECT_TRUE(Check()) << "the sensors come back after a second";
}

TEST_F(GameTest, ATweenEndsInItsStepAndOneWithoutItsTargetIsDropped)
{
    const Ref<Object> mover = Object::Create("Mover");
    const Ref<Object> doomed = Object::Create("Doomed");
    int finished = 0;
    Tweener::Instance()->MoveTo(*mover, {0, 2, 0}, 0.2f, [&] { ++finished; });
    // This callback adds 10, so a final count of 1 shows both that the first tween finished once
    // and that the dropped one never called back.
    Tweener::Instance()->MoveTo(*doomed, {0, 2, 0}, 0.2f, [&] { finished += 10; });
    Destroy(doomed);
    RunSteps(9);
    EXPECT_EQ(finished, 0);
    // The 0.2 seconds are ten steps, and nine of them cover 0.9 of the way: 0.9 * 2 = 1.8.
    EXPECT_NEAR(mover->Position().y, 1.8f, 1e-3);
    RunSteps(1);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(mover->Position().y, 2, 1e-5);
}

class WaterSensorTest : public GameTest {
protected:
    // Both volumes have their origin at y = 1 + 1 = 2, and their boxes reach from there 10 down,
    // so origin and surface coincide. Deep spans x from -10 to 10 and Shallow from -5 to 15.
    Ref<Object> sea = Build(R"({"name": "Sea", "layer": "Water", "position": [0, 1, 0], "children": [
        {"name": "Deep", "layer": "Water", "position": [0, 1, 0], "BoxCollider": {"isTrigger": true, "center": [0, -5, 0], "size": [20, 10, 20]}},
        {"name": "Shallow", "layer": "Water", "position": [5, 1, 0], "BoxCollider": {"isTrigger": true, "center": [0, -5, 0], "size": [20, 10, 20]}}]})");
    Ref<SurfaceSensor> sensor =
        Build<SurfaceSensor>(R"({"name": "Swimmer", "layer": "WaterSensor", "position": [0, 0, 0],
        "RigidBody": {"useGravity": false, "isKinematic": true}, "SphereCollider": {"isTrigger": true, "radius": 0.3},
        "SurfaceSensor": {"SurfaceLayerMask": "all", "TransformPositionOffset": [0, 2, 0]}})");
};

TEST_F(WaterSensorTest, OverlappingVolumesKeepItInWaterUntilItLeavesBoth)
{
    RunSteps(2);
    EXPECT_TRUE(sensor->InWater());
    EXPECT_FALSE(sensor->AboveWater()) << "inside, its ray's water hit does not count";
    EXPECT_FLOAT_EQ(sensor->CurrWaterSurfaceHeight(), 2) << "a volume's own height is the surface";
    // At x = 13 the sphere of radius 0.3 is clear of Deep, which ends at 10, and inside Shallow,
    // which ends at 15.
    sensor->GetObject().SetPosition({13, 0, 0});
    RunSteps(2);
    EXPECT_TRUE(sensor->InWater()) << "still in the shallow one";
    sensor->GetObject().SetPosition({40, 0, 0});
    RunSteps(2);
    EXPECT_FALSE(sensor->InWater());
    sensor->Reset();
    EXPECT_FLOAT_EQ(sensor->CurrWaterSurfaceHeight(), WaterSensor::defaultSurfaceHeight);
}

TEST_F(GameTest, AFastFallStopsShortOfTheRoofItWouldPassThrough)
{
    Build(R"({"name": "Roof", "position": [0, 9.5, 0], "scale": [10, 1, 10], "BoxCollider": {}})");
    const Ref<RigidBody> body = Build<RigidBody>(R"({"name": "Faller", "position": [0, 40, 0],
        "RigidBody": {"mass": 75}, "CapsuleCollider": {"center": [0, 1, 0], "radius": 0.3, "height": 2},
        "DontGoThroughThings": {}})");
    RunSteps(1);
    // The roof fills 9 to 10. From about 40, one step of this speed ends near 0, so the body would
    // never overlap the roof at the end of a step.
    body->SetVelocity({0, -2000, 0}); // 40 a step
    RunSteps(2);
    EXPECT_GT(body->Position().y, 9.5f) << "stopped above the roof";
    EXPECT_LE(Length(body->Velocity()), 5.5f) << "5 at the stop, and a step of gravity";
}

} // namespace
} // namespace Game
