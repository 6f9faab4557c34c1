/*
 * Times navigation on a generated town: loading the mesh, finding paths, carving a hole for an
 * obstacle, and moving thirty agents. Each benchmark loads the town before its timed loop, so the
 * bake, done once and then reused, never falls inside a measurement. Each ends by resetting the
 * scene.
 */
#include "platform/data/content_files.h"
#include "platform/data/json.h"
#include "platform/navmesh/navmesh.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/navmesh/navmesh_obstacle.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "tests/support/nav_ground.h"

#include <benchmark/benchmark.h>

namespace Platform {
namespace {

// Counted along one side, so the town has 64 blocks.
constexpr int blocks = 8;
constexpr float blockSize = 100;

/// A town 800 m square: raised blocks with four houses each, and lamp posts along the kerbs.
std::string BakeTown()
{
    NavGround ground;
    ground.AddFloor({}, Vector3(1, 0, 1) * (blocks * blockSize), NavArea::Road);
    for (int block = 0; block < blocks * blocks; ++block) {
        // The remainder gives the column and the whole division the row: block 10 is in column 2,
        // row 1, with its corner at (200, 0, 100).
        const Vector3 corner = Vector3(block % blocks, 0, block / blocks) * blockSize;
        // Set in by 8 m on each side, which leaves roads 16 m wide centred on the multiples of
        // 100.
        ground.AddBlock(corner + Vector3(8, 0, 8), corner + Vector3(92, 0.15f, 92));
        // Houses are 34 m square and span 13 to 47 and 53 to 87, with a lane 6 m wide between them
        // and a pavement of 5 m around.
        for (const Vector3& lot : {Vector3(13, 0, 13), Vector3(53, 0, 13), Vector3(13, 0, 53), Vector3(53, 0, 53)})
            ground.AddBlock(corner + lot, corner + lot + Vector3(34, 30, 34));
        // Runs through 15, 33, 51, 69 and 87, so a block gets five posts on each of two sides.
        for (float along = 15; along < 90; along += 18)
            for (const Vector3& post : {Vector3(9, 0, along), Vector3(along, 0, 9)})
                ground.AddBlock(corner + post, corner + post + Vector3(0.3f, 6, 0.3f));
    }
    return ground.Bake();
}

Ref<Object> LoadTown()
{
    // A local static is initialised on the first call only; later calls mount the same bytes.
    static const std::string file = BakeTown();
    ContentFiles::Mount("town.navmesh", file);
    return Scenes::Build(ParseJson(R"({"NavMeshSurface": {"mesh": "@town.navmesh"}})"));
}

void NavMeshLoad(benchmark::State& state)
{
    LoadTown();
    for (auto _ : state) {
        // The reset is timed along with the load.
        Frame::Reset();
        LoadTown();
    }
    Frame::Reset();
}

void NavMeshPath(benchmark::State& state, Vector3 goal)
{
    LoadTown();
    NavPath path;
    // The start is the middle of a crossroads, where four blocks meet.
    for (auto _ : state)
        path = NavMesh::CalculatePath({100, 0, 100}, goal);
    // The label gives the status and length of the last path, so a change in the result shows
    // beside the time.
    state.SetLabel(fmt::format("{}, {:.0f} m", EnumName(path.status), path.Length()));
    Frame::Reset();
}

void NavMeshCarve(benchmark::State& state)
{
    LoadTown();
    const auto car = Scenes::Build(ParseJson(R"({"position": [100, 1, 100], "NavMeshObstacle": {"size": [2, 2, 5]}})"));
    for (auto _ : state) {
        car->SetActive(false);
        car->SetActive(true);
        // Asking at the car's own spot brings any carving that is put off until the mesh is read
        // into the timing.
        benchmark::DoNotOptimize(NavMesh::SamplePosition({100, 0, 100}, 5));
    }
    Frame::Reset();
}

void NavMeshThirtyAgents(benchmark::State& state)
{
    LoadTown();
    std::vector<Ref<NavMeshAgent>> agents;
    for (int i = 0; i < 30; ++i) {
        agents.push_back(Object::Create("Agent")->AddComponent<NavMeshAgent>());
        // The agents start in a line along the road at x = 400, 3 m apart, from z = 350 to 437.
        agents.back()->GetObject().SetPosition({400, 0, 350 + 3 * i});
        agents.back()->movesObject = true;
    }
    RandomGenerator random;
    int arrivals = 0;
    for (auto _ : state) {
        for (const Ref<NavMeshAgent>& agent : agents) {
            if (agent->RemainingDistance() < 0.1f) {
                // With z on multiples of 50, goals fall on a road or in the lane between houses
                // and not inside a house, whatever x is.
                agent->SetDestination({random.Range(300.0f, 500.0f), 0, 50.0f * random.Range(6, 11)});
                // Counts the destinations handed out.
                ++arrivals;
            }
        }
        Frame::Run(1.0 / 60);
    }
    state.counters["arrivals"] = arrivals;
    Frame::Reset();
}

BENCHMARK(NavMeshLoad)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NavMeshPath, nearby, Vector3(112, 0, 135))->Unit(benchmark::kMillisecond);
// Within its block this point is at (20, 20), inside the first house, and 30 is that house's
// height.
BENCHMARK_CAPTURE(NavMeshPath, toANearbyRoof, Vector3(120, 30, 120))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NavMeshPath, acrossTown, Vector3(750, 0, 700))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NavMeshPath, toAFarRoof, Vector3(320, 30, 320))->Unit(benchmark::kMillisecond);
BENCHMARK(NavMeshCarve)->Unit(benchmark::kMillisecond);
BENCHMARK(NavMeshThirtyAgents)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Platform
