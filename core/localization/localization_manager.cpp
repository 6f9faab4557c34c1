/*
 * Keeps the dictionary of one language and answers look-ups from it. `OnCreate` loads the files
 * and the stored choice, then goes through `ChangeLanguage`, the same path as a choice in the
 * settings. That refills the dictionary and raises `OnLocalizationIsReady`, on which the labels
 * translate themselves. Missed keys gather in `unusedKeys` until `WriteUnusedKeys` adds them to
 * the files.
 */
#include "core/localization/localization_manager.h"

#include "core/profile/base_profile.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/ui/text/font.h"

namespace Game {

void LanguageParameters::Describe(TypeInfo<LanguageParameters>& type)
{
    type.Field("LanguageType", &LanguageParameters::LanguageType)
        .Field("LanguageFont", &LanguageParameters::LanguageFont);
}

REGISTER_CLASS(LocalizationManager, Component);

void LocalizationManager::Describe(TypeInfo<LocalizationManager>& type)
{
    type.Field("SpecificParameters", &LocalizationManager::SpecificParameters)
        .Field("WriteUnusedKeysInFiles", &LocalizationManager::WriteUnusedKeysInFiles)
        .Property("CurrentLanguage", &LocalizationManager::currentLanguage)
        .Property("UnusedKeys", &LocalizationManager::unusedKeys)
        .Method("ChangeLanguage", &LocalizationManager::ChangeLanguage)
        .Method("WriteUnusedKeys", &LocalizationManager::WriteUnusedKeys);
}

void LocalizationManager::ChangeLanguage(LanguageType newLanguage)
{
    currentLanguage = newLanguage == LanguageType::None ? GetAutoLanguage() : newLanguage;
    translations.clear();
    // The dictionary has to be full before the event, since listeners translate at once. A
    // language without a file throws here, before the choice is stored.
    fileManager.FillLanguageDictionary(currentLanguage, translations);
    OnLocalizationIsReady();
    isReady = true;
    // Stores the choice and not the language it led to: `None` stays `None`, so the next start
    // follows the system's language again.
    BaseProfile::StoreValue(newLanguage, CurrentLanguageKey);
}

LanguageType LocalizationManager::GetAutoLanguage()
{
    // Any system language other than Russian gets English.
    return Device::Facts().language == "ru" ? LanguageType::Ru : LanguageType::En;
}

std::string LocalizationManager::GetLanguageName(LanguageType language)
{
    switch (language) {
    case LanguageType::None:
        return "Auto";
    case LanguageType::En:
        return "English";
    case LanguageType::Ru:
        return "Русский";
    }
    Fail("Not found language name for type: '{}'.", EnumName(language));
}

std::string LocalizationManager::Translate(std::string_view text)
{
    std::string translated;
    for (const std::string& key : LocalizationUtils::SplitTextOnKeys(text, false)) {
        // Blank pieces are copied as they are: with "One" for A and "Two" for B, "A~ ~B" gives
        // "One Two".
        if (LocalizationUtils::StringIsWhiteSpaces(key)) {
            translated += key;
        } else if (const auto entry = translations.find(key); entry != translations.end()) {
            translated += entry->second;
        } else {
            Log::Info("Not found translation for: '{}'.", key);
            // Each missed key is noted once. The return below ends the look-up, so later keys of
            // the same text are not checked in this call.
            if (std::ranges::count(unusedKeys, key) == 0)
                unusedKeys.push_back(key);
            return std::string(text);
        }
    }
    // Files are split at "\n" alone, so one with Windows line ends leaves a "\r" at the end of its
    // texts.
    return ReplaceAll(ReplaceAll(translated, "\r", ""), "\\n", "\n");
}

Ref<Font> LocalizationManager::GetFontForLanguage(LanguageType language) const
{
    const auto parameters = std::ranges::find(SpecificParameters, language, &LanguageParameters::LanguageType);
    // An entry whose font is empty falls back just as a missing entry does.
    return parameters != SpecificParameters.end() && parameters->LanguageFont ? parameters->LanguageFont : standardFont;
}

void LocalizationManager::WriteUnusedKeys() const
{
    // `false` matters: the list holds only missed keys, and deleting all others would empty the
    // files of their translations.
    if (WriteUnusedKeysInFiles && !unusedKeys.empty())
        LocalizationFileManager::RefreshLocalizationFiles(unusedKeys, false);
}

void LocalizationManager::OnCreate()
{
    if (!ClaimInstanceAcrossLoads())
        return;
    for (const LanguageParameters& parameters : SpecificParameters) {
        // `GetFontForLanguage` takes the first match, so a second entry for a language would be
        // ignored without notice.
        if (std::ranges::count(SpecificParameters, parameters.LanguageType, &LanguageParameters::LanguageType) > 1)
            Fail("{} has parameters twice", EnumName(parameters.LanguageType));
    }
    // Has to come before `ChangeLanguage`, which fills the dictionary from the files loaded here.
    fileManager.InitLocalizationFiles();
    ChangeLanguage(BaseProfile::ResolveValue(CurrentLanguageKey, LanguageType::None));
}

std::string Translate(std::string_view text)
{
    const Ref<LocalizationManager> manager = LocalizationManager::Instance();
    return manager ? manager->Translate(text) : std::string(text);
}

} // namespace Game
