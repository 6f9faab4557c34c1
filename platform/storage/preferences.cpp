/*
 * Holds all preferences in memory and writes changed ones to a file when asked. Open fills the
 * entries, getters read only those, and setters also note the key as unsaved. Save passes the
 * noted keys on unless a Batch is open; the last Batch to end saves by itself. Without a usable
 * file everything still works, but nothing outlives the program.
 */
#include "platform/storage/preferences.h"

#include "platform/base/log.h"
#include "platform/storage/preference_file.h"

#include <utility>

namespace Platform::Preferences {
namespace {

struct Store {
    PreferenceFile::Entries entries;
    // Holds deleted keys too, so that Save can remove their rows.
    std::set<std::string> unsavedKeys;
    // Null until a file has been read successfully; Save then does nothing.
    std::unique_ptr<PreferenceFile> file;
    bool failing = false; ///< a run of failed saves is logged once
};

Store store;
// Kept outside Store, so a Reset inside a batch does not upset the count.
int openBatches = 0;

void Load(const std::string& path)
{
    // Local until the read succeeds. If Read throws, the file is closed on the way out, which
    // SetAside needs before it can rename it.
    auto file = std::make_unique<PreferenceFile>(path);
    store.entries = file->Read();
    store.file = std::move(file);
}

void LoadOrStartAfresh(const std::string& path)
{
    // Only damage leads to a fresh start. A file that is locked or out of reach is left alone, and
    // Open reports it.
    try {
        Load(path);
    } catch (const PreferenceFile::Damaged& damage) {
        const std::string aside = PreferenceFile::SetAside(path);
        Log::Warning("the save file is damaged ({}): it is kept as {} and the game starts afresh", damage.what(),
                     aside);
        Load(path);
    }
}

template <class Type>
Type Get(std::string_view key, Type fallback)
{
    const auto entry = store.entries.find(key);
    // A value of the other type counts as missing: with "3" stored as text, GetInt gives the
    // fallback.
    const Type* value = entry == store.entries.end() ? nullptr : std::get_if<Type>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Entry entry)
{
    // Setting the same value again causes no write. The type counts too, so the number 3 replaces
    // the text "3".
    if (Find(key) == entry)
        return;
    store.entries.insert_or_assign(std::string(key), std::move(entry));
    store.unsavedKeys.emplace(key);
}

} // namespace

void Open(const std::string& file)
{
    // Closes the file opened before, so its lock is gone even if the same path is opened again.
    // Unsaved changes are dropped, not written.
    Reset();
    try {
        LoadOrStartAfresh(file);
    } catch (const std::exception& error) {
        Log::Error("cannot open the save file {} ({}): progress will not be saved", file, error.what());
    }
}

void Reset()
{
    store = {};
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return Get(key, std::string(fallback));
}
int GetInt(std::string_view key, int fallback)
{
    return Get(key, fallback);
}

std::optional<Entry> Find(std::string_view key)
{
    const auto entry = store.entries.find(key);
    return entry == store.entries.end() ? std::nullopt : std::optional(entry->second);
}

bool HasKey(std::string_view key)
{
    return store.entries.contains(key);
}

std::vector<std::string> Keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, entry] : store.entries)
        keys.push_back(key);
    return keys;
}

void SetString(std::string_view key, std::string_view text)
{
    Set(key, std::string(text));
}
void SetInt(std::string_view key, int number)
{
    Set(key, number);
}

void DeleteKey(std::string_view key)
{
    // A key that was not there leaves nothing to save.
    if (store.entries.erase(std::string(key)))
        store.unsavedKeys.emplace(key);
}

void DeleteAll()
{
    // Keys returns a copy, so deleting does not disturb the loop.
    for (const std::string& key : Keys())
        DeleteKey(key);
}

void Save()
{
    if (openBatches > 0 || !store.file || store.unsavedKeys.empty())
        return;
    try {
        store.file->Write(store.unsavedKeys, store.entries);
        // Reached only if the write went through. After a failure the keys stay noted, and the
        // next Save tries them again.
        store.unsavedKeys.clear();
        store.failing = false;
    } catch (const Error& error) {
        // The first failure finds false and is logged; later ones find true and keep quiet until a
        // save succeeds.
        if (!std::exchange(store.failing, true))
            Log::Error("cannot save the game: {}", error.what());
    }
}

Batch::Batch()
{
    ++openBatches;
}

Batch::~Batch()
{
    --openBatches;
    // With two batches nested, the inner one leaves the count at 1 and Save returns; the outer one
    // brings it to 0 and writes the changes of both.
    Save();
}

} // namespace Platform::Preferences
