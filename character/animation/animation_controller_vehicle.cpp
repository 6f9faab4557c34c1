// Attack parameters, the smash, and getting into and out of vehicles.
#include "character/animation/animation_controller.h"
#include "character/player/player.h"
#include "combat/explosions/explosion.h"
#include "combat/targeting/target_manager.h"
#include "core/pools/pool_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/drivable_vehicle.h"

namespace Game {
namespace {

namespace Parameter {
// The strings are the lookup keys into the animator, so each must match a parameter name there.
const ParameterId DoSmash{"DoSmash"}, DoMelee{"DoMelee"}, MeleeWeaponAttackSpeed{"MeleeWeaponAttackSpeed"},
    Melee{"Melee"}, MeleeWeaponType{"MeleeWeaponType"}, RangedWeaponShoot{"RangedWeaponShoot"},
    RangedWeaponType{"RangedWeaponType"}, RangedWeaponRecharge{"RangedWeaponRecharge"}, GetIn{"GetIn"},
    GetOut{"GetOut"}, JumpOut{"JumpOut"}, ForceGet{"ForceGet"}, VehicleType{"VehicleType"},
    CharacterLeftFromVehicle{"CharacterLeftFromVehicle"}, StartInCar{"StartInCar"}, DeadInCar{"DeadInCar"},
    OnGround{"OnGround"};
} // namespace Parameter

/// How far ahead a smash looks for another robot or the hero.
constexpr float RobotProbeLength = 4;

} // namespace

// Turns the attack state from input into animator parameters. DoSmash is cleared on every call, so
// it stays up only while calls keep choosing the smash. With no attack state the method returns
// early and the other parameters keep their last values.
void AnimationController::WriteAttackParameters()
{
    Animator& animator = *MainAnimator;
    useIKLook = true;
    animator.SetBool(Parameter::DoSmash, false);
    if (!input.AttackState)
        return;
    const AttackState& attack = *input.AttackState;
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        // The end of a melee attack is spread over two calls: the first clears DoMelee and the
        // flag, and a later call without melee brings the crosshair back.
        if (meleePerformed) {
            animator.SetBool(Parameter::DoMelee, false);
            meleePerformed = false;
        } else if (const Ref<TargetManager> targets = TargetManager::Instance(); targets && IsEnabled()) {
            targets->HideCrosshair = false; // a step that put the hero into a vehicle leaves it hidden
        }
    } else {
        // The smash is for open space. With no prefab set, or with a robot or the hero within
        // reach, the blow becomes an ordinary melee attack.
        if (!SmashPrefab || HasRobotInFront()) {
            meleePerformed = true;
            animator.SetBool(Parameter::DoMelee, true);
            animator.SetFloat(Parameter::MeleeWeaponAttackSpeed, meleeWeaponAttackSpeedMultipler);
            animator.SetInteger(Parameter::Melee, static_cast<int>(attack.MeleeAttackState));
            animator.SetInteger(Parameter::MeleeWeaponType, attack.MeleeWeaponType);
        } else {
            // A smash turns the look IK off for this call. The top of the method turns it on again
            // at the next one.
            useIKLook = false;
            animator.SetBool(Parameter::DoMelee, false);
            animator.SetBool(Parameter::DoSmash, true);
        }
        if (const Ref<TargetManager> targets = TargetManager::Instance())
            targets->HideCrosshair = true;
    }
    // These are written whichever melee branch ran, so a shot or a reload shows up during a melee
    // attack too.
    animator.SetBool(Parameter::RangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetInteger(Parameter::RangedWeaponType, static_cast<int>(attack.RangedWeaponType));
    animator.SetBool(Parameter::RangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
}

// Casts a single ray forward and checks the tag of what it hit. A hit on anything not tagged
// Player or Robot, such as a wall, counts as nothing in front.
bool AnimationController::HasRobotInFront() const
{
    // The ray is raised by the length of the whole offset vector, so an offset of (0, 1.5, 0)
    // lifts it by 1.5. Without a player it starts at the object's own position.
    const float raise = player ? Length(player->NpcShootVectorOffset) : 0;
    const Ref<TargetManager> targets = TargetManager::Instance();
    const LayerMask mask = targets ? targets->ShootingLayerMask : Physics::DefaultLayers();
    const std::optional<RaycastHit> hit =
        Physics::Raycast({Position() + Vector3{0, raise, 0}, GetObject().Forward()}, RobotProbeLength, {mask});
    return hit && (hit->GetObject().HasTag("Player") || hit->GetObject().HasTag("Robot"));
}

// Places a pooled explosion at SmashOffset, measured along the character's own right, up and
// forward axes, so the spot turns with the body. If the pool gives nothing, the smash has no
// blast.
void AnimationController::Smash()
{
    if (!SmashPrefab || !PoolManager::HasInstance())
        return;
    const Object& self = GetObject();
    const Vector3 at =
        Position() + self.Right() * SmashOffset.x + self.Up() * SmashOffset.y + self.Forward() * SmashOffset.z;
    if (const Ref<Explosion> explosion = PoolManager::Instance()->GetFromPool<Explosion>(SmashPrefab, at))
        explosion->Init(player.As<HitEntity>(), {GetObject()});
}

// Sets the vehicle parameters and fires the trigger for getting in or out. An exit also raises
// isGetinOutState and schedules ExitAnimEnd, which gives control back to the player; getting in
// does neither.
void AnimationController::GetInOutVehicle(VehicleInOutType vehicleType, bool isGettingIn, bool force, bool isLeft,
                                          bool jump, bool jumpInAir)
{
    if (!MainAnimator)
        return;
    Animator& animator = *MainAnimator;
    animator.SetInteger(Parameter::VehicleType, static_cast<int>(vehicleType));
    animator.SetBool(Parameter::CharacterLeftFromVehicle, isLeft);
    animator.SetBool(Parameter::JumpOut, jump);
    if (isGettingIn) {
        // An exit asked for while the body was put away (a get-in cut short by a teleport or a change of form) is
        // still pending: it would carry the hero straight out of the door again instead of into the seat.
        animator.ResetTrigger(Parameter::GetOut);
        animator.SetTrigger(Parameter::GetIn);
        animator.SetBool(Parameter::ForceGet, force);
    } else {
        animator.SetTrigger(Parameter::GetOut);
        // A jump out leaves ForceGet as it was. OnGround is cleared only for a jump in the air, so
        // an ordinary exit does not touch it.
        if (!jump)
            animator.SetBool(Parameter::ForceGet, force);
        else if (jumpInAir)
            animator.SetBool(Parameter::OnGround, false);
    }
    const float clip = animator.CurrentState(BaseLayer).clipLength;
    // The wait is a share of the current clip: with a multiplier of 0.5, a clip of 2 seconds gives
    // 1 second. A clip without length falls back to one physics step, so the exit still ends.
    const float delay = clip > 0 ? ExitTimeMultipler * clip : Time::step;
    if (!isGettingIn && animator.GetObject().IsActive()) {
        // The flag has to be up before the delayed call arrives, because ExitAnimEnd returns at
        // once when it is down.
        isGetinOutState = true;
        ExitAnimEndDelay(delay);
    }
}

// Only fires the trigger and sets the vehicle type. Unlike GetInOutVehicle it leaves a pending
// GetOut, the side and ForceGet alone.
void AnimationController::SetGetInTrigger(const Ref<DrivableVehicle>& vehicle)
{
    if (!MainAnimator || !vehicle)
        return;
    MainAnimator->SetTrigger(Parameter::GetIn);
    MainAnimator->SetInteger(Parameter::VehicleType, static_cast<int>(vehicle->GetVehicleType()));
}

// Puts the character straight into the seated state. It shares the flag and the delayed
// ExitAnimEnd with an exit, so the player is enabled again once the delay has passed.
void AnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead)
{
    if (!MainAnimator)
        return;
    MainAnimator->SetInteger(Parameter::VehicleType, static_cast<int>(vehicleType));
    MainAnimator->SetBool(Parameter::ForceGet, force);
    MainAnimator->SetBool(Parameter::DeadInCar, driverDead);
    MainAnimator->SetTrigger(Parameter::StartInCar);
    isGetinOutState = true;
    const float clip = MainAnimator->CurrentState(BaseLayer).clipLength;
    ExitAnimEndDelay(clip > 0 ? ExitTimeMultipler * clip : Time::step);
}

// Disables the player for the length of the exit. When the flag is already up, the call changes
// nothing.
void AnimationController::ExitAnimStart()
{
    if (isGetinOutState)
        return;
    if (player)
        player->SetEnabled(false);
    isGetinOutState = true;
}

// Gives control back after an exit. The flag is lowered last, so a second call for the same exit
// does nothing.
void AnimationController::ExitAnimEnd()
{
    if (!isGetinOutState || !player)
        return;
    player->SetEnabled(true);
    if (player->collider)
        player->collider->SetEnabled(true);
    player->ShowWeapon();
    // A transformer keeps its parent; any other player is moved to the scene root. This comes
    // before ResetRotation, so the rotation is reset under the final parent.
    if (!player->IsTransformer)
        player->GetObject().SetParent({});
    player->ResetRotation();
    isGetinOutState = false;
}

void AnimationController::ExitAnimEndDelay(float delay)
{
    CallAfter(delay, [this] { ExitAnimEnd(); });
}

void AnimationController::NotAnimatedGetInOutVehicle(bool on, Ref<Object> hidedObject)
{
    if (hidedObject)
        hidedObject->SetActive(!on);
}

} // namespace Game
