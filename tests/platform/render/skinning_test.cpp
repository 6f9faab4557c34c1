/*
 * Checks how a skinned strip follows its bones, and how cloth moves on top of that. The fixture
 * builds a body with two bones and hangs the strip from one of them. The tests then move body or
 * bones and either look at pixels or measure Hem, which takes the lowest corner from the shape
 * that is to be drawn.
 */
#include "platform/render/effects/cloth.h"
#include "tests/platform/render/picture_test.h"

namespace Platform {
namespace {

class SkinningTest : public PictureTest {
protected:
    static constexpr int rows = 6;

    /// A red strip that hangs 1 unit down from the bone "Neck", and is pinned only along its top.
    SkinningTest()
    {
        strip.joints = {{"Neck"}};
        for (int row = 0; row < rows; ++row) {
            // Sway grows from 0 at the pinned top to 255 at the bottom; one row down it is 255 * 1
            // / 6 = 42.
            const auto corner = [](float x, int down) {
                return Vertex{.position = {x, -1.0f * down / rows, 0},
                              .color = {255, 0, 0},
                              .finish = {.glow = 255, .sway = std::uint8_t(255 * down / rows)}};
            };
            // The lower right corner goes last, so after the final row vertices.back() is the
            // corner that Hem needs.
            strip.AddQuad(corner(-0.5f, row + 1), corner(-0.5f, row), corner(0.5f, row), corner(0.5f, row + 1));
        }
        strip.skin.assign(strip.vertices.size(), {{0}, {1}});
        strip.Commit();
        renderer->mesh = strip;
    }

    // Measured from the neck, so that moving the whole body cancels out. At rest it is {0.5, -1,
    // 0}.
    Vector3 Hem() const { return renderer->ShapeFor({}).mesh->vertices.back().position - neck->Position(); }

    Mesh strip;
    // Must stay declared before neck and renderer, whose initializers search it.
    Ref<Object> body = Build(R"({"children": [{"name": "Neck"}, {"name": "Hand"}, {"SkinnedMeshRenderer": {}}]})");
    Ref<Object> neck = body->Find("Neck");
    Ref<SkinnedMeshRenderer> renderer = body->GetComponentInChildren<SkinnedMeshRenderer>();
};

TEST_F(SkinningTest, TheSkinFollowsItsBonesWhereverTheyGo)
{
    AddCamera();
    EXPECT_TRUE(Near(Seen({0, -0.5f, 0}), Color::red));

    // Once detached, the neck is not carried along to x = 500, and the strip must be drawn at the
    // bone rather than at the body.
    neck->SetParent({});
    neck->SetPose({3, 0, 0}, Euler(0, 0, 180));
    body->SetPosition({500, 0, 0});
    EXPECT_TRUE(Near(Seen({3, 0.5f, 0}), Color::red));
    EXPECT_TRUE(Near(At({0, -0.5f, 0}), Color::black));
}

TEST_F(SkinningTest, AnotherMeshBindsToTheSameSkeletonByName)
{
    renderer->Pose();
    Mesh sleeve;
    sleeve.vertices = strip.vertices;
    sleeve.joints = {{"Hand"}, {"Neck"}};
    sleeve.skin.assign(sleeve.vertices.size(), {{0, 1}, {0.75f, 0.25f}});
    renderer->mesh = sleeve;
    body->Find("Hand")->SetPosition({0, 0, 4});
    // Joint 0 is now the hand, so 0.75 * 4 + 0.25 * 0 = 3. Bones matched by their old index would
    // give the neck the larger weight.
    EXPECT_FLOAT_EQ(Hem().z, 3);

    Mesh tail;
    tail.joints = {{"Tail"}};
    tail.skin.resize(1);
    renderer->mesh = tail;
    EXPECT_FALSE(renderer->Pose());
    EXPECT_TRUE(TakeError("no bone named Tail"));
}

TEST_F(SkinningTest, ClothStreamsBehindWithoutStretchingAtAnyFrameRate)
{
    const auto cloth = renderer->GetObject().AddComponent<Cloth>();
    for (const float seconds : {1 / 60.0f, 1 / 12.0f}) {
        SCOPED_TRACE(seconds);
        for (int frame = 0; frame < 60; ++frame) {
            body->Translate({0, 0, 40 * seconds});
            RunFrames(1, seconds);
        }
        EXPECT_LT(Hem().z, -0.6f);
        // The corner is sqrt(0.25 + 1) = 1.12 from the neck at rest, which leaves little room for
        // stretching, even at 3.3 units a frame.
        EXPECT_LT(Length(Hem()), 1.3f);
        RunSeconds(3);
        EXPECT_LT(Hem().y, -0.85f);
    }

    body->Translate({300, 0, 0});
    RunFrames(2);
    EXPECT_LT(Distance(Hem(), {0.5f, -1, 0}), 0.05f) << "a teleport does not drag it";
    cloth->SetEnabled(false);
    EXPECT_EQ(renderer->ShapeFor({}).mesh, renderer->Pose());
}

TEST_F(SkinningTest, ClothHangsThroughAJumpAndItsLanding)
{
    renderer->GetObject().AddComponent<Cloth>()->airDrag = 4; // a light cloak
    RunSeconds(1);
    float highest = -infinity;
    for (int frame = 0; frame < 120; ++frame) {
        // Up and down again as a jump does, then standing on the ground.
        const float t = frame / 60.0f;
        // The speed falls evenly from 7 to -7 over 1.4 s, so the body peaks near 7 * 0.7 / 2 =
        // 2.45 and comes back to its starting height.
        const float rise = t < 1.4f ? 7 * (1 - t / 0.7f) : 0;
        body->Translate({0, rise / 60, 0});
        RunFrames(1, 1 / 60.0f);
        highest = std::max(highest, Hem().y);
    }
    EXPECT_LT(highest, -0.3f) << "the hem never flies up over the shoulders";
    EXPECT_LT(Hem().y, -0.85f) << "and hangs again a second after the landing";
}

} // namespace
} // namespace Platform
