#pragma once

#include "core/game.h"

namespace Game {

/// A two-bone arm solver on an upper-arm bone: after each frame's animation it bends shoulder and elbow so that the
/// hand reaches `Target`, blended over the clip by `Transition`. A rider holding handlebars uses it. On an arm that
/// nothing animates, each frame starts again from the pose the arm had at first, so the offsets do not pile up.
class RealFixedJoint : public Component {
public:
    static void Describe(TypeInfo<RealFixedJoint>& type);

    bool Debug = false; ///< not read
    Ref<Object> Forearm;
    Ref<Object> Hand;
    Ref<Object> Target;
    Ref<Object> RooTransform;               ///< held at `OfsetRotation` while the arm is solved
    Vector3 OfsetRotation{90, 0, 0};        ///< degrees
    Vector3 ForearmOfsetRotation{90, 0, 0}; ///< degrees, added to the forearm afterwards
    Vector3 HandOfsetRotation{90, 0, 0};    ///< degrees, added to the shoulder afterwards
    float Transition = 0.1f;                ///< share of the solved pose, 0 to 1
    float elbowAngle = 0;                   ///< degrees the elbow swings about the line to the target

    float ArmLength() const { return armLength; }

private:
    static constexpr float reachMargin = 0.1f; ///< units short of a straight arm

    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    /// Turns `bone` so that it points from itself at the target, keeping its twist: its own pointer first aims along
    /// the bone to `child`, then at the target, and the bone takes the pointer's turn.
    void AimAtTarget(Object& bone, const Object& child);
    /// Puts an arm that no animation has moved since the last solve back in its first pose.
    void StartFromTheAnimatedPose();
    void RememberSolvedPose();

    Ref<Object> armIK;
    Ref<Object> armRotation;
    float upperArmLength = 0;
    float forearmLength = 0;
    float armLength = 0;
    Quaternion firstShoulder, firstForearm;   ///< local rotations when first run
    Quaternion solvedShoulder, solvedForearm; ///< local rotations the last solve left
    bool solved = false;
};

} // namespace Game
