/*
 * Builds the clips for jumping, landing, swimming, climbing, flying and rope work. One-off moves
 * are lists of timed poses, while steady movement is a function from phase to pose that
 * `Motion::Cycle` turns into a clip. Those functions multiply the phase by whole numbers inside
 * `Wave`, so that the end of a cycle meets its start. Climbing is layered: `Cling` gives the
 * trunk, `OnWall` adds the limbs through `ClimbingStep`, and `Climb` ties their travel to the
 * speed of the clip. `TraversalClips` names and collects the results.
 */
#include "tools/content/people/clips/clips.h"

namespace Content {
namespace {

using enum Side;

/// How far in front of a climber's origin the wall is.
constexpr float wallDistance = 0.4f;

Motion Rise()
{
    // Opposite limbs lead: the left knee comes up with the right arm, and `soar` takes the same
    // pair further, from 35 to 85 and from 50 to 95.
    const Pose launch = Pose()
                            .Tilt(4)
                            .Bend(-6)
                            .Face(-8)
                            .Leg(Left, 35, 60)
                            .Leg(Right, -12, 8, 4, 50)
                            .Arm(Left, -25, 40, 20)
                            .Arm(Right, 50, 70, 15)
                            .Curl(Both, 1);
    const Pose soar = launch.Tilt(8, 8)
                          .Bend(-4, -16)
                          .Face(-4)
                          .Leg(Left, 85, 115)
                          .Leg(Right, -10, 40, 4, 50)
                          .Arm(Left, -45, 50, 32)
                          .Arm(Right, 95, 70, 20);
    // Ends in the air with no way back to a standing pose, so another clip has to take over from
    // the last key.
    return Motion::Once(
        "Rise", {{0, launch}, {0.22f, soar}, {0.6f, soar.Leg(Left, 72, 112).Leg(Right, 8, 70).Arm(Right, 70, 65, 38)}});
}

Motion Fall()
{
    const Pose fall = Stance::Falling();
    // The second key sits at half the length and the first is not repeated at the end; closing the
    // circle is left to `Loop`.
    return Motion::Loop("Fall", 1,
                        {{0, fall},
                         {0.5f, fall.Leg(Left, 22, 44, 10)
                                    .Leg(Right, 16, 58, 10)
                                    .Hand(Left, {0.47f, 0.12f, 0.06f}, 20)
                                    .Hand(Right, {0.44f, 0.06f, 0.22f}, 15)}});
}

Motion Glide()
{
    const Pose glide =
        Stance::Skydive().Leg(Left, -4, 14, 7, 55).Leg(Right, 4, 38, 7, 55).Hand(Both, {0.53f, -0.08f, -0.12f}, 60);
    // Only the trunk moves, with one sway of 4 and two of 2 in each cycle. The function refers to
    // the local `glide`, so it must not be called after `Glide` has returned.
    return Motion::Cycle("Glide", 2, [&](float phase) { return glide.Tilt(72, 4 * Wave(phase), 2 * Wave(2 * phase)); });
}

Motion Land()
{
    const Pose touch = Stance::Heroic().Tilt(8).Plant(Both, 0.18f, 0, 16, 14).Arm(Both, 15, 35, 52);
    // The knees give at 0.12 s, the trunk sinks further by 0.2 s, and the rest of the half second
    // is spent standing up.
    return Motion::Once("Land", {{0, touch},
                                 {0.12f, Stance::Squat()},
                                 {0.2f, Stance::Squat().Bend(20).Arm(Both, 28, 45, 18)},
                                 {0.5f, Stance::Heroic()}});
}

Motion HeroLanding()
{
    const Pose touch = Stance::Squat()
                           .Hips(0, 0.82f, 0)
                           .Plant(Left, -0.24f, 0.26f)
                           .Plant(Right, 0.16f, -0.42f, 50)
                           .Hand(Right, {0.15f, 0.2f, 0.05f}, 60)
                           .Arm(Left, 10, 30, 70)
                           .Curl(Both, 1);
    // The kneel is a function of hip height and gaze because three keys differ in nothing else.
    // The hips drop to 0.38, rebound to 0.42 and creep to 0.43, while the head stays down until
    // the last of them lifts the gaze from 50 to 4.
    const auto kneel = [&](float height, float gaze) {
        return touch.Hips(0, height, -0.08f)
            .Tilt(48, -12)
            .Bend(24, -16)
            .Face(gaze)
            .Plant(Right, 0.16f, -0.42f, 68)
            .Reach(Right, {0.14f, 0.12f, 0.4f})
            .Hand(Left, {0.42f, -0.22f, -0.26f}, 40);
    };
    // Draws the feet closer together first, from 0.68 apart along z to 0.38, so that standing up
    // does not drag them across the ground in one go.
    const Pose rising =
        Stance::Squat().Hips(0, 0.8f, 0).Plant(Left, -0.22f, 0.18f).Plant(Right, 0.17f, -0.2f, 25).Curl(Both, 1);
    return Motion::Once("HeroLanding", {{0, touch},
                                        {0.08f, kneel(0.38f, 55)},
                                        {0.25f, kneel(0.42f, 50)},
                                        {0.65f, kneel(0.43f, 4)},
                                        {0.95f, rising},
                                        {1.25f, Stance::Heroic()}});
}

/// The water's surface is 1.6 above a swimmer's origin.
Pose Tread(float phase)
{
    // The body bobs twice for each kick of the legs, between 1.115 and 1.165, which leaves the
    // head near the surface. The thighs work in opposition: when the left is at 62 the right is at
    // 22. The knees run 0.2 of a cycle ahead, so the feet circle rather than swing.
    return Pose()
        .Hips(0, 1.14f + 0.025f * Wave(2 * phase), 0)
        .Tilt(10)
        .Face(-6)
        .Leg(Left, 42 + 20 * Wave(phase), 70 + 30 * Wave(phase + 0.2f), 14)
        .Leg(Right, 42 - 20 * Wave(phase), 70 - 30 * Wave(phase + 0.2f), 14)
        .Hand(Both, {0.28f + 0.14f * Wave(phase), -0.12f, 0.3f - 0.08f * Wave(phase + 0.1f)}, 60)
        .Wrist(Both, 0, 30 + 25 * Wave(phase + 0.25f))
        .Curl(Both, 0.1f);
}

/// The front crawl.
Pose Stroke(float phase)
{
    const float roll = 26 * Wave(phase);
    // The head takes back half of the roll, 13 out of 26, so the face turns less than the
    // shoulders.
    Pose pose = Pose().Hips(0, 1.48f, -0.2f).Tilt(78).Bend(-8, roll).Look(-42, -0.5f * roll).Curl(Both, 0.1f);
    for (const Side side : bothSides) {
        // The right side runs half a cycle behind the left, so one arm pulls while the other
        // recovers.
        const float own = side == Left ? phase : phase + 0.5f;
        const float pull = Wave(own);
        // Zero while the hand is in front and up to 1 while it is behind. It is what swings the
        // returning arm out to the side.
        const float recovery = std::max(0.0f, -pull);
        // At 0.25 of its own cycle a hand is at x 0.06 and z 0.4; at 0.75 it is out at x 0.4 and
        // back at z -0.12. The legs beat three times for each arm stroke. The result is assigned
        // back because the calls return the changed pose.
        pose = pose.Hand(side, {0.06f + 0.34f * recovery, 0.5f * Wave(own + 0.25f), 0.14f + 0.26f * pull}, 45)
                   .Wrist(side, 0, 40)
                   .Leg(side, 4 + 14 * Wave(3 * own), 22 + 16 * Wave(3 * own + 0.2f), 3, 60);
    }
    return pose;
}

Pose Cling()
{
    // Sets the trunk only. Hands and feet are left to `OnWall`, which works from the wall's
    // distance.
    return Pose().Hips(0, 0.92f, 0.02f).Tilt(6).Bend(2).Face(-22);
}

/// Where a hand or foot is against its usual place on the wall: held while the body passes, then moved on.
Vector3 ClimbingStep(float phase, Vector3 travel)
{
    constexpr float held = 0.45f;
    // Callers add half cycles to the phase and may go past 1, so it is wrapped first.
    const float own = glm::fract(phase);
    // The offset falls by one `travel` per cycle, exactly as fast as the body advances, so the
    // hand or foot stays on one spot of the wall. At a travel of 1.4 it slides from 0.315 to
    // -0.315 relative to the body.
    if (own < held)
        return travel * (held / 2 - own);
    const float t = (own - held) / (1 - held);
    // Picks up at -0.225 of the travel, where the hold ended, and eases to 0.225, where the next
    // hold begins, so there is no jump at either end. The half wave lifts the limb up to 0.09 off
    // the wall and is zero at both contacts.
    return travel * held * (glm::smoothstep(0.0f, 1.0f, t) - 0.5f) - Vector3(0, 0, 0.09f * Wave(t / 2));
}

Pose OnWall(Pose trunk, float phase, Vector3 travel)
{
    for (const Side side : bothSides) {
        const float sign = SignOf(side);
        const float own = side == Left ? phase : phase + 0.5f;
        const Vector3 hand = Vector3(0.36f * sign, 1.62f, wallDistance - 0.03f) + ClimbingStep(own, travel);
        // Each foot is half a cycle from the hand on its own side, so the left hand moves with the
        // right foot and the right hand with the left foot.
        const Vector3 foot = Vector3(0.3f * sign, 0.44f, wallDistance - 0.17f) + ClimbingStep(own + 0.5f, travel);
        trunk = trunk.Press(side, hand, -80, 35).Curl(side, 0.25f).Foot(side, foot, {10, 48 * sign, 0});
    }
    return trunk;
}

Motion Climb(std::string name, Vector3 velocity, float cycle)
{
    const auto poseAt = [&](float phase) {
        // Greatest at phase 0, so hips and trunk lean fully to one side there and to the other
        // half a cycle later. The spine bends back against the lean of the pelvis, -16 against 7.
        const float sway = Wave(phase + 0.25f);
        const Pose trunk = Cling()
                               .Hips(0.04f * sway, 0.92f, 0.02f)
                               .Tilt(6, 0, 7 * sway)
                               .Bend(2, 0, -16 * sway)
                               .Face(-12 * velocity.y, 22 * velocity.x);
        // The distance covered in one cycle, 2.8 * 0.5 = 1.4 for climbing up. It must come from
        // the same velocity that is given to `Moving`, or the hands would slide on the wall.
        return OnWall(trunk, phase, velocity * cycle);
    };
    return Motion::Cycle(std::move(name), cycle, poseAt).Moving(velocity);
}

Pose Hover(float phase)
{
    // Lags the bob of the hips by 0.15 of a cycle, so the limbs trail the body.
    const float drift = Wave(phase - 0.15f);
    return Stance::Heroic()
        .Hips(0, 1.12f + 0.04f * Wave(phase), 0)
        .Tilt(3)
        .Bend(-8)
        .Face(4)
        .Leg(Left, 42 + 4 * drift, 88, 3, 50)
        .Leg(Right, 0, 10 + 4 * drift, 0, 55)
        .Arm(Both, -12, 30, 24 - 4 * drift);
}

Pose Cruise(float phase)
{
    const float drift = Wave(phase);
    // Sets everything but the hips, whose bob of 0.04 is taken over from `Hover`. A change to that
    // bob therefore shows in level flight too.
    return Hover(phase)
        .Tilt(38)
        .Bend(-14)
        .Face(2)
        .Leg(Left, 22, 70 + 6 * drift, 3, 55)
        .Leg(Right, -6, 14 - 5 * drift, 1, 55)
        .Arm(Both, -22, 24, 24 + 2 * drift);
}

/// Lies along the flight capsule, one fist ahead.
Pose Streak(float phase)
{
    const float buffet = Wave(phase);
    return Stance::Heroic()
        .Hips(0, 0.62f, -0.1f)
        .Tilt(85, 0, buffet)
        .Bend(-10, -8 + 3 * buffet)
        .Face(16)
        .Leg(Left, 10, 36 + 4 * Wave(2 * phase), 1, 60)
        .Leg(Right, -2, 5 + 3 * buffet, 0, 60)
        .Hand(Right, {-0.04f, 0.6f, 0.1f})
        .Wrist(Right, 0, 60)
        .Arm(Left, -8, 14, 12);
}

Pose WardOffWall(float phase)
{
    // The hands press at z 0.42, a number of its own: changing `wallDistance` does not move them.
    return Hover(phase)
        .Tilt(-8)
        .Bend(6)
        .Face()
        .Leg(Left, 62, 85)
        .Leg(Right, 35, 60)
        .Press(Both, {0.3f, 1.6f, 0.42f}, -70);
}

Pose RopeThrown()
{
    // The throw common to the rope clips. `RopeShoot`, `RopeDrag` and `RopeFail` pass through it
    // from `RopeDrawnBack`, so an edit here alters three clips.
    return Stance::Guard()
        .Tilt(2, -10)
        .Bend(-6, -28)
        .Face(-14)
        .Reach(Right, {0.12f, 1.72f, 0.68f})
        .Wrist(Right, 0, 80)
        .Arm(Left, -30, 80, 22);
}

Pose RopeDrawnBack()
{
    return Stance::Guard().Bend(0, 22).Face(-10).Hand(Right, {0.1f, 0.14f, 0.1f}, 40).Hand(Left, {0, 0.05f, 0.45f});
}

Pose RopeFlight(float phase)
{
    const float swing = Wave(phase);
    // The right hand reaches for a fixed point overhead through the whole cycle, as if hanging
    // from the rope, while legs and left arm swing.
    return Stance::Heroic()
        .Hips(0, 1.05f, -0.1f)
        .Tilt(34, -12)
        .Bend(-16, -18, 8)
        .Face(-14)
        .Leg(Left, 55 + 8 * swing, 110, 8, 45)
        .Leg(Right, -14 - 6 * swing, 42 + 8 * swing, 5, 50)
        .Reach(Right, {0.1f, 2.0f, 0.62f})
        .Arm(Left, -40, 40, 44 + 5 * swing);
}

Motion RopeDrag()
{
    const Pose brace = Stance::Guard()
                           .Hips(0, 0.88f, 0.06f)
                           .Tilt(14, 10)
                           .Face()
                           .Reach(Left, {0, 1.3f, 0.7f})
                           .Reach(Right, {0.08f, 1.28f, 0.55f});
    const Pose yank = Stance::Guard()
                          .Hips(0.04f, 0.84f, -0.2f)
                          .Tilt(-14, 42)
                          .Bend(-6, 25)
                          .Face()
                          .Reach(Left, {0.16f, 1.1f, -0.05f})
                          .Reach(Right, {0.32f, 1.05f, -0.4f}, 30);
    // The pull is the 0.16 s from `brace` to `yank`, in which the left hand comes back by 0.75,
    // the right by 0.95 and the hips by 0.26.
    return Motion::Once("RopeDrag", {{0, RopeDrawnBack()},
                                     {0.15f, RopeThrown()},
                                     {0.42f, brace},
                                     {0.58f, yank},
                                     {0.72f, yank.Bend(-10, 32).Face()},
                                     {1.1f, Stance::Guard()}});
}

Motion RopeFail()
{
    const Pose puzzled = Pose().Bend(6, 6).Look(24, 14).Hand(Right, {-0.04f, -0.12f, 0.32f}).Curl(Right, 0.2f);
    // The thrown pose is held for 0.15 s before the arm sinks, and two quick turns of the wrist,
    // 0.1 s apart, follow. It ends in `Heroic`, unlike `RopeDrag`, which ends in `Guard`.
    return Motion::Once("RopeFail", {{0, RopeDrawnBack()},
                                     {0.15f, RopeThrown()},
                                     {0.3f, RopeThrown()},
                                     {0.55f, puzzled},
                                     {0.65f, puzzled.Wrist(Right, 0, -50)},
                                     {0.75f, puzzled.Wrist(Right, 0, 30)},
                                     {1, Stance::Heroic()}});
}

} // namespace

std::vector<Motion> TraversalClips()
{
    return {
        Rise(),
        Fall(),
        Glide(),
        Land(),
        HeroLanding(),
        Motion::Cycle("Tread", 1.6f, Tread),
        Motion::Cycle("Swim", 1.4f, Stroke).Moving({0, 0, 2.6f}),
        Motion::Hold("Cling", OnWall(Cling(), 0.1f, {0, 0.5f, 0})),
        Climb("ClimbUp", {0, 2.8f, 0}, 0.5f),
        Climb("ClimbDown", {0, -2.4f, 0}, 0.5f),
        Climb("ClimbLeft", {-1.8f, 0, 0}, 0.5f),
        Climb("ClimbRight", {1.8f, 0, 0}, 0.5f),
        Motion::Cycle("Hover", 2.4f, Hover),
        Motion::Cycle("Fly", 1.8f, Cruise),
        Motion::Cycle("FlySprint", 1, Streak),
        Motion::Cycle("FlyNearWall", 2, WardOffWall),
        Motion::Once("RopeShoot", {{0, Stance::Guard()},
                                   {0.1f, RopeDrawnBack()},
                                   {0.22f, RopeThrown()},
                                   {0.45f, RopeThrown().Bend(-4, -22)}}),
        Motion::Cycle("RopeFly", 1.2f, RopeFlight),
        RopeDrag(),
        RopeFail(),
    };
}

} // namespace Content
