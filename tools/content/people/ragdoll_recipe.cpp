// The bodies, colliders and joints that turn any person into a ragdoll of 75 kg.
#include "tools/content/people/rig.h"

namespace Content {
namespace {

std::string Box(Vector3 center, Vector3 size)
{
    return fmt::format(R"("BoxCollider": {{"center": {}, "size": {}}})", ToJson(center), ToJson(size));
}

/// Hangs from its joint.
std::string Limb(float length, float radius)
{
    // The centre lies half the length below the joint, so a length of 0.32 puts it at y -0.16.
    return fmt::format(R"("CapsuleCollider": {{"center": [0, {}, 0], "radius": {}, "height": {}}})", -length / 2,
                       radius, length);
}

/// A ball joint whose bone runs along `axis` and may stray `swing` degrees from `middle`.
std::string Socket(Vector3 axis, float twist, float swing, Vector3 middle)
{
    // Only the direction of `middle` counts, so callers may pass any length but zero.
    return fmt::format(R"("RagdollJoint": {{"axis": {}, "twist": {}, "swing": {}, "swingCenter": {}}})", ToJson(axis),
                       twist, swing, ToJson(Platform::Normalized(middle)));
}

std::string Hinge(float least, float most)
{
    return fmt::format(R"("HingeJoint": {{"axis": [1, 0, 0], "useLimits": true, "minAngle": {}, "maxAngle": {}}})",
                       least, most);
}

std::string Part(Bone bone, float mass, const std::string& collider, const std::string& joint = "")
{
    // `collider` and `joint` are whole JSON members. Without a joint its comma goes too, as the
    // hips need, being the root that the other parts hang from.
    return fmt::format(R"("{}": {{"layer": "SmallDynamic", "RigidBody": {{"mass": {}, "angularDrag": 1.5}}, {}{}}})",
                       PathOf(bone), mass, collider, joint.empty() ? "" : ", " + joint);
}

std::string Ragdoll()
{
    using Platform::Axis::down;
    using Platform::Axis::up;
    // The masses have to add up to 75 kg: 13 + 9 + 14 + 5 = 41 here, and 2.5 + 2 + 8 + 4.5 = 17
    // for each side below.
    std::vector<std::string> parts{
        Part(Bone::Hips, 13, Box({0, -0.01f, -0.01f}, {0.33f, 0.2f, 0.23f})),
        Part(Bone::Spine, 9, Box({0, 0.08f, 0}, {0.29f, 0.16f, 0.21f}), Socket(up, 15, 20, {0, 1, 0.15f})),
        Part(Bone::Chest, 14, Box({0, 0.14f, 0}, {0.38f, 0.28f, 0.26f}), Socket(up, 15, 20, {0, 1, 0.15f})),
        Part(Bone::Head, 5, R"("SphereCollider": {"center": [0, 0.12, 0], "radius": 0.125})", Socket(up, 45, 35, up)),
    };
    for (const Side side : bothSides) {
        const float out = SignOf(side);
        parts.push_back(Part(OnSide(Bone::UpperArm, side), 2.5f, Limb(0.32f, 0.065f),
                             Socket(down, 60, 90, {0.7f * out, -0.55f, 0.45f})));
        // Elbow and knee both turn about x, so the sign of the limits decides which way they bend:
        // -140 to 0 here against 0 to 135 for the shin.
        parts.push_back(Part(OnSide(Bone::Forearm, side), 2, Limb(0.42f, 0.055f), Hinge(-140, 0)));
        parts.push_back(
            Part(OnSide(Bone::Thigh, side), 8, Limb(0.46f, 0.09f), Socket(down, 20, 55, {0.25f * out, -1, 0.6f})));
        parts.push_back(Part(OnSide(Bone::Shin, side), 4.5f, Limb(0.53f, 0.075f), Hinge(0, 135)));
    }
    return OverBody("templates/people/hero", parts);
}

// The text is built when the lambda is called, not when this global is constructed.
const Recipe ragdoll("templates/people/ragdoll",
                     [](Output& output) { output.Write("templates/people/ragdoll.json", Ragdoll()); });

} // namespace
} // namespace Content
