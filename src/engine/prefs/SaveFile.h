#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace kestrun {

class Database;

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// Where the preferences rest between runs. It holds the file against other processes for as long as it lives, and
/// may outlive an App, which is how a test restarts the game on a save in memory.
class SaveFile {
public:
    /// What opening found. A damaged file is always kept beside the save, under a name that says so.
    enum class Condition { Sound, RestoredFromCopy, Lost };

    /// A save in memory.
    SaveFile();
    /// Throws, with a message for the player, if another process has the save or the folder cannot be used.
    explicit SaveFile(const std::filesystem::path& file);
    ~SaveFile();

    Condition OpenedCondition() const { return condition; }

    PrefValues Read();
    /// Writes the changed keys in one transaction; those that `values` lacks are removed.
    void Write(const PrefValues& values, const std::set<std::string>& changedKeys);
    /// Waits until everything written would survive a power cut.
    void Sync();

private:
    void Lock(const std::filesystem::path& file);
    void Open(const std::filesystem::path& file);
    bool OpenIfSound(const std::filesystem::path& file);
    void Recover(const std::filesystem::path& file, const std::filesystem::path& lastGood);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock{nullptr, std::fclose};
    std::unique_ptr<Database> database;
    Condition condition = Condition::Sound;
};

} // namespace kestrun
