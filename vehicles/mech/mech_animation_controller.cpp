/*
 * Drives the mech's animator from the inputs it is handed. Move writes the walking and turning
 * floats, then, for a mech that is not a spider, fires one-shot turn triggers and sets the
 * shooting stance, asking the mech's gun controller whether the camera's direction is allowed.
 * StandUp and Down bracket a ride: one enables the animator, the other switches it off after a
 * delay, and both share disableTimer.
 */
#include "vehicles/mech/mech_animation_controller.h"

#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "platform/animation/animator.h"
#include "vehicles/mech/drivable_mech.h"
#include "vehicles/mech/mech_gun_controller.h"

namespace Game::Mech {

REGISTER_CLASS(MechAnimationController, Component);

void MechAnimationController::Describe(TypeInfo<MechAnimationController>& type)
{
    type.Field("isSpider", &MechAnimationController::isSpider)
        .Property("MakeShoot", &MechAnimationController::makeShoot)
        .Property("ButtonsAvailableForUse", &MechAnimationController::buttonsAvailableForUse)
        .Property("AnimatorEnabled",
                  [](MechAnimationController& mech) { return mech.animator && mech.animator->IsEnabled(); });
}

void MechAnimationController::OnCreate()
{
    forwardHash = Animator::Hash("Forward");
    turnHash = Animator::Hash("Turn");
    upHash = Animator::Hash("Up");
    downHash = Animator::Hash("Down");
    right90Hash = Animator::Hash("Right90");
    left90Hash = Animator::Hash("Left90");
    turn180Hash = Animator::Hash("Turn180");
    makeShootHash = Animator::Hash("MakeShoot");
    animator = GetObject().GetComponent<Animator>();
    if (!animator)
        animator = GetObject().GetComponentInChildren<Animator>(Inactive::Include);
    drivableMech = GetObject().GetComponent<DrivableMech>();
}

void MechAnimationController::Move(const MechInputs& inputs)
{
    if (!animator)
        return;
    animator->SetFloat(forwardHash, inputs.move.y);
    animator->SetFloat(turnHash, inputs.move.x);
    // A spider gets the two walking floats and nothing more: its makeShoot stays false and its
    // turn buttons never lock.
    if (isSpider)
        return;
    // Cleared on each call, so the stance has to be earned again every time and drops once fire is
    // released or the aim leaves the allowed directions.
    makeShoot = false;
    // One turn a press: the buttons lock until both are up and the stick is no longer pulled right back.
    if (inputs.right90 && buttonsAvailableForUse) {
        animator->SetTrigger(right90Hash);
        buttonsAvailableForUse = false;
    } else if (inputs.left90 && buttonsAvailableForUse) {
        animator->SetTrigger(left90Hash);
        buttonsAvailableForUse = false;
    } else if (inputs.move.y <= turnBackInputValue && buttonsAvailableForUse) {
        animator->SetTrigger(turn180Hash);
        buttonsAvailableForUse = false;
    } else if (!inputs.right90 && !inputs.left90 && inputs.move.y >= turnBackInputValue && !buttonsAvailableForUse) {
        buttonsAvailableForUse = true;
    }
    const bool still = inputs.move.y < ShootStillInput && std::abs(inputs.move.x) < ShootStillInput;
    if (still && inputs.fire && drivableMech && drivableMech->GunController()) {
        const Ref<CameraManager> cameras = CameraManager::Instance();
        const Ref<MultiCamera> camera = cameras ? cameras->ViewCamera : nullptr;
        if (camera && drivableMech->GunController()->DirectionPermittedForShooting(camera->GetObject().Forward()))
            makeShoot = true;
    }
    animator->SetBool(makeShootHash, makeShoot);
}

void MechAnimationController::StandUp()
{
    // A kneel less than 2.8 seconds ago still has its freeze pending; left running, it would
    // disable the animator after the mech has risen.
    disableTimer.Stop();
    ResetMechPosition();
    if (!animator)
        return;
    animator->SetEnabled(true);
    animator->SetTrigger(upHash);
}

void MechAnimationController::Down()
{
    if (animator)
        animator->SetTrigger(downHash);
    // Restarts the delay, so a second call counts from the last kneel. The animator has to stay
    // enabled meanwhile, or the kneeling would not play.
    disableTimer.Stop();
    disableTimer = CallAfter(DisableAnimatorDelay, [this] { DisableAnimator(); });
}

void MechAnimationController::ResetMechPosition()
{
    GetObject().SetRotation(noRotation);
}

void MechAnimationController::DisableAnimator()
{
    if (animator)
        animator->SetEnabled(false);
}

} // namespace Game::Mech
