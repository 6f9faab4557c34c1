#pragma once

#include "core/game.h"
#include "platform/animation/animator.h"

namespace Game {

class AnimationController;

/// What the two left-hand grips share: the hand goal and its elbow hint, with their weights. `Grip` puts the hand
/// on the targets.
class LeftHandGrip : public Component, public IkHandler {
public:
    static void Describe(TypeInfo<LeftHandGrip>& type);

    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    bool DoIKAnimation = false;
    Ref<Object> leftIKHandTarget;
    Ref<Object> leftIKHandHint;

protected:
    void Grip(IkGoals& goals) const;

    Ref<Animator> anim;

private:
    void OnStart() override { anim = GetObject().GetComponent<Animator>(); }
};

/// The hero's left hand on the grip of a two-handed weapon while he aims.
class ShootinIKHandler : public LeftHandGrip {
public:
    static void Describe(TypeInfo<ShootinIKHandler>& type);

private:
    void OnStart() override;
    void OnIk(IkGoals& goals) override;

    Ref<AnimationController> animationController;
};

/// The shop dummy's left hand on the grip of the weapon it shows.
class PreviewIKHandler : public LeftHandGrip {
public:
    static void Describe(TypeInfo<PreviewIKHandler>& type);

    void TurnThisShitOn() { DoIKAnimation = true; }
    void TurnThisShitOff() { DoIKAnimation = false; }

private:
    void OnIk(IkGoals& goals) override;
};

/// The grip point on a weapon model: while it is enabled, the scene's grip handler holds the left hand here.
class GripPoint : public Component {
public:
    static void Describe(TypeInfo<GripPoint>& type);

    Ref<Object> LeftHandTargetOnPlayer;
    Ref<Object> LeftHandHintOnWeapon;
    Ref<Object> LeftHandHintOnPlayer;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    virtual Ref<LeftHandGrip> FindHandler() const = 0;
    /// Whether the hand also turns as the grip does.
    virtual bool FollowsRotation() const = 0;

private:
    Ref<LeftHandGrip> handler;
};

/// On the hero's two-handed weapons.
class IKPointOnGun : public GripPoint {
public:
    static void Describe(TypeInfo<IKPointOnGun>& type);

    Ref<ShootinIKHandler> IKHandler() const { return handler; }

private:
    Ref<LeftHandGrip> FindHandler() const override;
    bool FollowsRotation() const override { return true; }

    mutable Ref<ShootinIKHandler> handler;
};

/// On the shop's preview copies of the two-handed weapons.
class PreviewHandTarget : public GripPoint {
public:
    static void Describe(TypeInfo<PreviewHandTarget>& type);

private:
    Ref<LeftHandGrip> FindHandler() const override;
    bool FollowsRotation() const override { return false; }

    mutable Ref<PreviewIKHandler> handler;
};

} // namespace Game
