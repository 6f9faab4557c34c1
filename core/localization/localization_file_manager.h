#pragma once

#include "core/localization/language_type.h"

#include <map>

namespace Game {

/// Reads and writes the localization files: one for each language, with a line "key;text" for each entry.
class LocalizationFileManager {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    using Dictionary = std::unordered_map<std::string, std::string>;

    /// Below the content folders.
    static std::string FileOf(LanguageType language);

    /// In the file's order. Throws when a key occurs twice.
    static Entries ParseCSVToDict(std::string_view text);
    static std::string ParseDictToCSV(const Entries& entries);

    void InitLocalizationFiles();
    static std::optional<std::string> LoadLocalizationFile(LanguageType language);
    /// Throws when the language has no file.
    void FillLanguageDictionary(LanguageType language, Dictionary& dictionary) const;
    std::vector<LanguageType> AvailableLanguages() const;

    /// For authors: rewrites each language's file so that it has all these keys, the new ones with empty texts.
    static void RefreshLocalizationFiles(std::span<const std::string> allKeys, bool deleteUnusedKeys);
    static void SaveLocalizationFile(LanguageType language, std::string_view text);

private:
    std::map<LanguageType, std::string> files;
};

namespace LocalizationUtils {

/// The pieces between the "~" of a text that joins several keys.
std::vector<std::string> SplitTextOnKeys(std::string_view text, bool exceptWhiteSpaces);
bool StringIsWhiteSpaces(std::string_view text);

} // namespace LocalizationUtils

} // namespace Game
