/*
 * Listens to one of the two events of `ComboManager` and starts the effects of every trigger whose
 * threshold the count has reached. `OnCombo` first rejects blocked combos and, when bound to a
 * weapon, kills with another one, then updates the meter and goes through the triggers. A finisher
 * stops the running effects and blocks further combos for its own duration, which `OnFrame` later
 * ends. Death and vehicle changes stop all effects as well. A small second component moves its
 * object under the combo manager.
 */
#include "combat/combos/special_weapon_combo_controller.h"

#include "character/managers/player_die_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "combat/combos/combo_effects.h"
#include "combat/weapons/weapon.h"
#include "platform/base/enum_names.h"

namespace Game {

REGISTER_CLASS(SpecialWeaponComboController, Component);
REGISTER_CLASS(CombosPlaceholder, Component);

void SpecialWeaponComboController::ComboEffectTrigger::Describe(TypeInfo<ComboEffectTrigger>& type)
{
    type.Field("ComboTriggerMultiplier", &ComboEffectTrigger::ComboTriggerMultiplier)
        .Field("ComboEffects", &ComboEffectTrigger::ComboEffects);
}

void SpecialWeaponComboController::Describe(TypeInfo<SpecialWeaponComboController>& type)
{
    type.Field("DebugLog", &SpecialWeaponComboController::DebugLog)
        .Field("WeaponDependent", &SpecialWeaponComboController::WeaponDependent)
        .Field("LinkedWeapon", &SpecialWeaponComboController::LinkedWeapon)
        .Field("comboEffectTriggers", &SpecialWeaponComboController::comboEffectTriggers)
        .Method("StopAllEffects", &SpecialWeaponComboController::StopAllEffects)
        .Method("DisallowCombo", &SpecialWeaponComboController::DisallowCombo)
        .Property("comboAllowed", &SpecialWeaponComboController::comboAllowed);
}

void SpecialWeaponComboController::OnCreate()
{
    if (const Ref<ComboManager> combos = ComboManager::Instance()) {
        if (WeaponDependent)
            combos->WeaponComboEvent.Add(this, &SpecialWeaponComboController::OnCombo);
        else
            combos->OverallComboEvent.Add(this, &SpecialWeaponComboController::OnCombo);
    }
    if (WeaponDependent) {
        // A weapon assigned by hand wins; the one on the same object is only a fallback.
        if (!LinkedWeapon)
            LinkedWeapon = GetObject().GetComponent<Weapon>();
        if (!LinkedWeapon) {
            // No end time is set with this block, so `OnFrame` does not lift it as it does a timed
            // one.
            comboAllowed = false;
            if (DebugLog)
                Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
        }
    }
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance())
        deaths->PlayerDiedEvent.Add(this, &SpecialWeaponComboController::OnPlayerDie);
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        if (const Ref<Player> player = interactions->Player())
            player->PlayerGetInOutVehicleEvent.Add(this, &SpecialWeaponComboController::OnPlayerEnterVehicle);
}

void SpecialWeaponComboController::OnFrame()
{
    // An end time of 0 means that no timed block is pending, so the code below runs once for each
    // block.
    if (stopCDTime == 0 || Time::Now() < stopCDTime)
        return;
    stopCDTime = 0;
    comboAllowed = true;
    if (const Ref<ComboManager> combos = ComboManager::Instance()) {
        // Kills made during the block were still counted by the manager. Resetting makes the
        // weapon count begin at 1 again; the overall count is kept.
        combos->ResetWeaponCombo();
        combos->UpdateComboMeter(0, "", true);
    }
}

void SpecialWeaponComboController::OnCombo(const ComboManager::ComboInfo& comboInfo)
{
    const Ref<ComboManager> combos = ComboManager::Instance();
    // The missing weapon is tested before its name is read, and the weapon only matters to a
    // controller bound to one.
    if (!comboAllowed ||
        (WeaponDependent && (!LinkedWeapon || comboInfo.WeaponNameInList != LinkedWeapon->WeaponNameInList))) {
        if (combos)
            combos->UpdateComboMeter(0, "", true);
        return;
    }
    std::string weaponName;
    // The linked weapon's own name is preferred, with the name of its enum value standing in when
    // that is empty.
    if (WeaponDependent)
        weaponName = LinkedWeapon->Name.empty() ? EnumName(LinkedWeapon->WeaponNameInList) : LinkedWeapon->Name;
    else
        weaponName = EnumName(comboInfo.WeaponNameInList);
    if (DebugLog)
        Log::Info("X{} COMBO with {}!", comboInfo.ComboMultiplier, weaponName);
    if (combos)
        combos->UpdateComboMeter(comboInfo.ComboMultiplier, weaponName, false);

    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        // A threshold is a minimum, not an exact match: with triggers at 3 and 5, a count of 4
        // starts the first and a count of 5 starts both. Reached triggers start again on each
        // further kill, which is how stacks build up and timers are renewed.
        if (trigger.ComboTriggerMultiplier > comboInfo.ComboMultiplier)
            continue;
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) {
            if (!effect)
                continue;
            if (effect->IsFinisher) {
                // This must come before the finisher's own start below, as the finisher is in the
                // same lists and would be stopped too.
                StopAllEffects();
                DisallowCombo(effect->EffectDuration);
            }
            effect->StartEffect(comboInfo);
        }
    }
}

void SpecialWeaponComboController::StopAllEffects()
{
    // Effects that are not running are stopped as well, so `StopEffect` must tolerate that.
    for (const ComboEffectTrigger& trigger : comboEffectTriggers)
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects)
            if (effect)
                effect->StopEffect();
}

void SpecialWeaponComboController::DisallowCombo(float cooldown)
{
    // A block of 8 s set at 100 ends on the first frame at or after 108; a new call replaces the
    // earlier end time.
    stopCDTime = Time::Now() + cooldown;
    comboAllowed = false;
}

void SpecialWeaponComboController::OnPlayerDie(float /*deathTime*/)
{
    // A block in progress is not lifted here and still runs to its end time.
    StopAllEffects();
}

void SpecialWeaponComboController::OnPlayerEnterVehicle(bool /*isIn*/)
{
    // The direction is ignored: getting in and getting out both end the effects.
    StopAllEffects();
}

void CombosPlaceholder::Describe(TypeInfo<CombosPlaceholder>& /*type*/) {}

void CombosPlaceholder::OnCreate()
{
    // Without a combo manager the object stays where it is.
    if (const Ref<ComboManager> combos = ComboManager::Instance())
        GetObject().SetParent(combos->GetObject());
}

} // namespace Game
