#include "tools/content/people/clips/clips.h"

namespace Content {
namespace {

using enum Side;
using Stance::Heroic;

Motion Greet()
{
    const Pose raised = Pose().Bend(-3, 0, 4).Face(-3).Curl(Right, 0).Wrist(Right, 0, 70);
    const Pose out = raised.Hand(Right, {0.3f, 0.24f, 0.14f}, 25);
    const Pose in = raised.Hand(Right, {0.12f, 0.3f, 0.16f}, 45);
    return Motion::Once(
        "Greet", {{0, Pose()}, {0.35f, in}, {0.55f, out}, {0.75f, in}, {0.95f, out}, {1.15f, in}, {1.6f, Pose()}});
}

Motion Talk()
{
    const Pose listening =
        Pose().Hips(0.02f, 1.005f, 0).Tilt(0, 0, 2).Arm(Right, 5, 75, 12).Wrist(Right, 0, -40).Curl(Both, 0.2f);
    return Motion::Loop(
        "Talk", 3,
        {{0, listening},
         {0.5f, listening.Look(6, 6).Hand(Right, {0.14f, -0.2f, 0.32f})},
         {1, listening.Look(-3)},
         {1.7f, listening.Bend(-3).Look(-2, -8, 5).Hand(Both, {0.18f, -0.24f, 0.26f}).Wrist(Both, 0, -70)},
         {2.3f, listening.Look(8)}});
}

/// Sinks on each of the `beats` and leans from side to side on every other.
Pose Groove(float phase, float beats)
{
    const float sink = Wave(beats * phase);
    const float side = Wave(beats * phase / 2);
    return Pose()
        .Hips(0.07f * side, 0.93f - 0.035f * sink, 0)
        .Tilt(4, 10 * side, 7 * side)
        .Bend(4 + 4 * sink, -16 * side, -12 * side)
        .Look(7 * Wave(beats * phase - 0.15f), 8 * side)
        .Plant(Left, -0.19f, 0, 18 * std::max(0.0f, side), 14)
        .Plant(Right, 0.19f, 0, 18 * std::max(0.0f, -side), 14)
        .Curl(Both, 0.85f);
}

Pose SwayDance(float phase)
{
    const float side = Wave(2 * phase - 0.1f);
    return Groove(phase, 4).Arm(Left, 12 + 26 * side, 100, 20).Arm(Right, 12 - 26 * side, 100, 20);
}

Pose PumpDance(float phase)
{
    const float pump = Wave(4 * phase);
    return Groove(phase, 4)
        .Hand(Right, {0.1f, 0.38f + 0.14f * pump, 0.16f + 0.05f * pump}, 30)
        .Arm(Left, 4 * pump, 85, 18);
}

Pose WaveDance(float phase)
{
    const float side = Wave(2 * phase - 0.15f);
    return Groove(phase, 4)
        .Hand(Left, {0.1f - 0.2f * side, 0.44f, 0.12f}, 40)
        .Hand(Right, {0.1f + 0.2f * side, 0.44f, 0.12f}, 40)
        .Curl(Both, 0.1f)
        .Wrist(Both, 0, 50);
}

Pose FistsOnHips()
{
    return Heroic().Bend(-8).Face(-4, 12).Reach(Both, {0.25f, 1.1f, 0.02f}, 80).Wrist(Both, 0, 0, -30);
}

Motion ShowHands()
{
    const Pose held = Heroic().Bend(2).Face(24).Hand(Both, {-0.02f, -0.1f, 0.34f}, 20);
    return Motion::Loop("ShowHands", 3,
                        {{0, held},
                         {0.8f, held.Wrist(Both, 0, -70).Curl(Both, 0.1f)},
                         {1.5f, held.Wrist(Both, 0, -70).Face(24, 10)},
                         {2.3f, held.Wrist(Both, 0, 50).Curl(Both, 0.1f)}});
}

Motion ShowLegs()
{
    const Pose shown = Heroic().Hips(-0.08f, 0.98f, -0.02f).Tilt(4, 8, -4).Bend(12, 10).Face(42, 22);
    return Motion::Loop(
        "ShowLegs", 3,
        {{0, shown.Plant(Right, 0.22f, 0.24f, -22, 0)}, {1.5f, shown.Plant(Right, 0.22f, 0.24f, -22, 45)}});
}

Motion Flex()
{
    const Pose flexed = Heroic().Hips(0, 0.97f, 0).Bend(-8).Hand(Both, {0.26f, 0.25f, 0.04f}, 35);
    return Motion::Loop("ShowMuscles", 3,
                        {{0, flexed.Face(0, 35)},
                         {0.7f, flexed.Bend(-11, 8).Hand(Both, {0.2f, 0.22f, 0.04f}, 40).Face(0, 45)},
                         {1.5f, flexed.Face(0, -35)},
                         {2.2f, flexed.Bend(-11, -8).Hand(Both, {0.2f, 0.22f, 0.04f}, 40).Face(0, -45)}});
}

} // namespace

std::vector<Motion> GestureClips()
{
    const Pose armsFolded =
        Pose().Bend(-3).Face().Hand(Left, {-0.3f, -0.2f, 0.19f}, 50).Hand(Right, {-0.3f, -0.15f, 0.23f}, 55);
    const Pose wristRaised = Heroic().Bend(2, 8).Face(22, -8).Hand(Left, {-0.16f, -0.04f, 0.34f}, 70);
    const Pose pistolRaised = Heroic().Face(0, -12).Grip(Right, {0.3f, 1.5f, 0.26f}, {-70, 0, 0});
    const Pose rifleAcross = Heroic()
                                 .Bend(-3, 14)
                                 .Face()
                                 .Grip(Right, {0.17f, 1.16f, 0.22f}, {-28, -58, 0}, 35)
                                 .Grip(Left, {-0.05f, 1.32f, 0.35f}, {-28, -20, -60});
    const Pose shouldered = Heroic().Face(0, -10).Haft(Right, {0.27f, 1.36f, 0.28f}, {0, 0.55f, -0.83f});
    const Pose bladeShown = Heroic().Face(12, 18).Grip(Right, {0.26f, 1.3f, 0.4f}, {10, -20, 15});
    return {
        Greet(),
        Talk(),
        Motion::Hold("ArmsFolded", armsFolded, 3.5f),
        Motion::Cycle("DanceSway", 2, SwayDance),
        Motion::Cycle("DancePump", 2, PumpDance),
        Motion::Cycle("DanceWave", 2, WaveDance),
        Motion::Hold("ShowBody", FistsOnHips(), 3),
        Motion::Hold("ShowWrist", wristRaised, 3),
        Motion::Hold("ShowPistol", pistolRaised, 3),
        Motion::Hold("ShowRifle", rifleAcross, 3),
        Motion::Hold("ShowShouldered", shouldered, 3),
        Motion::Hold("ShowBlade", bladeShown, 3),
        ShowHands(),
        ShowLegs(),
        Flex(),
    };
}

} // namespace Content
