/*
 * Keeps one list of all living recipes and, for each output, a record of the files written and the
 * files depended on. Recipes add themselves when constructed and leave when destroyed, so defining
 * one is enough for Recipe::All to find it.
 */
#include "tools/content/recipe.h"

#include "platform/base/error.h"

#include <fstream>

namespace Content {
namespace {

std::vector<const Recipe*>& Registry()
{
    // Built on first use, so recipes defined as globals in any source file can register whatever
    // order those files are initialised in. It also outlives them, which their destructors need.
    static std::vector<const Recipe*> recipes;
    return recipes;
}

/// The compiler names a file from the root or from the build folder, depending on how it was started.
std::string RepositoryPath(std::string_view compiledPath)
{
    // Takes the last match, so a folder of the same name higher up does no harm:
    // "../tools/content/a.cpp" becomes "tools/content/a.cpp".
    const size_t start = compiledPath.rfind("tools/content/");
    return std::string(start == std::string_view::npos ? compiledPath : compiledPath.substr(start));
}

} // namespace

Output::Output(std::filesystem::path repository, std::filesystem::path folder)
    : repository(std::move(repository)), folder(std::move(folder))
{
}

void Output::Write(const std::string& path, std::span<const std::uint8_t> bytes)
{
    Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Output::Write(const std::string& path, std::string_view text)
{
    const std::filesystem::path target = folder / path;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary);
    // Flushing brings a full disk to light here; the stream's destructor would drop the error
    // silently.
    if (!file.write(text.data(), std::ssize(text)).flush())
        Platform::Fail("cannot write {}", target.string());
    written.push_back(target);
}

std::filesystem::path Output::Place(const std::string& path)
{
    const std::filesystem::path target = folder / path;
    std::filesystem::create_directories(target.parent_path());
    // Listed before the file exists, so the recipe must go on to write it.
    return written.emplace_back(target);
}

std::filesystem::path Output::DependOn(const std::string& repositoryPath)
{
    return dependencies.emplace_back(repository / repositoryPath);
}

std::filesystem::path Output::DependOnGenerated(const std::string& path)
{
    return dependencies.emplace_back(folder / path);
}

Recipe::Recipe(std::string name, Function make, Stage stage, std::source_location where)
    : name(std::move(name)), make(std::move(make)), stage(stage), source(RepositoryPath(where.file_name()))
{
    // The list holds addresses, which is why recipes cannot be copied.
    Registry().push_back(this);
}

Recipe::~Recipe()
{
    std::erase(Registry(), this);
}

const std::vector<const Recipe*>& Recipe::All()
{
    return Registry();
}

} // namespace Content
