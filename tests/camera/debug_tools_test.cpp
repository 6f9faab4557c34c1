#include "camera/utils/cursor_locking.h"
#include "camera/utils/debug_tools.h"
#include "platform/model/mesh.h"
#include "platform/render/mesh_renderer.h"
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

class DebugSpheresTest : public GameTest {
protected:
    DebugSpheresTest() { Utils::DebugDraw::Enabled = true; }
    ~DebugSpheresTest() override { Utils::DebugDraw::Enabled = true; }

    static int Shown()
    {
        return static_cast<int>(
            std::ranges::count_if(FindAllInScenes<MeshRenderer>(), [](const Ref<MeshRenderer>& sphere) {
                return sphere->GetObject().Name() == "DebugSphere" && sphere->GetObject().IsActive();
            }));
    }
};

TEST_F(DebugSpheresTest, ASphereLastsItsFramesAndTheOldestMakesWayWhenAllAreBusy)
{
    const Ref<Utils::DebugDraw> draw = Utils::DebugDraw::Instance();
    EXPECT_EQ(draw->GetObject().Parent()->Name(), "GameCamera");
    draw->Sphere({1, 2, 3}, 0.2f, Color::green, 2);
    RunFrames(2);
    EXPECT_EQ(Shown(), 1);
    RunFrames(1);
    EXPECT_EQ(Shown(), 0);

    for (int i = 0; i < Utils::DebugDraw::Slots; ++i)
        draw->Sphere({static_cast<float>(i), 0, 0}, 1, Color::red, 100 + i);
    // All twenty are busy: the one with the least time left, the first, moves to the new point.
    draw->Sphere({0, 9, 0}, 1, Color::blue, 50);
    EXPECT_EQ(Shown(), Utils::DebugDraw::Slots);
    const auto spheres = FindAllInScenes<MeshRenderer>();
    EXPECT_TRUE(std::ranges::any_of(
        spheres, [](const Ref<MeshRenderer>& sphere) { return sphere->GetObject().Position() == Vector3(0, 9, 0); }));
    EXPECT_FALSE(std::ranges::any_of(
        spheres, [](const Ref<MeshRenderer>& sphere) { return sphere->GetObject().Position() == Vector3(0, 0, 0); }));
}

TEST_F(DebugSpheresTest, SwitchedOffTheyHideAndSwitchedOnTheyShowAgain)
{
    const Ref<Utils::DebugDraw> draw = Utils::DebugDraw::Instance();
    draw->Sphere({}, 1, Color::green, 600);
    Utils::DebugDraw::Enabled = false;
    RunFrames(1);
    EXPECT_EQ(Shown(), 0);
    Utils::DebugDraw::Enabled = true;
    RunFrames(1);
    EXPECT_EQ(Shown(), 1);
}

TEST(Profiler, ReportsEachStopwatchByName)
{
    Profiler::Start("blend");
    Profiler::Stop("blend");
    const std::string results = Profiler::GetResults();
    EXPECT_NE(results.find("blend "), std::string::npos);
    EXPECT_NE(results.find(" [ms] | "), std::string::npos);
}

using CursorLockingTest = GameTest;

TEST_F(CursorLockingTest, TheLockKeyCapturesThePointerAndTheUnlockKeyShowsItInsideTheWindow)
{
    const Ref<CursorLocking> lock = Build<CursorLocking>(R"({"CursorLocking": {"LockKey": "F9", "UnlockKey": "F10"}})");
    ASSERT_TRUE(lock);
    const auto press = [](Key key) {
        DeviceFeed::SetKey(key, true);
        RunFrames();
        DeviceFeed::SetKey(key, false);
        RunFrames();
    };
    press(Key::F9);
    EXPECT_TRUE(Devices::PointerCaptured());
    EXPECT_FALSE(Devices::PointerConfined());
    EXPECT_TRUE(CursorLocking::IsLocked);

    press(Key::F10);
    EXPECT_FALSE(Devices::PointerCaptured());
    EXPECT_TRUE(Devices::PointerConfined());
    EXPECT_FALSE(CursorLocking::IsLocked);
}

} // namespace
} // namespace Game
