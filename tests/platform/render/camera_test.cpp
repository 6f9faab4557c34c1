/*
 * Renders small scenes and checks single pixels to see that cameras, render textures, filters,
 * debug shapes and photographs put things in the right place. Seen draws a new picture and reads
 * the colour at a world position, while At and Pixel read the picture already drawn; a changed
 * scene therefore needs Seen or Draw first. Debug shapes last until the next RunFrames, however
 * often the picture is drawn before that.
 */
#include "platform/render/debug_draw.h"
#include "platform/render/environment.h"
#include "platform/render/photograph.h"
#include "tests/platform/render/picture_test.h"

namespace Platform {
namespace {

class CameraTest : public PictureTest {
protected:
    CameraTest() { AddCamera(); }
};

// A filter that supplies the material with which the camera's finished picture is drawn again.
class Hatching : public Component, public ScreenFilter {
    Ref<Material> PrepareFilter(int width, int height) override
    {
        // Set on each call, so that the pattern follows the size of the picture being filtered.
        material.values.SetVector("_ScreenResolution", {width, height, 0, 0});
        return material;
    }

    Material material{Shader::Find("PostEffect/Drawing_Crosshatch")};
};

TEST_F(CameraTest, ScreenPointsRaysAndThePictureAgree)
{
    camera->GetObject().SetPose({1, 2, -10}, Euler(10, -5, 20));
    const Vector3 point{3, 2, 1};
    AddCard(Color::red, point, 0.5f);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_GT(onScreen.x, side / 2);
        // The z of a screen point is the depth along the camera's view, not the straight distance
        // to the point. ScreenToWorldPoint needs that same depth to find the way back.
        EXPECT_NEAR(onScreen.z, Dot(point - camera->Position(), camera->GetObject().Forward()), 1e-3f);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3f);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // Measured from the ray's own origin, so the check holds in both projections wherever the
        // ray starts.
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);
        EXPECT_TRUE(Near(Seen(point), Color::red));
        EXPECT_TRUE(camera->ViewFrustum().Intersects({point, Vector3(0.1f)}));
        EXPECT_FALSE(camera->ViewFrustum().Intersects({{0, 0, -30}, Axis::one}));
    }
}

TEST_F(CameraTest, ALaterCameraDrawsItsOwnLayersOnTop)
{
    AddCard(Color::red, {}, 6);
    // The green card lies behind the red one and covers less of the view, so green in the middle
    // can only come from drawing order and not from depth.
    AddCard(Color::green, {0, 0, 5})->GetObject().SetLayer(9);
    camera->cullingMask = ~LayerMask::OfLayer(9);
    // Clearing only the depth keeps the first camera's colours and lets the farther card draw over
    // them.
    const auto overlay = Build<Camera>(R"({"position": [0, 0, -10], "Camera": {"depth": 1, "clearFlags": "Depth"}})");
    overlay->cullingMask = LayerMask::OfLayer(9);
    EXPECT_TRUE(Near(Seen(), Color::green));
    EXPECT_TRUE(Near(At({2, 0, 0}), Color::red));

    // Now the overlay draws first and the main camera's picture replaces it.
    overlay->depth = -1;
    EXPECT_TRUE(Near(Seen(), Color::red));
}

TEST_F(CameraTest, ARenderTextureShowsUprightInTheSameFrame)
{
    RenderTexture texture(32, 32);
    // Seen from the second camera, this card fills the upper right quarter only, so a texture
    // shown upside down or mirrored would put red in one of the corners checked for blue.
    AddCard(Color::red, {1002, 2, 0}, 4);
    // Its depth places this camera after the main one, yet its texture must be filled before the
    // main camera shows it.
    Build<Camera>(
        R"({"position": [1000, 0, -8], "Camera": {"depth": 5, "clearFlags": "SolidColor", "backgroundColor": "#0000ff"}})")
        ->targetTexture = texture;
    AddCard(Color::white, {}, 8)->SharedMaterial()->SetMainTexture(texture);
    EXPECT_TRUE(Near(Seen({2, 2, 0}), Color::red));
    EXPECT_TRUE(Near(At({2, -2, 0}), Color::blue));
    EXPECT_TRUE(Near(At({-2, 2, 0}), Color::blue));
}

TEST_F(CameraTest, TwoDepthBandsGiveTheSamePictureForOneShadowMap)
{
    Build(R"({"position": [0, 0, 60], "scale": 20, "MeshRenderer": {"mesh": "@shapes/cube"}})");
    Build(R"({"position": [-60, 0, 170], "scale": 40, "MeshRenderer": {"mesh": "@shapes/cube"}})");
    // The front of the near cube, the front of the far cube, and a place where neither stands.
    const Vector3 places[] = {{0, 0, 50}, {-60, 0, 150}, {60, -50, 150}};
    camera->clearFlags = ClearMode::Skybox;
    Draw();
    Draw();
    const int shadowTriangles = Graphics::LastFrame().shadowTriangles;
    const Color single[] = {At(places[0]), At(places[1]), At(places[2])};

    RenderTexture texture(side / 2, side / 2);
    // The far band begins at 97 and the near one is cut at 100 below, so they overlap slightly and
    // leave no gap in depth.
    Build<Camera>(R"({"position": [0, 0, -10], "Camera": {"nearClipPlane": 97}})")->targetTexture = texture;
    // The card is 99.5 from the camera, just inside the new far plane, and as tall as the view
    // there. It sits 0.32 low, which is why the top row of pixels is checked further down.
    const auto screen = AddCard(Color::white, {0, -0.32f, 89.5f}, 2 * camera->HalfExtent(99.5f, 1).y);
    screen->SharedMaterial()->shader = Shader::Find("Backdrop");
    screen->SharedMaterial()->SetMainTexture(texture);
    camera->farClipPlane = 100;
    camera->clearFlags = ClearMode::Depth;
    Draw(); // the first frame also draws the far shadows
    Draw();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(At(places[i]), single[i])) << i;
    EXPECT_GT(Pixel(side / 2, side - 1).b, 0.5f) << "a gap above the far band";
    // The second camera must reuse the shadow map; drawing it once per camera would raise this
    // count.
    EXPECT_EQ(Graphics::LastFrame().shadowTriangles, shadowTriangles);
}

TEST_F(CameraTest, NoQualityLevelOrRenderScaleMovesThePicture)
{
    AddCard(Color::red, {4, 4, 0}, 1);
    for (int level = 6; level <= 9; ++level) {
        Graphics::SetQualityLevel(level);
        // Odd levels draw at full size and even ones at 0.75. If such a picture were not enlarged
        // again, the card's middle would move from (4, 4) towards the centre, to (3, 3), which has
        // to stay black.
        Graphics::SetRenderScale(level % 2 ? 1 : 0.75f);
        EXPECT_EQ(Graphics::QualityLevel(), level);
        EXPECT_TRUE(Near(Seen({4, 4, 0}), Color::red));
        EXPECT_TRUE(Near(At({3, 3, 0}), Color::black));
    }
}

TEST_F(CameraTest, AFilterRedrawsThePictureWhileItIsEnabled)
{
    camera->backgroundColor = Color::gray;
    const auto filter = camera->GetObject().AddComponent<Hatching>();
    Draw();
    // The plain grey ground has neither dark nor light pixels, so finding both shows that the
    // filter has drawn. They are compared by green alone.
    const auto [ink, paper] = std::ranges::minmax(picture.Pixels(), {}, &Rgba::g);
    EXPECT_LT(ink.g, 60);
    EXPECT_GT(paper.g, 190);

    filter->SetEnabled(false);
    EXPECT_TRUE(Near(Seen(), Color::gray));
}

TEST_F(CameraTest, DebugLinesLastOneFrame)
{
    DebugDraw::SetVisible(true);
    DebugDraw::WireSphere({}, 3, Color::green);
    // Lines are thin and may miss any given pixel, so the whole picture is searched for its
    // strongest green.
    const auto greenest = [&] {
        Draw();
        return std::ranges::max(picture.Pixels(), {}, &Rgba::g).g;
    };
    EXPECT_GT(greenest(), 40);
    RunFrames();
    EXPECT_EQ(greenest(), 0);
}

TEST_F(CameraTest, ASolidBoxIsFilledWhereAWireBoxIsHollow)
{
    DebugDraw::SetVisible(true);
    DebugDraw::WireBox({}, Vector3(2), AngleAxis(30, Axis::up), Color::green);
    EXPECT_TRUE(Near(Seen(), Color::black)) << "only its edges";
    RunFrames();
    DebugDraw::SolidBox({}, Vector3(2), AngleAxis(30, Axis::up), Color::green);
    EXPECT_TRUE(Near(Seen(), Color::green));
    EXPECT_TRUE(Near(Seen({0.9f, 0.9f, 0}), Color::green)) << "filled to its sides";
    RunFrames();
    EXPECT_TRUE(Near(Seen(), Color::black)) << "for one frame";
}

TEST_F(CameraTest, ASolidMeshIsDrawnFilledAndScaledWhereItIsPlaced)
{
    DebugDraw::SetVisible(true);
    Mesh square;
    const auto at = [](float x, float y) { return Vertex{.position = {x, y, 0}}; };
    square.AddQuad(at(-0.5f, -0.5f), at(-0.5f, 0.5f), at(0.5f, 0.5f), at(0.5f, -0.5f));
    // The strongest green in the columns from worldX to the right edge. A position left of the
    // picture gives a negative column, which is raised to 0.
    const auto greenRightOf = [&](float worldX) {
        Draw();
        const int from = FloorToInt(camera->WorldToScreenPoint({worldX, 0, 0}).x);
        int greenest = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = std::max(from, 0); x < picture.Width(); ++x)
                greenest = std::max<int>(greenest, picture.At(x, y).g);
        return greenest;
    };
    DebugDraw::SolidMesh(square, {1, 0, 0}, {}, {1, 1, 1}, Color::green);
    EXPECT_EQ(greenRightOf(2), 0) << "unscaled, the square ends at 1.5";
    EXPECT_TRUE(Near(Seen({1.25f, -0.25f, 0}), Color::green)) << "filled, away from its edges";
    RunFrames();
    DebugDraw::SolidMesh(square, {1, 0, 0}, {}, {4, 4, 1}, Color::green);
    EXPECT_GT(greenRightOf(2), 40) << "four times as large, its edge is at 3";
}

TEST_F(CameraTest, APhotographFitsItsSubjectAloneOnAClearGround)
{
    // The green card stands in front of the subject and is far larger. It would hide it if the
    // photograph showed the whole scene.
    AddCard(Color::green, {50, 0, -3}, 100);
    picture = Photograph(AddCard(Color::red, {50, 0, 0}, 0.2f)->GetObject(),
                         {.width = 64, .height = 32, .yaw = 0, .pitch = 0});
    // The square subject fills the height of 32 and thus only the middle half of the width of 64,
    // so column 10 lies beside it and stays transparent.
    EXPECT_EQ(Pixel(32, 2), Color::red);
    EXPECT_EQ(Pixel(32, 29), Color::red);
    EXPECT_EQ(Pixel(10, 16).a, 0);
}

} // namespace
} // namespace Platform
