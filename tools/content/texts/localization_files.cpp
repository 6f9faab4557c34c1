// Gathers the texts of all areas into one localization file for each language. Each file in data/texts is a table from
// key to its Russian text, where the key is the English one, or to [English, Russian].
#include "core/localization/localization_file_manager.h"
#include "platform/data/content_files.h"
#include "tools/content/recipe.h"

namespace Content {
namespace {

using namespace Platform;
using Files = Game::LocalizationFileManager;

void WriteLocalizationFiles(Output& output)
{
    output.DependOn("data/texts");

    Files::Entries english;
    Files::Entries russian;
    std::unordered_set<std::string> keys;
    for (const std::string& file : ContentFiles::List("texts")) {
        const Value table = ContentFiles::ReadJson(file);
        for (const auto& [key, entry] : table.AsTable()) {
            const auto texts =
                entry.IsText() ? std::array{key, entry.AsText()} : FromValue<std::array<std::string, 2>>(entry);
            if ((key + texts[0] + texts[1]).find(';') != std::string::npos || key.find('~') != key.npos)
                entry.Reject("neither a key nor a text may hold a semicolon, nor a key a tilde");
            if (keys.insert(key).second) { // areas may share a word
                english.emplace_back(key, texts[0]);
                russian.emplace_back(key, texts[1]);
            }
        }
    }
    output.Write(Files::FileOf(Game::LanguageType::En), Files::ParseDictToCSV(english));
    output.Write(Files::FileOf(Game::LanguageType::Ru), Files::ParseDictToCSV(russian));
}

const Recipe localizationFiles("localization", &WriteLocalizationFiles);

} // namespace
} // namespace Content
