/*
 * Carries a fallen body from lying under physics, through a blend into a get-up clip, to handing
 * its place, heading and health back to the character it stands for. Damage flows from the bone
 * receivers to the body's status, then to the wake-uper and the character. The status polls the
 * speed of those bones and asks the wake-uper to rise once they are slow enough. Both getting up
 * and the death of an NPC end in `DeInitRagdoll`, which works once per `Init`. A drowned NPC gets
 * a floating component on its hips as well.
 */
#include "city/npc/ragdolls/ragdoll_wake_uper.h"

#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "character/animation/animation_controller.h"
#include "character/human/human.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "city/entities/entity_manager.h"
#include "city/factions/faction.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/weapons/weapon_types.h"
#include "core/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_graph.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"

namespace Game {

REGISTER_CLASS(RagdollWakeUper, Component);
REGISTER_CLASS(RagdollStatus, HitEntity);
REGISTER_CLASS(RagdollDamageReciever, HitEntity);
REGISTER_CLASS(RagdollDrowning, Component);
REGISTER_CLASS(RagdollMark, Component);

namespace {

// Bool parameters that the get-up graph is driven by: one is set when the body starts to rise, and
// both are cleared when the blend ends, so the next fall chooses afresh.
constexpr std::string_view GetUpFromBack = "GetUpFromBack";
constexpr std::string_view GetUpFromChest = "GetUpFromChest";

// Keeps only the heading, so that a lying and an upright body can be compared by the direction
// they point in.
Vector3 Flat(Vector3 vector)
{
    return Normalized(Vector3(vector.x, 0, vector.z));
}

} // namespace

void RagdollWakeUper::Describe(TypeInfo<RagdollWakeUper>& type)
{
    type.Field("BlendTime", &RagdollWakeUper::BlendTime)
        .Field("RayLayerMask", &RagdollWakeUper::RayLayerMask)
        .Field("WakeUpAnimController", &RagdollWakeUper::WakeUpAnimController)
        .Field("WakeUpFromChestAnimLength", &RagdollWakeUper::WakeUpFromChestAnimLength)
        .Field("WakeUpFromBackAnimationLength", &RagdollWakeUper::WakeUpFromBackAnimationLength)
        .Property("CurrentState", &RagdollWakeUper::CurrentState);
}

void RagdollWakeUper::OnCreate()
{
    BigDynamicLayerNumber = Layers::Number("BigDynamic");
}

// Finds a bone among the parts gathered by `Init`, so it returns null before that, for an unknown
// name and for an object tagged "Untweakable". With equal names the one met first in the hierarchy
// wins.
Ref<Object> RagdollWakeUper::Bone(std::string_view name) const
{
    if (!rootTransform)
        return nullptr;
    for (const BodyPart& part : bodyParts) {
        if (part.Transform && part.Transform->Name() == name)
            return part.Transform;
    }
    return nullptr;
}

void RagdollWakeUper::Init(Ref<Object> rootObject, float maxHp, float currentHp, const Game::Defence& newDefence,
                           Game::Faction newFaction)
{
    anim = GetComponentInParent<Animator>();
    if (anim) {
        // The animator receives its get-up graph now but stays disabled, so it does not pose the
        // bones while physics moves them.
        if (WakeUpAnimController)
            anim->SetGraph(WakeUpAnimController);
        anim->Rebind();
        anim->SetEnabled(false);
        rootTransform = anim->GetObject();
    } else {
        // Without an animator the topmost ancestor stands in for the ragdoll's root.
        rootTransform = GetObject().Parent();
        while (rootTransform && rootTransform->Parent())
            rootTransform = rootTransform->Parent();
    }
    mainObject = rootObject;
    mainHitEntity = rootObject ? rootObject->GetComponent<HitEntity>() : nullptr;
    mainHuman = mainHitEntity.As<Human>();
    humanoidNPC = mainHitEntity.As<HumanoidStatusNPC>();
    // A character that is neither kind gets zero, and `DeInitRagdoll` then schedules no removal
    // for its dead body.
    ragDollDestroyTime = mainHuman ? mainHuman->DestroyTime : humanoidNPC ? humanoidNPC->RagdollDestroyTime : 0;
    CurrentState = RagdollState::Ragdolled;
    rdStatus = GetComponent<RagdollStatus>();
    knockdownTime = Time::Now();
    bodyParts.clear();
    if (rootTransform) {
        // The lambda takes itself as an argument because it has no name to recurse by. A tagged
        // object is left out, but its children are still visited. Parents come before their
        // children, an order the blend in `OnLateFrame` depends on.
        const auto gather = [this](const auto& self, const Ref<Object>& object) -> void {
            if (!object->HasTag("Untweakable"))
                bodyParts.push_back({object, object->Position(), object->Rotation()});
            for (const Ref<Object>& child : object->Children())
                self(self, child);
        };
        gather(gather, rootTransform);
    }
    if (rdStatus) {
        // The status must be initialised before its check begins: `Init` fills the list of bones
        // whose speed is measured, and an empty list would count as a body at rest.
        rdStatus->Init(maxHp, currentHp, newDefence, rootTransform, newFaction);
        rdStatus->CheckWakeUpAbility();
    }
}

// The amount is damage, hence the minus sign. For any other character the hit instead knocks a
// body that is already getting up back down; in the other states that request changes nothing.
void RagdollWakeUper::OnHealthChange(float amount)
{
    if (mainHuman)
        mainHuman->Health.Change(-amount);
    else
        SetRagdollWakeUpStatus(false);
}

// Only two moves are accepted: from `Animated` back to `Ragdolled`, and from `Ragdolled` to
// `BlendToAnim`. Any other request is ignored, so repeated calls do not restart a blend.
void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp)
{
    if (!wakeUp) {
        if (CurrentState != RagdollState::Animated)
            return;
        // This cancels the pending `ReplaceAfterGetUp`; otherwise the character would take over
        // while its body lies on the ground again.
        StopAllRoutines();
        if (rdStatus)
            rdStatus->CheckWakeUpAbility();
        if (anim)
            anim->SetEnabled(false);
        CurrentState = RagdollState::Ragdolled;
        return;
    }
    if (CurrentState != RagdollState::Ragdolled)
        return;
    // The blend in `OnLateFrame` is timed from this moment.
    rdEndTime = Time::Now();
    if (anim)
        anim->SetEnabled(true);
    CurrentState = RagdollState::BlendToAnim;
    // The lying pose is kept in world space, because the animator is about to overwrite the bones
    // and the blend needs a pose to start from.
    for (BodyPart& part : bodyParts) {
        if (part.Transform) {
            part.StoredRotation = part.Transform->Rotation();
            part.StoredPosition = part.Transform->Position();
        }
    }
    const Ref<Object> toeLeft = Bone("toe.L");
    const Ref<Object> toeRight = Bone("toe.R");
    const Ref<Object> head = Bone("head");
    const Ref<Object> hips = Bone("hips");
    if (toeLeft && toeRight)
        rdFeetPosition = (toeLeft->Position() + toeRight->Position()) * 0.5f;
    if (head)
        rdHeadPosition = head->Position();
    if (hips)
        rdHipPosition = hips->Position();
    // The hips face out of the belly: up when lying on the back.
    const bool onBack = hips && hips->Forward().y > 0;
    if (anim)
        anim->SetBool(onBack ? GetUpFromBack : GetUpFromChest, true);
    // The wait starts only after the blend. With the default values the character returns about
    // 0.05 + 0.5 + 1.8 = 2.35 seconds after the body began to rise.
    currentReplaceTime = onBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    knockdownTime = Time::Now();
}

// Helps a human whose body has not come to rest for more than ten seconds; other characters are
// left alone. The status calls it at each failed check, about once a second, so the pushes and the
// damage repeat until the body is still.
void RagdollWakeUper::TryWakeup()
{
    if (!mainHuman || Time::Now() - knockdownTime <= ForceWakeupTime)
        return;
    const int bigDynamic = BigDynamicLayerNumber;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Position(), PushRigidbodiesRadius, LayerMask::OfLayer(bigDynamic))) {
        if (const Ref<RigidBody> body = collider->GetComponentInParent<RigidBody>())
            body->AddExplosionForce(PushForce, Position(), PushRigidbodiesRadius);
    }
    if (rdStatus)
        rdStatus->OnHit(DamageType::Instant, nullptr, PeriodicDamage, {}, {}, 0);
    if (Time::Now() - resistTime > ResistTimeout) {
        for (const BodyPart& part : bodyParts) {
            // Each pass halves the remaining turn towards the unrotated local pose: a joint bent
            // by 80 degrees goes to 40, then to 20. Passes are more than three seconds apart.
            if (part.Transform && part.Transform->GetComponent<RigidBody>())
                part.Transform->SetLocalRotation(Slerp(part.Transform->LocalRotation(), noRotation, 0.5f));
        }
        resistTime = Time::Now();
    }
}

// Works for humanoid NPCs only. A body that is getting up falls back first; one already floating
// keeps its component and just takes the new water height.
void RagdollWakeUper::Drowning(float waterDepth)
{
    if (!humanoidNPC)
        return;
    SetRagdollWakeUpStatus(false);
    const Ref<Object> hips = Bone("hips");
    if (!hips)
        return;
    Ref<RagdollDrowning> drowning = hips->GetComponent<RagdollDrowning>();
    if (!drowning) {
        drowning = hips->AddComponent<RagdollDrowning>();
        // The floating component was added to a pooled body, so it is removed before the pool
        // takes the object back. The callback keeps its own reference and checks it, as the
        // component may be gone by then.
        if (PoolManager::HasInstance())
            PoolManager::Instance()->AddBeforeReturnEvent(GetObject(), this, [drowning] {
                if (drowning)
                    Destroy(*drowning);
            });
    }
    drowning->Init(hips, waterDepth);
}

// Mixes the pose the animator gives the bones with the stored lying one, then finishes the get-up
// when the stored pose has no share left.
void RagdollWakeUper::OnLateFrame()
{
    if (CurrentState != RagdollState::BlendToAnim || !rootTransform)
        return;
    const Ref<Object> hips = Bone("hips");
    // During the first 0.05 seconds the root is moved and turned so that the clip plays where the
    // body lay: animated hips over the stored hips, feet on the ground, head pointing the same
    // way.
    if (Time::Now() <= rdEndTime + getUpTransTime && hips) {
        const Vector3 shift = rdHipPosition - hips->Position();
        Vector3 root = rootTransform->Position() + Vector3(shift.x, 0, shift.z);
        // The ray starts one unit above the height the root would have after the full shift. With
        // the root at 0, animated hips at 1 and stored hips at 0.2, the shift is -0.8 and the ray
        // starts at 0.2.
        const Vector3 from(root.x, rootTransform->Position().y + shift.y + 1, root.z);
        // With nothing under the hips the body keeps its height, rather than falling out of the world.
        float height = rootTransform->Position().y;
        float highest = -infinity;
        for (const RaycastHit& hit : Physics::RaycastAll({from, {0, -1, 0}}, infinity, RayLayerMask)) {
            // The body's own colliders are skipped, or it would be set down on top of itself. The
            // highest remaining hit is the surface to stand on.
            if (!hit.GetObject().IsWithin(*rootTransform) && hit.point.y > highest)
                highest = hit.point.y;
        }
        if (highest > -infinity)
            height = highest;
        root.y = height;
        rootTransform->SetPosition(root);
        const Ref<Object> head = Bone("head");
        const Ref<Object> footLeft = Bone("foot.L");
        const Ref<Object> footRight = Bone("foot.R");
        if (head && footLeft && footRight) {
            const Vector3 current = Flat(head->Position() - (footLeft->Position() + footRight->Position()) * 0.5f);
            const Vector3 stored = Flat(rdHeadPosition - rdFeetPosition);
            rootTransform->SetRotation(rootTransform->Rotation() * FromToRotation(current, stored));
        }
    }
    // The share of the stored pose. With a `BlendTime` of 0.5 it stays 1 until 0.05 seconds, is
    // 0.5 at 0.3 seconds and reaches 0 at 0.55 seconds.
    const float amount = Clamp01(1 - (Time::Now() - rdEndTime - getUpTransTime) / BlendTime);
    for (const BodyPart& part : bodyParts) {
        // The root has just been placed by the alignment above, and its stored pose would undo
        // that.
        if (!part.Transform || part.Transform == rootTransform)
            continue;
        // Only the hips are moved; the other bones follow their parents and are merely turned,
        // which keeps the limbs at their length.
        if (part.Transform == hips)
            part.Transform->SetPosition(Lerp(part.Transform->Position(), part.StoredPosition, amount));
        part.Transform->SetRotation(Slerp(part.Transform->Rotation(), part.StoredRotation, amount));
    }
    if (amount > 0)
        return;
    // Only the turn about the vertical axis is kept, so the character that takes over this
    // rotation stands upright.
    rootTransform->SetRotation(Euler(0, ToEuler(rootTransform->Rotation()).y, 0));
    if (anim) {
        anim->SetBool(GetUpFromBack, false);
        anim->SetBool(GetUpFromChest, false);
    }
    CurrentState = RagdollState::Animated;
    StartRoutine(ReplaceAfterGetUp());
}

Routine RagdollWakeUper::ReplaceAfterGetUp()
{
    co_await Seconds(currentReplaceTime);
    DeInitRagdoll(false, true, false);
}

// Ends the ragdoll and puts the character in its place. `callOnDieEvent` matters only for a dead
// character, and `instantly` only for the choice of position. Without a `mainObject` the call does
// nothing, which makes a second call harmless.
void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly)
{
    if (!mainObject)
        return;
    const Ref<Object> hips = Bone("hips");
    Object& source = *mainObject;
    // A body that has not finished getting up has its true place at the hips, as the root does not
    // follow them while it lies. After a get-up the root itself has been set on the ground.
    if ((mainObjectDead || instantly) && hips)
        source.SetPosition(hips->Position());
    else if (rootTransform)
        source.SetPosition(rootTransform->Position());
    if (rootTransform)
        source.SetRotation(rootTransform->Rotation());
    if (anim) {
        anim->SetEnabled(false);
        if (PoolManager::HasInstance() && rootTransform) {
            // The callback holds the animator itself, because a dead body's root may stay out for
            // its whole destroy time while this component returns to the pool at once.
            const Ref<Animator> animator = anim;
            PoolManager::Instance()->AddBeforeReturnEvent(rootTransform, this, [animator] {
                if (animator)
                    animator->SetGraph(nullptr);
            });
        }
    }
    if (rdStatus)
        rdStatus->DeInit();
    const Ref<Object> root = rootTransform;
    if (mainObjectDead) {
        if (callOnDieEvent && mainHitEntity)
            mainHitEntity->OnDieEventCaller();
        // A human only gets a deadline to act on, while another character's ragdoll is handed to
        // the pool with the delay.
        if (ragDollDestroyTime > 0) {
            if (mainHuman)
                mainHuman->DestroyRagdollTime = Time::Now() + ragDollDestroyTime;
            else if (PoolManager::HasInstance() && root)
                PoolManager::Instance()->ReturnToPoolWithDelay(root, ragDollDestroyTime);
        }
    } else {
        // Damage taken while lying carries over to the character. `DeInit` of the status leaves
        // its health untouched, so the value can still be read here.
        if (mainHitEntity && rdStatus)
            mainHitEntity->Health.Current = rdStatus->Health.Current;
        if (mainHuman) {
            mainHuman->ClearCurrentRagdoll();
            ReturnPlayerOnFeet(*mainHuman);
            mainHuman->CheckReloadOnWakeUp();
        } else if (PoolManager::HasInstance() && root) {
            PoolManager::Instance()->ReturnToPool(root);
        }
        // The character is activated only after its position, rotation and health have been set.
        source.SetActive(true);
    }
    // From here on further calls return at the top, until the next `Init`.
    mainObject = nullptr;
    if (const Ref<Object> parent = GetObject().Parent())
        SetupRagdollMark(*parent);
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(GetObject());
}

void RagdollWakeUper::ReturnPlayerOnFeet(Human& human)
{
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
        if (cameras->GetCurrentCameraMode() != cameras->ActivateModeOnStart)
            cameras->ResetCameraMode();
        cameras->SetCameraTarget(human.GetObject());
        // The mode is asked for again, since the reset above may have switched to another one.
        if (const Ref<CameraMode> mode = cameras->GetCurrentCameraMode())
            mode->SetCameraConfigMode("Default");
    }
    if (Player* const player = dynamic_cast<Player*>(&human)) {
        player->ResetRotation();
        player->SetEnabled(true);
    }
    if (const Ref<AnimationController> controller = human.GetComponent<AnimationController>())
        controller->ResetCollisionNormal();
}

void RagdollWakeUper::PlaceEntityToRagdollPlace()
{
    if (const Ref<Object> hips = Bone("hips"); hips && mainHitEntity)
        mainHitEntity->GetObject().SetPosition(hips->Position());
}

void RagdollWakeUper::SetupRagdollMark(Object& object)
{
    if (!object.GetComponent<RagdollMark>())
        object.AddComponent<RagdollMark>();
}

// RagdollStatus

void RagdollStatus::Describe(TypeInfo<RagdollStatus>& type)
{
    type.Field("BoneSource", &RagdollStatus::BoneSource).Field("WaterSensor", &RagdollStatus::WaterSensor);
}

void RagdollStatus::Init(float maxHp, float currentHp, const Game::Defence& newDefence, Ref<Object> rootObject,
                         Game::Faction newFaction)
{
    mainRootObject = rootObject;
    EntityManager::Instance().RegisterLivingRagdoll(this);
    wakeUper = GetComponent<RagdollWakeUper>();
    Health.Max = maxHp;
    Health.Current = currentHp;
    Defence = newDefence;
    Faction = newFaction;
    Dead = false;
    KilledByAbillity = Shop::WeaponNameList::None;
    // `IsPlayer` relies on the wake-uper having found its human already, so this must run after
    // that part of its `Init`. A player counts as still at up to 0.3, an NPC only at up to 0.1.
    canNotWakeUpSpeed = wakeUper && wakeUper->IsPlayer() ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;
    if (rigidbodies.empty() && mainRootObject)
        rigidbodies = mainRootObject->GetComponentsInChildren<RigidBody>();
    if (const Ref<CharacterWaterSensor> drowning = WaterSensor.As<CharacterWaterSensor>())
        drowning->Init(this);
    else if (WaterSensor)
        WaterSensor->Init();
    for (const Ref<RigidBody>& body : rigidbodies) {
        Object& bone = body->GetObject();
        // Bodies outside the list get no receiver, but they stay in `rigidbodies` and are still
        // pushed by `ApplyForce`.
        if (std::ranges::find(SourcedBonesNames, bone.Name()) == std::end(SourcedBonesNames))
            continue;
        Ref<RagdollDamageReciever> reciever = bone.GetComponent<RagdollDamageReciever>();
        if (!reciever)
            reciever = bone.AddComponent<RagdollDamageReciever>();
        damageRecievers.push_back(reciever);
        reciever->RdStatus = this;
        reciever->Faction = newFaction;
        reciever->NpcShootVectorOffset = {};
        reciever->rootParent = mainRootObject;
        reciever->rigidBody = body;
        reciever->DamageMultiplier = bone.Name() == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
        if (bone.Name() == ChestName && BoneSource && PoolManager::HasInstance()) {
            // The sensor is borrowed from the pool; the receiver's `DeInit` gives it back.
            const Ref<Object> sensor = PoolManager::Instance()->GetFromPool(BoneSource);
            if (!sensor)
                break;
            sensor->SetParent(bone, Keep::LocalPose);
            sensor->SetLocalPosition({});
            sensor->SetLocalRotation(noRotation);
            reciever->RecieverSensor = sensor;
        }
    }
}

void RagdollStatus::CheckWakeUpAbility()
{
    if (GetObject().IsActive())
        wakeUpCheck = StartRoutine(WakeUpCheck());
}

// Waits a second, then looks once a second until every receiver is slow enough, and ends after
// asking for the get-up. A single bone is enough to hold the body down: a shin at 0.2 delays an
// NPC but not a player. `CheckWakeUpAbility` starts it again after a new fall.
Routine RagdollStatus::WakeUpCheck()
{
    co_await Seconds(BeginCheckWakeUpAbilityTime);
    for (;;) {
        const bool still = std::ranges::all_of(damageRecievers, [this](const Ref<RagdollDamageReciever>& reciever) {
            // A receiver that is gone counts as still, so it cannot keep the body down for good.
            return !reciever || reciever->Magnitude() <= canNotWakeUpSpeed;
        });
        if (still) {
            if (wakeUper)
                wakeUper->SetRagdollWakeUpStatus(true);
            co_return;
        }
        if (wakeUper)
            wakeUper->TryWakeup();
        co_await Seconds(CheckWakeUpAbilityPeriod);
    }
}

void RagdollStatus::ApplyForce(const Ref<RigidBody>& appliedBodyPart, Vector3 force)
{
    for (const Ref<RigidBody>& body : rigidbodies) {
        // The whole body is pushed so that it moves together, the struck part half as much again.
        // A velocity change ignores mass, so light and heavy bones gain the same speed.
        if (body)
            body->AddForce(body == appliedBodyPart ? force * ToSpecificBodyForceCounter : force,
                           ForceMode::VelocityChange);
    }
}

void RagdollStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
                          float defenceReduction)
{
    const Ref<HitEntity> origin = wakeUper ? wakeUper->OriginHitEntity() : nullptr;
    // Passed on before the damage is applied, so the character already knows the cause should this
    // hit kill it.
    if (origin)
        origin->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (wakeUper)
        wakeUper->OnHealthChange(damage);
}

// Passes the death on to the character with the last attacker. An NPC's ragdoll is then wound up
// with its die event; a player's is not ended here.
void RagdollStatus::OnDie()
{
    Dead = true;
    const Ref<HitEntity> origin = wakeUper ? wakeUper->OriginHitEntity() : nullptr;
    if (origin) {
        origin->KilledByAbillity = KilledByAbillity;
        origin->Die(LastHitOwner);
    }
    if (wakeUper && !wakeUper->IsPlayer())
        wakeUper->DeInitRagdoll(true, true, false);
}

void RagdollStatus::Drowning(float waterDepth, float /*counter*/)
{
    // The sensor drowns a body some way under the surface; the body itself floats up to it.
    if (wakeUper)
        wakeUper->Drowning(WaterSensor && WaterSensor->InWater() ? WaterSensor->CurrWaterSurfaceHeight() : waterDepth);
    // A dead body still has its floating height updated above, but it does not die a second time.
    if (Dead)
        return;
    OnDie();
    if (mainRootObject) {
        // The bodies are collected anew because `OnDie` may have run `DeInit`, which empties
        // `rigidbodies`.
        for (const Ref<RigidBody>& body : mainRootObject->GetComponentsInChildren<RigidBody>())
            body->SetVelocity({});
    }
}

void RagdollStatus::DeInit()
{
    for (const Ref<RagdollDamageReciever>& reciever : damageRecievers) {
        if (!reciever)
            continue;
        reciever->DeInit();
        Destroy(*reciever);
    }
    damageRecievers.clear();
    // `Init` collects bodies only into an empty list, so leaving the old ones would tie the next
    // ragdoll to this one's bones.
    rigidbodies.clear();
    // A check still running would find no receivers, take the body for still and ask it to get up.
    if (wakeUpCheck.IsRunning())
        wakeUpCheck.Stop();
    EntityManager::Instance().UnregisterRagdoll(this);
}

// RagdollDamageReciever

void RagdollDamageReciever::Describe(TypeInfo<RagdollDamageReciever>& type)
{
    type.Field("DamageMultiplier", &RagdollDamageReciever::DamageMultiplier);
}

float RagdollDamageReciever::Magnitude() const
{
    return rigidBody ? Length(rigidBody->Velocity()) : 0;
}

void RagdollDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos,
                                  Vector3 hitVector, float defenceReduction)
{
    if (!RdStatus)
        return;
    // The status gets the multiplied damage, so 10 on the head counts as 50, while the push below
    // is reckoned from the unmultiplied value.
    RdStatus->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    // The push is capped at 15 / 20 = 0.75: damage of 40 gives 0.75 to each body and 1.125 to the
    // struck one, while damage of 10 gives 0.5 and 0.75.
    if (rigidBody && RdStatus)
        RdStatus->ApplyForce(rigidBody,
                             Normalized(hitVector) * std::min(damage, MaxVelocityCounter) / AppliedForceReducer);
    SpecifficEffect(hitPos);
}

void RagdollDamageReciever::OnCollisionEnter(const Collision& collision)
{
    if (!RdStatus || collision.contacts.empty())
        return;
    // The layer numbers are shared by all receivers and looked up at the first collision that gets
    // this far; -1 means not yet known.
    if (terrainLayer < 0) {
        terrainLayer = Layers::Number("Terrain");
        simpleStaticLayer = Layers::Number("SimpleStaticObject");
        complexStaticLayer = Layers::Number("ComplexStaticObject");
        waterLayer = Layers::Number("Water");
    }
    Object& other = collision.OtherObject();
    // Limbs of the same ragdoll knocking together do no damage.
    if (rootParent && other.IsWithin(*rootParent))
        return;
    const int layer = collision.collider->GetObject().Layer();
    const bool scenery = layer == terrainLayer || layer == simpleStaticLayer || layer == complexStaticLayer;
    const Ref<RagdollWakeUper> wakeUper = RdStatus->WakeUper();
    // Ground and buildings hurt only a body that lies or falls freely; while it gets up, touching
    // them is part of the clip.
    if (scenery && (!wakeUper || wakeUper->CurrentState != RagdollState::Ragdolled))
        return;
    const float impact = collision.ImpactSpeed();
    // An impact of -8 passes and does 8 damage, one of 5 is ignored. The knock goes straight to
    // the status, so the bone's multiplier does not apply to it.
    if (std::abs(impact) < OnCollisionKnockingTreshold)
        return;
    if (Faction == Game::Faction::Player && layer == 13)
        return;
    // The threshold goes by size, and so does the damage: a knock never heals.
    RdStatus->OnHit(DamageType::Collision, nullptr, std::abs(impact), collision.contacts.front().point,
                    Normalized(collision.contacts.front().normal), 0);
}

void RagdollDamageReciever::DeInit()
{
    if (RecieverSensor && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(RecieverSensor);
    RecieverSensor = nullptr;
}

// RagdollDrowning

void RagdollDrowning::Describe(TypeInfo<RagdollDrowning>&) {}

// Can be called again for a new water height. The hips are stopped each time so the speed of the
// fall is not carried into the floating; hips without a rigid body leave `OnStep` idle.
void RagdollDrowning::Init(Ref<Object> hipsTransform, float hight)
{
    isInit = true;
    waterHight = hight;
    hips = hipsTransform ? hipsTransform->GetComponent<RigidBody>() : nullptr;
    if (hips)
        hips->SetVelocity({});
}

void RagdollDrowning::OnStep()
{
    if (!isInit || !hips)
        return;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && players->OnPlayerSignline(GetObject())) {
        Object& body = hips->GetObject();
        // The lift grows with the depth: hips 0.5 under the surface get 550 upwards, and hips
        // above it are pulled down.
        hips->AddForce(Vector3(0, 1, 0) * FloatingForce * (waterHight - body.Position().y));
        const Vector3 velocity = hips->Velocity();
        // Sideways drift is held within 0.5 either way, while the vertical speed is left to the
        // lift.
        hips->SetVelocity({std::clamp(velocity.x, -ClampVelocity, ClampVelocity), velocity.y,
                           std::clamp(velocity.z, -ClampVelocity, ClampVelocity)});
        const Vector3 spin = hips->AngularVelocity();
        hips->SetAngularVelocity({spin.x, 0, spin.z});
        Vector3 position = body.Position();
        // Closes a part of the gap equal to the step's time: a gap of 0.5 at 0.02 seconds moves
        // the body by 0.01. The clamp keeps a very long step from overshooting the surface.
        position.y += (waterHight - position.y) * std::clamp(Time::Delta(), 0.0f, 1.0f);
        body.SetPosition(position);
    } else if (PoolManager::HasInstance()) {
        // A body the player no longer sees is not kept afloat but given back to the pool.
        PoolManager::Instance()->ReturnToPool(GetObject());
    }
}

} // namespace Game
