#pragma once

#include "platform/scene/object.h"

#include <array>

namespace Platform {

enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftEye,
    RightEye,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    LeftToes,
    RightToes,
};

/// Turns a character towards a point. All weights are clamped to 0..1.
struct LookAtGoal {
    Vector3 position;
    float weight = 0;         ///< scales the three below
    float bodyWeight = 0;     ///< how much of the turn from straight ahead the spine and chest make
    float headWeight = 1;     ///< how much of the rest the neck and head make
    float eyesWeight = 0;     ///< for a body that has eye bones
    float clampWeight = 0.5f; ///< 0 turns all the way round, 0.5 up to a right angle, 1 not at all
};

/// Puts a hand at a point by bending shoulder and elbow. Everything is in the world.
struct HandGoal {
    Vector3 position;
    float positionWeight = 0;
    Quaternion rotation;
    float rotationWeight = 0;
    Vector3 elbowHint; ///< the elbow points towards this
    float elbowWeight = 0;
};

/// What is asked of a body in one frame, on top of its clips.
struct IkGoals {
    LookAtGoal lookAt;
    HandGoal leftHand;
    HandGoal rightHand;
};

/// The bones of a human skeleton, found by their names, and the inverse kinematics that bends them. At rest the head
/// faces its own +Z.
class Humanoid {
public:
    Humanoid() = default;
    /// Takes the first "hips" below `model`, and the other bones below that.
    explicit Humanoid(const Object& model);

    Ref<Object> Bone(HumanBone bone) const { return bones[static_cast<size_t>(bone)]; }

    /// `facing` is the character's rotation.
    void Reach(const IkGoals& goals, Quaternion facing);
    /// Undoes `Reach`, so that it cannot pile up on bones that no clip moves.
    void Relax();

private:
    void LookAt(const LookAtGoal& goal, Quaternion facing);
    void ReachWith(HumanBone upperArm, HumanBone lowerArm, HumanBone hand, const HandGoal& goal);
    void Turn(HumanBone bone, Quaternion turn);

    std::array<Ref<Object>, static_cast<size_t>(HumanBone::RightToes) + 1> bones;
    std::vector<std::pair<Ref<Object>, Quaternion>> bent; ///< with their local rotations before
};

} // namespace Platform
