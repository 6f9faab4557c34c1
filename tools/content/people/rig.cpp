/*
 * Builds the bone tree of a model, turns motions into keyed tracks and writes the JSON that
 * templates need. Bones are added in the order of `Bone`, so an enum value serves as index into
 * both the node list and the model's joints, and the sockets are hung by that index once the tree
 * is complete. An animation holds one position track for the hips, whose times the rotation tracks
 * of all bones share.
 */
#include "tools/content/people/rig.h"

#include <fmt/ranges.h>

using namespace Platform;

namespace Content {
namespace {

void AddSockets(const std::vector<Node*>& bones)
{
    const auto add = [&](Bone bone, std::string name, Vector3 position) -> Node& {
        return bones[size_t(bone)]->Add(std::move(name), {}, position);
    };
    const Vector3 eye{0.042f, 0.122f, 0.13f};
    add(Bone::Hand, "grip.R", gripOffset).rotation = Euler(gripAngles);
    add(Mirror(Bone::Hand), "grip.L", Mirror(gripOffset)).rotation = Euler(gripAngles);
    add(Bone::Head, "eye.R", eye);
    add(Bone::Head, "eye.L", Mirror(eye));
}

/// A bone that never moves keeps one key. Otherwise each key takes the sign nearer to the one before.
Track RotationTrack(const Motion& motion, Bone bone, const std::vector<float>& times)
{
    Track track{NameOf(bone), times};
    Quaternion previous = noRotation;
    for (const BonePose& frame : motion.frames) {
        // A quaternion and its negative are the same rotation, but blending between keys of
        // opposite sign would take the long way round.
        previous = Dot(previous, frame[bone]) < 0 ? -frame[bone] : frame[bone];
        track.rotations.push_back(previous);
    }
    // Every key is compared with the last one. A motion without frames also passes and yields a
    // single `noRotation` key.
    if (std::ranges::all_of(track.rotations, [&](Quaternion rotation) { return Approximately(rotation, previous); }))
        return {NameOf(bone), {0}, {previous}};
    return track;
}

} // namespace

Model RiggedModel(float shoulders)
{
    Model model;
    Node& metarig = model.Add("metarig");
    std::vector<Node*> bones;
    for (int index = 0; index < boneCount; ++index) {
        const Bone bone = Bone(index);
        // The parent is looked up among the bones added so far, so `Bone` must list each parent
        // before its children.
        Node& parent = bone == Bone::Hips ? metarig : *bones[size_t(ParentOf(bone))];
        bones.push_back(&parent.Add(NameOf(bone), {}, RestOffset(bone, shoulders)));
        model.joints.push_back(NameOf(bone));
    }
    AddSockets(bones);
    return model;
}

Animation ToAnimation(const Motion& motion)
{
    Track hips{NameOf(Bone::Hips)};
    for (const BonePose& frame : motion.frames) {
        // The count of times so far is the index of this frame: 5 frames over 2 seconds give 0,
        // 0.5, 1, 1.5 and 2. It takes at least two frames, or the division is by zero.
        hips.times.push_back(motion.length * float(hips.times.size()) / float(motion.frames.size() - 1));
        hips.positions.push_back(frame.hips);
    }
    Animation animation{motion.name, {hips}};
    for (int bone = 0; bone < boneCount; ++bone)
        animation.tracks.push_back(RotationTrack(motion, Bone(bone), hips.times));

    std::vector<std::string> events;
    for (const MotionEvent& event : motion.events)
        events.push_back(fmt::format(R"({{"time": {}, "call": "{}"}})", event.time, event.call));
    animation.data = fmt::format(R"("loop": {}, "events": [{}])", motion.loops, fmt::join(events, ", "));
    if (motion.rootVelocity != Axis::zero)
        animation.data += R"(, "rootVelocity": )" + ToJson(motion.rootVelocity);
    return animation;
}

std::string OverBody(std::string_view defaultBody, const std::vector<std::string>& changes)
{
    constexpr std::string_view text = R"({{
  "parameters": {{"body": "{}"}},
  "template": "$body",
  "overrides": {{
    {}
  }}
}}
)";
    // The changes go in as arguments, so fmt leaves their own braces alone; only those in `text`
    // need doubling.
    return fmt::format(text, defaultBody, fmt::join(changes, ",\n    "));
}

std::string ToJson(Vector3 vector)
{
    return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", vector.x, vector.y, vector.z);
}

} // namespace Content
