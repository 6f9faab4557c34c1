#include "tools/content/people/clips/clips.h"

namespace Content {
namespace {

using enum Side;

Motion Die()
{
    const Pose struck = Pose().Hips(0, 0.99f, -0.06f).Tilt(-8).Bend(-18, 12).Look(-22).Arm(Both, 25, 50, 35);
    const Pose buckled = Pose().Hips(0.03f, 0.62f, -0.3f).Tilt(6, 10).Bend(26).Look(25).Arm(Both, 35, 35, 15);
    const Pose seated = buckled.Hips(0, 0.17f, -0.68f).Tilt(-42).Plant(Both, 0.15f, 0, -30).Arm(Both, 45, 30, 35);
    const Pose lying = Stance::OnBack().Shift({0, 0, -0.78f});
    return Motion::Once("Die", {{0, Pose()},
                                {0.15f, struck},
                                {0.55f, buckled},
                                {0.8f, seated},
                                {1, lying.Look(-8)},
                                {1.12f, lying.Bend(8).Look(14, 8)},
                                {1.4f, lying}});
}

Motion GetUpFromBack()
{
    const Pose propped = Stance::OnBack()
                             .Tilt(-48)
                             .Bend(22)
                             .Face(15)
                             .Plant(Left, -0.16f, 0.42f)
                             .Plant(Right, 0.2f, 0.6f, -25)
                             .Press(Both, {0.32f, 0.03f, -0.26f}, 20, 10);
    const Pose pushing = propped.Hips(0.05f, 0.3f, 0)
                             .Tilt(-8, 18, -12)
                             .Bend(30, 8, -14)
                             .Face(20)
                             .Plant(Left, -0.16f, 0.3f)
                             .Plant(Right, 0.16f, 0.1f, 20)
                             .Press(Right, {0.44f, 0.1f, -0.05f})
                             .Arm(Left, 70, 40)
                             .Wrist(Left, 0);
    const Pose squatting =
        Stance::Squat().Hips(0, 0.55f, -0.05f).Tilt(38).Plant(Left, -0.16f, 0.2f).Plant(Right, 0.14f, 0, 15);
    return Motion::Once("GetUpFromBack", {{0, Stance::OnBack()},
                                          {0.15f, Stance::OnBack()},
                                          {0.6f, propped},
                                          {0.95f, pushing},
                                          {1.25f, squatting},
                                          {1.8f, Pose()}});
}

Motion GetUpFromChest()
{
    const Vector3 hands{0.32f, 0.03f, 0.5f};
    const Pose pressed = Stance::OnChest()
                             .Hips(0, 0.3f, -0.02f)
                             .Tilt(72)
                             .Bend(-10)
                             .Face(50)
                             .Foot(Both, {0.14f, 0.17f, -0.86f}, {85, 0, 0}, 50)
                             .Press(Both, hands);
    const Pose kneeling = pressed.Hips(0, 0.52f, -0.2f)
                              .Tilt(76)
                              .Bend(12)
                              .Face(45)
                              .Plant(Left, -0.18f, -0.3f, 45)
                              .Plant(Right, 0.14f, -0.72f, 70)
                              .Press(Both, hands);
    const Pose lunging =
        Stance::Squat().Hips(0, 0.58f, -0.2f).Tilt(42).Plant(Left, -0.14f, 0).Plant(Right, 0.14f, -0.55f, 55);
    return Motion::Once(
        "GetUpFromChest",
        {{0, Stance::OnChest()},
         {0.15f, Stance::OnChest()},
         {0.55f, pressed},
         {0.9f, kneeling},
         {1.25f, lunging},
         {1.55f, Pose().Hips(0, 0.92f, -0.06f).Tilt(16).Plant(Right, 0.13f, -0.2f, 25).Lift(Right, 0.06f)},
         {1.8f, Pose()}});
}

} // namespace

std::vector<Motion> KnockdownClips()
{
    return {Die(), GetUpFromBack(), GetUpFromChest()};
}

} // namespace Content
