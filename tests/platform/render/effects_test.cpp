/*
 * Runs particle systems, lines, trails and sprites for set spans of time, then checks particle
 * counts and bounds, or the pixels they leave in a small picture. Build makes the scene objects
 * from JSON, and RunFrames, RunSeconds or Simulate moves them on. Seen draws a new picture before
 * it reads a point, while At reads the last one, so Seen has to come first after a change.
 */
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/effects/sprite_renderer.h"
#include "tests/platform/render/picture_test.h"

namespace Platform {
namespace {

using EffectsTest = PictureTest;

TEST_F(EffectsTest, EmissionFollowsItsRateAndStopLeavesWhatIsInTheAir)
{
    const auto parent = Build<ParticleSystem>(R"({"ParticleSystem": {"rate": 30, "lifetime": 2},
        "children": [{"ParticleSystem": {"burst": 5, "duration": 0.4, "lifetime": 2}}]})");
    const auto child = parent->GetObject().Child(0)->GetComponent<ParticleSystem>();
    RunFrames(10, 0.1);
    EXPECT_NEAR(parent->ParticleCount(), 30, 1);
    // The child bursts at 0, 0.4 and 0.8 s, which makes 3 * 5 = 15 within the first second.
    EXPECT_EQ(child->ParticleCount(), 15);

    parent->Stop();
    RunSeconds(0.5);
    EXPECT_FALSE(child->IsEmitting());
    // Stopping the parent also held back the child's burst due at 1.2 s. At 1.5 s the oldest
    // particles are still short of their lifetime of 2 s.
    EXPECT_EQ(child->ParticleCount(), 15);
    RunSeconds(2);
    EXPECT_FALSE(parent->IsPlaying() || child->IsPlaying());
}

TEST_F(EffectsTest, AStoppedSystemEmitsWhereItIsAndLeavesItsParticlesThere)
{
    AddCamera();
    const auto system =
        Build<ParticleSystem>(R"({"ParticleSystem": {"playOnEnable": false, "emitMultiple": 3, "speed": 0,
        "size": 2, "look": "Square", "variety": 0, "colors": ["#00ff00"]}})");
    for (const float x : {-3.0f, 3.0f}) {
        system->GetObject().SetPosition({x, 0, 0});
        system->Emit(1);
    }
    RunFrames();
    // Two calls of Emit(1), each multiplied by emitMultiple: 2 * 3 = 6.
    EXPECT_EQ(system->ParticleCount(), 6);
    EXPECT_TRUE(Near(Seen({-3, 0, 0}), Color::green));
    EXPECT_TRUE(Near(At({3, 0, 0}), Color::green));
    EXPECT_TRUE(Near(At({}), Color::black));
}

TEST_F(EffectsTest, APooledBurstStartsWhereItIsPutAndABriefFlashIsNotMissed)
{
    const auto system =
        Build<ParticleSystem>(R"({"ParticleSystem": {"burst": 1, "loop": false, "lifetime": 0.02, "speed": 0}})");
    system->GetObject().SetPosition({50, 0, 0});
    system->Emit(1);
    RunFrames(1, 0.1);
    // The frame of 0.1 s is longer than the lifetime of 0.02 s, yet the system's own burst and the
    // emitted particle both last until a frame could show them.
    EXPECT_EQ(system->ParticleCount(), 2);
    EXPECT_EQ(system->WorldBounds().center.x, 50);
    RunFrames(1, 0.1);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(EffectsTest, InAPauseParticlesMoveOnlyByHandAndNeverDrawOnPlaysRandomNumbers)
{
    Random::Seed(1);
    Time::SetScale(0);
    const auto system = Build<ParticleSystem>(R"({"ParticleSystem": {"rate": 20}})");
    RunFrames(30);
    EXPECT_EQ(system->ParticleCount(), 0);
    system->Simulate(0.5f);
    EXPECT_EQ(system->ParticleCount(), 10);
    // A fresh generator with the same seed gives the same value only if the system drew nothing
    // from the shared one.
    EXPECT_EQ(Random::Value(), RandomGenerator(1).Value());
}

TEST_F(EffectsTest, ALineIsRevealedFromItsStart)
{
    AddCamera();
    const auto line = Build<LineRenderer>(
        R"({"LineRenderer": {"points": [[-4, 0, 0], [0, 0, 0], [0, 4, 0]], "width": 1, "color": "#ff0000"}})");
    EXPECT_TRUE(Near(Seen({0, 3, 0}), Color::red));
    EXPECT_TRUE(Near(At({-2, 1, 0}), Color::black));
    // The path is 4 + 4 = 8 units long, so 0.4 reveals 3.2 of them and ends at x = -0.8. The point
    // {0, 3, 0} lies 7 along and goes dark, while {-2, 0, 0} lies 2 along and stays.
    line->overrides.SetFloat("_Progress", 0.4f);
    EXPECT_TRUE(Near(Seen({0, 3, 0}), Color::black));
    EXPECT_TRUE(Near(At({-2, 0, 0}), Color::red));
    line->points.clear();
    EXPECT_TRUE(Near(Seen({-2, 0, 0}), Color::black));
}

TEST_F(EffectsTest, ATrailCoversItsTimeAndIsForgottenWhenDisabled)
{
    const auto trail = Build<TrailRenderer>(R"({"TrailRenderer": {"time": 0.5, "width": 0}})");
    for (int frame = 0; frame < 60; ++frame) {
        trail->GetObject().Translate({10 / 60.0f, 0, 0});
        RunFrames();
    }
    // 10 units a second for 0.5 s make 5, give or take about two frame steps of 0.17.
    EXPECT_NEAR(trail->WorldBounds().size.x, 5, 0.4f);
    trail->SetEnabled(false);
    trail->SetEnabled(true);
    EXPECT_EQ(trail->WorldBounds().size.x, 0);
}

TEST_F(EffectsTest, APictureServesAsATintedSprite)
{
    AddCamera();
    Bitmap flag(16, 8, {255, 255, 255, 0});
    // Only the rows from 4 up are filled, and they must show above the sprite's middle. The rest
    // stays transparent.
    flag.Paste(Bitmap(16, 4), 0, 4);
    const std::vector<std::uint8_t> png = flag.EncodePng();
    Mount("pictures/flag.png", {png.begin(), png.end()});
    Build(R"({"scale": 30, "SpriteRenderer": {"sprite": "@pictures/flag.png", "color": "#00ff00"}})");
    EXPECT_TRUE(Near(Seen({4, 1, 0}), Color::green));
    EXPECT_TRUE(Near(At({4, -1, 0}), Color::black));
    EXPECT_TRUE(Near(At({0, 3, 0}), Color::black));
}

} // namespace
} // namespace Platform
