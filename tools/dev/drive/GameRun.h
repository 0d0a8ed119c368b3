#pragma once

#include "dev/drive/TemporaryFolder.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "server/ServerSettings.h"

#include <filesystem>
#include <list>
#include <utility>

namespace kestrun {

class DrawList;
class SaveFile;

/// Starts the real game in an app that has what `GameRun` provides.
void StartGame(App& app);
/// Marks the identity check and the welcome notice as done in the save.
void SkipIntroductions();

/// The game without a display, on a seed and a clock that make it repeatable. It outlives each of its apps, so the game
/// can be closed and started again on the same save. The game starts only when asked, so that the save and the device
/// can be prepared first.
class GameRun {
public:
    struct Options {
        /// Empty keeps the save in memory; the local services then forget their accounts at each restart.
        std::filesystem::path dataFolder{};
        std::uint64_t seed = 1;
        /// Noon UTC on Wednesday, 14 January 2026.
        std::int64_t utcMilliseconds = 1'768'392'000'000;
        int screenWidth = 720;
        int screenHeight = 1280;
        SystemLanguage language = SystemLanguage::English;
        ServerSettings settings{};
        bool keepLog = false;
        /// While this is set, every frame is listed and its pictures are rasterised, as for a window.
        std::function<void(const DrawList&)> present{};
        std::function<void(App&)> start = StartGame;
    };

    explicit GameRun(Options options);
    ~GameRun();

    /// Does nothing if this app's game has started.
    void Start();
    /// Quits as a closed window does and makes a new app, with the options as they now are.
    void Reopen();
    /// The same in a new, empty data folder, as on another device. The local services keep what they had on disk.
    void ReopenInNewFolder();
    /// After this there is no app.
    void Quit();
    /// The failures caught since the last call, those during shutdown too.
    std::vector<std::string> TakeFailures() { return std::exchange(failures, {}); }

    Options options;

private:
    void Open();

    std::vector<std::string> failures;
    std::shared_ptr<SaveFile> saveInMemory;
    std::list<TemporaryFolder> folders;
    std::unique_ptr<App> app;
    bool started = false;
};

} // namespace kestrun
