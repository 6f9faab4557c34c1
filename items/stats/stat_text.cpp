#include "items/stats/stat_text.h"

#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(StatText, CharacterStatDisplay);

void StatText::Describe(TypeInfo<StatText>& /*type*/) {}

bool StatText::FindLabel()
{
    if (!searched) {
        searched = true;
        label = GetComponent<Text>();
        if (!label) {
            Log::Error("Can't find Text");
            SetEnabled(false);
        }
    }
    return bool(label);
}

void StatText::UpdateDisplayValue()
{
    if (FindLabel())
        label->text = fmt::format("{:.0f}", current);
}

} // namespace Game
