/*
 * Pins down the conventions of the math types with small numbers that can be checked by hand: a
 * left-handed space, Euler angles in degrees, and results that stay defined for degenerate input.
 * Near compares vectors by distance, within 0.001 by default, where rounding makes exact equality
 * too strict.
 */
#include "platform/math/math.h"

#include <gtest/gtest.h>

#include <set>

namespace Platform {
namespace {

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{:.4f} is not {}", actual, expected);
}

TEST(Math, SpaceIsLeftHanded)
{
    EXPECT_TRUE(Near(Cross({1, 2, 3}, Axis::up), {-3, 0, 1}));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Axis::forward, Axis::down));
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Axis::forward, Axis::right));
    EXPECT_TRUE(Near(Euler(0, 0, 90) * Axis::up, Axis::left));
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward to right; the
    // reverse order would give left.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Axis::right, Axis::right)) << "roll, then pitch, then yaw";
    EXPECT_FLOAT_EQ(SignedAngle(Axis::forward, Axis::left, Axis::up), -90);
}

TEST(Math, EulerAnglesReadBackWithinOneTurn)
{
    // Angles read back from 0 up to 360. At a pitch of 90, yaw and roll turn about one axis,
    // leaving 50 - 20 = 30 as yaw; at -90 it is 50 + 20 = 70. A pitch of 120 folds to 60, with the
    // other two turned by 180.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},  {{-10, -20, -30}, {350, 340, 330}},
                                                 {{0, 360, 0}, {0, 0, 0}},      {{90, 50, 20}, {90, 30, 0}},
                                                 {{-90, 50, 20}, {270, 70, 0}}, {{120, 0, 0}, {60, 180, 180}}};
    for (const auto& [written, read] : cases)
        EXPECT_TRUE(Near(ToEuler(Euler(written)), read));
}

TEST(Math, DegenerateDirectionsAreSafe)
{
    EXPECT_EQ(Normalized(Vector3(1e-5f, 0, 0)), Axis::zero);
    EXPECT_EQ(LookRotation(Axis::zero), noRotation);
    EXPECT_EQ(FromToRotation(Axis::zero, Axis::up), noRotation);
    // Opposite directions leave the turning axis open, and up and down run along the usual up
    // axis; a valid rotation is still required.
    for (const Vector3& direction : {Axis::up, Axis::down, Axis::back, Normalized(Vector3(1, 2, -3))}) {
        EXPECT_TRUE(Near(LookRotation(direction) * Axis::forward, direction));
        EXPECT_TRUE(Near(FromToRotation(-direction, direction) * -direction, direction));
        EXPECT_NEAR(Angle(Slerp(direction, -direction, 0.5f), direction), 90, 0.01f);
    }
    // A z scale of 0 cannot be undone; the expected result is the origin.
    EXPECT_EQ(MultiplyPoint(Inverse(Compose(Axis::one, noRotation, {1, 1, 0})), Axis::up), Axis::zero);
}

TEST(Math, TurnsTakeTheShortWayAndStopAtTheirTarget)
{
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 350, 5), 5);
    // From 10 to 300 the short way is -70; a step of 30 reaches -20, read as 340.
    EXPECT_TRUE(Near(ToEuler(RotateTowards(Euler(0, 10, 0), Euler(0, 300, 0), 30)), {0, 340, 0}));
    EXPECT_TRUE(Near(ToEuler(Lerp(Euler(0, 30, 0), Euler(0, 350, 0), 0.5f)), {0, 10, 0}));
    // The last argument limits the change of length: 1 grows towards 3 by 1, to 2.
    EXPECT_TRUE(Near(RotateTowards(Axis::forward, Axis::right * 3.0f, pi, 1), Axis::right * 2.0f));
}

TEST(Math, SmoothDampArrivesWithoutOvershootAndStandsStillWithTime)
{
    float velocity = 50;
    EXPECT_EQ(SmoothDamp(1.0f, 1.0f, velocity, 0, 0), 1);
    float position = 0;
    for (int frame = 0; frame < 120; ++frame) {
        position = SmoothDamp(position, 1.0f, velocity, 0.3f, 1 / 60.0f);
        ASSERT_LE(position, 1);
    }
    EXPECT_NEAR(position, 1, 1e-3f);
}

TEST(Math, IntegerConversionsAreDefinedForEveryFloat)
{
    // Halves go to the even neighbour. Not a number becomes 0, and values out of range stop at the
    // type's limit.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(TruncateToInt(-1.9f), -1);
    EXPECT_EQ(TruncateToInt(std::nanf("")), 0);
    EXPECT_EQ(CeilToInt(infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToLong(-1e30), std::numeric_limits<long long>::min());
}

TEST(Math, MatricesComeApartAsTheyWerePutTogether)
{
    // A mirrored scale could be read back on another axis with a different rotation; it is
    // expected on x.
    const Matrix4 matrix = Compose({1, 2, 3}, Euler(10, 20, 30), {-2, 3, 4});
    const Decomposition parts = Decompose(matrix);
    EXPECT_TRUE(Near(ToEuler(parts.rotation), {10, 20, 30}));
    EXPECT_TRUE(Near(parts.scale, {-2, 3, 4}));
    EXPECT_TRUE(Near(MultiplyPoint(Inverse(matrix), parts.position), Axis::zero));
}

TEST(Math, RaysMeetOnlyWhatLiesAhead)
{
    const Bounds box{{0, 0, 5}, {2, 2, 2}};
    // The box is 2 deep around z = 5, so its near face is at 4.
    EXPECT_EQ(box.Raycast({Axis::zero, Axis::forward}), 4);
    EXPECT_FALSE(box.Raycast({Axis::zero, Axis::back}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, Axis::forward}));
    EXPECT_EQ(Plane::Through({0, 3, 0}, Axis::up).Raycast({Axis::zero, Axis::up}), 3);
    EXPECT_FALSE(Plane::Through({0, 3, 0}, Axis::up).Raycast({Axis::zero, Axis::down}));
}

TEST(Math, CurvesPassThroughTheirKeysWithoutOvershoot)
{
    const Curve curve{{{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, 0}}, true};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    // Allows 0 to 1, also before the first key and after the last.
    for (float time = -1; time < 3; time += 0.01f)
        ASSERT_NEAR(curve.Evaluate(time), 0.5f, 0.50001f) << time;
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    EXPECT_EQ((Gradient{{{0, Color::black}, {1, Color::white}}}.Evaluate(0.5f)), Color::gray);
}

TEST(Math, ColoursAreReadFromText)
{
    EXPECT_EQ(fmt::format("{}", Color::Parse("#ff8000").value()), "#FF8000FF");
    // The short form doubles its digits: F008 is FF 00 00 88.
    EXPECT_EQ(Color::Parse("#F008").value().ToHex(), "#FF000088");
    EXPECT_EQ(Color::Parse("RED"), Color::Hsv(0, 1, 1));
    for (const char* text : {"", "#", "#12345", "#12345G", "reddish"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Math, RandomIntegerRangesExcludeTheirTop)
{
    RandomGenerator random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.Range(-1, 2));
    // The top, 2, must not come up, while an empty range returns its bound.
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_THROW(random.Pick(std::vector<int>()), Error);
}

} // namespace
} // namespace Platform
