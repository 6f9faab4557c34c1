#pragma once

#include "platform/data/asset.h"

namespace Platform {

/// The keys of one animated property of one object.
struct ClipTrack {
    /// How the four numbers of a key are to be read.
    enum class Form { Number, Flag, Vector2, Vector3, Vector4, Quaternion, EulerAngles };

    /// A value in data as a key of that form.
    static Vector4 Numbers(const Value& value, Form form);

    /// Holds the first and last keys outside their range. Rotations come back as (x, y, z, w), not normalised.
    Vector4 Sample(float time) const;

    std::string path;     ///< from the animated object; empty for that object itself
    std::string property; ///< "position", "rotation", "scale", "active" or "Component.member"
    Form form = Form::Vector3;
    bool smooth = false;         ///< eases out of and into every key
    bool stepped = false;        ///< each key holds until the next
    std::vector<float> times;    ///< seconds, rising
    std::vector<Vector4> values; ///< one for each time
};

/// A method that a clip calls at a marked moment.
struct ClipEvent {
    static void Describe(TypeInfo<ClipEvent>& type);

    float time = 0; ///< seconds
    std::string call;
    Value with; ///< the argument, if it takes one
};

/// How far a clip carries its character, in the frame that the character had at the start.
struct Travel {
    /// This travel and then `next`.
    Travel Then(const Travel& next) const;

    Vector3 offset;
    float yaw = 0; ///< degrees
};

/// A piece of animation, from a model file ("@clips/people.glb#Walk") or written as JSON. See docs/animation.md.
class AnimationClip : public Asset {
public:
    /// Makes a clip of a model file's animation. `extras` may hold the fields of a JSON clip, and tracks of a node
    /// named "RootMotion" become its travel. Throws when the keys are faulty.
    static std::unique_ptr<AnimationClip> Import(std::string name, std::vector<ClipTrack> tracks, const Value& extras);

    /// Seconds; never 0.
    float Length() const { return length; }
    bool Loops() const { return loops; }
    const std::vector<ClipTrack>& Tracks() const { return tracks; }
    /// In order of time.
    const std::vector<ClipEvent>& Events() const { return events; }

    bool HasRootMotion() const;
    /// Between two times counted in lengths of the clip, which may be in different laps and in either order.
    Travel TravelBetween(double from, double to) const;
    /// The time in seconds that is showing after `laps` lengths of the clip.
    float TimeAt(double laps) const;

    /// A track's target as a number that is the same in every clip, and that of the target on the other side.
    struct TargetIds {
        int own = 0;
        int mirrored = 0;
    };
    /// One for each track.
    const std::vector<TargetIds>& Targets() const { return targets; }
    /// The path with ".L" and ".R" exchanged at the end of every name.
    static std::string MirroredPath(std::string_view path);

private:
    void Read(const Value& document, const Resolver& resolver) override;
    bool ReadSetting(const std::string& key, const Value& value);
    void AddTrack(ClipTrack track);
    void Finish(const Value& settings);
    Travel TravelWithinLap(float from, float to) const;

    float length = 0;
    bool loops = false;
    std::vector<ClipTrack> tracks;
    std::vector<TargetIds> targets;
    std::vector<ClipEvent> events;
    Vector3 rootVelocity; ///< metres a second
    float rootTurn = 0;   ///< degrees a second
    std::optional<ClipTrack> rootPosition;
    std::optional<ClipTrack> rootRotation;
};

} // namespace Platform
