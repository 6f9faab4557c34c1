/*
 * Keeps two running counts of the player's kills, one over all weapons and one for an unbroken run
 * with the same weapon. `ComboCount` receives each kill from `EntityManager`, updates both counts
 * and then raises the overall and weapon events, whose listeners call back to draw the meter.
 * `OnFrame` watches the time since the last kill, resets everything once the window has passed and
 * moves the slider in between. A weapon of `None` as the previous one marks a fresh start, and a
 * last kill time of 0 means that no window is open.
 */
#include "combat/combos/combo_manager.h"

#include "character/managers/player_die_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "city/entities/entity_manager.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/localization/localization_manager.h"
#include "core/quality/quality_manager.h"
#include "platform/base/enum_names.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(ComboManager, Component);

void ComboManager::Describe(TypeInfo<ComboManager>& type)
{
    type.Field("DebugLog", &ComboManager::DebugLog)
        .Field("MaxTimeBetweenKills", &ComboManager::MaxTimeBetweenKills)
        .Field("AutoCalculateMaxTime", &ComboManager::AutoCalculateMaxTime)
        .Field("AutoCalculateMult", &ComboManager::AutoCalculateMult)
        .Field("ComboPanel", &ComboManager::ComboPanel)
        .Field("ComboMeterText", &ComboManager::ComboMeterText)
        .Field("ComboMeterSlider", &ComboManager::ComboMeterSlider)
        .Field("ComboMeterUpdateCooldown", &ComboManager::ComboMeterUpdateCooldown)
        .Method("ComboCount", &ComboManager::ComboCount)
        .Method("ResetAllCombos", &ComboManager::ResetAllCombos)
        .Method("TimeLeft", &ComboManager::TimeLeft)
        .Property("Window", &ComboManager::Window)
        .Property("OverallCount", [](const ComboManager& self) { return self.overallComboInfo.ComboMultiplier; })
        .Property("WeaponCount", [](const ComboManager& self) { return self.weaponComboInfo.ComboMultiplier; })
        .Property("OverallWeapon", [](const ComboManager& self) { return self.overallComboInfo.WeaponNameInList; });
}

void ComboManager::OnCreate()
{
    ReplaceInstance();
    if (DebugLog)
        Log::Info("Combo manager started");
    EntityManager::Instance().PlayerKillEvent.Add(this, &ComboManager::ComboCount);
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance())
        deaths->PlayerDiedEvent.Add(this, &ComboManager::OnPlayerDie);
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        player = interactions->Player();
    if (player)
        weaponController = player->WeaponController();

    if (AutoCalculateMaxTime) {
        // At least one pedestrian is assumed, which keeps the division valid when the setting is
        // 0. With 30 pedestrians and a multiplier of 1 the window is 90 / 30 = 3 s.
        const int pedestrians = std::max(QualityManager::CountPedestrians(), 1);
        MaxTimeBetweenKills = 90.0f / static_cast<float>(pedestrians) * AutoCalculateMult;
    }
    // The private copy is the one used from here on; changing the public field later does not
    // alter the window.
    maxTimeBetweenKills = MaxTimeBetweenKills;

    // `ShowMeter` uses all three parts without testing them, so it may be called only when the
    // meter is complete.
    if (HasMeter())
        ShowMeter(false);
    else
        Log::Warning("Some components of ComboManager was NOT be seted. It's may cause some problems.");
}

void ComboManager::OnDestroy()
{
    // The kill notification outlives every game scene; a manager left on it would be called after a return to the menu.
    EntityManager::Instance().PlayerKillEvent.Remove(this, &ComboManager::ComboCount);
    // A newer manager may already have taken over the instance, and that one must stay registered.
    if (instance == this)
        instance = {};
}

Shop::WeaponNameList ComboManager::WeaponInHand()
{
    // Looked up again as long as it is missing, since the player may not have existed when the
    // manager was created.
    if (!weaponController) {
        if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
            player = interactions->Player();
        if (player)
            weaponController = player->WeaponController();
    }
    // An empty slot leaves no weapon in hand: the blow was then bare-handed.
    const Ref<Weapon> weapon = weaponController ? weaponController->CurrentWeapon() : Ref<Weapon>();
    return weapon ? weapon->WeaponNameInList : Shop::WeaponNameList::Fists;
}

void ComboManager::ComboCount(Ref<HitEntity> enemy)
{
    // Vehicles are no combo victims. Leaving this early also means that destroying one does not
    // extend the window.
    if (!enemy || dynamic_cast<VehicleStatus*>(enemy.Get()))
        return;
    using Shop::WeaponNameList;
    const float now = Time::Now();
    WeaponNameList weapon = WeaponNameList::None;
    // After a reset the previous weapon is `None`, which admits the first kill however long ago
    // the last one was.
    if (now - previousKillTime <= maxTimeBetweenKills || previousWeapon == WeaponNameList::None) {
        // An ability recorded on the victim takes precedence over the weapon in hand, which need
        // not be what killed it.
        weapon = enemy->KilledByAbillity != WeaponNameList::None ? enemy->KilledByAbillity : WeaponInHand();
        overallComboInfo.LastVictim = enemy;
        overallComboInfo.WeaponNameInList = weapon;
        ++overallComboInfo.ComboMultiplier;
        // Changing weapons restarts only this count. Two kills with one weapon and a third with
        // another give 1, 2, 3 overall but 1, 2, 1 here.
        weaponComboInfo.ComboMultiplier = weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1;
        weaponComboInfo.LastVictim = enemy;
        weaponComboInfo.WeaponNameInList = weapon;
    }
    previousKillTime = now;
    previousWeapon = weapon;

    // Counts, time and previous weapon are all up to date before listeners run, so `TimeLeft`
    // already measures from this kill.
    OverallComboEvent(overallComboInfo);
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // In a vehicle the weapon count above still advances, but only the overall listeners hear of
    // it.
    if (!interactions || !interactions->inVehicle)
        WeaponComboEvent(weaponComboInfo);
    if (DebugLog) {
        Log::Info("{} killed. X{} overallCOMBO by {}", enemy->GetObject().Name(), overallComboInfo.ComboMultiplier,
                  EnumName(overallComboInfo.WeaponNameInList));
        Log::Info("{} killed. X{} weaponCOMBO by {}", enemy->GetObject().Name(), weaponComboInfo.ComboMultiplier,
                  EnumName(weaponComboInfo.WeaponNameInList));
    }
}

void ComboManager::ResetWeaponCombo()
{
    // Shared by both counts: clearing it lets the next kill count regardless of the window and
    // starts the weapon count at 1, while the overall count carries on.
    previousWeapon = Shop::WeaponNameList::None;
    weaponComboInfo.WeaponNameInList = Shop::WeaponNameList::None;
    weaponComboInfo.ComboMultiplier = 0;
}

void ComboManager::ResetOverallCombo()
{
    // Clearing this also breaks the weapon run, so the next kill starts the weapon count at 1.
    previousWeapon = Shop::WeaponNameList::None;
    overallComboInfo.WeaponNameInList = Shop::WeaponNameList::None;
    overallComboInfo.ComboMultiplier = 0;
}

void ComboManager::ResetAllCombos()
{
    UpdateComboMeter(0, "", true);
    ResetWeaponCombo();
    ResetOverallCombo();
}

void ComboManager::OnPlayerDie(float /*deathTime*/)
{
    ResetAllCombos();
}

float ComboManager::TimeLeft() const
{
    // A kill at 10 s with a window of 3 leaves 1 s at 12; past 13 the result is held at 0.
    return std::max(previousKillTime + maxTimeBetweenKills - Time::Now(), 0.0f);
}

float ComboManager::KillingDellay() const
{
    return Time::Now() - previousKillTime;
}

void ComboManager::OnFrame()
{
    // True on every frame while no combo is running, so the reset has to remain harmless when
    // repeated.
    if (KillingDellay() > maxTimeBetweenKills)
        ResetAllCombos();
    const float remaining = TimeLeft();
    if (remaining <= 0.001f && previousKillTime != 0) {
        UpdateComboMeter(0, "", true);
        // Marks the window as closed, so this branch does not run again until another kill sets
        // the time.
        previousKillTime = 0;
    }
    // The slider takes the remaining share of the window, 1 s out of 3 being about 0.33; a window
    // of 0 is excluded because it is the divisor.
    if (ComboMeterSlider && ComboMeterSlider->GetObject().IsActive() && maxTimeBetweenKills > 0)
        ComboMeterSlider->SetValueSilently(remaining / maxTimeBetweenKills);
}

void ComboManager::ShowMeter(bool on)
{
    ComboPanel->GetObject().SetActive(on);
    ComboMeterText->GetObject().SetActive(on);
    ComboMeterSlider->GetObject().SetActive(on);
}

void ComboManager::UpdateComboMeter(int comboMult, std::string_view weaponName, bool turnOff)
{
    if (!HasMeter())
        return;
    const float now = Time::Now();
    if (turnOff) {
        ShowMeter(false);
        ComboMeterText->SetText("");
    } else {
        // Only showing is limited by the cooldown; hiding takes effect at once.
        if (now - previousComboMeterUpdateTime < ComboMeterUpdateCooldown)
            return;
        ShowMeter(true);
        ComboMeterText->SetText(fmt::format("X{} {} {}", comboMult, Translate("COMBO with"), Translate(weaponName)));
    }
    previousComboMeterUpdateTime = now;
}

} // namespace Game
