/*
 * Registers the bench command and runs its stages in a fixed order. One GameRun is started and
 * timed up to the main page, the heroes are seated, and then each staged fight begins and ends at
 * that page. The windows are measured after the run has quit. Each stage prints a line for people,
 * and the last line is a JSON object with the figures. The exit code tells whether the run
 * collected failures.
 */
#include "dev/Command.h"
#include "dev/bench/CrowdBench.h"
#include "dev/bench/Meters.h"
#include "dev/bench/StagedFight.h"
#include "dev/bench/WindowBench.h"
#include "dev/drive/Driver.h"
#include "dev/drive/GameRun.h"
#include "engine/app/Time.h"
#include "engine/json/Json.h"
#include "engine/scene/Scene.h"
#include "fight/pickups/ExpMgr.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "frame/startup/Loading.h"
#include "progression/tasks/TaskMgr.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <ranges>

namespace kestrun {
namespace {

constexpr int mostLoadingFrames = 2000;
constexpr int windowsNamed = 6;

constexpr int magnetGems = 5000;
constexpr int magnetTicks = 100;
constexpr int taskReports = 100;

constexpr int fightsInARow = 20;
constexpr int monstersPerFight = 200;
constexpr int ticksPerFight = 250;

struct Options {
    std::vector<int> crowds{200, 1000, 2000};
    bool onlyCrowds = false;
};

Json Rounded(double value) {
    // Keeps three decimals: 1.23456 becomes 1.235.
    return std::round(value * 1000) / 1000;
}

/// From the start of the process until the main page is drawn. A window shows no frame sooner than its frame rate
/// allows, so a quick frame counts as a whole one.
double MeasureStartup(GameRun& run) {
    SkipIntroductions();
    SaveMgr::SetBool(Loading::firstGameKey, false);
    run.Start();
    // The thread's clock already holds the work done on this thread before this point, so the
    // total begins with it instead of 0.
    double total = ThreadMilliseconds();
    for (int frame = 0; frame < mostLoadingFrames; ++frame) {
        // A scene is loaded at the end of one frame and drawn in the next.
        const bool isLoaded = Use<Scene>().Name() == GameInit::strMainScene;
        // At a target of 60 frames a second, a frame of 5 ms adds 16.7 and one of 40 ms adds 40.
        // The scene's name was read before this step, so the frame that draws the main page is
        // still counted.
        total += std::max(MillisecondsFor([] { Driver().Step(); }), 1000.0 / Time::TargetFrameRate());
        if (isLoaded)
            return total;
    }
    throw std::runtime_error("the main page did not come");
}

Json ReportCrowd(GameRun& run, int monsters) {
    const CrowdFigures crowd = MeasureCrowd(run, monsters);
    fmt::print("{} monsters: a tick is {:.2f} of the bare physics; {} kills; slowest drawn frame {:.1f} ms\n", monsters,
               crowd.tickMs / crowd.barePhysicsMs, crowd.kills, crowd.slowestFrameMs);
    return Json::Object({{"monsters", crowd.monsters},
                         {"tickMs", Rounded(crowd.tickMs)},
                         {"tickP99Ms", Rounded(crowd.tickP99Ms)},
                         {"barePhysicsMs", Rounded(crowd.barePhysicsMs)},
                         {"drawListMs", Rounded(crowd.drawListMs)},
                         {"batches", crowd.batches}});
}

void ReportMagnet() {
    // A fight without monsters leaves the gems as the main load. The tick between strewing and
    // pulling is not measured.
    StagedFight fight(0);
    fight.StrewGems(magnetGems);
    fight.Tick();
    ExpMgr::Instance().AllExpMoveToPlayer();
    Samples frames;
    for (int i = 0; i < magnetTicks; ++i)
        frames.Add(MillisecondsFor([&] { fight.Tick(); }));
    // The number of gems left shows whether 100 ticks were enough to collect them all.
    fmt::print("a magnet pulls {} gems: slowest drawn frame {:.1f} ms; {} are left\n", magnetGems, frames.Highest(),
               ExpMgr::Instance().Gems().size());
    fight.Leave();
}

void ReportTasks() {
    Samples reports;
    for (int i = 0; i < taskReports; ++i)
        reports.Add(MillisecondsFor([] { TaskMgr::Instance().triggerTask(TaskIdStaticStr::Rebirth, {1}); }));
    fmt::print("a task report: {:.2f} ms\n", reports.Mean());
}

void ReportFightsInARow() {
    std::string sizes;
    for (int i = 0; i < fightsInARow; ++i) {
        StagedFight fight(monstersPerFight);
        for (int tick = 0; tick < ticksPerFight; ++tick)
            fight.Tick();
        // Memory is read only after the fight has been left, so a steady rise along the printed
        // row is what the fights leave behind.
        fight.Leave();
        sizes += fmt::format(" {:.0f}", ResidentMegabytes());
    }
    fmt::print("megabytes after each of {} fights:{}\n", fightsInARow, sizes);
}

double ReportWindows() {
    const std::vector<WindowOpening> openings = MeasureWindows();
    fmt::print("the slowest first openings of {} windows:", openings.size());
    for (const WindowOpening& opening : openings | std::views::take(windowsNamed))
        fmt::print(" {} {:.0f} ms;", opening.window, opening.milliseconds);
    fmt::print("\n");
    // Relies on MeasureWindows giving the slowest window first, as the printed list does too. An
    // empty result throws here.
    return openings.at(0).milliseconds;
}

int Bench(const Options& options) {
    // The callback ignores the draw list, but while it is set, a frame includes its drawing.
    // MeasureCrowd takes it away for a time to measure ticks without that.
    GameRun run({.present = [](const DrawList&) {}});
    const double startupMs = MeasureStartup(run);
    // Must come before the first StagedFight, whose leader and team attack depend on who is
    // seated.
    StagedFight::SeatHeroes();
    std::vector<Json> crowds;
    for (const int monsters : options.crowds)
        crowds.push_back(ReportCrowd(run, monsters));
    if (!options.onlyCrowds) {
        ReportMagnet();
        ReportTasks();
        ReportFightsInARow();
    }

    run.Quit();
    const std::vector<std::string> failures = run.TakeFailures();
    // With only crowds asked for, the JSON keeps this field and gives it as 0, so its shape does
    // not change.
    const double slowestWindowMs = options.onlyCrowds ? 0 : ReportWindows();
    // The peak memory is read here, after all the stages, and so covers the windows as well.
    fmt::print("{}\n", Json::Object({{"crowds", Json::Array(std::move(crowds))},
                                     {"startupMs", Rounded(startupMs)},
                                     {"slowestWindowMs", Rounded(slowestWindowMs)},
                                     {"peakRssMb", Rounded(PeakResidentMegabytes())},
                                     {"errors", failures.size()}})
                           .Write());
    return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

Command::Action SetUp(CLI::App& parser) {
    // The parser fills the options after this function has returned. The action shares their
    // ownership, which keeps them alive until the command runs.
    const auto options = std::make_shared<Options>();
    // The check refuses 0, and a crowd needs at least one monster because CopyCrowd reads the
    // speed of the first.
    parser.add_option("--crowds", options->crowds, "The numbers of monsters (default: 200 1000 2000)")
        ->check(CLI::PositiveNumber);
    parser.add_flag("--only-crowds", options->onlyCrowds, "Leave the rest out, for a profile of the fight");
    return [options] { return Bench(*options); };
}

const Command bench("bench", "Measures the start, the windows, crowded fights and the memory", SetUp);

} // namespace
} // namespace kestrun
