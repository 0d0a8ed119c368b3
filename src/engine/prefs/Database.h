#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace kestrun {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file itself is unsound, as opposed to a full disk or a missing permission.
class DamagedDatabase : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// One open SQLite database, for one thread at a time. Every failure throws.
class Database {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    /// Creates a missing file. An empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, with an argument for each "?", and returns its rows.
    std::vector<Row> Run(const char* statement, std::initializer_list<Value> arguments = {});
    /// Keeps all that `work` wrote or, if anything throws, none of it.
    void Transaction(const std::function<void()>& work);

    /// Renames a damaged file, and the journals beside it, to the first free "NAME.damaged-N", where it can still be
    /// recovered by hand. Gives that name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace kestrun
