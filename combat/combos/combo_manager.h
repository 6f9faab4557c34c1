#pragma once

#include "combat/combos/base_buff.h"
#include "combat/weapons/weapon_types.h"
#include "core/instance.h"

namespace Platform {
class Slider;
class Text;
class Widget;
} // namespace Platform

namespace Game {

class HitEntity;
class Player;
class WeaponController;
class BaseComboEffect;

/// Counts quick successive kills by the player twice, overall and per weapon, announces every kill it hears of and
/// shows the combo meter for its listeners. The count itself pays nothing: the listeners turn it into rewards.
class ComboManager : public Component, public LazyInstance<ComboManager> {
public:
    struct ComboInfo {
        Shop::WeaponNameList WeaponNameInList = Shop::WeaponNameList::None;
        int ComboMultiplier = 0;
        Ref<HitEntity> LastVictim;
    };
    using ComboDelegate = Event<const ComboInfo&>;
    using BaseComboEffect = Game::BaseComboEffect;

    static void Describe(TypeInfo<ComboManager>& type);

    /// Counts a kill by the player; the victim's `KilledByAbillity` names the weapon, `None` the one in hand.
    void ComboCount(Ref<HitEntity> enemy);
    void ResetAllCombos();
    void ResetWeaponCombo();
    void ResetOverallCombo();
    /// Hides the meter, or shows "X<mult> COMBO with <weapon>".
    void UpdateComboMeter(int comboMult, std::string_view weaponName, bool turnOff);
    /// Seconds left of the combo window; 0 once it has passed.
    float TimeLeft() const;
    /// Seconds since the last kill.
    float KillingDellay() const;
    void OnPlayerDie(float deathTime);

    float Window() const { return maxTimeBetweenKills; }
    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }

    bool DebugLog = false;
    float MaxTimeBetweenKills = 3;    ///< seconds; the window when it is not computed
    bool AutoCalculateMaxTime = true; ///< the window from the pedestrian setting: 90 s over their count
    float AutoCalculateMult = 1;
    Ref<Widget> ComboPanel;
    Ref<Text> ComboMeterText;
    Ref<Slider> ComboMeterSlider;
    float ComboMeterUpdateCooldown = 0.01f; ///< least seconds between two showings of the meter

    ComboDelegate OverallComboEvent;
    ComboDelegate WeaponComboEvent;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    bool HasMeter() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }
    void ShowMeter(bool on);
    Shop::WeaponNameList WeaponInHand();

    Ref<Player> player;
    Ref<WeaponController> weaponController;
    Shop::WeaponNameList previousWeapon = Shop::WeaponNameList::None;
    float maxTimeBetweenKills = 3;
    float previousKillTime = 0;
    float previousComboMeterUpdateTime = 0;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;
};

} // namespace Game
