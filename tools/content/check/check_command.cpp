// `vigil-content check`: loads all that is under data/, without running it, and reports what is wrong.
#include "core/localization/localization_file_manager.h"
#include "core/localization/localized_text.h"
#include "platform/animation/animation_check.h"
#include "platform/animation/animator_graph.h"
#include "platform/base/text.h"
#include "platform/data/checkable.h"
#include "platform/data/content_files.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/stage.h"
#include "tools/content/command.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace Content {
namespace {

using namespace Platform;
namespace fs = std::filesystem;

/// In other folders, a JSON file that names no class is plain data for the code that reads it.
constexpr std::array objectFolders{"scenes/", "screens/", "services/", "templates/", "ui/"};

// Gathers problems from three sources in one set: error lines logged meanwhile, exceptions caught
// by Try, and faults found by inspecting what was loaded. The set drops repeats and prints in
// sorted order. Loading has to come before inspection, and inspection before the search for unused
// components, which relies on the classes it marked.
class ContentCheck {
public:
    int Run()
    {
        Log::Redirect([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error)
                faults.emplace(line);
        });
        Try([&] { ReadKnownTexts(); });
        LoadFiles();
        InspectTree(Stage::Get().Templates());
        for (const Ref<Asset>& asset : Assets::Loaded())
            Inspect(*asset);
        // The handler above holds `this`, so it is taken out before the object goes.
        Log::Redirect({});

        for (const std::string& fault : faults)
            fmt::print("error: {}\n", fault);
        // Unused components are printed but are not faults, so they do not change the exit code.
        if (const std::vector<std::string> unused = UnusedComponents(); !unused.empty())
            fmt::print("No scene, template or code uses: {}\n", Join(unused, ", "));
        fmt::print("{} files checked, {} faults\n", files.size(), faults.size());
        return faults.empty() ? 0 : 1;
    }

private:
    // Turns an exception into a fault, so that one broken file does not keep the rest from being
    // checked.
    void Try(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const std::exception& fault) {
            faults.emplace(fault.what());
        }
    }

    void ReadKnownTexts()
    {
        Game::LocalizationFileManager languages;
        languages.InitLocalizationFiles();
        languages.FillLanguageDictionary(Game::LanguageType::Ru, knownTexts); // both files have the same keys
    }

    /// Scenes go first: a file that is nested in one may refer to its surroundings, and cannot be loaded alone.
    void LoadFiles()
    {
        for (const std::string& file : files) {
            if (IsScene(file))
                Try([&] { LoadScene(file); });
        }
        // Any fault so far, even one from reading the texts, makes this false. A scene that broke
        // off may not have reached its nested pieces; they would then look unread and be loaded
        // alone, adding faults that are not their own.
        const bool scenesAreSound = faults.empty();
        for (const std::string& file : files) {
            const bool isPiece = file.starts_with("scenes/") || file.starts_with("screens/");
            if (std::ranges::count(Blueprint::FilesRead(), file) == 0 && (scenesAreSound || !isPiece))
                Try([&] { LoadAlone(file); });
        }
    }

    // Takes files directly in these two folders: `scenes/a.json` is a scene, `scenes/parts/b.json`
    // is not.
    static bool IsScene(const std::string& file)
    {
        const fs::path folder = fs::path(file).parent_path();
        return folder == "scenes" || folder == "scenes/development";
    }

    void LoadScene(const std::string& file)
    {
        const Blueprint blueprint = Blueprint::FromFile(file);
        ObjectBuilder builder(blueprint);
        builder.Link();
        // The objects stay under Templates, where Run's InspectTree finds them once the files are
        // loaded.
        Lifecycle::Introduce(builder.AttachTo(Stage::Get().Templates()));
    }

    static void LoadAlone(const std::string& file)
    {
        if (file.ends_with(".json")) {
            // Read even if the file is skipped below, so that an exception from reading it still
            // counts as a fault.
            const Value document = ContentFiles::ReadJson(file);
            const bool namesClass = document.IsTable() && (document.Find("type") || document.Find("extends"));
            const auto isIn = [&](const char* folder) { return file.starts_with(folder); };
            // A file without `type` or `extends` goes on to the loader if it lies in one of
            // objectFolders, and is skipped elsewhere. Files in `texts/` are skipped either way.
            if (file.starts_with("texts/") || (!namesClass && std::ranges::none_of(objectFolders, isIn)))
                return;
        }
        if (Assets::HasLoader(file) && !file.starts_with("shaders/include/"))
            Assets::Load<Asset>(file);
    }

    void InspectTree(const Object& object)
    {
        for (const auto& component : object.OwnedComponents())
            Inspect(*component);
        for (const auto& child : object.OwnedChildren())
            InspectTree(*child);
    }

    void Inspect(const Tracked& part)
    {
        MarkUsed(Types::Of(part));
        Try([&] {
            for (const std::string& fault : FaultsOf(part))
                faults.insert(fmt::format("{}: {}", part.LogName(), fault));
        });
    }

    // The first match decides: a Checkable is asked for its own faults and the later tests are not
    // tried.
    std::vector<std::string> FaultsOf(const Tracked& part) const
    {
        if (const auto* checkable = dynamic_cast<const Checkable*>(&part))
            return checkable->ContentFaults();
        if (const auto* graph = dynamic_cast<const AnimatorGraph*>(&part))
            return UnansweredEvents(*graph);
        if (const auto* label = dynamic_cast<const Game::LocalizedText*>(&part))
            return MissingTranslations(label->Key());
        return {};
    }

    std::vector<std::string> MissingTranslations(const std::string& text) const
    {
        std::vector<std::string> missing;
        for (const std::string& key : Game::LocalizationUtils::SplitTextOnKeys(text, true)) {
            // Text without letters is the same in both cases, so "12:30" needs no translation,
            // while "Play" gives "PLAY" and "play" and is looked up.
            const bool hasLetters = ToUpper(key) != ToLower(key);
            if (hasLetters && !knownTexts.contains(key))
                missing.push_back(fmt::format("\"{}\" is in no file of data/texts", key));
        }
        return missing;
    }

    // Bases are marked along with the class, so a base is not reported as unused while something
    // derived from it is in use. A null type marks nothing.
    void MarkUsed(const Type* type)
    {
        for (; type; type = type->Base())
            usedClasses.insert(type);
    }

    void MarkClassesAddedByCode()
    {
        // The group keeps the last name alone: `AddComponent<Game::Label>` yields `Label`, without
        // its namespace.
        const std::regex addition(R"((?:AddComponent|CreateInstance)<(?:\w+::)*(\w+)>)");
        for (auto entry = fs::recursive_directory_iterator(dataFolder.parent_path()); entry != end(entry); ++entry) {
            const std::string name = entry->path().filename();
            // These names are skipped at the top level alone; a folder called `tests` further down
            // is still searched.
            if (entry.depth() == 0 && (name.starts_with('.') || name.starts_with("build") || name == "tests"))
                entry.disable_recursion_pending();
            if (!name.ends_with(".cpp") && !name.ends_with(".h"))
                continue;
            std::ifstream source(entry->path());
            std::smatch match;
            for (std::string line; std::getline(source, line);) {
                // The plain search comes first to spare most lines the much slower regular
                // expression.
                if ((Contains(line, "AddComponent") || Contains(line, "CreateInstance")) &&
                    std::regex_search(line, match, addition))
                    MarkUsed(Types::Find(match.str(1)));
            }
        }
    }

    std::vector<std::string> UnusedComponents()
    {
        // Classes created in code appear in no data file, so they must be marked before the types
        // are compared.
        MarkClassesAddedByCode();
        std::vector<std::string> unused;
        for (const Type* type : Types::All()) {
            if (Types::Find(type->Name())->IsA("Component") && !usedClasses.contains(type))
                unused.push_back(type->Name());
        }
        return unused;
    }

    std::vector<std::string> AuthoredFiles() const
    {
        std::vector<std::string> authored = ContentFiles::List("", ContentFiles::Depth::Recursive);
        // Drops listed files that are not in the first content folder.
        std::erase_if(authored, [this](const std::string& file) { return !fs::exists(dataFolder / file); });
        return authored;
    }

    const fs::path dataFolder = ContentFiles::Folders().front();
    // Members are initialised in the order of declaration, and AuthoredFiles reads dataFolder, so
    // `files` has to stay below it.
    const std::vector<std::string> files = AuthoredFiles();
    Game::LocalizationFileManager::Dictionary knownTexts;
    std::set<const Type*> usedClasses;
    std::set<std::string> faults;
};

const Command check("check", "- loads everything under data/ and reports what is wrong or unused",
                    [](Command::Arguments) { return ContentCheck().Run(); });

} // namespace
} // namespace Content
