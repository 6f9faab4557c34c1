// Clinging to and climbing walls, super flight and gliding.
#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "character/animation/animation_controller.h"
#include "character/effects/tweener.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "combat/weapons/weapon_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"

namespace Game {
namespace {

constexpr Vector3 Up{0, 1, 0};
constexpr float EdgeClimbTime = 0.2f;
/// How far past the top sensor the body lands when it climbs over the edge.
constexpr float EdgeClimbReach = 1 / 1.5f;
constexpr float FlightDrag = 1;
// Tested against x and y separately, so a push of 0.08 on both axes still counts as no input.
constexpr float StickDeadZone = 0.1f;
// A dot product: for two unit normals, 0.8 means they are about 37 degrees apart.
constexpr float CornerAgreement = 0.8f;
const Vector3 VerticalCapsuleCentre{0, 1, 0};
const Vector3 HorizontalCapsuleCentre{0, 0.55f, 0};

// The limit is the smallest normal float, so this in effect asks whether the vector was left at
// zero. It guards code that would normalize a normal or push along it.
bool IsZero(Vector3 v)
{
    return LengthSquared(v) < std::numeric_limits<float>::min();
}

void SetCameraConfig(std::string_view name)
{
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        if (const Ref<CameraMode> mode = cameras->GetCurrentCameraMode())
            mode->SetCameraConfigMode(std::string(name));
}

} // namespace

// Acts on a change of hasWall, so repeated checks with the same result don't write the camera
// configuration again.
void AnimationController::SetHasWall(bool on)
{
    if (hasWall == on)
        return;
    hasWall = on;
    SetCameraConfig(on ? "WallClimb" : "Default");
}

// The sensors are read first because the decisions below depend on hasWall; on the ground the wall
// is dropped without asking them. WallNormal comes from OnCollisionStay and may still be zero, and
// then a jump has no direction to push in and is not taken.
void AnimationController::CheckWallClimb()
{
    if (AnimOnGround)
        SetHasWall(false);
    else
        CheckWallSensors();
    if (animState != AnimState::WallClimb)
        return;
    if (input.jump && !IsZero(WallNormal)) {
        JumpOffTheWall();
        return;
    }
    if (AnimOnGround || !hasWall)
        animState = AnimState::Move;
}

// Tries three outcomes in order: a rising jump beside a wall, a climb over the top edge, and
// taking hold of the wall. Without sensors hasWall keeps its last value.
void AnimationController::CheckWallSensors()
{
    bool wall = false;
    bool top = false;
    if (climbingSensors) {
        climbingSensors->CheckWall(wall, top);
        SetHasWall(wall);
    }
    const bool rising = rbody && rbody->Velocity().y > 0;
    if (input.jump && hasWall && rising) {
        if (weaponController)
            weaponController->ActivateFists();
        // Leaving here lets the jump carry on upwards: neither the edge climb nor the grab below
        // may stop it.
        return;
    }
    if (top && animState == AnimState::WallClimb && !tweening && climbingSensors && climbingSensors->TopPoint) {
        // Stays set until the tween's callback clears it, which blocks both a second edge climb
        // and a new grab during the move.
        tweening = true;
        // The sensor point's local position is read as an offset from this object, then moved
        // about 0.67 forward so the body ends up beyond the edge, not on it.
        const Vector3 local = climbingSensors->TopPoint->LocalPosition() + Vector3{0, 0, EdgeClimbReach};
        Tweener::Instance()->MoveTo(GetObject(), GetObject().TransformPoint(local), EdgeClimbTime,
                                    [self = Ref<AnimationController>(this)] {
                                        if (self)
                                            self->tweening = false;
                                    });
        return;
    }
    // FlyStarting is left out because RopeFlightStart handles a wall that is already there itself.
    // While the hero hangs on, this block keeps running and refreshes the two movement amounts
    // from the input.
    if (hasWall && !AnimOnGround && !tweening && !input.jump && ropeState != RopeShootState::FlyStarting) {
        ropeState = RopeShootState::Default;
        ropeIsActive = false;
        animState = AnimState::WallClimb;
        SetUseGravity(false);
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
        HideRope();
    }
}

// Used by a jump from the wall and by RopeStage before a shot from the wall. The sensors are
// switched off before the push, or they could report the same wall and bring the climb straight
// back. A zero WallNormal adds no push.
void AnimationController::JumpOffTheWall()
{
    animState = defAnimState;
    if (climbingSensors)
        climbingSensors->DisableSensorsForJumpOffTheWall();
    if (rbody)
        rbody->AddForce(WallNormal * JumpOffTheWallForce, ForceMode::Impulse);
}

// True for steep surfaces: the closer the normal is to horizontal, the smaller the dot product.
// The absolute value treats slopes and overhangs alike. With climbDotParameter at 0.5, normals
// less than 30 degrees from horizontal pass.
bool AnimationController::IsClimbAngle(Vector3 normal) const
{
    return std::abs(Dot(normal, Up)) < climbDotParameter;
}

// Root motion supplies the sideways and vertical speed, while the forward part is replaced by a
// steady press into the wall that keeps contact. In a corner (reverseTurn) the press is dropped.
// Needs rbody to be set.
void AnimationController::ClimbMovement(const RootMotion& motion)
{
    Vector3 local = GetObject().InverseTransformDirection(motion.velocity);
    local.z = reverseTurn ? 0 : ClimbingForwardSpeed;
    rbody->SetVelocity(GetObject().TransformDirection(local));
}

// Rebuilds WallNormal from the contacts of this collision and turns the body to face the wall.
// ClimbMovement relies on that facing, since its press goes along local z.
void AnimationController::OnCollisionStay(const Collision& collision)
{
    if (animState != AnimState::WallClimb)
        return;
    WallNormal = {};
    reverseTurn = false;
    for (const ContactPoint& contact : collision.contacts) {
        // Two walls meeting at a corner show up as normals that disagree. With (0, 0, -1) summed
        // so far and (-1, 0, 0) next, the dot product is 0, below 0.8, so reverseTurn is set; the
        // sum then faces the body along the diagonal.
        if (!reverseTurn && !IsZero(WallNormal) && Dot(WallNormal, contact.normal) < CornerAgreement)
            reverseTurn = true;
        if (IsClimbAngle(contact.normal))
            WallNormal += contact.normal;
    }
    // Normals of opposite walls can cancel out, which leaves no direction to face.
    if (!IsZero(WallNormal) && hasWall) {
        WallNormal = Normalized(WallNormal);
        GetObject().SetRotation(LookRotation(-WallNormal, Up));
    }
}

// The rope is told first and regardless of super flight, because a contact can end a rope flight.
// In super flight the direction of the impulse is kept as the surface normal that FlightMovement
// slides along.
void AnimationController::OnCollisionEnter(const Collision& collision)
{
    OnRopeContact(collision);
    if (!IsSuperFlying)
        return;
    const int layer = collision.collider ? collision.collider->GetObject().Layer() : -1;
    if (layer == SimpleObjectsLH || layer == ComplexObjectsLH)
        collisionNormal = Normalized(collision.impulse);
}

// Ends the sliding begun by OnCollisionEnter. Outside super flight nothing needs clearing here, as
// StopSuperFlying resets the normal itself.
void AnimationController::OnCollisionExit(const Collision& collision)
{
    if (!IsSuperFlying)
        return;
    const int layer = collision.collider ? collision.collider->GetObject().Layer() : -1;
    if (layer == SimpleObjectsLH || layer == ComplexObjectsLH)
        collisionNormal = {};
}

// Switching the option off in mid-flight has to lift the player's protection here: ReleaseFlight
// looks at the same option and would skip it afterwards. Switching it on takes effect at the next
// StartSuperFlying.
void AnimationController::SetCollisionInvulStatus(bool status)
{
    if (RDCollInvulOnFly && !status && IsSuperFlying && player)
        player->SetRDCollInvul(false);
    RDCollInvulOnFly = status;
}

// Follows the same rule as SetCollisionInvulStatus, for explosions.
void AnimationController::SetExplosionInvulStatus(bool status)
{
    if (RDExpInvulOnFly && !status && IsSuperFlying && player)
        player->SetRDExpInvul(false);
    RDExpInvulOnFly = status;
}

// The player decides whether the hero flies; comparing that with IsSuperFlying makes the start and
// the stop run once per change. Gliding is ended first so that its camera mode and flag don't
// carry over into the flight.
void AnimationController::ManageSuperFlying()
{
    if (!UseSuperFly || !player)
        return;
    const bool flies = player->IsFlying();
    if (flies && gliding)
        SetGliding(false);
    if (flies && !IsSuperFlying)
        StartSuperFlying();
    else if (!flies && IsSuperFlying)
        StopSuperFlying();
}

void AnimationController::StartSuperFlying()
{
    if (rbody)
        rbody->drag = FlightDrag;
    if (player) {
        if (RDCollInvulOnFly)
            player->SetRDCollInvul(true);
        if (RDExpInvulOnFly)
            player->SetRDExpInvul(true);
    }
    // The returned time has to be stored, as it marks the start of the next cooldown.
    FlyInputsCDstart = SwitchButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
    IsSuperFlying = true;
    StartSuperFlyEvent();
}

// Undoes StartSuperFlying and then stands the body up by keeping just its yaw: a rotation of (40,
// 90, 0) becomes (0, 90, 0).
void AnimationController::StopSuperFlying()
{
    ResetDrag();
    ResetCollisionNormal();
    FlyInputsCDstart = SwitchButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
    ReleaseFlight();
    if (rbody)
        rbody->MoveRotation(Euler(0, ToEuler(rbody->Rotation()).y, 0));
}

// Gives back the protection under the same options that granted it. The flag is cleared before the
// event is raised, so the flight already counts as over by then.
void AnimationController::ReleaseFlight()
{
    if (player) {
        if (RDCollInvulOnFly)
            player->SetRDCollInvul(false);
        if (RDExpInvulOnFly)
            player->SetRDExpInvul(false);
    }
    IsSuperFlying = false;
    StopSuperFlyEvent();
    SetCapsuleToVertical();
}

// Flips each button's own state, so a second accepted call undoes the first. With cdStart 10 and
// cd 2, a call at 11.5 changes nothing and returns 10; a call at 12 flips the buttons and returns
// 12.
float AnimationController::SwitchButtonsState(std::vector<Ref<Object>>& buttons, float cdStart, float cd)
{
    const float now = Time::SinceSceneLoad();
    if (now < cdStart + cd)
        return cdStart;
    for (const Ref<Object>& button : buttons)
        if (button)
            button->SetActive(!button->IsActiveSelf());
    return now;
}

// Shows the buttons once the cooldown is over, whatever state the flips left them in. It returns
// cdStart unchanged, so repeated calls don't start a new cooldown.
float AnimationController::AutoResetButtonsState(std::vector<Ref<Object>>& buttons, float cdStart, float cd)
{
    if (Time::SinceSceneLoad() < cdStart + cd)
        return cdStart;
    for (const Ref<Object>& button : buttons)
        if (button)
            button->SetActive(true);
    return cdStart;
}

// FlightMovement calls this on each step without sprint, so an upright capsule is left alone,
// centre included.
void AnimationController::SetCapsuleToVertical()
{
    if (!capsule || capsule->Direction() == CapsuleAxis::Y)
        return;
    capsule->SetDirection(CapsuleAxis::Y);
    capsule->SetCenter(VerticalCapsuleCentre);
}

// Lays the capsule along the body's forward axis for the sprint and lowers its centre to suit.
void AnimationController::SetCapsuleToHorizontal()
{
    if (!capsule)
        return;
    capsule->SetDirection(CapsuleAxis::Z);
    capsule->SetCenter(HorizontalCapsuleCentre);
}

void AnimationController::ResetDrag()
{
    if (rbody)
        rbody->drag = defaultDrag;
}

// Besides clearing the normal, this raises a one-time flag that makes the next FlightMovement
// behave as if near a wall.
void AnimationController::ResetCollisionNormal()
{
    collisionNormal = {};
    resetNearWalls = true;
}

// The speeds are stored results, so a changed stat has no effect on them until this runs again.
// With a default speed of 20 and a multiplier of 1.5, forward flight gets 30, and strafing and
// flying backwards 15.
void AnimationController::UpdatePlayerStats()
{
    if (!player)
        return;
    StatsManager& stats = player->stats;
    meleeWeaponAttackSpeedMultipler = stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    const float mult = stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    SuperFlySpeed = SuperFlyDefaultSpeed * mult;
    SuperFlyStrafeSpeed = SuperFlyBackwardsSpeed = SuperFlyDefaultSpeed * mult * 0.5f;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * mult;
}

// Steers first and moves second. Look is read in the body's own axes (x right, y up, z ahead).
// Sprinting pitches the body and flies where it points; otherwise the body stays upright, turns by
// yaw and moves along the camera's view. Needs rbody to be set.
void AnimationController::FlightMovement(Vector3 look)
{
    SetUseGravity(false);
    flyNearWalls = !IsZero(collisionNormal);
    if (std::exchange(resetNearWalls, false))
        flyNearWalls = true;
    Vector3 view = cameraTransform ? cameraTransform->Forward() : GetObject().Forward();
    Quaternion yaw = noRotation;
    Quaternion pitch = noRotation;
    // With smoothing, a step of 0.02 s turns by a fifth of the angle; without it, by the whole
    // angle.
    const float smooth = input.smoothAimRotation ? 10 * Time::Delta() : 1;
    const bool aiming = input.AttackState && input.AttackState->Aim;
    const bool stick = std::abs(input.inputMove.y) >= StickDeadZone || std::abs(input.inputMove.x) >= StickDeadZone;
    // Turning about x by a positive angle lowers the nose, hence the minus: looking 45 degrees up
    // gives -45.
    if (input.sprint)
        pitch = AngleAxis(-Degrees(std::atan2(look.y, look.z)) * smooth, {1, 0, 0});
    else if (stick || aiming)
        yaw = AngleAxis(Degrees(std::atan2(look.x, look.z)) * smooth, Up);
    const Vector3 target = ToEuler(rbody->Rotation() * yaw * pitch);
    float targetPitch = target.x;
    const bool nearSurface =
        AnimOnGround || (SurfaceSensor && (SurfaceSensor->AboveWater() || SurfaceSensor->InWater()));
    if (nearSurface) {
        // Euler angles read back in 0..360: a nose-up pitch is above 180 and is flattened too.
        targetPitch = std::min(targetPitch, MaxAngleNearTheGround);
        // Keeps forward flight from driving into the ground or water. The view is not normalized
        // again, so (0, -0.6, 0.8) becomes (0, 0, 0.8) and the hero moves at 80 percent speed.
        if (view.y < 0 && input.inputMove.y > 0)
            view.y = 0;
    }
    if (SurfaceSensor && SurfaceSensor->InWater()) {
        const Vector3 at = rbody->Position();
        const float surface = SurfaceSensor->CurrWaterSurfaceHeight();
        // Draws the body gently to the surface: a 0.02 s step closes 4 percent of the gap, and the
        // clamp prevents overshoot on a long step.
        rbody->MovePosition(WithY(at, Lerp(at.y, surface, Clamp01(2 * Time::Delta()))));
    }
    Quaternion rotationTarget = Euler(targetPitch, target.y, 0);
    if (flyNearWalls) {
        turnAnimMult = -1;
        // Removes the part of the view that points into the wall, so the hero slides along it at
        // full speed. For view (0.6, 0, 0.8) and normal (0, 0, -1) the result is (1, 0, 0).
        if (Dot(view, collisionNormal) < 0 && input.inputMove.y > 0 && !IsZero(collisionNormal))
            view = Normalized(view - Project(view, collisionNormal));
        // Holds the present rotation near a wall. This matters to the sprint, the one branch below
        // that uses rotationTarget.
        rotationTarget = rbody->Rotation();
    } else {
        turnAnimMult = 1;
    }
    float speed = 0;
    if (input.sprint) {
        speed = SuperFlySprintSpeed;
        rbody->MoveRotation(rotationTarget);
        SetCapsuleToHorizontal();
    } else {
        speed = input.inputMove.y >= 0 ? SuperFlySpeed : SuperFlyBackwardsSpeed;
        rbody->MoveRotation(Slerp(rbody->Rotation(), Euler(0, target.y, 0), Time::Delta() * FlyRotationLerpMult));
        SetCapsuleToVertical();
    }
    // With the stick at rest the velocity is not written, so the body coasts and its drag slows it
    // down.
    if (!stick)
        return;
    if (input.sprint) {
        // In the open the body's pitch sets the climb or dive; near a surface the view is used,
        // since its downward part was removed above.
        const Vector3 direction = nearSurface ? view : GetObject().Forward();
        rbody->SetVelocity(direction * forwardAmount * speed);
    } else {
        const Vector3 right = cameraTransform ? cameraTransform->Right() : GetObject().Right();
        rbody->SetVelocity(view * forwardAmount * speed + right * strafeAmount * SuperFlyStrafeSpeed);
    }
}

// Called with the current verdict on airborne steps, so the camera is switched on a change only,
// while the horizontal velocity is set again on each call that keeps the glide going. The fall
// speed is left to the caller.
void AnimationController::SetGliding(bool on)
{
    if (on) {
        if (!gliding) {
            if (const Ref<CameraManager> cameras = CameraManager::Instance())
                cameras->SetMode(Modes::Type::Fly, false);
            flyCameraEnabled = true;
            gliding = true;
        }
        const Vector3 flat = Normalized(Horizontal(GetObject().Forward()));
        const Vector3 glide =
            flat * superheroAirSpeed + Vector3{input.camMove.x, 0, input.camMove.z} * superheroFastAirSpeed;
        velocity.x = glide.x;
        velocity.z = glide.z;
        return;
    }
    // A rope flight also sets flyCameraEnabled. Leaving early when no glide is on keeps this from
    // resetting the rope's camera.
    if (!gliding)
        return;
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->ResetCameraMode();
    flyCameraEnabled = false;
    gliding = false;
}

// Height matters for starting a glide, not for keeping one.
bool AnimationController::EnoughHeightForGlide()
{
    if (gliding)
        return true;
    // The ray starts 0.1 above the position so that ground level with it is still hit. Triggers
    // don't count as ground.
    std::vector<RaycastHit> hits =
        Physics::RaycastAll({Position() + Up * 0.1f, -Up}, MinHeightForGlide, {advancedSettings.GroundLayerMask});
    return std::ranges::none_of(hits, [](const RaycastHit& hit) { return !hit.collider->IsTrigger(); });
}

} // namespace Game
