// The rope: the shot, the flight along it to a wall, and the drag of whatever it hooks.
#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "character/animation/animation_controller.h"
#include "character/human/human.h"
#include "character/player/player.h"
#include "character/rope/rope.h"
#include "city/npc/base_npc.h"
#include "city/npc/controllers/smart_humanoid_controller.h"
#include "city/npc/ragdolls/ragdoll_wake_uper.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/weapon_controller.h"
#include "core/sound/point_sound_manager.h"
#include "core/stashing/pseudo_dynamic_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/car/drivable_car.h"
#include "vehicles/pursuit/dummy_driver.h"
#include "vehicles/two_wheelers/motorcycle.h"

namespace Game {
namespace {

constexpr Vector3 Up{0, 1, 0};
const ParameterId ShootRopeFly{"ShootRopeFly"}, ShootRopeDrag{"ShootRopeDrag"}, RopeFail{"RopeFail"};
/// Hits this close to the camera are the camera's own surroundings.
constexpr float NearCamera = 1;
// Seconds a hidden rope button waits before it is shown again.
constexpr float ButtonDelay = 0.5f;
/// The flight ends when the hook is nearer than this many steps at the present speed.
constexpr float ArrivalSteps = 10;
constexpr float LevelHeight = 0.5f;
constexpr float WallStandOff = 0.5f;
constexpr float PersonPull = 6;
// Vehicles get a weaker pull than people, whose factor is 6.
constexpr float VehiclePull = 1.5f;
// Limits the walk up the parents, which starts at the hooked object itself.
constexpr int HipsSearchDepth = 20;

float Now()
{
    return Time::SinceSceneLoad();
}

void RopeSound(Vector3 at)
{
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(at, TypeOfSound::RopeShoot);
}

} // namespace

// Grows with distance up to 24 at 50 and then falls again: 10 gives 10 - 1 - 1 = 8. Below about
// 1.01 and above about 98.99 it is negative, which turns the pull into a push.
float AnimationController::ForceScale(float distance)
{
    return distance - 0.01f * distance * distance - 1;
}

// Lengthens a tilted ray so that its horizontal reach stays the same: with a limit of 20, a shot
// 60 degrees upwards gets 20 / 0.5 = 40. The clamp keeps rounding from taking asin out of its
// range.
float AnimationController::RopeRayLength(Vector3 direction, float maxXZDistance)
{
    const float elevation = std::asin(std::clamp(Dot(Normalized(direction), Up), -1.f, 1.f));
    return maxXZDistance / std::cos(elevation);
}

// Returns zero at the target itself, where there is no direction; forces built on it then vanish.
Vector3 AnimationController::RopeTargetDirection() const
{
    const Vector3 toTarget = ropeTarget.point - Position();
    return Length(toTarget) < 1e-5f ? Vector3{} : Normalized(toTarget);
}

float AnimationController::RopeTargetDistance() const
{
    return Distance(Position(), ropeTarget.point);
}

// Drives the rope one step at a time. A shot leads from Default to FlyStarting and then Flying, or
// to DragStarting; each action returns to Default when it ends. An inactive rope is put back to
// Default first, so no stage outlives it.
void AnimationController::RopeStage()
{
    if (!gliding && CharacterModel)
        CharacterModel->SetLocalRotation(noRotation);
    if (!ropeIsActive)
        ropeState = RopeShootState::Default;
    if (flyCameraEnabled && (AnimOnGround || animState == AnimState::WallClimb)) {
        if (const Ref<CameraManager> cameras = CameraManager::Instance())
            cameras->ResetCameraMode();
        // The reset changes the camera mode, and SetHasWall won't set the wall configuration again
        // while hasWall stays true, so it is applied here.
        if (hasWall)
            if (const Ref<CameraManager> cameras = CameraManager::Instance())
                if (const Ref<CameraMode> mode = cameras->GetCurrentCameraMode())
                    mode->SetCameraConfigMode("WallClimb");
        flyCameraEnabled = false;
    }
    RopeButtons();
    const bool wanted = input.shootRope && Now() - cooldownStartTime > cooldownTime;
    if (!ropeIsActive) {
        if (!wanted)
            return;
        // The hero lets go before shooting, since ShootRope refuses to drag things in the
        // WallClimb state.
        if (animState == AnimState::WallClimb)
            JumpOffTheWall();
        ropeIsActive = true;
    }
    switch (ropeState) {
    case RopeShootState::FlyStarting:
        RopeFlightStart();
        break;
    case RopeShootState::DragStarting:
        RopeDrag();
        break;
    case RopeShootState::Flying:
        RopeFlight();
        break;
    case RopeShootState::Default:
        if (input.shootRope)
            ShootRope();
        break;
    }
}

// Rope buttons vanish at once when stamina runs short or the hero aims, but come back after a
// delay. With one button hidden and a step of 0.02, that takes about 25 steps.
void AnimationController::RopeButtons()
{
    if (SprintButton)
        SprintButton->SetActive(!ropeIsActive && animState != AnimState::WallClimb);
    const bool enough = player && player->stats.stamina.Current >= StaminaCost;
    if (enough && animState != AnimState::MoveAim) {
        for (const Ref<Object>& button : ShootRopeButtons) {
            if (!button || button->IsActiveSelf())
                continue;
            activateTimer += Time::step;
            if (activateTimer >= ButtonDelay) {
                button->SetActive(true);
                activateTimer = 0;
            }
        }
        return;
    }
    for (const Ref<Object>& button : ShootRopeButtons)
        if (button)
            button->SetActive(false);
    activateTimer = 0;
}

// The state has to be Default before the shot, or BeginRopeStage refuses to start a new stage.
void AnimationController::RopeFlyReshoot()
{
    ropeState = RopeShootState::Default;
    ShootRope();
}

// Casts a ray along the aim and takes the first usable hit: a steep wall starts a flight, a
// draggable object a drag, and with neither the shot fails. The animation of an earlier drag or
// failure blocks a new shot.
void AnimationController::ShootRope()
{
    if (MainAnimator) {
        const StateInfo state = MainAnimator->CurrentState(BaseLayer);
        if (state.IsName("RopeDrag") || state.IsName("Fail")) {
            ropeState = RopeShootState::Default;
            ropeIsActive = false;
            return;
        }
    }
    // Checked here as well because RopeFlyReshoot comes without a check of its own.
    if (Now() - cooldownStartTime <= cooldownTime)
        return;
    // Set before the result is known, so a miss costs the cooldown too.
    cooldownStartTime = Now();

    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<TargetManager> aim = TargetManager::Instance();
    Ray ray;
    // Aims through the crosshair if possible, then along the camera, and last straight ahead from
    // one unit above the position.
    if (cameras && cameras->ViewCamera && aim)
        ray = cameras->ViewCamera->ScreenPointToRay(aim->RopeAimPosition());
    else if (cameraTransform)
        ray = {cameraTransform->Position(), cameraTransform->Forward()};
    else
        ray = {Position() + Up, GetObject().Forward()};
    ray.direction = Normalized(ray.direction);
    const float length = RopeRayLength(ray.direction, maxRopeXZDistance);
    const std::vector<RaycastHit> hits = Physics::RaycastAll(
        ray, length, {WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask, Physics::Triggers::Ignore});

    const Vector3 flat = Horizontal(ray.direction);
    // A nearly vertical shot has no heading to turn to, so the body keeps its own.
    if (LengthSquared(flat) > 1e-6f)
        GetObject().SetRotation(LookRotation(Normalized(flat), Up));

    for (const RaycastHit& hit : hits) {
        const int layer = hit.GetObject().Layer();
        // A blocking layer ends the search, so hits later in the list are out of reach.
        if (DoNotShootThroughThisLayerMask.Contains(layer))
            break;
        if (hit.GetObject().Tag() == "Player" || Distance(hit.point, ray.origin) <= NearCamera)
            continue;
        if (!IsSuperFlying && WallsLayerMask.Contains(layer) && IsClimbAngle(hit.normal) && EnableClimbWalls) {
            ropeTarget = hit;
            // The body flies to the shifted point, while the rope is drawn to the real hit.
            ropeTarget.point -= targetOffset;
            if (rope)
                rope->ShootTarget(hit.point, ropeExpandTime, ropeStraighteningTime, false);
            BeginRopeFlight();
            RopeSound(Position());
            return;
        }
        if (DragLayerMask.Contains(layer) && animState != AnimState::WallClimb && !gliding) {
            ropeTarget = hit;
            RopeSound(Position());
            // Kept relative to the object so that the rope can follow it while it moves; a
            // vehicle's pull uses it again in RopeDrag.
            movingTargetOffset = hit.point - hit.GetObject().Position();
            if (rope)
                rope->ShootMovingTarget(Ref<Object>(&hit.GetObject()), movingTargetOffset, ropeExpandTime,
                                        ropeStraighteningTime, false);
            BeginRopeStage(RopeShootState::DragStarting);
            return;
        }
    }
    RopeSound(Position());
    if (rope)
        rope->ShootFail(ray.direction, length, ropeExpandTime, ropeStraighteningTime, false);
    if ((AnimOnGround || IsSuperFlying) && MainAnimator)
        MainAnimator->SetTrigger(RopeFail);
    // Releases the rope after a miss, so that RopeStage can accept the next shot.
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
}

// Refusing to start outside Default keeps a running stage from using stamina twice or having its
// ropeStartTime moved.
bool AnimationController::BeginRopeStage(RopeShootState stage)
{
    if (ropeState != RopeShootState::Default)
        return false;
    if (player)
        player->stats.stamina.SetAmount(-StaminaCost);
    ropeStartTime = Now();
    ropeState = stage;
    if (MainAnimator)
        MainAnimator->SetTrigger(stage == RopeShootState::FlyStarting ? ShootRopeFly : ShootRopeDrag);
    return true;
}

void AnimationController::BeginRopeFlight()
{
    if (!BeginRopeStage(RopeShootState::FlyStarting))
        return;
    SetUseGravity(false);
    // The hero has to leave the ground first, because RopeFlight cancels as soon as AnimOnGround
    // is set.
    if (AnimOnGround) {
        velocity.y = 10;
        AnimOnGround = false;
        JumpEvent();
    }
}

// Waits for flyStartDelay and then launches. If a wall is already at hand, the flight is skipped
// in favour of climbing, and the pending trigger is cleared so that the flight animation doesn't
// start later.
void AnimationController::RopeFlightStart()
{
    if (Now() - ropeStartTime <= flyStartDelay)
        return;
    if (hasWall) {
        if (MainAnimator)
            MainAnimator->ResetTrigger(ShootRopeFly);
        animState = AnimState::WallClimb;
        HideRope();
        ropeIsActive = false;
        return;
    }
    // Old motion is wiped so that the impulse alone sets the direction of the launch.
    velocity = {};
    if (rbody) {
        rbody->SetVelocity({});
        rbody->AddForce(RopeTargetDirection() * ropeStartForce, ForceMode::Impulse);
    }
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->SetMode(Modes::Type::Fly, true);
    flyCameraEnabled = true;
    ropeState = RopeShootState::Flying;
}

// Pulls the body with a steady force on top of the launch impulse. Ground, a wall or a jump ends
// the flight before arrival is considered, and a new shot is looked at last.
void AnimationController::RopeFlight()
{
    if (!rbody)
        return;
    // The body points along the rope, head first; a cancel levels it again.
    const Vector3 along = RopeTargetDirection();
    if (LengthSquared(Horizontal(along)) > 1e-6f)
        rbody->MoveRotation(LookRotation(along, Up));
    rbody->AddForce(along * ropeForce);
    if (weaponController)
        weaponController->ActivateFists();
    // Level with the hook, the vertical part of the stored velocity is dropped so that it doesn't
    // carry the hero past it.
    if (std::abs(ropeTarget.point.y - Position().y) < LevelHeight && std::abs(velocity.y) > 0)
        velocity = Horizontal(rbody->Velocity());
    if (AnimOnGround || hasWall || input.jump) {
        CancelRopeFlight();
        return;
    }
    // The margin grows with speed to avoid flying past the hook: at 30 units per second and a step
    // of 0.02 it is 30 * 0.02 * 10 = 6 units.
    if (RopeTargetDistance() < Length(rbody->Velocity()) * Time::step * ArrivalSteps) {
        FinishRopeFlight();
        return;
    }
    if (input.shootRope && Now() - cooldownStartTime > cooldownTime) {
        ropeState = RopeShootState::Default;
        ShootRope();
    }
}

// Levels the body but keeps its heading. Gravity isn't touched here; HandleAirborneVelocities
// restores it once ropeIsActive is false.
void AnimationController::CancelRopeFlight()
{
    const Vector3 flat = Horizontal(GetObject().Forward());
    if (LengthSquared(flat) > 1e-6f)
        GetObject().SetRotation(LookRotation(Normalized(flat), Up));
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    HideRope();
}

// Stops the hero and places him half a unit off the wall, facing it. A hook at (10, 5, 0) with
// normal (-1, 0, 0) puts him at (9.5, 5, 0), looking along +x.
void AnimationController::FinishRopeFlight()
{
    velocity = {};
    if (rbody)
        rbody->SetVelocity({});
    ropeState = RopeShootState::Default;
    animState = AnimState::WallClimb;
    ropeIsActive = false;
    GetObject().SetPose(ropeTarget.point + ropeTarget.normal * WallStandOff, LookRotation(-ropeTarget.normal, Up));
    HideRope();
}

void AnimationController::HideRope()
{
    if (rope)
        rope->Disable();
}

// Ends the rope from whatever stage it is in, and does nothing if it is idle.
void AnimationController::CancelRope()
{
    if (!ropeIsActive && ropeState == RopeShootState::Default)
        return;
    // Has to be read before ropeState is reset below, or the choice about gravity would be lost.
    const bool flying = ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying;
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    HideRope();
    if (MainAnimator) {
        // A trigger that is still pending would otherwise play its rope animation after the
        // cancel.
        MainAnimator->ResetTrigger(ShootRopeFly);
        MainAnimator->ResetTrigger(ShootRopeDrag);
    }
    // Without the rope nothing holds the hero up any more.
    if (flying && !IsSuperFlying && animState != AnimState::WallClimb)
        SetUseGravity(true);
    // The rope's own step gives the sprint back once the action ends; with its item gone that step no longer runs.
    if (SprintButton && animState != AnimState::WallClimb)
        SprintButton->SetActive(true);
}

void AnimationController::OnRopeContact(const Collision& collision)
{
    if (ropeState != RopeShootState::Flying || !coll || !WallsLayerMask.Contains(coll->GetObject().Layer()) ||
        collision.contacts.empty())
        return;
    // The body may touch down somewhere other than at the hook, so the real contact replaces the
    // target before FinishRopeFlight places the hero by it. A surface too flat to climb cancels
    // the flight instead.
    ropeTarget.point = collision.contacts.front().point;
    ropeTarget.normal = collision.contacts.front().normal;
    if (IsClimbAngle(ropeTarget.normal))
        FinishRopeFlight();
    else
        CancelRopeFlight();
}

// Waits for dragDelay, then pulls the hooked thing according to its kind; the first kind that
// matches ends the search. The rope is released before the checks, so an early return leaves it
// ready for the next shot.
void AnimationController::RopeDrag()
{
    if (Now() - ropeStartTime <= dragDelay)
        return;
    if (rope)
        rope->Decrease();
    ropeIsActive = false;
    ropeState = RopeShootState::Default;
    // The hooked thing may have been destroyed or gone back to its pool while the rope flew.
    const Ref<Collider> hooked = ropeTarget.collider;
    if (!hooked || !hooked->IsEnabled() || !hooked->GetObject().IsActive())
        return;
    Object& object = hooked->GetObject();
    if (const Ref<PseudoDynamicObject> prop = object.GetComponent<PseudoDynamicObject>()) {
        // Done before asking for the body, which is then yanked at the point that was hit, its
        // present motion kept.
        prop->ReplaceOnDynamic();
        if (const Ref<RigidBody> body = prop->Body())
            RopeYank(*body, 1, 1, ropeTarget.point);
        return;
    }
    if (const Ref<Human> human = object.GetComponent<Human>()) {
        Ref<Object> ragdoll;
        human->ReplaceOnRagdoll(true, ragdoll, false);
        // The pull goes to the ragdoll, since it takes the person's place.
        if (const Ref<RigidBody> body = ragdoll ? ragdoll->GetComponentInChildren<RigidBody>() : Ref<RigidBody>{})
            RopePull(*body, PersonPull, PersonPull, {});
        return;
    }
    if (const Ref<HumanoidStatusNPC> npc = object.GetComponent<HumanoidStatusNPC>()) {
        if (!npc->Ragdollable)
            return;
        // The controller is changed and given the player as target before the ragdoll replaces the
        // character.
        if (const Ref<BaseNPC> body = npc->BaseNPC) {
            Ref<BaseControllerNPC> controller;
            body->ChangeController(BaseNPC::NPCControllerType::Smart, controller);
            if (const Ref<SmartHumanoidController> smart = controller.As<SmartHumanoidController>()) {
                smart->AddTarget(player, false);
                smart->InitBackToDummyLogic();
            }
        }
        Ref<Object> ragdoll;
        npc->ReplaceOnRagdoll(true, ragdoll);
        if (const Ref<Object> hips = ragdoll ? ragdoll->Find(HumanoidStatusNPC::HipsPath) : Ref<Object>{})
            if (const Ref<RigidBody> body = hips->GetComponent<RigidBody>())
                RopePull(*body, PersonPull, PersonPull, {});
        return;
    }
    // Handles a loose body part, such as one of a ragdoll, by climbing its parents to the hips and
    // pulling there. If no hips with a rigid body turn up, nothing is pulled.
    if (const Ref<RigidBody> own = object.GetComponent<RigidBody>(); own && object.Layer() == SmallDynamicLH) {
        Ref<Object> at(&object);
        for (int depth = 0; at && depth <= HipsSearchDepth; ++depth, at = at->Parent()) {
            if (at->Name() != "hips")
                continue;
            const Ref<RigidBody> hips = at->GetComponent<RigidBody>();
            if (!hips)
                break;
            // Stops a body that is getting up from going on with it during the pull.
            if (const Ref<RagdollWakeUper> wakeUper = at->GetComponentInChildren<RagdollWakeUper>();
                wakeUper && wakeUper->CurrentState != RagdollState::Ragdolled)
                wakeUper->SetRagdollWakeUpStatus(false);
            RopePull(*hips, PersonPull, PersonPull, at->Position() - own->GetObject().Position());
            return;
        }
        return;
    }
    if (const Ref<RigidBody> parentBody =
            object.Parent() ? object.Parent()->GetComponentInParent<RigidBody>() : Ref<RigidBody>{}) {
        Object& holder = parentBody->GetObject();
        if (const Ref<DrivableCar> car = holder.GetComponent<DrivableCar>())
            for (const Ref<WheelCollider>& wheel : car->wheels)
                if (wheel)
                    wheel->brakeTorque = 0;
        if (const Ref<DrivableMotorcycle> bike = holder.GetComponent<DrivableMotorcycle>();
            bike && bike->DummyDriver && bike->DummyDriver->HaveDriver()) {
            // Frees the motorcycle to tip over, and its driver is thrown off before the pull.
            parentBody->FreezeRotation(FrozenAxes::None);
            bike->DummyDriver->DropRagdoll(player, holder.Up(), false, false, 0);
        }
        RopePull(*parentBody, VehiclePull, 1, movingTargetOffset);
    }
}

// Stops the body first, so the result depends on distance and factors and not on how it was
// moving.
void AnimationController::RopePull(RigidBody& body, float directionMult, float upMult, Vector3 shift)
{
    body.SetVelocity({});
    RopeYank(body, directionMult, upMult, body.GetObject().Position() + shift);
}

// The minus turns the direction to the target into a pull towards the hero. VelocityChange ignores
// mass, so light and heavy bodies react alike: at distance 10 with a factor of 6, the pull adds 8
// * 6 = 48 units per second, plus the lift.
void AnimationController::RopeYank(RigidBody& body, float directionMult, float upMult, Vector3 at)
{
    body.AddForceAtPosition(Up * dragVerticalSpeedComponent * upMult -
                                RopeTargetDirection() * ForceScale(RopeTargetDistance()) * directionMult,
                            at, ForceMode::VelocityChange);
}

} // namespace Game
