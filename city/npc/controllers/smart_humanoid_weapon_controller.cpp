/*
 * Arms an NPC and turns its attack animations into shots and blows. The weapon controller takes a
 * pooled weapon set, keeps one weapon active at a time and listens to that weapon's events,
 * through which damage reaches the victim's OnHit. Control runs in two steps: Attack stores the
 * victim and UpdateAttackState reports what the held weapon can do, then the two animator state
 * behaviours call back at the right moment of the animation to fire or strike. Both steps share
 * the stored victim and the current weapon. Init must come first, and DeInit must run before the
 * set can serve another NPC.
 */
#include "city/npc/controllers/smart_humanoid_weapon_controller.h"

#include "city/npc/base_npc.h"
#include "city/npc/controllers/smart_humanoid_controller.h"
#include "city/npc/specific_npc_links.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_manager.h"
#include "combat/weapons/weapon_types.h"
#include "core/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace Game {

REGISTER_CLASS(SmartHumanoidWeaponController, Component);
REGISTER_CLASS(WeaponForSmartHumanoidNPC, Component);
REGISTER_CLASS(NPCShootingAssistant, StateBehaviour);
REGISTER_CLASS(NPCMeleeHitAssistant, StateBehaviour);

namespace {

// Integer parameter whose value is matched against the AnimationState of the melee weapon's
// entries.
constexpr std::string_view MeleeParameter = "Melee";
constexpr std::string_view ShootSpeedParameter = "ShootSpeed";

/// The weapons of the Smart controller that the animator's NPC runs now, if it runs one. A pooled NPC runs another
/// controller object each time it turns Smart, so it is looked up on every entry.
Ref<SmartHumanoidWeaponController> SmartWeapons(Animator& animator)
{
    const Ref<BaseNPC> npc = animator.GetObject().GetComponentInParent<BaseNPC>();
    // Null when no BaseNPC stands above the animator or when it currently runs another kind of
    // controller, so callers test the result before use.
    const Ref<SmartHumanoidController> smart = npc ? npc->CurrentController().As<SmartHumanoidController>() : nullptr;
    return smart ? smart->WeaponController : nullptr;
}

} // namespace

void SmartHumanoidWeaponController::Describe(TypeInfo<SmartHumanoidWeaponController>& type)
{
    type.Field("DebugLog", &SmartHumanoidWeaponController::DebugLog)
        .Field("WeaponAudio", &SmartHumanoidWeaponController::WeaponAudio)
        .Property("CurrentWeapon", &SmartHumanoidWeaponController::currentWeapon)
        .Property("WeaponCount",
                  [](SmartHumanoidWeaponController& self) { return static_cast<int>(self.Weapons.size()); });
}

void SmartHumanoidWeaponController::Init(Ref<BaseNPC> controlled)
{
    // The set's own Init fills Weapons, so the choice of a first weapon has to come after it.
    // Without a pooled set nothing is added to Weapons here.
    npc = controlled;
    controllerOwner = controlled->StatusNpc;
    usingWeapons = controlled->SpecificNpcLinks ? controlled->SpecificNpcLinks->UsingWeapons : nullptr;
    if (usingWeapons && PoolManager::HasInstance())
        currentInitedWeapons = PoolManager::Instance()->GetFromPool<WeaponForSmartHumanoidNPC>(usingWeapons);
    if (currentInitedWeapons) {
        currentInitedWeapons->GetObject().SetParent(GetObject(), Keep::LocalPose);
        currentInitedWeapons->GetObject().SetLocalPosition({});
        currentInitedWeapons->GetObject().SetLocalRotation(noRotation);
        currentInitedWeapons->Init(controlled, this);
    }
    // A lone weapon is taken directly because ActivateWeaponByType refuses to switch among fewer
    // than two. With more, a gun that has ammunition wins, and melee is the fallback.
    if (Weapons.size() == 1)
        ChangeWeapon(Weapons.front());
    else if (!ActivateWeaponByType(WeaponArchetype::Ranged))
        ActivateWeaponByType(WeaponArchetype::Melee);
}

void SmartHumanoidWeaponController::DeInit()
{
    controllerOwner = nullptr;
    // The held weapon is put away while the set is still attached; the set then empties Weapons
    // and takes its placeholders back from the hands. Only after that does it go to the pool, so
    // it returns whole.
    DeInitWeapon();
    if (currentInitedWeapons) {
        currentInitedWeapons->DeInit();
        if (PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(currentInitedWeapons);
    }
    currentInitedWeapons = nullptr;
    attackTargetParameters = {};
    npc = nullptr;
}

WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const
{
    // Empty hands count as melee.
    return currentWeapon ? currentWeapon->Archetype : WeaponArchetype::Melee;
}

Ref<RangedWeapon> SmartHumanoidWeaponController::Ranged() const
{
    return currentWeapon.As<RangedWeapon>();
}

Ref<MeleeWeapon> SmartHumanoidWeaponController::Melee() const
{
    return currentWeapon.As<MeleeWeapon>();
}

void SmartHumanoidWeaponController::Attack(Ref<HitEntity> entity)
{
    // Nothing is struck here: the victim is only remembered for AttackWithWeapon and
    // MeleeWeaponAttack, which the animation triggers later.
    attackTargetParameters.Victim = std::move(entity);
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
}

const AttackState& SmartHumanoidWeaponController::UpdateAttackState(bool attack)
{
    // Rebuilt from defaults on each call, so nothing carries over from the previous one. The
    // caller gets a reference to this member, and the next call overwrites what it sees.
    attackState = {};
    attackState.MeleeWeaponType = static_cast<int>(MeleeWeapon::MeleeWeaponType::Hand);
    const Ref<RangedWeapon> gun = Ranged();
    // The gun type is filled in even when no attack is wanted; aim and attack states are set only
    // further down.
    if (gun)
        attackState.RangedWeaponType = gun->RangedWeaponType;
    if (DebugLog && currentWeapon)
        Log::Info("{} holds {}", GetObject().Name(), currentWeapon->Name);
    if (!attack)
        return attackState;
    if (gun) {
        // The NPC aims for as long as it wants to attack with a gun, but CanAttack is true only
        // while the gun reports Shoot.
        attackState.Aim = true;
        attackState.RangedAttackState = gun->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
    } else if (const Ref<MeleeWeapon> melee = Melee()) {
        attackState.MeleeWeaponType = static_cast<int>(melee->MeleeType);
        // On cooldown the state is Idle and CanAttack keeps its default; the weapon is not asked
        // for a new attack state until the cooldown is over.
        if (melee->IsOnCooldown()) {
            attackState.MeleeAttackState = MeleeAttackState::Idle;
        } else {
            attackState.MeleeAttackState = melee->GetMeleeAttackState();
            attackState.CanAttack = attackState.MeleeAttackState != MeleeAttackState::None &&
                                    attackState.MeleeAttackState != MeleeAttackState::Idle;
        }
    }
    return attackState;
}

bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype archetype)
{
    // Returns true when a weapon of the wanted kind is already in hand, without looking at its
    // ammunition; CheckCurrentWeaponAmmoExist answers that separately.
    if (currentWeapon && currentWeapon->Archetype == archetype)
        return true;
    if (Weapons.size() <= 1)
        return false;
    for (const Ref<Weapon>& weapon : Weapons) {
        if (!weapon || weapon->Archetype != archetype)
            continue;
        // Guns with no ammunition are passed over, so the first loaded one in list order is taken.
        // With a gun at 0 and a second at 12, the second is chosen; if all are at 0, the result is
        // false and the held weapon stays.
        const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
        if (gun && gun->AmmoCount() <= 0)
            continue;
        ChangeWeapon(weapon);
        return true;
    }
    return false;
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const
{
    const Ref<RangedWeapon> gun = Ranged();
    // Weapons that are not guns, and empty hands, never run out, so they give true.
    return !gun || gun->AmmoCount() > 0;
}

void SmartHumanoidWeaponController::ChangeWeapon(Ref<Weapon> newWeapon)
{
    // Choosing the held weapon again changes nothing, which spares it a needless DeInit and Init.
    // A null weapon puts the current one away and leaves the hands empty.
    if (newWeapon == currentWeapon)
        return;
    DeInitWeapon();
    InitWeapon(std::move(newWeapon));
}

void SmartHumanoidWeaponController::InitWeapon(Ref<Weapon> newWeapon)
{
    currentWeapon = std::move(newWeapon);
    if (!currentWeapon)
        return;
    currentWeapon->GetObject().SetActive(true);
    currentWeapon->Init();
    // This controller is the weapon's only listener while it is held: a set reused by another NPC hears no one else.
    currentWeapon->PerformAttackEvent.Clear();
    currentWeapon->PerformAttackEvent.Add(this, &SmartHumanoidWeaponController::PerformAttackEvent);
    currentWeapon->InflictDamageEvent.Clear();
    currentWeapon->InflictDamageEvent.Add(this, &SmartHumanoidWeaponController::InflictDamageEvent);
    if (const Ref<RangedWeapon> gun = Ranged()) {
        gun->RechargeStartedEvent.Clear();
        gun->RechargeStartedEvent.Add(this, &SmartHumanoidWeaponController::RechargeStartedEvent);
    }
}

void SmartHumanoidWeaponController::DeInitWeapon()
{
    if (!currentWeapon)
        return;
    // Listeners for attacks and damage are removed before the weapon shuts down. The pointer is
    // cleared last because Ranged() reads it.
    currentWeapon->PerformAttackEvent.Clear();
    currentWeapon->InflictDamageEvent.Clear();
    currentWeapon->DeInit();
    if (const Ref<RangedWeapon> gun = Ranged())
        gun->RechargeStartedEvent.Clear();
    currentWeapon->GetObject().SetActive(false);
    currentWeapon = nullptr;
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(int attackState)
{
    const Ref<MeleeWeapon> melee = Melee();
    if (!melee)
        return;
    // The weapon is told of the attack first, whether or not an animation entry matches. The rest
    // handles only entries without a DamageTrigger.
    melee->MeleeAttack(attackState);
    const auto blow = std::ranges::find_if(melee->MeleeAnimations, [&](const MeleeWeapon::MeleeAnim& attack) {
        return static_cast<int>(attack.AnimationState) == attackState;
    });
    if (blow == melee->MeleeAnimations.end() || blow->DamageTrigger || !npc)
        return;
    // Bare hands carry no damage volume: the blow meets the victim only while it is still within reach in front.
    const Ref<HitEntity> victim = attackTargetParameters.Victim;
    if (!victim || victim->Dead || !victim->GetObject().IsActive())
        return;
    // Measured at the moment of impact, so a victim who has stepped away since the attack began is
    // missed. A negative dot product means the victim is behind the NPC; one exactly to the side
    // gives 0 and can still be hit.
    const Vector3 toVictim = victim->Position() - npc->Position();
    if (Length(toVictim) > BareBlowReach || Dot(toVictim, npc->GetObject().Forward()) < 0)
        return;
    // Raised through the weapon's event, so the blow reaches OnHit by way of the listener added in
    // InitWeapon. The hit point is the victim's position plus its shoot offset.
    melee->InflictDamageEvent(melee, controllerOwner, victim, victim->Position() + victim->NPCShootVectorOffset(),
                              Normalized(toVictim), 0);
}

void SmartHumanoidWeaponController::AttackWithWeapon()
{
    if (currentWeapon)
        currentWeapon->Attack(controllerOwner, attackTargetParameters.Victim);
}

void SmartHumanoidWeaponController::HideWeapon()
{
    // Only the object is switched off: the weapon stays current and keeps its listeners, unlike in
    // DeInitWeapon.
    if (currentWeapon)
        currentWeapon->GetObject().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon()
{
    if (currentWeapon)
        currentWeapon->GetObject().SetActive(true);
}

void SmartHumanoidWeaponController::CheckReloadOnWakeUp()
{
    // Acts only on a gun whose cartridge is empty; a partly used one is left as it is.
    if (const Ref<RangedWeapon> gun = Ranged(); gun && gun->IsCartridgeEmpty())
        gun->RechargeFinish();
}

void SmartHumanoidWeaponController::PerformAttackEvent(Ref<Weapon> weapon)
{
    if (!weapon)
        return;
    weapon->PlayAttackSound(WeaponAudio);
    const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
    // The sound above is played for every kind of weapon, the muzzle effect only for a gun that
    // has a muzzle.
    if (gun && gun->Muzzle && WeaponManager::HasInstance())
        WeaponManager::Instance()->StartShootSFX(gun->Muzzle, gun->ShotSfx);
}

void SmartHumanoidWeaponController::RechargeStartedEvent(Ref<Weapon> weapon)
{
    if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>())
        gun->PlayRechargeSound(WeaponAudio);
}

void SmartHumanoidWeaponController::InflictDamageEvent(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim,
                                                       Vector3 hitPosition, Vector3 hitVector, float defenceReduction)
{
    if (weapon && victim)
        victim->OnHit(weapon->WeaponDamageType, owner, weapon->Damage, hitPosition, hitVector, defenceReduction);
}

void WeaponForSmartHumanoidNPC::Describe(TypeInfo<WeaponForSmartHumanoidNPC>& type)
{
    type.Field("RightHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::RightHandWeaponPlaceholder)
        .Field("LeftHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::LeftHandWeaponPlaceholder);
}

void WeaponForSmartHumanoidNPC::Init(Ref<BaseNPC> npc, Ref<SmartHumanoidWeaponController> parentWeaponController)
{
    // Must run before the placeholders move: the first search covers only this object's children
    // and would miss weapons already hanging from the NPC's hands.
    WeaponsInitialize();
    const Ref<SpecificNPCLinks> links = npc ? npc->SpecificNpcLinks : nullptr;
    if (links && links->RightHand && RightHandWeaponPlaceholder)
        MovePlaceholder(*RightHandWeaponPlaceholder, *links->RightHand);
    if (links && links->LeftHand && LeftHandWeaponPlaceholder)
        MovePlaceholder(*LeftHandWeaponPlaceholder, *links->LeftHand);
    currentWeaponController = std::move(parentWeaponController);
    // The weapons are appended, not assigned, so DeInit has to empty the list between uses.
    // Otherwise a set of one weapon would leave two entries, and the single-weapon case in the
    // controller's Init would no longer apply.
    if (currentWeaponController)
        std::ranges::copy(weaponsInCase, std::back_inserter(currentWeaponController->Weapons));
}

void WeaponForSmartHumanoidNPC::DeInit()
{
    if (currentWeaponController)
        currentWeaponController->Weapons.clear();
    currentWeaponController = nullptr;
    // The placeholders come back under this object, so they stay with the set and not with the NPC
    // that used it.
    if (RightHandWeaponPlaceholder)
        MovePlaceholder(*RightHandWeaponPlaceholder, GetObject());
    if (LeftHandWeaponPlaceholder)
        MovePlaceholder(*LeftHandWeaponPlaceholder, GetObject());
}

void WeaponForSmartHumanoidNPC::WeaponsInitialize()
{
    // The first use collects the weapons, inactive ones included, and records their reserve
    // ammunition; later uses restore it. A gun that began with 30 in reserve and was returned with
    // 12 starts its next use with 30 again.
    if (weaponsInCase.empty()) {
        weaponsInCase = GetObject().GetComponentsInChildren<Weapon>(Inactive::Include);
        weaponsStartAmmo.clear();
        for (const Ref<Weapon>& weapon : weaponsInCase) {
            const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
            // Other weapons get a 0 entry to keep both lists in step by index: a knife and a gun
            // with 30 give {0, 30}.
            weaponsStartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
            weapon->GetObject().SetActive(false);
        }
        return;
    }
    for (size_t index = 0; index < weaponsInCase.size(); ++index)
        if (const Ref<RangedWeapon> gun = weaponsInCase[index].As<RangedWeapon>())
            gun->AmmoOutOfCartridgeCount = weaponsStartAmmo[index];
}

void WeaponForSmartHumanoidNPC::MovePlaceholder(Object& placeHolder, Object& toTransform)
{
    // Keeping the local pose gives the placeholder the same offset from its new parent as it had
    // from the old one, so it follows the hand.
    placeHolder.SetParent(toTransform, Keep::LocalPose);
}

void NPCShootingAssistant::Describe(TypeInfo<NPCShootingAssistant>& /*type*/) {}

void NPCShootingAssistant::OnStateEnter(Animator& animator, const StateInfo& /*state*/)
{
    weaponController = SmartWeapons(animator);
    // Animation speed is the inverse of the delay between attacks: a delay of 0.5 gives 2. A delay
    // of zero would divide by zero, so the parameter then keeps its earlier value.
    if (weaponController)
        if (const Ref<Weapon> weapon = weaponController->CurrentWeapon(); weapon && weapon->AttackDelay > 0)
            animator.SetFloat(ShootSpeedParameter, 1 / weapon->AttackDelay);
    shooted = false;
}

void NPCShootingAssistant::OnStateUpdate(Animator& /*animator*/, const StateInfo& state)
{
    // The first update after entry makes one attempt, and the flag then holds back others until
    // the loop's end. The attempt counts as used even when there is no active controller to fire.
    if (!shooted) {
        if (weaponController && weaponController->GetObject().IsActive())
            weaponController->AttackWithWeapon();
        shooted = true;
    }
    // Past the first loop's end it tries on every update; the weapon's own readiness keeps the rate.
    if (state.normalizedTime > cycleEnd)
        shooted = false;
}

void NPCMeleeHitAssistant::Describe(TypeInfo<NPCMeleeHitAssistant>& /*type*/) {}

void NPCMeleeHitAssistant::OnStateEnter(Animator& animator, const StateInfo& /*state*/)
{
    weaponController = SmartWeapons(animator);
    // Read once on entry, so a later change of the parameter does not alter the blow already under
    // way.
    meleeAttackState = animator.GetInteger(MeleeParameter);
    hitted = false;
}

void NPCMeleeHitAssistant::OnStateUpdate(Animator& /*animator*/, const StateInfo& state)
{
    // One blow for each entry into the state, on the first update at or past the impact share, so
    // a long frame that skips the exact moment still lands it. Leaving the state earlier means no
    // blow.
    if (hitted || state.normalizedTime < impactShare)
        return;
    hitted = true;
    if (weaponController)
        weaponController->MeleeWeaponAttack(meleeAttackState);
}

} // namespace Game
