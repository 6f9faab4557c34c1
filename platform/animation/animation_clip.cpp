/*
 * Builds animation clips from JSON or from imported tracks and samples them. Both routes, Read and
 * Import, pass their tracks through AddTrack, which checks the keys and diverts root motion, and
 * end in Finish, which settles the length, the events and the target numbers. Playback then asks
 * TimeAt for the moment to show, Sample for a track's value there, and TravelBetween for how far
 * the character has moved.
 */
#include "platform/animation/animation_clip.h"

#include "platform/base/immortal.h"
#include "platform/base/text.h"

#include <algorithm>

namespace Platform {

REGISTER_CLASS(AnimationClip, Asset);

namespace {

constexpr std::string_view rootMotionNode = "RootMotion";
constexpr float stillLength = 1; ///< seconds that a clip of a single pose lasts

// Numbers are given out from 0 in the order targets are first met; emplace leaves a known target's
// number alone. They depend on loading order, so they hold for one run and must not be saved.
int TargetId(const std::string& path, const std::string& property)
{
    auto& ids = Immortal<std::unordered_map<std::string, int>>();
    return ids.emplace(path + ':' + property, static_cast<int>(ids.size())).first->second;
}

ClipTrack::Form FormOf(const std::string& property, const Value& key)
{
    using enum ClipTrack::Form;
    if (property == "rotation")
        return EulerAngles;
    if (property == "position" || property == "scale")
        return Vector3;
    if (property == "active")
        return Flag;
    if (!Contains(property, "."))
        key.Reject("\"{}\" is not position, rotation, scale, active or Component.member", property);
    if (key.IsBool())
        return Flag;
    if (key.IsNumber())
        return Number;
    // A value that is neither a flag, a number nor a list, such as a colour written as text,
    // counts as four wide.
    const size_t width = key.IsList() ? key.AsList().size() : 4;
    return width == 2 ? Vector2 : width == 3 ? Vector3 : Vector4;
}

ClipTrack ReadTrack(const std::string& target, const Value& keys, bool smooth)
{
    // "Arm/Hand:rotation" splits into the path "Arm/Hand" and the property "rotation". With no
    // colon, npos + 1 wraps to 0, so the whole text is the property and the path is empty.
    const size_t colon = target.rfind(':');
    ClipTrack track{.smooth = smooth};
    track.path = colon == std::string::npos ? "" : target.substr(0, colon);
    track.property = target.substr(colon + 1);

    // A list whose first element is a list holds keys; anything else is one constant value. So [1,
    // 2, 3] becomes a single key at time 0.
    const bool isKeyed = keys.IsList() && !keys.AsList().empty() && keys.AsList().front().IsList();
    const Value::List pairs = isKeyed ? keys.AsList() : Value::List{Value::List{0, keys}};
    for (const Value& pair : pairs) {
        if (pair.AsList().size() != 2)
            pair.Reject("a key is [time, value]");
        const Value& value = pair.AsList()[1];
        // The first key fixes the form and the later ones are read by it.
        if (track.times.empty())
            track.form = FormOf(track.property, value);
        track.stepped = track.form == ClipTrack::Form::Flag;
        track.times.push_back(pair.AsList()[0].AsFloat());
        track.values.push_back(ClipTrack::Numbers(value, track.form));
    }
    if (!std::ranges::is_sorted(track.times))
        keys.Reject("the keys of \"{}\" are out of order", target);
    return track;
}

bool IsSound(const ClipTrack& track)
{
    // Sample relies on these rules: it reads the first and last key unasked and searches by rising
    // time. Equal times are allowed and make a jump. A time that is not a number fails the
    // comparison with 0.
    const auto isFinite = [](Vector4 value) { return IsFinite(value) && std::isfinite(value.w); };
    return !track.times.empty() && track.times.size() == track.values.size() && std::ranges::is_sorted(track.times) &&
           std::ranges::all_of(track.times, [](float time) { return time >= 0 && time < infinity; }) &&
           std::ranges::all_of(track.values, isFinite);
}

/// A quaternion and its negative are one rotation; neighbours of the same sign blend the short way round.
void AlignRotations(std::vector<Vector4>& keys)
{
    // Going forwards matters: each key is compared with a neighbour that may itself just have been
    // flipped.
    for (size_t key = 1; key < keys.size(); ++key)
        if (glm::dot(keys[key - 1], keys[key]) < 0)
            keys[key] = -keys[key];
}

float YawOf(Vector4 rotation)
{
    // Only the ratio of y to w counts, so a blended rotation need not be normalised. With both at
    // 0.707, atan2 gives 45 degrees and the yaw is 90.
    return Degrees(2 * std::atan2(rotation.y, rotation.w));
}

} // namespace

Vector4 ClipTrack::Numbers(const Value& value, Form form)
{
    switch (form) {
    case Form::Number:
        return {value.AsFloat(), 0, 0, 0};
    case Form::Flag:
        return {value.AsBool() ? 1 : 0, 0, 0, 0};
    case Form::Vector2:
        return {FromValue<Vector2>(value), 0, 0};
    case Form::Vector3:
    case Form::EulerAngles:
        return {FromValue<Vector3>(value), 0};
    // Vector4 and Quaternion both end here; text is read as a colour.
    default:
        return value.IsText() ? FromValue<Color>(value).Rgba() : FromValue<Vector4>(value);
    }
}

Vector4 ClipTrack::Sample(float time) const
{
    Vector4 value = time < times.front() ? values.front() : values.back();
    // The last key's time is excluded, so there is always a following key to blend towards and the
    // division below is never by 0.
    if (time >= times.front() && time < times.back()) {
        // Baked keys are evenly spaced, so this guess is nearly always right.
        auto key = static_cast<size_t>((time - times.front()) / (times.back() - times.front()) * (times.size() - 1));
        // Stepping down comes first: should rounding put the guess on the last key, this moves it
        // back before key + 1 is read. Afterwards times[key] <= time < times[key + 1], even where
        // two keys share a time.
        while (times[key] > time)
            --key;
        while (times[key + 1] <= time)
            ++key;
        const float share = stepped ? 0 : (time - times[key]) / (times[key + 1] - times[key]);
        value = values[key] + (values[key + 1] - values[key]) * (smooth ? SmoothStep(0, 1, share) : share);
    }
    if (form != Form::EulerAngles)
        return value;
    // The angles are blended before they become a quaternion, so keys at 0 and 360 degrees make a
    // full turn instead of standing still.
    const Quaternion rotation = Euler(value);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void ClipEvent::Describe(TypeInfo<ClipEvent>& type)
{
    type.Field("time", &ClipEvent::time).Field("call", &ClipEvent::call).Field("with", &ClipEvent::with);
}

Travel Travel::Then(const Travel& next) const
{
    // The second offset is turned by the first yaw, so order matters: 2 m ahead with a turn of 180
    // degrees, then 2 m ahead again, ends where it began.
    return {offset + Euler(0, yaw, 0) * next.offset, yaw + next.yaw};
}

std::unique_ptr<AnimationClip> AnimationClip::Import(std::string name, std::vector<ClipTrack> tracks,
                                                     const Value& extras)
{
    auto clip = std::make_unique<AnimationClip>();
    clip->SetName(std::move(name));
    for (ClipTrack& track : tracks) {
        // Imported rotations hold quaternions, not angles. The form must be set before AddTrack,
        // which aligns signs only for that form.
        if (track.property == "rotation")
            track.form = ClipTrack::Form::Quaternion;
        clip->AddTrack(std::move(track));
    }
    if (extras.IsTable())
        for (const auto& [key, value] : extras.AsTable())
            clip->ReadSetting(key, value); // other tools leave notes of their own here
    clip->Finish(extras);
    return clip;
}

void AnimationClip::Read(const Value& document, const Resolver& resolver)
{
    // The source clip is copied before the document's own fields are read, so those win: a track
    // replaces the one with the same target, while events replace the whole list. The copied
    // length is above 0, so Finish keeps it unless the document gives another.
    if (const Value* from = document.Find("from")) {
        const AnimationClip& original = *FromValue<Ref<AnimationClip>>(*from, resolver);
        tracks = original.tracks;
        events = original.events;
        loops = original.loops;
        length = original.length;
        rootVelocity = original.rootVelocity;
        rootTurn = original.rootTurn;
        rootPosition = original.rootPosition;
        rootRotation = original.rootRotation;
    }

    // Looked up ahead of the loop, since the tracks may come before it in the table.
    const Value* smooth = document.Find("smooth");
    for (const auto& [key, value] : document.AsTable()) {
        if (key == "tracks") {
            for (const auto& [target, keys] : value.AsTable())
                AddTrack(ReadTrack(target, keys, smooth && smooth->AsBool()));
        } else if (key == "name") {
            SetName(value.AsText());
        } else if (!ReadSetting(key, value) && key != "type" && key != "extends" && key != "from" && key != "smooth") {
            value.Reject("a clip has no field \"{}\"", key);
        }
    }
    Finish(document);
}

bool AnimationClip::ReadSetting(const std::string& key, const Value& value)
{
    if (key == "loop")
        loops = value.AsBool();
    else if (key == "length")
        length = value.AsFloat();
    else if (key == "events")
        events = FromValue<std::vector<ClipEvent>>(value);
    else if (key == "rootVelocity")
        rootVelocity = FromValue<Vector3>(value);
    else if (key == "rootTurn")
        rootTurn = value.AsFloat();
    else
        return false;
    // False means an unknown key, and the caller decides: Import passes over it, Read rejects it.
    return true;
}

void AnimationClip::AddTrack(ClipTrack track)
{
    if (!IsSound(track))
        Fail("the clip \"{}\" has faulty keys for the {} of \"{}\"", Name(), track.property, track.path);
    if (track.form == ClipTrack::Form::Quaternion)
        AlignRotations(track.values);

    // Root motion is kept apart from the ordinary tracks, so it is reported as travel and not
    // applied to a node. Its scale has no meaning there and is dropped.
    if (track.path == rootMotionNode) {
        if (track.property != "scale")
            (track.property == "rotation" ? rootRotation : rootPosition) = std::move(track);
        return;
    }
    std::erase_if(tracks,
                  [&](const ClipTrack& old) { return old.path == track.path && old.property == track.property; });
    tracks.push_back(std::move(track));
}

void AnimationClip::Finish(const Value& settings)
{
    // Stable, so that events at the same time keep the order in which they were written.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    if (length <= 0) {
        for (const ClipTrack& track : tracks)
            length = std::max(length, track.times.back());
        for (const auto* root : {&rootPosition, &rootRotation})
            length = std::max(length, *root ? (*root)->times.back() : 0);
    }
    // A clip with nothing but keys at time 0 still gets a positive length.
    if (length <= 0)
        length = stillLength;

    constexpr float rounding = 0.02f; ///< seconds; baking rounds a length to whole frames
    for (ClipEvent& event : events) {
        // In a clip of 1 s an event at 1.01 s is accepted and pulled back to 1 s, while one at
        // 1.05 s is rejected.
        if (event.time < 0 || event.time > length + rounding)
            settings.Reject("the event {} at {} s lies outside the clip \"{}\"", event.call, event.time, Name());
        event.time = std::min(event.time, length);
    }
    // Runs parallel to tracks, so it has to come after the last AddTrack, and only once for a clip
    // because it appends.
    for (const ClipTrack& track : tracks)
        targets.push_back({TargetId(track.path, track.property), TargetId(MirroredPath(track.path), track.property)});
}

std::string AnimationClip::MirroredPath(std::string_view path)
{
    std::vector<std::string> names = Split(path, '/');
    // "Arm.L/Hand.L" becomes "Arm.R/Hand.R"; a name with the mark anywhere but at its end stays as
    // it is.
    for (std::string& name : names)
        if (name.ends_with(".L") || name.ends_with(".R"))
            name.back() = name.back() == 'L' ? 'R' : 'L';
    return Join(names, "/");
}

bool AnimationClip::HasRootMotion() const
{
    return rootPosition || rootRotation || rootVelocity != Axis::zero || rootTurn != 0;
}

float AnimationClip::TimeAt(double laps) const
{
    // In a looping clip 2.25 laps show a quarter of the length and -0.25 shows three quarters.
    // Otherwise the clip holds its first or last moment outside 0 to 1.
    return static_cast<float>(loops ? laps - std::floor(laps) : std::clamp(laps, 0.0, 1.0)) * length;
}

Travel AnimationClip::TravelBetween(double from, double to) const
{
    if (!loops)
        return TravelWithinLap(TimeAt(from), TimeAt(to));

    const bool forwards = to >= from;
    Travel travel;
    float time = TimeAt(from);
    // One round for each lap boundary crossed. From 0.75 to 2.25 in a looping clip of 2 s, the
    // pieces are 1.5 to 2 s, 0 to 2 s and, after the loop, 0 to 0.5 s. Going backwards, each piece
    // runs down to 0 and the next starts at the end.
    for (int laps = std::abs(FloorToInt(to) - FloorToInt(from)); laps > 0; --laps) {
        travel = travel.Then(TravelWithinLap(time, forwards ? length : 0));
        time = forwards ? 0 : length;
    }
    return travel.Then(TravelWithinLap(time, TimeAt(to)));
}

Travel AnimationClip::TravelWithinLap(float from, float to) const
{
    // Constant speeds and keyed motion add up: 1.5 m a second over half a second gives 0.75 m, on
    // top of what the keys hold.
    Travel travel{rootVelocity * (to - from), rootTurn * (to - from)};
    const float startYaw = rootRotation ? YawOf(rootRotation->Sample(from)) : 0;
    // The difference is taken the short way round, so going from 170 to -170 degrees is a turn of
    // 20.
    if (rootRotation)
        travel.yaw += DeltaAngle(startYaw, YawOf(rootRotation->Sample(to)));
    // The keys are in the clip's own space; undoing the yaw at the start puts the step into the
    // character's frame at that moment, as Then expects.
    if (rootPosition)
        travel.offset += Euler(0, -startYaw, 0) * Vector3(rootPosition->Sample(to) - rootPosition->Sample(from));
    return travel;
}

} // namespace Platform
