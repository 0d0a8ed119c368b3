#pragma once

#include "dev/drive/Driver.h"

namespace kestrun {

class GameRun;
class Script;

/// The words of a script's line that follow the command's name, with their quotes.
struct Arguments {
    const std::string& operator[](std::size_t index) const { return words.at(index); }
    /// Without quotes.
    std::string Plain(std::size_t index) const;
    float Number(std::size_t index) const;
    float NumberOr(std::size_t index, float fallback) const { return index < words.size() ? Number(index) : fallback; }

    std::vector<std::string> words;
};

/// One command of the script language.
struct DriveCommand {
    /// The name in lower case, then the arguments in capitals, optional ones in brackets: "wait for TARGET [SECONDS]".
    std::string_view usage;
    std::string_view help;
    void (*run)(Script& script, const Arguments& arguments);
};

/// Adds commands to the language: a file defines one constant of this class.
class DriveCommands {
public:
    DriveCommands(std::initializer_list<DriveCommand> commands) { All().insert(All().end(), commands); }

    static std::vector<DriveCommand>& All();
};

/// Runs the lines of a play script on a game. It stops at the first line that fails, or during which the game catches a
/// failure that the script has not allowed, by throwing an error that names the line.
class Script {
public:
    explicit Script(GameRun& run) : run(run) {}

    /// While another file runs, a relative path starts at that file's folder.
    void RunFile(const std::filesystem::path& file);
    /// `name` is for error messages.
    void RunText(std::string_view text, const std::string& name = "script");
    /// Quits the game, and throws if that fails.
    void Finish();

    /// Starts the game if it has not started.
    const Driver& Player();

    GameRun& run;
    /// Where screenshots go.
    std::filesystem::path outputFolder;
    /// A caught failure is expected if its message contains one of these.
    std::vector<std::string> allowedFailures;

private:
    void RunLine(std::string_view line);
    /// The unexpected failures since the last call, a line each.
    std::string TakeFailures();

    Driver driver;
    std::vector<std::filesystem::path> openFiles;
};

} // namespace kestrun
