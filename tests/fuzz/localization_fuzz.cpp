// The localization reader: any file either reads into entries that write back and read again the same, or is
// refused with an error.
#include "tests/fuzz/fuzz_target.h"

#include "core/localization/localization_file_manager.h"

FUZZ_TARGET(text)
{
    using Game::LocalizationFileManager;
    LocalizationFileManager::Entries entries;
    try {
        entries = LocalizationFileManager::ParseCSVToDict(text);
    } catch (const std::exception&) {
        return;
    }
    for (const auto& [key, value] : entries)
        Game::LocalizationUtils::SplitTextOnKeys(value, true);
    const std::string written = LocalizationFileManager::ParseDictToCSV(entries);
    FUZZ_CHECK(LocalizationFileManager::ParseDictToCSV(LocalizationFileManager::ParseCSVToDict(written)) == written);
}
