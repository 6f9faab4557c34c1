/*
 * Stores the completed quests and the arrow setting in the base profile, passing an empty map and
 * true as the fallback values.
 */
#include "quests/bus/qwest_profile.h"

#include "core/profile/base_profile.h"

namespace Game {

namespace QwestProfile {

namespace {

std::string Key(QwestProfileList entry)
{
    // The enumerator's spelling is the key, so renaming one loses sight of what was saved under
    // the old name.
    return EnumName(entry);
}

} // namespace

OrderedMap<std::string, bool> QwestStatus()
{
    return BaseProfile::ResolveValue(Key(QwestProfileList::QwestStatus), OrderedMap<std::string, bool>());
}

void SetQwestStatus(const OrderedMap<std::string, bool>& status)
{
    BaseProfile::StoreValue(status, Key(QwestProfileList::QwestStatus));
}

bool QwestArrow()
{
    return BaseProfile::ResolveValue(Key(QwestProfileList::QwestArrow), true);
}

void SetQwestArrow(bool shown)
{
    BaseProfile::StoreValue(shown, Key(QwestProfileList::QwestArrow));
}

} // namespace QwestProfile

} // namespace Game
