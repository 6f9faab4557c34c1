/*
 * Checks what the user interface really draws, by taking screenshots and looking at their pixels.
 * The fixture makes sure there is a graphics context and shows most layouts on black, so that
 * counting white pixels measures the area of a shape. Other tests probe single points that tell
 * one letter from another, follow a fade over time, or look at what a camera renders. Coordinates
 * are for a 1280 by 720 screen, with y going up.
 */
#include "platform/data/content_files.h"
#include "platform/host/window.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/glyph_atlas.h"
#include "tests/support/ui_test.h"

#include <fstream>

using namespace Platform;

namespace {

class UiDrawingTest : public UiTest {
protected:
    UiDrawingTest() { Window::EnsureContext(); }

    void ShowOnBlack(std::string_view children)
    {
        // The doubled braces are how fmt writes single ones; the black image comes first and so
        // lies behind the children.
        Show(fmt::format(R"({{"Image": {{"color": "black"}}}}, {})", children));
    }
    static Bitmap Shot() { return Graphics::Screenshot(Screen::Width(), Screen::Height()); }

    static bool IsWhite(Rgba pixel) { return pixel.r > 240 && pixel.g > 240 && pixel.b > 240; }
    static int WhitePixels() { return static_cast<int>(std::ranges::count_if(Shot().Pixels(), IsWhite)); }
};

} // namespace

TEST_F(UiDrawingTest, ShapesCoverWhatGeometrySays)
{
    // Each share is the white part of a 400 by 400 square. A radius of 999 is cut down to a circle
    // of radius 200, which covers pi / 4; a ring 100 wide leaves a hole of half that radius, a
    // quarter of the circle. The mask keeps half of a child moved by 200. At half alpha white
    // turns grey, which IsWhite does not count.
    const std::pair<const char*, float> cases[] = {
        {R"("Image": {})", 1},
        {R"("Image": {"radius": 999})", pi / 4},
        {R"("Image": {"radius": 999, "ring": 100})", pi / 4 * 0.75f},
        {R"("Image": {"fillAmount": 0.3})", 0.3f},
        {R"("Image": {"radius": 999, "fill": "Clockwise", "fillAmount": 0.6})", pi / 4 * 0.6f},
        {R"("Mask": {}, "children": [{"Widget": {"at": [200, 0], "size": 400}, "Image": {}}])", 0.5f},
        {R"("Image": {}, "WidgetGroup": {"alpha": 0.5})", 0},
    };
    for (const auto& [parts, share] : cases) {
        ShowOnBlack(fmt::format(R"({{"Widget": {{"size": 400}}, {}}})", parts));
        EXPECT_NEAR(WhitePixels() / (400.0f * 400), share, 0.01f) << parts;
        Destroy(canvas);
    }
}

TEST_F(UiDrawingTest, CyrillicLettersHaveTheirShapes)
{
    ShowOnBlack(R"({"name": "Letter", "Text": {"text": "П", "size": 300}})");
    const Bitmap arch = Shot();
    // This letter has its bar at the top and is open in the middle and at the bottom, so a shape
    // drawn upside down would fail too.
    EXPECT_TRUE(IsWhite(arch.At(640, 455)));
    EXPECT_FALSE(IsWhite(arch.At(640, 360)));
    EXPECT_FALSE(IsWhite(arch.At(640, 265)));

    // The new text must show in the very next screenshot, with no frame run in between.
    Get<Text>("Letter").text = "Ш";
    const Bitmap comb = Shot();
    EXPECT_TRUE(IsWhite(comb.At(640, 360)));
    // The bar is now at the bottom. At 600 the probe falls between the left and middle stems, so
    // it is white below and black above.
    EXPECT_TRUE(IsWhite(comb.At(600, 265)));
    EXPECT_FALSE(IsWhite(comb.At(600, 455)));
}

TEST_F(UiDrawingTest, TextSurvivesTheAtlasFillingUp)
{
    ShowOnBlack(R"({"Text": {"text": "Vigil", "size": 100}})");
    const int before = WhitePixels();
    const int generation = GlyphAtlas::Get().Generation();
    // Adds large blank glyphs until the atlas changes generation, after which the places of the
    // text's own glyphs no longer hold and must be found again.
    while (GlyphAtlas::Get().Generation() == generation) {
        Glyph blank{.rasterise = [](int) { return Coverage{{1200, 400}, {}, std::vector<float>(1200 * 400)}; }};
        GlyphAtlas::Get().CellOf(blank, 10);
    }
    // Makes sure that text was drawn at all; two empty screens would agree as well.
    EXPECT_GT(before, 1000);
    EXPECT_NEAR(WhitePixels(), before, 10);
}

TEST_F(UiDrawingTest, AHiddenWindowFadesOutButIsGoneToTouches)
{
    ShowOnBlack(R"({"name": "Window", "Image": {}, "Transition": {}})");
    const auto brightness = [] { return Shot().At(640, 360).r; };
    // The window fades in as well, so it is still dim in its first moments.
    EXPECT_LT(brightness(), 200);
    RunSeconds(0.3);
    EXPECT_EQ(brightness(), 255);

    Named("Window").SetActive(false);
    RunFrames(2);
    EXPECT_NEAR(brightness(), 160, 40);
    // The window is still partly visible, but the black background is the one thing a touch finds.
    EXPECT_EQ(canvas->GetComponent<Canvas>()->Raycast({640, 360}).size(), 1u);
    RunSeconds(0.1);
    EXPECT_EQ(brightness(), 0);
}

TEST_F(UiDrawingTest, WorldTextIsSeenByACamera)
{
    Build(R"({"Camera": {}})");
    Build(R"({"position": [0, 0, 3], "WorldText": {"text": "Г", "size": 2, "color": "red"}})");
    RunFrames();
    const Bitmap shot = Shot();
    const auto isRed = [&](int x, int y) { return shot.At(x, y).r > 200 && shot.At(x, y).g < 60; };
    // The letter is a stem on the left with a bar at the top: two probes lie on them, the third in
    // the empty corner.
    EXPECT_TRUE(isRed(580, 250));
    EXPECT_TRUE(isRed(710, 485));
    EXPECT_FALSE(isRed(710, 250));
}

TEST_F(UiDrawingTest, ATallCameraViewTakesThePixelsItIsShownOnAndKeepsItsWidth)
{
    // It begins square; the sizer must turn it into the 200 by 400 of the widget that shows it.
    RenderTexture view(300, 300);
    const auto camera = Build<Camera>(R"({"position": [1000, 0, -10],
        "Camera": {"fieldOfView": 40, "keepsWidthBelow": 1, "clearFlags": "SolidColor", "backgroundColor": "#0000ff"}})");
    camera->targetTexture = view;
    // Beside the middle, four fifths of the way to the edge of a square view: out of sight if the tall view kept the
    // square's height.
    const float halfWidth = camera->HalfExtent(10, 1).x;
    Build<MeshRenderer>(R"({"position": [1000, 0, 0], "scale": [0.3, 0.3, 1],
        "MeshRenderer": {"mesh": "@shapes/quad", "materials": {"type": "Material", "shader": "Unlit"}}})")
        ->GetObject()
        .SetPosition({1000 + 0.8f * halfWidth, 0, 0});
    ShowOnBlack(R"({"name": "View", "Widget": {"size": [200, 400]}, "Image": {}, "RenderTextureSizer": {}})");
    Get<Image>("View").texture = view;
    RunFrames(2);
    EXPECT_EQ(view.Width(), 200);
    EXPECT_EQ(view.Height(), 400);
    const Bitmap shot = Shot();
    // The image is 200 wide around 640, so four fifths of its half width is 80 pixels to the
    // right, at 720. The middle shows the camera's blue background.
    EXPECT_TRUE(IsWhite(shot.At(720, 360)));
    EXPECT_FALSE(IsWhite(shot.At(640, 360)));
}

// Leaves pictures of the theme in the folder named by VIGIL_GALLERY, if there is one.
TEST_F(UiDrawingTest, EveryTemplateOfTheThemeDraws)
{
    std::ifstream file(ContentFiles::Folders().front() + "/../tests/platform/ui/gallery.json");
    canvas = Build(std::string(std::istreambuf_iterator<char>(file), {}));
    for (const Ref<Object>& page : Named("Pages").Children()) {
        page->SetActive(true);
        // Half a second gives opening transitions time to end before the picture is taken.
        RunSeconds(0.5);
        const Bitmap shot = Shot();
        EXPECT_LT(Graphics::LastFrame().drawCalls, 25) << page->Name();
        if (const char* folder = std::getenv("VIGIL_GALLERY"))
            shot.SavePng(std::filesystem::path(folder) / (page->Name() + ".png"));
        // Switched off again, so that the next page is drawn and its draw calls are counted
        // without this one.
        page->SetActive(false);
    }
}
