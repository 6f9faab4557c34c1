/*
 * Turns the localization files into key-and-text entries and back. `InitLocalizationFiles` reads
 * the raw text of each language into `files`, and has to run before `FillLanguageDictionary` and
 * `AvailableLanguages`, which look only there. Parsing waits until a dictionary is filled, so a
 * duplicate key throws then and not at loading. Refreshing and saving work on disk alone and leave
 * `files` as it was.
 */
#include "core/localization/localization_file_manager.h"

#include "platform/base/text.h"
#include "platform/data/content_files.h"

#include <filesystem>
#include <fstream>

namespace Game {
namespace {

constexpr std::array languages{LanguageType::En, LanguageType::Ru};

} // namespace

std::string LocalizationFileManager::FileOf(LanguageType language)
{
    return fmt::format("localization/{}LocalizationFile.csv", EnumName(language));
}

LocalizationFileManager::Entries LocalizationFileManager::ParseCSVToDict(std::string_view text)
{
    Entries entries;
    std::unordered_set<std::string> keys;
    for (const std::string& line : Split(text, '\n')) {
        if (LocalizationUtils::StringIsWhiteSpaces(line))
            continue;
        // A line break inside a text is stored as a backslash and an "n", so it can become a real
        // one only after the split into lines. `resize` gives a line without ";" an empty text and
        // drops what follows a second one: "A;b;c" gives the key "A" and the text "b".
        std::vector<std::string> pieces = Split(ReplaceAll(line, "\\n", "\n"), ';');
        pieces.resize(2);
        if (!keys.insert(pieces[0]).second)
            Fail("Found duplicate key: '{}.'", pieces[0]);
        entries.emplace_back(pieces[0], pieces[1]);
    }
    return entries;
}

std::string LocalizationFileManager::ParseDictToCSV(const Entries& entries)
{
    std::string lines;
    for (const auto& [key, text] : entries)
        lines += ReplaceAll(key + ';' + text, "\n", "\\n") + '\n';
    return lines;
}

void LocalizationFileManager::InitLocalizationFiles()
{
    for (const LanguageType language : languages) {
        // A language without a file gets no entry, so it is not offered as available.
        if (std::optional<std::string> text = LoadLocalizationFile(language))
            files.emplace(language, std::move(*text));
    }
}

std::optional<std::string> LocalizationFileManager::LoadLocalizationFile(LanguageType language)
{
    if (!ContentFiles::Exists(FileOf(language)))
        return std::nullopt;
    return ContentFiles::Read(FileOf(language));
}

void LocalizationFileManager::FillLanguageDictionary(LanguageType language, Dictionary& dictionary) const
{
    const auto file = files.find(language);
    if (file == files.end())
        Fail("Localization file for '{}' not find", EnumName(language));
    const Entries entries = ParseCSVToDict(file->second);
    // `insert` keeps the entries already there, so the caller has to clear the dictionary before
    // it switches language.
    dictionary.insert(entries.begin(), entries.end());
}

std::vector<LanguageType> LocalizationFileManager::AvailableLanguages() const
{
    std::vector<LanguageType> available;
    // The map yields ascending enum values, the order in which the language dropdown numbers its
    // options.
    for (const auto& [language, text] : files)
        available.push_back(language);
    return available;
}

void LocalizationFileManager::RefreshLocalizationFiles(std::span<const std::string> allKeys, bool deleteUnusedKeys)
{
    for (const LanguageType language : languages) {
        Entries entries = ParseCSVToDict(LoadLocalizationFile(language).value_or(""));
        for (const std::string& key : allKeys) {
            // The search covers keys appended a moment ago, so a key that `allKeys` holds twice is
            // still written once; a second line with it would make the next parse throw.
            if (std::ranges::count(entries, key, &Entries::value_type::first) == 0)
                entries.emplace_back(key, "");
        }
        if (deleteUnusedKeys)
            std::erase_if(entries, [&](const auto& entry) { return std::ranges::count(allKeys, entry.first) == 0; });
        SaveLocalizationFile(language, ParseDictToCSV(entries));
    }
}

void LocalizationFileManager::SaveLocalizationFile(LanguageType language, std::string_view text)
{
    const std::filesystem::path path = std::filesystem::path(ContentFiles::Folders().back()) / FileOf(language);
    std::filesystem::create_directories(path.parent_path());
    // The flush is part of the condition so that a failed write shows here. Binary mode keeps each
    // "\n" a single byte on every platform.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush))
        Fail("{}: cannot be written", path.string());
}

namespace LocalizationUtils {

std::vector<std::string> SplitTextOnKeys(std::string_view text, bool exceptWhiteSpaces)
{
    std::vector<std::string> keys = Split(text, '~');
    // For "A~ ~B" the blank piece survives when `exceptWhiteSpaces` is false, and `Translate`
    // relies on that to put a space between two texts.
    std::erase_if(keys,
                  [=](const std::string& key) { return exceptWhiteSpaces ? StringIsWhiteSpaces(key) : key.empty(); });
    return keys;
}

bool StringIsWhiteSpaces(std::string_view text)
{
    // Only spaces count: an empty text passes, a tab or a carriage return does not.
    return text.find_first_not_of(' ') == text.npos;
}

} // namespace LocalizationUtils

} // namespace Game
