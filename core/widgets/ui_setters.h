// Setters for optional parts of a screen: each does nothing when the part is not there.
#pragma once

#include "core/game.h"
#include "core/localization/localization_manager.h"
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

/// Also sets the current language's font, for a label whose text comes from code rather than from a key.
inline void SetLabelInLanguageFont(const Ref<Text>& label, std::string text)
{
    if (!label)
        return;
    label->SetText(std::move(text));
    if (const Ref<LocalizationManager> localization = LocalizationManager::Instance())
        label->font = localization->GetFontForCurrentLanguage();
}

} // namespace Game
