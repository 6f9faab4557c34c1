/*
 * Turns one table of right-side rest joints into names, paths, rest positions and posed transforms
 * for the whole skeleton. Left limb bones have no rows: they are looked up through their right
 * twin, then shifted back by index and mirrored in x. ParentOf drives the rest, since paths,
 * offsets and model-space transforms all walk up through it and stop at the hips, which are their
 * own parent.
 */
#include "tools/content/motion/skeleton.h"

namespace Content {
namespace {

struct Joint {
    const char* name;
    Bone parent;
    Vector3 position;
};

const Joint& JointOf(Bone bone)
{
    // Rows are found by enum value, so they must stay in the order of Bone, and each parent here
    // is the right-side one.
    static const Joint joints[] = {
        {"hips", Bone::Hips, {0, 1.02f, 0}},
        {"spine", Bone::Hips, {0, 1.12f, 0}},
        {"chest", Bone::Spine, {0, 1.28f, 0}},
        {"neck", Bone::Chest, {0, 1.56f, 0}},
        {"head", Bone::Neck, {0, 1.65f, 0}},
        {"shoulder", Bone::Chest, {0.05f, 1.49f, 0}},
        {"upper_arm", Bone::Shoulder, {standardShoulders, 1.49f, 0}},
        {"forearm", Bone::UpperArm, {standardShoulders, 1.19f, 0}},
        {"hand", Bone::Forearm, {standardShoulders, 0.92f, 0}},
        {"fingers", Bone::Hand, {standardShoulders, 0.825f, 0}},
        {"fingertips", Bone::Fingers, {standardShoulders, 0.778f, 0}},
        {"thigh", Bone::Hips, {0.095f, 0.97f, 0}},
        {"shin", Bone::Thigh, {0.095f, 0.53f, 0}},
        {"foot", Bone::Shin, {0.095f, 0.09f, 0}},
        {"toe", Bone::Foot, {0.095f, 0.015f, 0.13f}},
    };
    return joints[int(OnSide(bone, Side::Right))];
}

Side SideOf(Bone bone)
{
    if (bone <= Bone::Head)
        return Side::Both;
    return bone <= Bone::Toe ? Side::Right : Side::Left;
}

} // namespace

Bone OnSide(Bone bone, Side side)
{
    if (SideOf(bone) == Side::Both || SideOf(bone) == side)
        return bone;
    // Left limbs follow the right ones in the same order: the right shoulder is 5, so the left is
    // 5 + 10 = 15.
    return Bone(int(bone) + (side == Side::Left ? limbBoneCount : -limbBoneCount));
}

Bone Mirror(Bone bone)
{
    return OnSide(bone, Opposite(SideOf(bone)));
}

Bone ParentOf(Bone bone)
{
    return OnSide(JointOf(bone).parent, SideOf(bone));
}

std::string NameOf(Bone bone)
{
    const std::string name = JointOf(bone).name;
    if (SideOf(bone) == Side::Both)
        return name;
    return name + (SideOf(bone) == Side::Left ? ".L" : ".R");
}

std::string PathOf(Bone bone)
{
    return (bone == Bone::Hips ? "metarig" : PathOf(ParentOf(bone))) + "/" + NameOf(bone);
}

Vector3 RestPosition(Bone bone, float shoulders)
{
    Vector3 position = JointOf(bone).position;
    const Bone right = OnSide(bone, Side::Right);
    // Only the arm from its upper joint down follows the body's width; the shoulder bone keeps its
    // 0.05.
    if (right >= Bone::UpperArm && right <= Bone::Fingertips)
        position.x = shoulders;
    position.x *= SignOf(SideOf(bone));
    return position;
}

Vector3 RestOffset(Bone bone, float shoulders)
{
    const Vector3 position = RestPosition(bone, shoulders);
    return bone == Bone::Hips ? position : position - RestPosition(ParentOf(bone), shoulders);
}

Vector3 BonePose::ModelPosition(Bone bone) const
{
    if (bone == Bone::Hips)
        return hips;
    // A bone's own rotation does not move its joint; only its ancestors' rotations do.
    return ModelPosition(ParentOf(bone)) + ModelRotation(ParentOf(bone)) * RestOffset(bone);
}

Quaternion BonePose::ModelRotation(Bone bone) const
{
    return bone == Bone::Hips ? (*this)[bone] : ModelRotation(ParentOf(bone)) * (*this)[bone];
}

} // namespace Content
