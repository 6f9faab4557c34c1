#include "camera/utils/debug_tools.h"
#include "platform/model/mesh.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

TEST(RingPrimitive, SegmentsStayBetweenThreeAndAHundredAndTheRingCloses)
{
    const std::pair<int, int> cases[] = {{2, 3}, {3, 3}, {40, 40}, {500, 100}};
    for (const auto& [asked, built] : cases) {
        Mesh mesh;
        RingPrimitive::GenerateGeometry(mesh, 2, 1, 0.2f, asked);
        EXPECT_EQ(mesh.vertices.size(), static_cast<size_t>(2 * built)) << asked;
        ASSERT_EQ(mesh.indices.size(), static_cast<size_t>(6 * built)) << asked;
        EXPECT_TRUE(std::ranges::all_of(mesh.indices, [&](std::uint32_t index) { return index < 2u * built; }));
    }
    Mesh mesh;
    RingPrimitive::GenerateGeometry(mesh, 2, 1, 0.5f, 4);
    // The outer edge is the ellipse of the two radii; the inner lies `thickness` inside it.
    EXPECT_NEAR(mesh.vertices[0].position.z, 1, 1e-6f);
    EXPECT_NEAR(mesh.vertices[1].position.z, 0.5f, 1e-6f);
    EXPECT_NEAR(mesh.vertices[2].position.x, 2, 1e-6f);
}

TEST(Profiler, ReportsEachStopwatchByName)
{
    Profiler::Start("blend");
    Profiler::Stop("blend");
    const std::string results = Profiler::GetResults();
    EXPECT_NE(results.find("blend "), std::string::npos);
    EXPECT_NE(results.find(" [ms] | "), std::string::npos);
}

} // namespace
} // namespace Game
