/*
 * Adds the serve sub-command, which runs the local services in the foreground until it is
 * interrupted or told to terminate. Parsing fills a set of options that the returned action later
 * hands to Serve. Serve completes them, starts the services, writes a settings file that lets
 * games connect to them, and then sleeps until a signal comes.
 */
#include "desktop/Settings.h"
#include "dev/Command.h"
#include "engine/base/Files.h"
#include "engine/resources/Resources.h"
#include "services/LocalServices.h"
#include "services/Secrets.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <fmt/format.h>

namespace kestrun {
namespace {

/// Payments and the identity check are left out, so each game keeps simulating its own.
void WriteClientSettings(const std::filesystem::path& file, const LocalServices& services) {
    ServerSettings settings;
    settings.apiAddress = settings.staticFileAddress = settings.webSiteAddress = services.Address();
    settings.credentials = services.AcceptedCredentials();
    // Comes before the write, because the settings contain credentials.
    MakePrivateFile(file);
    WriteFile(file, WriteSettings(settings));
}

int Serve(LocalServices::Options options) {
    // Blocked before the server's threads start, so that they inherit the mask and this thread takes the signal.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    // Flushes at each line, so that the address and the text messages appear at once even when the
    // output goes to a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    if (options.dataFolder.empty())
        options.dataFolder = DefaultDataFolder() / "server";
    options.contentFolder = Resources::DefaultRoot();
    // The code is printed here instead of being sent, so whoever runs the server can type it into
    // the game.
    options.sendSms = [](const std::string& phone, const std::string& code) {
        fmt::print("Text message to {}: {}\n", phone, code);
    };
    // Has to exist before the client settings are written, since they take its address and
    // credentials. It lives until Serve returns.
    const LocalServices services(options);
    const std::filesystem::path clientSettings = options.dataFolder / "client.conf";
    WriteClientSettings(clientSettings, services);
    fmt::print("Serving on {} until Ctrl-C. Start each game with --config {}\n", services.Address(),
               clientSettings.string());

    int ending = 0;
    // A signal that arrived during the start has stayed pending and ends the wait at once.
    sigwait(&endings, &ending);
    return 0;
}

const Command
    serve("serve", "Run the local services alone, so that several games can share an account",
          [](CLI::App& parser) -> Command::Action {
              // Shared, because the parser writes into these fields after this function has
              // returned and the action reads them later still.
              const auto options = std::make_shared<LocalServices::Options>();
              parser.add_option("--data-dir", options->dataFolder, "Keep the accounts here")->option_text("DIR");
              parser.add_option("--port", options->port, "Listen on this port of 127.0.0.1 (default: a free one)")
                  ->check(CLI::Range(0, 65535));
              return [options] { return Serve(*options); };
          });

} // namespace
} // namespace kestrun
