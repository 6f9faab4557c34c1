#include "core/profile/base_profile.h"

#include "city/factions/factions_manager.h"
#include "items/counters/player_info_manager.h"
#include "items/loadout/loadout.h"
#include "items/shop/shop_manager.h"
#include "items/stats/stats_manager.h"
#include "vehicles/garage_manager.h"

namespace Game {

void BaseProfile::ClearBaseProfileWithoutSystemSettings()
{
    const Preferences::Batch together;
    for (const StatsList stat : EnumValues<StatsList>())
        ClearValue(EnumName(stat));
    // TODO: the weapons and quests by name.
    ClearValue("SkipTraining");
    ShopManager::ClearBI(false);
    PlayerStoreProfile::ClearLoadout();
    FactionsManager::ClearPlayerRelations();
    PlayerInfoManager::ClearPlayerInfo();
    GarageManager::ClearGarageInfo();
    // TODO: the properties.
}

} // namespace Game
