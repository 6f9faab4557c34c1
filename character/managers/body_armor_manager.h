#pragma once

#include "core/instance.h"
#include "items/stats/character_stat.h"

namespace Game {

/// The player's body armour: it takes whole hits while above 0, refills from owned armour items, shows as a bar only
/// while worn, and is saved.
class BodyArmorManager : public Component, public LazyInstance<BodyArmorManager> {
public:
    static void Describe(TypeInfo<BodyArmorManager>& type);

    /// Negative for damage; at 0 the next owned item goes on, or the bar hides.
    void Change(float amount);
    /// Showing the bar puts on a new item.
    void EnableSlider(bool value);
    void ResurrectBodyArmor();
    void ResurrectHealth();

    bool BarShown() const;

    CharacterStat BodyArmor;

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void Save() const;
    void ShowBar(bool on);
    /// One owned item fills the armour; false without one.
    bool PutOnArmour();
};

} // namespace Game
