#pragma once

#include "platform/data/value.h"

#include <optional>

/// The game's read-only files, named by their path below a content folder ("sounds/ui/click.wav"). The folders are the
/// authored `data/` and then the generated `build/content/`, found from where the program is.
namespace Platform::ContentFiles {

const std::vector<std::string>& Folders();
void SetFolders(std::vector<std::string> folders);

/// Makes `path` read as `bytes`, whatever is on disk. For tests.
void Mount(const std::string& path, std::string bytes);
void UnmountAll();

bool Exists(std::string_view path);

/// The file's place on disk, for those who stream it.
std::optional<std::string> Locate(std::string_view path);

/// These two throw an error naming the file when it is missing, unreadable or malformed.
std::string Read(std::string_view path);
Value ReadJson(std::string_view path);

enum class Depth { Direct, Recursive };

/// The paths of the files in `folder`, sorted; "" is the top.
std::vector<std::string> List(std::string_view folder, Depth depth = Depth::Direct);

} // namespace Platform::ContentFiles
