/*
 * Holds a character's left hand on a weapon through inverse kinematics. A grip point on the weapon
 * finds its handler when enabled, raises DoIKAnimation and remembers the handler's target and hint
 * objects. Each frame it moves those objects to the weapon, and the handler's OnIk copies their
 * poses into the goals. The two sides share just these objects and the flag; a grip point does not
 * touch the goals itself.
 */
#include "character/ik/hand_grip.h"

#include "character/animation/animation_controller.h"

namespace Game {

REGISTER_CLASS(LeftHandGrip, Component);
REGISTER_CLASS(ShootinIKHandler, LeftHandGrip);
REGISTER_CLASS(PreviewIKHandler, LeftHandGrip);
REGISTER_CLASS(GripPoint, Component);
REGISTER_CLASS(IKPointOnGun, GripPoint);
REGISTER_CLASS(PreviewHandTarget, GripPoint);

void LeftHandGrip::Describe(TypeInfo<LeftHandGrip>& type)
{
    type.Field("ikWeightHand", &LeftHandGrip::ikWeightHand)
        .Field("ikWeightElbow", &LeftHandGrip::ikWeightElbow)
        .Field("DoIKAnimation", &LeftHandGrip::DoIKAnimation)
        .Field("leftIKHandTarget", &LeftHandGrip::leftIKHandTarget)
        .Field("leftIKHandHint", &LeftHandGrip::leftIKHandHint);
}

void LeftHandGrip::Grip(IkGoals& goals) const
{
    HandGoal& hand = goals.leftHand;
    if (leftIKHandTarget) {
        // The rotation's weight is left as it was: the hand reaches the grip and keeps its own turn.
        hand.position = leftIKHandTarget->Position();
        hand.rotation = leftIKHandTarget->Rotation();
        hand.positionWeight = ikWeightHand;
    }
    // Target and hint are independent: a missing one leaves its part of the goals as it came in.
    if (leftIKHandHint) {
        hand.elbowHint = leftIKHandHint->Position();
        hand.elbowWeight = ikWeightElbow;
    }
}

void ShootinIKHandler::Describe(TypeInfo<ShootinIKHandler>& /*type*/) {}

void ShootinIKHandler::OnStart()
{
    // This override runs in place of the base OnStart, which is private, so it has to fetch the
    // animator as well.
    anim = GetObject().GetComponent<Animator>();
    animationController = GetObject().GetComponent<AnimationController>();
}

void ShootinIKHandler::OnIk(IkGoals& goals)
{
    if (DoIKAnimation && animationController && animationController->IsAming())
        Grip(goals);
}

void PreviewIKHandler::Describe(TypeInfo<PreviewIKHandler>& type)
{
    type.Method("TurnThisShitOn", &PreviewIKHandler::TurnThisShitOn)
        .Method("TurnThisShitOff", &PreviewIKHandler::TurnThisShitOff);
}

void PreviewIKHandler::OnIk(IkGoals& goals)
{
    if (DoIKAnimation)
        Grip(goals);
}

void GripPoint::Describe(TypeInfo<GripPoint>& type)
{
    type.Field("LeftHandHintOnWeapon", &GripPoint::LeftHandHintOnWeapon)
        .Property("LeftHandTargetOnPlayer", [](GripPoint& self) { return self.LeftHandTargetOnPlayer; });
}

void GripPoint::OnEnable()
{
    handler = FindHandler();
    if (!handler)
        return;
    handler->DoIKAnimation = true;
    // Both references are taken once per enabling; a target set on the handler later is not picked
    // up until the next one.
    LeftHandTargetOnPlayer = handler->leftIKHandTarget;
    LeftHandHintOnPlayer = handler->leftIKHandHint;
}

void GripPoint::OnDisable()
{
    // The handler is shared by the grip points of its kind, so on a weapon change the old point
    // must be disabled before the new one is enabled, or the flag ends up false.
    if (handler)
        handler->DoIKAnimation = false;
}

void GripPoint::OnFrame()
{
    if (LeftHandTargetOnPlayer) {
        if (FollowsRotation())
            LeftHandTargetOnPlayer->SetPose(Position(), GetObject().Rotation());
        else
            LeftHandTargetOnPlayer->SetPosition(Position());
    }
    if (LeftHandHintOnWeapon && LeftHandHintOnPlayer)
        LeftHandHintOnPlayer->SetPosition(LeftHandHintOnWeapon->Position());
}

void IKPointOnGun::Describe(TypeInfo<IKPointOnGun>& type)
{
    type.Property("IKHandler", &IKPointOnGun::IKHandler);
}

Ref<LeftHandGrip> IKPointOnGun::FindHandler() const
{
    // The first one in the scene: the hero's own.
    handler = FindInScenes<ShootinIKHandler>();
    // This typed reference serves IKHandler; the base class keeps its own private one under the
    // same name.
    return handler;
}

void PreviewHandTarget::Describe(TypeInfo<PreviewHandTarget>& /*type*/) {}

Ref<LeftHandGrip> PreviewHandTarget::FindHandler() const
{
    handler = FindInScenes<PreviewIKHandler>();
    return handler;
}

} // namespace Game
