#pragma once

#include "core/instance.h"
#include "core/localization/localization_file_manager.h"

namespace Platform {
class Font;
}

namespace Game {

struct LanguageParameters {
    static void Describe(TypeInfo<LanguageParameters>& type);

    Game::LanguageType LanguageType = Game::LanguageType::None;
    Ref<Font> LanguageFont;
};

/// Holds the texts of the current language, from the first scene to the end of the process.
class LocalizationManager : public Component, public PlainInstance<LocalizationManager> {
public:
    static constexpr std::string_view CurrentLanguageKey = "LocalizationCurrentLanguage";

    static void Describe(TypeInfo<LocalizationManager>& type);

    /// Raised each time a language has been loaded.
    static inline Event<> OnLocalizationIsReady;

    bool IsReady() const { return isReady; }

    /// Loads a language and saves the choice.
    void ChangeLanguage(LanguageType newLanguage);
    static LanguageType GetAutoLanguage();
    LanguageType GetCurrentLanguageType() const { return currentLanguage; }
    std::vector<LanguageType> GetAvailableLanguages() const { return fileManager.AvailableLanguages(); }
    static std::string GetLanguageName(LanguageType language);

    /// The text of a key, or of several joined by "~". When any is missing, `text` comes back as it is.
    std::string Translate(std::string_view text);

    /// The language's own font when it has one, otherwise `standardFont`.
    Ref<Font> GetFontForLanguage(LanguageType language) const;
    Ref<Font> GetFontForCurrentLanguage() const { return GetFontForLanguage(currentLanguage); }

    /// For authors: adds the keys that were missed to the files, where they then read as blank.
    void WriteUnusedKeys() const;

    std::vector<LanguageParameters> SpecificParameters;
    bool WriteUnusedKeysInFiles = false;

private:
    void OnCreate() override;

    LocalizationFileManager fileManager;
    LocalizationFileManager::Dictionary translations;
    std::vector<std::string> unusedKeys; ///< asked for and not found
    /// The fallback of every language: empty, which stands for the theme's own font, one with the letters of every
    /// language we ship.
    Ref<Font> standardFont;
    LanguageType currentLanguage = LanguageType::None;
    bool isReady = false;
};

/// Through the manager; without one the text comes back as it is.
std::string Translate(std::string_view text);

} // namespace Game
