/*
 * Runs a text script, one command to a line. Each line is split into words, matched to a command
 * by its usage text, checked for its number of arguments and run. After every line the failures
 * that the app caught are gathered, and one that is not allowed ends the script just as a thrown
 * error does. Files may include others, and `Finish` comes last, to report what goes wrong while
 * quitting.
 */
#include "dev/drive/Script.h"

#include "dev/drive/GameRun.h"
#include "dev/drive/WidgetSearch.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {
namespace {

/// A failure in every frame would bury the rest of the report.
constexpr int mostFailuresShown = 5;

/// A command's usage, taken apart.
struct Form {
    explicit Form(std::string_view usage) {
        for (std::string& word : SplitWords(usage)) {
            // In ASCII the capitals and '[' come before 'a', so this test alone tells name words
            // from arguments. "key NAME [SECONDS]" gives the name "key", one required and one
            // optional argument.
            if (word[0] >= 'a')
                name.push_back(std::move(word));
            else
                ++(word[0] == '[' ? optional : required);
        }
    }

    std::vector<std::string> name;
    std::size_t required = 0;
    std::size_t optional = 0;
};

/// Of "wait" and "wait for", the longer wins.
const DriveCommand& CommandOf(const std::vector<std::string>& words) {
    const DriveCommand* best = nullptr;
    std::size_t bestLength = 0;
    for (const DriveCommand& command : DriveCommands::All()) {
        const std::vector<std::string> name = Form(command.usage).name;
        // The mismatch lies at the name's end only if the line begins with every word of the name,
        // so a line shorter than the name never fits.
        if (name.size() > bestLength && std::ranges::mismatch(name, words).in1 == name.end()) {
            best = &command;
            bestLength = name.size();
        }
    }
    if (!best)
        throw std::invalid_argument("there is no such command (see kestrun-dev drive --help)");
    return *best;
}

} // namespace

// Takes one character off each end of a quoted word. An index past the last word throws.
std::string Arguments::Plain(std::size_t index) const {
    const std::string& word = words.at(index);
    return IsQuoted(word) ? word.substr(1, word.size() - 2) : word;
}

float Arguments::Number(std::size_t index) const {
    return ParseFloat(words.at(index));
}

// Made at the first call, so it is ready even for callers that run while the tables of other files
// are still being initialised.
std::vector<DriveCommand>& DriveCommands::All() {
    static std::vector<DriveCommand> commands;
    return commands;
}

void Script::RunFile(const std::filesystem::path& file) {
    // Relative to the file that is running: "../b.txt" named in "scripts/a.txt" becomes "b.txt".
    // Normalising gives one file one spelling, which the next check needs.
    const auto path = (openFiles.empty() ? file : openFiles.back().parent_path() / file).lexically_normal();
    // Only files still open are compared, so one file may be included twice in a row but not from
    // within itself.
    if (std::ranges::count(openFiles, path) > 0)
        throw std::runtime_error(path.string() + " includes itself");
    const auto text = TryReadFile(path);
    if (!text)
        throw std::runtime_error("cannot read " + path.string());
    openFiles.push_back(path);
    RunText(*text, path.string());
    openFiles.pop_back();
}

void Script::RunText(std::string_view text, const std::string& name) {
    int number = 0;
    for (const std::string& rawLine : Split(text, '\n')) {
        // Blank lines and comments count too, so the number matches the file.
        ++number;
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        std::string problems;
        // The error is held back so that the failures caught during the same line can join its
        // report. For an included file the report passes through here once per file, and so names
        // the place of each include.
        try {
            RunLine(line);
        } catch (const std::exception& failure) {
            problems = fmt::format("\n  {}", failure.what());
        }
        problems += TakeFailures();
        if (!problems.empty())
            throw std::runtime_error(fmt::format("{}:{}: {}{}", name, number, line, problems));
    }
}

void Script::RunLine(std::string_view line) {
    std::vector<std::string> words = SplitOutsideQuotes(line, ' ');
    const DriveCommand& command = CommandOf(words);
    const Form form(command.usage);
    // Drops the words of the name, so that index 0 is the first argument.
    words.erase(words.begin(), words.begin() + std::ssize(form.name));
    if (words.size() < form.required || words.size() > form.required + form.optional)
        throw std::invalid_argument(fmt::format("write: {}", command.usage));
    command.run(*this, {std::move(words)});
}

void Script::Finish() {
    // Quits first, because shutting down may itself cause failures.
    run.Quit();
    if (const std::string problems = TakeFailures(); !problems.empty())
        throw std::runtime_error("while quitting:" + problems);
}

// Commands reach the driver through here, so the first one that acts as a player starts the game.
const Driver& Script::Player() {
    run.Start();
    return driver;
}

// Empties the run's list, so no failure is blamed on a later line. Messages already listed are
// left out, and the count is last in the test so that allowed and repeated ones do not use up the
// limit.
std::string Script::TakeFailures() {
    std::string lines;
    int count = 0;
    for (const std::string& message : run.TakeFailures()) {
        const auto allows = [&](const std::string& allowed) { return Contains(message, allowed); };
        if (std::ranges::none_of(allowedFailures, allows) && !Contains(lines, message) && ++count <= mostFailuresShown)
            lines += "\n  caught: " + message;
    }
    return lines;
}

} // namespace kestrun
