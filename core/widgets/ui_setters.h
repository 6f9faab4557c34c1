// Setters for optional parts of a screen: each does nothing when the part is not there.
#pragma once

#include "core/game.h"
#include "platform/ui/text.h"

namespace Game {

inline void ShowObject(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

inline void SetLabel(const Ref<Text>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

} // namespace Game
