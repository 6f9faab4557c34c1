/*
 * Draws cards, cubes and planes and checks colours, coverage and the counts of the last frame, to
 * test shadows, fog, blending, culling, instancing and shaders. The camera stands 10 in front of
 * the origin, on which the distances used for fog, fading and culling rest. Seen draws before it
 * reads, whereas At, Pixel and Covered use the last picture, so Draw or Seen has to come first.
 */
#include "platform/data/content_files.h"
#include "platform/render/environment.h"
#include "platform/render/pipeline/shader_programs.h"
#include "tests/platform/render/picture_test.h"

namespace Platform {
namespace {

class DrawingTest : public PictureTest {
protected:
    DrawingTest() { AddCamera(); }

    /// How many pixels of the last picture are not black.
    long Covered() const
    {
        // Only red is looked at, so a pure green or blue pixel would not count.
        return std::ranges::count_if(picture.Pixels(), [](Rgba pixel) { return pixel.r > 20; });
    }
};

TEST_F(DrawingTest, ShadowsFallAlongTheSunNearAndFar)
{
    // At 20 times the size the camera is about 226 away from the middle of the scene.
    camera->farClipPlane = 1000;
    Build(R"({"rotation": [45, 90, 0], "Light": {}})");
    Build(R"({"scale": 100, "MeshRenderer": {"mesh": "@shapes/plane"}})");
    for (const float size : {1.0f, 20.0f}) {
        SCOPED_TRACE(size);
        camera->GetObject().SetPose(Vector3(0, 8, -8) * size, Euler(45, 0, 0));
        const auto block = Build<MeshRenderer>(R"({"MeshRenderer": {"mesh": "@shapes/cube"}})");
        // The sun shines along x and down at 45 degrees, so a block at height 3 * size throws its
        // shadow 3 * size to the side. The opposite point is equally far from the camera and stays
        // in the sun.
        block->GetObject().SetPosition({0, 3 * size, 0});
        block->GetObject().SetLocalScale(Vector3(size));
        const Vector3 shaded{3 * size, 0, 0};

        const Color shade = Seen(shaded);
        EXPECT_LT(Brightness(shade), Brightness(At(-shaded)) - 0.2f);
        EXPECT_GT(shade.b, shade.r) << "shade is lit by the sky";

        block->castsShadows = false;
        EXPECT_TRUE(Near(Seen(shaded), At(-shaded)));
        // Takes the block away, so that the next size is tested with its own block alone.
        block->SetEnabled(false);
    }
}

TEST_F(DrawingTest, CopiesOfAMeshCastTheirShadowsInOneCallWhateverTheirColours)
{
    Build(R"({"rotation": [45, 90, 0], "Light": {}})");
    Build(R"({"scale": 100, "MeshRenderer": {"mesh": "@shapes/plane", "castsShadows": false}})");
    camera->GetObject().SetPose({0, 8, -8}, Euler(45, 0, 0));
    const auto block = Build<MeshRenderer>(R"({"position": [-4, 1, 0], "MeshRenderer": {"mesh": "@shapes/cube"}})");
    for (int i = 1; i < 5; ++i) {
        Instantiate(block, {.position = Vector3(2 * i - 4, 1, 0)})
            ->overrides.SetColor("_Color", Color::Hsv(i / 5.0f, 1, 1));
    }
    Draw();
    // One call for the ground, one for each of the five differently coloured blocks, and one for
    // all their shadows. The ground casts none, so it adds nothing to the last.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1 + 5 + 1);
    // The first block, at x -4 and height 1, shades the ground around x -3, while x -5 is in the
    // sun.
    EXPECT_LT(Brightness(Seen({-3, 0, 0})), Brightness(Seen({-5, 0, 0})) - 0.2f);
}

/// How sharply the edge between shade and sun turns, at its sharpest, in pixels across for a pixel down. A straight
/// edge does not turn; a step from one texel of the shadow map to the next turns as sharply as the map is filtered.
float SharpestTurnOfAnEdge(const Bitmap& picture)
{
    // The mean of the three channels, from 0 to 255.
    const auto brightness = [&](int x, int y) {
        const Rgba pixel = picture.At(x, y);
        return (pixel.r + pixel.g + pixel.b) / 3.0f;
    };
    std::vector<float> crossings;
    for (int y = 0; y < picture.Height(); ++y) {
        // Taken anew for each row, halfway between its two ends. The picture must be darker on the
        // left than on the right, or a row might yield no crossing.
        const float middle = (brightness(0, y) + brightness(picture.Width() - 1, y)) / 2;
        for (int x = 1; x < picture.Width(); ++x) {
            const float before = brightness(x - 1, y), after = brightness(x, y);
            if (after >= middle) {
                // Places the edge between two pixels: with 100 before, 200 after and a middle of
                // 150 it lies at x - 0.5. The lower limit avoids dividing by zero in a row of even
                // brightness.
                crossings.push_back(x - 1 + (middle - before) / std::max(after - before, 1e-3f));
                break;
            }
        }
    }
    // The average lean of the edge per row, which a straight edge keeps throughout. It needs at
    // least two rows.
    const float slope = (crossings.back() - crossings.front()) / static_cast<float>(crossings.size() - 1);
    float sharpest = 0;
    for (std::size_t i = 1; i < crossings.size(); ++i)
        sharpest = std::max(sharpest, std::abs(crossings[i] - crossings[i - 1] - slope));
    return sharpest;
}

TEST_F(DrawingTest, TheEdgeOfAShadowIsSmoothWhereverItRunsAcrossTheMapTexels)
{
    // A slab high above the ground under a sun straight overhead, seen from just above its shadow's edge, which runs
    // a few degrees off the map's texels so that each texel row makes a step of several pixels.
    Build(R"({"rotation": [90, 0, 0], "Light": {}})");
    Build(R"({"scale": 100, "MeshRenderer": {"mesh": "@shapes/plane", "castsShadows": false}})");
    Build(R"({"position": [-2, 3, 0], "rotation": [0, 6, 0], "scale": [4, 0.2, 8],
              "MeshRenderer": {"mesh": "@shapes/cube"}})");
    // The slab is above the camera and thus out of the picture. Its right edge passes over x 0, so
    // the shadow's edge runs through the middle, with shade on the left.
    camera->GetObject().SetPose({0, 0.6f, 0}, Euler(90, 0, 0));
    // Four taps at the middle and high detail, nine at the highest.
    const struct {
        int shaderLod;
        float sharpestTurn;
    } levels[] = {{700, 0.8f}, {800, 0.8f}, {900, 0.4f}};
    for (const auto& [shaderLod, sharpestTurn] : levels) {
        SCOPED_TRACE(shaderLod);
        Graphics::SetShaderLod(shaderLod);
        Draw();
        // Makes sure that there is an edge, with its dark side on the left as the measurement
        // requires.
        EXPECT_LT(Brightness(Pixel(0, side / 2)), Brightness(Pixel(side - 1, side / 2)) - 0.2f);
        EXPECT_LT(SharpestTurnOfAnEdge(picture), sharpestTurn);
    }
    // One tap, as the lowest detail reads it, leaves the steps that the test is to find.
    Graphics::SetShaderLod(600);
    Draw();
    // Shows that the measure can tell an unfiltered edge; without this the limits above would
    // prove little.
    EXPECT_GT(SharpestTurnOfAnEdge(picture), 1.4f);
}

TEST_F(DrawingTest, FogGrowsEvenlyWithDistance)
{
    // Haze would tint the card as well and upset the exact blend expected from the fog.
    Environment::Current().haze = 0;
    Environment::Current().fog = {.on = true, .color = Color::blue, .start = 10, .end = 30};
    const auto card = AddCard(Color::red, {}, 6);
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        // The card is 10, 20 and 30 from the camera, which is none, half and all of the way from
        // the fog's start to its end.
        card->GetObject().SetPosition({0, 0, 20 * share});
        EXPECT_TRUE(Near(Seen(), Lerp(Color::red, Color::blue, share)));
    }
    Environment::Current().fog.on = false;
    EXPECT_TRUE(Near(Seen(), Color::red));
}

TEST_F(DrawingTest, HazeHidesTheFarClipPlane)
{
    camera->clearFlags = ClearMode::Skybox;
    const Color sky = Seen();
    // This puts the card 1 before the far plane: still drawn, but fully hidden in haze.
    AddCard(Color::red, {0, 0, camera->farClipPlane - 11}, 40);
    EXPECT_TRUE(Near(Seen(), sky));
    // The card's two triangles were drawn, so it matches the sky because of the haze and not
    // because it was left out.
    EXPECT_EQ(Graphics::LastFrame().triangles, 2);
}

TEST_F(DrawingTest, OverridesChangeOneRendererAndAMaterialAll)
{
    const auto left = AddCard(Color::red, {-2, 0, 0});
    const auto right = Instantiate(left, {.position = Vector3(2, 0, 0)});
    // The copy shares its material with the original, so a change made through one shows on both.
    left->SharedMaterial()->SetMainColor(Color::green);
    EXPECT_TRUE(Near(Seen({2, 0, 0}), Color::green));
    right->overrides.SetColor("_Color", Color::blue);
    EXPECT_TRUE(Near(Seen({2, 0, 0}), Color::blue));
    EXPECT_TRUE(Near(At({-2, 0, 0}), Color::green));
}

TEST_F(DrawingTest, FadedMaterialsBlendFromFarToNearUnlessOrdered)
{
    AddCard(Color::red.WithAlpha(0.5f));
    const auto behind = AddCard(Color::green.WithAlpha(0.5f), {0, 0, 1});
    // Green behind gives (0, 0.5, 0) on black, and half red over it gives (0.5, 0.25, 0). The red
    // card was added first, so order of creation does not decide.
    EXPECT_TRUE(Near(Seen(), {0.5f, 0.25f, 0}));
    behind->sortingOrder = 1;
    // A higher sorting order draws later whatever the distance, so green now goes over red.
    EXPECT_TRUE(Near(Seen(), {0.25f, 0.5f, 0}));
}

TEST_F(DrawingTest, BackFacesAreCulledAndAMirrorImageKeepsItsFront)
{
    Object& card = AddCard(Color::red)->GetObject();
    // A negative scale reverses the winding of the triangles, which must not be taken for a back
    // face.
    card.SetLocalScale({-2, 2, 2});
    EXPECT_TRUE(Near(Seen(), Color::red));
    card.SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(Near(Seen(), Color::black));
}

TEST_F(DrawingTest, CopiesInViewShareADrawCallAndTheRestCostNothing)
{
    const auto original = AddCard(Color::red);
    for (int i = 1; i < 100; ++i)
        Instantiate(original, {.position = Vector3(0, 0, i < 20 ? i : -i)});
    // Both of these are a little over 10 from the camera: too far for the first and too near for
    // the second, so neither adds to the counts.
    Instantiate(original, {.position = Vector3(3, 0, 0)})->maxDistance = 5;
    Instantiate(original, {.position = Vector3(3, 0, 0)})->minDistance = 50;
    Draw();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    EXPECT_EQ(Graphics::LastFrame().triangles, 40);
}

TEST_F(DrawingTest, ThingsDissolveTowardsTheirFadeDistance)
{
    const auto fade = Build<DistanceFade>(
        R"({"DistanceFade": {}, "children": [{"position": [0, 0, 2], "scale": 4, "MeshRenderer": {"mesh": "@shapes/cube"}}]})");
    Draw();
    const long whole = Covered();
    fade->distance = 10.8f;
    Draw();
    // The object is 10 away. Close to its fade distance about half of its pixels are missing
    // altogether instead of all of them being dimmed, so counting them works.
    EXPECT_NEAR(Covered(), whole / 2, whole / 10);
    // Now the object is farther away than its fade distance, and nothing of it is left.
    fade->distance = 9.9f;
    Draw();
    EXPECT_EQ(Covered(), 0);
}

TEST_F(DrawingTest, EditedMeshesAndTexturesShow)
{
    const auto card = AddCard(Color::white, {}, 1);
    Texture texture(Bitmap(8, 8, {255, 0, 0}));
    card->SharedMaterial()->SetMainTexture(texture);
    EXPECT_TRUE(Near(Seen(), Color::red));

    for (Vertex& vertex : card->mesh->vertices)
        vertex.position *= 8;
    card->mesh->Commit();
    // Rows count from the bottom, so pasting at row 4 turns the upper half green.
    texture.Paste(Bitmap(8, 4, {0, 255, 0}), 0, 4);
    EXPECT_TRUE(Near(Seen({0, 2, 0}), Color::green));
    EXPECT_TRUE(Near(At({0, -2, 0}), Color::red));

    // No vertex has this index, and Commit must refuse it with an exception.
    card->mesh->indices.push_back(99);
    EXPECT_THROW(card->mesh->Commit(), Error);
}

TEST_F(DrawingTest, ABrokenShaderIsLoggedAndTheRestIsDrawn)
{
    Mount("shaders/broken.glsl", "not a shader");
    const Ref<Shader> broken = Shader::Find("Broken");
    // The broken card is in front, so green can only be seen if that card is skipped and drawing
    // goes on.
    AddCard(Color::red, {0, 0, -1})->SharedMaterial()->shader = broken;
    AddCard(Color::green);
    EXPECT_TRUE(broken->IsSupported()) << "not known before it is drawn with";
    EXPECT_TRUE(Near(Seen(), Color::green));
    EXPECT_TRUE(TakeError("shaders/broken.glsl"));
    EXPECT_FALSE(broken->IsSupported());
    EXPECT_TRUE(Shader::Find("Unlit")->IsSupported());
    Draw(); // a second error would fail the test
}

TEST_F(DrawingTest, AMaterialsKeywordsAreDefinedOnlyWhereItsShaderTestsThem)
{
    // _Tint is a uniform: defining it as a keyword would break the shader.
    Mount("shaders/keyed.glsl", R"(#include "frame"
uniform vec4 _Tint = vec4(0, 1, 0, 1);
#ifdef VERTEX
#include "mesh_vertex"
void main() { gl_Position = viewProjection * vec4(WorldPosition(), 1.0); }
#else
void main()
{
#ifdef RED_ON
    pixel = vec4(1, 0, 0, 1);
#else
    pixel = _Tint;
#endif
}
#endif
)");
    const Ref<Material> material = AddCard(Color::white)->SharedMaterial();
    material->shader = Shader::Find("Keyed");
    material->EnableKeyword("_Tint");
    EXPECT_TRUE(Near(Seen(), Color::green));
    material->EnableKeyword("RED_ON");
    // Enabling twice counts once, so the single call to disable it further down is enough.
    material->EnableKeyword("RED_ON");
    EXPECT_TRUE(Near(Seen(), Color::red));
    material->DisableKeyword("RED_ON");
    EXPECT_FALSE(material->IsKeywordEnabled("RED_ON"));
    EXPECT_TRUE(Near(Seen(), Color::green));
}

TEST_F(DrawingTest, EveryShaderCompilesWithAndWithoutItsFeatures)
{
    Features all;
    for (const Feature feature :
         {Feature::Textured, Feature::Fading, Feature::Cutout, Feature::Opaque, Feature::Shadows})
        all.Set(feature);
    for (const std::string& path : ContentFiles::List("shaders", ContentFiles::Depth::Recursive)) {
        // These are pieces for other shaders to include and not complete shaders themselves.
        if (path.starts_with("shaders/include/"))
            continue;
        ShaderPrograms& programs = Assets::Load<Shader>(path)->Programs();
        const std::string snapped[] = {"PIXELSNAP_ON"};
        // Each call has to yield a program: with no features, with all in the set, with Additive
        // alone, and with a keyword. The first that fails ends the chain, and the path names the
        // shader.
        EXPECT_TRUE(programs.For({}, 0) && programs.For(all, 3) && programs.For(Features().Set(Feature::Additive), 1) &&
                    programs.For({}, 0, snapped))
            << path;
    }
}

} // namespace
} // namespace Platform
