/*
 * Times melee swings and turns contacts with their damage volumes into blows. The animator's
 * attack state reports through the weapon controller, and MeleeAttack then starts two timers that
 * open and close the matching volume. While open, the volume resolves what it touches to an
 * entity, filters out the wielder, friends and those already hit, and passes the rest to the
 * weapon's damage event. The weapon owns the damage value and the attack speed, and pushes damage
 * into each volume whenever it changes through SetDamage.
 */
#include "combat/weapons/melee_weapon.h"

#include "character/health/hit_entity.h"
#include "character/human/attack_state.h"
#include "character/player/player.h"
#include "city/entities/entity_manager.h"
#include "city/factions/factions_manager.h"
#include "combat/effects/hit_effects.h"
#include "combat/weapons/struck_entity.h"
#include "combat/weapons/weapon_controller.h"
#include "core/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace Game {

REGISTER_CLASS(MeleeWeapon, Weapon);
REGISTER_CLASS(MeleeDamageTrigger, Component);
REGISTER_CLASS(MeleeHitAssistant, StateBehaviour);

namespace {
constexpr auto attackNone = MeleeAttackState::None;
constexpr auto attackIdle = MeleeAttackState::Idle;

/// The share of an attack's animation before its volume opens.
constexpr float windUpShare = 0.2f;
} // namespace

void MeleeWeapon::MeleeAnim::Describe(TypeInfo<MeleeAnim>& type)
{
    type.Field("AnimationState", &MeleeAnim::AnimationState)
        .Field("DamageTrigger", &MeleeAnim::DamageTrigger)
        .Field("AnimationLength", &MeleeAnim::AnimationLength);
}

void MeleeWeapon::Describe(TypeInfo<MeleeWeapon>& type)
{
    type.Field("MeleeType", &MeleeWeapon::MeleeType)
        .Field("MeleeAnimations", &MeleeWeapon::MeleeAnimations)
        .Method("HitAlarm", &MeleeWeapon::HitAlarm)
        .Method("MeleeAttack", &MeleeWeapon::MeleeAttack)
        .Property("meleeWeaponPlayerAttackSpeed", &MeleeWeapon::meleeWeaponPlayerAttackSpeed);
}

void MeleeWeapon::OnCreate()
{
    Weapon::OnCreate();
    Archetype = WeaponArchetype::Melee;
    player = GetObject().GetComponentInParent<Player>();
    // Comes after the player lookup, because the starting attack speed is read from that player's
    // stats.
    InitUpgrades();
}

// Saves the delay and animation lengths as authored, which every later speed change divides. It
// must therefore run before any scaling: run on scaled values, it would take those for the
// authored ones.
void MeleeWeapon::InitUpgrades()
{
    animationsLength.assign(MeleeAnimations.size(), 0);
    baseDelay = AttackDelay;
    for (size_t index = 0; index < MeleeAnimations.size(); ++index) {
        const MeleeAnim& attack = MeleeAnimations[index];
        if (attack.DamageTrigger) {
            attack.DamageTrigger->Init(this);
            attack.DamageTrigger->Damage = Damage;
            attack.DamageTrigger->SetAttackStatus(false);
        }
        animationsLength[index] = attack.AnimationLength;
    }
    upgradesReady = true;
    if (!player)
        return;
    const float speed = player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    meleeWeaponPlayerAttackSpeed = speed;
    UpdateDelay(speed);
}

// Divides the saved values, not the current ones, so repeated calls do not compound. With an
// authored delay of 1 second, speed 2 gives 0.5 and a later speed 4 gives 0.25. A speed of zero or
// less is ignored, which also keeps the division valid.
void MeleeWeapon::UpdateDelay(float attackSpeed)
{
    if (!upgradesReady || attackSpeed <= 0)
        return;
    AttackDelay = baseDelay / attackSpeed;
    for (size_t index = 0; index < MeleeAnimations.size(); ++index)
        MeleeAnimations[index].AnimationLength = animationsLength[index] / attackSpeed;
}

void MeleeWeapon::UpdateStats(Ref<Player> wielder)
{
    if (!wielder)
        return;
    const float speed = wielder->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    // The speed in force starts at 1, so a weapon made without a player only reacts to a stat
    // above 1.
    if (speed <= meleeWeaponPlayerAttackSpeed)
        return;
    UpdateDelay(speed);
    meleeWeaponPlayerAttackSpeed = speed;
}

void MeleeWeapon::Init()
{
    Weapon::Init();
    // A bought weapon is made before it is put in the hand: only now do it and its volumes know whose blows they deal.
    if (!player)
        player = GetObject().GetComponentInParent<Player>();
    for (const MeleeAnim& attack : MeleeAnimations)
        if (attack.DamageTrigger)
            attack.DamageTrigger->Init(this);
    DamageTriggerActivator(true);
}

void MeleeWeapon::DeInit()
{
    DamageTriggerActivator(false);
}

void MeleeWeapon::OnDisable()
{
    // A wielder knocked down in mid-swing ends the routines that would have closed the volumes.
    for (const MeleeAnim& attack : MeleeAnimations)
        if (attack.DamageTrigger)
            attack.DamageTrigger->SetAttackStatus(false);
}

void MeleeWeapon::DamageTriggerActivator(bool activate)
{
    for (const MeleeAnim& attack : MeleeAnimations) {
        if (!attack.DamageTrigger)
            continue;
        // The collider is shut even when the object is being activated: a weapon in the hand is
        // ready, but only a swing opens its volume.
        attack.DamageTrigger->SetAttackStatus(false);
        attack.DamageTrigger->GetObject().SetActive(activate);
        if (activate)
            attack.DamageTrigger->Damage = Damage;
    }
}

void MeleeWeapon::SetDamage(float newDamage)
{
    Damage = newDamage;
    for (const MeleeAnim& attack : MeleeAnimations)
        if (attack.DamageTrigger)
            attack.DamageTrigger->Damage = newDamage;
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState()
{
    if (AttackDelay > Time::Now() - lastAttackTime)
        return attackIdle;
    if (MeleeAnimations.empty())
        return attackNone;
    animationRandom = Random::Range(0, static_cast<int>(MeleeAnimations.size()));
    return MeleeAnimations[animationRandom].AnimationState;
}

void MeleeWeapon::MeleeAttack(int attackState)
{
    if (!IsActiveAndEnabled())
        return;
    // The loop does not stop at the first match, so entries that share a state id all have their
    // volumes timed.
    for (const MeleeAnim& attack : MeleeAnimations) {
        if (static_cast<int>(attack.AnimationState) != attackState)
            continue;
        lastAttackTime = Time::Now();
        // Both timers count from the start of the swing. A length of 1 second at speed 2 is 0.5
        // here, so the volume opens at 0.1 and closes at 0.5. The times are fixed now, and a speed
        // change in mid-swing does not move them.
        StartRoutine(TriggerController(attack.DamageTrigger, attack.AnimationLength * windUpShare, true));
        StartRoutine(TriggerController(attack.DamageTrigger, attack.AnimationLength, false));
        PerformAttackEvent(this);
    }
}

Routine MeleeWeapon::TriggerController(Ref<MeleeDamageTrigger> trigger, float timer, bool status)
{
    co_await Seconds(timer);
    // An attack may have no volume; its timers then run out without effect.
    if (trigger)
        trigger->SetAttackStatus(status);
}

void MeleeWeapon::HitAlarm()
{
    // Only a weapon with a player raises the alarm; in other hands the animation event does
    // nothing.
    if (player)
        EntityManager::Instance().OverallAlarm(player, nullptr, Position(), AlarmRange);
}

// The damage volume.

void MeleeDamageTrigger::Describe(TypeInfo<MeleeDamageTrigger>& type)
{
    type.Field("DebugLog", &MeleeDamageTrigger::DebugLog)
        .Field("DamageTrigger", &MeleeDamageTrigger::DamageTrigger)
        .Field("Damage", &MeleeDamageTrigger::Damage);
}

void MeleeDamageTrigger::Init(Ref<MeleeWeapon> weapon)
{
    if (!DamageTrigger)
        DamageTrigger = GetObject().GetComponent<Collider>();
    // The nearest entity above may be the hand's body part; the blow counts for whoever it belongs to.
    owner = StruckEntity(GetObject().GetComponentInParent<HitEntity>());
    parentWeapon = std::move(weapon);
}

void MeleeDamageTrigger::SetAttackStatus(bool status)
{
    if (DamageTrigger)
        DamageTrigger->SetEnabled(status);
    // The list is cleared on opening and not on closing, so one entity with several colliders, or
    // one that leaves and comes back, is still struck once in a swing.
    if (status)
        hitedObjectsList.clear();
}

void MeleeDamageTrigger::OnTriggerEnter(Collider& other)
{
    if (!DamageTrigger || !DamageTrigger->IsEnabled() || !parentWeapon)
        return;
    // Resolved the same way as the owner, so that the comparisons below are between whole entities
    // and a struck limb of the wielder counts as the wielder.
    const Ref<HitEntity> victim = StruckEntity(other.GetObject().GetComponent<HitEntity>());
    if (!victim || victim == owner || std::ranges::find(hitedObjectsList, victim) != hitedObjectsList.end())
        return;
    if (DebugLog && GameManager::ShowDebugs)
        Log::Info("Boom");
    // Without an owner or a factions manager no relation can be looked up, and the blow lands.
    // Friends are not added to the list, so each new contact tests them again.
    if (owner && FactionsManager::HasInstance() &&
        FactionsManager::Instance()->GetRelations(owner->Faction, victim->Faction) == Relations::Friendly)
        return;
    // The volume's own position stands for the point struck, and the blow is directed from there
    // to the victim's aiming point.
    const Vector3 at = Position();
    parentWeapon->InflictDamageEvent(parentWeapon, owner, victim, at,
                                     Normalized(victim->Position() + victim->NPCShootVectorOffset() - at), 0);
    parentWeapon->PlayHitSound(at);
    ShowBlow(*victim, at);
    hitedObjectsList.push_back(victim);
}

void MeleeDamageTrigger::ShowBlow(const HitEntity& victim, Vector3 at)
{
    // A blow lands harder than a bullet: on top of the hit's own spray, flesh splashes and metal throws sparks.
    if (victim.HitEffect == HitEffectType::Blood) {
        if (const Ref<BloodSFX> blood = BloodSFX::Instance())
            blood->Emit(at);
    } else if (victim.HitEffect == HitEffectType::Sparks) {
        if (const Ref<SparksSFX> sparks = SparksSFX::Instance())
            sparks->Emit(at);
    }
}

// The attack state.

void MeleeHitAssistant::Describe(TypeInfo<MeleeHitAssistant>& /*type*/) {}

// Notes which attack the animator chose and arms a single report, which the first update sends.
// Reading the number on entry means a later change of the parameter cannot alter which attack is
// reported.
void MeleeHitAssistant::OnStateEnter(Animator& animator, const StateInfo& /*state*/)
{
    previousInteger = 0;
    meleeAttackState = animator.GetInteger("Melee");
    if (!weaponController)
        weaponController = animator.GetObject().GetComponent<WeaponController>();
    if (!weaponController && GameManager::ShowDebugs)
        Log::Error("Can't find WeaponController");
}

void MeleeHitAssistant::OnStateUpdate(Animator& animator, const StateInfo& /*state*/)
{
    if (previousInteger != 0)
        return;
    // Set before the controller is looked up, so the entry is used up even when none is found.
    previousInteger = 1;
    if (!weaponController)
        weaponController = animator.GetObject().GetComponent<WeaponController>();
    if (weaponController)
        weaponController->MeleeWeaponAttack(meleeAttackState);
}

} // namespace Game
