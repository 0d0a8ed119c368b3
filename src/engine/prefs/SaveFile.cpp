/*
 * Stores preferences in an SQLite table, and checks the file before trusting it. Opening takes a
 * lock, tests the save and then either renews a last good copy from it or, if it is unsound, sets
 * it aside and restores that copy or starts empty. Afterwards changes are written in transactions
 * to a write-ahead log, and `Sync` forces them to the disk. A save in memory uses the same table
 * without lock or copy.
 */
#include "engine/prefs/SaveFile.h"

#include "engine/app/Log.h"
#include "engine/prefs/Database.h"

#include <fmt/format.h>
#include <fstream>
#include <sys/file.h>

namespace kestrun {
namespace {

namespace fs = std::filesystem;

// `OpenIfSound` looks for this exact text in the schema, so changing even a space makes existing
// saves count as unsound. `value` has no type, so that integers, floats and text each come back as
// what they were.
constexpr auto createTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)";
/// SQLite's default, which every save has.
constexpr std::uintmax_t pageBytes = 4096;

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

std::unique_ptr<Database> NewSave() {
    auto database = std::make_unique<Database>(fs::path());
    database->Run(createTable);
    return database;
}

/// The target appears whole or not at all, so a half-made file is never mistaken for a damaged one.
void CopyDatabase(Database& source, const fs::path& target) {
    const fs::path partial = fs::absolute(WithSuffix(target, ".partial"));
    // `VACUUM INTO` refuses a target that already has content, such as one left by a copy that was
    // cut short.
    fs::remove(partial);
    source.Run("VACUUM INTO ?", {partial.string()});
    Database(partial).Run("PRAGMA user_version = 1"); // Unlike the copy, a commit waits for the disk.
    // Both names are in one folder, where a rename replaces the old target in a single step. If
    // anything fails earlier, that target is untouched.
    fs::rename(partial, target);
}

/// SQLite takes a damaged version number in the header for that of a later format, and will not write the file.
bool HasKnownFormat(const fs::path& file) {
    constexpr int writeVersionByte = 18, lastWriteVersion = 2;
    constexpr int schemaFormatByte = 47, lastSchemaFormat = 4;
    std::ifstream header(file, std::ios::binary);
    // A save in WAL mode has 2 in the first of these bytes, and one with a rollback journal has 1.
    // A read past the end gives -1, which passes and leaves the verdict to SQLite.
    return header.seekg(writeVersionByte).get() <= lastWriteVersion &&
           header.seekg(schemaFormatByte).get() <= lastSchemaFormat;
}

Database::Value ToColumn(const PrefValue& value) {
    if (const auto* integer = std::get_if<int>(&value))
        return std::int64_t{*integer};
    if (const auto* number = std::get_if<float>(&value))
        return double{*number};
    return std::get<std::string>(value);
}

PrefValue FromColumn(Database::Value column) {
    // The narrowing loses nothing for values that `ToColumn` widened from an `int`, and the same
    // goes for `float` below.
    if (const auto* integer = std::get_if<std::int64_t>(&column))
        return static_cast<int>(*integer);
    if (const auto* number = std::get_if<double>(&column))
        return static_cast<float>(*number);
    return std::get<std::string>(std::move(column));
}

} // namespace

SaveFile::SaveFile() : database(NewSave()) {}

SaveFile::SaveFile(const fs::path& file) {
    // The lock comes first, since opening may rename or replace files that another process is
    // using.
    Lock(file);
    try {
        Open(file);
    } catch (const DatabaseError& error) {
        throw std::runtime_error(
            fmt::format("the save {} cannot be opened ({}). Is the disk full? Nothing has been lost.", file.string(),
                        error.what()));
    }
}

void SaveFile::Open(const fs::path& file) {
    const fs::path lastGood = WithSuffix(file, ".last-good");
    // If only the copy exists, the save has gone missing, and a new empty one here would hide that
    // and then overwrite the copy. The missing file fails `OpenIfSound` instead and is recovered.
    if (!fs::exists(file) && !fs::exists(lastGood))
        CopyDatabase(*NewSave(), file);

    if (OpenIfSound(file)) {
        try {
            CopyDatabase(*database, lastGood);
        } catch (const std::exception& error) {
            // The save itself is sound, so the game goes on with an older copy or none.
            Log::Error("SaveFile:: the last good copy was not renewed: {}", error.what());
        }
    } else {
        Recover(file, lastGood);
    }
    // Set after both branches, because `synchronous` belongs to the connection and `Recover` opens
    // a new one. With NORMAL a commit does not wait for the disk, which is left to `Sync`.
    database->Run("PRAGMA journal_mode = WAL");
    database->Run("PRAGMA synchronous = NORMAL");
}

SaveFile::~SaveFile() = default;

void SaveFile::Lock(const fs::path& file) {
    fs::create_directories(fs::absolute(file).parent_path());
    // The "e" closes the file in programs started from here, which would otherwise inherit the
    // lock and hold it on. The lock ends with the open file, so a leftover ".lock" file blocks
    // nobody.
    lock.reset(std::fopen(WithSuffix(file, ".lock").c_str(), "we"));
    if (!lock)
        throw std::runtime_error(
            fmt::format("the save {} cannot be written. Is the disk full or read-only?", file.string()));
    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error(fmt::format("the save {} is in use by another running game", file.string()));
}

// The raw file is looked at before SQLite may touch it. Without a log, 10000 bytes leave 1808 over
// after two whole pages, so the file was cut. `database` changes only on success.
bool SaveFile::OpenIfSound(const fs::path& file) {
    // SQLite would take an emptied file for a new database, and drop its journal.
    if (!fs::exists(file) || fs::file_size(file) == 0)
        return false;
    // It would also fill up a cut page with zeros, which its check may miss. A log holds such a page whole.
    if (fs::file_size(file) % pageBytes != 0 && !fs::exists(WithSuffix(file, "-wal")))
        return false;
    if (!HasKnownFormat(file))
        return false;
    // Only damage counts as unsound. Other errors, such as a full disk, pass through to the
    // constructor, so that they never cause a sound save to be set aside.
    try {
        auto opened = std::make_unique<Database>(file);
        if (opened->Run("PRAGMA integrity_check(1)").at(0).at(0) != Database::Value("ok") ||
            opened->Run("SELECT 1 FROM sqlite_schema WHERE sql = ?", {createTable}).empty())
            return false;
        database = std::move(opened);
        return true;
    } catch (const DamagedDatabase&) {
        return false;
    }
}

void SaveFile::Recover(const fs::path& file, const fs::path& lastGood) {
    Database::SetAside(file);
    // On success `database` is open on the copy itself. It is therefore only the source for a new
    // save, and line by line play continues on that save, leaving the copy unchanged.
    condition = OpenIfSound(lastGood) ? Condition::RestoredFromCopy : Condition::Lost;
    if (condition == Condition::Lost) {
        Database::SetAside(lastGood);
        database = NewSave();
    }
    CopyDatabase(*database, file);
    database = std::make_unique<Database>(file);
}

PrefValues SaveFile::Read() {
    PrefValues values;
    // The cast turns a key of another type into text, without which `std::get` would throw. Should
    // two keys become equal by it, `emplace` keeps the first.
    for (Database::Row& row : database->Run("SELECT CAST(key AS TEXT), value FROM prefs"))
        values.emplace(std::get<std::string>(row[0]), FromColumn(std::move(row[1])));
    return values;
}

void SaveFile::Write(const PrefValues& values, const std::set<std::string>& changedKeys) {
    // A key that was set several times since the last commit is written once, with its latest
    // value. If any statement throws, all are undone and the caller still has its keys.
    database->Transaction([&] {
        for (const std::string& key : changedKeys) {
            if (const auto found = values.find(key); found != values.end())
                database->Run("REPLACE INTO prefs VALUES (?, ?)", {key, ToColumn(found->second)});
            else
                database->Run("DELETE FROM prefs WHERE key = ?", {key});
        }
    });
}

void SaveFile::Sync() {
    // Syncs the log and copies it into the main file. A save in memory has no log, so nothing
    // happens there.
    database->Run("PRAGMA wal_checkpoint(FULL)");
}

} // namespace kestrun
