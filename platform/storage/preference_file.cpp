/*
 * Keeps preferences as rows of an SQLite table, read as a whole and written by key. The
 * constructor opens the file and makes the table, Read proves the file whole before it hands out
 * entries, and Write changes the given keys in one transaction. Results from SQLite go through
 * Check, which tells damaged contents from other failures. SetAside works on a file that is
 * closed, so the object must be gone before it is called.
 */
#include "platform/storage/preference_file.h"

#include <sqlite3.h>

#include <filesystem>

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // The text is fetched before its length, since fetching may convert the value. Using the
    // length keeps zero bytes inside the text; a null gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

} // namespace

PreferenceFile::PreferenceFile(const std::string& path)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite can hand out a connection even when opening fails. It is owned before the check, so
    // that it is closed, and Check reads its message from it.
    database.reset(opened);
    Check(result);

    // Closing folds the journal into the file, which must not happen until that has been found whole.
    Check(sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    // The statements below would write. A read-only file can still be read if it has the table.
    if (sqlite3_db_readonly(opened, "main"))
        return;

    // Holding the file keeps a second copy of the game from mixing its progress into ours. It also keeps the journal's
    // index in memory, so that reading needs no room on the disk.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    Execute("PRAGMA journal_mode = WAL");
    // With this journal, a power cut may lose the latest commits but leaves the file consistent.
    Execute("PRAGMA synchronous = NORMAL");
    // The value column has no type, so numbers stay numbers and text stays text. Read relies on
    // this to tell them apart.
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
}

std::string PreferenceFile::SetAside(const std::string& path)
{
    std::string aside = path + ".damaged";
    // For "save" the names tried are "save.damaged", "save.damaged2", "save.damaged3" and so on,
    // so earlier ones are kept.
    for (int number = 2; fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path, number);
    // The journal takes the matching name, where SQLite looks for it, and does not stay behind
    // beside a new file.
    if (fs::exists(path + "-wal"))
        fs::rename(path + "-wal", aside + "-wal");
    fs::rename(path, aside);
    return aside;
}

PreferenceFile::Entries PreferenceFile::Read()
{
    // Stops at the first problem. A whole file gives the single row "ok"; otherwise the row
    // describes the fault.
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (Step(verdict) && ColumnText(verdict.get(), 0) != "ok")
        throw Damaged(ColumnText(verdict.get(), 0));

    Entries entries;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (Step(rows)) {
        Preferences::Entry& entry = entries[ColumnText(rows.get(), 0)];
        if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER)
            entry = sqlite3_column_int(rows.get(), 1);
        else
            entry = ColumnText(rows.get(), 1);
    }
    // The file has been read and found whole, so closing may fold the journal in again.
    Check(sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
    return entries;
}

void PreferenceFile::Write(const std::set<std::string>& keys, const Entries& entries)
{
    try {
        Execute("BEGIN");
        for (const std::string& key : keys) {
            // A key without an entry was deleted since the last save, so its row goes as well.
            if (const auto entry = entries.find(key); entry != entries.end())
                Store(key, entry->second);
            else
                Erase(key);
        }
        Execute("COMMIT");
    } catch (const Error&) {
        // After some failures SQLite has rolled back by itself, and a second rollback would fail
        // and hide the first error.
        if (!sqlite3_get_autocommit(database.get()))
            Execute("ROLLBACK");
        throw;
    }
}

// SQLite refuses to close while statements remain. Here they are locals of the methods and so are
// gone before the connection.
void PreferenceFile::Close::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}
void PreferenceFile::Close::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

void PreferenceFile::Check(int result) const
{
    // Stepping reports a row or the end by codes of their own, and neither is a failure.
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    // Our statements are fixed, so a plain error means that the table is not the one we made.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw Damaged(sqlite3_errmsg(database.get()));
    throw Error(sqlite3_errmsg(database.get()));
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) const
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void PreferenceFile::Execute(const char* sql) const
{
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

bool PreferenceFile::Step(const Statement& statement) const
{
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void PreferenceFile::BindText(const Statement& statement, int index, const std::string& text) const
{
    // SQLite keeps a pointer, not a copy, so the text must stay unchanged until the statement has
    // run. Indexes start at 1.
    Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void PreferenceFile::Store(const std::string& key, const Preferences::Entry& entry) const
{
    // Overwrites the row if the key is there already and adds one if not.
    const Statement statement = Prepare("REPLACE INTO preferences VALUES (?, ?)");
    BindText(statement, 1, key);
    if (const int* number = std::get_if<int>(&entry))
        Check(sqlite3_bind_int(statement.get(), 2, *number));
    else
        BindText(statement, 2, std::get<std::string>(entry));
    Step(statement);
}

void PreferenceFile::Erase(const std::string& key) const
{
    const Statement statement = Prepare("DELETE FROM preferences WHERE key = ?");
    BindText(statement, 1, key);
    // Deleting a key that has no row succeeds, so a value set and deleted between two saves does
    // no harm.
    Step(statement);
}

} // namespace Platform
