/*
 * Rebuilds the outputs of recipes whose inputs changed and deletes what abandoned recipes left
 * behind. A build first drops records that no recipe claims, then goes stage by stage: it compares
 * each recipe's saved hash with a fresh one, removes the old outputs of those that are due and
 * runs them, saving a new record on success. The hash covers the recipe's source, the tool code
 * reached through its includes, and the dependencies it declared. The cache of source files has no
 * lock, so hashing sources is finished before worker threads start.
 */
#include "tools/content/builder.h"

#include "platform/base/error.h"
#include "tools/content/command.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

namespace Content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view RecordFolder = ".records";
constexpr std::string_view ToolFolder = "tools/content";
constexpr std::chrono::duration<double> SlowRecipe{1.0};

/// What a recipe was made from, and what it made.
struct Record {
    std::uint64_t hash = 0;
    std::vector<fs::path> dependencies;
    std::vector<fs::path> written;
};

// A file that cannot be opened reads as empty text, without an error.
std::string ReadFile(const fs::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::uint64_t Hash(std::string_view text)
{
    return std::hash<std::string_view>{}(text);
}

std::uint64_t HashOfContents(const fs::path& path)
{
    if (!fs::is_directory(path))
        return Hash(ReadFile(path));
    // A sum comes out the same in whatever order directory_iterator lists the entries, which the
    // standard leaves open.
    std::uint64_t sum = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
        sum += HashOfContents(entry.path());
    return sum;
}

std::uint64_t HashOfContents(const std::vector<fs::path>& paths)
{
    std::uint64_t sum = 0;
    for (const fs::path& path : paths)
        sum += HashOfContents(path);
    return sum;
}

// A record that does not exist loads as hash 0 with empty lists, so there is nothing to delete for
// it and its hash does not match.
Record LoadRecord(const fs::path& path)
{
    Record record;
    std::ifstream file(path);
    file >> record.hash;
    std::string kind;
    // Paths are streamed in quotes both ways, so a path with spaces stays one entry.
    for (fs::path entry; file >> kind >> entry;)
        (kind == "read" ? record.dependencies : record.written).push_back(entry);
    return record;
}

void SaveRecord(const fs::path& path, const Record& record)
{
    std::ofstream file(path);
    file << record.hash << '\n';
    for (const fs::path& entry : record.dependencies)
        file << "read " << entry << '\n';
    for (const fs::path& entry : record.written)
        file << "wrote " << entry << '\n';
}

// The record goes last, so that a removal cut short can still be finished from its list. Removing
// a file that is already gone is no error.
void RemoveRecordAndFiles(const fs::path& path)
{
    for (const fs::path& file : LoadRecord(path).written)
        fs::remove(file);
    fs::remove(path);
}

/// The headers that `text` includes from the tool's sub-folders. Those at its top only run recipes.
std::vector<fs::path> IncludedLibraries(const std::string& text)
{
    const std::string directive = fmt::format("#include \"{}/", ToolFolder);
    std::vector<fs::path> headers;
    for (size_t at = text.find(directive); at != std::string::npos; at = text.find(directive, at + 1)) {
        const size_t start = text.find('"', at) + 1;
        // For tools/content/city/atlas.h the parent is tools/content/city, so it is kept;
        // tools/content/recipe.h lies at the top and is dropped.
        const fs::path header = text.substr(start, text.find('"', start) - start);
        if (header.parent_path() != ToolFolder)
            headers.push_back(header);
    }
    return headers;
}

const Command build("build", "REPOSITORY FOLDER [PREFIX]: makes what is out of date, and all recipes named PREFIX...",
                    [](Command::Arguments arguments) {
                        if (arguments.size() < 2)
                            Platform::Fail("give the repository and the folder to write to");
                        Builder builder(fs::absolute(arguments[0]), fs::absolute(arguments[1]));
                        const std::string redo = arguments.size() > 2 ? arguments[2] : "";
                        return builder.Build(Recipe::All(), redo).failed > 0 ? 1 : 0;
                    });

} // namespace

Builder::Builder(Path repository, Path folder) : repository(std::move(repository)), folder(std::move(folder)) {}

Builder::Result Builder::Build(std::span<const Recipe* const> recipes, std::string_view redo)
{
    fs::create_directories(folder / RecordFolder);
    RemoveAbandoned(recipes);
    // Source consults this set and caches its answer, so the set must be full before the first
    // hash is taken.
    for (const Recipe* recipe : recipes)
        recipeSources.insert(recipe->source);

    Result result;
    for (const Stage stage : {Stage::Files, Stage::Pictures}) {
        // Chosen anew in each stage, so that a Pictures recipe that depends on output of the Files
        // stage is hashed against the new contents.
        std::vector<const Recipe*> due;
        for (const Recipe* recipe : recipes) {
            const bool asked = !redo.empty() && recipe->name.starts_with(redo);
            if (recipe->stage == stage && (asked || !IsUpToDate(*recipe)))
                due.push_back(recipe);
        }
        // All old files go first, since a file may have passed from one recipe to another.
        for (const Recipe* recipe : due)
            RemoveRecordAndFiles(RecordPath(*recipe));
        // With 0 extra threads, the Pictures recipes run one after another on the calling thread.
        const int failed = RunAll(due, stage == Stage::Files ? std::thread::hardware_concurrency() : 0);
        result.failed += failed;
        result.made += static_cast<int>(due.size()) - failed;
    }
    return result;
}

const Builder::SourceFile& Builder::Source(const Path& path)
{
    const auto [entry, isNew] = sources.try_emplace(path);
    SourceFile& source = entry->second;
    if (!isNew)
        return source;

    const std::string text = ReadFile(repository / path);
    source = {Hash(text), IncludedLibraries(text)};
    if (path.extension() == ".h") {
        // Including a header stands for using the code behind it, so the .cpp files beside it
        // count as used. Recipe sources are left out, or a change to one recipe would make its
        // neighbours due.
        for (const fs::directory_entry& file : fs::directory_iterator(repository / path.parent_path())) {
            const Path sibling = path.parent_path() / file.path().filename();
            if (sibling.extension() == ".cpp" && !recipeSources.contains(sibling))
                source.uses.push_back(sibling);
        }
    }
    return source;
}

void Builder::CollectSources(const Path& path, std::set<Path>& found)
{
    // This also ends cycles, such as a header that leads to its .cpp, which includes the header
    // again.
    if (!found.insert(path).second)
        return;
    // The recursion inserts into `sources` while this loop reads one entry's `uses`. That works
    // because std::map keeps references to its elements valid on insertion.
    for (const Path& used : Source(path).uses)
        CollectSources(used, found);
}

std::uint64_t Builder::SourceHash(const Recipe& recipe)
{
    std::set<Path> files;
    CollectSources(recipe.source, files);
    std::uint64_t sum = 0;
    for (const Path& file : files)
        sum += Source(file).hash;
    return sum;
}

// The recipe `camera/configurations` is recorded in `.records/camera.configurations`, so records
// need no sub-folders.
Builder::Path Builder::RecordPath(const Recipe& recipe) const
{
    std::string name = recipe.name;
    std::ranges::replace(name, '/', '.');
    return folder / RecordFolder / name;
}

bool Builder::IsUpToDate(const Recipe& recipe)
{
    const Record record = LoadRecord(RecordPath(recipe));
    // Outputs are checked for existence, not for content.
    return record.hash == SourceHash(recipe) + HashOfContents(record.dependencies) &&
           std::ranges::all_of(record.written, [](const Path& file) { return fs::exists(file); });
}

void Builder::RemoveAbandoned(std::span<const Recipe* const> recipes) const
{
    std::set<Path> wanted;
    for (const Recipe* recipe : recipes) {
        // Names that differ only in '/' and '.' are caught too, since they would share a record.
        // The loop finishes before anything is deleted.
        if (!wanted.insert(RecordPath(*recipe)).second)
            Platform::Fail("two recipes are named {}", recipe->name);
    }
    for (const fs::directory_entry& record : fs::directory_iterator(folder / RecordFolder)) {
        if (!wanted.contains(record.path()))
            RemoveRecordAndFiles(record.path());
    }
}

// A recipe that throws saves no record, and Build has already removed the old one, so the next
// build finds it due. An exception that escaped from a worker thread would end the program.
bool Builder::Run(const Recipe& recipe, std::uint64_t sourceHash) const
{
    const auto start = std::chrono::steady_clock::now();
    try {
        Output output(repository, folder);
        recipe.make(output);
        SaveRecord(RecordPath(recipe),
                   {sourceHash + HashOfContents(output.Dependencies()), output.Dependencies(), output.Written()});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: recipe {} failed: {}\n", recipe.source, recipe.name, error.what());
        return false;
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    if (taken > SlowRecipe)
        fmt::print("made {} in {:.1f} s\n", recipe.name, taken.count());
    return true;
}

int Builder::RunAll(const std::vector<const Recipe*>& recipes, unsigned extraThreads)
{
    std::vector<std::uint64_t> hashes;
    for (const Recipe* recipe : recipes)
        hashes.push_back(SourceHash(*recipe));

    std::atomic<size_t> next = 0;
    std::atomic<int> failed = 0;
    const auto work = [&] {
        for (size_t index = next++; index < recipes.size(); index = next++)
            failed += Run(*recipes[index], hashes[index]) ? 0 : 1;
    };
    {
        std::vector<std::jthread> workers;
        // The caller works too: 3 recipes with 8 extra threads allowed start 2 workers, and an
        // empty list starts none.
        while (workers.size() < extraThreads && workers.size() + 1 < recipes.size())
            workers.emplace_back(work);
        // Leaving this block joins the workers, before `failed` is read and before the locals they
        // refer to are destroyed.
        work();
    }
    return failed;
}

} // namespace Content
