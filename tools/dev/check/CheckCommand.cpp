/*
 * Runs the content check in an app of its own, prints each fault on a line, and ends with 1 if
 * there was one.
 */
#include "dev/Command.h"
#include "dev/check/ContentCheck.h"
#include "engine/app/Log.h"
#include "engine/resources/Resources.h"

#include <CLI/App.hpp>
#include <fmt/format.h>

namespace kestrun {

namespace {

int RunCheck(const std::string& content) {
    App app;
    app.Use<Log>().enabled = false;
    app.Provide<Resources>(content);
    ContentCheck check;
    check.Run();

    for (const std::string& fault : check.Faults())
        fmt::print("{}\n", fault);
    return check.Faults().empty() ? 0 : 1;
}

Command::Action SetUpCheck(CLI::App& parser) {
    // Shared, because the parser writes the option into this string after SetUpCheck has returned,
    // and the action reads it later still.
    const auto content = std::make_shared<std::string>(Resources::DefaultRoot());
    parser.add_option("--content", *content, "The built content folder")->capture_default_str();
    return [content] { return RunCheck(*content); };
}

const Command command("check", "Checks the built tables and texts", SetUpCheck);

} // namespace

} // namespace kestrun
