/*
 * Adds the autoplay sub-command, which turns its options into one run of Autoplay and prints the
 * result as JSON. The exit code tells scripts whether the run itself worked, not whether the bot
 * won.
 */
#include "dev/Command.h"
#include "dev/autoplay/Autoplay.h"
#include "engine/json/Record.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace kestrun {
namespace {

Command::Action SetUp(CLI::App& parser) {
    using enum AutoplayOptions::Team;
    // Serves both as the list of accepted names and as the lookup in the action, so a name that
    // passes the check is always found there.
    const std::map<std::string, AutoplayOptions::Team> teams{
        {"start", Start}, {"reference", Reference}, {"behind", Behind}};
    // Shared with the action, since parsing fills it only after SetUp has returned.
    const auto options = std::make_shared<AutoplayOptions>();
    const auto team = std::make_shared<std::string>("reference");
    parser.add_option("level", options->level, "As in L01003002")->required();
    parser
        .add_option("--team", *team, "A newcomer's, a free player's at that level (default), or two chapters earlier")
        ->check(CLI::IsMember(teams));
    parser.add_option("--seed", options->seed, "The seed of the game's chance (default: 1)");
    parser
        .add_option("--reaction", options->reactionSeconds, "Seconds between the bot's moves; 0.6 plays like a novice")
        ->check(CLI::Range(0.05, 5.0));
    return [=] {
        options->team = teams.at(*team);
        const AutoplayResult result = Autoplay(*options);
        fmt::print("{}\n", ToJsonText(result));
        // A lost fight is still a success. Only caught failures or a stall fail the command, and
        // the result has been printed by then.
        return result.errors > 0 || result.stalled ? EXIT_FAILURE : EXIT_SUCCESS;
    };
}

const Command autoplay("autoplay", "Lets a bot play one level, without a display", SetUp);

} // namespace
} // namespace kestrun
