// A movement of the skeleton in time: keyed poses or a function of the phase, sampled into frames.
#pragma once

#include "tools/content/motion/pose.h"

#include <functional>
#include <vector>

namespace Content {

struct PoseKey {
    float time = 0; ///< seconds
    Pose pose;
};

/// Calls a method by name when the motion passes `time`.
struct MotionEvent {
    float time = 0; ///< seconds
    std::string call;
};

/// Motions play in place; `rootVelocity` carries the body along.
struct Motion {
    /// Passes smoothly through the keys, without overshooting any, and ends on the last. The first is at time 0.
    /// A foot that stands in different places in two keys takes a step between them.
    static Motion Once(std::string name, const std::vector<PoseKey>& keys);
    /// As `Once`, but returns to the first key at `length` and goes round again.
    static Motion Loop(std::string name, float length, std::vector<PoseKey> keys);
    /// A loop given by its pose at each phase from 0 to 1.
    static Motion Cycle(std::string name, float length, const std::function<Pose(float)>& poseAt);
    /// A loop that holds a pose and breathes.
    static Motion Hold(std::string name, const Pose& pose, float length = 2);

    Motion Moving(Vector3 velocity) const;
    Motion Calling(std::string call, float time) const;
    Motion Mirrored(std::string mirroredName) const;

    /// The pose at a time, blended between frames as a player of the clip would.
    BonePose Sample(float time) const;

    std::string name;
    float length = 0; ///< seconds
    bool loops = false;
    Vector3 rootVelocity; ///< units a second
    std::vector<MotionEvent> events;
    std::vector<BonePose> frames; ///< evenly spaced, the first at 0 and the last at `length`
};

/// The sine of a phase that counts whole cycles.
float Wave(float phase);

} // namespace Content
