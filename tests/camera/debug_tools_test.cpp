/*
 * Checks the camera's helper tools: the ring mesh, the debug spheres, the stopwatches, the pointer
 * lock, plane geometry, and the visibility and assert helpers. Pure calculations run as plain
 * tests, while those that need a scene, input or frames use the game fixture. DebugDraw::Enabled
 * and CursorLocking::IsLocked are static, so their state belongs to the class and not to one
 * object. The sphere tests therefore set the flag again around each test.
 */
#include "camera/utils/cursor_locking.h"
#include "camera/utils/debug_tools.h"
#include "camera/utils/interpolation.h"
#include "platform/model/mesh.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

TEST(RingPrimitive, SegmentsStayBetweenThreeAndAHundredAndTheRingCloses)
{
    // Pairs of the segment count asked for and the one built: 2 is raised to 3 and 500 is cut to
    // 100.
    const std::pair<int, int> cases[] = {{2, 3}, {3, 3}, {40, 40}, {500, 100}};
    for (const auto& [asked, built] : cases) {
        Mesh mesh;
        RingPrimitive::GenerateGeometry(mesh, 2, 1, 0.2f, asked);
        // Each segment adds an outer and an inner vertex and two triangles: 40 segments make 80
        // vertices and 240 indices.
        EXPECT_EQ(mesh.vertices.size(), static_cast<size_t>(2 * built)) << asked;
        ASSERT_EQ(mesh.indices.size(), static_cast<size_t>(6 * built)) << asked;
        // The last segment has to join the first pair of vertices again; an index of 2 * built or
        // more would point past the end.
        EXPECT_TRUE(std::ranges::all_of(mesh.indices, [&](std::uint32_t index) { return index < 2u * built; }));
    }
    Mesh mesh;
    RingPrimitive::GenerateGeometry(mesh, 2, 1, 0.5f, 4);
    // The outer edge is the ellipse of the two radii; the inner lies `thickness` inside it.
    EXPECT_NEAR(mesh.vertices[0].position.z, 1, 1e-6f);
    // Vertices alternate between outer and inner, so this one lies on the same ray as the first,
    // at 1 - 0.5 = 0.5.
    EXPECT_NEAR(mesh.vertices[1].position.z, 0.5f, 1e-6f);
    // With four segments the next outer vertex is a quarter turn further on, where the other
    // radius, 2, applies.
    EXPECT_NEAR(mesh.vertices[2].position.x, 2, 1e-6f);
}

class DebugSpheresTest : public GameTest {
protected:
    // The flag outlives a test, so it is set on entry and again on exit, even when a test fails
    // while it is off.
    DebugSpheresTest() { Utils::DebugDraw::Enabled = true; }
    ~DebugSpheresTest() override { Utils::DebugDraw::Enabled = true; }

    static int Shown()
    {
        // Counts by name and active state, so that other renderers and hidden spheres are left
        // out.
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
    // The last argument is the life in frames: the sphere is still there after two and gone after
    // the third.
    draw->Sphere({1, 2, 3}, 0.2f, Color::green, 2);
    RunFrames(2);
    EXPECT_EQ(Shown(), 1);
    RunFrames(1);
    EXPECT_EQ(Shown(), 0);

    // Sphere i lives 100 + i frames, which makes the first the one with the least time left.
    for (int i = 0; i < Utils::DebugDraw::Slots; ++i)
        draw->Sphere({static_cast<float>(i), 0, 0}, 1, Color::red, 100 + i);
    // All twenty are busy: the one with the least time left, the first, moves to the new point.
    draw->Sphere({0, 9, 0}, 1, Color::blue, 50);
    EXPECT_EQ(Shown(), Utils::DebugDraw::Slots);
    const auto spheres = FindAllInScenes<MeshRenderer>();
    EXPECT_TRUE(std::ranges::any_of(
        spheres, [](const Ref<MeshRenderer>& sphere) { return sphere->GetObject().Position() == Vector3(0, 9, 0); }));
    // The origin was the place of the first sphere; finding none there proves that it was moved
    // and not merely joined by another.
    EXPECT_FALSE(std::ranges::any_of(
        spheres, [](const Ref<MeshRenderer>& sphere) { return sphere->GetObject().Position() == Vector3(0, 0, 0); }));
}

TEST_F(DebugSpheresTest, SwitchedOffTheyHideAndSwitchedOnTheyShowAgain)
{
    const Ref<Utils::DebugDraw> draw = Utils::DebugDraw::Instance();
    // A life of 600 frames, so that the sphere cannot run out during the frames it spends hidden.
    draw->Sphere({}, 1, Color::green, 600);
    Utils::DebugDraw::Enabled = false;
    RunFrames(1);
    EXPECT_EQ(Shown(), 0);
    Utils::DebugDraw::Enabled = true;
    // The flag alone does not bring the sphere back at once; the check comes after a frame has
    // acted on it.
    RunFrames(1);
    EXPECT_EQ(Shown(), 1);
}

TEST(Profiler, ReportsEachStopwatchByName)
{
    Profiler::Start("blend");
    Profiler::Stop("blend");
    const std::string results = Profiler::GetResults();
    // Only the name and the unit are checked, since the measured time differs from run to run.
    EXPECT_NE(results.find("blend "), std::string::npos);
    EXPECT_NE(results.find(" [ms] | "), std::string::npos);
}

using CursorLockingTest = GameTest;

TEST_F(CursorLockingTest, TheLockKeyCapturesThePointerAndTheUnlockKeyShowsItInsideTheWindow)
{
    const Ref<CursorLocking> lock = Build<CursorLocking>(R"({"CursorLocking": {"LockKey": "F9", "UnlockKey": "F10"}})");
    ASSERT_TRUE(lock);
    // Frames run after the press and after the release, so that both changes are seen and the next
    // key starts from a clean state.
    const auto press = [](Key key) {
        DeviceFeed::SetKey(key, true);
        RunFrames();
        DeviceFeed::SetKey(key, false);
        RunFrames();
    };
    press(Key::F9);
    // Captured and confined exclude each other here: the lock key gives the first, the unlock key
    // swaps it for the second.
    EXPECT_TRUE(Devices::PointerCaptured());
    EXPECT_FALSE(Devices::PointerConfined());
    EXPECT_TRUE(CursorLocking::IsLocked);

    press(Key::F10);
    EXPECT_FALSE(Devices::PointerCaptured());
    EXPECT_TRUE(Devices::PointerConfined());
    EXPECT_FALSE(CursorLocking::IsLocked);
}

TEST(Math, ThreePlanesMeetAtTheirCommonPointAndParallelOnesNowhere)
{
    // A plane is a normal n and an offset d with n · p + d = 0, so the normal (1, 0, 0) with -1 is
    // x = 1.
    const Plane x1{{1, 0, 0}, -1};                                               // x = 1
    const Plane y2{{0, 1, 0}, -2};                                               // y = 2
    const Plane z3{{0, 0, 1}, -3};                                               // z = 3
    const Plane slant = Plane::Through({2, 1, 0}, Normalized(Vector3(1, 1, 0))); // x + y = 3
    const Plane y1{{0, 1, 0}, -1};
    const Plane zMinus2{{0, 0, -1}, -2}; // z = -2, facing the other way
    EXPECT_EQ(Math::Intersection3Planes(x1, y2, z3), Vector3(1, 2, 3));
    // With y = 1 the slanted plane x + y = 3 gives x = 2, and the last plane gives z = -2. That
    // plane faces backwards, which must not change the point.
    const std::optional<Vector3> tilted = Math::Intersection3Planes(slant, y1, zMinus2);
    ASSERT_TRUE(tilted);
    EXPECT_NEAR(Distance(*tilted, Vector3(2, 1, -2)), 0, 1e-5f);
    // y = 1 and y = 2 never meet, so the result is empty whatever the third plane is.
    EXPECT_FALSE(Math::Intersection3Planes(y1, y2, x1));
}

class NearPlaneTest : public GameTest {};

TEST_F(NearPlaneTest, TheNearPlaneCornersLieOnTheNearPlaneAtTheFieldOfView)
{
    const Ref<Camera> camera =
        Build<Camera>(R"({"name": "Eye", "position": [1, 2, 3], "Camera": {"fieldOfView": 90, "nearClipPlane": 0.5}})");
    const std::array<Vector3, 4> corners = Math::GetNearPlanePoints(*camera);
    // Looking along +z: half the height is 0.5 × tan 45°, half the width that times the aspect.
    const float halfHeight = 0.5f;
    const float halfWidth = halfHeight * camera->Aspect();
    // The eye is at z = 3 and the near plane 0.5 in front of it, hence 3.5.
    const Vector3 centre{1, 2, 3.5f};
    // The order is part of the check: lower left, lower right, upper right, upper left, once round
    // the rectangle.
    const Vector3 expected[] = {centre + Vector3(-halfWidth, -halfHeight, 0),
                                centre + Vector3(halfWidth, -halfHeight, 0), centre + Vector3(halfWidth, halfHeight, 0),
                                centre + Vector3(-halfWidth, halfHeight, 0)};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Distance(corners[i], expected[i]), 0, 1e-3f) << "corner " << i;
}

class SceneHelpersTest : public GameTest {};

TEST_F(SceneHelpersTest, VisibilityReachesSwitchedOffPartsOnlyWhenAskedAndAFailedAssertIsLogged)
{
    const Ref<Object> statue = Build(R"({"name": "Statue", "MeshRenderer": {"mesh": "@shapes/cube"}, "children": [
        {"name": "Plinth", "active": false, "MeshRenderer": {"mesh": "@shapes/cube"}}]})");
    const Ref<MeshRenderer> body = statue->GetComponent<MeshRenderer>();
    const Ref<MeshRenderer> plinth = statue->Find("Plinth")->GetComponent<MeshRenderer>();
    // The last argument says whether objects that are switched off are reached too; without it the
    // inactive plinth keeps its renderer enabled.
    Debug::SetVisible(statue, false, false);
    EXPECT_FALSE(body->IsEnabled());
    EXPECT_TRUE(plinth->IsEnabled());
    Debug::SetVisible(statue, false, true);
    EXPECT_FALSE(plinth->IsEnabled());
    Compatibility::SetVisible(Ref<Object>(), true, true); // an absent object is left alone

    Debug::Assert(true, "kept quiet");
    EXPECT_FALSE(Logged("kept quiet"));
    Debug::Assert(false, "the ring has no segments");
    EXPECT_TRUE(TakeError("Assert! the ring has no segments"));
    // Starts as true, so that a call which cleared it would be noticed.
    bool changed = true;
    EXPECT_FALSE(GUIUtils::EnumSelection("Mode", 2, changed));
    EXPECT_TRUE(changed);
}

} // namespace
} // namespace Game
