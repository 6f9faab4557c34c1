#include "tools/content/motion/gait.h"
#include "tools/content/people/clips/clips.h"

namespace Content {
namespace {

using enum Side;

Gait Stroll()
{
    return {.velocity = {0, 0, 1.25f},
            .cycle = 1.08f,
            .width = 0.06f,
            .height = 1.0f,
            .bounce = 0.014f,
            .sway = 0.028f,
            .lean = 2,
            .hunch = -3,
            .hipTwist = 9,
            .hipRoll = 5.5f,
            .armSwing = 15,
            .armSpread = 10,
            .elbowBend = 16};
}

Gait Stomp()
{
    return {.velocity = {0, 0, 1.6f},
            .cycle = 1.0f,
            .stance = 0.57f,
            .width = 0.16f,
            .lift = 0.11f,
            .strike = -12,
            .height = 0.94f,
            .bounce = 0.032f,
            .sway = 0.05f,
            .lean = 6,
            .hunch = 6,
            .chestTwist = 13,
            .armSwing = 24,
            .armSpread = 22,
            .elbowBend = 42,
            .curl = 1};
}

Gait Run()
{
    return {.velocity = {0, 0, 5},
            .cycle = 0.68f,
            .stance = 0.27f,
            .width = 0.07f,
            .trail = 0.15f,
            .lift = 0.09f,
            .heelKick = 0.3f,
            .kneeDrive = 0.16f,
            .strike = -8,
            .pushOff = 55,
            .height = 0.97f,
            .bounce = -0.04f,
            .sway = 0.012f,
            .lean = 11,
            .hunch = 3,
            .hipTwist = 9,
            .chestTwist = 14,
            .armSwing = 42,
            .armCarry = -10,
            .armSpread = 12,
            .elbowBend = 88,
            .elbowPump = 16,
            .curl = 0.9f};
}

Gait Sprint(float speed, float cycle)
{
    constexpr float groundCovered = 1.0f;
    Gait gait = Run();
    gait.velocity = {0, 0, speed};
    gait.cycle = cycle;
    gait.stance = groundCovered / (speed * cycle);
    gait.trail = 0.2f;
    gait.heelKick = 0.4f;
    gait.kneeDrive = 0.32f;
    gait.strike = 0;
    gait.height = 0.94f;
    gait.bounce = -0.032f;
    gait.lean = 20;
    gait.hunch = 6;
    gait.armSwing = 62;
    gait.armCarry = 2;
    return gait;
}

Motion Flee()
{
    const Gait gait = Run();
    const auto poseAt = [&](float phase) {
        return gait.At(phase)
            .Bend(12)
            .Face(14, 12 * Wave(phase))
            .Curl(Both, 0.3f)
            .Hand(Both, {-0.04f, 0.3f + 0.03f * Wave(2 * phase), 0.12f}, 25);
    };
    return Motion::Cycle("Flee", gait.cycle, poseAt).Moving(gait.velocity);
}

/// The pelvis stays square to the front, so that an aiming pose laid over the upper body points straight.
Gait Strafe(Vector3 velocity)
{
    const bool sideways = velocity.x != 0;
    return {.velocity = velocity,
            .cycle = sideways ? 0.52f : 0.62f,
            .stance = 0.44f,
            .width = sideways ? 0.15f : 0.11f,
            .stagger = sideways ? 0.14f : 0,
            .trail = 0.04f,
            .lift = 0.1f,
            .strike = velocity.z > 0 ? -8.0f : 10.0f,
            .pushOff = velocity.z > 0 ? 38.0f : 12.0f,
            .height = 0.93f,
            .bounce = -0.018f,
            .sway = 0,
            .lean = 0,
            .hunch = 8,
            .hipTwist = 0,
            .hipRoll = 0,
            .chestTwist = 3,
            .armSwing = 8,
            .armCarry = 12,
            .elbowBend = 95,
            .curl = 1};
}

Gait Sneak()
{
    return {.velocity = {0, 0, 1.3f},
            .cycle = 0.96f,
            .width = 0.14f,
            .trail = -0.08f,
            .lift = 0.07f,
            .strike = -10,
            .height = 0.66f,
            .bounce = 0.012f,
            .lean = 32,
            .hunch = 16,
            .armSwing = 14,
            .armCarry = 28,
            .armSpread = 20,
            .elbowBend = 70,
            .curl = 0.7f};
}

/// Steps on the spot; the character's own turning does the rest.
Motion TurnRight()
{
    const auto poseAt = [](float phase) {
        Pose pose =
            Pose().Hips(-0.025f * Wave(phase), 0.99f, 0).Tilt(2, 4).Bend(0, 10).Face(0, 28).Arm(Both, -4, 26, 13);
        for (const Side side : bothSides) {
            const float own = side == Left ? phase + 0.5f : phase;
            const float around = -Wave(own + 0.25f);
            pose = pose.Plant(side, 0.14f * SignOf(side), -0.07f * around * SignOf(side), 0,
                              10 + 20 * around * SignOf(side))
                       .Lift(side, 0.07f * std::max(0.0f, Wave(own)));
        }
        return pose;
    };
    return Motion::Cycle("TurnRight", 0.8f, poseAt);
}

Motion HeroIdle()
{
    const Pose stand = Stance::Heroic();
    return Motion::Loop("Idle", 4,
                        {{0, stand},
                         {1.1f, stand.Hips(0.012f, 1.013f, 0).Bend(-7.5f, 2).Face(-2, 3).Arm(Both, -10, 31, 17)},
                         {2, stand.Hips(0.004f, 1.007f, 0).Bend(-4).Face(1)},
                         {3.1f, stand.Hips(-0.012f, 1.013f, 0).Bend(-7.5f, -2).Face(-2, -4).Arm(Both, -10, 31, 17)}});
}

Motion CasualIdle()
{
    const Pose onLeft = Pose().Plant(Right, 0.15f, 0.06f, 0, 18).Hips(-0.04f, 1.008f, 0).Tilt(0, 4, -4).Bend(1, -3, 6);
    const Pose onRight = onLeft.Hips(0.04f, 1.0f, 0.02f).Tilt(0, -2, 3).Bend(0, 2, -5);
    return Motion::Loop("IdleCasual", 7,
                        {{0, onLeft.Face()},
                         {1.6f, onLeft.Bend(-1, -6, 6).Face(-3, -28)},
                         {2.8f, onLeft.Face(0, -24)},
                         {3.8f, onRight.Face(4, 5)},
                         {4.8f, onRight.Bend(-2, 6, -5).Face(0, 26)},
                         {6, onRight.Face(0, 20)}});
}

/// The character is carried onto the ledge between the two events; the clip only shapes the body on the way.
Motion VaultLow()
{
    const Pose gather = Stance::Squat().Hips(0, 0.84f, -0.04f).Arm(Both, -30, 40, 15);
    const Pose tuck = Pose()
                          .Hips(0, 0.9f, 0)
                          .Tilt(22, 12)
                          .Bend(14)
                          .Face(10)
                          .Leg(Left, 105, 115)
                          .Leg(Right, 45, 115)
                          .Arm(Left, -25, 50, 40)
                          .Arm(Right, 60, 70, 25);
    return Motion::Once("VaultLow", {{0, Stance::Heroic()},
                                     {0.12f, gather},
                                     {0.3f, tuck},
                                     {0.5f, Stance::Squat()},
                                     {0.75f, Stance::Heroic()}})
        .Calling("ClimbStart", 0.14f)
        .Calling("ClimbEnd", 0.55f);
}

Motion VaultMedium()
{
    const Pose gather = Stance::Squat().Hips(0, 0.86f, -0.04f).Tilt(16).Bend(8).Press(Both, {0.25f, 1.22f, 0.62f});
    const Pose push = Pose()
                          .Hips(0.08f, 0.62f, -0.2f)
                          .Tilt(42, 20, 18)
                          .Bend(22, -15)
                          .Face(15)
                          .Leg(Left, 100, 125, -10)
                          .Leg(Right, 85, 80, 35)
                          .Press(Left, {-0.25f, 0.25f, 0.3f})
                          .Arm(Right, 30, 40, 70);
    const Pose arrive =
        Stance::Squat().Hips(0, 0.52f, -0.12f).Tilt(40).Bend(22).Face(10).Press(Left, {-0.3f, 0.06f, 0.42f});
    return Motion::Once("VaultMedium",
                        {{0, Stance::Heroic()}, {0.18f, gather}, {0.4f, push}, {0.62f, arrive}, {1, Stance::Heroic()}})
        .Calling("ClimbStart", 0.22f)
        .Calling("ClimbEnd", 0.75f);
}

} // namespace

std::vector<Motion> GroundClips()
{
    const Pose crouch = Stance::Squat()
                            .Hips(0, 0.58f, -0.08f)
                            .Tilt(32, 12)
                            .Bend(18, -8)
                            .Face(6)
                            .Plant(Left, -0.17f, 0.16f)
                            .Plant(Right, 0.17f, -0.16f, 32, 20)
                            .Curl(Both, 0.7f);
    const Pose looming = Stance::Heroic()
                             .Hips(0, 0.96f, -0.02f)
                             .Tilt(6)
                             .Bend(6)
                             .Face(2)
                             .Plant(Both, 0.23f, 0, 0, 16)
                             .Arm(Both, 2, 42, 24);
    return {
        HeroIdle(),
        CasualIdle(),
        Motion::Loop("IdleHeavy", 2.6f,
                     {{0, looming}, {1.2f, looming.Hips(0, 0.975f, -0.02f).Bend(0).Face().Arm(Both, -4, 46, 28)}}),
        Gait().ToMotion("Walk"),
        Stroll().ToMotion("Stroll"),
        Stomp().ToMotion("WalkHeavy"),
        Run().ToMotion("Run"),
        Flee(),
        Sprint(7, 0.62f).ToMotion("Dash"),
        Sprint(9, 0.56f).ToMotion("Sprint"),
        Strafe({0, 0, 2.8f}).ToMotion("StrafeForward"),
        Strafe({0, 0, -2.4f}).ToMotion("StrafeBack"),
        Strafe({-2.4f, 0, 0}).ToMotion("StrafeLeft"),
        Strafe({2.4f, 0, 0}).ToMotion("StrafeRight"),
        Motion::Hold("StrafeIdle", Stance::Guard().Tilt(0).Bend(8).Face().Hips(0, 0.95f, 0)),
        Motion::Hold("CrouchIdle", crouch, 3),
        Sneak().ToMotion("CrouchWalk"),
        TurnRight(),
        TurnRight().Mirrored("TurnLeft"),
        VaultLow(),
        VaultMedium(),
    };
}

} // namespace Content
