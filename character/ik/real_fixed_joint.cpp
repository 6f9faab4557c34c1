/*
 * Bends a two-bone arm towards a target after the animation has posed it. OnStart measures the
 * bones and creates a pair of helper objects; OnLateFrame then aims the upper arm, opens the
 * shoulder by the law of cosines, aims the forearm, and blends the result over the animated pose.
 * The pose it leaves is remembered, so that the next frame can tell whether an animation has
 * written the arm since.
 */
#include "character/ik/real_fixed_joint.h"

namespace Game {

REGISTER_CLASS(RealFixedJoint, Component);

void RealFixedJoint::Describe(TypeInfo<RealFixedJoint>& type)
{
    type.Field("Debug", &RealFixedJoint::Debug)
        .Field("Forearm", &RealFixedJoint::Forearm)
        .Field("Hand", &RealFixedJoint::Hand)
        .Field("Target", &RealFixedJoint::Target)
        .Field("RooTransform", &RealFixedJoint::RooTransform)
        .Field("OfsetRotation", &RealFixedJoint::OfsetRotation)
        .Field("ForearmOfsetRotation", &RealFixedJoint::ForearmOfsetRotation)
        .Field("HandOfsetRotation", &RealFixedJoint::HandOfsetRotation)
        .Field("Transition", &RealFixedJoint::Transition)
        .Field("elbowAngle", &RealFixedJoint::elbowAngle)
        .Property("ArmLength", &RealFixedJoint::ArmLength);
}

void RealFixedJoint::OnStart()
{
    armIK = Object::Create("JointStart");
    armRotation = Object::Create("JointEnd");
    armRotation->SetParent(armIK);
    if (Forearm && Hand) {
        // Lengths are measured once, in the starting pose. Without a forearm or hand they stay 0,
        // and OnLateFrame then does nothing.
        upperArmLength = Distance(Position(), Forearm->Position());
        forearmLength = Distance(Forearm->Position(), Hand->Position());
    }
    armLength = upperArmLength + forearmLength;
    firstShoulder = GetObject().LocalRotation();
    if (Forearm)
        firstForearm = Forearm->LocalRotation();
}

void RealFixedJoint::OnDestroy()
{
    if (armIK)
        Destroy(armIK);
}

void RealFixedJoint::AimAtTarget(Object& bone, const Object& child)
{
    armIK->SetPosition(bone.Position());
    armIK->LookAt(child.Position());
    // The child pointer takes the bone's pose while its parent looks along the bone, which fixes
    // the angle between the two. Turning the parent to the target then carries that angle along,
    // so this must stay between the two LookAt calls.
    armRotation->SetPose(bone.Position(), bone.Rotation());
    armIK->LookAt(Target->Position());
    bone.SetRotation(armRotation->Rotation());
}

void RealFixedJoint::StartFromTheAnimatedPose()
{
    // An exact match means nothing has moved the arm since the last solve. Solving from that pose
    // again would add a 90 degree offset on top of the last: 90, 180, 270.
    if (solved && GetObject().LocalRotation() == solvedShoulder && Forearm->LocalRotation() == solvedForearm) {
        GetObject().SetLocalRotation(firstShoulder);
        Forearm->SetLocalRotation(firstForearm);
    }
}

void RealFixedJoint::RememberSolvedPose()
{
    solvedShoulder = GetObject().LocalRotation();
    solvedForearm = Forearm->LocalRotation();
    solved = true;
}

void RealFixedJoint::OnLateFrame()
{
    if (!Forearm || !Hand || !Target || !armIK || armLength <= 0)
        return;
    StartFromTheAnimatedPose();
    Object& shoulder = GetObject();
    const Quaternion shoulderPose = shoulder.Rotation();
    const Quaternion forearmPose = Forearm->Rotation();
    const Quaternion rootPose = RooTransform ? RooTransform->Rotation() : noRotation;
    if (RooTransform) {
        RooTransform->SetRotation(noRotation);
        RooTransform->SetEulerAngles(OfsetRotation);
    }

    AimAtTarget(shoulder, *Forearm);
    // The reach stops short of the full length, so the elbow keeps a slight bend. With both bones
    // 0.3 long and a far target, reach is 0.5, the cosine 0.25 / 0.3, and the shoulder opens by
    // about 34 degrees.
    const float reach = std::min(Distance(shoulder.Position(), Target->Position()), armLength - reachMargin);
    const float cosine = (upperArmLength * upperArmLength - forearmLength * forearmLength + reach * reach) /
                         (2 * reach * upperArmLength);
    const float shoulderAngle = Degrees(std::acos(cosine));
    // A cosine outside -1 to 1 gives NaN. Bones of 0.4 and 0.2 with the target at 0.1 give 0.13 /
    // 0.08, about 1.6.
    if (std::isnan(shoulderAngle)) {
        // Too near to bend towards: the upper arm points at the target and the elbow is left as it is.
        if (RooTransform)
            RooTransform->SetRotation(rootPose);
        RememberSolvedPose();
        return;
    }
    shoulder.RotateAround(shoulder.Position(), shoulder.Forward(), -shoulderAngle);
    AimAtTarget(*Forearm, *Hand);
    // Turning about the line from shoulder to target swings the elbow around it and leaves a hand
    // on that line where it is.
    shoulder.RotateAround(shoulder.Position(), Normalized(Target->Position() - shoulder.Position()), elbowAngle);

    const float blend = Clamp01(Transition);
    shoulder.SetRotation(Slerp(shoulderPose, shoulder.Rotation(), blend));
    Forearm->SetRotation(Slerp(forearmPose, Forearm->Rotation(), blend));
    Forearm->SetEulerAngles(Forearm->EulerAngles() + ForearmOfsetRotation);
    shoulder.SetEulerAngles(shoulder.EulerAngles() + HandOfsetRotation);
    if (RooTransform)
        RooTransform->SetRotation(rootPose);
    RememberSolvedPose();
}

} // namespace Game
