// Walks and runs, solved from the paths of the feet: a planted foot moves backward exactly as fast as the root goes on.
#pragma once

#include "tools/content/motion/motion.h"

namespace Content {

/// The left foot lands at phase 0 and the right at 0.5 in every gait, so that any two of them blend.
/// The defaults are a walk.
struct Gait {
    Vector3 velocity{0, 0, 1.5f}; ///< units a second
    float cycle = 1.04f;          ///< seconds for two steps
    float stance = 0.6f;          ///< share of the cycle that a foot is down; under a half, the body flies
    float width = 0.085f;         ///< of each foot from the middle
    float stagger = 0;            ///< how far the left foot keeps ahead, and the right behind
    float trail = 0.03f;          ///< how far behind the hips the middle of a step lies
    float lift = 0.05f;           ///< of a swinging foot
    float heelKick = 0;           ///< further lift, just after the foot has left the ground
    float kneeDrive = 0;          ///< further lift, as the foot comes forward
    float strike = -20;           ///< pitch of the foot as it lands, degrees
    float pushOff = 48;           ///< and as it leaves

    float height = 0.988f; ///< mean, of the hips
    float bounce = 0.02f;  ///< rise of the hips over a planted foot; a run sinks there instead
    float sway = 0.02f;    ///< of the hips toward the planted foot
    float lean = 3;        ///< of the pelvis, degrees
    float hunch = 0;       ///< of the chest, degrees
    float hipTwist = 7;    ///< degrees either way
    float hipRoll = 3;     ///< degrees either way
    float chestTwist = 6;  ///< degrees either way, against the hips

    float armSwing = 20;  ///< degrees either way
    float armCarry = -4;  ///< middle of the swing, degrees forward
    float armSpread = 8;  ///< degrees
    float elbowBend = 22; ///< degrees
    float elbowPump = 10; ///< degrees more in front and fewer behind
    float curl = 0.35f;   ///< of the hands

    Pose At(float phase) const;
    Motion ToMotion(std::string name) const;
};

} // namespace Content
