/*
 * Runs one seeded game: Run prepares a save if needed and starts the game, then repeats Act until
 * the actions are used up or a rule is broken, and quits. After each antic, Act records the open
 * windows and how long the monkey has been away from home, then gathers failures and broken rules.
 * Both go through Report, but only broken rules end the run; caught failures are counted and play
 * goes on.
 */
#include "dev/monkey/Monkey.h"

#include "dev/drive/GameRun.h"
#include "dev/drive/TemporaryFolder.h"
#include "dev/monkey/Antics.h"
#include "dev/monkey/RichSave.h"
#include "dev/monkey/Soundness.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "fight/GameMgr.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "frame/startup/Loading.h"
#include "ui/framework/UIManager.h"

#include <fmt/format.h>

#include <deque>
#include <set>

namespace kestrun {
namespace {

constexpr std::size_t trailLength = 12;
/// After this many actions away from the bare main scene and the running fight, the monkey looks for the way back.
constexpr int longestOuting = 150;
constexpr int triesToLeave = 300;

bool IsAtHome() {
    return Use<Scene>().Name() != GameInit::strLoading && !UIManager::IsHasUIShowing() && !App::Current().IsPaused();
}

/// One run: it lets the antics loose, and keeps the watch and the count.
class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options)
        : options(options), chance(options.seed),
          run({.dataFolder = options.dataFolder.empty() ? scratch.path : options.dataFolder, .seed = options.seed}),
          antics(run, chance, [this](const std::string& action) { Note(action); }) {}

    MonkeyResult Run() {
        // Any pref at all keeps the save as it is, even with an even seed.
        if (options.seed % 2 == 0 && Use<Prefs>().All().empty())
            MakeRichSave();
        run.Start();
        while (result.actions < options.actions && Act()) {
        }
        // Quitting can bring failures of its own, so they are taken once more after it.
        run.Quit();
        ReportFailures();
        result.windows.assign(windows.begin(), windows.end());
        result.windowsSeen = static_cast<int>(windows.size());
        return result;
    }

private:
    void MakeRichSave() {
        SaveMgr::SetBool(Loading::firstGameKey, false);
        GameInit::InitGame();
        GameInit::Instance().InitNow();
        BecomeRich(chance);
        run.Reopen();
    }

    /// Gives false if there is no sense in going on.
    bool Act() {
        ++result.actions;
        if (actionsAway < longestOuting)
            antics.DoAnything();
        else
            antics.TryToLeave();
        Look();
        ReportFailures();

        std::vector<std::string> broken = BrokenRules();
        // Reached at 451 actions in a row away from home: 150 of anything, then 301 tries to
        // leave. Being at home after any one action sets the count back to zero.
        if (actionsAway > longestOuting + triesToLeave)
            broken.emplace_back("there is no way out of this screen");
        for (const std::string& rule : broken)
            Report(rule);
        return broken.empty();
    }

    void Look() {
        for (const Ref<UIWindowBase>& window : UIManager::OpenWindows())
            windows.emplace(ClassRegistry::NameOf(typeid(*window)));
        const bool wasFighting = std::exchange(isFighting, GameMgr::bGameRunning());
        // Counts only the change from no fight to a fight, so one that lasts for many actions
        // counts once.
        result.fights += isFighting && !wasFighting;
        actionsAway = IsAtHome() ? 0 : actionsAway + 1;
    }

    void Note(const std::string& action) {
        trail.push_back(fmt::format("{:>7} {}\n", result.actions, action));
        if (options.trace)
            fmt::print(stderr, "{}", trail.back());
        if (trail.size() > trailLength)
            trail.pop_front();
    }

    void ReportFailures() {
        for (const std::string& failure : run.TakeFailures())
            Report(failure);
    }

    void Report(const std::string& error) {
        ++result.errors;
        // Repeats raise the count of errors but are printed once, with the trail as it stood the
        // first time.
        if (reported.insert(error).second)
            fmt::print(stderr, "seed {}: {}, after\n{}", options.seed, error, fmt::join(trail, ""));
    }

    const MonkeyOptions options;
    // Members are built in the order declared: run may need the path of scratch, and antics is
    // given references to run and chance. They are destroyed in reverse, so the folder outlasts
    // the game.
    TemporaryFolder scratch;
    RandomStream chance;
    GameRun run;
    Antics antics;

    MonkeyResult result;
    std::deque<std::string> trail;
    std::set<std::string> windows;
    std::set<std::string> reported;
    int actionsAway = 0;
    bool isFighting = false;
};

} // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options) {
    return Monkey(options).Run();
}

} // namespace kestrun
