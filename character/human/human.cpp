/*
 * Gives a hit entity a human body: weapons to attack with, step and swimming sounds, and a ragdoll
 * that takes its place when it falls. Death runs from OnHit through OnDie, which drops loot, swaps
 * in the ragdoll and returns the character to its pool. A hard collision or too much speed uses
 * the same swap with canWakeUp set, and then a wake-up object gets what it needs to know of the
 * character. The swap reads LastDamage, LastHitVector and LastDamageType, so a hit has to be
 * recorded before it. ClearCurrentRagdoll ends the ragdoll's use and must run before another can
 * be fetched.
 */
#include "character/human/human.h"

#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "character/animation/animation_controller.h"
#include "character/managers/player_die_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "city/entities/entity_manager.h"
#include "city/npc/ragdolls/ragdoll_wake_uper.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/pools/pool_manager.h"
#include "navigation/pickups/pick_up_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/layers.h"
#include "vehicles/transformer/transformer.h"
#include "vehicles/vehicle_status.h"

namespace Game {
namespace {

// Swim compares the held weapon's object name with this to tell whether the fists are already out.
constexpr std::string_view FistsName = "Fists";

} // namespace

REGISTER_CLASS(Human, HitEntity);

void AttackState::Describe(TypeInfo<AttackState>& type)
{
    type.Field("MeleeAttackState", &AttackState::MeleeAttackState)
        .Field("RangedAttackState", &AttackState::RangedAttackState)
        .Field("MeleeWeaponType", &AttackState::MeleeWeaponType)
        .Field("Aim", &AttackState::Aim)
        .Field("CanAttack", &AttackState::CanAttack);
}

// Writing the two invulnerability properties counts rather than assigns, so two writes of true
// take two writes of false to undo. The bound Drowning passes the character's own height, which
// Human::Drowning ignores.
void Human::Describe(TypeInfo<Human>& type)
{
    type.Field("AudioSource", &Human::AudioSource)
        .Field("footsteps", &Human::footsteps)
        .Field("SwimSplashes", &Human::SwimSplashes)
        .Field("SwimOffset", &Human::SwimOffset)
        .Field("SwimLerpMult", &Human::SwimLerpMult)
        .Field("DamagePerDrow", &Human::DamagePerDrow)
        .Field("WaterEffect", &Human::WaterEffect)
        .Field("Ragdoll", &Human::Ragdoll)
        .Field("RagdollWakeUper", &Human::RagdollWakeUper)
        .Field("DestroyTime", &Human::DestroyTime)
        .Field("LayerNumber", &Human::LayerNumber)
        .Field("rootModel", &Human::rootModel)
        .Field("rigidbody", &Human::rigidbody)
        .Field("IsTransformer", &Human::IsTransformer)
        .Field("OnCollisionKnockingTreshold", &Human::OnCollisionKnockingTreshold)
        .Field("Remote", &Human::Remote)
        .Property("IsSwiming", &Human::IsSwiming)
        .Property("IsDrowning", &Human::IsDrowning)
        .Property("currentRagdoll", &Human::currentRagdoll)
        .Property("RDCollInvul", &Human::RDCollInvul, &Human::SetRDCollInvul)
        .Property("RDExpInvul", &Human::RDExpInvul, &Human::SetRDExpInvul)
        .Method("ReplaceOnRagdoll", [](Human& human, bool canWakeUp) { human.ReplaceOnRagdoll(canWakeUp, false); })
        .Method("ClearCurrentRagdoll", &Human::ClearCurrentRagdoll)
        .Method("Init", &Human::Init)
        .Method("DeInit", &Human::DeInit)
        .Method("DropPickup", &Human::DropPickup)
        .Method("SetRemote", [](Human& human, bool remote) { human.Remote = remote; })
        .Method("Drowning",
                [](Human& human, float drowningDamageMult) { human.Drowning(human.Position().y, drowningDamageMult); });
}

// Counts the holders, so overlapping grants do not cancel each other: after two grants and one
// release the count is still 1. The floor of 0 keeps a stray release from swallowing the next
// grant.
void Human::SetRDCollInvul(bool on)
{
    rdCollInvulCount = std::max(0, rdCollInvulCount + (on ? 1 : -1));
}

void Human::SetRDExpInvul(bool on)
{
    rdExpInvulCount = std::max(0, rdExpInvulCount + (on ? 1 : -1));
}

void Human::SetRDFullInvul(bool on)
{
    SetRDCollInvul(on);
    SetRDExpInvul(on);
}

Ref<RigidBody> Human::MainRigidbody()
{
    if (!mainRigidbody)
        mainRigidbody = GetComponent<RigidBody>();
    return mainRigidbody;
}

void Human::OnCreate()
{
    slowUpdateProc = std::make_unique<SlowUpdateProc>([this] { VelocityCheck(); }, 1);
    lastPosition = Position();
    // Here -1 stands for a layer number that has not been looked up yet.
    if (bigDynamicLayerNumber == -1)
        bigDynamicLayerNumber = Layers::Number("BigDynamic");
    // Sets up the pool from which ReplaceOnRagdoll later takes its wake-up object.
    if (RagdollWakeUper && PoolManager::HasInstance())
        PoolManager::Instance()->InitPoolingPrefab(RagdollWakeUper, 2);
}

void Human::OnEnable()
{
    // The character may have been moved while inactive, by its pool or after a ragdoll. Without a
    // fresh start VelocityCheck would take that jump for speed and knock it over; the timer adds a
    // spell in which speed is not judged at all.
    lastPosition = Position();
    checkSpeedTimer = CheckSpeedTime;
    if (!animController)
        animController = GetComponent<AnimationController>();
}

void Human::OnStep()
{
    if (slowUpdateProc)
        slowUpdateProc->ProceedOnFixedUpdate();
    if (animController && animController->Sensor())
        IsInWater = animController->Sensor()->InWater();
    // A time of 0 means that no clearing is due. It is put back after the clearing, or
    // ClearCurrentRagdoll would run again on each later step.
    if (DestroyRagdollTime != 0 && Time::SinceSceneLoad() >= DestroyRagdollTime) {
        ClearCurrentRagdoll();
        DestroyRagdollTime = 0;
    }
}

// The second argument is ignored: a human is registered with EntityManager whatever the caller
// asks.
void Human::Initialization(bool setUpHealth, bool /*reg*/)
{
    HitEntity::Initialization(setUpHealth, true);
    if (!rootModel) {
        const Ref<Animator> own = GetComponent<Animator>();
        // The search also yields the animator on this object itself, which is skipped because the
        // model to copy is a child. Inactive children count, and with several the last one found
        // is kept.
        for (const Ref<Animator>& animator : GetComponentsInChildren<Animator>(Inactive::Include))
            if (animator != own)
                rootModel = animator->GetObject();
    }
    if (!rigidbody)
        rigidbody = GetComponent<RigidBody>();
    InitializationWithoutHPAndAnimator();
    if (!AudioSource)
        AudioSource = GetComponent<Platform::AudioSource>();
    if (!AudioSource)
        AudioSource = GetObject().AddComponent<Platform::AudioSource>();
}

void Human::InitializationWithoutHPAndAnimator()
{
    animController = GetComponent<AnimationController>();
    weaponController = GetComponent<WeaponController>();
}

// Lighter than Initialization: health is refilled, the death listeners are dropped and the
// character is registered, but no components are looked up again.
void Human::Init()
{
    Health.Setup();
    DiedEvent.Clear();
    Dead = false;
    EntityManager::Instance().Register(this);
}

void Human::DeInit()
{
    ClearCurrentRagdoll();
}

// An empty hand counts as melee, so callers need no separate case for it.
WeaponArchetype Human::GetWeaponType() const
{
    const Ref<Weapon> weapon = weaponController ? weaponController->CurrentWeapon() : Ref<Weapon>{};
    return weapon ? weapon->Archetype : WeaponArchetype::Melee;
}

Game::RangedWeaponType Human::GetRangedWeaponType() const
{
    const Ref<Weapon> weapon = weaponController ? weaponController->CurrentWeapon() : Ref<Weapon>{};
    const Ref<RangedWeapon> firearm = weapon ? weapon.As<RangedWeapon>() : Ref<RangedWeapon>{};
    return firearm ? firearm->RangedWeaponType : Game::RangedWeaponType::None;
}

bool Human::ChangeTypeOfWeapon(WeaponArchetype archetype)
{
    return weaponController && weaponController->ActivateWeaponByType(archetype);
}

// Anything that is not a firearm, an empty hand included, counts as having ammunition.
bool Human::CheckWeaponAmmoExist() const
{
    const Ref<Weapon> weapon = weaponController ? weaponController->CurrentWeapon() : Ref<Weapon>{};
    const Ref<RangedWeapon> firearm = weapon ? weapon.As<RangedWeapon>() : Ref<RangedWeapon>{};
    return !firearm || firearm->AmmoCount() > 0;
}

void Human::Aim(bool status)
{
    if (!weaponController)
        return;
    if (status)
        weaponController->Aim();
    else
        weaponController->Hold();
}

void Human::Attack()
{
    if (weaponController)
        weaponController->Attack();
}

void Human::Attack(Ref<HitEntity> target)
{
    if (weaponController)
        weaponController->Attack(target);
}

void Human::Attack(Vector3 direction)
{
    if (weaponController)
        weaponController->Attack(direction);
}

// Builds the request from nothing on each call, so no flag survives from the step before. The
// result refers to a member that the next call overwrites; a caller that needs it longer must copy
// it.
AttackState& Human::UpdateAttackState(bool attack)
{
    attackState = AttackState{};
    const Ref<Weapon> weapon = weaponController ? weaponController->CurrentWeapon() : Ref<Weapon>{};
    const Ref<RangedWeapon> firearm = weapon ? weapon.As<RangedWeapon>() : Ref<RangedWeapon>{};
    // Filled in before the early return, so the kind of firearm is known even when no attack is
    // asked for.
    if (firearm)
        attackState.RangedWeaponType = firearm->RangedWeaponType;
    if (!attack || !weapon)
        return attackState;
    if (firearm) {
        // A firearm stays aimed whatever its state, for instance while it recharges; CanAttack is
        // set for Shoot alone.
        attackState.Aim = true;
        attackState.RangedAttackState = firearm->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
        return attackState;
    }
    const Ref<MeleeWeapon> melee = weapon.As<MeleeWeapon>();
    if (!melee)
        return attackState;
    attackState.MeleeWeaponType = static_cast<int>(melee->MeleeType);
    // Between blows the character keeps its aim but may not strike, and the weapon is not asked
    // for a new move.
    if (melee->IsOnCooldown()) {
        attackState.MeleeAttackState = MeleeAttackState::Idle;
        attackState.Aim = true;
        return attackState;
    }
    attackState.MeleeAttackState = melee->GetMeleeAttackState();
    // None (-2) and Idle (-1) are not blows and leave both flags off; a real move such as
    // PunchLeft1 (0) sets both.
    if (attackState.MeleeAttackState != MeleeAttackState::None &&
        attackState.MeleeAttackState != MeleeAttackState::Idle)
        attackState.Aim = attackState.CanAttack = true;
    return attackState;
}

// The bone is kept once found. An empty result is not remembered, so a model that is assigned
// later is still searched.
Ref<Object> Human::GetHips()
{
    if (!hips && rootModel)
        hips = GetHipsTransform(*rootModel);
    return hips;
}

Ref<Object> Human::GetMetarig()
{
    if (!metarig && rootModel)
        metarig = rootModel->Find("metarig");
    return metarig;
}

Ref<Object> Human::GetHipsTransform(Object& model)
{
    return model.Find("metarig/hips");
}

// Looked up afresh on each call, since the ragdoll changes from one fall to the next.
Ref<Object> Human::GetRagdollHips() const
{
    return currentRagdoll ? currentRagdoll->Find("metarig/hips") : Ref<Object>{};
}

// Poses the ragdoll like the model, bone by bone, and gives its rigid bodies the velocity in
// velocityDamage, which must be set beforehand.
void Human::CopyTransformRecurse(Object& mainModelTransform, Object& ragdoll)
{
    ragdoll.SetPose(mainModelTransform.Position(), mainModelTransform.Rotation());
    ragdoll.SetLocalScale(mainModelTransform.LocalScale());
    ragdoll.SetLayer(LayerNumber);
    if (const Ref<RigidBody> body = ragdoll.GetComponent<RigidBody>())
        body->SetVelocity(velocityDamage);
    // The walk follows the ragdoll's children, so parts that only the model has are passed over.
    // The parent test accepts a direct child alone; a ragdoll part without such a match keeps its
    // own pose, along with everything below it.
    for (const Ref<Object>& child : ragdoll.Children())
        if (const Ref<Object> match = mainModelTransform.Find(child->Name());
            match && match->Parent().Get() == &mainModelTransform)
            CopyTransformRecurse(*match, *child);
}

void Human::ClearCurrentRagdoll()
{
    if (currentRagdoll) {
        // With specificRagdoll set the ragdoll goes back to the pool; otherwise it is just hidden,
        // ready to be used again.
        if (specificRagdoll) {
            if (PoolManager::HasInstance())
                PoolManager::Instance()->ReturnToPool(currentRagdoll);
            specificRagdoll = {};
        } else {
            currentRagdoll->SetActive(false);
        }
        // The drowning component was added for this one fall. Left in place, it would still be
        // there at the ragdoll's next use.
        if (ragdollDrowning)
            Destroy(ragdollDrowning);
    }
    ragdollDrowning = {};
    // ReplaceOnRagdoll fetches a ragdoll only when this is empty.
    currentRagdoll = {};
}

void Human::CheckReloadOnWakeUp()
{
    if (weaponController)
        weaponController->CheckReloadOnWakeUp();
}

void Human::Drowning(float /*waterHeight*/, float drowningDamageMult)
{
    if (Dead)
        return;
    // Scaling by the frame time makes the loss a rate: with DamagePerDrow 10, a multiplier of 2
    // and a frame of 0.02 s, one call takes 0.4 before defence. The Water type goes past body
    // armour and health kits.
    OnHit(DamageType::Water, {}, DamagePerDrow * drowningDamageMult * Time::Delta(), {}, {}, 0);
}

void Human::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
                  float defenceReduction)
{
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // The alarm comes after the hit has run its course, so it sounds for a fatal hit as well.
    // Damage without an owner, such as drowning, alarms nobody.
    if (owner)
        EntityManager::Instance().OverallAlarm(owner, this, rigidbody ? rigidbody->Position() : Position(),
                                               AlarmShoutRange);
}

void Human::OnDie()
{
    HitEntity::OnDie();
    // A parked copy in its pool drops nothing.
    if (PoolManager::HasInstance() && GetObject().IsWithin(PoolManager::Instance()->GetObject()))
        return;
    // Loot comes first because its place and kind are read from the living setup: OnDieSpecific
    // then switches the character off and may hand it back to the pool.
    DropPickup();
    OnDieSpecific();
}

void Human::OnDieSpecific()
{
    // A character that already has a ragdoll keeps it, and no second swap is made.
    if (!currentRagdoll)
        ReplaceOnRagdoll(false, IsInWater);
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(GetObject());
}

// Money lands one unit behind the body, the other pickup one unit in front: at the origin facing
// (0, 0, 1), that is (0, 0, -1) and (0, 0, 1). When the player is low on health, a health pack
// replaces the ammunition.
void Human::DropPickup()
{
    const Ref<PickUpManager> pickups = PickUpManager::Instance();
    if (!pickups)
        return;
    const Ref<RigidBody> body = MainRigidbody();
    const Vector3 at = body ? body->Position() : Position();
    const Vector3 forward = GetObject().Forward();
    pickups->GenerateMoneyOnPoint(at - forward);
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<Player> player = interactions ? interactions->Player() : Ref<Player>{};
    if (player && player->Health.Current <= MinPlayerHealthToHealthPack) {
        pickups->GenerateHealthPackOnPoint(at + forward, PickUpManager::HealthPackType::Random);
        return;
    }
    if (GetWeaponType() == WeaponArchetype::Ranged && weaponController && weaponController->CurrentWeapon())
        pickups->GenerateBulletsOnPoint(at + forward, weaponController->CurrentWeapon()->AmmoType);
}

void Human::Footsteps()
{
    if (!animController || !animController->Sensor() || !AudioSource)
        return;
    const SurfaceSensor& sensor = *animController->Sensor();
    if (!sensor.AboveGround() && !sensor.InWater())
        return;
    // The stronger of the two inputs sets the pace: forward 0.2 and strafe 0.1 give 0.4, which is
    // then divided by lowInputMultiplier because it is not above 0.6.
    float pace =
        2 * std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    if (pace <= 0.6f)
        pace /= lowInputMultiplier;
    if (pace <= 0.1f)
        return;
    const std::vector<Ref<AudioClip>>& clips = IsInWater ? SwimSplashes : footsteps;
    // A reference, so the wrap below is stored in the index of the list in use. The wrap keeps the
    // index valid if the list has become shorter.
    int& index = IsInWater ? SplashIndex : footstepIndex;
    if (clips.empty())
        return;
    index %= static_cast<int>(clips.size());
    // A silent source starts the current clip at once, and the clip's length becomes the wait
    // before the next step.
    if (!AudioSource->IsPlaying()) {
        AudioSource->SetClip(clips[index]);
        AudioSource->Play();
        timeToClipEnd = clips[index] ? clips[index]->Length() : 0;
        return;
    }
    // The wait runs down faster at a higher pace: a clip of 0.5 s lasts 0.25 s at a pace of 2.
    timeToClipEnd -= pace * Time::Delta();
    if (timeToClipEnd > 0)
        return;
    // Both indices move on together, whichever list is in use; an empty list stays at 0 to avoid a
    // remainder by zero.
    footstepIndex = footsteps.empty() ? 0 : (footstepIndex + 1) % static_cast<int>(footsteps.size());
    SplashIndex = SwimSplashes.empty() ? 0 : (SplashIndex + 1) % static_cast<int>(SwimSplashes.size());
    timeToClipEnd = AudioSource->Clip() ? AudioSource->Clip()->Length() : 0;
    const int next = IsInWater ? SplashIndex : footstepIndex;
    AudioSource->PlayOneShot(clips[next % clips.size()]);
}

void Human::Swim()
{
    if (const Ref<RigidBody> body = MainRigidbody(); body && animController && animController->Sensor()) {
        const float surface = animController->Sensor()->CurrWaterSurfaceHeight() + SwimOffset;
        const Vector3 at = body->Position();
        // Only the height is changed, by a fraction of the gap per step: a multiplier of 5 and a
        // step of 0.02 give 0.1, so a body 2 below its target rises 0.2. The clamp prevents
        // overshooting.
        body->MovePosition(WithY(at, Lerp(at.y, surface, Clamp01(SwimLerpMult * Time::step))));
    }
    // The name test keeps ActivateFists from being called again on each step of swimming.
    if (weaponController && weaponController->CurrentWeapon() &&
        weaponController->CurrentWeapon()->GetObject().Name() != FistsName)
        weaponController->ActivateFists();
}

void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning)
{
    // A robot falls only when it cannot get up again, and never out of its own car form.
    if (IsTransformer) {
        const Ref<Game::Transformer> robot = GetComponent<Game::Transformer>();
        if (canWakeUp || (robot && robot->CurrentForm() == TransformerForm::Car))
            return;
    }
    Ref<Object> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Vector3 forceVector, bool isDrowning)
{
    if (IsTransformer && canWakeUp)
        return;
    Ref<Object> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
    if (!ragdoll)
        return;
    // The hips may sit directly under the ragdoll or below its metarig, so both places are tried.
    // The impulse comes on top of the velocity the bones already received from the last hit.
    Ref<Object> hipsBone = ragdoll->Find("hips");
    if (!hipsBone)
        hipsBone = ragdoll->Find("metarig/hips");
    if (const Ref<RigidBody> body = hipsBone ? hipsBone->GetComponent<RigidBody>() : Ref<RigidBody>{})
        body->AddForce(forceVector, ForceMode::Impulse);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Ref<Object>& initRagdoll, bool isDrowning)
{
    // A special ragdoll is picked for a final fall alone, by the kind of damage that OnHit
    // recorded last.
    if (!canWakeUp && !IsTransformer && PlayerDieManager::Instance())
        specificRagdoll = PlayerDieManager::Instance()->GetSpecificRagdoll(LastDamageType);
    if (!currentRagdoll) {
        if (specificRagdoll && PoolManager::HasInstance())
            currentRagdoll = PoolManager::Instance()->GetFromPool(specificRagdoll);
        else if (PlayerManager::Instance())
            currentRagdoll = PlayerManager::Instance()->PlayerRagdoll();
    }
    // Without a ragdoll nothing has been changed on the character yet, so it simply stays as it
    // is.
    if (!currentRagdoll)
        return;
    const Ref<RigidBody> body = rigidbody ? rigidbody : GetComponent<RigidBody>();
    const Vector3 at = body ? body->Position() : Position();
    const Quaternion facing = body ? body->Rotation() : GetObject().Rotation();
    currentRagdoll->SetPose(at, facing);

    // The cap limits how hard a body is thrown and is stored back in LastDamage. With a cap of 100
    // and a reduction of 20, a hit of 300 along a unit vector gives a speed of 5.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    velocityDamage = LastHitVector * (LastDamage / VelocityReduction);

    // The ragdoll is switched off while its bones are placed, and on again once the whole pose is
    // set.
    currentRagdoll->SetActive(false);
    if (rootModel)
        CopyTransformRecurse(*rootModel, *currentRagdoll);
    // The copy has moved the root to the pose of rootModel, so the pose of the character's body is
    // set once more.
    currentRagdoll->SetPose(at, facing);
    currentRagdoll->SetActive(true);
    currentRagdoll->SetParent(GetObject().Parent());
    initRagdoll = currentRagdoll;

    GetObject().SetActive(false);
    if (mainRigidbody)
        mainRigidbody->SetVelocity({});
    if (animController)
        animController->Reset();

    // The surface height comes from the character's sensor, or from the default without one. The
    // component is remembered so that ClearCurrentRagdoll can destroy it.
    if (isDrowning) {
        const Ref<RagdollDrowning> drowning = currentRagdoll->AddComponent<RagdollDrowning>();
        const float surface = animController && animController->Sensor()
                                  ? animController->Sensor()->CurrWaterSurfaceHeight()
                                  : WaterSensor::defaultSurfaceHeight;
        drowning->Init(currentRagdoll->Find("metarig/hips"), surface);
        ragdollDrowning = drowning;
    }
    // The character is now inactive, so for the player the camera has to follow the ragdoll's hips
    // instead: in the Dead mode after a final fall, or in the current mode's Ragdoll setup
    // otherwise.
    if (Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        interactions && interactions->Player().Get() == this) {
        if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
            cameras->SetCameraTarget(GetRagdollHips());
            if (!canWakeUp)
                cameras->SetMode(Modes::Type::Dead);
            else if (const Ref<CameraMode> mode = cameras->GetCurrentCameraMode())
                mode->SetCameraConfigMode("Ragdoll");
        }
    }
    if (!canWakeUp) {
        // A DestroyTime of 0 or less sets no time, and the ragdoll stays until something else
        // clears it.
        if (DestroyTime > 0)
            DestroyRagdollTime = Time::SinceSceneLoad() + DestroyTime;
        return;
    }
    if (!RagdollWakeUper)
        return;
    // A ragdoll used before may still carry its wake-up object, which is then used again.
    // Otherwise one comes from the pool and is placed at the hips.
    Ref<Game::RagdollWakeUper> wakeUper = currentRagdoll->GetComponentInChildren<Game::RagdollWakeUper>();
    const Ref<Object> ragdollHips = GetRagdollHips();
    if (!wakeUper && PoolManager::HasInstance()) {
        wakeUper = PoolManager::Instance()->GetFromPool<Game::RagdollWakeUper>(RagdollWakeUper);
        if (wakeUper && ragdollHips) {
            wakeUper->GetObject().SetParent(ragdollHips, Keep::LocalPose);
            wakeUper->GetObject().SetLocalPosition({});
        }
    }
    if (wakeUper)
        wakeUper->Init(GetObject(), Health.Max, Health.Current, Defence, Faction);
}

// Finds a driver only when the collider's own object carries a VehicleStatus. Any other obstacle
// gives no owner, so the hit blames and alarms nobody.
Ref<HitEntity> Human::FindCollisionDriver(const Collision& col) const
{
    const Ref<VehicleStatus> status =
        col.collider ? col.collider->GetObject().GetComponent<VehicleStatus>() : Ref<VehicleStatus>{};
    return status ? status->GetVehicleDriver().As<HitEntity>() : Ref<HitEntity>{};
}

void Human::OnCollisionEnter(const Collision& collision)
{
    // Without a wake-up prefab the character could not get up again, so collisions are ignored
    // altogether. The test for contacts also guards the call to front below.
    if (!RagdollWakeUper || IsInWater || collision.contacts.empty())
        return;
    float force = collision.ImpactSpeed();
    if (collision.OtherObject().Layer() == bigDynamicLayerNumber && !dynamic_cast<const Player*>(this))
        force *= OnBigDynamicCollisionForceCounter;
    const Vector3 direction = Normalized(collision.relativeVelocity);
    // The factor applies when the relative velocity points within about 78 degrees of the way the
    // character faces (cosine above 0.2); a blow straight from the side gives 0 and keeps its
    // plain force.
    const float damage =
        Dot(GetObject().Forward(), direction) > 0.2f ? OnBackCollisionRelativeForceCouter * force : force;
    if (std::abs(damage) < OnCollisionKnockingTreshold)
        return;
    const ContactPoint& first = collision.contacts.front();
    // The damage goes first: if it kills, OnDie has already made the final ragdoll, and
    // OnCollisionSpecific sees Dead and does nothing.
    OnHit(DamageType::Collision, FindCollisionDriver(collision), damage, first.point, Normalized(first.normal), 0);
    OnCollisionSpecific(collision);
}

void Human::OnCollisionSpecific(const Collision& /*col*/)
{
    // The invulnerability spares the character the fall, not the damage, which has been dealt by
    // now.
    if (!Dead && !RDCollInvul())
        ReplaceOnRagdoll(true, false);
}

void Human::VelocityCheck()
{
    const Ref<RigidBody> body = rigidbody ? rigidbody : GetComponent<RigidBody>();
    const Vector3 now = body ? body->Position() : Position();
    const float elapsed = slowUpdateProc ? slowUpdateProc->DeltaTime() : 1;
    // Height is left out, so a straight drop counts as no speed; 12 units along the ground in 1
    // second give 12. An elapsed time of 0 gives 0 instead of a division by zero.
    const float speed = elapsed > 0 ? Length(Horizontal(now - lastPosition)) / elapsed : 0;
    // Updated even while the timer runs, so the first speed that is judged covers one interval and
    // not the whole wait.
    lastPosition = now;
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= elapsed;
        return;
    }
    // Too much speed knocks the character down without any damage, and it can get up again.
    if (speed > MinVelocityToFall && !RDCollInvul())
        ReplaceOnRagdoll(true, false);
}

} // namespace Game
