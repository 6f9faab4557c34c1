#include "core/profile/base_profile.h"

#include "city/factions/factions_manager.h"

namespace Game {

void BaseProfile::ClearBaseProfileWithoutSystemSettings()
{
    const Preferences::Batch together;
    ClearValue("SkipTraining");
    FactionsManager::ClearPlayerRelations();
    // TODO: clear the stats, weapons and quests by name, then the shop, loadout, counters, garage and
    // properties.
}

} // namespace Game
