#pragma once

#include "items/stats/stats_manager.h"

namespace Game {

/// A bonus that a worn item gives to one stat.
struct StatAttribute {
    static void Describe(TypeInfo<StatAttribute>& type);

    StatsList StatType() const { return statType; }
    float GetStatValue() const { return value; }

    StatsList statType = StatsList::none;
    float value = 0;
};

} // namespace Game
