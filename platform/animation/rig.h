#pragma once

#include "platform/animation/humanoid.h"
#include "platform/animation/playback.h"

namespace Platform {

class Component;

/// The properties of objects that one animator writes, and the blending of clips into them.
class Rig {
public:
    /// Paths start at `root`. A property that `earlier` also wrote keeps the rest value it had there.
    Rig(Object& root, const Rig* earlier);

    /// Finds what the playback's clips animate and is not bound yet. The values found there are its rest pose.
    void Bind(const Playback& playback);
    /// `share` is how far through the playback's last advance the pose is.
    void Write(const Playback& playback, float share);
    /// Has the next `Write` set the properties that it otherwise leaves alone while their value stays the same.
    void Refresh();

    Humanoid& Body() { return body; }
    /// The top of the animated bones, whose scale is that of the root motion.
    Ref<Object> Skeleton() const { return skeleton; }
    bool HasRootMotion() const { return hasRootMotion; }

    /// The object that a track's path leads to: its first name may be at any depth below `root`.
    static Ref<Object> Resolve(Object& root, const std::string& path);
    /// The component of `object` that a property such as "CanvasGroup.alpha" belongs to.
    static Ref<Component> OwnerOf(const Object& object, const std::string& property);

private:
    enum class Kind { Position, Rotation, Scale, Active, Member };

    struct Slot {
        Kind kind = Kind::Position;
        int target = 0;
        Ref<Object> object;
        uint32_t layers = 0; ///< a bit for each layer whose mask lets it through
        Vector4 rest;
        Vector4 value;
        Vector4 sum;
        float weight = 0;

        // Only for the active flag and members, whose setters may be costly:
        std::optional<Vector4> written;
        Ref<Component> component;
        std::string member;
        ClipTrack::Form form = ClipTrack::Form::Number;
    };

    static constexpr int unknown = -1;
    static constexpr int missing = -2;

    void BindTrack(const AnimatorGraph& graph, const ClipTrack& track, const std::string& path, int target);
    static Vector4 ReadProperty(const Slot& slot);
    static void WriteProperty(Slot& slot);
    void Accumulate(const ClipSample& sample, int layer);
    void BlendLayer(float layerWeight);

    Ref<Object> root;
    Humanoid body;
    Ref<Object> skeleton;
    bool hasRootMotion = false;
    std::vector<Slot> slots;
    std::vector<int> slotByTarget;
    std::vector<Slot> earlierSlots;
    std::vector<ClipSample> samples;
};

} // namespace Platform
