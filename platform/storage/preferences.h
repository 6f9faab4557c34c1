#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The store of everything that outlives the process: texts and integers by key, on the main thread.
///
/// A change is seen at once, and is safe from a crash or a kill once `Save` has returned. Until `Open` is called the
/// store lives in memory only.
namespace Platform::Preferences {

using Entry = std::variant<int, std::string>;

/// Replaces what is in memory by the contents of `file`, which is made if need be. A damaged file is renamed and the
/// store starts empty. One that cannot be read for another reason is left alone, and nothing is saved to it.
void Open(const std::string& file);
/// Lets go of the file without saving, and starts an empty store in memory.
void Reset();

// A missing key, or one that holds the other type, reads as the fallback.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
std::optional<Entry> Find(std::string_view key);
bool HasKey(std::string_view key);
/// In alphabetical order.
std::vector<std::string> Keys();

void SetString(std::string_view key, std::string_view text);
void SetInt(std::string_view key, int number);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Commits all changes, or none. A failure is logged, and the changes wait for the next call.
void Save();

/// While one exists `Save` is put off, so that everything written meanwhile is committed together when it ends.
/// They nest.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

} // namespace Platform::Preferences
