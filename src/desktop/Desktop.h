#pragma once

#include "engine/app/App.h"
#include "server/ServerSettings.h"

#include <filesystem>
#include <mutex>

namespace kestrun {

class DesktopHost;
class LocalServices;

/// Gives an app what a phone and the maker's servers would: the save, the device id, a host, and a local service for
/// each address that the settings leave open. Provide it before the game starts; it throws if the data folder is in
/// use or cannot be written.
class Desktop final : public Service {
public:
    struct Options {
        /// Empty keeps everything in memory, and uses the app's Prefs if it has been given some.
        std::filesystem::path dataFolder = {};
        ServerSettings settings = {};
        /// Off only for a player, whose frames must not wait for the network. See `Http::lockstep`.
        bool repeatable = true;
    };

    explicit Desktop(Options options);
    ~Desktop() override;

    void Init() override;
    void OnPhase(Phase phase) override;

    /// Of the last text message that the local services sent.
    const std::string& LastLoginCode() const { return lastLoginCode; }
    /// Leaves their address unanswered for the rest of the app's life, as when a server is down.
    void StopLocalServices();

private:
    void OpenSave();
    void StartLocalServices();
    void OnSaveFailing(bool failing);

    Options options;
    Ref<DesktopHost> host;
    /// Shown once the first frame runs, when the game has chosen its language.
    std::string_view saveWarning;
    std::string lastLoginCode;
    std::mutex inboxMutex;
    std::vector<std::string> codeInbox;
    /// Last, so that its threads end before the inbox does.
    std::unique_ptr<LocalServices> services;
};

} // namespace kestrun
