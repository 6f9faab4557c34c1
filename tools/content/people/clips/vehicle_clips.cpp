// Boarding and leaving. The character stands at the vehicle's enter point, facing the way the vehicle does, and stays
// there: it is the hips that travel to the seat on its right.
#include "tools/content/people/clips/clips.h"

namespace Content {
namespace {

using enum Side;

/// Where the seated hips are, seen from the enter point.
const Vector3 carSeat{0.95f, 0.52f, 0};
// The height matters beyond the seat itself, since `InDoorway` derives hips and left hand from it:
// 1.0 gives hips at 0.95, against 0.686 for the car.
const Vector3 helicopterSeat{1.05f, 1.0f, 0};
// Also the reference for the hands on the handlebar while getting on and off, so that moving it
// carries them along.
const Vector3 saddle{0.6f, 0.92f, 0};
/// Where the enter point is, seen from the point at which a pulled-out driver ends up.
const Vector3 doorFromKerb{0.9f, 0, 0.9f};

// Hips at the origin make this a pose relative to the seat. `Seats` hands it out like that, while
// the clips shift it by `carSeat` to place it beside the enter point.
Pose Driving()
{
    return Pose()
        .Hips(0, 0, 0)
        .Tilt(-22)
        .Bend(14)
        .Face()
        .Foot(Both, {0.14f, -0.16f, 0.76f}, {-40, 6, 0})
        .Grip(Both, {0.17f, 0.32f, 0.44f}, {-10, -10, 20}, 15);
}

// Relative to the seat like `Driving`, but more upright and with the feet 0.36 below the hips
// instead of 0.16.
Pose Piloting()
{
    return Pose()
        .Hips(0, 0, 0)
        .Tilt(-8)
        .Bend(8)
        .Face()
        .Foot(Both, {0.17f, -0.36f, 0.58f}, {-20, 6, 0})
        .Grip(Both, {0.24f, 0.16f, 0.42f}, {10, 0, 0});
}

// The hands are matched by numbers elsewhere: `LegOverSaddle` puts the left one at the same -0.32,
// 0.17, 0.64 from the saddle. A change to the grip here has to be made there too.
Pose Riding()
{
    return Pose()
        .Hips(0, 0, 0)
        .Tilt(24)
        .Bend(12)
        .Face(2)
        .Foot(Both, {0.24f, -0.5f, 0.06f}, {18, 14, 0})
        .Grip(Both, {0.32f, 0.17f, 0.64f}, {20, 0, 80}, 40);
}

/// The left pedal is at the top at phase 0.
Pose Pedalling(float phase)
{
    // The centre of the pedals' circle as seen from the hips, so both ankles stay between 0.44 and
    // 0.76 below the seat.
    const Vector3 crank{0, -0.6f, 0.14f};
    constexpr float crankLength = 0.16f;
    // The spine bends against the rocking of the pelvis, -3 against 2, which keeps the shoulders
    // steadier than the hips.
    Pose pose = Pose().Hips(0, 0, 0).Tilt(22, 0, 2 * Wave(phase)).Bend(14, 0, -3 * Wave(phase)).Face(2);
    for (const Side side : bothSides) {
        // Half a turn apart, as pedals on one crank are.
        const float own = side == Left ? phase : phase + 0.5f;
        // The quarter-cycle lead of the height over the depth makes a circle that goes forward
        // from the top: at 0 the left ankle is 0.16 above the centre, at 0.25 it is 0.16 in front
        // of it.
        const Vector3 ankle =
            crank + Vector3(0.14f * SignOf(side), crankLength * Wave(own + 0.25f), crankLength * Wave(own));
        // The foot's pitch goes from 2 at the front of the circle to 26 at the back.
        pose = pose.Foot(side, ankle, {14 - 12 * Wave(own), 0, 0});
    }
    // Outside the loop and free of the phase, so the hands stay on the handlebar while the trunk
    // rocks.
    return pose.Grip(Both, {0.27f, 0.1f, 0.6f}, {25, 0, 80}, 30);
}

Pose Slumped(const Pose& seated, float bow)
{
    // Takes hands off the controls by posing the arms anew, with the same angle as the bow. It
    // works on a seat-relative pose, so a shift to the vehicle comes afterwards, as in `FallOut`.
    return seated.Bend(bow, 8, 8).Look(38, 15, 12).Arm(Both, bow, 20, 6).Wrist(Both, 0).Curl(Both, 0.3f);
}

Pose AtHandle()
{
    // Passed through on the way in and on the way out. Its feet stay close to the enter point, and
    // `DoorPulled` and the grab in `PullOut` start from it.
    return Pose()
        .Tilt(4, 35)
        .Bend(8, 15)
        .Face(15, 60)
        .Plant(Left, -0.08f, 0.1f, 0, -20)
        .Plant(Right, 0.14f, -0.06f, 0, 40)
        .Grip(Left, {0.42f, 1.02f, 0.26f}, {20, 70, -60});
}

Pose DoorPulled()
{
    // Keeps the feet of `AtHandle` and draws the left hand from x 0.42 to -0.1, which is the swing
    // of the door. The zero Bend clears the one set there.
    return AtHandle()
        .Hips(-0.04f, 0.99f, -0.05f)
        .Tilt(0, 20)
        .Bend(0, 0)
        .Face(12, 50)
        .Grip(Left, {-0.1f, 1.08f, 0.42f}, {10, 20, -60});
}

/// Stooped under the roof with the right foot inside.
Pose InDoorway(Vector3 seat)
{
    // Halfway in: the hips are at half the seat's distance, and their height mixes a fixed 0.4
    // with 0.55 of the seat's. For the car that gives 0.475 and 0.686. The left foot stays on the
    // ground while the right foot and hand are placed from the seat.
    return Pose()
        .Hips(0.5f * seat.x, 0.4f + 0.55f * seat.y, -0.06f)
        .Tilt(22, -10, -6)
        .Bend(30, 10, -8)
        .Face(20, 15)
        .Plant(Left, 0.1f, 0.1f, 10, 20)
        .Foot(Right, seat + Vector3(-0.14f, -0.18f, 0.4f))
        .Reach(Right, seat + Vector3(0, 0.32f, 0.42f))
        .Reach(Left, {0.15f, 0.55f + 0.8f * seat.y, 0.5f});
}

/// On the seat with the left leg still outside and the left hand on the door.
Pose HalfSeated(const Pose& seated, Vector3 seat)
{
    // The shift comes first because the hips are then given as a position from the enter point,
    // already including the seat. For the car they end at 0.85 and 0.54, still 0.1 short of the
    // seat. The right hand and foot keep the places `seated` gave them.
    return seated.Shift(seat)
        .Hips(seat.x - 0.1f, seat.y + 0.02f, 0)
        .Tilt(-6, -22, 6)
        .Bend(22, -8, 8)
        .Face(10, -35)
        .Foot(Left, seat + Vector3(-0.6f, -0.36f, 0.34f), {0, -35, 0})
        .Reach(Left, seat + Vector3(-0.72f, 0.35f, 0.42f))
        .Wrist(Left, 0);
}

/// The door is open from 0.5 s to 1.3 s.
Motion GetIn(std::string name, const Pose& seated, Vector3 seat)
{
    // `seated` must have its hips at the origin, since the seat is added here. The seated key is
    // repeated to hold the pose for the last 0.15 s, and the call comes 0.05 s before the
    // character has settled.
    return Motion::Once(std::move(name), {{0, Pose()},
                                          {0.25f, AtHandle()},
                                          {0.5f, DoorPulled()},
                                          {0.9f, InDoorway(seat)},
                                          {1.2f, HalfSeated(seated, seat)},
                                          {1.55f, seated.Shift(seat)},
                                          {1.7f, seated.Shift(seat)}})
        .Calling("StartTweak", 1.5f);
}

Motion GetOut(std::string name, const Pose& seated, Vector3 seat, float length)
{
    // Stands up from the doorway with the right foot lifted 0.07, so that it clears the sill
    // instead of sliding through it.
    const Pose clear = DoorPulled().Hips(0.08f, 0.96f, -0.02f).Tilt(10, 10).Face(8, 10).Lift(Right, 0.07f);
    // Goes back through the poses of `GetIn` in reverse order. The keys are shares of the length,
    // so one list serves both speeds: the doorway is reached at 0.585 s in the 1.3 s clip and at
    // 1.26 s in the 2.8 s one.
    return Motion::Once(std::move(name), {{0, seated.Shift(seat)},
                                          {0.22f * length, HalfSeated(seated, seat)},
                                          {0.45f * length, InDoorway(seat)},
                                          {0.68f * length, clear},
                                          {0.82f * length, AtHandle()},
                                          {length, Pose()}});
}

/// Opens the door, hauls the driver out behind, and takes the seat.
Motion PullOut()
{
    // Both hands reach to x 0.86, just short of the seat at 0.95, and close on the driver. The
    // right foot steps in to 0.36 to bring them that far.
    const Pose grab = AtHandle()
                          .Hips(0.2f, 0.88f, 0)
                          .Tilt(22, 70)
                          .Bend(18, 15)
                          .Face(15, 90)
                          .Plant(Right, 0.36f, -0.16f, 0, 70)
                          .Reach(Left, {0.86f, 1.05f, 0.12f})
                          .Reach(Right, {0.86f, 1.02f, -0.12f})
                          .Wrist(Both, 0)
                          .Curl(Both, 1);
    // The hands are now placed relative to the body rather than at the seat, so the driver is
    // carried along as the trunk turns from 70 to 85 and then 105. The head runs ahead, to 140 and
    // 190.
    const Pose haul = grab.Hips(0, 0.86f, 0).Tilt(-4, 85).Bend(4, 40).Face(15, 140).Hand(Both, {-0.08f, -0.2f, 0.32f});
    const Pose fling =
        haul.Tilt(10, 105).Bend(14, 60).Face(20, 190).Hand(Both, {-0.02f, -0.14f, 0.52f}).Curl(Both, 0.2f);
    // The keys from 0.92 s to 1.45 s match those of `PulledOut`, and both clips last 3 s, so a
    // change of timing has to be made in both. From 1.85 s on it follows the path of `GetIn`,
    // again with the call 0.05 s before the seated key.
    return Motion::Once("CarPullOut", {{0, Pose()},
                                       {0.25f, AtHandle()},
                                       {0.5f, DoorPulled()},
                                       {0.8f, grab},
                                       {0.92f, grab},
                                       {1.2f, haul},
                                       {1.45f, fling},
                                       {1.85f, DoorPulled()},
                                       {2.2f, InDoorway(carSeat)},
                                       {2.5f, HalfSeated(Driving(), carSeat)},
                                       {2.85f, Driving().Shift(carSeat)},
                                       {3, Driving().Shift(carSeat)}})
        .Calling("StartTweak", 2.8f);
}

/// The driver's half of `PullOut`.
Motion PulledOut()
{
    // This clip's origin is where the driver ends up, not the enter point, so the seat lies at
    // 1.85, 0.52, 0.9. Without `doorFromKerb` the two characters would not meet at the same seat.
    const Pose seated = Driving().Shift(carSeat + doorFromKerb);
    const Pose startled =
        seated.Bend(6, -25, -12).Face(0, -75).Hand(Both, {-0.02f, 0.08f, 0.25f}).Wrist(Both, 0).Curl(Both, 0.1f);
    // The first of the steps towards the origin: the hips are at x 1.2 here, the next pose is
    // shifted by 0.5, and the sprawl has no shift left.
    const Pose dragged = Stance::Falling()
                             .Hips(1.2f, 0.72f, 0.72f)
                             .Tilt(48, -100)
                             .Bend(15)
                             .Face(30, -110)
                             .Leg(Left, 60, 70)
                             .Leg(Right, 15, 55)
                             .Arm(Both, 80, 50, 25);
    const Pose stumbling = Stance::Squat()
                               .Tilt(50)
                               .Plant(Left, -0.15f, 0.3f)
                               .Plant(Right, 0.15f, -0.45f, 50)
                               .Arm(Both, 95, 25, 25)
                               .Turn(-125)
                               .Shift({0.5f, 0.05f, 0.45f});
    const Pose sprawled = Stance::Squat()
                              .Hips(0, 0.48f, 0)
                              .Tilt(72)
                              .Face(50)
                              .Plant(Left, -0.16f, -0.1f, 35)
                              .Plant(Right, 0.15f, -0.5f, 65)
                              .Press(Both, {0.3f, 0.03f, 0.6f})
                              .Turn(-125);
    // Seated until 0.45 s, before the door opens at 0.5 s in `PullOut`, and startled by 0.7 s,
    // just before the grab at 0.8 s. After the fall the turn unwinds from -125 through -70 to 0,
    // so the clip ends standing in the plain pose.
    return Motion::Once("CarPulledOut", {{0, seated},
                                         {0.45f, seated},
                                         {0.7f, startled},
                                         {0.92f, startled},
                                         {1.2f, dragged},
                                         {1.45f, stumbling},
                                         {1.7f, sprawled},
                                         {2.05f, sprawled.Look(-10)},
                                         {2.5f, Stance::Squat().Turn(-70)},
                                         {3, Pose()}});
}

/// Topples out to the left and lies there.
Motion FallOut(std::string name, const Pose& seated, Vector3 seat)
{
    const Pose slumped = Slumped(seated, 32).Shift(seat);
    // Tips the slumped body over before it leaves the seat: the hips move only 0.2 to the left
    // while the sideways lean goes to 42, half of the 86 it has on the ground.
    const Pose tipping = slumped.Hips(seat.x - 0.2f, seat.y, 0).Tilt(0, 0, 42).Bend(20, 0, 22).Arm(Left, 50, 50, 15);
    // Placed from the enter point and not from the seat, so the body comes to rest at the same
    // spot whether it falls from the car or the bike.
    const Pose lying = Pose()
                           .Hips(0.1f, 0.2f, 0)
                           .Tilt(10, 0, 86)
                           .Bend(12)
                           .Look(12, 0, 18)
                           .Leg(Left, 55, 75, -2)
                           .Leg(Right, 30, 50, -6)
                           .Arm(Left, 85, 30, 0)
                           .Arm(Right, 45, 45, -15);
    // The small lift of 0.03 at 1.42 s is a bounce, after which the body settles into the pose in
    // which the clip ends.
    return Motion::Once(std::move(name), {{0, slumped},
                                          {0.45f, slumped},
                                          {0.95f, tipping},
                                          {1.3f, lying},
                                          {1.42f, lying.Shift({0, 0.03f, 0})},
                                          {1.7f, lying}});
}

Pose DivingLeft()
{
    // Built round the enter point, facing 70 to the left, away from the vehicle. `HelicopterJump`
    // shifts it up by 0.4 to allow for leaving from a higher place.
    return Stance::Skydive()
        .Hips(0, 0.85f, 0)
        .Tilt(68)
        .Leg(Left, 25, 55)
        .Leg(Right, 0, 25)
        .Hand(Both, {0.05f, 0.4f, 0.3f})
        .Turn(-70);
}

Motion CarJump()
{
    const Pose tucked = DivingLeft()
                            .Hips(-0.45f, 0.6f, 0.1f)
                            .Tilt(95, -60)
                            .Bend(30)
                            .Look(25)
                            .Leg(Both, 70, 100)
                            .Hand(Both, {-0.05f, 0.18f, 0.25f});
    // The doorway pose is turned to the left, with the trunk at -50 and the head at -70, to lead
    // into the dive. The clip stops in mid-tumble with the hips at 0.6, so whatever plays next has
    // to take over from there.
    return Motion::Once("CarJump", {{0, Driving().Shift(carSeat)},
                                    {0.3f, HalfSeated(Driving(), carSeat)},
                                    {0.55f, InDoorway(carSeat).Tilt(35, -50).Face(10, -70)},
                                    {0.8f, DivingLeft()},
                                    {1.05f, tucked}});
}

Motion HelicopterJump()
{
    // Crouches 0.4 above the ground at x 0.55, between the seat and the enter point, already
    // turned to face out.
    const Pose poised = Stance::Squat().Arm(Both, -35, 30, 35).Turn(-85).Shift({0.55f, 0.4f, 0.1f});
    // The turn comes back in steps of -85, -70 and -35 to none in `Falling`, so the jumper leaves
    // sideways and ends facing as the helicopter does.
    return Motion::Once("HelicopterJump", {{0, Piloting().Shift(helicopterSeat)},
                                           {0.5f, HalfSeated(Piloting(), helicopterSeat)},
                                           {1, poised},
                                           {1.3f, poised.Bend(28)},
                                           {1.65f, DivingLeft().Shift({-0.2f, 0.4f, 0})},
                                           {2.1f, Stance::Skydive().Turn(-35)},
                                           {2.7f, Stance::Falling()}});
}

Pose AtHandlebar()
{
    // The left hand is placed from the saddle, at 0.28, 1.09, 0.6, so it follows if the saddle is
    // moved. The feet are still placed from the enter point.
    return Pose()
        .Hips(0.1f, 0.98f, 0)
        .Tilt(14, 22)
        .Bend(12, 8)
        .Face(15, 25)
        .Plant(Left, 0.02f, 0.08f)
        .Plant(Right, 0.2f, -0.12f, 15, 25)
        .Grip(Left, saddle + Vector3(-0.32f, 0.17f, 0.6f), {20, 0, -80}, 30);
}

Pose LegOverSaddle()
{
    // The right foot passes at height 1.12, above the saddle's 0.92, and 0.55 behind it, so the
    // leg goes over the back of the bike. The left hand is already at the place it has in
    // `Riding`.
    return AtHandlebar()
        .Hips(0.28f, 1.02f, 0)
        .Tilt(48, 18, 28)
        .Bend(6, -8, -22)
        .Face(15)
        .Plant(Left, 0.02f, 0.08f, 25)
        .Foot(Right, {0.78f, 1.12f, -0.55f}, {80, 40, 20})
        .Grip(Left, saddle + Vector3(-0.32f, 0.17f, 0.64f), {20, 0, -80}, 30)
        .Reach(Right, saddle + Vector3(0.2f, 0.2f, 0.55f), 30);
}

Pose Astride()
{
    // Seated, but with the left foot still on the ground and the hips 0.06 towards it and 0.02
    // lower. As in `HalfSeated`, the shift precedes the hips, which are given from the enter
    // point.
    return Riding().Shift(saddle).Hips(saddle.x - 0.06f, saddle.y - 0.02f, 0).Plant(Left, 0.2f, 0.08f, 30);
}

Motion Mount()
{
    // The riding pose is reached at 1.1 s and held to the end, with the call 0.05 s before it, as
    // in the clips for the doors.
    return Motion::Once("BikeInLeft", {{0, Pose()},
                                       {0.25f, AtHandlebar()},
                                       {0.55f, LegOverSaddle()},
                                       {0.85f, Astride()},
                                       {1.1f, Riding().Shift(saddle)},
                                       {1.2f, Riding().Shift(saddle)}})
        .Calling("StartTweak", 1.05f);
}

Motion Dismount(std::string name, float length)
{
    // Runs the poses of `Mount` backwards at shares of the length, so the leg is over the saddle
    // at 0.45 s in the 1 s clip and at 1.26 s in the 2.8 s one.
    return Motion::Once(std::move(name), {{0, Riding().Shift(saddle)},
                                          {0.2f * length, Astride()},
                                          {0.45f * length, LegOverSaddle()},
                                          {0.7f * length, AtHandlebar()},
                                          {length, Pose()}});
}

Motion ThrownOffBike()
{
    const Pose riding = Riding().Shift(saddle);
    // Derived from `riding`, so the feet stay on the bike while the arms fly up and the hands
    // open; only the next pose lets the legs go.
    const Pose shoved =
        riding.Tilt(-10, 0, 25).Bend(-12, 0, 15).Look(-15).Arm(Both, 70, 40, 45).Wrist(Both, 0).Curl(Both, 0.1f);
    const Pose tumbling =
        Stance::Falling().Hips(0.25f, 0.7f, -0.1f).Tilt(-45, 0, 30).Leg(Left, 30, 60).Leg(Right, 70, 50, 20);
    // The head turns first, by 0.3 s, and the shove follows. The rider is on his back at 1.05 s,
    // the bend at 1.2 s is the jolt of landing, and the rest of the 3 s is spent lying there.
    return Motion::Once("BikePulledOff", {{0, riding},
                                          {0.3f, riding.Face(0, 60)},
                                          {0.55f, shoved},
                                          {0.8f, tumbling},
                                          {1.05f, Stance::OnBack()},
                                          {1.2f, Stance::OnBack().Bend(12)},
                                          {3, Stance::OnBack()}});
}

} // namespace

// These poses are not shifted, so their hips are at the origin. `Pedalling(0.25f)` is the moment
// when both pedals are level, the left one in front.
std::vector<Seat> Seats()
{
    return {{"car", Driving()},           {"car_dead", Slumped(Driving(), 42)},
            {"cockpit", Piloting()},      {"cockpit_dead", Slumped(Piloting(), 30)},
            {"motorbike", Riding()},      {"motorbike_dead", Slumped(Riding(), 42)},
            {"bicycle", Pedalling(0.25f)}};
}

std::vector<Motion> VehicleClips()
{
    const Motion dismount = Dismount("BikeOutLeft", 1);
    const Motion slowDismount = Dismount("BikeOutSlowLeft", 2.8f);
    const Motion thrownOff = ThrownOffBike();
    const Pose leaping = Stance::Falling().Shift({0, 0.3f, 0}).Leg(Both, 55, 90, 28);
    // Makes a cycle out of one pose by ignoring the phase. The inner function refers to `pose`,
    // which may be a temporary, so it has to be called before the whole expression is done.
    const auto still = [](std::string name, const Pose& pose) {
        return Motion::Cycle(std::move(name), 1, [&](float) { return pose; });
    };
    // "BikeJump" and "Pedal" are not placed beside the vehicle: the jump shifts the rider up by
    // the saddle's height but not sideways, and pedalling is not shifted at all. The three seat
    // clips do include the sideways offset from the enter point.
    return {
        GetIn("CarIn", Driving(), carSeat),
        PullOut(),
        GetOut("CarOut", Driving(), carSeat, 1.3f),
        GetOut("CarOutSlow", Driving(), carSeat, 2.8f),
        CarJump(),
        PulledOut(),
        FallOut("CarOutDead", Driving(), carSeat),
        GetIn("HelicopterIn", Piloting(), helicopterSeat),
        GetOut("HelicopterOut", Piloting(), helicopterSeat, 1.6f),
        HelicopterJump(),
        Mount(),
        Mount().Mirrored("BikeInRight"),
        dismount,
        dismount.Mirrored("BikeOutRight"),
        slowDismount,
        slowDismount.Mirrored("BikeOutSlowRight"),
        Motion::Once("BikeJump", {{0, Riding().Shift({0, saddle.y, 0})}, {0.2f, leaping}}),
        thrownOff,
        FallOut("BikeOutDead", Riding(), saddle),
        Motion::Cycle("Pedal", 1, Pedalling),
        still("SeatCar", Driving().Shift(carSeat)),
        still("SeatHelicopter", Piloting().Shift(helicopterSeat)),
        still("SeatBike", Riding().Shift(saddle)),
    };
}

} // namespace Content
