// Every clip of the people, grouped by what it is for. Any of them plays on any body.
#pragma once

#include "tools/content/motion/motion.h"

namespace Content {

std::vector<Motion> GroundClips();
/// In the air, in water, on walls and on the rope.
std::vector<Motion> TraversalClips();
std::vector<Motion> MeleeClips();
std::vector<Motion> FirearmClips();
/// Dying and getting up again.
std::vector<Motion> KnockdownClips();
std::vector<Motion> VehicleClips();
/// Greetings, dances and the shop dummy's poses.
std::vector<Motion> GestureClips();
std::vector<Motion> BossClips();

std::vector<Motion> AllClips();

/// A rider's pose, with the hips bone at the origin.
struct Seat {
    std::string name;
    Pose pose;
};

std::vector<Seat> Seats();

/// Poses that clips of several groups start from or pass through.
namespace Stance {
Pose Heroic();
/// Fists up, left foot forward.
Pose Guard();
Pose Squat();
Pose Falling();
/// Face down and spread out, as in a long fall.
Pose Skydive();
/// The head points to -Z.
Pose OnBack();
/// The head points to +Z.
Pose OnChest();
/// Both fists over the head, and then driven into the ground.
Pose SmashRaised();
Pose SmashLanded();
} // namespace Stance

} // namespace Content
