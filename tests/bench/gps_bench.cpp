#include "city/roads/road_map.h"
#include "navigation/gps/gps_calculator.h"
#include "platform/data/asset.h"
#include "platform/data/json.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"

#include <benchmark/benchmark.h>

namespace Game::GPS {
namespace {

/// The city's own car road graph, filed by the city's sector grid as the game files it.
Graph LoadCityRoads()
{
    Scenes::Build(ParseJson(R"({"name": "Eye", "tag": "MainCamera", "Camera": {}})"));
    Scenes::Build(ParseJson(R"({"SectorManager": {"SectorSize": 50, "SectorLineCount": 24}})"));
    const Ref<Traffic::RoadMap> roads = Assets::Load<Traffic::RoadMap>("tables/roads/cars");
    Graph graph;
    for (int i = 0; i < roads->Count(); ++i)
        graph.push_back(&roads->At(i));
    GPSCalculator::Init(graph);
    return graph;
}

/// The two road points furthest apart along the city's diagonal.
std::pair<Vector3, Vector3> OppositeCorners(const Graph& graph)
{
    const auto byDiagonal = [](const RoadMapPoint* a, const RoadMapPoint* b) {
        return a->Point.x + a->Point.z < b->Point.x + b->Point.z;
    };
    const auto [low, high] = std::ranges::minmax_element(graph, byDiagonal);
    return {(*low)->Point, (*high)->Point};
}

/// A route from one corner of the city to the other, as the GPS line asks for it when its goal moves: both ends moved
/// onto the roads beside them, and the whole search run again. The budget is 1 ms.
void RouteAcrossTheCity(benchmark::State& state)
{
    const Graph graph = LoadCityRoads();
    if (graph.size() < 100) {
        state.SkipWithError("the city's road map did not load");
        return;
    }
    auto [from, to] = OppositeCorners(graph);
    state.SetLabel(fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.z, to.x, to.z));
    AlgorithmDijkstra algorithm;
    algorithm.Init(graph, false);
    std::size_t nodes = 0;
    for (auto _ : state) {
        // Swapping the ends each time gives a new goal node, so the labels are worked out afresh.
        const Positions route = GPSCalculator::CalculateAdvancedPath(from, to, algorithm);
        if (!route) {
            state.SkipWithError("no route across the city");
            return;
        }
        nodes = route->size();
        std::swap(from, to);
    }
    state.counters["road points"] = static_cast<double>(graph.size());
    state.counters["route points"] = static_cast<double>(nodes);
    GPSCalculator::Reset();
    Frame::Reset();
}
BENCHMARK(RouteAcrossTheCity)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Game::GPS
