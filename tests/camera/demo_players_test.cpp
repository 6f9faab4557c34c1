/*
 * Checks the demo players: the pulsing mark on the ground, the commander that turns picked points
 * into goals, and the speed and camera mode of the walking player. The mark is followed over
 * frames, while the commander's picks of enemies need physics steps first, so that the new
 * colliders can be found. The player's rules are plain functions of the buttons and need no scene.
 */
#include "camera/demo/demo_players.h"
#include "character/health/hit_entity.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using DemoPlayersTest = GameTest;

TEST_F(DemoPlayersTest, TheMarkPulsesFromTheWidestToTheNarrowestThrowAndStartsOverWhenMoved)
{
    const Ref<RTSProjector> mark = Build<RTSProjector>(R"({ "name": "Mark", "active": false,
        "RTSProjector": { "Disc": "Disc", "FovMax": 60, "FovMin": 20, "AnimTimeout": 1, "Height": 2 },
        "children": [{ "name": "Disc" }] })");
    mark->Project({3, 0, 4});
    EXPECT_TRUE(mark->GetObject().IsActiveSelf());
    EXPECT_EQ(mark->GetObject().Position(), Vector3(3, 0, 4));
    float last = mark->Fov();
    bool narrowed = true;
    // Thirty frames are half of the pulse of 1 s, so the angle should be midway between 60 and 20,
    // at 40.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        narrowed = narrowed && mark->Fov() < last;
        last = mark->Fov();
    }
    EXPECT_TRUE(narrowed);
    EXPECT_NEAR(last, 40, 1);
    // The disc is the throw of a projector 2 m up: 2 × 2 × tan(20°) across at 40°.
    EXPECT_NEAR(mark->Disc->LocalScale().x, 4 * std::tan(Radians(20.0f)), 0.05f);
    // This brings the time to 1.1 s, so a new pulse is 0.1 s old: 60 - 40 * 0.1 = 56.
    RunSeconds(0.6);
    EXPECT_GT(mark->Fov(), 55) << "a new pulse began";
    // Projecting again in the middle of a pulse starts it over at the widest angle at once, before
    // another frame runs.
    mark->Project({0, 0, 0});
    EXPECT_EQ(mark->Fov(), 60);
    mark->Hide();
    EXPECT_FALSE(mark->GetObject().IsActiveSelf());
}

TEST_F(DemoPlayersTest, APickNearTheLastGoalIsIgnoredAndOneByAnEnemyGoesAfterItButNeverAfterThePlayer)
{
    const Ref<AIController> commander = Build<AIController>(R"({ "name": "Commander", "AIController": {} })");
    EXPECT_TRUE(commander->Pick({10, 0, 0}));
    EXPECT_FALSE(commander->Pick({10.6f, 0, 0})) << "within the tolerance of the last goal";
    EXPECT_EQ(commander->Goal(), Vector3(10, 0, 0));
    // The distance is taken from the last accepted goal: 11.2 is 1.2 away from 10, though only 0.6
    // from the refused 10.6.
    EXPECT_TRUE(commander->Pick({11.2f, 0, 0}));

    const Ref<HitEntity> zombie = Build<HitEntity>(R"({ "name": "Zombie", "position": [20, 0, 0],
        "HitEntity": { "Health": { "Max": 50, "Current": 50 } }, "SphereCollider": { "radius": 0.5 } })");
    const Ref<HitEntity> hero = Build<HitEntity>(R"({ "name": "Hero", "tag": "Player", "position": [30, 0, 0],
        "HitEntity": { "Health": { "Max": 50, "Current": 50 } }, "SphereCollider": { "radius": 0.5 } })");
    ASSERT_TRUE(zombie && hero);
    RunSteps();
    // The point is 1.5 from the zombie's centre and outside its sphere of 0.5, yet near enough to
    // choose it; the goal becomes the zombie's position and not the point.
    EXPECT_TRUE(commander->Pick({21.5f, 0, 0}));
    EXPECT_EQ(commander->Enemy(), zombie);
    EXPECT_EQ(commander->Goal(), Vector3(20, 0, 0));
    // The point touches the hero's sphere, but the tag "Player" rules him out. The earlier enemy
    // is dropped and the goal is the bare point.
    EXPECT_TRUE(commander->Pick({30.5f, 0, 0}));
    EXPECT_FALSE(commander->Enemy()) << "the player is never an enemy";
    EXPECT_EQ(commander->Goal(), Vector3(30.5f, 0, 0));
}

TEST_F(DemoPlayersTest, WalkingHalvesTheSpeedSprintingAddsHalfAndTheCameraFollowsTheButtons)
{
    DummyPlayer player;
    player.Speed = 2;
    // Walk, sprint and the expected speed; the two factors multiply, so both together give 2 * 0.5
    // * 1.5 = 1.5.
    const std::tuple<bool, bool, float> speeds[] = {
        {false, false, 2}, {true, false, 1}, {false, true, 3}, {true, true, 1.5f}};
    for (const auto& [walk, sprint, speed] : speeds)
        EXPECT_FLOAT_EQ(player.SpeedFor(walk, sprint), speed) << walk << sprint;
    EXPECT_EQ(DummyPlayer::ConfigurationFor(false, false), "Default");
    EXPECT_EQ(DummyPlayer::ConfigurationFor(false, true), "Sprint");
    // With both buttons held, Aim wins over Sprint.
    EXPECT_EQ(DummyPlayer::ConfigurationFor(true, true), "Aim");
}

} // namespace
} // namespace Game
