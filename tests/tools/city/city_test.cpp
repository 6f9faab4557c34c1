// The generated city, loaded as the game loads it.
#include "city/roads/road_map.h"
#include "platform/navmesh/navmesh.h"
#include "platform/physics/physics.h"
#include "platform/scene/places.h"
#include "tests/support/scene_test.h"
#include "tools/content/city/atlas.h"
#include "tools/content/city/plan.h"
#include "tools/content/city/tile.h"

#include <deque>

using namespace Platform;
using Game::Traffic::RoadMap;

namespace Content::City {
namespace {

/// How many points of the map can be reached from its first.
int Reachable(const RoadMap& map)
{
    // Breadth-first search from point 0. A point is marked as seen when it is queued, not when it
    // is taken out, so one that several links lead to enters the queue once and the count cannot
    // exceed map.Count(). The map must hold at least one point, as point 0 is marked before
    // anything is checked.
    std::vector<bool> seen(map.Count());
    std::deque<int> next{0};
    seen[0] = true;
    int count = 0;
    while (!next.empty()) {
        const int point = next.front();
        next.pop_front();
        ++count;
        for (const auto& link : map[point].links)
            if (!seen.at(link.index)) {
                seen[link.index] = true;
                next.push_back(link.index);
            }
    }
    return count;
}

class CityTest : public SceneTest {};

TEST(CityGround, TheTextureRunsOnAcrossEveryJoinOfOneSurface)
{
    // Of the pairs of edges that SharedEdges finds, those between different surfaces are passed
    // over, as the two sides then take their picture from different bands.
    const std::vector<GroundPiece>& ground = TheCity().ground;
    int joins = 0;
    for (const auto& [one, other] : SharedEdges(ground)) {
        const GroundPiece &mine = ground[one.piece], &theirs = ground[other.piece];
        if (mine.surface != theirs.surface)
            continue;
        ++joins;
        // The two pieces run along their common edge in opposite directions, so the start of one
        // is the end of the other. With edge 1 here and edge 3 there, corner 1 meets corner (3 +
        // 1) % 4 = 0, and corner 2 meets corner 3.
        const Band band = GroundBand(mine.surface);
        // The same point of the picture at both ends, along the band's repeat and across it.
        for (const auto& [i, j] :
             {std::pair{one.index, (other.index + 1) % 4}, std::pair{(one.index + 1) % 4, other.index}}) {
            const Vector2 a = band.At(mine.uv[i].x, mine.uv[i].y), b = band.At(theirs.uv[j].x, theirs.uv[j].y);
            // Bands repeat both ways, so one edge of a band meets the other as well as itself.
            const float across = (a.y - b.y) / (band.top - band.bottom);
            // The remainder is the distance to the nearest whole repeat, since a shift by whole
            // repeats does not show. A difference of 2.9995 leaves -0.0005 and passes; one of 2.5
            // leaves half a picture and fails.
            EXPECT_NEAR(std::remainder(a.x - b.x, 1.0f), 0, 0.001f) << fmt::format("{}", mine.corners[i]);
            EXPECT_NEAR(std::remainder(across, 1.0f), 0, 0.001f) << fmt::format("{}", mine.corners[i]);
        }
    }
    // Without this the test would also pass if no edges were found at all.
    EXPECT_GT(joins, 500);
}

TEST(CityGround, NoSideStandsBetweenTwoPiecesThatMeetLevel)
{
    // Back to back under the surface, such sides flicker through it along the join as a bright line.
    const std::vector<GroundPiece>& ground = TheCity().ground;
    const auto shared = SharedEdges(ground);
    ASSERT_GT(shared.size(), 500u);
    for (const auto& [one, other] : shared)
        for (const GroundEdge& edge : {one, other}) {
            const GroundPiece& piece = ground[edge.piece];
            const Vector3 a = piece.corners[edge.index], b = piece.corners[(edge.index + 1) % 4];
            const Mesh mesh = GroundMesh(piece);
            // A side along this edge has an upright face, so its normal is nearly horizontal. It
            // is recognised by two opposite corners: a vertex at the bottom under a, and one with
            // the same normal at the top at b. Asking for the same normal keeps out the side of
            // the neighbouring edge, which shares only one of these corners.
            const bool side = std::ranges::any_of(mesh.vertices, [&](const Vertex& v) {
                return std::abs(v.normal.y) < 0.5f && Distance(v.position, Vector3(a.x, piece.bottom, a.z)) < 0.001f &&
                       std::ranges::any_of(mesh.vertices, [&](const Vertex& w) {
                           return w.normal == v.normal && Distance(w.position, b) < 0.001f;
                       });
            });
            EXPECT_FALSE(side) << fmt::format("{} to {}", a, b);
        }
}

TEST_F(CityTest, EveryPointOfTheRoadsCanBeReachedFromEveryOther)
{
    for (const char* name : {"tables/roads/cars", "tables/roads/pedestrians"}) {
        SCOPED_TRACE(name);
        const Ref<RoadMap> map = Assets::Load<RoadMap>(name);
        // This also keeps an empty map from reaching Reachable, which starts from point 0.
        ASSERT_GT(map->Count(), 100);
        // Links run both ways and are never longer than the bake leaves them, so reaching all from one is enough.
        for (int i = 0; i < map->Count(); ++i)
            for (const auto& link : (*map)[i].links) {
                const auto& back = (*map)[link.index].links;
                EXPECT_TRUE(std::ranges::any_of(back, [i](const auto& l) { return l.index == i; })) << i;
                EXPECT_LE(Distance((*map)[i].Point, (*map)[link.index].Point), 50.01f) << i;
            }
        EXPECT_EQ(Reachable(*map), map->Count());
    }
}

TEST_F(CityTest, EverySectorThatARoadCrossesHasSomewhereToWalk)
{
    // A walker looks for its next point in its own sector only.
    const auto sector = [](Vector3 p) {
        // Sectors are squares of 50. A point 120 from the low edge in x and 70 in z lies in column
        // 2, row 1, and gets 201. The numbers stay distinct as long as there are fewer than 100
        // rows.
        return static_cast<int>((p.x + gridHalf) / 50) * 100 + static_cast<int>((p.z + gridHalf) / 50);
    };
    std::set<int> walkable;
    for (const auto& point : *Assets::Load<RoadMap>("tables/roads/pedestrians"))
        walkable.insert(sector(point.Point));
    for (const auto& point : *Assets::Load<RoadMap>("tables/roads/cars"))
        EXPECT_TRUE(walkable.contains(sector(point.Point))) << fmt::format("{}", point.Point);
}

TEST_F(CityTest, TheCarMapHasEveryKindOfRoad)
{
    const Ref<RoadMap> map = Assets::Load<RoadMap>("tables/roads/cars");
    std::map<std::size_t, int> byLinks;
    std::set<int> lanes;
    bool limited = false;
    for (const auto& point : *map) {
        // Points are counted by how many links they have. A number of links that does not occur
        // reads as 0 below, so a missing kind of road fails its check.
        ++byLinks[point.links.size()];
        lanes.insert(point.LineCount);
        limited |= point.SpeedLimit < 100;
    }
    EXPECT_GE(byLinks[1], 2);  // dead ends
    EXPECT_GE(byLinks[3], 10); // T-junctions
    EXPECT_GE(byLinks[4], 25); // crossings
    // The whole set is compared, so both one and two lanes must occur and no other number may.
    EXPECT_EQ(lanes, (std::set<int>{1, 2}));
    EXPECT_TRUE(limited);
}

TEST_F(CityTest, EveryPlaceOnLandHasGroundAndNavigationMeshUnderIt)
{
    Build(R"({"template": "templates/city/city"})");
    const LayerMask ground = LayerMask::Of({"Terrain"});
    for (const auto& [name, place] : TheCity().places) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Places::Find(name));
        if (!place.onLand)
            continue;
        // The ray runs from 2 above the place to 2 below it, so ground that is clearly off is
        // still found and the next check can report by how much.
        const auto hit = Physics::Raycast({place.position + Vector3(0, 2, 0), Axis::down}, 4, ground);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, place.position.y, 0.05f);
        const auto mesh = NavMesh::SamplePosition(place.position, 1);
        ASSERT_TRUE(mesh);
        EXPECT_LT(Distance(mesh->position, place.position), 0.6f);
        if (name.starts_with("Metro")) {
            // Its stairs lead down to a landing, and people can walk there.
            const auto landing = NavMesh::SamplePosition(place.position + Vector3(0, -3, 11), 1);
            ASSERT_TRUE(landing);
            // The search reaches 1 around its point, so the height is checked to be sure that it
            // found the landing and not the street. The complete path then shows that the stairs
            // join the two.
            EXPECT_LT(landing->position.y, place.position.y - 2);
            EXPECT_EQ(NavMesh::CalculatePath(place.position, landing->position).status, NavPathStatus::Complete);
        }
    }
}

TEST_F(CityTest, TheSeaIsDeepOffTheQuaysAndShallowOffTheBeach)
{
    Build(R"({"template": "templates/city/city"})");
    const auto bed = [](Vector2 at) {
        // The ray tests the Terrain layer alone, so it goes through the water and stops at the
        // bed.
        const auto hit = Physics::Raycast({{at.x, 5, at.y}, Axis::down}, 100, LayerMask::Of({"Terrain"}));
        return hit ? hit->point.y : -1000.0f;
    };
    const auto inWater = [](Vector2 at, float y) {
        return !Physics::OverlapSphere({at.x, y, at.y}, 0.1f, LayerMask::Of({"Water"})).empty();
    };
    EXPECT_LT(bed({420, 0}), seaLevel - 16);
    EXPECT_LT(bed({0, 430}), seaLevel - 16);
    const float shallow = bed({0, -350});
    EXPECT_LT(shallow, seaLevel);
    EXPECT_GT(shallow, seaLevel - 1.6f);
    EXPECT_TRUE(inWater({420, 0}, seaLevel - 1));
    // The same spot is probed 0.2 under and 0.2 over the surface. The sphere's radius of 0.1
    // leaves it clear of the surface both times.
    EXPECT_TRUE(inWater({0, -350}, seaLevel - 0.2f));
    EXPECT_FALSE(inWater({0, -350}, seaLevel + 0.2f));
    EXPECT_FALSE(inWater({-150, 0}, seaLevel - 1)); // under the streets there is no sea
}

} // namespace
} // namespace Content::City
