#include "tools/content/people/clips/clips.h"

namespace Content {
namespace {

using enum Side;

Pose Looming()
{
    return Stance::Heroic()
        .Hips(0, 0.96f, -0.02f)
        .Tilt(6)
        .Bend(6)
        .Face(2)
        .Plant(Both, 0.23f, 0, 0, 16)
        .Arm(Both, 2, 42, 24);
}

Pose Roaring()
{
    return Looming().Tilt(-4).Bend(-20).Face(-28).Hand(Both, {0.4f, 0.1f, 0.08f}, 20);
}

/// Marks the span in which the boss is busy, and the moment at which its weapon fires.
Motion AsAction(const Motion& motion, float fires)
{
    return motion.Calling("StartAction", 0.02f).Calling("Action", fires).Calling("EndAction", 0.85f * motion.length);
}

Motion Rocket()
{
    const Pose aimed =
        Looming().Tilt(4, -18).Bend(4, -26).Face().Reach(Right, {0.16f, 1.46f, 0.72f}, 30).Arm(Left, -20, 80, 25);
    const Pose kicked = aimed.Hips(0, 0.94f, -0.1f).Bend(-10, -8).Face().Hand(Right, {0.12f, 0.16f, 0.42f}, 30);
    return AsAction(
        Motion::Once("BossRocket",
                     {{0, Looming()}, {0.45f, aimed}, {0.7f, aimed}, {0.8f, kicked}, {1.1f, aimed}, {1.6f, Looming()}}),
        0.7f);
}

/// A stomp: one knee drawn up high with the arms spread, then the foot and both fists driven down together.
Motion Slam()
{
    const Pose raised = Looming()
                            .Hips(-0.1f, 1.0f, -0.02f)
                            .Tilt(-4, 0, -6)
                            .Bend(-12)
                            .Face(-4)
                            .Leg(Right, 88, 100, 14, 10)
                            .Hand(Both, {0.42f, 0.3f, 0.08f}, 40)
                            .Curl(Both, 1);
    const Pose stamped = Looming()
                             .Hips(0, 0.76f, 0.02f)
                             .Tilt(22)
                             .Bend(18)
                             .Face(16)
                             .Plant(Left, -0.28f, -0.04f, 0, 20)
                             .Plant(Right, 0.3f, 0.12f, 0, 20)
                             .Hand(Both, {0.42f, -0.38f, 0.34f}, 35)
                             .Curl(Both, 1);
    return AsAction(Motion::Once("BossSlam", {{0, Looming()},
                                              {0.45f, raised},
                                              {0.85f, raised.Hips(-0.1f, 1.04f, -0.04f).Leg(Right, 96, 104, 14, 10)},
                                              {1, stamped},
                                              {1.12f, stamped.Hips(0, 0.7f, 0.03f)},
                                              {1.45f, stamped},
                                              {2, Looming()}}),
                    1);
}

Motion Burst()
{
    const Pose gathered =
        Looming().Hips(0, 0.72f, -0.1f).Tilt(26).Bend(30).Look(20).Hand(Both, {-0.26f, -0.02f, 0.26f}, 50);
    const Pose flung = Roaring().Hand(Both, {0.56f, 0.08f, -0.04f}, 30).Curl(Both, 0);
    return AsAction(Motion::Once("BossBurst", {{0, Looming()},
                                               {0.5f, gathered},
                                               {0.75f, gathered.Bend(36)},
                                               {0.9f, flung},
                                               {1.5f, flung.Bend(-15)},
                                               {2, Looming()}}),
                    0.9f);
}

Motion Roar()
{
    return Motion::Once("BossRoar", {{0, Looming()},
                                     {0.35f, Looming().Bend(22).Look(15).Arm(Both, 30, 100, 10)},
                                     {0.65f, Roaring()},
                                     {1, Roaring().Face(-24, 20)},
                                     {1.35f, Roaring().Face(-24, -20)},
                                     {1.9f, Looming()}});
}

Motion Collapse()
{
    const Pose kneeling = Looming()
                              .Hips(0, 0.54f, 0.3f)
                              .Tilt(4)
                              .Bend(12)
                              .Look(25)
                              .Foot(Both, {0.2f, 0.19f, -0.08f}, {80, 0, 0}, 55)
                              .Arm(Both, 8, 15, 12)
                              .Curl(Both, 0.3f);
    const Pose lying = Stance::OnChest().Shift({0, 0.04f, 0.78f});
    return Motion::Once("BossDie", {{0, Looming()},
                                    {0.25f, Roaring()},
                                    {0.6f, Roaring().Bend(-12, 15)},
                                    {1.05f, kneeling},
                                    {1.5f, kneeling.Tilt(12).Bend(22)},
                                    {1.95f, lying},
                                    {2.08f, lying.Bend(-9)},
                                    {2.4f, lying}});
}

} // namespace

std::vector<Motion> BossClips()
{
    return {Rocket(), Slam(), Burst(), Roar(), Collapse(), Motion::Hold("DummyAction", Looming(), 1)};
}

} // namespace Content
