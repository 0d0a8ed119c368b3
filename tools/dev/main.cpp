/*
 * Turns the registered commands into subcommands, parses the command line and exits with the code
 * of the chosen action.
 */
#include "dev/Command.h"
#include "engine/app/LargePages.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    kestrun::StartWithLargeHeapPages(argv);
    CLI::App parser("Tools for Kestrun's developers.");
    parser.require_subcommand(1);
    int exitCode = 0;
    for (const kestrun::Command* command : kestrun::Command::All()) {
        CLI::App& subParser = *parser.add_subcommand(command->name, command->description);
        // setup runs now, to add the options; the action it returns runs only if parsing picks
        // this subcommand.
        subParser.callback([&exitCode, action = command->setup(subParser)] { exitCode = action(); });
    }
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // ParseError is itself a std::exception, so it must be caught first.
        return parser.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kestrun-dev: {}\n", error.what());
        return 1;
    }
    return exitCode;
}
