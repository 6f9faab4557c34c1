#include "core/profile/base_profile.h"

namespace Game {

void BaseProfile::ClearBaseProfileWithoutSystemSettings()
{
    const Preferences::Batch together;
    ClearValue("SkipTraining");
    // TODO: clear the stats, weapons and quests by name, then the shop, loadout, relations, counters, garage and
    // properties.
}

} // namespace Game
