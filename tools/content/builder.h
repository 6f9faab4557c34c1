#pragma once

#include "tools/content/recipe.h"

#include <map>
#include <set>

namespace Content {

/// Runs the recipes that are out of date, and removes the files that no recipe makes any more.
/// What each recipe read and wrote is kept in a record under `.records/` in the output folder.
class Builder {
public:
    struct Result {
        int made = 0;
        int failed = 0; ///< each is reported on standard error, and is tried again by the next build
    };

    Builder(std::filesystem::path repository, std::filesystem::path folder);

    /// Recipes whose names start with `redo` are run even when they are up to date.
    Result Build(std::span<const Recipe* const> recipes, std::string_view redo = {});

private:
    using Path = std::filesystem::path;

    struct SourceFile {
        std::uint64_t hash = 0;
        std::vector<Path> uses;
    };

    const SourceFile& Source(const Path& path);
    void CollectSources(const Path& path, std::set<Path>& found);
    std::uint64_t SourceHash(const Recipe& recipe);
    Path RecordPath(const Recipe& recipe) const;
    bool IsUpToDate(const Recipe& recipe);
    void RemoveAbandoned(std::span<const Recipe* const> recipes) const;
    bool Run(const Recipe& recipe, std::uint64_t sourceHash) const;
    int RunAll(const std::vector<const Recipe*>& recipes, unsigned extraThreads);

    Path repository;
    Path folder;
    std::set<Path> recipeSources;
    std::map<Path, SourceFile> sources;
};

} // namespace Content
