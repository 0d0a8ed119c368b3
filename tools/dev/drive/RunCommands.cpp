// The script commands for the world around the game: the device, the clock, the save and the script itself.

#include "dev/drive/GameRun.h"
#include "dev/drive/Script.h"
#include "dev/drive/WidgetSearch.h"
#include "engine/app/Clock.h"
#include "engine/base/Strings.h"
#include "engine/prefs/Prefs.h"

#include <map>
#include <stdexcept>

namespace kestrun {
namespace {

// Matches the whole word exactly and throws for any other, so a misspelt choice stops the script
// instead of falling back to a default.
template <class Value>
Value Choose(const std::map<std::string, Value>& choices, const std::string& word) {
    const auto found = choices.find(word);
    if (found == choices.end())
        throw std::invalid_argument("\"" + word + "\" is not one of the choices");
    return found->second;
}

// The form of the value decides the type stored: 7 is an int, 7.5 a float and "7" a text, because
// the quotes are still on the word when it is tried as a number.
void SetPref(Script&, const Arguments& arguments) {
    PrefValue value = arguments.Plain(1);
    // The int is tried first, since a whole number would pass as a float too.
    if (const auto whole = TryParseInt(arguments[1]))
        value = *whole;
    else if (const auto real = TryParseFloat(arguments[1]))
        value = *real;
    Use<Prefs>().Set(arguments.Plain(0), std::move(value));
}

// The unit may be singular: "clock 1 day" becomes "days", so 1 * 86400 * 1000 = 86400000
// milliseconds. The unchecked cast relies on `GameRun::Open`, which provides a `SteppedClock`.
void MoveClock(Script&, const Arguments& arguments) {
    const std::string unit = arguments[1].ends_with('s') ? arguments[1] : arguments[1] + 's';
    const auto seconds =
        Choose<std::int64_t>({{"seconds", 1}, {"minutes", 60}, {"hours", 3600}, {"days", 86400}}, unit);
    static_cast<SteppedClock&>(Use<Clock>()).Move(ParseLong(arguments[0]) * seconds * 1000);
}

// Opens the new app without starting the game, so the lines that follow can still change the save
// or the device.
void Restart(Script& script, const Arguments&) {
    script.run.Reopen();
}

// The option is set before the restart, as the new app's device takes its language from it. It
// then holds for later restarts too.
void SetLanguage(Script& script, const Arguments& arguments) {
    using enum SystemLanguage;
    script.run.options.language = Choose<SystemLanguage>(
        {{"english", English}, {"simplified", ChineseSimplified}, {"traditional", ChineseTraditional}}, arguments[0]);
    script.run.Reopen();
}

// An output gets its size when it is made, so a new size needs a new app.
void SetScreen(Script& script, const Arguments& arguments) {
    script.run.options.screenWidth = ParseInt(arguments[0]);
    script.run.options.screenHeight = ParseInt(arguments[1]);
    script.run.Reopen();
}

// The game is started first, so that there is something to pause even in a script's first line.
template <bool paused>
void SetPaused(Script& script, const Arguments&) {
    script.run.Start();
    App::Current().SetPaused(paused);
}

void Include(Script& script, const Arguments& arguments) {
    script.RunFile(arguments.Plain(0));
}

// The list belongs to the script, not to the app, so an entry stays in force through restarts and
// after an included file ends.
void AllowFailure(Script& script, const Arguments& arguments) {
    script.allowedFailures.push_back(arguments.Plain(0));
}

// "version" changes the present app's device and is lost with it, whereas "language" and "screen"
// change the run's options, from which each new app is made.
const DriveCommands commands{
    {"set pref KEY VALUE", "an int, a float, or (always if quoted) a text", SetPref},
    {"clock AMOUNT UNIT", "moves the clock by seconds, minutes, hours or days", MoveClock},
    {"restart", "quits; the game starts again when a line needs it", Restart},
    {"new folder", "restarts in an empty data folder; the services keep the last folder's accounts",
     [](Script& script, const Arguments&) { script.run.ReopenInNewFolder(); }},
    {"version TEXT", "makes the game believe itself that version until the next restart",
     [](Script&, const Arguments& arguments) { Use<Device>().version = arguments.Plain(0); }},
    {"language NAME", "restarts on an english, simplified or traditional device", SetLanguage},
    {"screen WIDTH HEIGHT", "restarts on a screen of that many pixels", SetScreen},
    {"pause", "sends the game to the background", SetPaused<true>},
    {"resume", "brings it back", SetPaused<false>},
    {"include FILE", "runs another script, relative to this one", Include},
    {"allow failure TEXT", "from here on, caught failures that contain this are expected", AllowFailure},
};

} // namespace
} // namespace kestrun
