/*
 * Keeps a pose as a few controls and solves them into bone rotations. The hips, ankles and feet
 * are held in model space, the hands against the shoulder in the chest's space and always as if
 * for a right arm. Each setter returns a changed copy, and `Solve` works out the trunk first and
 * then bends the arms and legs to reach their targets. Setters that read the trunk, such as
 * `Face`, `Reach`, `Leg` and `Settle`, must come after those that move it. For blending between
 * keys, the controls are laid out as a flat row of channels.
 */
#include "tools/content/motion/pose.h"

#include <algorithm>

namespace Content {
namespace {

using Platform::Euler;
using Platform::Axis::forward;
using Platform::Axis::right;
using Platform::Axis::up;

/// Limbs stop just short of straight, where a joint would snap.
constexpr float fullStretch = 0.998f;
/// How much of a bend the lower of two bones takes.
constexpr float spineShare = 0.45f;
constexpr float neckShare = 0.4f;
/// How much of a wrist's twist the forearm takes, so that the cuff is not wrung.
constexpr float forearmTwistShare = 0.5f;

// A bone's rest offset starts at its parent's joint, so this is the length of the parent:
// `Bone::Forearm` gives the upper arm and `Bone::Hand` the forearm.
float LengthOf(Bone end)
{
    return glm::length(RestOffset(end));
}

Quaternion About(Vector3 axis, float degrees)
{
    return Platform::AngleAxis(degrees, axis);
}

// Two shares that add up to 1 make the whole turn again when one bone carries the other: a bend of
// 40 degrees becomes 18 in the spine and 22 in the chest.
Quaternion Share(Quaternion rotation, float share)
{
    return glm::slerp(Quaternion(), rotation, share);
}

template <class Value>
Value Sided(Side side, const Value& value)
{
    return side == Side::Left ? Mirror(value) : value;
}

// A reflection from left to right keeps the pitch and reverses yaw and roll.
Vector3 MirrorAngles(Vector3 angles)
{
    return {angles.x, -angles.y, -angles.z};
}

struct LimbRotations {
    Quaternion upper;
    Quaternion lower; ///< against the upper bone
};

/// Bends a limb that hangs along -Y so that its end lies at `target` and its joint points toward `pole`. `facing` is
/// +1 for a joint that points forward at rest (a knee) and -1 for one that points back (an elbow).
LimbRotations SolveLimb(Vector3 target, Vector3 pole, float upper, float lower, float facing)
{
    // Keeps the triangle of the two bones and the target solvable. A target out of reach is met in
    // direction only, and the limb's end stops short of it.
    const float distance = std::clamp(glm::length(target), 0.2f * upper, (upper + lower) * fullStretch);
    const auto angleOpposite = [](float side, float a, float b) {
        // The law of cosines. The clamp guards `acos` against a cosine just outside its range.
        return glm::degrees(std::acos(std::clamp((a * a + b * b - side * side) / (2 * a * b), -1.0f, 1.0f)));
    };
    // Aims the limb's -Y at the target and turns it about that line until the joint faces the
    // pole. The target must not be at the root, nor the pole in line with it, as neither could
    // then be normalized.
    const Vector3 y = -glm::normalize(target);
    const Vector3 z = facing * glm::normalize(pole - y * glm::dot(pole, y));
    const Quaternion straight = glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
    // The upper bone swings off the line to the target and the lower one bends back to it. With
    // both bones and the distance equal, every angle of the triangle is 60, so the upper turns by
    // 60 degrees and the lower by 180 - 60 = 120.
    return {straight * About(right, -facing * angleOpposite(lower, upper, distance)),
            About(right, facing * (180 - angleOpposite(distance, upper, lower)))};
}

/// Where a right elbow points: down when the arm reaches forward, back when it hangs, forward when it is raised.
Vector3 ElbowDirection(Vector3 hand, float flare)
{
    const Vector3 direction = glm::normalize(hand);
    // The flare turns the elbow round the line from shoulder to hand, which leaves the hand where
    // it is.
    return About(direction, flare) * (Platform::FromToRotation(forward, direction) * -up);
}

/// A collarbone rises with a raised hand and rolls forward with a long reach.
Quaternion Shrug(Vector3 hand)
{
    // `hand` is measured from the shoulder. At a height of 0.25, halfway from -0.1 to 0.6, the
    // collarbone rises by 10 of its 20 degrees.
    return Euler({0, -22 * glm::smoothstep(0.3f, 0.62f, hand.z), 20 * glm::smoothstep(-0.1f, 0.6f, hand.y)});
}

} // namespace

// Runs `change` on a copy for each side asked for. Its last argument tells how to read the
// caller's values: with `Side::Both` they describe the right side and are mirrored for the left,
// but for a single side it is `Side::Right`, and they are taken as they stand.
template <class Change>
Pose Pose::ForSides(Side side, Change change) const
{
    Pose pose = *this;
    for (const Side each : bothSides) {
        if (side == each || side == Side::Both)
            change(pose, each, side == Side::Both ? each : Side::Right);
    }
    return pose;
}

Pose::Pose() : hips(0, 1.016f, 0)
{
    *this = Arm(Side::Both, -3, 16, 8).Plant(Side::Both, 0.12f, 0);
}

// The ankles stay where they are, so the legs bend to make up for the move, while the hands go
// along with the chest.
Pose Pose::Hips(float x, float y, float z) const
{
    Pose pose = *this;
    pose.hips = {x, y, z};
    return pose;
}

Pose Pose::Tilt(float pitch, float yaw, float roll) const
{
    Pose pose = *this;
    pose.tilt = {pitch, yaw, roll};
    return pose;
}

Pose Pose::Bend(float pitch, float yaw, float roll) const
{
    Pose pose = *this;
    pose.bend = {pitch, yaw, roll};
    return pose;
}

Pose Pose::Look(float pitch, float yaw, float roll) const
{
    Pose pose = *this;
    pose.look = {pitch, yaw, roll};
    return pose;
}

Pose Pose::Face(float pitch, float yaw) const
{
    // Takes the turn of the pelvis and trunk out of the wanted one, so that the face keeps its
    // direction in model space. With a tilt of 10 degrees and a bend of 20, facing 5 means looking
    // by -25.
    const Quaternion turn = glm::inverse(Euler(tilt) * Euler(bend)) * Euler({pitch, yaw, 0});
    const Vector3 angles = Platform::ToEuler(turn);
    // Folds each angle into -180 to 180, so that 350 becomes -10 and a blend goes the short way.
    return Look(std::remainder(angles.x, 360.0f), std::remainder(angles.y, 360.0f), std::remainder(angles.z, 360.0f));
}

Pose Pose::Hand(Side side, Vector3 offset, float flare) const
{
    return ForSides(side, [&](Pose& pose, Side each, Side) {
        pose.arms[size_t(each)].hand = offset;
        pose.arms[size_t(each)].flare = flare;
    });
}

Pose Pose::Arm(Side side, float swing, float elbowBend, float spread) const
{
    // Places the elbow and hand from the joint angles, then finds the flare with which `SolveArm`
    // will put the elbow back on the same side. The hand alone would not settle that.
    const Quaternion upper = About(right, -swing) * About(forward, spread);
    const Vector3 elbow = upper * RestOffset(Bone::Forearm);
    const Vector3 hand = elbow + upper * About(right, -elbowBend) * RestOffset(Bone::Hand);
    const Vector3 direction = glm::normalize(hand);
    const Vector3 natural = ElbowDirection(hand, 0);
    const Vector3 wanted = upper * About(right, -elbowBend / 2) * -forward;
    // The signed angle from the natural elbow direction to the wanted one, about the line to the
    // hand.
    const float flare = std::atan2(glm::dot(glm::cross(natural, wanted), direction), glm::dot(natural, wanted));
    return Hand(side, hand, glm::degrees(flare) + spread);
}

Pose Pose::Reach(Side side, Vector3 point, float flare) const
{
    // One solved trunk serves both arms, as moving a hand does not move it. The shoulder is taken
    // before any shrug, which `SolveArm` allows for.
    const BonePose trunk = SolveTrunk();
    return ForSides(side, [&](Pose& pose, Side each, Side given) {
        const Vector3 offset = Sided(given, point) - trunk.ModelPosition(OnSide(Bone::UpperArm, each));
        pose = pose.Hand(each, Sided(each, glm::inverse(trunk.ModelRotation(Bone::Chest)) * offset), flare);
    });
}

Pose Pose::PlaceHand(Side side, Vector3 socket, Quaternion socketRotation, float flare) const
{
    return ForSides(side, [&](Pose& pose, Side each, Side given) {
        // Works back from the socket in the palm to the hand bone: first its rotation without the
        // grip's own angles, then its position without the grip's offset.
        const Quaternion hand = Sided(given, socketRotation) * glm::inverse(Euler(gripAngles));
        pose = pose.Reach(each, Sided(given, socket) - hand * Sided(each, gripOffset), flare).Wrist(each, 0);
        // The wrist has just been set to 0 because `SolveArm` gives part of its twist to the
        // forearm. Only an untwisted forearm is the right base to measure the new wrist against.
        const Quaternion forearm = pose.Solve().ModelRotation(OnSide(Bone::Forearm, each));
        pose.arms[size_t(each)].wrist = Sided(each, glm::inverse(forearm) * hand);
    });
}

Pose Pose::Grip(Side side, Vector3 point, Vector3 angles, float flare) const
{
    return PlaceHand(side, point, Euler(angles), flare).Curl(side, 0.85f);
}

Pose Pose::Haft(Side side, Vector3 point, Vector3 direction, float flare) const
{
    // The shaft fixes one axis of the grip and leaves the hand free to turn round it. The forearm
    // settles that turn: the socket's z follows it as nearly as the shaft allows. The shaft must
    // not run along the forearm, or the cross product vanishes.
    const Vector3 forearm = Reach(side, point, flare).Solve().ModelRotation(OnSide(Bone::Forearm, side)) * -up;
    const Vector3 y = glm::normalize(direction);
    const Vector3 x = glm::normalize(glm::cross(y, forearm));
    return PlaceHand(side, point, glm::quat_cast(glm::mat3(x, y, glm::cross(x, y))), flare).Curl(side, 0.85f);
}

Pose Pose::Press(Side side, Vector3 point, float pitch, float flare) const
{
    return PlaceHand(side, point, Euler({pitch, 0, 90 * SignOf(side)}), flare).Curl(side, 0.05f);
}

Pose Pose::Wrist(Side side, float cock, float twist, float back) const
{
    return ForSides(side, [&](Pose& pose, Side each, Side) {
        pose.arms[size_t(each)].wrist = Euler({cock, -twist, back});
    });
}

Pose Pose::Curl(Side side, float amount) const
{
    return ForSides(side, [&](Pose& pose, Side each, Side) { pose.arms[size_t(each)].curl = amount; });
}

Pose Pose::Plant(Side side, float x, float z, float pitch, float splay) const
{
    return ForSides(side, [&](Pose& pose, Side each, Side given) {
        const Vector3 angles{pitch, splay * SignOf(each), 0};
        // A foot pitched toes down turns about its ball, and one pitched toes up about its heel.
        // That point stays on the ground, and the ankle is moved to suit. At pitch 0 the ankle is
        // exactly at `x`, `z`.
        const Vector3 pivot = pitch > 0 ? ballOffset : heelOffset;
        const Vector3 flatAnkle{x * SignOf(given), -pivot.y, z};
        const Vector3 ankle = flatAnkle + About(up, angles.y) * pivot - Euler(angles) * pivot;
        // The toes bend back by as much as the heel rises, which keeps them flat on the ground.
        pose = pose.Foot(each, ankle, angles, std::max(pitch, 0.0f));
    });
}

Pose Pose::Foot(Side side, Vector3 ankle, Vector3 angles, float toeBend) const
{
    return ForSides(side, [&](Pose& pose, Side each, Side given) {
        pose.legs[size_t(each)] = {Sided(given, ankle), Sided(given, Euler(angles)), toeBend};
    });
}

Pose Pose::Lift(Side side, float height, std::optional<float> toeBend) const
{
    return ForSides(side, [&](Pose& pose, Side each, Side) {
        LegControls& leg = pose.legs[size_t(each)];
        // Adds to the present height, so repeated lifts pile up. The hips do not follow.
        leg.ankle.y += height;
        leg.toeBend = toeBend.value_or(leg.toeBend);
    });
}

Pose Pose::Leg(Side side, float swing, float kneeBend, float spread, float point) const
{
    return ForSides(side, [&](Pose& pose, Side each, Side) {
        // Follows the joint angles down from the present hips and tilt, and stores where the ankle
        // ends up. Moving the hips afterwards would leave the foot behind and change these angles.
        const Quaternion pelvis = Euler(tilt);
        const Quaternion thigh = pelvis * About(forward, spread * SignOf(each)) * About(right, -swing);
        const Quaternion shin = thigh * About(right, kneeBend);
        const Vector3 knee = hips + pelvis * RestOffset(OnSide(Bone::Thigh, each)) + thigh * RestOffset(Bone::Shin);
        pose.legs[size_t(each)] = {knee + shin * RestOffset(Bone::Foot), shin * About(right, point), 0};
    });
}

Pose Pose::Shift(Vector3 offset) const
{
    Pose pose = *this;
    pose.hips += offset;
    // The ankles have to be moved along because they are in model space. The hands need nothing,
    // as they hang on the chest.
    for (LegControls& leg : pose.legs)
        leg.ankle += offset;
    return pose;
}

Pose Pose::Turn(float yaw) const
{
    Pose pose = *this;
    pose.tilt.y += yaw;
    for (LegControls& leg : pose.legs) {
        leg.ankle = hips + About(up, yaw) * (leg.ankle - hips);
        leg.foot = About(up, yaw) * leg.foot;
    }
    return pose;
}

// Lowers the hips just until both legs reach their ankles, and never raises them. With a reach of
// 0.9 and an ankle 0.4 away on the level, the hip may be sqrt(0.81 - 0.16) = 0.806 above it, so
// one at 0.85 drops by 0.044.
Pose Pose::Settle() const
{
    const float reach = (LengthOf(Bone::Shin) + LengthOf(Bone::Foot)) * fullStretch;
    float drop = 0;
    for (const Side side : bothSides) {
        const Vector3 span = hips + Euler(tilt) * RestOffset(OnSide(Bone::Thigh, side)) - legs[size_t(side)].ankle;
        const float level = span.x * span.x + span.z * span.z;
        drop = std::max(drop, span.y - std::sqrt(std::max(reach * reach - level, 0.0f)));
    }
    return Hips(hips.x, hips.y - drop, hips.z);
}

Pose Pose::Mirrored() const
{
    Pose pose = *this;
    pose.hips = Mirror(hips);
    for (Vector3* angles : {&pose.tilt, &pose.bend, &pose.look})
        *angles = MirrorAngles(*angles);
    // Arms are stored as right arms and only change places. Legs are in model space and must be
    // mirrored as well.
    std::swap(pose.arms[0], pose.arms[1]);
    std::swap(pose.legs[0], pose.legs[1]);
    for (LegControls& leg : pose.legs)
        leg = {Mirror(leg.ankle), Mirror(leg.foot), leg.toeBend};
    return pose;
}

BonePose Pose::Solve() const
{
    BonePose bones = SolveTrunk();
    for (const Side side : bothSides) {
        SolveArm(side, bones);
        SolveLeg(side, bones);
    }
    return bones;
}

BonePose Pose::SolveTrunk() const
{
    BonePose bones;
    bones.hips = hips;
    bones[Bone::Hips] = Euler(tilt);
    bones[Bone::Spine] = Share(Euler(bend), spineShare);
    bones[Bone::Chest] = Share(Euler(bend), 1 - spineShare);
    bones[Bone::Neck] = Share(Euler(look), neckShare);
    bones[Bone::Head] = Share(Euler(look), 1 - neckShare);
    return bones;
}

void Pose::SolveArm(Side side, BonePose& bones) const
{
    const ArmControls& arm = arms[size_t(side)];
    const Quaternion shrug = Shrug(arm.hand);
    const Vector3 collarbone = RestOffset(Bone::UpperArm);
    // The shrug carries the shoulder joint away from where `hand` was measured, so the target is
    // corrected by that shift and the hand still arrives at its place.
    const Vector3 target = arm.hand + collarbone - shrug * collarbone;
    const LimbRotations limb =
        SolveLimb(target, ElbowDirection(target, arm.flare), LengthOf(Bone::Forearm), LengthOf(Bone::Hand), -1);
    // Keeping only w and y leaves the part of the wrist's turn that runs round the forearm. What
    // the forearm takes of it is removed again from the hand below, so the hand's own direction
    // does not change.
    const Quaternion twist = Share(glm::normalize(Quaternion(arm.wrist.w, 0, arm.wrist.y, 0)), forearmTwistShare);

    const auto set = [&](Bone bone, Quaternion rotation) { bones[OnSide(bone, side)] = Sided(side, rotation); };
    set(Bone::Shoulder, shrug);
    set(Bone::UpperArm, glm::inverse(shrug) * limb.upper);
    set(Bone::Forearm, limb.lower * twist);
    set(Bone::Hand, glm::inverse(twist) * arm.wrist);
    set(Bone::Fingers, About(forward, -88 * arm.curl));
    set(Bone::Fingertips, About(forward, -100 * arm.curl));
}

void Pose::SolveLeg(Side side, BonePose& bones) const
{
    const LegControls& leg = legs[size_t(side)];
    const Vector3 target = leg.ankle - bones.ModelPosition(OnSide(Bone::Thigh, side));
    // At right angles to both the leg and the foot's sideways axis, so the knee points the way the
    // toes do.
    const Vector3 knee = glm::cross(target, leg.foot * right);
    const LimbRotations limb = SolveLimb(target, knee, LengthOf(Bone::Shin), LengthOf(Bone::Foot), 1);
    // The limb is solved in model space, so the parent's rotation is taken out of the thigh, and
    // that of the whole leg out of the foot.
    bones[OnSide(Bone::Thigh, side)] = glm::inverse(bones[Bone::Hips]) * limb.upper;
    bones[OnSide(Bone::Shin, side)] = limb.lower;
    bones[OnSide(Bone::Foot, side)] = glm::inverse(limb.upper * limb.lower) * leg.foot;
    bones[OnSide(Bone::Toe, side)] = About(right, -leg.toeBend);
}

// The order of the visits is the layout of `Channels`, and both conversions go through it. A new
// control must be visited here and needs room there. There are 12 values for the trunk, 9 for each
// arm and 8 for each leg, 46 in all.
template <class Visit>
void Pose::ForEachChannel(Visit visit)
{
    size_t channel = 0;
    const auto components = [&](auto& value) {
        for (int i = 0; i < value.length(); ++i)
            visit(channel++, value[i]);
    };
    for (Vector3* vector : {&hips, &tilt, &bend, &look})
        components(*vector);
    for (ArmControls& arm : arms) {
        components(arm.hand);
        components(arm.wrist);
        visit(channel++, arm.flare);
        visit(channel++, arm.curl);
    }
    for (LegControls& leg : legs) {
        components(leg.ankle);
        components(leg.foot);
        visit(channel++, leg.toeBend);
    }
}

Pose::Channels Pose::ToChannels(const Channels& neighbour) const
{
    const Pose other = FromChannels(neighbour);
    const auto align = [](Quaternion& rotation, const Quaternion& to) {
        // A quaternion and its negative are the same rotation, but blending number by number
        // between opposite signs would go the long way round.
        if (glm::dot(rotation, to) < 0)
            rotation = -rotation;
    };
    Pose pose = *this;
    for (size_t side = 0; side < arms.size(); ++side) {
        align(pose.arms[side].wrist, Platform::noRotation); // a wrist unwinds; it never goes right round
        align(pose.legs[side].foot, other.legs[side].foot);
    }
    Channels channels;
    pose.ForEachChannel([&](size_t channel, float value) { channels.at(channel) = value; });
    return channels;
}

Pose Pose::FromChannels(const Channels& channels)
{
    Pose pose;
    pose.ForEachChannel([&](size_t channel, float& value) { value = channels.at(channel); });
    // Values blended one by one no longer make a quaternion of unit length, which the solver
    // needs.
    for (ArmControls& arm : pose.arms)
        arm.wrist = glm::normalize(arm.wrist);
    for (LegControls& leg : pose.legs)
        leg.foot = glm::normalize(leg.foot);
    return pose;
}

} // namespace Content
