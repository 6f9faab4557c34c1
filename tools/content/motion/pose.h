// A pose as an animator sets it: where the hips, hands and feet are and how the trunk is bent. Elbows and knees are
// solved afterwards, so a foot that two keys leave in one place stays there in between.
#pragma once

#include "tools/content/motion/skeleton.h"

#include <optional>

namespace Content {

/// Every step returns a changed copy, so that poses derive from one another. Set the trunk first: limbs placed in the
/// model's space are measured against the trunk as it then stands.
///
/// Angles are degrees: pitch (positive bows forward), yaw (turns right) and roll (leans left). With `Side::Both`,
/// values are given for the right side and mirrored for the left.
class Pose {
public:
    /// Standing at ease.
    Pose();

    Pose Hips(float x, float y, float z) const;
    /// Turns the pelvis, and with it the whole trunk.
    Pose Tilt(float pitch, float yaw = 0, float roll = 0) const;
    /// Turns the chest against the pelvis.
    Pose Bend(float pitch, float yaw = 0, float roll = 0) const;
    /// Turns the head against the chest.
    Pose Look(float pitch, float yaw = 0, float roll = 0) const;
    /// Points the head in the model's space, however the trunk is turned.
    Pose Face(float pitch = 0, float yaw = 0) const;

    /// Puts a wrist at {outward, up, forward} from its shoulder, in the chest's axes. `flare` lifts the elbow outward.
    Pose Hand(Side side, Vector3 offset, float flare = 10) const;
    /// Places an arm by its angles: forward at the shoulder, bent at the elbow, and away from the body.
    Pose Arm(Side side, float swing, float bend, float spread = 10) const;
    /// Puts a wrist at a point of the model's space.
    Pose Reach(Side side, Vector3 point, float flare = 10) const;
    /// Puts a hand's socket at a point of the model's space, turned by `angles`, and closes the hand on it.
    Pose Grip(Side side, Vector3 point, Vector3 angles, float flare = 10) const;
    /// Closes a hand on a handle that runs along `direction`, with the wrist as straight as that allows.
    Pose Haft(Side side, Vector3 point, Vector3 direction, float flare = 20) const;
    /// Lays an open hand on a surface at `point`; `pitch` is that of the fingers: 0 on a floor, -90 on a wall.
    Pose Press(Side side, Vector3 point, float pitch = 0, float flare = 25) const;
    /// Turns a hand against its forearm: toward the little finger, palm down, and back toward the knuckles.
    Pose Wrist(Side side, float cock, float twist = 0, float back = 0) const;
    /// 0 is a flat hand and 1 a fist.
    Pose Curl(Side side, float amount) const;

    /// Stands a foot on the ground. A positive `pitch` raises the heel and a negative one the toes; `splay` turns
    /// the toes outward.
    Pose Plant(Side side, float x, float z, float pitch = 0, float splay = 8) const;
    /// Puts an ankle at a point of the model's space. The knee points where the foot does.
    Pose Foot(Side side, Vector3 ankle, Vector3 angles = {}, float toeBend = 0) const;
    /// Raises a foot from where it is.
    Pose Lift(Side side, float height, std::optional<float> toeBend = {}) const;
    /// Places a leg in the air by its angles: forward at the hip, bent at the knee, outward, and with pointed toes.
    Pose Leg(Side side, float swing, float bend, float spread = 4, float point = 25) const;

    /// Moves the whole body.
    Pose Shift(Vector3 offset) const;
    /// Turns the whole body about the hips.
    Pose Turn(float yaw) const;
    /// Lowers the hips as far as the legs need to reach both feet.
    Pose Settle() const;
    Pose Mirrored() const;

    Vector3 Ankle(Side side) const { return legs[size_t(side)].ankle; }
    BonePose Solve() const;

    /// The numbers that a timeline interpolates.
    using Channels = std::array<float, 46>;
    /// `neighbour` decides which of the two equal signs each rotation takes, so that blends go the short way round.
    Channels ToChannels(const Channels& neighbour = {}) const;
    static Pose FromChannels(const Channels& channels);

private:
    /// Arms are stored as if both were right ones.
    struct ArmControls {
        Vector3 hand;
        float flare = 0;
        Quaternion wrist;
        float curl = 0.35f;
    };
    struct LegControls {
        Vector3 ankle;
        Quaternion foot;
        float toeBend = 0;
    };

    template <class Change>
    Pose ForSides(Side side, Change change) const;
    template <class Visit>
    void ForEachChannel(Visit visit);
    Pose PlaceHand(Side side, Vector3 socket, Quaternion socketRotation, float flare) const;
    BonePose SolveTrunk() const;
    void SolveArm(Side side, BonePose& bones) const;
    void SolveLeg(Side side, BonePose& bones) const;

    Vector3 hips;
    Vector3 tilt;
    Vector3 bend;
    Vector3 look;
    std::array<ArmControls, 2> arms;
    std::array<LegControls, 2> legs;
};

} // namespace Content
