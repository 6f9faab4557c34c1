/*
 * Builds the punch, knife, bat, axe and kick clips of a fighter as named motions, which are lists
 * of timed poses. The poses are chained variations of `Guard` and a few other stances, so a change
 * to `Guard`, `Coiled`, `Driven` or `Chambered` runs through many clips at once. `Blow` times the
 * hand strikes and `RoundKick` the round kicks, while the remaining moves write out their own keys
 * in seconds. `MeleeClips` is the only way in from outside: it gathers the motions, attaches the
 * alarm and smash calls, and mirrors right-sided moves to get left-sided ones.
 */
#include "tools/content/people/clips/clips.h"

namespace Content {
namespace {

using enum Side;
using Stance::Guard;

/// Every blow lands at the same share of its clip, so that one timing serves all of them.
constexpr float impactShare = 0.4f;

/// A slow wind-up, a fast strike, a follow-through that hangs, and the return to `ready`.
Motion Blow(std::string name, float length, const Pose& ready, const Pose& windUp, const Pose& impact,
            const Pose& follow)
{
    // The strike takes only 0.15 of the clip, from 0.25 to 0.4, while the return takes 0.44. A 0.6
    // s blow has its keys at 0, 0.15, 0.24, 0.336 and 0.6 s. Opening and closing on the same
    // `ready` lets blows that share a ready pose follow one another without a jump.
    return Motion::Once(std::move(name), {{0, ready},
                                          {0.25f * length, windUp},
                                          {impactShare * length, impact},
                                          {0.56f * length, follow},
                                          {length, ready}});
}

/// A blow of a bat or an axe, whose whoosh at the strike alarms the people round the hero.
Motion Heard(const Motion& blow)
{
    // The time is worked out from the clip's own length, so a 0.8 s swing calls at 0.32 s and a 1
    // s cleave at 0.4 s. That is the strike only for motions keyed at `impactShare`, as those from
    // `Blow` are.
    return blow.Calling("HitAlarm", impactShare * blow.length);
}

/// The weight on the back foot, the right shoulder drawn back.
Pose Coiled()
{
    // Serves as the wind-up of the right-handed blows. From here to `Driven` the hips travel from
    // -0.07 to 0.15 along z, and that shift carries the strike.
    return Guard().Hips(0.03f, 0.9f, -0.07f).Tilt(4, 38).Bend(4, 18).Face(4);
}

/// The weight on the front foot, the right shoulder driven through.
Pose Driven()
{
    // The base for right-handed impacts and follow-throughs, which then place the striking hand
    // themselves. The turn of Tilt and Bend is opposite in sign to that of `Coiled`, so the trunk
    // unwinds through the blow.
    return Guard()
        .Hips(-0.03f, 0.9f, 0.15f)
        .Tilt(10, -14)
        .Bend(10, -30)
        .Face(4)
        .Plant(Right, 0.19f, -0.24f, 44, 8)
        .Hand(Left, {-0.02f, -0.04f, 0.2f});
}

// The left hand strikes here, so `Coiled` and `Driven` do not fit: the trunk turns the other way,
// with Bend going from -16 in the wind-up to 20 at impact.
Motion Jab()
{
    const Pose impact = Guard()
                            .Hips(0, 0.9f, 0.12f)
                            .Tilt(8, 36)
                            .Bend(8, 20)
                            .Face(4)
                            .Reach(Left, {-0.02f, 1.45f, 0.95f}, 40)
                            .Wrist(Left, 0, 45);
    // The follow-through is the impact pose with the hips 0.01 lower and further on, so the fist
    // seems to hang at full stretch before it returns.
    return Blow("Jab", 0.45f, Guard(), Guard().Hips(0, 0.91f, -0.03f).Bend(6, -16).Face(4).Hand(Left, {0, 0, 0.22f}),
                impact, impact.Hips(0, 0.89f, 0.13f));
}

Motion Cross()
{
    const Pose impact = Driven().Reach(Right, {0, 1.44f, 0.98f}, 40).Wrist(Right, 0, 45);
    // Only the spine and head go on after impact, with the turn growing from -30 to -38, because
    // the follow-through is derived from `impact`.
    return Blow("Cross", 0.55f, Guard(), Coiled().Hand(Right, {0.04f, -0.03f, 0.15f}, 30), impact,
                impact.Bend(14, -38).Face(6));
}

Motion Hook()
{
    // The follow-through starts afresh from `Driven`, so that the hand can sweep across the body
    // to x -0.16 rather than stay at the point it reached for.
    return Blow("HookRight", 0.6f, Guard(), Coiled().Hand(Right, {0.32f, -0.05f, 0.14f}, 60),
                Driven().Reach(Right, {0.04f, 1.46f, 0.78f}, 85),
                Driven().Bend(14, -52).Face(8, -12).Hand(Right, {-0.16f, 0.04f, 0.38f}, 85));
}

Motion Uppercut()
{
    // The lift comes from the legs: the hips go from 0.78 in the wind-up to 0.96 here and 0.98
    // after it, while the fist goes on from 1.5 to 1.92.
    const Pose impact = Driven()
                            .Hips(-0.02f, 0.96f, 0.15f)
                            .Tilt(2, -14)
                            .Bend(-2, -28)
                            .Reach(Right, {0.04f, 1.5f, 0.62f}, 0)
                            .Wrist(Right, 0, -60);
    return Blow("UppercutRight", 0.65f, Guard(),
                Coiled().Hips(0.04f, 0.78f, 0).Bend(20, 16, -12).Face().Hand(Right, {0.06f, -0.34f, 0.14f}), impact,
                impact.Hips(-0.02f, 0.98f, 0.14f).Bend(-14, -36).Face(-14).Reach(Right, {0.02f, 1.92f, 0.42f}, 0));
}

Motion Overhand()
{
    // The fist starts above and behind its guard, lands at height 1.38 and drops to 0.85 across
    // the body, with the hips sinking to 0.82 so that the weight follows it down.
    return Blow(
        "Overhand", 0.7f, Guard(),
        Coiled().Bend(-12, 30).Face().Hand(Right, {0.2f, 0.26f, -0.08f}, 50).Hand(Left, {0, 0.05f, 0.48f}),
        Driven().Bend(20, -32, 10).Face(8).Reach(Right, {0, 1.38f, 0.98f}, 70),
        Driven().Hips(-0.04f, 0.82f, 0.18f).Bend(36, -44, 10).Face(20).Reach(Right, {-0.25f, 0.85f, 0.75f}, 60));
}

Pose KnifeReady()
{
    // The shared start and end of `Stab`, `Slash` and `Backslash`. Moving the hand here moves both
    // ends of the three clips together.
    return Guard().Grip(Right, {0.25f, 1.18f, 0.3f}, {40, 0, 0});
}

Motion Stab()
{
    // The hand covers 1.04 along z, from -0.12 to 0.92, in the 0.0825 s between wind-up and
    // impact.
    const Pose impact = Driven().Grip(Right, {0.02f, 1.25f, 0.92f}, {62, 0, 0}, 20);
    return Blow("Stab", 0.55f, KnifeReady(), Coiled().Grip(Right, {0.36f, 1.1f, -0.12f}, {70, 0, 0}), impact,
                impact.Bend(14, -34));
}

Motion Slash()
{
    // The hand cuts from high on the right to low on the left: x runs 0.52, 0.05, -0.45 and the
    // height 1.62, 1.32, 1.05. The angles of the grip change at each key so that the blade turns
    // with the cut.
    return Blow("Slash", 0.6f, KnifeReady(), Coiled().Grip(Right, {0.52f, 1.62f, -0.1f}, {-30, 70, -35}, 40),
                Driven().Grip(Right, {0.05f, 1.32f, 0.9f}, {10, -35, -65}, 20),
                Driven().Bend(18, -50).Face(8).Grip(Right, {-0.45f, 1.05f, 0.5f}, {30, -110, -65}, 30));
}

Motion Backslash()
{
    // Impact and follow-through share this stance, which keeps hips and pelvis still while the
    // spine alone swings from -25 to 25. `Coiled` and `Driven` turn the wrong way for a cut that
    // goes from left to right.
    const Pose open = Guard().Hips(0, 0.89f, 0.12f).Tilt(8, 12);
    return Blow("Backslash", 0.6f, KnifeReady(),
                Guard().Tilt(5, 5).Bend(8, -42).Face().Grip(Right, {-0.28f, 1.48f, 0.22f}, {0, -110, 55}, 60),
                open.Bend(8, -25).Face().Grip(Right, {0.12f, 1.35f, 0.85f}, {0, 30, 80}, 60),
                open.Bend(6, 25).Face().Grip(Right, {0.72f, 1.25f, 0.2f}, {10, 110, 85}, 50));
}

/// Both hands on a handle that leans `lean` degrees from upright toward the compass heading `heading`.
Pose Wield(const Pose& trunk, Vector3 rightHand, float lean, float heading)
{
    constexpr float handsApart = 0.11f;
    // Turning the upright unit vector keeps its length at 1, so the hands stay exactly
    // `handsApart` from each other. A lean above 90 points the far end below level.
    const Vector3 handle = Platform::Euler({lean, heading, 0}) * Vector3(0, 1, 0);
    // The left hand sits further down the handle, on the side away from its far end. At a lean of
    // 15 it is 0.106 lower than the right hand; at 112 it is 0.041 higher, as the handle then
    // points downwards.
    return trunk.Haft(Right, rightHand, handle).Haft(Left, rightHand - handle * handsApart, handle);
}

Pose ClubReady()
{
    // The four bat and axe blows begin and end here, so any of them can lead into another.
    return Wield(Guard(), {0.2f, 1.25f, 0.32f}, 15, 90);
}

Motion Swing()
{
    // The handle's heading goes from 200, behind the fighter, to 5, nearly straight ahead, and on
    // to -85 at the left, while the right hand crosses from x 0.36 to -0.46 at about chest height.
    return Blow("Swing", 0.8f, ClubReady(), Wield(Coiled().Bend(0, 34).Face(), {0.36f, 1.48f, -0.06f}, 55, 200),
                Wield(Driven().Bend(10, 4).Face(), {0, 1.25f, 0.86f}, 78, 5),
                Wield(Driven().Bend(10, -55).Face(4, -15), {-0.46f, 1.3f, 0.42f}, 60, -85));
}

Motion Backswing()
{
    // The same path as `Swing` in the other direction, with headings of -150, -5 and 90. `Coiled`
    // therefore serves as the follow-through here, since the blow ends with the right shoulder
    // back.
    return Blow("Backswing", 0.8f, ClubReady(),
                Wield(Guard().Tilt(5, 0).Bend(6, -50).Face(), {-0.36f, 1.35f, 0.16f}, 55, -150),
                Wield(Guard().Hips(0, 0.89f, 0.12f).Tilt(10, 10).Bend(8, -8).Face(), {0.04f, 1.25f, 0.8f}, 78, -5),
                Wield(Coiled().Hips(0.03f, 0.9f, 0.06f).Bend(4, 34).Face(4, 15), {0.5f, 1.35f, 0.28f}, 58, 90));
}

Motion Chop()
{
    // The heading flips from 180 to 0 and then stays, which keeps the blow in one upright plane.
    // The lean of 112 at the end takes the head of the weapon past level as the right hand falls
    // from 1.88 to 0.62.
    return Blow("Chop", 0.9f, ClubReady(),
                Wield(Coiled().Tilt(-4, 20).Bend(-16, 0).Face(), {0.08f, 1.88f, -0.1f}, 75, 180),
                Wield(Driven().Bend(16, 10).Face(8), {0, 1.3f, 0.92f}, 72, 0),
                Wield(Driven().Hips(0, 0.78f, 0.14f).Tilt(24, -6).Bend(28, 4).Face(25), {0, 0.62f, 0.8f}, 112, 0));
}

Motion Cleave()
{
    // Joins the drop of `Chop` to the sideways path of `Swing`: the right hand goes from x 0.32
    // and height 1.72 down to x -0.46 and height 0.78.
    return Blow("Cleave", 1, ClubReady(), Wield(Coiled().Bend(-10, 36).Face(), {0.32f, 1.72f, -0.16f}, 65, 185),
                Wield(Driven().Bend(16, 0).Face(6), {0.02f, 1.24f, 0.9f}, 72, 8),
                Wield(Driven().Hips(-0.05f, 0.8f, 0.14f).Bend(28, -42).Face(18, -15), {-0.46f, 0.78f, 0.4f}, 118, -85));
}

/// Balanced on the left foot with the right knee drawn up.
Pose Chambered()
{
    // The hips move to x -0.08 to bring the weight over the standing foot. `Thrust`, `FrontKick`
    // and `SuperKick` build on this pose.
    return Guard().Hips(-0.08f, 0.96f, 0.14f).Tilt(-6, 0).Bend(12).Face(4).Leg(Right, 90, 120, 6, 10);
}

/// Pivoted on the left foot, the right leg out level at `height`.
Pose Roundhouse(float height, float lean)
{
    // The spine bends back by 0.4 of the lean, so the chest stays more upright than the pelvis: a
    // lean of 52 is countered by 20.8. A higher foot needs a larger lean, and the two are passed
    // in separately.
    return Guard()
        .Hips(-0.08f, 0.97f, 0.18f)
        .Tilt(-8, -62, lean)
        .Bend(12, 30, -0.4f * lean)
        .Face(4)
        .Plant(Left, -0.12f, 0.24f, 10, 75)
        .Foot(Right, {0, height, 1.06f}, {0, -20, 80})
        .Arm(Right, -35, 25, 35)
        .Hand(Left, {-0.06f, 0.04f, 0.24f});
}

// Has a key more than `Blow` can hold, for the leg's recoil, but keeps `impactShare` so that the
// shared timing still fits. The 0.65 s low kick lands at 0.26 s and the 0.75 s high kick at 0.3 s.
Motion RoundKick(std::string name, float length, float height, float lean)
{
    const Pose impact = Roundhouse(height, lean);
    // Half of the final lean is already in place here, and the thigh rises with it: 48 for a lean
    // of 18, 82 for a lean of 52. The left foot is at 35 on its way to the 75 of `Roundhouse`.
    const Pose windUp = Guard()
                            .Hips(-0.07f, 0.95f, 0.13f)
                            .Tilt(0, -15, 0.5f * lean)
                            .Bend(6, 25)
                            .Face(4)
                            .Plant(Left, -0.13f, 0.23f, 8, 35)
                            .Leg(Right, 30 + lean, 115, lean, 35);
    // Derived from the wind-up rather than the impact, so the leg folds again before the foot
    // comes down.
    const Pose recoil = windUp.Tilt(-4, -35, 0.6f * lean).Face(4).Leg(Right, 55, 100, 0.6f * lean, 35);
    return Motion::Once(std::move(name), {{0, Guard()},
                                          {0.25f * length, windUp},
                                          {impactShare * length, impact},
                                          {0.5f * length, impact.Turn(-10)},
                                          {0.7f * length, recoil},
                                          {length, Guard()}});
}

Pose Thrust()
{
    // The hips go forward from 0.14 to 0.26 while the trunk leans back from -6 to -28, which
    // balances the outstretched leg.
    return Chambered()
        .Hips(-0.06f, 0.95f, 0.26f)
        .Tilt(-28, -12)
        .Bend(14, 12)
        .Face(4)
        .Foot(Right, {0.03f, 1.2f, 1.14f}, {-80, 0, 0})
        .Arm(Right, -45, 35, 25);
}

Motion FrontKick()
{
    // Contact at 0.28 s is 0.4 of the 0.7 s length, the same share as `impactShare`. The times are
    // plain seconds, so a new length means working out that key again. `Thrust` is held for 0.08 s
    // to let the kick be seen.
    return Motion::Once("FrontKick", {{0, Guard()},
                                      {0.18f, Chambered()},
                                      {0.28f, Thrust()},
                                      {0.36f, Thrust()},
                                      {0.5f, Chambered().Leg(Right, 60, 95)},
                                      {0.7f, Guard()}});
}

/// A leaping turn to the left that brings the right foot round.
Motion SpinKick()
{
    const Pose tucked =
        Guard().Hips(0, 1.22f, 0.1f).Tilt(0).Leg(Left, 55, 95).Leg(Right, 25, 85).Arm(Both, 20, 100, 30);
    // `Roundhouse` stands on the left foot, so the left leg is folded anew for the air. The shift
    // brings the hips to 0.97 + 0.28 = 1.25, close to the 1.22 of `tucked`.
    const Pose kick = Roundhouse(1.25f, 48).Shift({0, 0.28f, 0}).Leg(Left, 25, 95, 35);
    const Pose landed = Guard().Hips(0, 0.8f, 0.03f).Bend(18, -18).Face(8).Arm(Both, 20, 70, 35);
    // The turn runs past -360 to -385 and settles back to -360, which faces the same way as the
    // start. The kick is at 0.4 s of 1 s, again the common share.
    return Motion::Once("SpinKick", {{0, Guard()},
                                     {0.1f, Coiled().Hips(0, 0.8f, 0)},
                                     {0.19f, tucked.Shift({0, -0.1f, 0}).Turn(-70)},
                                     {0.26f, tucked.Turn(-180)},
                                     {0.33f, tucked.Leg(Right, 60, 100, 40).Turn(-290)},
                                     {0.4f, kick.Turn(-360)},
                                     {0.48f, kick.Shift({0, -0.06f, 0}).Turn(-385)},
                                     {0.68f, landed.Turn(-360).Plant(Left, -0.15f, 0.22f, 0, -8)},
                                     {1, Guard().Turn(-360)}});
}

Motion Smash(std::string name)
{
    // Contact is the key at 0.48 s. `MeleeClips` attaches the "Smash" call at the same time as a
    // separate number, so the two must change together. The hips then sink to 0.48 and come back
    // up, which gives the landing its weight.
    const Pose landed = Stance::SmashLanded();
    return Motion::Once(std::move(name),
                        {{0, Stance::Heroic()},
                         {0.14f, Stance::Squat().Hips(0, 0.86f, -0.05f).Arm(Both, 70, 70, 20).Curl(Both, 1)},
                         {0.34f, Stance::SmashRaised()},
                         {0.48f, landed},
                         {0.56f, landed.Hips(0, 0.48f, -0.12f)},
                         {0.75f, landed},
                         {1.2f, Stance::Heroic()}});
}

/// A hop and a right fist driven into the ground, landing on one knee with the other arm flung back.
Motion GroundPound()
{
    const Pose gathered =
        Stance::Squat().Hips(0, 0.78f, -0.08f).Arm(Left, -45, 70, 18).Arm(Right, 30, 110, 30).Curl(Both, 1);
    const Pose aloft = Stance::Heroic()
                           .Hips(0, 1.3f, 0)
                           .Tilt(-2)
                           .Bend(-14)
                           .Face(4)
                           .Lift(Left, 0.36f)
                           .Lift(Right, 0.2f)
                           .Hand(Right, {0.02f, 0.46f, 0.02f}, 20)
                           .Arm(Left, 40, 40, 30)
                           .Curl(Both, 1);
    // The fist comes over in front on the way down, rather than straight down past the shoulder.
    const Pose falling = aloft.Hips(0, 1.05f, 0).Tilt(14).Bend(10).Face(14).Hand(Right, {0.04f, 0.1f, 0.5f}, 25);
    // The fist is aimed at 0.08 above the ground, with the hips at 0.5 and the right foot set far
    // behind, which brings that knee down.
    const Pose struck = Stance::Heroic()
                            .Hips(0.04f, 0.5f, -0.06f)
                            .Tilt(40)
                            .Bend(18, -12)
                            .Face(20)
                            .Plant(Left, -0.2f, 0.3f, 0, 14)
                            .Plant(Right, 0.2f, -0.34f, 70, 10)
                            .Reach(Right, {0.14f, 0.08f, 0.42f}, 25)
                            .Curl(Right, 1)
                            .Arm(Left, -60, 15, 50)
                            .Curl(Left, 0.3f);
    // Strikes at 0.48 s of 1.2 s, the same moment as `Smash`. The hips give a further 0.04 by 0.56
    // s and the kneel is held until 0.8 s.
    return Motion::Once("GroundPound", {{0, Stance::Heroic()},
                                        {0.16f, gathered},
                                        {0.32f, aloft},
                                        {0.4f, falling},
                                        {0.48f, struck},
                                        {0.56f, struck.Hips(0.04f, 0.46f, -0.08f)},
                                        {0.8f, struck},
                                        {1.2f, Stance::Heroic()}});
}

/// The foot lands half a second in, when the kick's force is dealt.
Motion SuperKick()
{
    // Folds the right leg further than `Chambered` does, 112 and 138 against 90 and 120, for a
    // longer drive into the thrust.
    const Pose loaded =
        Chambered().Hips(-0.08f, 0.92f, 0.06f).Tilt(2, 10).Bend(22, 10).Face().Leg(Right, 112, 138, 6, -10);
    const Pose thrust = Thrust().Tilt(-38, -16).Bend(12, 14).Face().Arm(Both, -30, 30, 48);
    // The kick at 0.5 s is about 0.43 of the clip, so `impactShare` does not give its moment of
    // contact. The leg stays out until 0.68 s while only the spine moves.
    return Motion::Once("SuperKick", {{0, Stance::Heroic()},
                                      {0.18f, Coiled().Hips(0, 0.82f, -0.08f)},
                                      {0.4f, loaded},
                                      {0.5f, thrust},
                                      {0.68f, thrust.Bend(6, 18)},
                                      {0.88f, Chambered().Leg(Right, 50, 85)},
                                      {1.15f, Stance::Heroic()}});
}

} // namespace

// The left-hand versions are mirrored from the right-hand ones under a new name, so an edit to
// `Hook`, `Uppercut` or `RoundKick` changes both sides. Only the bat and axe blows pass through
// `Heard`; knives, fists and kicks raise no alarm here.
std::vector<Motion> MeleeClips()
{
    const Motion lowKick = RoundKick("LowKickRight", 0.65f, 0.55f, 18);
    const Motion highKick = RoundKick("HighKickRight", 0.75f, 1.5f, 52);
    return {
        Motion::Loop("Guard", 0.9f, {{0, Guard()}, {0.45f, Guard().Hips(0, 0.905f, 0.012f).Bend(8, -3)}}),
        Jab(),
        Cross(),
        Hook(),
        Hook().Mirrored("HookLeft"),
        Uppercut(),
        Uppercut().Mirrored("UppercutLeft"),
        Overhand(),
        Stab(),
        Slash(),
        Backslash(),
        Heard(Swing()),
        Heard(Backswing()),
        Heard(Chop()),
        Heard(Cleave()),
        lowKick,
        lowKick.Mirrored("LowKickLeft"),
        highKick,
        highKick.Mirrored("HighKickLeft"),
        FrontKick(),
        SpinKick(),
        GroundPound(),
        Smash("Smash").Calling("Smash", 0.48f),
        SuperKick(),
    };
}

} // namespace Content
