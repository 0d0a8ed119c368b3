#pragma once

#include "server/ServerSettings.h"
#include "services/AccountService.h"

#include <filesystem>
#include <memory>

namespace kestrun {

/// The game, payment, static-file and identity servers and the web site, all on one port of 127.0.0.1. They answer on
/// threads of their own from construction to destruction, and touch nothing of the running game.
class LocalServices {
public:
    struct Options {
        /// Empty keeps everything in memory.
        std::filesystem::path dataFolder = {};
        /// The built content folder.
        std::filesystem::path contentFolder = {};
        /// 0 takes a free one.
        int port = 0;
        /// Those left empty are generated on first use and kept with the data.
        Credentials credentials = {};
        SmsSender sendSms = {};
    };

    /// The file in the data folder that holds all they know.
    static constexpr char databaseName[] = "services.db";

    /// Throws if the port or the data folder cannot be used.
    explicit LocalServices(const Options& options);
    ~LocalServices();

    std::string Address() const;
    const Credentials& AcceptedCredentials() const;

private:
    class Server;

    std::unique_ptr<Server> server;
};

} // namespace kestrun
