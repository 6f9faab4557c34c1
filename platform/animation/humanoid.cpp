/*
 * Bends a skeleton's spine, neck, head, eyes and arms towards goals. Reach turns the body first
 * and the hands last, because a turned spine carries the shoulders along. Each change goes through
 * Turn, which notes the bone's local rotation in `bent` before it applies a turn in the world, and
 * Relax puts the noted rotations back. Turn passes over a bone that the model lacks, while an arm
 * is left alone unless all three of its bones exist.
 */
#include "platform/animation/humanoid.h"

#include <ranges>

namespace Platform {

namespace {

/// In the order of `HumanBone`.
constexpr std::string_view boneNames[] = {"hips",   "spine",       "chest",       "neck",      "head",      "eye.L",
                                          "eye.R",  "upper_arm.L", "upper_arm.R", "forearm.L", "forearm.R", "hand.L",
                                          "hand.R", "thigh.L",     "thigh.R",     "shin.L",    "shin.R",    "foot.L",
                                          "foot.R", "toe.L",       "toe.R"};

/// Yaw and pitch in degrees. Turning by these, instead of the shortest way, never tilts a head sideways.
Vector2 Bearing(Vector3 direction)
{
    // Looking along +X gives a yaw of 90 and a pitch of 0; looking up gives a negative pitch.
    return {Degrees(std::atan2(direction.x, direction.z)),
            Degrees(std::atan2(-direction.y, Length(Horizontal(direction))))};
}

/// The turn, in the world, between two bearings that are measured from `facing`.
Quaternion TurnBetween(Vector2 from, Vector2 to, Quaternion facing)
{
    return facing * Euler(to.y, to.x, 0) * Inverse(facing * Euler(from.y, from.x, 0));
}

/// A point right behind is as far to the left as to the right; letting go of it avoids a snap between the two.
float Attention(float yaw)
{
    constexpr float letsGoFrom = 130;
    return SmoothStep(1, 0, InverseLerp(letsGoFrom, 180, std::abs(yaw)));
}

} // namespace

Humanoid::Humanoid(const Object& model)
{
    static_assert(std::size(boneNames) == std::tuple_size_v<decltype(bones)>);
    bones[0] = model.FindDescendant(boneNames[0]);
    for (size_t bone = 1; bones[0] && bone < bones.size(); ++bone)
        bones[bone] = bones[0]->FindDescendant(boneNames[bone]);
}

void Humanoid::Reach(const IkGoals& goals, Quaternion facing)
{
    using enum HumanBone;
    LookAt(goals.lookAt, facing);
    ReachWith(LeftUpperArm, LeftLowerArm, LeftHand, goals.leftHand);
    ReachWith(RightUpperArm, RightLowerArm, RightHand, goals.rightHand);
}

void Humanoid::Relax()
{
    // Backwards, so that a bone bent more than once ends with the rotation it had first.
    for (const auto& [bone, rotation] : std::views::reverse(bent))
        if (bone)
            bone->SetLocalRotation(rotation);
    bent.clear();
}

void Humanoid::Turn(HumanBone bone, Quaternion turn)
{
    if (const Ref<Object> object = Bone(bone)) {
        bent.emplace_back(object, object->LocalRotation());
        object->SetRotation(turn * object->Rotation());
    }
}

void Humanoid::LookAt(const LookAtGoal& goal, Quaternion facing)
{
    using enum HumanBone;
    const Ref<Object> head = Bone(Head);
    if (!head || goal.weight <= 0)
        return;

    const Vector2 wanted = Bearing(Inverse(facing) * (goal.position - head->Position()));
    // With a clampWeight of 0.5, a point at yaw 120 and pitch 0 is sought at 90. Attention takes
    // the unclamped yaw, as the clamped one would hide that the point has gone behind.
    const Vector2 bearing = ClampLength(wanted, 180 * (1 - Clamp01(goal.clampWeight)));
    const float weight = Clamp01(goal.weight) * Attention(wanted.x);

    // Spine and chest share this turn: of 30 degrees, the spine goes from 0 to 15 and the chest
    // from 15 to 30.
    const Vector2 body = bearing * weight * Clamp01(goal.bodyWeight);
    Turn(Spine, TurnBetween({}, body / 2.0f, facing));
    Turn(Chest, TurnBetween(body / 2.0f, body, facing));

    const auto gazeOf = [&](const Object& bone) { return Bearing(Inverse(facing) * bone.Forward()); };
    const auto towardsGoal = [&](Vector2 gaze, float share) {
        return gaze + Vector2(DeltaAngle(gaze.x, bearing.x), bearing.y - gaze.y) * weight * Clamp01(share);
    };
    // Measured after the body has turned, so that neck and head share what is left. At full
    // weight, a gaze at yaw 20, a bearing at 60 and a headWeight of 0.5 give an aim at 40; an
    // eyesWeight of 0.5 then takes the eyes to 50.
    const Vector2 gaze = gazeOf(*head);
    const Vector2 aim = towardsGoal(gaze, goal.headWeight);
    Turn(Neck, TurnBetween(gaze, (gaze + aim) / 2.0f, facing));
    // Measured again because the neck has moved the head; without a neck bone the head makes the
    // whole turn.
    Turn(Head, TurnBetween(gazeOf(*head), aim, facing));
    for (const HumanBone eye : {LeftEye, RightEye})
        Turn(eye, TurnBetween(aim, towardsGoal(aim, goal.eyesWeight), facing));
}

void Humanoid::ReachWith(HumanBone upperArm, HumanBone lowerArm, HumanBone hand, const HandGoal& goal)
{
    if (!Bone(upperArm) || !Bone(lowerArm) || !Bone(hand))
        return;

    if (goal.positionWeight > 0) {
        const Vector3 shoulder = Bone(upperArm)->Position();
        const Vector3 elbow = Bone(lowerArm)->Position();
        const Vector3 wrist = Bone(hand)->Position();
        const Vector3 target = Lerp(wrist, goal.position, goal.positionWeight);
        const Vector3 along = Normalized(target - shoulder);

        // The elbow lies on a circle round the line from shoulder to target; the hint picks the place on it.
        const float upper = Distance(shoulder, elbow);
        const float lower = Distance(elbow, wrist);
        // Outside these bounds the three lengths form no triangle. The small margin keeps the
        // division below from zero when both bones are equally long.
        const float span = Clamp(Distance(shoulder, target), std::abs(upper - lower) + negligibleLength, upper + lower);
        // By the law of cosines, bones of 3 and 4 with a span of 5 put the centre 1.8 from the
        // shoulder and give a radius of 2.4.
        const float centre = (upper * upper - lower * lower + span * span) / (2 * span);
        const float radius = std::sqrt(std::max(0.0f, upper * upper - centre * centre));
        // Where the elbow would go if the arm swung to the target unbent; this keeps the clip's
        // own bend when the hint has no weight.
        const Vector3 posed = FromToRotation(wrist - shoulder, along) * (elbow - shoulder);
        const Vector3 outwards =
            Normalized(Lerp(Normalized(ProjectOnPlane(posed, along)),
                            Normalized(ProjectOnPlane(goal.elbowHint - shoulder, along)), goal.elbowWeight));
        const Vector3 newElbow =
            shoulder + along * centre + (outwards == Axis::zero ? Perpendicular(along) : outwards) * radius;

        // Rolling the upper arm until the forearm lies in the new plane keeps the elbow a hinge.
        const Quaternion swing = FromToRotation(elbow - shoulder, newElbow - shoulder);
        const Vector3 bone = Normalized(newElbow - shoulder);
        const float roll =
            SignedAngle(ProjectOnPlane(swing * (wrist - elbow), bone), ProjectOnPlane(target - newElbow, bone), bone);
        Turn(upperArm, AngleAxis(roll, bone) * swing);
        // The hand's position is read again because turning the upper arm has moved it. A target
        // out of reach is merely pointed at.
        Turn(lowerArm, FromToRotation(Bone(hand)->Position() - newElbow, target - newElbow));
    }
    if (goal.rotationWeight > 0)
        Turn(hand, Slerp(noRotation, goal.rotation * Inverse(Bone(hand)->Rotation()), goal.rotationWeight));
}

} // namespace Platform
