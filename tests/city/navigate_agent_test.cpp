/*
 * Checks how the navigation agent makes, follows and replaces its paths, and the holder that runs
 * its routines. The fixture bakes a flat square of 40 by 40 and puts a kinematic agent at its
 * middle, so tests move it by warping and then run steps or frames for it to notice. The tests go
 * from a plain destination through following and wandering to obstacles met by the trigger. The
 * last one uses the agent merely as the owner of a routine holder.
 */
#include "city/navigation/navigate_agent.h"
#include "platform/navmesh/nav_path.h"
#include "tests/support/nav_ground.h"
#include "tests/support/scene_test.h"

namespace Game::Tavrin::AI {
namespace {

/// An open square of navigation mesh and an agent standing in its middle, with a trigger round it.
class NavigateAgentTest : public SceneTest {
protected:
    NavigateAgentTest()
    {
        NavGround ground;
        ground.AddFloor({-20, 0, -20}, {20, 0, 20});
        Mount("square.navmesh", ground.Bake());
        Build(R"({"NavMeshSurface": {"mesh": "@square.navmesh"}})");
        agent = Build<NavigateAgent>(R"({"name": "Walker", "layer": "CollisionSensor",
            "RigidBody": {"isKinematic": true}, "SphereCollider": {"isTrigger": true, "radius": 2.5},
            "NavigateAgent": {"m_stoppingDistance": 0.5, "dynamicObstacleMask": ["BigDynamic"]}})");
        RunSteps();
    }

    // Puts a crate on the layer the agent's obstacle mask names; a crate on another layer would
    // not be in that mask. It is one high and centred at 0.5, so it stands on the floor.
    void Obstacle(Vector3 at)
    {
        Build(fmt::format(R"({{"layer": "BigDynamic", "position": [{}, 0.5, {}], "RigidBody": {{"isKinematic": true}},
                                "BoxCollider": {{"size": [0.6, 1, 0.6]}}}})",
                          at.x, at.z));
    }

    Ref<NavigateAgent> agent;
};

TEST_F(NavigateAgentTest, APathLeadsCornerByCornerAndATwoCornerPathEndsWithinTheStoppingDistance)
{
    int passed = 0;
    agent->OnPathWillPass.Add(agent.Get(), [&] { ++passed; });
    agent->SetDestination({6, 0, 0});
    ASSERT_TRUE(agent->HasPath());
    EXPECT_NEAR(agent->RemainingDistance(), 6, 0.1f);
    EXPECT_NEAR(Distance(agent->SteeringTarget(), {6, 0, 0}), 0, 0.1f);
    EXPECT_FALSE(agent->HasReachedDestination());
    // This leaves 0.2 to go, less than the stopping distance of 0.5, so the next steps end the
    // path, drop its corners and report it once.
    agent->Warp({5.8f, 0, 0});
    RunSteps();
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(agent->CornersCount(), 0);
    EXPECT_TRUE(agent->HasReachedDestination());
    // Off the mesh: the way leads to the nearest point of it.
    agent->SetDestination({25, 0, 0});
    EXPECT_TRUE(agent->HasPath());
    // The floor ends at x = 20, so a destination at 25 becomes a point near that edge. The margin
    // of 1 allows for a mesh that stops a little short of it.
    EXPECT_LT(Distance(agent->Path().corners.back(), {20, 0, 0}), 1);
}

TEST_F(NavigateAgentTest, SettingsNotifyOnlyOnChangeAndAFollowRadiusIsNeverNegative)
{
    int masks = 0, types = 0;
    agent->OnAreaMaskUpdate.Add(agent.Get(), [&](NavAreaMask, NavAreaMask) { ++masks; });
    agent->OnAgentTypeUpdate.Add(agent.Get(), [&](int, int) { ++types; });
    // Setting the value it already has must stay silent, or listeners would act on a change that
    // never happened.
    agent->SetAreaMask(agent->AreaMask());
    agent->SetAgentTypeID(agent->AgentTypeID());
    EXPECT_EQ(masks + types, 0);
    agent->SetAreaMask(MaskOf(NavArea::Walkable));
    agent->SetAgentTypeID(3);
    EXPECT_EQ(masks, 1);
    EXPECT_EQ(types, 1);
    const Ref<Object> target = Build(R"({"name": "Target", "position": [8, 0, 0]})");
    agent->FollowTarget(target, -2);
    EXPECT_EQ(agent->RadiusFollow(), 0);
}

TEST_F(NavigateAgentTest, AFollowerKeepsAPathToItsMovingTargetAndDroppingTheTargetLeavesAWanderRunning)
{
    const Ref<Object> target = Build(R"({"name": "Target", "position": [8, 0, 0]})");
    agent->FollowTarget(target, 1);
    RunSteps(2);
    EXPECT_NEAR(Distance(agent->Path().corners.back(), {8, 0, 0}), 0, 0.1f);
    target->SetPosition({0, 0, 8});
    // No new call is made after the target moves: the agent has to renew the path by itself within
    // this time.
    RunSeconds(0.2);
    EXPECT_NEAR(Distance(agent->Path().corners.back(), {0, 0, 8}), 0, 0.1f);

    // The order matters here: the wander starts while a target is still set, and dropping that
    // target afterwards must not take the new path along with it.
    agent->SetWalkPath();
    agent->SetTarget(nullptr);
    RunFrames(2);
    ASSERT_TRUE(agent->HasPath()) << "it wanders off to a point picked nearby";
    const Vector3 picked = agent->Path().corners.back();
    EXPECT_LE(Distance(picked, agent->Position()), 10 + 0.1f);
    // There, it picks the next one: the wander goes on.
    agent->Warp(picked);
    RunSteps();
    RunFrames(2);
    ASSERT_TRUE(agent->HasPath());
    EXPECT_GT(Distance(agent->Path().corners.back(), picked), 0.5f);
}

TEST_F(NavigateAgentTest, AnObstacleInTheWayMakesItStepIntoAFreeDirectionNotItsMirrorImage)
{
    // A wall of crates round the +z half and a bit more: the only free way lies towards -z.
    for (int degrees = -15; degrees <= 195; degrees += 15) {
        // Fifteen crates stand 1.6 away, well within the trigger's radius of 2.5. Their centres
        // are about 0.42 apart and each is 0.6 wide, so no gap is left between neighbours.
        const float angle = Radians(static_cast<float>(degrees));
        Obstacle(Vector3(std::cos(angle), 0, std::sin(angle)) * 1.6f);
    }
    agent->SetDestination({0, 0, 8});
    for (int step = 0; step < 5; ++step)
        RunSteps();
    EXPECT_FALSE(agent->FreeWayAhead());
    ASSERT_EQ(agent->FreeCollisionBorders().size(), 1u);
    EXPECT_EQ(agent->StoppingDistance(), NavigateAgent::ObstacleStoppingDistance);
    // A mirrored direction would have a positive z and lead straight into the crates.
    EXPECT_LT(agent->Destination().z, -0.5f) << "it steps away from the crates";
    EXPECT_NEAR(Distance(agent->Destination(), agent->Position()), 1, 0.01f);
}

TEST_F(NavigateAgentTest, ARoutineHolderRunsOneRoutineAndStartsTheSameOneOnlyOnce)
{
    // Counts how often its routine is begun. That routine never ends by itself, so when it is
    // found not running, the holder has stopped it. Declared before the holder, it also outlives
    // it.
    struct Counter {
        Platform::Routine Count()
        {
            ++started;
            while (true)
                co_await Platform::NextFrame();
        }
        Platform::Routine Other() { co_await Platform::NextFrame(); }
        int started = 0;
    } counter;
    CoroutineSetuper holder(*agent);
    const EnumeratorCreater count(&counter, &Counter::Count);
    holder.SetCoroutine(count, true);
    holder.SetCoroutine(count, true);
    // No frame has run yet, so the routine's body starts within the call itself, up to its first
    // wait; the second call finds the same routine running and leaves it alone.
    EXPECT_EQ(counter.started, 1);
    EXPECT_TRUE(holder.IsRunning());
    holder.Stop();
    RunFrames();
    EXPECT_FALSE(holder.IsRunning());
    holder.Continue();
    EXPECT_EQ(counter.started, 2) << "what made it starts it again";
    // The handle is kept before the next call replaces it, since the holder can no longer be asked
    // about the old routine afterwards.
    const Platform::RoutineHandle first = holder.CurrentCoroutine();
    holder.SetCoroutine(EnumeratorCreater(&counter, &Counter::Other), true);
    RunFrames();
    EXPECT_FALSE(first.IsRunning()) << "another routine stops the one held before";
    holder.Reset();
    // Unlike a stop, after which the routine could be continued, a reset also forgets what made
    // it.
    EXPECT_FALSE(holder.CurrentCreater());
    EXPECT_FALSE(holder.IsRunning());
}

} // namespace
} // namespace Game::Tavrin::AI
