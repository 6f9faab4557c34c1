#pragma once

#include "combat/weapons/weapon_types.h"
#include "core/instance.h"

namespace Game {

class HitEntity;

/// Counts quick successive kills, overall and per weapon, and shows the combo meter.
class ComboManager : public Component, public PlainInstance<ComboManager> {
public:
    struct ComboInfo {
        Shop::WeaponNameList WeaponNameInList = Shop::WeaponNameList::None;
        int ComboMultiplier = 0;
    };
    using ComboDelegate = Event<ComboInfo>;

    static void Describe(TypeInfo<ComboManager>& type);

    /// Counts a kill; the victim's `KilledByAbillity` names the weapon, `None` the player's current one.
    void ComboCount(Ref<HitEntity> enemy);
    /// Hides the meter, or shows "X<mult> COMBO with <weapon>".
    void UpdateComboMeter(int comboMult, std::string_view weaponName, bool turnOff);

    ComboDelegate OverallComboEvent;
    ComboDelegate WeaponComboEvent;

private:
    void OnCreate() override { ReplaceInstance(); }
};

} // namespace Game
