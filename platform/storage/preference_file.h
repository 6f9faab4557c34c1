#pragma once

#include "platform/base/error.h"
#include "platform/storage/preferences.h"

#include <map>
#include <memory>
#include <set>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

/// The SQLite table behind the preference store. Every operation throws when it fails.
class PreferenceFile {
public:
    using Entries = std::map<std::string, Preferences::Entry, std::less<>>;

    /// Thrown when the fault is in the file's contents, not in reaching them.
    class Damaged : public Error {
        using Error::Error;
    };

    explicit PreferenceFile(const std::string& path);

    /// Renames a file that is not open, and its journal, to a name not yet taken. Returns that name.
    static std::string SetAside(const std::string& path);

    Entries Read();
    /// In one commit, brings each of the `keys` into line with `entries`.
    void Write(const std::set<std::string>& keys, const Entries& entries);

private:
    struct Close {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    void Check(int result) const;
    Statement Prepare(const char* sql) const;
    void Execute(const char* sql) const;
    /// True while there is a row to read.
    bool Step(const Statement& statement) const;
    void BindText(const Statement& statement, int index, const std::string& text) const;
    void Store(const std::string& key, const Preferences::Entry& entry) const;
    void Erase(const std::string& key) const;

    std::unique_ptr<sqlite3, Close> database;
};

} // namespace Platform
