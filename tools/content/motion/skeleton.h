// The one skeleton of every person. At rest it stands at the origin facing +Z with its limbs hanging straight down, and
// no bone is rotated, so that a pose means the same on every body.
#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

#include <array>
#include <string>

namespace Content {

using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;

enum class Side { Left, Right, Both };

/// -1 on the left, +1 on the right: the sign of x.
constexpr float SignOf(Side side)
{
    return side == Side::Left ? -1.0f : 1.0f;
}
constexpr Side Opposite(Side side)
{
    return side == Side::Left ? Side::Right : Side::Left;
}
inline constexpr std::array bothSides{Side::Left, Side::Right};

/// Parents come before their children. The limb bones named here are the right ones; `OnSide` finds the left.
enum class Bone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    Shoulder,
    UpperArm,
    Forearm,
    Hand,
    Fingers,
    Fingertips,
    Thigh,
    Shin,
    Foot,
    Toe,
};

inline constexpr int limbBoneCount = int(Bone::Toe) - int(Bone::Head);
inline constexpr int boneCount = int(Bone::Toe) + 1 + limbBoneCount;

/// The same bone on the given side of the body. Bones of the trunk have no side and are returned as they are.
Bone OnSide(Bone bone, Side side);
/// The bone on the other side of the body.
Bone Mirror(Bone bone);
/// The hips have no parent bone, and are returned as their own.
Bone ParentOf(Bone bone);
/// "chest", "upper_arm.L".
std::string NameOf(Bone bone);
/// "metarig/hips/spine/chest".
std::string PathOf(Bone bone);

/// Bodies differ only in the width of their shoulders; clips are solved for this one.
inline constexpr float standardShoulders = 0.22f;

/// Where a joint is at rest, in the space of the model. `shoulders` is the distance of the arms from the middle.
Vector3 RestPosition(Bone bone, float shoulders = standardShoulders);
/// The same, measured from the parent bone.
Vector3 RestOffset(Bone bone, float shoulders = standardShoulders);

/// The points of the sole that a foot rolls over, measured from the ankle.
inline const Vector3 heelOffset{0, -0.09f, -0.06f};
inline const Vector3 ballOffset{0, -0.09f, 0.13f};

/// A hand holds things in a socket whose +Z runs along the knuckles' line of sight (a barrel) and whose +Y comes out
/// on the thumb's side (a blade). The offset is that of the right hand.
inline const Vector3 gripOffset{-0.028f, -0.085f, 0};
inline const Vector3 gripAngles{90, 0, 0};

/// What a clip stores for one moment: where the hips are, and how each bone is turned against its parent.
struct BonePose {
    Vector3 hips = RestPosition(Bone::Hips);
    std::array<Quaternion, boneCount> rotations;

    Quaternion& operator[](Bone bone) { return rotations[size_t(bone)]; }
    const Quaternion& operator[](Bone bone) const { return rotations[size_t(bone)]; }

    Vector3 ModelPosition(Bone bone) const;
    Quaternion ModelRotation(Bone bone) const;
};

/// The rotation that a mirror between left and right shows.
inline Quaternion Mirror(const Quaternion& rotation)
{
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}
inline Vector3 Mirror(const Vector3& point)
{
    return {-point.x, point.y, point.z};
}

} // namespace Content
