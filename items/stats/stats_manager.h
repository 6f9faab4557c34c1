#pragma once

#include "core/toolkit/base_list_scriptable.h"
#include "items/stats/character_stat.h"

namespace Game {

/// The player's upgradeable stats. Each name is also the profile key of the points spent on it.
enum class StatsList {
    none = -1,
    Health,
    HealthRegeneration,
    Stamina,
    StaminaRegeneration,
    DrivingMaxSpeed,
    CarAcceleration,
    MeleeWeaponDamage,
    MeleeWeaponAttackSpeed,
    ScatterBullets,
    SpecialWeaponDamage,
    SpecialWeaponStaminaCost,
    SuperFlySpeedMult,
    SuperFlySprintStaminaCost,
    ExplosionDamageMult,
    ExplosionForceMult,
    BulletsDefence,
    EnergyDefence,
    ExplosionsDefence,
    SpecialStat1,
    SpecialStat2,
    SpecialStat3,
    HealthPickupChance,
    BodyArmorPickupChance,
    FireEyesDamage,
    FireEyesEnergyCost,
    Telekinesis,
};

/// One upgradeable stat: its value at 0, 1, 2... spent points.
struct StatsMas {
    static void Describe(TypeInfo<StatsMas>& type);

    float ActualValue() const;

    std::string name;
    StatsList stat = StatsList::none;
    std::vector<float> values = std::vector<float>(6);
    int SpentPoints = 0;
    float bonusvalue = 0; ///< from the clothes worn
};

class UpgradeList : public BaseListScriptable<StatsMas> {
public:
    /// Null when the list has no entry for it.
    StatsMas* GetStatMas(StatsList stat);
    void ResetBonusValues();
};

/// The player's stats and stamina, held by the player.
class StatsManager {
public:
    static void Describe(TypeInfo<StatsManager>& type);

    StatsManager() = default;
    StatsManager(const StatsManager&) = default;
    StatsManager& operator=(const StatsManager&) = default;
    /// A hero that goes, as when the city is left for the menu, takes his stats with him.
    ~StatsManager();

    /// The first one initialised of those alive.
    static StatsManager* Instance() { return instance; }

    void Init();
    /// The points spent on it, from the profile.
    static int GetStat(StatsList stat);
    static void SaveStat(StatsList stat, int count);
    void UpdateSpentPoints();
    /// Stamina's maximum and refill from the Stamina stat.
    void UpdateStats(bool resetCurrent);
    /// 0 for a stat that the list lacks.
    float GetPlayerStat(StatsList stat);

    int TimeForFullStaminaRegeneration = 60; ///< seconds for an empty bar
    CharacterStat stamina;
    Ref<UpgradeList> upgradeValues;

private:
    static inline StatsManager* instance = nullptr;
};

} // namespace Game
