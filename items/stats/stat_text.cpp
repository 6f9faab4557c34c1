/*
 * Writes the stat's current value into a label without decimals, so 41.7 shows as 42.
 */
#include "items/stats/stat_text.h"

#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(StatText, CharacterStatDisplay);

void StatText::Describe(TypeInfo<StatText>& /*type*/) {}

bool StatText::FindLabel()
{
    return FindOnce(label, searched, "Can't find Text") != nullptr;
}

void StatText::UpdateDisplayValue()
{
    if (FindLabel())
        label->text = fmt::format("{:.0f}", current);
}

} // namespace Game
