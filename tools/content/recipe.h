// A recipe is a function that makes some generated files. It registers itself by being defined:
//
//     const Recipe bell("sounds/bell", [](Output& output) { output.Write("sounds/bell.wav", Bell()); });
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

using Bytes = std::vector<std::uint8_t>;

/// Where a recipe puts its files. Paths are relative to the generated content folder.
class Output {
public:
    Output(std::filesystem::path repository, std::filesystem::path folder);

    void Write(const std::string& path, std::span<const std::uint8_t> bytes);
    void Write(const std::string& path, std::string_view text);
    /// For a file that the recipe writes by other means: makes its folder and returns its full path.
    std::filesystem::path Place(const std::string& path);

    /// Has the recipe redone when this file or folder of the repository changes. Returns its full path.
    std::filesystem::path DependOn(const std::string& repositoryPath);
    /// The same for a file that a recipe of an earlier stage wrote.
    std::filesystem::path DependOnGenerated(const std::string& path);

    const std::vector<std::filesystem::path>& Written() const { return written; }
    const std::vector<std::filesystem::path>& Dependencies() const { return dependencies; }

private:
    std::filesystem::path repository;
    std::filesystem::path folder;
    std::vector<std::filesystem::path> written;
    std::vector<std::filesystem::path> dependencies;
};

enum class Stage {
    Files,    ///< runs on any thread beside other recipes, so it must share no mutable state with them
    Pictures, ///< runs afterwards, alone on the main thread, and may load and draw what the first stage wrote, or make
              ///< the game's own objects
};

/// A recipe must write the same bytes every time. It is redone when its source file changes, or the tool's code that
/// it includes: a header under tools/content/ stands for every source file beside it that holds no recipe.
class Recipe {
public:
    using Function = std::function<void(Output&)>;

    Recipe(std::string name, Function make, Stage stage = Stage::Files,
           std::source_location where = std::source_location::current());
    Recipe(const Recipe&) = delete;
    ~Recipe();

    static const std::vector<const Recipe*>& All();

    const std::string name; ///< unique; by custom the path of its main file, without the extension
    const Function make;
    const Stage stage;
    const std::string source; ///< relative to the repository
};

} // namespace Content
