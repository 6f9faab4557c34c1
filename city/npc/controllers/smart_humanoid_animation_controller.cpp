/*
 * Turns movement and attack input into animator parameters, body velocity and rotation. After Init
 * binds an NPC, Move runs the chain: convert input, check the ground, set friction, adjust
 * velocity, update the animator. The animator answers through OnRootMotion, which turns the clips'
 * travel into velocity and stores their rotation for OnStep to apply together with the extra turn.
 * OnIk points the head at the look target or look position. The remaining methods start the in-car
 * animation, choose and set off the robot's smash, and release the flag that blocks movement.
 */
#include "city/npc/controllers/smart_humanoid_animation_controller.h"

#include "city/npc/base_npc.h"
#include "combat/explosions/explosion.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/weapon_types.h"
#include "core/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"

namespace Game {

REGISTER_CLASS(SmartHumanoidAnimationController, Component);
REGISTER_CLASS(ForceGetOutReset, StateBehaviour);

namespace {

constexpr std::string_view ForwardParameter = "Forward";
constexpr std::string_view TurnParameter = "Turn";
constexpr std::string_view OnGroundParameter = "OnGround";
constexpr std::string_view IsMovingParameter = "IsMoving";
constexpr std::string_view MeleeParameter = "Melee";
constexpr std::string_view MeleeWeaponTypeParameter = "MeleeWeaponType";
constexpr std::string_view DoMeleeParameter = "DoMelee";
constexpr std::string_view RangedWeaponTypeParameter = "RangedWeaponType";
constexpr std::string_view RangedWeaponShootParameter = "RangedWeaponShoot";
constexpr std::string_view RangedWeaponRechargeParameter = "RangedWeaponRecharge";
constexpr std::string_view StrafeParameter = "Strafe";
constexpr std::string_view StrafeDirParameter = "StrafeDir";
constexpr std::string_view DoSmashParameter = "DoSmash";
constexpr std::string_view VehicleTypeParameter = "VehicleType";
constexpr std::string_view ForceGetParameter = "ForceGet";
constexpr std::string_view DeadInCarParameter = "DeadInCar";
constexpr std::string_view StartInCarParameter = "StartInCar";
constexpr float ParameterDamping = 0.1f; ///< seconds

// Drops pitch and roll and keeps the heading: Euler angles of (20, 90, 5) become (0, 90, 0).
Quaternion YawOnly(Quaternion rotation)
{
    return Euler(0, ToEuler(rotation).y, 0);
}

} // namespace

void SmartHumanoidAnimationController::Describe(TypeInfo<SmartHumanoidAnimationController>& type)
{
    type.Field("DebugLog", &SmartHumanoidAnimationController::DebugLog)
        .Field("AutoTurnThresholdAngle", &SmartHumanoidAnimationController::AutoTurnThresholdAngle)
        .Field("AutoTurnSpeed", &SmartHumanoidAnimationController::AutoTurnSpeed)
        .Field("StationaryTurnSpeed", &SmartHumanoidAnimationController::StationaryTurnSpeed)
        .Field("MovingTurnSpeed", &SmartHumanoidAnimationController::MovingTurnSpeed)
        .Field("MoveSpeedMultiplier", &SmartHumanoidAnimationController::MoveSpeedMultiplier)
        .Field("GroundLayerMask", &SmartHumanoidAnimationController::GroundLayerMask)
        .Field("GroundStickyEffect", &SmartHumanoidAnimationController::GroundStickyEffect)
        .Field("ZeroFrictionMaterial", &SmartHumanoidAnimationController::ZeroFrictionMaterial)
        .Field("HighFrictionMaterial", &SmartHumanoidAnimationController::HighFrictionMaterial)
        .Field("GravityMultiplier", &SmartHumanoidAnimationController::GravityMultiplier)
        .Field("LookAtWeights", &SmartHumanoidAnimationController::LookAtWeights)
        .Field("SmashPrefab", &SmartHumanoidAnimationController::SmashPrefab)
        .Property("LookTarget", &SmartHumanoidAnimationController::LookTarget)
        .Property("CantMove", &SmartHumanoidAnimationController::CantMove)
        .Property("HasRobotInFront", &SmartHumanoidAnimationController::HasRobotInFront)
        .Property("TurnAmount", &SmartHumanoidAnimationController::turnAmount)
        .Property("OnGround", &SmartHumanoidAnimationController::onGround)
        .Property("HeadLookPosition", &SmartHumanoidAnimationController::HeadLookPosition);
}

void SmartHumanoidAnimationController::Init(Ref<BaseNPC> controlled)
{
    npc = controlled;
    rbody = npc ? npc->NPCRigidbody : Ref<RigidBody>{};
    // The root model's collider is preferred; the NPC's own is the fallback. With neither,
    // friction is left alone.
    mainCollider = npc && npc->RootModel ? npc->RootModel->GetComponent<Collider>() : Ref<Collider>{};
    if (!mainCollider && npc)
        mainCollider = npc->GetComponent<Collider>();
    input = {};
    velocity = {};
    animationRotation = noRotation;
    turnAmount = forwardAmount = strafeAmount = 0;
    // Starting as grounded keeps the first ground check from reporting a landing for an NPC that
    // was simply placed on the floor.
    onGround = true;
    // Holds OnIk back until the first Move, because lookPos is not reset here and may still be
    // from an earlier use.
    moved = false;
}

void SmartHumanoidAnimationController::DeInit()
{
    // Undoes what Move may have left on the NPC: gravity off on the ground, root motion off in the
    // air, and a swapped friction material. This has to happen before the references are cleared
    // below.
    SetUseGravity(true);
    if (npc && npc->NPCAnimator)
        npc->NPCAnimator->applyRootMotion = true;
    if (mainCollider)
        mainCollider->material = nullptr;
    npc = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    turnAmount = forwardAmount = strafeAmount = 0;
    moved = false;
}

// The order matters: the turn towards the look position reads the converted input, while friction
// and the velocity branch read the result of the ground check. The velocity is copied from the
// body, edited along the way and written back at the end.
void SmartHumanoidAnimationController::Move(const Input& newInput)
{
    if (!npc || !npc->NPCAnimator)
        return;
    input = newInput;
    lookPos = input.LookPos;
    moved = true;
    velocity = rbody ? rbody->Velocity() : Vector3{};
    ConvertMoveInput();
    TurnTowardsLookPos();
    GroundCheck();
    SetFriction();
    if (onGround)
        HandleGroundedVelocities();
    else
        HandleAirborneVelocities();
    UpdateAnimator();
    if (rbody)
        rbody->SetVelocity(velocity);
}

void SmartHumanoidAnimationController::ConvertMoveInput()
{
    const Vector3 local = Inverse(npc->GetObject().Rotation()) * input.CamMove;
    // The angle is in radians, 0 straight ahead and positive to the right. A local move of (1, 0,
    // 0) gives a turn of about 1.57, a forward amount of 0 and a strafe of 1. No input gives 0.
    turnAmount = std::atan2(local.x, local.z);
    forwardAmount = local.z;
    strafeAmount = local.x;
    // While aiming, the raw input axes drive forward and strafe, so the body can sidestep; the
    // turn still comes from the movement direction.
    if (input.AttackState.Aim) {
        forwardAmount = input.InputMove.y;
        strafeAmount = input.InputMove.x;
    }
}

void SmartHumanoidAnimationController::TurnTowardsLookPos()
{
    // Turning on the spot applies only while there is almost no forward or backward movement;
    // otherwise the movement direction alone sets the turn.
    if (std::abs(forwardAmount) >= 0.01f)
        return;
    const Vector3 local = Inverse(npc->GetObject().Rotation()) * (lookPos - npc->Position());
    // With a threshold of 45 and an AutoTurnSpeed of 2, a look position 90 degrees to the right
    // adds 90 * 2 * 0.001 = 0.18 to the turn, while one at 30 degrees adds nothing.
    const float angle = Degrees(std::atan2(local.x, local.z));
    // The angle is scaled into the turn, which is in radians: adding it whole would spin the body round.
    if (std::abs(angle) > AutoTurnThresholdAngle)
        turnAmount += angle * AutoTurnSpeed * 0.001f;
}

void SmartHumanoidAnimationController::GroundCheck()
{
    // Rising fast, as when thrown up, it keeps whatever ground state it had.
    if (velocity.y >= MaxCheckGroundVerticalVelocity * 0.5f)
        return;
    const bool wasOnGround = onGround;
    Object& root = npc->GetObject();
    // The ray starts above the NPC's position, so ground level with its feet, or slightly over
    // them, is still hit.
    std::vector<RaycastHit> groundHits =
        Physics::RaycastAll({root.Position() + Vector3(0, GroundProbeHeight, 0), {0, -1, 0}}, GroundProbeLength,
                            {GroundLayerMask, Physics::Triggers::Ignore});
    // Nearest first, because the loop below stops at the first solid hit and RaycastAll promises
    // no order.
    std::ranges::sort(groundHits, {}, &RaycastHit::distance);
    // Airborne with gravity on is the assumption, and a solid hit below reverses both.
    onGround = false;
    SetUseGravity(true);
    for (const RaycastHit& hit : groundHits) {
        if (hit.collider && hit.collider->IsTrigger())
            continue;
        onGround = true;
        // With a wall close ahead, or while still rising, the body is not pulled to the ground
        // point, though it still counts as grounded.
        const bool wallAhead =
            Physics::Raycast({root.Position(), root.Forward()}, WallProbeLength, {GroundLayerMask}).has_value();
        if (velocity.y <= 0 && !wallAhead && rbody) {
            // Drawn down onto the ground, a little each frame, and stood upright on its heading.
            rbody->MovePosition(MoveTowards(root.Position(), hit.point, Time::Delta() * GroundStickyEffect));
            rbody->MoveRotation(YawOnly(root.Rotation()));
        }
        // Gravity is switched off on the ground, where the pull towards the hit point takes its
        // place.
        SetUseGravity(false);
        break;
    }
    // Reports a landing just on the change from air to ground. The fall speed is still in velocity
    // here; HandleGroundedVelocities sets it to zero afterwards, so this check has to come first.
    if (!wasOnGround && onGround)
        OnFallImpactCallback(std::abs(velocity.y));
}

void SmartHumanoidAnimationController::SetFriction()
{
    if (!mainCollider)
        return;
    // The comparison with the smallest normal float is a test for no input. High friction then
    // holds a standing body in place, and zero friction lets a moving or falling one slide along
    // surfaces instead of catching on them.
    const bool standing = onGround && LengthSquared(input.CamMove) < std::numeric_limits<float>::min();
    mainCollider->material = standing ? HighFrictionMaterial : ZeroFrictionMaterial;
}

void SmartHumanoidAnimationController::HandleGroundedVelocities()
{
    // With input, the horizontal velocity is left as it was, and OnRootMotion replaces it with the
    // clips' travel; without input it is stopped at once.
    velocity.y = 0;
    if (LengthSquared(input.CamMove) < std::numeric_limits<float>::min())
        velocity.x = velocity.z = 0;
}

void SmartHumanoidAnimationController::HandleAirborneVelocities()
{
    // Some steering in the air towards where it wants to go, and a heavier fall than the world's.
    const float share = Clamp01(AirControl * Time::Delta());
    // With a share of 0.04 and a wanted speed of 6, a body at rest gains 0.24 in this call. The
    // clamp keeps a long frame from overshooting the wanted speed.
    velocity.x = Lerp(velocity.x, input.CamMove.x * AirSpeed, share);
    velocity.z = Lerp(velocity.z, input.CamMove.z * AirSpeed, share);
    SetUseGravity(true);
    // The body's own gravity already counts once, so only the excess is added: a multiplier of 2
    // adds one more gravity, and 1 adds none.
    if (rbody)
        rbody->AddForce(Physics::gravity * (GravityMultiplier - 1), ForceMode::Acceleration);
}

void SmartHumanoidAnimationController::SetUseGravity(bool on) const
{
    if (rbody)
        rbody->SetUseGravity(on);
}

void SmartHumanoidAnimationController::UpdateAnimator()
{
    Animator& animator = *npc->NPCAnimator;
    const AttackState& attack = input.AttackState;
    const float frame = Time::Delta();
    // In the air the clips must not drive the body, since its velocity is steered by
    // HandleAirborneVelocities.
    animator.applyRootMotion = onGround;
    animator.SetBool(StrafeParameter, attack.Aim);
    animator.SetFloat(StrafeDirParameter, strafeAmount);
    animator.SetFloat(ForwardParameter, forwardAmount, ParameterDamping, frame);
    animator.SetBool(IsMovingParameter,
                     std::abs(strafeAmount) >= 0.1f || forwardAmount > 0.1f || forwardAmount < -0.1f);
    // While aiming, the Turn parameter keeps its last value, so the legs follow the strafe
    // parameters instead of a turning clip.
    if (!attack.Aim)
        animator.SetFloat(TurnParameter, turnAmount, ParameterDamping, frame);
    animator.SetBool(OnGroundParameter, onGround);
    animator.speed = AnimSpeedMultiplier;
    // Cleared on each update and set again below while a melee attack is under way, so the flag
    // does not outlast the attack.
    animator.SetBool(DoMeleeParameter, false);
    const bool robot = GetObject().HasTag("Robot");
    if (robot)
        animator.SetBool(DoSmashParameter, false);
    // Without a melee attack, the ranged parameters are refreshed and the melee part is skipped.
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        animator.SetInteger(RangedWeaponTypeParameter, static_cast<int>(attack.RangedWeaponType));
        animator.SetBool(RangedWeaponShootParameter, attack.RangedAttackState == RangedAttackState::Shoot);
        animator.SetBool(RangedWeaponRechargeParameter, attack.RangedAttackState == RangedAttackState::Recharge);
        return;
    }
    animator.SetBool(DoMeleeParameter, true);
    // A robot with a smash prefab smashes unless a player or robot stands right in front; then it
    // strikes an ordinary blow. The probe comes last in the condition, so its ray is cast only for
    // robots that can smash.
    if (robot && SmashPrefab && !HasRobotInFront()) {
        animator.SetBool(DoSmashParameter, true);
        return;
    }
    animator.SetInteger(MeleeParameter, static_cast<int>(attack.MeleeAttackState));
    animator.SetInteger(MeleeWeaponTypeParameter, attack.MeleeWeaponType);
}

void SmartHumanoidAnimationController::OnRootMotion(const RootMotion& motion)
{
    if (!npc)
        return;
    // Kept as the clips' own turn, so that a body turned meanwhile by anything else is not turned back.
    animationRotation = Inverse(npc->GetObject().Rotation()) * motion.rotation;
    const float frame = Time::Delta();
    // The clip's rotation above is kept even in the air; its travel is used only on the ground. A
    // zero frame time is refused because the travel is divided by it.
    if (!onGround || frame <= 0 || !rbody)
        return;
    // Converts a displacement into a speed: 0.03 in a frame of 0.02 s is 1.5 per second at a
    // multiplier of 1. The vertical part is dropped below, so clips cannot lift the body.
    const Vector3 travel = motion.deltaPosition * MoveSpeedMultiplier / frame;
    rbody->SetVelocity({travel.x, 0, travel.z});
}

void SmartHumanoidAnimationController::OnIk(IkGoals& goals)
{
    if (!npc || !moved)
        return;
    LookAtGoal& look = goals.lookAt;
    look.position = HeadLookPosition();
    look.weight = LookAtWeights.weight;
    look.bodyWeight = LookAtWeights.bodyWeight;
    look.headWeight = LookAtWeights.headWeight;
    look.eyesWeight = LookAtWeights.eyesWeight;
    look.clampWeight = LookAtWeights.clampWeight;
}

Vector3 SmartHumanoidAnimationController::HeadLookPosition() const
{
    // A LookTarget takes precedence over the position given by the last Move, and it is read
    // afresh on each call, so the head follows a moving target.
    return LookTarget ? LookTarget->Position() : lookPos;
}

// With a standing speed of 180, a moving speed of 360 and a forward amount of 0.5, the rate is
// 270; a turn of 1 over 0.02 s then gives an angle of 5.4. Walking backwards clamps to the
// standing rate. The last turnAmount stays in force until Move changes it.
void SmartHumanoidAnimationController::OnStep()
{
    if (!npc)
        return;
    // Extra turning over what the clips turn: hard at a standstill, harder on the move.
    const float angle = turnAmount *
                        (StationaryTurnSpeed + (MovingTurnSpeed - StationaryTurnSpeed) * Clamp01(forwardAmount)) *
                        Time::Delta();
    Object& root = npc->GetObject();
    Quaternion rotation = root.Rotation();
    // A dot product near 1 or -1 means no rotation, since a quaternion and its negative stand for
    // the same one; the multiplication is then skipped.
    if (std::abs(Dot(animationRotation, noRotation)) <= 1 - 1e-6f)
        rotation = rotation * animationRotation;
    // The clips' turn was multiplied on the right, in the body's own frame; this yaw goes on the
    // left, about the world's vertical axis.
    rotation = AngleAxis(angle, {0, 1, 0}) * rotation;
    if (rbody)
        rbody->MoveRotation(rotation);
    else
        root.SetRotation(rotation);
    // Used up here, so that a second step before the next root motion does not apply the same clip
    // turn again.
    animationRotation = noRotation;
}

void SmartHumanoidAnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead)
{
    if (!npc || !npc->NPCAnimator)
        return;
    Animator& animator = *npc->NPCAnimator;
    // The parameters are set before the trigger, so the transition it starts already sees the
    // right vehicle type and flags.
    animator.SetInteger(VehicleTypeParameter, static_cast<int>(vehicleType));
    animator.SetBool(ForceGetParameter, force);
    animator.SetBool(DeadInCarParameter, driverDead);
    animator.SetTrigger(StartInCarParameter);
}

bool SmartHumanoidAnimationController::CantMove() const
{
    // Reads the flag that a forced StartInCar raises and ForceGetOutReset lowers, so the animator
    // itself holds this state.
    return npc && npc->NPCAnimator && npc->NPCAnimator->GetBool(ForceGetParameter);
}

bool SmartHumanoidAnimationController::SmashesInsteadOfBlow() const
{
    // The same test as in UpdateAnimator, without the attack state; the two must be kept in step,
    // or callers will expect a different attack from the one being animated.
    return SmashPrefab && GetObject().HasTag("Robot") && !HasRobotInFront();
}

bool SmartHumanoidAnimationController::HasRobotInFront() const
{
    const Ref<TargetManager> targets = TargetManager::Instance();
    // Falls back to the default layers when there is no target manager.
    const LayerMask mask = targets ? targets->ShootingLayerMask : Physics::DefaultLayers();
    const std::optional<RaycastHit> hit = Physics::Raycast(
        {Position() + Vector3(0, RobotProbeHeight, 0), GetObject().Forward()}, RobotProbeLength, {mask});
    // Only the nearest hit counts, so an obstacle between the two hides whoever is behind it.
    // Players count as well as robots, whatever the method's name suggests.
    return hit && (hit->GetObject().HasTag("Player") || hit->GetObject().HasTag("Robot"));
}

void SmartHumanoidAnimationController::Smash(Ref<HitEntity> owner, const std::vector<Ref<Object>>& ignored)
{
    if (!SmashPrefab || !PoolManager::HasInstance())
        return;
    // The blast appears one unit ahead of this object. Nothing is initialised if the pool yields
    // no Explosion.
    if (const Ref<Explosion> blast =
            PoolManager::Instance()->GetFromPool<Explosion>(SmashPrefab, Position() + GetObject().Forward()))
        blast->Init(owner, ignored);
}

void ForceGetOutReset::Describe(TypeInfo<ForceGetOutReset>& /*type*/) {}

void ForceGetOutReset::OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/)
{
    // Rearmed on each entry, as the flag would otherwise remain set from the previous pass through
    // the state.
    reseted = false;
}

void ForceGetOutReset::OnStateUpdate(Animator& animator, const StateInfo& state)
{
    // If releaseShare were 0.8, a normalized time of 0.8 would still wait and 0.81 would release.
    // After that, the flag is left alone until the state is entered again, so raising it anew is
    // not undone in the same pass.
    if (reseted || state.normalizedTime <= releaseShare)
        return;
    reseted = true;
    animator.SetBool(ForceGetParameter, false);
}

} // namespace Game
