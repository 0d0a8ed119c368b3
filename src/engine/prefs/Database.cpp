/*
 * Runs SQL on one SQLite connection and turns every failing result code into an exception. `Run`
 * prepares a statement, binds its arguments, steps through the rows and copies them out, so
 * nothing it returns depends on the statement. `Transaction` wraps several such runs and rolls
 * them back if anything throws.
 */
#include "engine/prefs/Database.h"

#include "engine/base/Files.h"

#include <sqlite3.h>

namespace kestrun {
namespace {

int BindArgument(sqlite3_stmt* statement, int index, const Database::Value& value) {
    // `SQLITE_STATIC` makes SQLite read the text in place. That holds because `Run` finalizes the
    // statement before its arguments die.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* number = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *number);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
    case SQLITE_NULL: // SQLite stores a NaN as null.
        // A null reads as 0.0, so a NaN that was stored comes back as zero.
        return sqlite3_column_double(statement, column);
    default:
        // The text must be asked for before its length, since the first call may convert the
        // column. Blobs end up here too.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : std::filesystem::absolute(file).c_str(), &opened);
    // Even a failed open usually yields a handle, which holds the message and must be closed, so
    // it is taken over before the check.
    connection.reset(opened);
    Check(result);
}

std::vector<Database::Row> Database::Run(const char* statement, std::initializer_list<Value> arguments) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr));
    // Owned before anything can throw: a statement left open would also keep `sqlite3_close` from
    // closing the connection. Parameters count from 1, hence the `++index` below.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
    for (int index = 0; const Value& argument : arguments)
        Check(BindArgument(prepared, ++index, argument));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.push_back(ReadColumn(prepared, column));
    }
    Check(result);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so a busy database fails before `work` has begun. It stands
    // outside the `try`, as there is nothing to roll back yet.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        // Inside the `try`, because a failed commit can leave the transaction open.
        Run("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so the result means nothing.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::filesystem::path Database::SetAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = FreeDamagedName(file);
    // SQLite finds a journal by the database's name plus a suffix, so "a.db-wal" has to move along
    // with "a.db" or its changes would be lost to the renamed file.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const auto name = [suffix](std::filesystem::path path) { return path += suffix; };
        if (std::filesystem::exists(name(file)))
            std::filesystem::rename(name(file), name(aside));
    }
    return aside;
}

void Database::Check(int result) const {
    // The message is that of the connection's latest call, so a result must be checked before the
    // connection is used again.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
        throw DamagedDatabase(sqlite3_errmsg(connection.get()));
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw DatabaseError(sqlite3_errmsg(connection.get()));
}

} // namespace kestrun
