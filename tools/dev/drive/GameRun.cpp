/*
 * Builds an app around the game, one at a time, and keeps what must outlive it: the options, the
 * caught failures, the save in memory and the temporary folders. `Open` provides the services but
 * leaves the game unstarted, so that a caller can still prepare the save. `Quit` stores the
 * clock's time in the options, from which the next `Open` takes it.
 */
#include "dev/drive/GameRun.h"

#include "desktop/Desktop.h"
#include "engine/app/Clock.h"
#include "engine/app/Failures.h"
#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Output.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "server/windows/CertificationWindow.h"
#include "services/LocalServices.h"

namespace kestrun {
namespace {

/// Asks for frames only while the run's options have a use for them.
class RunOutput final : public Output {
public:
    explicit RunOutput(const GameRun::Options& options)
        : Output(options.screenWidth, options.screenHeight), options(options) {}

    // `Present` calls the function unchecked, and an empty one would throw, so frames must be
    // asked for only while it is set.
    bool IsVisible() const override { return options.present != nullptr; }
    void Present(const DrawList& list) override { options.present(list); }

private:
    // A reference, so `present` may be set or cleared while the app runs.
    const GameRun::Options& options;
};

} // namespace

void StartGame(App&) {
    GameInit::Start();
}

void SkipIntroductions() {
    SaveMgr::SetBool(CertificationWindow::neededKey, false);
    SaveMgr::SetBool("NotifyGetVersionAwardedwelcome", true);
}

GameRun::GameRun(Options options) : options(std::move(options)) {
    Open();
}

// Members go in reverse order of declaration, so the app is destroyed while the folders, the save
// and the list its failure observer writes to still exist.
GameRun::~GameRun() = default;

void GameRun::Open() {
    app = std::make_unique<App>();
    started = false;
    app->Use<Failures>().observer = [this](std::string_view message) { failures.emplace_back(message); };
    app->Use<Log>().enabled = false;
    app->Use<Log>().keepOn = options.keepLog;
    app->Provide<Random>(options.seed);
    app->Provide<Clock, SteppedClock>(options.utcMilliseconds);
    app->Provide<Output, RunOutput>(options);
    app->Use<Device>().language = options.language;
    if (options.dataFolder.empty()) {
        // Made once and then handed to each new app, which is how a save without a folder survives
        // a restart.
        saveInMemory = saveInMemory ? saveInMemory : std::make_shared<SaveFile>();
        app->Provide<Prefs>(saveInMemory);
    }
    app->Provide<Desktop>(Desktop::Options{options.dataFolder, options.settings});
}

// The flag is set before the game starts, so a second call does nothing even if it comes from
// within the start.
void GameRun::Start() {
    if (!std::exchange(started, true))
        options.start(*app);
}

// Seed 1 stays 1 if the game was never started, and becomes 2 if it was.
void GameRun::Reopen() {
    // A later start must not meet the same luck again.
    options.seed += started ? 1 : 0;
    Quit();
    Open();
}

// Quits before the copy, so that the app is done with its database. Only that file moves on; the
// save stays behind. The second quit, in `Reopen`, finds no app, but `started` still tells whether
// the seed must change.
void GameRun::ReopenInNewFolder() {
    Quit();
    const auto oldFolder = std::exchange(options.dataFolder, folders.emplace_back().path);
    if (!oldFolder.empty())
        std::filesystem::copy_file(oldFolder / LocalServices::databaseName,
                                   options.dataFolder / LocalServices::databaseName);
    Reopen();
}

void GameRun::Quit() {
    if (app)
        options.utcMilliseconds = app->Use<Clock>().UtcMilliseconds();
    app.reset();
}

} // namespace kestrun
