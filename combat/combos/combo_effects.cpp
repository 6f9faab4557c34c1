/*
 * Turns a combo count into temporary boosts or instant payouts. The damage, defence and speed
 * effects save the unboosted values when created, compute every boost from those and write them
 * back on a stop; stacks and timing stay with `BaseBuff`. Healing and experience instead override
 * the start that takes the combo, pay at once and have nothing to undo. The player is reached
 * through `PlayerInteractionsManager`, the weapon of the damage effect through the controller on
 * the same object.
 */
#include "combat/combos/combo_effects.h"

#include "character/animation/animation_controller.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "combat/combos/special_weapon_combo_controller.h"
#include "combat/weapons/melee_weapon.h"
#include "core/game_manager.h"
#include "items/counters/level_manager.h"

namespace Game {

REGISTER_CLASS(BaseComboEffect, BaseBuff);
REGISTER_CLASS(DamageBurstCombo, BaseComboEffect);
REGISTER_CLASS(DefenceBurstCombo, BaseComboEffect);
REGISTER_CLASS(EnrageCombo, BaseComboEffect);
REGISTER_CLASS(ExperienceBurstCombo, BaseComboEffect);
REGISTER_CLASS(HPRegenCombo, BaseComboEffect);
REGISTER_CLASS(ImuneToFallCombo, BaseComboEffect);
REGISTER_CLASS(SpeedBurstCombo, BaseComboEffect);

namespace {

// Empty when there is no interactions manager, so callers test the result before using it.
Ref<Player> CurrentPlayer()
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions ? interactions->Player() : Ref<Player>();
}

} // namespace

void BaseComboEffect::Describe(TypeInfo<BaseComboEffect>& type)
{
    type.Field("MultAsStackCount", &BaseComboEffect::MultAsStackCount)
        .Field("IsFinisher", &BaseComboEffect::IsFinisher);
}

void BaseComboEffect::StartEffect(const ComboManager::ComboInfo& comboInfo)
{
    if (MultAsStackCount)
        currStacks = comboInfo.ComboMultiplier;
    // The overload without arguments does the real work in `BaseBuff`: it adds the stack, sets the
    // stop time and starts the visual effect.
    StartEffect();
}

void BaseComboEffect::StopEffect(const ComboManager::ComboInfo& /*comboInfo*/)
{
    StopEffect();
}

void DamageBurstCombo::Describe(TypeInfo<DamageBurstCombo>& type)
{
    type.Field("DamagePercentPerStack", &DamageBurstCombo::DamagePercentPerStack);
}

void DamageBurstCombo::OnCreate()
{
    // The base step hands the durations to the visual effect, so an override that wants them
    // passed on has to call it.
    BaseComboEffect::OnCreate();
    if (const Ref<SpecialWeaponComboController> controller = GetObject().GetComponent<SpecialWeaponComboController>())
        linkedWeapon = controller->LinkedWeapon;
    // Read once, before any stack is applied: this value is the base of every later boost and what
    // a stop restores.
    if (linkedWeapon)
        originalDamage = linkedWeapon->Damage;
}

void DamageBurstCombo::SetDamage(float damage)
{
    if (!linkedWeapon)
        return;
    if (auto* melee = dynamic_cast<MeleeWeapon*>(linkedWeapon.Get()))
        melee->SetDamage(damage);
    else
        linkedWeapon->Damage = damage;
}

void DamageBurstCombo::AddStackEffect()
{
    // Computed from the saved damage rather than the current one, so stacks add up and do not
    // compound: 40 damage at 10 percent with 3 stacks gives 40 + 10 * 40 * 3 / 100 = 52.
    SetDamage(originalDamage + DamagePercentPerStack * originalDamage * static_cast<float>(currStacks) / 100);
}

void DamageBurstCombo::ClearStacksEffects()
{
    // Runs on every stop, even for an effect that never started; it then writes the saved value
    // again.
    SetDamage(originalDamage);
}

void DefenceBurstCombo::Describe(TypeInfo<DefenceBurstCombo>& type)
{
    type.Field("DefencePerStack", &DefenceBurstCombo::DefencePerStack);
}

void DefenceBurstCombo::OnCreate()
{
    BaseComboEffect::OnCreate();
    player = CurrentPlayer();
    if (player)
        originalDefence = player->Defence;
}

void DefenceBurstCombo::AddStackEffect()
{
    // Replaces the defence with the saved value plus all current stacks, so calling it again for
    // the same count changes nothing.
    if (player)
        player->Defence = originalDefence + DefencePerStack * static_cast<float>(currStacks);
}

void DefenceBurstCombo::ClearStacksEffects()
{
    if (player)
        player->Defence = originalDefence;
}

// The inherited stack hooks are empty, so a start only counts the stack, sets the timer and plays
// the visual effect.
void EnrageCombo::Describe(TypeInfo<EnrageCombo>& /*type*/) {}

void ExperienceBurstCombo::Describe(TypeInfo<ExperienceBurstCombo>& type)
{
    type.Field("PerKillExpMult", &ExperienceBurstCombo::PerKillExpMult)
        .Field("MaxAdditionalExpMult", &ExperienceBurstCombo::MaxAdditionalExpMult);
}

void ExperienceBurstCombo::OnCreate()
{
    player = CurrentPlayer();
}

int ExperienceBurstCombo::Bonus(const ComboManager::ComboInfo& comboInfo) const
{
    if (!comboInfo.LastVictim)
        return 0;
    // With the default 0.05 per kill, a count of 3 gives a share of 0.15, and the cap of 1 is
    // reached at 20 kills.
    const float share = std::min(MaxAdditionalExpMult, PerKillExpMult * static_cast<float>(comboInfo.ComboMultiplier));
    // The cast drops the fraction: a share of 0.15 of a victim worth 50 is 7.5 and pays 7.
    return static_cast<int>(share * comboInfo.LastVictim->ExperienceForAKill);
}

// Does not call the base start, so no stack, timer or visual effect is involved and each call pays
// again. Without a victim the bonus is 0.
void ExperienceBurstCombo::StartEffect(const ComboManager::ComboInfo& comboInfo)
{
    const int bonus = Bonus(comboInfo);
    if (DebugLog && GameManager::ShowDebugs)
        Log::Info("Combo experience bonus: {}", bonus);
    if (const Ref<LevelManager> levels = LevelManager::Instance())
        levels->AddExperience(bonus, false);
}

void HPRegenCombo::Describe(TypeInfo<HPRegenCombo>& type)
{
    type.Field("PerKillHPRegen", &HPRegenCombo::PerKillHPRegen)
        .Field("MaxAdditionalHPRegen", &HPRegenCombo::MaxAdditionalHPRegen);
}

void HPRegenCombo::OnCreate()
{
    player = CurrentPlayer();
}

void HPRegenCombo::StartEffect(const ComboManager::ComboInfo& comboInfo)
{
    // The player may not have been available when this effect was created, so the lookup is
    // repeated until it succeeds.
    if (!player)
        player = CurrentPlayer();
    if (!player)
        return;
    // The cap applies to the share, before the health maximum. By default a count of 4 heals 0.2
    // of the maximum, or 20 out of 100; from 10 kills on it stays at 0.5.
    const float heal = std::min(MaxAdditionalHPRegen, PerKillHPRegen * static_cast<float>(comboInfo.ComboMultiplier)) *
                       player->Health.Max;
    player->Health.Current += heal;
    if (DebugLog)
        Log::Info("Combo heal: {}", heal);
}

void ImuneToFallCombo::Describe(TypeInfo<ImuneToFallCombo>& type)
{
    type.Field("CollisionInvul", &ImuneToFallCombo::CollisionInvul)
        .Field("ExplosionInvul", &ImuneToFallCombo::ExplosionInvul);
}

void ImuneToFallCombo::OnCreate()
{
    BaseComboEffect::OnCreate();
    player = CurrentPlayer();
    if (player) {
        originalCollisionInvul = player->RDCollInvul();
        originalExplosionInvul = player->RDExpInvul();
    }
}

void ImuneToFallCombo::AddStackEffect()
{
    if (!player)
        return;
    // Further stacks and restarts pass through here too; the flag keeps them from making a second
    // request that one stop would not give back.
    if (CollisionInvul && !holdsCollision) {
        player->SetRDCollInvul(true);
        holdsCollision = true;
    }
    if (ExplosionInvul && !holdsExplosion) {
        player->SetRDExpInvul(true);
        holdsExplosion = true;
    }
}

void ImuneToFallCombo::ClearStacksEffects()
{
    if (!player)
        return;
    // Testing the flags lets a stop without a preceding start leave requests made by others alone.
    if (holdsCollision)
        player->SetRDCollInvul(false);
    if (holdsExplosion)
        player->SetRDExpInvul(false);
    holdsCollision = holdsExplosion = false;
}

void SpeedBurstCombo::Describe(TypeInfo<SpeedBurstCombo>& type)
{
    type.Field("SpeedPercentPerStack", &SpeedBurstCombo::SpeedPercentPerStack);
}

void SpeedBurstCombo::OnCreate()
{
    BaseComboEffect::OnCreate();
    if (const Ref<Player> player = CurrentPlayer())
        animationController = player->animController;
    if (animationController) {
        originalSpeedMults = animationController->SpeedMults();
        originalAirSpeed = animationController->AirSpeed();
        originalClimbeSpeed = animationController->ClimbingSpeed;
    }
}

void SpeedBurstCombo::AddStackEffect()
{
    if (!animationController)
        return;
    // One factor serves running, flight and climbing: 10 percent per stack with 2 stacks gives
    // 1.2. It multiplies the saved speeds, so a new stack replaces the previous boost.
    const float factor = 1 + SpeedPercentPerStack * static_cast<float>(currStacks) / 100;
    animationController->SetSpeedMults(originalSpeedMults * factor);
    animationController->SetAirSpeed(originalAirSpeed * factor);
    animationController->ClimbingSpeed = originalClimbeSpeed * factor;
}

void SpeedBurstCombo::ClearStacksEffects()
{
    if (!animationController)
        return;
    animationController->SetSpeedMults(originalSpeedMults);
    animationController->SetAirSpeed(originalAirSpeed);
    animationController->ClimbingSpeed = originalClimbeSpeed;
}

} // namespace Game
