/*
 * Adds the subcommand that plays one run through RunMonkey and prints the result as JSON on
 * standard output, with a failing exit code if errors were counted.
 */
#include "dev/Command.h"
#include "dev/monkey/Monkey.h"
#include "engine/json/Record.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace kestrun {
namespace {

Command::Action SetUp(CLI::App& parser) {
    // The parser writes into these options after SetUp has returned, so the action shares
    // ownership of them.
    const auto options = std::make_shared<MonkeyOptions>();
    parser.add_option("--seed", options->seed, "An odd one starts from a new save, an even one rich (default: 1)");
    parser.add_option("--actions", options->actions, "How many things to do (default: 1000)")
        ->check(CLI::NonNegativeNumber);
    parser.add_option("--data-dir", options->dataFolder, "Go on with the save here (default: a temporary folder)");
    parser.add_flag("--trace", options->trace, "Print each action, on the standard error stream");
    return [options] {
        const MonkeyResult result = RunMonkey(*options);
        fmt::print("{}\n", ToJsonText(result));
        return result.errors > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
    };
}

const Command monkey("monkey", "Maltreats the game at random, without a display, and fails if it breaks", SetUp);

} // namespace
} // namespace kestrun
