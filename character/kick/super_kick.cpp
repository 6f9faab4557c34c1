/*
 * Lets the player kick people, ragdolls, vehicles and props. The trigger callbacks choose
 * lastTarget, OnStep refreshes ground contact, distance and cooldown, and OnFrame shows the button
 * and starts a kick once KickConditions holds. The blow comes later through CallAfter, so
 * StrikeTarget works on whatever lastTarget is by then. It tries the kinds of target in a fixed
 * order and the first that fits ends the search. Physical shoves go through Push, and the static
 * isInKickState, shared by all instances, is cleared when the blow is over.
 */
#include "character/kick/super_kick.h"

#include "character/animation/animation_controller.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "city/npc/base_npc.h"
#include "city/npc/controllers/smart_humanoid_controller.h"
#include "city/npc/ragdolls/ragdoll_wake_uper.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/weapons/weapon_types.h"
#include "core/sound/point_sound_manager.h"
#include "core/stashing/pseudo_dynamic_object.h"
#include "platform/input/virtual_input.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/layers.h"
#include "vehicles/car/drivable_car.h"
#include "vehicles/pursuit/dummy_driver.h"
#include "vehicles/transformer/transformer.h"
#include "vehicles/two_wheelers/motorcycle.h"

namespace Game {
namespace {

/// Seconds between two kicks.
constexpr float KickCooldown = 3;
// Damage dealt to a single ragdoll bone, in place of kickDamage.
constexpr float HitOnBone = 1000;

void Sound(Vector3 at, TypeOfSound type)
{
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(at, type);
}

} // namespace

REGISTER_CLASS(SuperKick, Component);

void SuperKick::Describe(TypeInfo<SuperKick>& type)
{
    type.Field("SuperKickButton", &SuperKick::SuperKickButton)
        .Field("TimeOffsetForAnimation", &SuperKick::TimeOffsetForAnimation)
        .Field("kickDamage", &SuperKick::kickDamage)
        .Field("HorizontalPushForce", &SuperKick::HorizontalPushForce)
        .Field("VerticalPushForce", &SuperKick::VerticalPushForce)
        .Field("IgnoreMass", &SuperKick::IgnoreMass)
        .Field("staminaForKick", &SuperKick::staminaForKick)
        .Field("multipliers", &SuperKick::multipliers)
        .Property("KickConditions", &SuperKick::KickConditions)
        .Property("IsInKickState", [](SuperKick&) { return isInKickState; })
        .Property("Target", [](SuperKick& kick) { return kick.lastTarget; })
        .Property("IsAbleToKick", [](SuperKick& kick) { return kick.isAbleToKick; })
        .Property("IsGrounded", [](SuperKick& kick) { return kick.isGrounded; })
        .Property("IsEnoughClose", [](SuperKick& kick) { return kick.isEnoughClose; })
        .Method("Reset", &SuperKick::Reset);
}

void SuperKick::OnStart()
{
    animationController = GetComponentInParent<AnimationController>();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Without a manager the player stays empty, KickConditions is then false and no kick can
    // start.
    player = players ? players->Player : Ref<Player>{};
}

void SuperKick::Reset()
{
    isAbleToKick = false;
    isInKickState = false;
    if (SuperKickButton)
        SuperKickButton->SetActive(false);
}

void SuperKick::OnTriggerStay(Collider& other)
{
    // Its layer meets all but the ground; buildings are not for kicking either.
    static const LayerMask city = LayerMask::Of({"SimpleStaticObject", "ComplexStaticObject", "Terrain", "Water"});
    if (city.Contains(other.GetObject().Layer()) || other.IsTrigger())
        return;
    // The newest contact wins: with several colliders in reach, the target is the one reported
    // last.
    lastTarget = other.GetObject();
    if (!isAbleToKick) {
        isAbleToKick = true;
        hitPosition = other.GetObject().Position();
    }
}

void SuperKick::OnTriggerExit(Collider& other)
{
    // Another collider leaving must not cancel the current target. lastTarget itself is kept, so a
    // kick already started can still land while the target is within MaxKickDistance.
    if (lastTarget.Get() != &other.GetObject())
        return;
    isAbleToKick = false;
    isInKickState = false;
}

bool SuperKick::KickConditions() const
{
    const Ref<Game::Transformer> robot = player ? player->GetComponent<Game::Transformer>() : nullptr;
    const bool transformating = robot && robot->IsTransformating();
    // The cooldown must have dropped below zero; exactly zero still blocks the kick.
    return isAbleToKick && isGrounded && isEnoughStamina && isEnoughClose && player && !player->MoveToCar &&
           player->IsActiveAndEnabled() && kickTimer < 0 && !transformating;
}

void SuperKick::OnStep()
{
    isGrounded = animationController && animationController->AnimOnGround && player && !player->IsSwiming;
    if (lastTarget && player) {
        distance = Distance(lastTarget->Position(), player->Position());
        isEnoughClose = distance <= MaxKickDistance;
        if (!isEnoughClose) {
            // Dropping the target here also makes a kick already under way miss, since Kick checks
            // lastTarget when the delay ends.
            lastTarget = {};
            isAbleToKick = false;
        }
    }
    kickTimer -= Time::step;
}

void SuperKick::OnFrame()
{
    if (SuperKickButton)
        SuperKickButton->SetActive(KickConditions());
    if (VirtualInput::GetButtonDown(SuperKickAxisName) && KickConditions()) {
        // The cooldown starts with the button press and not with the blow, which keeps a second
        // press from starting another kick during the delay.
        kickTimer = KickCooldown;
        isInKickState = true;
        if (animationController && animationController->MainAnimator)
            animationController->MainAnimator->SetTrigger(ParameterId("DoAbility"));
        CallAfter(TimeOffsetForAnimation, [this] { Kick(); });
        StaminaProcessing(true);
    }
    // Runs each frame to refresh isEnoughStamina. After a kick it also corrects the flag, which
    // the spending call worked out before taking the stamina.
    StaminaProcessing(false);
}

void SuperKick::StaminaProcessing(bool spendStamina)
{
    if (!player)
        return;
    CharacterStat& stamina = player->stats.stamina;
    // Having exactly the price is enough: with staminaForKick at 20, a current value of 20 passes
    // and 19.9 does not.
    isEnoughStamina = stamina.Current >= static_cast<float>(staminaForKick);
    if (isEnoughStamina && spendStamina)
        stamina.SetAmount(-static_cast<float>(staminaForKick));
}

void SuperKick::Kick()
{
    // Whatever the target turned out to be, or if it could not be thrown, the kick is over: the get-in button must
    // not wait for something else to clear the flag.
    if (lastTarget && player)
        StrikeTarget();
    isInKickState = false;
}

void SuperKick::StrikeTarget()
{
    Object& target = *lastTarget;
    // The target may have moved since the trigger first saw it, so the hit point is taken afresh.
    hitPosition = target.Position();
    const Vector3 kicker = player->Position();
    const Vector3 forward = player->GetObject().Forward();
    const Ref<HitEntity> entity = target.GetComponent<HitEntity>();
    // The cause of death is marked before the damage is dealt further down, so it is already set
    // if that damage kills.
    if (entity && entity->DeadByDamage(kickDamage))
        entity->KilledByAbillity = Shop::WeaponNameList::SuperKick;

    if (const Ref<Human> human = target.GetComponent<Human>()) {
        currentMultipler = multipliers.human;
        Ref<Object> ragdoll;
        // The swap to a ragdoll comes before the damage and hands back the new object in ragdoll,
        // which is what gets pushed. Someone the kick would kill is not allowed to wake up again.
        // If no ragdoll comes back, the damage and sound still follow and just the push is left
        // out.
        human->ReplaceOnRagdoll(!human->DeadByDamage(kickDamage), ragdoll, false);
        human->OnHit(DamageType::MeleeHit, player, kickDamage, hitPosition, forward, 0);
        if (const Ref<RigidBody> body = ragdoll ? ragdoll->GetComponentInChildren<RigidBody>() : Ref<RigidBody>{})
            Push(*body, multipliers.human);
        Sound(kicker, TypeOfSound::KickHumen);
        return;
    }
    if (const Ref<BodyPartDamageReciever> part = target.GetComponent<BodyPartDamageReciever>()) {
        // A body part passes the kick on to the person it belongs to. If it reroutes to some other
        // kind of entity, the search goes on with the cases below.
        if (const Ref<HumanoidStatusNPC> npc = part->RerouteEntity.As<HumanoidStatusNPC>()) {
            KickPerson(*npc);
            return;
        }
    }
    if (const Ref<RigidBody> own = target.GetComponent<RigidBody>()) {
        if (const Ref<RagdollDamageReciever> bone = target.GetComponent<RagdollDamageReciever>()) {
            if (const Ref<RagdollWakeUper> wakeUper = target.Root().GetComponentInChildren<RagdollWakeUper>();
                wakeUper && wakeUper->CurrentState != RagdollState::Ragdolled)
                wakeUper->SetRagdollWakeUpStatus(false);
            // A ragdoll bone takes damage and gets no push, so this branch clears the kick flag
            // itself instead of leaving it to Push.
            bone->OnHit(DamageType::MeleeHit, player, HitOnBone, hitPosition, forward, 0);
            Sound(kicker, TypeOfSound::KickHumen);
            isInKickState = false;
            return;
        }
        Ref<RigidBody> pushed = own;
        // Climbs from the target through its parents to a "hips" object with a rigid body, so that
        // a kicked limb moves the whole ragdoll from its centre. If there is none, the target's
        // own body is pushed, still with the ragdoll multiplier.
        for (Ref<Object> at = target; at; at = at->Parent()) {
            const Ref<RigidBody> body = at->GetComponent<RigidBody>();
            if (body && at->Name() == "hips") {
                if (const Ref<RagdollWakeUper> wakeUper = at->GetComponentInChildren<RagdollWakeUper>())
                    wakeUper->DeInitRagdoll(true, true, false);
                Sound(kicker, TypeOfSound::KickHumen);
                pushed = body;
                break;
            }
        }
        Push(*pushed, multipliers.ragdoll);
        return;
    }
    // Reached when the target has no rigid body of its own, as with a collider under a vehicle.
    // The search starts at the parent, and a target without a parent skips this case.
    if (const Ref<RigidBody> parentBody =
            target.Parent() ? target.Parent()->GetComponentInParent<RigidBody>() : Ref<RigidBody>{}) {
        Object& holder = parentBody->GetObject();
        if (const Ref<DrivableCar> car = holder.GetComponent<DrivableCar>()) {
            // Brakes are released first, since held wheels would work against the push.
            for (const Ref<WheelCollider>& wheel : car->wheels)
                if (wheel)
                    wheel->brakeTorque = 0;
            Sound(kicker, TypeOfSound::KickCar);
            currentMultipler = multipliers.car;
        }
        if (const Ref<DrivableMotorcycle> bike = holder.GetComponent<DrivableMotorcycle>()) {
            if (bike->DummyDriver && bike->DummyDriver->HaveDriver()) {
                // The rotation locks come off before the rider is dropped, so that the motorcycle
                // is free to tip over when pushed.
                parentBody->FreezeRotation(FrozenAxes::None);
                bike->DummyDriver->DropRagdoll(player, holder.Up(), false, false, 0);
            }
            currentMultipler = multipliers.motorcycle;
        }
        Sound(kicker, TypeOfSound::KickCar);
        Push(*parentBody, currentMultipler);
        return;
    }
    if (const Ref<PseudoDynamicObject> prop = target.GetComponent<PseudoDynamicObject>()) {
        // The prop has to be made dynamic before its body is asked for; if there is still no body,
        // just the sound is played.
        prop->ReplaceOnDynamic();
        if (prop->Body())
            Push(*prop->Body(), multipliers.PDO);
        Sound(kicker, TypeOfSound::KickObj);
    }
}

// Kicks a pedestrian found through one of his body parts. He is first given the smart controller
// with the player as its target, then turned into a ragdoll if he can be, and damaged last. It
// relies on StrikeTarget having set hitPosition and checked the player.
void SuperKick::KickPerson(HumanoidStatusNPC& npc)
{
    const Vector3 forward = player->GetObject().Forward();
    if (const Ref<BaseNPC> body = npc.BaseNPC) {
        Ref<BaseControllerNPC> controller;
        body->ChangeController(BaseNPC::NPCControllerType::Smart, controller);
        if (const Ref<SmartHumanoidController> smart = controller.As<SmartHumanoidController>()) {
            smart->AddTarget(player, false);
            smart->InitBackToDummyLogic();
        }
    }
    if (npc.DeadByDamage(kickDamage))
        npc.KilledByAbillity = Shop::WeaponNameList::Ability;
    if (npc.Ragdollable) {
        Ref<Object> ragdoll;
        // Passes the health that will be left after the kick, as the damage is not dealt yet: 100
        // health and a kick of 150 give -50.
        npc.ReplaceOnRagdoll(npc.Health.Current - kickDamage, ragdoll);
        // The push needs a rigid body on the hips at this exact path; without one the person is
        // still damaged, just not thrown.
        if (const Ref<Object> hips = ragdoll ? ragdoll->Find("metarig/hips") : Ref<Object>{})
            if (const Ref<RigidBody> body = hips->GetComponent<RigidBody>())
                Push(*body, multipliers.human);
    }
    npc.OnHit(DamageType::MeleeHit, player, kickDamage, hitPosition, forward, 0);
    Sound(player->Position(), TypeOfSound::KickHumen);
    isInKickState = false;
}

// Shoves a body along the player's forward and up directions. With forces of 100 and 50 and a
// multiplier of 2, that is 200 forward and 100 up. It needs a valid player, which Kick has
// checked.
void SuperKick::Push(RigidBody& body, float multiplier)
{
    const Object& kicker = player->GetObject();
    const Vector3 force = kicker.Forward() * HorizontalPushForce + kicker.Up() * VerticalPushForce;
    body.WakeUp();
    // Scaling by the mass cancels it out, so heavy and light bodies gain the same speed; otherwise
    // heavier ones move less.
    const float mass = IgnoreMass ? body.Mass() : 1;
    // The force acts one unit above the player's position and not at the body's centre, so it can
    // also set the body turning.
    body.AddForceAtPosition(force * mass * multiplier, kicker.Position() + Vector3{0, 1, 0});
    body.AddTorque(-kicker.Up());
    isInKickState = false;
}

} // namespace Game
