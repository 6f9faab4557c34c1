/*
 * Looks up how a stat is presented by scanning the list in order, so the first of two records for
 * a stat wins.
 */
#include "items/stats/stat_icons.h"

#include "platform/render/sprite.h"

namespace Game {

REGISTER_CLASS(StatIconList, Asset);

void StatIcon::Describe(TypeInfo<StatIcon>& type)
{
    type.Field("icon", &StatIcon::icon)
        .Field("statType", &StatIcon::statType)
        .Field("statShowName", &StatIcon::statShowName)
        .Field("statMinBonusValue", &StatIcon::statMinBonusValue)
        .Field("statMaxBonusValue", &StatIcon::statMaxBonusValue);
}

StatIcon StatIconList::GetDefinition(StatsList stat) const
{
    for (const StatIcon& record : m_Details) {
        if (record.statType == stat)
            return record;
    }
    // Both ends of the range are 0 here, whereas a default `StatIcon` runs to 1.
    return StatIcon{.statMaxBonusValue = 0};
}

} // namespace Game
