/*
 * Provides the command that walks the game through its screens in each chosen language, saves
 * pictures of them and collects faults. Each part of the gallery gets a game run of its own: a
 * language part follows the tour's stops, and the art part draws contact sheets and checks the
 * texts that code names. The parts share one report, which prints faults as they come and in the
 * end decides the exit code. A stop that fails becomes a fault and does not end the walk.
 */
#include "dev/Command.h"
#include "dev/drive/GameRun.h"
#include "dev/drive/Script.h"
#include "dev/gallery/CodeTexts.h"
#include "dev/gallery/ContactSheets.h"
#include "dev/gallery/ScreenFaults.h"
#include "dev/gallery/Tour.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "ui/framework/UIManager.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <map>
#include <set>

namespace kestrun {
namespace {

// The keys are also the names of the parts on the command line and of the sub-folders for their
// pictures.
const std::map<std::string, SystemLanguage> languages{{"en", SystemLanguage::English},
                                                      {"zh-Hans", SystemLanguage::ChineseSimplified},
                                                      {"zh-Hant", SystemLanguage::ChineseTraditional}};
const std::string artPart = "art";
/// Long enough for a window to pop in.
constexpr std::string_view settling = "wait 0.6";

// The initial values are the command's defaults.
struct Options {
    std::filesystem::path folder;
    std::vector<std::string> parts{"en", "zh-Hans", "zh-Hant", artPart};
    /// The starts of the names of the screens to draw; all if empty.
    std::vector<std::string> only;
    int height = 1280;

    // Matches by start, so "Fight" also draws a stop named "Fight-2".
    bool Draws(const std::string& screen) const {
        return only.empty() || std::ranges::any_of(only, [&](const auto& start) { return screen.starts_with(start); });
    }
};

/// Prints faults, each once, under the first screen that has it.
class Report {
public:
    // A fault is remembered by its own words, without the screen. One that returns on a later
    // screen or in another language is therefore not printed again.
    void Add(std::string_view screen, const std::vector<std::string>& found) {
        for (const std::string& fault : found) {
            if (faults.insert(fault).second)
                fmt::print(stderr, "{}: {}\n", screen, fault);
        }
    }
    bool IsClean() const { return faults.empty(); }

private:
    std::set<std::string> faults;
};

// Plays the whole tour in one game, as each stop goes on from where the one before ended. Stops
// that are not drawn are still played and checked for that reason.
void DrawScreens(const Options& options, const std::string& language, Report& report) {
    GameRun run({.screenHeight = options.height, .language = languages.at(language)});
    Script script(run);
    std::set<std::string> shown;
    for (const TourStop& stop : ReadTour()) {
        const std::string screen = language + "/" + stop.name;
        // The failure is noted, and then the screen is drawn and checked in whatever state it was
        // left.
        try {
            script.RunText(stop.script, stop.name);
            // A running fight is taken as it is, before the next level-up covers it.
            if (!stop.name.starts_with("Fight"))
                script.RunText(settling, stop.name);
        } catch (const std::exception& failure) {
            report.Add(screen, {failure.what()});
        }
        // Remembers windows that were really open at the stop of their own name, for the check
        // after the tour.
        if (UIManager::UIShowing(stop.name))
            shown.insert(stop.name);
        if (options.Draws(stop.name))
            script.Player().Screenshot(options.folder / (screen + ".png"));
        report.Add(screen, ScreenFaults(Use<Scene>().Top()));
    }
    // Finds windows that the tour misses. It comes after the stops because the list of classes
    // needs a loaded game.
    for (const std::string& window : WindowClasses()) {
        if (!shown.contains(window))
            report.Add(language, {window + " is not shown by a stop of its name in tour.drive"});
    }
    // Throws if the game does not quit properly, which ends the command rather than adding a
    // fault.
    script.Finish();
}

// The game is started first because both the sheets and the text check use its services.
void DrawArt(const Options& options, Report& report) {
    GameRun run({.screenWidth = 1080, .screenHeight = 1920});
    Script script(run);
    script.RunText("start main");
    WriteContactSheets(options.folder / artPart);
    report.Add("texts", MissingCodeTexts(ProjectFolder() / "src"));
    script.Finish();
}

int DrawGallery(const Options& options) {
    Report report;
    for (const std::string& part : options.parts) {
        if (part == artPart)
            DrawArt(options, report);
        else
            DrawScreens(options, part, report);
    }
    return report.IsClean() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The parser fills the options after this function has returned, so they are shared with the
// action, which keeps them alive until it runs.
Command::Action SetUp(CLI::App& parser) {
    const auto options = std::make_shared<Options>();
    parser.add_option("folder", options->folder, "Where the pictures go")->required();
    // The default parts double as the permitted values, so a part other than the art is a key of
    // `languages`.
    parser.add_option("--part", options->parts, "Only these sub-folders")->check(CLI::IsMember(options->parts));
    parser.add_option("--only", options->only, "Check all screens, but draw only those whose names start so");
    parser.add_option("--height", options->height, "The screen's height")->check(CLI::Range(1280, 1600));
    return [options] { return DrawGallery(*options); };
}

const Command gallery("gallery", "Draws every screen in every language and all the art, and finds faults in them",
                      SetUp);

} // namespace
} // namespace kestrun
