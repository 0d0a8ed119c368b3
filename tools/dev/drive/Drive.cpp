/*
 * Provides the "drive" command, which runs a play script against the game. SetUp ties the command
 * line to an Options object and returns the action that passes it to Drive. Drive starts the game,
 * then runs the script from a file or from the standard input.
 */
#include "dev/Command.h"
#include "dev/drive/GameRun.h"
#include "dev/drive/Script.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace kestrun {
namespace {

struct Options {
    std::filesystem::path script;
    std::filesystem::path outputFolder;
    GameRun::Options run;
};

std::string ListCommands() {
    std::vector<DriveCommand> commands = DriveCommands::All();
    std::ranges::sort(commands, {}, &DriveCommand::usage);
    std::string list = "Script commands (docs/play-scripts.md):\n";
    for (const DriveCommand& command : commands)
        list += fmt::format("  {:32} {}\n", command.usage, command.help);
    return list;
}

int Drive(const Options& options) {
    // The script works on this run, so the run is declared first and is destroyed last.
    GameRun run(options.run);
    Script script(run);
    // Screenshot commands read this folder while the script runs, so it has to be set beforehand.
    script.outputFolder = options.outputFolder;
    if (options.script == "-")
        script.RunText(std::string(std::istreambuf_iterator<char>(std::cin), {}));
    else
        script.RunFile(options.script);
    script.Finish();
    return EXIT_SUCCESS;
}

Command::Action SetUp(CLI::App& parser) {
    // The parser fills these options only after SetUp has returned, and the action reads them
    // later still. Shared ownership keeps them alive until then.
    const auto options = std::make_shared<Options>();
    parser.add_option("script", options->script, "The script, or - for the standard input")->required();
    parser.add_option("--data-dir", options->run.dataFolder, "Keep the save here (default: in memory)");
    parser.add_option("--seed", options->run.seed, "The seed of the game's chance (default: 1)");
    parser.add_option("--output", options->outputFolder, "Put screenshots here (default: the current folder)");
    parser.add_flag("--log", options->run.keepLog, "Keep the game's log on");
    parser.footer(ListCommands());
    return [options] { return Drive(*options); };
}

const Command drive("drive", "Plays the game from a script, without a display", SetUp);

} // namespace
} // namespace kestrun
