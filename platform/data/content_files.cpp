#include "platform/data/content_files.h"

#include "platform/base/immortal.h"
#include "platform/data/json.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace Platform::ContentFiles {
namespace {

namespace fs = std::filesystem;

/// Programs lie in the build folder or just below it, and that lies in the checkout.
std::vector<std::string> FoldersNearProgram()
{
    std::error_code ignored;
    fs::path build = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    if (!fs::exists(build / "CMakeCache.txt", ignored) && fs::exists(build / "../CMakeCache.txt", ignored))
        build = build.parent_path();
    return {build.parent_path() / "data", build / "content"};
}

struct State {
    std::vector<std::string> folders = FoldersNearProgram();
    std::map<std::string, std::string, std::less<>> mounted;
};

template <class Iterator>
void AddFiles(const fs::path& top, std::string_view folder, std::set<std::string>& paths)
{
    std::error_code missing;
    for (const fs::directory_entry& entry : Iterator(top / folder, missing)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            paths.insert(entry.path().lexically_relative(top).generic_string());
    }
}

} // namespace

const std::vector<std::string>& Folders()
{
    return Immortal<State>().folders;
}

void SetFolders(std::vector<std::string> folders)
{
    Immortal<State>().folders = std::move(folders);
}

void Mount(const std::string& path, std::string bytes)
{
    Immortal<State>().mounted[path] = std::move(bytes);
}

void UnmountAll()
{
    Immortal<State>().mounted.clear();
}

bool Exists(std::string_view path)
{
    return Immortal<State>().mounted.contains(path) || Locate(path);
}

std::optional<std::string> Locate(std::string_view path)
{
    for (const std::string& folder : Folders()) {
        std::error_code missing;
        const fs::path place = fs::path(folder) / path;
        if (fs::is_regular_file(place, missing))
            return place;
    }
    return std::nullopt;
}

std::string Read(std::string_view path)
{
    const auto& mounted = Immortal<State>().mounted;
    if (const auto found = mounted.find(path); found != mounted.end())
        return found->second;

    const std::optional<std::string> place = Locate(path);
    if (!place)
        Fail("{}: no such file", path);
    std::ifstream file(*place, std::ios::binary | std::ios::ate);
    std::string bytes(file ? static_cast<size_t>(file.tellg()) : 0, '\0');
    if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        Fail("{}: cannot be read", path);
    return bytes;
}

Value ReadJson(std::string_view path)
{
    return ParseJson(Read(path), path);
}

std::vector<std::string> List(std::string_view folder, Depth depth)
{
    std::set<std::string> paths;
    for (const std::string& top : Folders()) {
        if (depth == Depth::Recursive)
            AddFiles<fs::recursive_directory_iterator>(top, folder, paths);
        else
            AddFiles<fs::directory_iterator>(top, folder, paths);
    }

    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    for (const auto& [path, bytes] : Immortal<State>().mounted) {
        if (path.starts_with(prefix) && (depth == Depth::Recursive || path.find('/', prefix.size()) == path.npos))
            paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

} // namespace Platform::ContentFiles
