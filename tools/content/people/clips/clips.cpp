#include "tools/content/people/clips/clips.h"

namespace Content {

std::vector<Motion> AllClips()
{
    std::vector<Motion> all;
    for (const auto group : {GroundClips, TraversalClips, MeleeClips, FirearmClips, KnockdownClips, VehicleClips,
                             GestureClips, BossClips}) {
        for (Motion& motion : group())
            all.push_back(std::move(motion));
    }
    return all;
}

namespace Stance {

using enum Side;

Pose Heroic()
{
    return Pose()
        .Hips(0, 1.012f, 0)
        .Tilt(2)
        .Bend(-5)
        .Face()
        .Plant(Both, 0.18f, -0.02f, 0, 14)
        .Arm(Both, -8, 28, 15)
        .Curl(Both, 0.95f);
}

Pose Guard()
{
    return Pose()
        .Hips(0, 0.93f, 0)
        .Tilt(5, 25)
        .Bend(6, -5)
        .Face(4)
        .Plant(Left, -0.15f, 0.22f, 0, -8)
        .Plant(Right, 0.19f, -0.24f, 14, 38)
        .Hand(Left, {-0.03f, 0.02f, 0.35f})
        .Hand(Right, {-0.1f, 0, 0.24f})
        .Curl(Both, 1);
}

Pose Squat()
{
    return Pose().Hips(0, 0.66f, -0.14f).Tilt(28).Bend(14).Face(10).Plant(Both, 0.18f, 0, 0, 14).Arm(Both, 40, 55, 22);
}

Pose Falling()
{
    return Pose()
        .Tilt(6)
        .Bend(4)
        .Face(18)
        .Leg(Left, 38, 58, 8)
        .Leg(Right, 2, 36, 8)
        .Hand(Both, {0.46f, -0.02f, 0.16f}, 15)
        .Wrist(Both, 0, 40)
        .Curl(Both, 0.2f);
}

Pose Skydive()
{
    return Pose()
        .Hips(0, 1.1f, -0.1f)
        .Tilt(72)
        .Bend(-14)
        .Face(22)
        .Leg(Left, -4, 40, 14, 45)
        .Leg(Right, 4, 58, 14, 45)
        .Hand(Both, {0.48f, 0.16f, -0.02f}, 30)
        .Curl(Both, 0.1f);
}

Pose OnBack()
{
    return Pose()
        .Hips(0, 0.13f, 0)
        .Tilt(-88)
        .Bend(0)
        .Look(4, 18)
        .Foot(Left, {-0.2f, 0.08f, 0.9f}, {-65, -25, 0})
        .Foot(Right, {0.17f, 0.08f, 0.82f}, {-50, 20, 0})
        .Hand(Both, {0.22f, -0.48f, -0.07f}, 70);
}

Pose OnChest()
{
    return Pose()
        .Hips(0, 0.14f, 0)
        .Tilt(88)
        .Bend(0)
        .Look(-12, 55)
        .Foot(Both, {0.16f, 0.14f, -0.9f}, {135, 0, 0})
        .Press(Both, {0.42f, 0.03f, 0.62f}, 0, 60);
}

Pose SmashRaised()
{
    return Heroic()
        .Hips(0, 1.04f, -0.03f)
        .Tilt(-6)
        .Bend(-20)
        .Face(-6)
        .Plant(Both, 0.24f, 0, 22, 14)
        .Hand(Both, {-0.12f, 0.48f, 0.05f}, 30);
}

Pose SmashLanded()
{
    return Heroic()
        .Hips(0, 0.52f, -0.12f)
        .Tilt(48)
        .Bend(30)
        .Face(35)
        .Plant(Both, 0.24f, 0, 0, 22)
        .Reach(Both, {0.08f, 0.13f, 0.55f}, 20);
}

} // namespace Stance
} // namespace Content
