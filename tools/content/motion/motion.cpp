/*
 * Makes clips by sampling poses at even steps and solving each into bone rotations. Keyed clips go
 * through a `Timeline`, which draws a curve through the keys for every pose channel, while `Cycle`
 * hands its function straight to `Sampled`. The remaining methods work on finished frames and
 * return changed copies or a blended pose.
 */
#include "tools/content/motion/motion.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace Content {
namespace {

constexpr float framesPerSecond = 30;
/// Short clips are the fast ones, and need finer frames than the rate would give them.
constexpr int fewestSteps = 40;

/// Lifts each foot that would otherwise be dragged over the ground on the way between two keys.
Pose Stepping(Pose pose, const Pose& from, const Pose& to, float t)
{
    constexpr float grounded = 0.2f;
    constexpr float highestStep = 0.08f;
    for (const Side side : bothSides) {
        const Vector3 start = from.Ankle(side);
        const Vector3 end = to.Ankle(side);
        // A foot that moves 0.215 is halfway from 0.13 to 0.3, so it rises 0.04 in the middle of
        // the step. Half a sine wave brings the lift to 0 at both keys. A foot held high in either
        // key is left alone.
        const float lift = highestStep * Platform::InverseLerp(0.13f, 0.3f, glm::distance(start, end));
        if (lift > 0 && std::abs(start.y) < grounded && std::abs(end.y) < grounded)
            pose = pose.Lift(side, lift * Wave(t / 2));
    }
    return pose;
}

/// A monotone cubic curve through poses: a channel rests wherever it turns round or holds still.
class Timeline {
public:
    Timeline(const std::vector<PoseKey>& keys, bool loops)
    {
        // Each key is written against the one before it, so that their rotations agree in sign.
        // There must be at least two keys in strictly rising time, as the spans between them are
        // divided by.
        for (const PoseKey& key : keys)
            knots.push_back({key.time, key.pose.ToChannels(knots.empty() ? Pose::Channels{} : knots.back().values)});
        const size_t last = knots.size() - 1;
        for (size_t i = 1; i < last; ++i)
            knots[i].slopes = SlopesBetween(i - 1, i);
        // The last key repeats the first, so the seam lies between the last segment and segment 0.
        // Without a loop both ends keep a slope of 0, and the motion starts and stops at rest.
        if (loops)
            knots.front().slopes = knots.back().slopes = SlopesBetween(last - 1, 0);
    }

    Pose At(float time) const
    {
        // The search ends at the last knot, so the end time itself falls into the last segment
        // with t = 1.
        const auto to = std::find_if(knots.begin() + 1, knots.end() - 1, [&](auto& knot) { return knot.time > time; });
        const Knot& from = *(to - 1);
        const float span = to->time - from.time;
        const float t = (time - from.time) / span;
        Pose::Channels values;
        for (size_t c = 0; c < values.size(); ++c) {
            // The part of a cubic Hermite curve that comes from the slopes. It is 0 at both keys,
            // and `span` turns slopes per second into slopes per segment.
            const float bulge = span * t * (1 - t) * (from.slopes[c] * (1 - t) - to->slopes[c] * t);
            values[c] = glm::mix(from.values[c], to->values[c], t * t * (3 - 2 * t)) + bulge;
        }
        return Stepping(Pose::FromChannels(values), Pose::FromChannels(from.values), Pose::FromChannels(to->values), t);
    }

private:
    struct Knot {
        float time;
        Pose::Channels values;
        Pose::Channels slopes{};
    };

    float Rate(size_t segment, size_t channel) const
    {
        const Knot& from = knots[segment];
        const Knot& to = knots[segment + 1];
        return (to.values[channel] - from.values[channel]) / (to.time - from.time);
    }

    Pose::Channels SlopesBetween(size_t segmentBefore, size_t segmentAfter) const
    {
        Pose::Channels slopes{};
        for (size_t c = 0; c < slopes.size(); ++c) {
            const float before = Rate(segmentBefore, c);
            const float after = Rate(segmentAfter, c);
            // The harmonic mean leans to the slower side: rates of 1 and 3 give 1.5. It stays
            // below twice the smaller rate, which keeps the curve from overshooting.
            if (before * after > 0)
                slopes[c] = 2 * before * after / (before + after);
        }
        return slopes;
    }

    std::vector<Knot> knots;
};

Motion Sampled(std::string name, float length, bool loops, const std::function<Pose(float)>& poseAt)
{
    Motion motion{.name = std::move(name), .length = length, .loops = loops};
    // A clip of 1.04 seconds would need 32 steps and gets 40, while one of 2 seconds gets 60. Both
    // ends are sampled, so there is one more frame than there are steps.
    const int steps = std::max(fewestSteps, int(std::ceil(length * framesPerSecond)));
    for (int step = 0; step <= steps; ++step)
        motion.frames.push_back(poseAt(float(step) / float(steps)).Solve());
    return motion;
}

Motion Keyed(std::string name, const std::vector<PoseKey>& keys, bool loops)
{
    const Timeline timeline(keys, loops);
    const float length = keys.back().time;
    return Sampled(std::move(name), length, loops, [&](float phase) { return timeline.At(phase * length); });
}

} // namespace

Motion Motion::Once(std::string name, const std::vector<PoseKey>& keys)
{
    return Keyed(std::move(name), keys, false);
}

Motion Motion::Loop(std::string name, float length, std::vector<PoseKey> keys)
{
    keys.push_back({length, keys.front().pose});
    return Keyed(std::move(name), keys, true);
}

Motion Motion::Cycle(std::string name, float length, const std::function<Pose(float)>& poseAt)
{
    return Sampled(std::move(name), length, true, poseAt);
}

Motion Motion::Hold(std::string name, const Pose& pose, float length)
{
    Motion motion = Cycle(std::move(name), length, [&](float) { return pose; });
    for (size_t i = 0; i < motion.frames.size(); ++i) {
        // The last frame counts as a whole cycle, so the breath is back at 0 where the loop
        // closes. The neck undoes the chest's turn to steady the head.
        const Quaternion breath = Platform::Euler({0.8f * Wave(float(i) / float(motion.frames.size() - 1)), 0, 0});
        motion.frames[i][Bone::Chest] *= breath;
        motion.frames[i][Bone::Neck] *= glm::inverse(breath);
    }
    return motion;
}

Motion Motion::Moving(Vector3 velocity) const
{
    Motion motion = *this;
    motion.rootVelocity = velocity;
    return motion;
}

Motion Motion::Calling(std::string call, float time) const
{
    Motion motion = *this;
    motion.events.push_back({time, std::move(call)});
    return motion;
}

Motion Motion::Mirrored(std::string mirroredName) const
{
    Motion motion = Moving(Mirror(rootVelocity));
    motion.name = std::move(mirroredName);
    for (size_t i = 0; i < frames.size(); ++i) {
        motion.frames[i].hips = Mirror(frames[i].hips);
        // Reads this motion's frames and writes the copy's, since a bone and its opposite trade
        // places.
        for (int bone = 0; bone < boneCount; ++bone)
            motion.frames[i][Mirror(Bone(bone))] = Mirror(frames[i][Bone(bone)]);
    }
    return motion;
}

BonePose Motion::Sample(float time) const
{
    const float place = std::clamp(time / length, 0.0f, 1.0f) * float(frames.size() - 1);
    // Leaves a following frame to blend with at the very end. At 0.51 seconds of a 2-second clip
    // with 61 frames, the place is 15.3: frames 15 and 16, blended at 0.3.
    const size_t before = std::min(size_t(place), frames.size() - 2);
    const float t = place - float(before);
    BonePose pose = frames[before];
    pose.hips = glm::mix(pose.hips, frames[before + 1].hips, t);
    for (size_t bone = 0; bone < pose.rotations.size(); ++bone)
        pose.rotations[bone] = glm::slerp(pose.rotations[bone], frames[before + 1].rotations[bone], t);
    return pose;
}

float Wave(float phase)
{
    return std::sin(phase * glm::two_pi<float>());
}

} // namespace Content
