/*
 * Tests path finding, ground sampling, carving obstacles and agents on one small baked yard. The
 * fixture mounts the baked bytes, but there is no ground to walk on until a test calls LoadYard,
 * and some tests create an obstacle or an agent first to check that it copes with a late mesh.
 * Queries go straight to NavMesh, while agents need simulated frames to move and to notice
 * changes. The expected numbers follow from the yard's measurements, so moving a block changes
 * them.
 */
#include "platform/base/text.h"
#include "platform/navmesh/navmesh.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/navmesh/navmesh_obstacle.h"
#include "tests/support/nav_ground.h"
#include "tests/support/scene_test.h"

using namespace Platform;

namespace {

/// A yard 60 m square: a house in the middle, a pond, stairs up to a terrace and a kerbed pavement.
class Navigation : public SceneTest {
protected:
    Navigation() { Mount("yard.navmesh", Yard()); }

    static const std::string& Yard()
    {
        // Baked on first use and then shared by all tests in the process, so a test that wants to
        // damage the bytes has to copy them.
        static const std::string file = [] {
            NavGround ground;
            ground.AddFloor({-30, 0, -30}, {30, 0, 30});
            // Lies at the height of the main floor and marks that part as water, so the pond is
            // walkable unless a query leaves its area out.
            ground.AddFloor({-28, 0, 12}, {-12, 0, 28}, NavArea::Water);
            // The house has a flat roof 8 m up with no way to it, which gives a target that can be
            // approached but not reached.
            ground.AddBlock({-5, 0, -5}, {5, 8, 5});
            // Every step reaches back to z 22, so they overlap and the last one forms the terrace:
            // it starts at 10 + 14 * 0.4 = 15.6 and is 0.2 * 15 = 3 m high.
            for (int stair = 0; stair < 15; ++stair)
                ground.AddBlock({20, 0, 10 + stair * 0.4f}, {24, 0.2f * (stair + 1), 22});
            ground.AddBlock({8, 0, -29}, {20, 0.15f, -23});
            return ground.Bake();
        }();
        return file;
    }

    static Ref<Object> LoadYard() { return Build(R"({"NavMeshSurface": {"mesh": "@yard.navmesh"}})"); }

    // With movesObject off the agent only works out where to go, and the test has to move the
    // object itself.
    static Ref<NavMeshAgent> MakeAgent(Vector3 position, bool movesObject)
    {
        const Ref<NavMeshAgent> agent = Make<NavMeshAgent>();
        agent->GetObject().SetPosition(position);
        agent->movesObject = movesObject;
        return agent;
    }
};

TEST_F(Navigation, PathsAreCompletePartialOrInvalid)
{
    using enum NavPathStatus;
    LoadYard();
    struct Case {
        const char* what;
        Vector3 from, to;
        NavPathStatus status;
        float length;
        NavAreaMask areas = allNavAreas;
    };
    // Lengths come from the plan of the yard, with paths about 0.5 m clear of walls. Round the
    // house that is 7.1 + 11 + 7.1 = 25.2. The way to the roof ends at the wall, from x -20 to
    // -5.5, so it is partial and 14.5 long. Invalid paths have length 0.
    const Case cases[] = {
        {"across open tiles", {-27, 0, -27}, {27, 0, -9}, Complete, 56.9f},
        {"round the house", {-10, 0, 0}, {10, 0, 0}, Complete, 25.2f},
        {"up the stairs", {22, 0, 5}, {22, 3, 20}, Complete, 15.3f},
        {"off the kerb", {14, 0.15f, -26}, {14.3f, 0, -19}, Complete, 7},
        {"on the spot", {9, 0, 9}, {9, 0, 9}, Complete, 0},
        {"to the roof", {-20, 0, 0}, {-4, 8, 0}, Partial, 14.5f},
        {"into the pond", {-20, 0, 5}, {-20, 0, 20}, Complete, 15},
        {"into the forbidden pond", {-20, 0, 5}, {-20, 0, 20}, Invalid, 0, ~MaskOf(NavArea::Water)},
        {"off the yard", {9, 0, 9}, {90, 0, 0}, Invalid, 0},
        {"to nowhere", {9, 0, 9}, Vector3(std::nanf("")), Invalid, 0},
    };
    for (const Case& test : cases) {
        const NavPath path = NavMesh::CalculatePath(test.from, test.to, test.areas);
        EXPECT_EQ(path.status, test.status) << test.what;
        EXPECT_NEAR(path.Length(), test.length, 0.8f) << test.what;
    }
    // An unobstructed line needs just its two ends; crossing from tile to tile must not add
    // corners.
    EXPECT_EQ(NavMesh::CalculatePath(cases[0].from, cases[0].to).corners.size(), 2u);
}

TEST_F(Navigation, SamplesLieOnTheGroundAndOutsideWalls)
{
    LoadYard();
    EXPECT_NEAR(NavMesh::SamplePosition({10, 1, -10}, 2)->position.y, 0, 0.01f);
    // The step under z 13 starts at 12.8 and is the eighth, so its top is at 0.2 * 8 = 1.6.
    EXPECT_NEAR(NavMesh::SamplePosition({22, 2, 13}, 2)->position.y, 1.6f, 0.25f);
    // The point is inside the house, 1 m from its wall. The nearest ground is outside, beyond the
    // wall and the clearance kept from it.
    EXPECT_NEAR(NavMesh::SamplePosition({4, 0, 0}, 3)->position.x, 5.6f, 0.3f);
    EXPECT_EQ(NavMesh::SamplePosition({-20, 0, 20}, 1)->area, NavArea::Water);
    // From the middle of the house the ground is more than 5 m away, so a radius of 3 finds
    // nothing.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 3));
    // The point is 3 m past the edge and 3 m up, which is 4.2 m in a straight line. A search by
    // separate axes would wrongly accept it.
    EXPECT_FALSE(NavMesh::SamplePosition({33, 3, 0}, 4));
}

TEST_F(Navigation, ADamagedFileIsAnErrorThatNamesIt)
{
    std::string flipped = Yard();
    // One flipped bit keeps the file's size, so a check of the length alone would miss it.
    flipped[flipped.size() / 2] ^= 1;
    for (const std::string& bytes : {std::string(), Yard().substr(0, 500), flipped, std::string(99, 'x')}) {
        Mount("bad.navmesh", bytes);
        try {
            Assets::Load<NavMeshData>("bad.navmesh");
            ADD_FAILURE() << "accepted " << bytes.size() << " bytes";
        } catch (const Error& error) {
            EXPECT_TRUE(Contains(error.what(), "bad.navmesh")) << error.what();
        }
    }
}

TEST_F(Navigation, AnObstacleCarvesWhereItIsUntilItIsGone)
{
    // Turned by 45 degrees, the long side runs from about (-4.2, -19.2) to (4.2, -10.8) in x and
    // z. Of the two points probed below, (3, -12) lies on it and (-3, -12) beside it, though an
    // upright box around the bus would cover both.
    const Ref<Object> bus = Build(R"({"position": [0, 1, -15], "rotation": [0, 45, 0],
                                      "NavMeshObstacle": {"size": [2, 2, 12]}})");
    LoadYard();
    // The radius is tiny so that ground next to the hole does not count as free.
    const auto isFree = [](Vector3 point) { return NavMesh::SamplePosition(point, 0.1f).has_value(); };
    EXPECT_FALSE(isFree({3, 0, -12}));
    EXPECT_TRUE(isFree({-3, 0, -12}));
    // The straight line is 8.5 long, so more than 15 means that the path goes round an end of the
    // bus.
    EXPECT_GT(NavMesh::CalculatePath({-3, 0, -12}, {3, 0, -18}).Length(), 15);

    bus->SetPosition({15, 1, -15});
    // The hole is given a moment to follow the move, and the ground left behind must open again.
    RunSeconds(0.3);
    EXPECT_TRUE(isFree({3, 0, -12}));
    EXPECT_FALSE(isFree({15, 0, -15}));
    Destroy(bus);
    RunFrames();
    EXPECT_TRUE(isFree({15, 0, -15}));
}

TEST_F(Navigation, AnAgentMadeBeforeItsMeshWaitsAndThenWalksRoundEverything)
{
    const Ref<NavMeshAgent> agent = MakeAgent({-10, 0, 0}, true);
    agent->SetDestination({22, 3, 20});
    RunSeconds(1);
    EXPECT_TRUE(agent->PathPending());
    // An unknown distance reads as huge, so a test for arrival cannot succeed while the path is
    // pending.
    EXPECT_GT(agent->RemainingDistance(), 1000);

    LoadYard();
    RunSeconds(1);
    // Dropped between the house and the stairs once the agent is under way, so the path it already
    // has must change.
    Build(R"({"position": [12, 1, 8], "NavMeshObstacle": {"size": [2, 2, 8]}})");
    for (int frame = 0; frame < 16 * 60; ++frame) {
        const Vector3 before = agent->Position();
        RunFrames();
        // Limits each frame to 0.12 m on the plan, which catches jumps. Height is left out because
        // the stairs add to it.
        ASSERT_LT(Length(Horizontal(agent->Position() - before)), 0.12f);
        // The box is centred on the ground, where the agent's position is. The extra parentheses
        // keep the macro from splitting its argument at the commas inside the braces.
        ASSERT_FALSE((Bounds{{12, 0, 8}, {2, 2, 8}}.Contains(agent->Position())));
    }
    EXPECT_LT(Distance(agent->Position(), Vector3(22, 3, 20)), 0.15f);
    EXPECT_LT(agent->RemainingDistance(), 0.05f);
}

TEST_F(Navigation, AMovingAgentStopsShortAndOnRequest)
{
    LoadYard();
    const Ref<NavMeshAgent> agent = MakeAgent({-10, 0, -20}, true);
    agent->stoppingDistance = 3;
    // Stopping holds the agent but must not lose a destination set meanwhile.
    agent->isStopped = true;
    agent->SetDestination({10, 0, -20});
    RunSeconds(1);
    EXPECT_NEAR(agent->Position().x, -10, 0.01f);
    agent->isStopped = false;
    RunSeconds(7);
    // The destination is at 10 and the stopping distance is 3, so it halts at 7.
    EXPECT_NEAR(agent->Position().x, 7, 0.2f);
    EXPECT_LE(agent->RemainingDistance(), agent->stoppingDistance);
    EXPECT_GT(agent->GetObject().Forward().x, 0.99f);
}

TEST_F(Navigation, ASteeringAgentKeepsItsPathWhileSomethingElseMovesIt)
{
    LoadYard();
    const Ref<NavMeshAgent> agent = MakeAgent({-10, 0, 4}, false);
    ASSERT_TRUE(agent->SetPath(agent->CalculatePath({10, 0, 4})));
    RunSeconds(1);
    EXPECT_EQ(agent->Position(), Vector3(-10, 0, 4));
    // From z 4 the shorter way passes the house on its +Z side, so the first corner lies beyond
    // the wall at 5.
    EXPECT_GT(agent->SteeringTarget().z, 5);

    agent->GetObject().SetPosition({-3, 0, -9}); // shoved to the other side of the house
    for (int frame = 0; frame < 8 * 60; ++frame) {
        // The velocity is per second and a frame is a sixtieth of one.
        agent->GetObject().Translate(agent->DesiredVelocity() / 60.0f);
        RunFrames();
        ASSERT_FALSE((Bounds{{}, {10, 2, 10}}.Contains(agent->Position())));
    }
    EXPECT_LT(Distance(agent->Position(), Vector3(10, 0, 4)), 0.1f);
}

TEST_F(Navigation, SamplingAPathTellsArrivalFromBreakingOff)
{
    const Ref<Object> yard = LoadYard();
    const Ref<NavMeshAgent> agent = MakeAgent({-20, 0, 0}, false);
    agent->SetDestination({-20, 0, 20});
    // No frame has run since the destination was set, so with a mesh present the path must be
    // ready at once.
    EXPECT_NEAR(agent->SamplePathPosition(5).hit.position.z, 5, 0.1f);
    EXPECT_EQ(agent->SamplePathPosition(5).hit.area, NavArea::Walkable);
    // The path is 20 m long, so 50 gives its end, in the pond. It does get there, so it does not
    // break off.
    EXPECT_EQ(agent->SamplePathPosition(50).hit.area, NavArea::Water);
    EXPECT_FALSE(agent->SamplePathPosition(50).breaksOff);

    agent->SetDestination({-4, 8, 0});
    EXPECT_FALSE(agent->SamplePathPosition(5).breaksOff);
    // The way to the roof stops at the wall after about 14.5 m, so 5 m is still on it and 50 m
    // runs past where it breaks off.
    EXPECT_TRUE(agent->SamplePathPosition(50).breaksOff);

    Destroy(yard);
    RunSeconds(1);
    EXPECT_FALSE(agent->IsOnNavMesh());
}

} // namespace
