// How each upgradeable stat is shown: its icon, its name and the range of a clothing bonus on the shop's slider.
#pragma once

#include "core/toolkit/base_list_scriptable.h"
#include "items/stats/stat_attribute.h"

namespace Platform {
class Sprite;
}

namespace Game {

struct StatIcon {
    static void Describe(TypeInfo<StatIcon>& type);

    Ref<Sprite> Icon() const { return icon; }
    StatsList StatType() const { return statType; }
    const std::string& ShowedName() const { return statShowName; }
    float StatMinBonusValue() const { return statMinBonusValue; }
    float StatMaxBonusValue() const { return statMaxBonusValue; }

    Ref<Sprite> icon;
    StatsList statType = StatsList::none;
    std::string statShowName; ///< a text key
    float statMinBonusValue = 0;
    float statMaxBonusValue = 1;
};

class StatIconList : public BaseListScriptable<StatIcon> {
public:
    /// The first record of the stat, or an empty one.
    StatIcon GetDefinition(StatsList stat) const;
};

} // namespace Game
