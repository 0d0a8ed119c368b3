#include "dev/Command.h"
#include "dev/check/ContentCheck.h"
#include "engine/app/Log.h"
#include "engine/resources/Resources.h"

#include <CLI/App.hpp>
#include <fmt/format.h>

namespace kestrun {

namespace {

struct CheckOptions {
    std::string content = Resources::DefaultRoot();
    bool assets = false;
};

int RunCheck(const CheckOptions& options) {
    App app;
    app.Use<Log>().enabled = false;
    app.Provide<Resources>(options.content);
    ContentCheck check;
    check.Run();

    std::vector<std::string> faults = check.Faults();
    if (options.assets)
        faults.insert(faults.end(), check.MissingAssets().begin(), check.MissingAssets().end());
    else if (!check.MissingAssets().empty())
        fmt::print("warning: {} cells name a missing resource or class; --assets lists them\n",
                   check.MissingAssets().size());
    for (const std::string& fault : faults)
        fmt::print("{}\n", fault);
    return faults.empty() ? 0 : 1;
}

Command::Action SetUpCheck(CLI::App& parser) {
    const auto options = std::make_shared<CheckOptions>();
    parser.add_option("--content", options->content, "The built content folder")->capture_default_str();
    parser.add_flag("--assets", options->assets, "Count missing resources and classes as faults");
    return [options] { return RunCheck(*options); };
}

const Command command("check", "Checks the built tables and texts", SetUpCheck);

} // namespace

} // namespace kestrun
