#include "city/roads/road_map.h"
#include "core/sectors/sector_manager.h"
#include "navigation/gps/binary_min_heap.h"
#include "navigation/gps/gps_calculator.h"
#include "navigation/gps/gps_manager.h"
#include "tests/support/game_test.h"

#include <cmath>

namespace Game::GPS {
namespace {

using Traffic::RoadMap;
using Traffic::RoadMapLink;

/// A grid of 4 x 4 sectors of 50 units, from -100 to 100, and a road graph built of points and two-way links.
class GPSTest : public GameTest {
protected:
    GPSTest()
    {
        Build(R"({"name": "Eye", "tag": "MainCamera", "Camera": {}})");
        Build(R"({"name": "Sectors", "SectorManager": {"SectorSize": 50, "SectorLineCount": 4}})");
        map = Assets::Create<RoadMap>();
    }

    ~GPSTest() override { GPSCalculator::Reset(); }

    int Point(Vector3 at)
    {
        map->Add({.Point = at});
        return map->Count() - 1;
    }

    void Link(int a, int b)
    {
        (*map)[a].links.push_back({.index = b});
        (*map)[b].links.push_back({.index = a});
    }

    /// Files the points by sector and gives them to the calculator.
    void Index()
    {
        Graph graph;
        for (int i = 0; i < map->Count(); ++i)
            graph.push_back(&(*map)[i]);
        GPSCalculator::Init(graph);
    }

    RoadMapPoint* At(int index) { return &(*map)[index]; }

    Ref<RoadMap> map;
};

TEST_F(GPSTest, TheRingSearchTakesTheNearestRingThatHoldsAPointAndTheFirstOfEqualOnes)
{
    // Sector (0, 0) is empty; ring 1 around it holds two points as near as each other and one farther.
    const int upper = Point({-75, 0, -25}); // row 1, met first in ring order (lower row is outside)
    const int right = Point({-25, 0, -75}); // column 1, met later
    const int farther = Point({90, 0, 90}); // far ring
    Index();
    EXPECT_EQ(GPSCalculator::GetNearestNodeBySectors({-75, 0, -75}), At(upper));
    EXPECT_NE(GPSCalculator::GetNearestNodeBySectors({-75, 0, -75}), At(right));
    EXPECT_EQ(GPSCalculator::GetNearestNodeBySectors({95, 0, 95}), At(farther));
    // Outside the grid the search goes round column -1 of row 0 and still finds the nearest point of the grid.
    EXPECT_EQ(GPSCalculator::GetNearestNodeBySectors({-300, 0, -300}), At(upper));
}

TEST_F(GPSTest, AGraphWithoutPointsGivesNoNode)
{
    Index();
    EXPECT_EQ(GPSCalculator::GetNearestNodeBySectors({10, 0, 10}), nullptr);
    EXPECT_EQ(GPSCalculator::GetNearestNodeGivenRoads({10, 0, 10}), nullptr);
}

TEST_F(GPSTest, TheShortestRouteRunsFromThePlayerToTheGoalAndIsSearchedOnlyForANewGoal)
{
    // A square with a long way round: 0-1-2 is 60 long, 0-3-2 is 120.
    const int a = Point({0, 0, 0});
    const int b = Point({30, 0, 0});
    const int c = Point({60, 0, 0});
    const int d = Point({30, 0, 60});
    Link(a, b);
    Link(b, c);
    Link(a, d);
    Link(d, c);
    Index();
    AlgorithmDijkstra search;
    search.Init(GPSCalculator::RoadMapPoints, false);
    const std::optional<NodeRoute>& route = search.GetPath(At(a), At(c));
    ASSERT_TRUE(route);
    EXPECT_EQ(*route, (NodeRoute{At(a), At(b), At(c)}));
    EXPECT_FLOAT_EQ(At(a)->DijkstraDistUser, 60);
    EXPECT_EQ(&search.GetPath(At(a), At(c)), &route);
    // Another start on the same goal only walks the chain again: the distances stay as they were.
    At(d)->DijkstraDistUser = 1234;
    ASSERT_TRUE(search.GetPath(At(d), At(c)));
    EXPECT_EQ(At(d)->DijkstraDistUser, 1234);
    // The quest's search writes its own fields.
    EXPECT_EQ(At(a)->DijkstraDistQwest, 0);
}

TEST_F(GPSTest, AnUnreachableGoalGivesNoRouteAndNoError)
{
    const int a = Point({0, 0, 0});
    const int b = Point({30, 0, 0});
    const int island = Point({-80, 0, 80});
    const int shore = Point({-60, 0, 80});
    Link(a, b);
    Link(island, shore);
    Index();
    AlgorithmDijkstra search;
    search.Init(GPSCalculator::RoadMapPoints, true);
    EXPECT_FALSE(search.GetPath(At(a), At(island)));
    EXPECT_FALSE(GPSCalculator::CalculateAdvancedPath({1, 0, 2}, {-70, 0, 85}, search));
}

TEST_F(GPSTest, PointsAtOnePlaceStepByTheLeastDifference)
{
    const int a = Point({0, 0, 0});
    const int twin = Point({0, 0, 0});
    const int b = Point({20, 0, 0});
    Link(a, twin);
    Link(twin, b);
    Index();
    AlgorithmDijkstra search;
    search.Init(GPSCalculator::RoadMapPoints, false);
    ASSERT_TRUE(search.GetPath(At(a), At(b)));
    EXPECT_NEAR(At(a)->DijkstraDistUser - At(twin)->DijkstraDistUser, AlgorithmDijkstra::MinDifference, 1e-6);
}

TEST_F(GPSTest, TheAdvancedRouteEndsOnTheRoadsBesideThePlayerAndTheTarget)
{
    // A street along x with a side street up from its middle.
    const int west = Point({-60, 0, 0});
    const int middle = Point({0, 0, 0});
    const int east = Point({60, 0, 0});
    const int north = Point({0, 0, 60});
    Link(west, middle);
    Link(middle, east);
    Link(middle, north);
    Index();
    AlgorithmDijkstra search;
    search.Init(GPSCalculator::RoadMapPoints, false);

    // The player stands beside the west street, the target beside the side street: both ends move onto the roads
    // at the feet of the perpendiculars.
    const Positions route = GPSCalculator::CalculateAdvancedPath({-40, 0, 5}, {4, 0, 45}, search);
    ASSERT_TRUE(route);
    const std::vector<Vector3>& p = *route;
    EXPECT_NEAR(Distance(p.front(), {0, 0, 45}), 0, 1e-3);
    EXPECT_NEAR(Distance(p.back(), {-40, 0, 0}), 0, 1e-3);
    for (const Vector3& at : p)
        EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.z));

    // Both beside the same street between the same two points: the route runs between the two feet.
    const Positions along = GPSCalculator::CalculateAdvancedPath({10, 0, 3}, {50, 0, -3}, search);
    ASSERT_TRUE(along);
    EXPECT_NEAR(Distance(along->front(), {50, 0, 0}), 0, 1e-3);
    EXPECT_NEAR(Distance(along->back(), {10, 0, 0}), 0, 1e-3);
}

TEST_F(GPSTest, GeometryStaysFiniteOnLinksOfNoLength)
{
    EXPECT_FLOAT_EQ(GPSCalculator::DistanceBetweenPointAndLine({3, 0, 4}, {0, 0, 0}, {0, 0, 0}), 5);
    const int a = Point({0, 0, 0});
    const int twin = Point({0, 0, 0});
    Link(a, twin);
    Index();
    RoadMapPoint* other = nullptr;
    // Right on the road the square under the root can round below zero.
    const Vector3 foot = GPSCalculator::CalculateNearestPointOfRoad({1e-4f, 0, 0}, *At(a), other);
    EXPECT_FALSE(std::isnan(foot.x));
}

TEST_F(GPSTest, TheNearestRoadSegmentGivesItsNearerEnd)
{
    const int a = Point({-40, 0, -10});
    const int b = Point({40, 0, -10});
    const int c = Point({-40, 0, 40});
    Link(a, b);
    Link(a, c);
    Index();
    // Next to the a-b street, nearer to b; c is the nearest point of all but its street is farther.
    EXPECT_EQ(GPSCalculator::GetNearestNodeGivenRoads({20, 0, -8}), At(b));
    EXPECT_EQ(GPSCalculator::GetNearestNodeGivenRoads({-38, 0, 30}), At(c));
}

struct Number {
    int value = 0;
    int CompareTo(const Number& other) const { return value - other.value; }
};

TEST(BinaryMinHeapTest, ExtractsInOrderAndGrowsByWholeLevels)
{
    BinaryMinHeap<Number> heap;
    EXPECT_EQ(heap.Capacity(), 15);
    for (int value : {9, 3, 14, 1, 7, 12, 5, 0, 11, 2, 8, 13, 4, 10, 6, 15})
        heap.AddItem({value});
    EXPECT_EQ(heap.Capacity(), 31);
    EXPECT_EQ(heap.GetRootItem().value, 0);
    for (int expected = 0; expected <= 15; ++expected)
        EXPECT_EQ(heap.ExtractRootItem().value, expected);
    EXPECT_THROW(heap.ExtractRootItem(), Platform::Error);
    heap.BuildHeap({{5}, {2}, {8}, {1}});
    EXPECT_EQ(heap.Count(), 4);
    EXPECT_EQ(heap.ExtractRootItem().value, 1);
}

class GPSRibbonTest : public GameTest {};

TEST_F(GPSRibbonTest, ALongRouteGrowsTheBuffersAndAShortOneIsRefused)
{
    const Ref<AdvancedGPSRenderer> ribbon =
        Build<AdvancedGPSRenderer>(R"({"name": "Route", "MeshRenderer": {}, "AdvancedGPSRenderer": {"Width": 4}})");
    RunFrames();
    EXPECT_EQ(ribbon->VertexBufferSize(), 120u);
    EXPECT_EQ(ribbon->IndexBufferSize(), 354u);
    std::vector<Vector3> route;
    for (int i = 0; i < 61; ++i)
        route.push_back({static_cast<float>(i) * 10, 0, 0});
    ribbon->SetPositions(route);
    EXPECT_EQ(ribbon->VertexBufferSize(), 2u * 61 + 20);
    EXPECT_EQ(ribbon->IndexBufferSize(), 6u * 61 + 48);
    // A straight run along x: the two sides lie 2 to the left and right, all at the height Y.
    EXPECT_EQ(ribbon->Vertices()[20], Vector3(100, -1, 2));
    EXPECT_EQ(ribbon->Vertices()[21], Vector3(100, -1, -2));
    EXPECT_TRUE(ribbon->Shown());

    ribbon->SetPositions(std::vector<Vector3>{{0, 0, 0}});
    EXPECT_TRUE(TakeError("Less than two positions"));
    ribbon->SetPositions(std::nullopt);
    EXPECT_FALSE(ribbon->Shown());
}

} // namespace
} // namespace Game::GPS
