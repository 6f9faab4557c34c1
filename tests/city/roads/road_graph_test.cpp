/*
 * Follows a road network from hand-linked nodes to the lanes that movers drive in. Nodes are cured
 * and baked into a list of points whose links are indices into that list, and RoadLanes then works
 * out lane positions, bends and routes from such points. The baking tests go through Bake, while
 * the lane tests write their map directly with MapOf and so skip curing. The last test drives the
 * authoring tools that link nodes, unlink them and take them back.
 */
#include "city/roads/road_authoring.h"
#include "city/roads/road_lanes.h"
#include "city/roads/road_map_preprocessor.h"
#include "tests/support/scene_test.h"

namespace Game::Traffic {
namespace {

class RoadGraphTest : public SceneTest {
protected:
    // Every node made here also goes into `nodes`, the list that Bake works on, so the order of
    // the calls decides the order of the baked points.
    Ref<Node> AddNode(Vector3 position, int lines = 1)
    {
        Ref<Node> node = Make<Node>("Node");
        node->GetObject().SetPosition(position);
        node->LineCount = lines;
        nodes.push_back(node);
        return node;
    }

    // The link goes one way only; the way back is left for curing to add.
    static void Link(const Ref<Node>& from, const Ref<Node>& to, float width = 0)
    {
        from->NodeLinks.push_back({to, width});
    }

    /// A map of points at the given places, each linked to the listed neighbours with a spacer of 1.
    static Ref<RoadMap> MapOf(const std::vector<std::pair<Vector3, std::vector<int>>>& layout, int lines = 1)
    {
        Ref<RoadMap> map = Assets::Create<RoadMap>();
        for (const auto& [position, neighbours] : layout) {
            RoadMapPoint point{.Point = position, .LineCount = lines};
            for (const int neighbour : neighbours)
                point.links.push_back({neighbour, 1});
            map->Add(point);
        }
        return map;
    }

    std::vector<RoadMapPoint> Bake()
    {
        // Curing changes the nodes in place and has to run first, since the baked links are copied
        // from nodes that by then are linked both ways and no longer point at themselves.
        RoadMapPreprocessor::CureNodes(nodes);
        return Make<RoadMapPreprocessor>()->PrebuildRoadPoints(nodes);
    }

    std::vector<Ref<Node>> nodes;
};

TEST_F(RoadGraphTest, LongSegmentsAreSplitEvenly)
{
    // Distance and expected number of points, both ends included. A road of 120 becomes three
    // pieces of 40 and one of 100 three pieces of 33.3, while 50 and 49 stay whole.
    const std::pair<float, std::size_t> cases[] = {{120, 4}, {100, 4}, {50, 2}, {49, 2}};
    for (const auto& [distance, count] : cases) {
        // Without this the nodes of the previous distance would be baked again and spoil the
        // count.
        nodes.clear();
        const Ref<Node> a = AddNode({0, 0, 0});
        const Ref<Node> b = AddNode({0, 0, distance});
        a->SpeedLimit = 40;
        Link(a, b, 2);
        const std::vector<RoadMapPoint> baked = Bake();
        ASSERT_EQ(baked.size(), count) << distance;
        // Every point is linked both ways, and the inserted ones have no limit.
        for (std::size_t i = 0; i < baked.size(); ++i)
            for (const RoadMapLink& link : baked[i].links) {
                const auto& back = baked[link.index].links;
                EXPECT_TRUE(std::ranges::any_of(back, [&](const RoadMapLink& l) { return l.index == int(i); }));
                EXPECT_FLOAT_EQ(link.SpacerLineWidth, 2);
            }
        EXPECT_EQ(baked[0].SpeedLimit, 40);
        if (count > 2) {
            // The two authored nodes keep indices 0 and 1 and the inserted points follow, so index
            // 2 is the first point after `a`. For 120 it lies at 120 / 3 = 40.
            EXPECT_EQ(baked[2].SpeedLimit, RoadMapPoint::NoSpeedLimit);
            EXPECT_NEAR(baked[2].Point.z, distance / float(count - 1), 1e-3f) << distance;
        }
    }
}

TEST_F(RoadGraphTest, CuringDropsSelfLinksAndAddsTheWayBack)
{
    const Ref<Node> lonely = AddNode({0, 0, 0});
    Link(lonely, lonely);
    const Ref<Node> a = AddNode({10, 0, 0});
    const Ref<Node> b = AddNode({20, 0, 0});
    Link(a, b, 1.5f);
    const std::vector<RoadMapPoint> baked = Bake();
    EXPECT_TRUE(lonely->NodeLinks.empty());
    ASSERT_EQ(b->NodeLinks.size(), 1u);
    EXPECT_FLOAT_EQ(b->GetSpaceLineWidthToNode(*a), 1.5f);
    // The lonely node has no link left after curing and is not baked, so index 0 is now `a`, and
    // the 10 metres to `b` are too short to split.
    ASSERT_EQ(baked.size(), 2u);
    EXPECT_EQ(baked[0].Point, Vector3(10, 0, 0));
    EXPECT_EQ(baked[0].SpeedLimit, RoadMapPoint::NoSpeedLimit);
}

TEST_F(RoadGraphTest, LanesLieOnTheRightAndWidenOnBends)
{
    RoadLanes lanes;
    // 0 - 1 - 2 runs along +z; 3 turns a right angle at 4; 5 is a junction.
    const Ref<RoadMap> map = MapOf({{{0, 0, 0}, {1}},
                                    {{0, 0, 30}, {0, 2}},
                                    {{0, 0, 60}, {1}},
                                    {{0, 0, 0}, {4}},
                                    {{0, 0, 30}, {3, 5}},
                                    {{30, 0, 30}, {4, 0, 2}}});
    Vector3 start;
    Vector3 end;
    lanes.CalcTargetPoint(*map, map->At(0), map->At(1), 2, start, end);
    // Heading along +z, the right-hand side is +x. Lane 2 lies past the spacer of 1, a whole lane
    // of 3 and half a lane of 1.5, which makes 5.5; the points are also raised by 0.5. The lane is
    // worked out as asked, although these points have only one.
    EXPECT_NEAR(Distance(start, {5.5f, 0.5f, 0}), 0, 1e-4f);
    EXPECT_NEAR(Distance(end, {5.5f, 0.5f, 30}), 0, 1e-4f);
    // Here the way leads back along -z, so the right-hand side is -x and the offset comes out
    // negative. Unlike the lane points, this one is not raised.
    lanes.CalcTargetSidewalkPoint(*map, map->At(1), map->At(0), 1, start, end);
    EXPECT_NEAR(Distance(end, {-1.15f, 0, 0}), 0, 1e-4f);

    float radius = 0;
    // Of the two roads that meet at 4, one gives a normal of -x and the other +z, so their sum
    // points along the diagonal. On a right angle an offset along that diagonal must be longer by
    // the square root of 2 to keep the same distance from both roads.
    const Vector3 bend = RoadLanes::LineNormal(*map, map->At(4), map->At(3), radius);
    EXPECT_NEAR(radius, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(Distance(bend, Normalized(Vector3(-1, 0, 1))), 0, 1e-4f);
    // Point 5 counts as a junction by its own three links, even though 0 and 2 have none back to
    // it, and there the factor stays 1.
    RoadLanes::LineNormal(*map, map->At(5), map->At(4), radius);
    EXPECT_EQ(radius, 1);

    // Only a junction pulls a lane back.
    EXPECT_EQ(RoadLanes::CrossRoadShift(map->At(1), {0, 0, 1}, 3), Vector3());
    EXPECT_EQ(RoadLanes::CrossRoadShift(map->At(5), {0, 0, 1}, 3), Vector3(0, 0, 3));
}

TEST_F(RoadGraphTest, MoversTurnBackOnlyAtDeadEndsAndKeepTheirLaneOnStraights)
{
    const Ref<RoadMap> map = MapOf({{{0, 0, 0}, {1}}, {{0, 0, 30}, {0, 2}}, {{0, 0, 60}, {1}}}, 2);
    // The last point is narrower than the rest, so a mover in lane 2 has to end up in lane 1 on
    // the way to it.
    map->At(2).LineCount = 1;
    // Repeated so that a choice that comes out right only some of the time would still be caught.
    for (int i = 0; i < 20; ++i) {
        const RoadMapPoint* from = &map->At(0);
        const RoadMapPoint* to = &map->At(1);
        int line = 2;
        RoadLanes::GetNextRoute(*map, from, to, line);
        EXPECT_EQ(to, &map->At(2));
        EXPECT_EQ(line, 1);
        // `to` and `line` were updated in place, so this call goes on from the dead end, where the
        // only link leads back.
        RoadLanes::GetNextRoute(*map, from, to, line);
        EXPECT_EQ(to, &map->At(1));
    }
    EXPECT_EQ(RoadLanes::FindClosestPointFullSearch(nullptr, {}), nullptr);
    // A place at z = 40 is 10 away from point 1 and 20 from point 2.
    EXPECT_EQ(RoadLanes::FindClosestPointFullSearch(map.Get(), {0, 0, 40}), &map->At(1));
}

TEST_F(RoadGraphTest, NodesCanBeLinkedAndTakenBackByHand)
{
    const Ref<TrafficNodeClick> click = Make<TrafficNodeClick>();
    const Ref<Node> a = AddNode({0, 0, 0});
    const Ref<Node> b = AddNode({0, 0, 10});
    click->sourceNode = a;
    click->CreateLink();
    EXPECT_TRUE(a->NodeLinks.empty()); // nothing happens without both ends
    click->linkedNode = b;
    click->CreateLink();
    ASSERT_EQ(a->GetLinkedNodesList(), std::vector<Ref<Node>>{b});
    EXPECT_TRUE(Logged("New link added in: Node to: Node"));
    // A link that was made clears the source, which is why it must be set again before the
    // deletion below.
    EXPECT_FALSE(click->sourceNode);

    click->sourceNode = a;
    click->DeleteLink();
    // The second call finds no link left and only logs that.
    click->DeleteLink();
    EXPECT_TRUE(a->NodeLinks.empty());
    EXPECT_TRUE(Logged("Node don't have links."));

    const Ref<Object> cars = Build(R"({"name": "VehicleNodes", "children": [
        {"name": "First", "Node": {}}, {"name": "Second", "Node": {"NodeLinks": [{"Link": "../First"}]}}]})");
    const Ref<TrafficPointClick> laying = Make<TrafficPointClick>();
    laying->tmpArray = {cars->Find("First"), cars->Find("Second")};
    laying->ClearLastLinks();
    EXPECT_TRUE(cars->Find("Second")->GetComponent<Node>()->NodeLinks.empty());
    // Takes back the object laid last, so that the one before it becomes the current node. The
    // frames run next let the removal take effect before the scene is searched.
    laying->CtrlZ();
    RunFrames();
    EXPECT_EQ(laying->CarsNode, cars->Find("First")->GetComponent<Node>());
    EXPECT_FALSE(cars->Find("Second"));
}

} // namespace
} // namespace Game::Traffic
