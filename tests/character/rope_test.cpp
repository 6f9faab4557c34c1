/*
 * Tests the rope from its geometry up to a whole flight. The first tests call the curve maker and
 * the two distance formulas directly, without a scene. The drawer tests then fire the rope at
 * points and follow its state from increasing to decreasing or disabled. The flight tests put a
 * hero with a physics body before a wall, shoot through the controller's input and follow the
 * flight until he clings. Distances there are derived from the wall's face at z = 29.
 */
#include "character/animation/animation_controller.h"
#include "character/player/player.h"
#include "character/rope/rope.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/effects/line_renderer.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

// The coil shared by the curve checks. Its first value is a tenth of a full turn in radians, 2 *
// pi / 10, which is why points ten apart lie at the same angle.
RopePointsMaker DrawersCoil()
{
    return {0.62831855f, 0.1f, 20, 0.1f};
}

TEST(RopeCoil, UnrollsOneTurnInTenPointsAndClosesOntoTheAxisBeforeAStraightEnd)
{
    RopePointsMaker maker = DrawersCoil();
    const std::vector<Vector3> points = maker.CreateCurve(5);
    ASSERT_EQ(points.size(), 52u) << "the origin, 50 steps of 0.1 and the end";
    EXPECT_EQ(points.front(), Vector3(0, 0, 0));
    EXPECT_EQ(points.back(), Vector3(0, 0, 5));
    // The first step sits at z = 0.1, with 4.9 of the 5 still ahead. The radius shrinks with that
    // remainder: tan(0.005) * 4.9 is about 0.0245, and it reaches nought at the end.
    EXPECT_NEAR(Length(Vector2(points[1])), std::tan(0.1f / 20) * 4.9f, 1e-5f);
    EXPECT_NEAR(points[11].z, 1.1f, 1e-4f);
    EXPECT_NEAR(std::atan2(points[11].y, points[11].x), std::atan2(points[1].y, points[1].x), 1e-3f)
        << "ten points make one turn";

    // Here 20 / 0.1 = 200 steps plus the origin and the end make 202 points. The last step stands
    // at z = 20, and one straight segment covers the other 10.
    const std::vector<Vector3> far = maker.CreateCurve(30);
    EXPECT_EQ(far.size(), 202u) << "the coil is at most 20 long; a straight piece reaches further";
    EXPECT_EQ(far.back(), Vector3(0, 0, 30));
    EXPECT_NEAR(far[far.size() - 2].z, 20, 1e-3f);

    // No length is passed, so this works on the curve the maker created last, the one 30 long. At
    // a share of 1 the points lie on the axis and keep their z.
    const std::vector<Vector3> straight = maker.straighteningPoints(1);
    ASSERT_EQ(straight.size(), far.size());
    for (std::size_t i = 0; i < straight.size(); ++i) {
        EXPECT_NEAR(Length(Vector2(straight[i])), 0, 1e-6f) << i;
        EXPECT_FLOAT_EQ(straight[i].z, far[i].z) << i;
    }
}

TEST(RopeShot, ReachesTheSameDistanceAcrossAtAnyElevationAndYanksHardestAtFifty)
{
    EXPECT_NEAR(AnimationController::RopeRayLength({1, 0, 0}, 100), 100, 1e-3f);
    const float up60 = std::sin(std::numbers::pi_v<float> / 3);
    // The ray is lengthened by the horizontal part of the direction: at 60 degrees that is 0.5, so
    // 100 / 0.5 = 200.
    EXPECT_NEAR(AnimationController::RopeRayLength({0.5f, up60, 0}, 100), 200, 0.01f);
    EXPECT_NEAR(AnimationController::RopeRayLength({-0.5f, -up60, 0}, 100), 200, 0.01f) << "downward alike";

    // The four pairs lie on 24 - (distance / 10 - 5)^2. For 10 that is 24 - 16 = 8, and for 120 it
    // is 24 - 49 = -25, so the scale turns negative far from the peak at 50.
    const std::pair<float, float> yanks[] = {{10, 8}, {50, 24}, {0, -1}, {120, -25}};
    for (const auto& [distance, strength] : yanks)
        EXPECT_NEAR(AnimationController::ForceScale(distance), strength, 1e-4f) << distance;
    EXPECT_LT(AnimationController::ForceScale(49), AnimationController::ForceScale(50));
    EXPECT_LT(AnimationController::ForceScale(51), AnimationController::ForceScale(50));
}

class RopeDrawerTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The hook starts inactive and the line renderer disabled, so a drawn rope is one that a
        // shot has switched on.
        hero = Build(R"({"name": "Hero", "children": [
            {"name": "Hand", "position": [0, 1.5, 0]},
            {"name": "Rope", "Rope": {"HookPlaceholder": "../Hand", "Hook": "Hook"}, "LineRenderer": {"enabled": false},
             "children": [{"name": "Hook", "active": false}]}]})");
        rope = hero->GetComponentInChildren<Rope>();
        RunFrames();
    }

    Ref<Object> hero;
    Ref<Rope> rope;
};

TEST_F(RopeDrawerTest, DrawsFromTheHandToAFarTargetButNotToOneWithinReach)
{
    // The hand is at (0, 1.5, 0), so this target is 0.8 away, under the limit of 1.
    rope->ShootTarget({0, 1.5f, 0.8f}, 0.2f, 0.2f);
    EXPECT_FALSE(rope->RopeEnabled()) << "a wall hit within 1 of the hand draws nothing";
    EXPECT_EQ(rope->state, Rope::State::disabled);

    rope->ShootTarget({0, 1.5f, 20}, 0.2f, 0.2f);
    // No frame has run since the shot, so the state, the line and the starting position are set
    // within ShootTarget.
    EXPECT_TRUE(rope->RopeEnabled());
    EXPECT_EQ(rope->state, Rope::State::increasing);
    EXPECT_EQ(rope->GetObject().Position(), Vector3(0, 1.5f, 0)) << "it leaves from the hand";
    RunFrames(30); // half a second
    EXPECT_EQ(rope->state, Rope::State::decreasing) << "unrolled and straightened";
    const std::vector<Vector3>& line = rope->lr->points;
    // Once straight, the coil's many points are replaced by the two ends.
    ASSERT_EQ(line.size(), 2u);
    // The line's points are local to the rope object and have to be transformed before they are
    // compared with a world position.
    EXPECT_NEAR(Distance(rope->GetObject().TransformPoint(line.back()), {0, 1.5f, 20}), 0, 1e-3f);

    rope->Disable();
    EXPECT_FALSE(rope->RopeEnabled());
    ASSERT_TRUE(rope->Hook);
    EXPECT_FALSE(rope->Hook->IsActiveSelf());
}

TEST_F(RopeDrawerTest, AMissFliesOutAlongTheAimAndVanishesOnceStraight)
{
    rope->ShootFail({0, 0, 1}, 50, 0.2f, 0.2f);
    EXPECT_TRUE(rope->failShoot);
    EXPECT_TRUE(rope->RopeEnabled());
    EXPECT_NEAR(Distance(rope->target(), {0, 1.5f, 50}), 0, 1e-3f) << "the end stays 50 ahead of the hand";
    // The same thirty frames that leave a hit in the decreasing state take a miss all the way to
    // disabled, since nothing holds its end.
    RunFrames(30);
    EXPECT_FALSE(rope->RopeEnabled());
    EXPECT_EQ(rope->state, Rope::State::disabled);
}

TEST_F(RopeDrawerTest, CancellingARopeActionFreesTheHeroAndHidesTheLine)
{
    // What removing the rope item mid-flight does: without it the action would never end.
    const Ref<AnimationController> controller = hero->AddComponent<AnimationController>();
    controller->rope = rope;
    rope->ShootTarget({0, 1.5f, 20}, 0.2f, 0.2f);
    // The flight is set up by hand instead of shot, so the test depends on CancelRope alone to
    // clear the flags and hide the line.
    controller->ropeIsActive = true;
    controller->ropeState = AnimationController::RopeShootState::Flying;
    controller->CancelRope();
    EXPECT_FALSE(controller->IsRopeFlying());
    EXPECT_EQ(controller->ropeState, AnimationController::RopeShootState::Default);
    EXPECT_FALSE(rope->RopeEnabled());
}

/// A hero in the air before a high wall, with the rope and wall climbing.
class RopeFlightTest : public GameTest {
protected:
    // These members are initialised in the order they are declared: the hero is looked up in the
    // world and the controller on the hero, so the order must stay. The wall is 2 thick around z =
    // 30, which puts its near face at 29.
    Ref<Object> world = Build(R"({"name": "World", "children": [
        {"name": "Managers", "PlayerManager": {}, "PlayerInteractionsManager": {}},
        {"name": "Wall", "layer": "ComplexStaticObject", "position": [0, 10, 30], "BoxCollider": {"size": [40, 40, 2]}},
        {"name": "Hero", "position": [0, 5, 0], "RigidBody": {"mass": 75}, "CapsuleCollider": {"center": [0, 1, 0]},
         "Animator": {}, "AnimationController": {"useRope": true, "EnableClimbWalls": true,
                                                 "WallsLayerMask": ["ComplexStaticObject"]},
         "PlayerSetuperHelper": {"Initializer": "."}, "PlayerInitializer": {},
         "Player": {"stats": {"upgradeValues": {"type": "UpgradeList", "m_Details": [
             {"stat": "Health", "values": [100]}, {"stat": "Stamina", "values": [100]}]}}}}]})");
    Ref<Object> hero = world->Find("Hero");
    Ref<AnimationController> controller = hero->GetComponent<AnimationController>();

    // Building the world logs this error. It is taken here, after the members are built, so that
    // each flight test starts without it.
    RopeFlightTest() { EXPECT_TRUE(TakeError("Can't find agent")); }
};

TEST_F(RopeFlightTest, TheHeroFliesHeadFirstUpTheRopeAndClingsWhereItHooked)
{
    RunFrames(70); // past the rope's first cool-down
    // Aimed 30 degrees up, the rope hooks the wall high above: the flight climbs toward it.
    hero->SetEulerAngles({-30, 0, 0});
    AnimationController::Input shot;
    shot.shootRope = true;
    controller->Move(shot);
    ASSERT_TRUE(controller->IsRopeFlying());
    EXPECT_TRUE(TakeError("PointSoundManager is no initialized")) << "this world has no sounds";
    float steepest = 0;
    // The cap of 240 frames turns a flight that never ends into a failed check instead of a hang.
    for (int step = 0; step < 240 && controller->IsRopeFlying(); ++step) {
        RunFrames();
        // The forward direction is sampled in the Flying state alone, so the hero's pitch in the
        // other rope states cannot satisfy the check. Along a rope rising at 30 degrees the y part
        // would be sin 30 = 0.5.
        if (controller->ropeState == AnimationController::RopeShootState::Flying)
            steepest = std::max(steepest, hero->Forward().y);
    }
    EXPECT_GT(steepest, 0.3f) << "head first along the rope, not level";
    EXPECT_FALSE(controller->IsRopeFlying()) << "the flight ends at the wall";
    EXPECT_EQ(controller->CurAnimState(), AnimState::WallClimb);
    EXPECT_NEAR(hero->Position().z, 28.5f, 0.6f) << "clinging just before the wall's face";
}

TEST_F(RopeFlightTest, TheFlightArrivesOnceTenStepsAtTheBodysOwnSpeedWouldReachTheHook)
{
    RunFrames(70);
    hero->SetEulerAngles({-30, 0, 0});
    AnimationController::Input shot;
    shot.shootRope = true;
    controller->Move(shot);
    EXPECT_TRUE(TakeError("PointSoundManager is no initialized"));
    // Single physics steps are used so that the loop stops at the first one that ends in Flying,
    // before the flight has gone far.
    while (controller->ropeState != AnimationController::RopeShootState::Flying)
        RunSteps();
    const Ref<RigidBody> body = hero->GetComponent<RigidBody>();
    // The body looks along the rope, so the hook lies where its forward meets the wall's face.
    const auto hookDistance = [&] { return (29 - body->Position().z) / hero->Forward().z; };
    const auto flyAt = [&](float share) {
        // The speed is chosen so that ten steps cover the given share of the distance left,
        // measured anew at each call. A share of 0.8 stops short of the hook and 1.2 goes past it.
        body->SetVelocity(hero->Forward() * (hookDistance() * share / (10 * Time::step)));
        RunSteps();
    };
    flyAt(0.8f);
    EXPECT_EQ(controller->ropeState, AnimationController::RopeShootState::Flying) << "ten steps fall short of it";
    flyAt(1.2f);
    EXPECT_FALSE(controller->IsRopeFlying()) << "ten steps would pass it: arrived";
    EXPECT_EQ(controller->CurAnimState(), AnimState::WallClimb);
    EXPECT_NEAR(hero->Position().z, 28.5f, 0.6f) << "placed before the wall's face at once";
}

} // namespace
} // namespace Game
