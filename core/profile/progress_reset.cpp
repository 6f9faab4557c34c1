/*
 * Deletes the saved progress group by group instead of wiping the whole store, so that settings
 * whose keys are not cleared here survive.
 */
#include "core/profile/base_profile.h"

#include "city/factions/factions_manager.h"
#include "combat/weapons/weapon_types.h"
#include "items/counters/player_info_manager.h"
#include "items/loadout/loadout.h"
#include "items/properties/time_service.h"
#include "items/shop/shop_manager.h"
#include "items/stats/stats_manager.h"
#include "quests/bus/qwest_profile.h"
#include "vehicles/garage_manager.h"

namespace Game {

void BaseProfile::ClearBaseProfileWithoutSystemSettings()
{
    // Declared first, so that it spans every removal down to the closing brace.
    const Preferences::Batch together;
    // A name added to one of these three enumerations is cleared without a change here.
    for (const StatsList stat : EnumValues<StatsList>())
        ClearValue(EnumName(stat));
    for (const Shop::WeaponNameList weapon : EnumValues<Shop::WeaponNameList>())
        ClearValue(EnumName(weapon));
    for (const QwestProfileList quest : EnumValues<QwestProfileList>())
        ClearValue(EnumName(quest));
    ClearValue("SkipTraining");
    ShopManager::ClearBI(false);
    PlayerStoreProfile::ClearLoadout();
    FactionsManager::ClearPlayerRelations();
    PlayerInfoManager::ClearPlayerInfo();
    GarageManager::ClearGarageInfo();
    DataMaster::DeleteAllPropertys();
}

} // namespace Game
