/*
 * Turns the upgrade points stored in the profile into the player's stat values. The points are
 * read under the stat's enum name and copied into the upgrade table, where they pick a value to
 * which the bonus is added. `Init` loads the points before it works out stamina, because stamina's
 * maximum depends on them. Saving a stat runs `Init` again on the registered instance, which also
 * refills stamina.
 */
#include "items/stats/stats_manager.h"

#include "core/profile/base_profile.h"

namespace Game {

REGISTER_CLASS(UpgradeList, Asset);

void StatsMas::Describe(TypeInfo<StatsMas>& type)
{
    type.Field("name", &StatsMas::name)
        .Field("stat", &StatsMas::stat)
        .Field("values", &StatsMas::values)
        .Property("SpentPoints", &StatsMas::SpentPoints)
        .Property("bonusvalue", &StatsMas::bonusvalue);
}

float StatsMas::ActualValue() const
{
    // An empty table would make the upper bound of the clamp -1, so it is answered first.
    if (values.empty())
        return bonusvalue;
    // A profile that outlived a longer table reads the last value.
    const int points = Clamp(SpentPoints, 0, static_cast<int>(values.size()) - 1);
    // With values 100, 120, 150 and a bonus of 10, 2 points give 160, and so do 5.
    return values[points] + bonusvalue;
}

StatsMas* UpgradeList::GetStatMas(StatsList stat)
{
    for (StatsMas& entry : m_Details)
        if (entry.stat == stat)
            return &entry;
    return nullptr;
}

void UpgradeList::ResetBonusValues()
{
    for (StatsMas& entry : m_Details)
        entry.bonusvalue = 0;
}

void StatsManager::Describe(TypeInfo<StatsManager>& type)
{
    type.Field("TimeForFullStaminaRegeneration", &StatsManager::TimeForFullStaminaRegeneration)
        .Field("stamina", &StatsManager::stamina)
        .Field("upgradeValues", &StatsManager::upgradeValues);
}

StatsManager::~StatsManager()
{
    // A copy that is destroyed must not unregister the instance in use.
    if (instance == this)
        instance = nullptr;
}

void StatsManager::Init()
{
    if (!instance)
        instance = this;
    UpdateSpentPoints();
    UpdateStats(true);
}

int StatsManager::GetStat(StatsList stat)
{
    return BaseProfile::ResolveValue<int>(EnumName(stat), 0);
}

void StatsManager::SaveStat(StatsList stat, int count)
{
    BaseProfile::StoreValue(count, EnumName(stat));
    if (instance)
        instance->Init();
}

void StatsManager::UpdateSpentPoints()
{
    if (!upgradeValues)
        return;
    for (StatsMas& entry : upgradeValues->m_Details)
        entry.SpentPoints = GetStat(entry.stat);
}

void StatsManager::UpdateStats(bool resetCurrent)
{
    const float full = GetPlayerStat(StatsList::Stamina);
    stamina.Setup(resetCurrent ? full : stamina.Current, full);
    // A full value of 120 over 60 seconds gives 2 per second; a time of 0 or less stops the
    // refill.
    stamina.RegenPerSecond = TimeForFullStaminaRegeneration > 0 ? full / TimeForFullStaminaRegeneration : 0;
    stamina.UpdateRegenModifier();
}

float StatsManager::GetPlayerStat(StatsList stat)
{
    if (!upgradeValues)
        return 0;
    const StatsMas* entry = upgradeValues->GetStatMas(stat);
    return entry ? entry->ActualValue() : 0;
}

} // namespace Game
