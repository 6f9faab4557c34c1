#pragma once

#include "core/game.h"

namespace Game {

/// The names are the profile's keys.
enum class QwestProfileList { QwestStatus, QwestArrow };

/// All that is saved of quests. Progress inside a quest is not.
namespace QwestProfile {

/// The names of the completed quests.
OrderedMap<std::string, bool> QwestStatus();
void SetQwestStatus(const OrderedMap<std::string, bool>& status);

/// Whether the screen-edge arrow is shown.
bool QwestArrow();
void SetQwestArrow(bool shown);

} // namespace QwestProfile

} // namespace Game
