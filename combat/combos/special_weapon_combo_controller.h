#pragma once

#include "combat/combos/combo_manager.h"

namespace Game {

class Weapon;

/// Turns a combo count into rewards: each trigger starts its effects once the count reaches its threshold. Listens
/// either to the combo of one weapon or to the overall one, and shows the combo meter.
class SpecialWeaponComboController : public Component {
public:
    struct ComboEffectTrigger {
        static void Describe(TypeInfo<ComboEffectTrigger>& type);

        int ComboTriggerMultiplier = 0; ///< least combo count
        std::vector<Ref<BaseComboEffect>> ComboEffects;
    };

    static void Describe(TypeInfo<SpecialWeaponComboController>& type);

    void OnCombo(const ComboManager::ComboInfo& comboInfo);
    void StopAllEffects();
    /// Blocks combos for `cooldown` seconds; then the weapon combo starts again.
    void DisallowCombo(float cooldown);
    void OnPlayerDie(float deathTime);
    void OnPlayerEnterVehicle(bool isIn);
    bool ComboAllowed() const { return comboAllowed; }

    bool DebugLog = false;
    bool WeaponDependent = true; ///< the weapon combo of `LinkedWeapon`; otherwise the overall combo of any weapon
    Ref<Weapon> LinkedWeapon;    ///< taken from the same object when not set
    std::vector<ComboEffectTrigger> comboEffectTriggers;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool comboAllowed = true;
    float stopCDTime = 0; ///< game seconds at which a block ends; 0 when none
};

/// Keeps the combo effects below it together under the combo manager, so that their timers run on when the object it
/// was authored on is put away.
class CombosPlaceholder : public Component {
public:
    static void Describe(TypeInfo<CombosPlaceholder>& type);

private:
    void OnCreate() override;
};

} // namespace Game
