// The script commands that wait for something, expect it, or show it. An expectation gives the game a moment to meet
// it.

#include "dev/drive/Script.h"
#include "dev/drive/WidgetSearch.h"
#include "engine/base/Strings.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UserInterface.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {
namespace {

/// How long the "wait" commands wait unless told otherwise, in seconds.
constexpr float longWait = 30;

/// `complaint` says what is wrong at present, or is empty.
void Await(Script& script, float seconds, const std::function<std::string()>& complaint) {
    // The complaint is called once per frame and once more after the time is up, so that the
    // message describes the final state. It must therefore have no side effects.
    if (!script.Player().WaitUntil([&] { return complaint().empty(); }, seconds))
        throw std::runtime_error(complaint());
}

// The short form for expectations: the state may still come true within the driver's patience, and
// only then does the complaint become an error.
void Expect(Script& script, const std::function<std::string()>& complaint) {
    Await(script, Driver::patience, complaint);
}

/// Of several matches the uppermost counts.
void ExpectOfNode(Script& script, const std::string& target, const std::function<std::string(Node&)>& complaint) {
    // The target is looked up anew on each try, because nodes can appear, vanish or be replaced
    // between frames. A target that is not shown counts as a complaint, so it too is given time.
    Expect(script, [&] {
        const auto found = FindShown(target);
        return found.empty() ? "it is not shown" : complaint(*found.back());
    });
}

// Returns the empty string for a match, as Await requires, and otherwise the actual value for the
// message. With "level 12" as the actual text, "12" matches only when partly is set.
std::string Differs(const std::string& actual, const std::string& expected, bool partly) {
    return (partly ? Contains(actual, expected) : actual == expected) ? "" : fmt::format("it is \"{}\"", actual);
}

// Names the uppermost match, so the message tells which node is in the way when the target fits
// several.
std::string StillShown(const std::string& target) {
    const auto found = FindShown(target);
    return found.empty() ? "" : found.back()->Path() + " is shown";
}

void Wait(Script& script, const Arguments& arguments) {
    script.Player().Wait(arguments.Number(0));
}

void WaitFor(Script& script, const Arguments& arguments) {
    // Only the waiting matters here: Find throws by itself when the time runs out, and the node it
    // returns is dropped.
    script.Player().Find(arguments[0], arguments.NumberOr(1, longWait));
}

void WaitGone(Script& script, const Arguments& arguments) {
    Await(script, arguments.NumberOr(1, longWait), [&] { return StillShown(arguments[0]); });
}

void WaitScene(Script& script, const Arguments& arguments) {
    Await(script, arguments.NumberOr(1, longWait), [&] { return Differs(Use<Scene>().Name(), arguments[0], false); });
    // One more frame runs once the name matches, so the next command does not act in the very
    // frame in which the scene changed.
    script.Player().Step();
}

void ExpectShown(Script& script, const Arguments& arguments) {
    script.Player().Find(arguments[0]);
}

void ExpectHidden(Script& script, const Arguments& arguments) {
    Expect(script, [&] { return StillShown(arguments[0]); });
}

void ExpectCount(Script& script, const Arguments& arguments) {
    // The count is compared as text, so N must be written plainly: "2" matches two nodes and "02"
    // does not. "0" works for a target without matches.
    Expect(script, [&] { return Differs(std::to_string(FindShown(arguments[0]).size()), arguments[1], false); });
}

template <bool partly>
void ExpectText(Script& script, const Arguments& arguments) {
    ExpectOfNode(script, arguments[0], [&](Node& node) { return Differs(TextOf(node), Spoken(arguments[1]), partly); });
}

template <bool enabled>
void ExpectEnabled(Script& script, const Arguments& arguments) {
    ExpectOfNode(script, arguments[0], [](Node& node) {
        // The target may be a label inside a button, so the state is read from the node that would
        // receive the tap. The target itself is used only when nothing receives one.
        const Node* receiver = TapReceiver(node);
        return (receiver ? *receiver : node).Get<Button>().IsInteractable() == enabled ? "" : "it is not";
    });
}

template <bool on>
void ExpectOn(Script& script, const Arguments& arguments) {
    ExpectOfNode(script, arguments[0], [](Node& node) { return node.Get<Toggle>().IsOn() == on ? "" : "it is not"; });
}

template <bool partly>
void ExpectPref(Script& script, const Arguments& arguments) {
    // A preference is stored under one of three types, and the script does not say which. Each is
    // tried in turn and turned into text, so a whole number 12 equals "12" and, in the partial
    // form, also matches "1".
    Expect(script, [&]() -> std::string {
        const Prefs& prefs = Use<Prefs>();
        const std::string key = arguments.Plain(0);
        if (const auto* whole = prefs.Find<int>(key))
            return Differs(std::to_string(*whole), arguments.Plain(1), partly);
        if (const auto* real = prefs.Find<float>(key))
            return Differs(FormatFloat(*real), arguments.Plain(1), partly);
        const auto* text = prefs.Find<std::string>(key);
        return text ? Differs(*text, arguments.Plain(1), partly) : "it is not set";
    });
}

void ExpectNoPref(Script& script, const Arguments& arguments) {
    Expect(script, [&] { return Use<Prefs>().Contains(arguments.Plain(0)) ? "it is set" : ""; });
}

// Without words the whole scene is the root; otherwise the target is awaited and the uppermost
// match used. The layout runs first, so that the rectangles that are checked or printed are
// current.
Node& RootOf(Script& script, const Arguments& arguments) {
    const Driver& player = script.Player();
    Use<UserInterface>().LayOut();
    return arguments.words.empty() ? Use<Scene>().Top() : player.Find(arguments[0]);
}

void ExpectFits(Script& script, const Arguments& arguments) {
    // Unlike most expectations this one is judged once, without waiting for the faults to clear.
    // All of them go into one message, a line each.
    if (const auto faults = TextFaults(RootOf(script, arguments)); !faults.empty())
        throw std::runtime_error(Join(faults, "\n  "));
}

void Dump(Script& script, const Arguments& arguments) {
    fmt::print("{}", DescribeWidgets(RootOf(script, arguments)));
}

void Screenshot(Script& script, const Arguments& arguments) {
    // A name without a folder lands in the output folder, an absolute one ignores it, and an empty
    // output folder leaves the current one. The extension is replaced, not added: "menu.jpg" is
    // saved as "menu.png".
    script.Player().Screenshot(
        std::filesystem::absolute(script.outputFolder / arguments.Plain(0)).replace_extension(".png"));
}

// Exact and partial forms, and opposite ones such as on and off, share one template function whose
// flag is chosen here. In the usage, capitals stand for arguments and brackets for optional ones.
const DriveCommands commands{
    {"wait SECONDS", "lets that much of the game's time pass", Wait},
    {"wait for TARGET [SECONDS]", "waits until it is shown (at most 30 seconds)", WaitFor},
    {"wait gone TARGET [SECONDS]", "waits until it is no longer shown", WaitGone},
    {"wait scene NAME [SECONDS]", "waits until that scene is loaded", WaitScene},
    {"expect shown TARGET", "it is active, though perhaps covered", ExpectShown},
    {"expect hidden TARGET", "nothing active matches", ExpectHidden},
    {"expect count TARGET N", "that many match", ExpectCount},
    {"expect text TARGET TEXT", "its text, or the first inside it, is exactly this", ExpectText<false>},
    {"expect part TARGET TEXT", "its text contains this", ExpectText<true>},
    {"expect enabled TARGET", "the button is interactable", ExpectEnabled<true>},
    {"expect disabled TARGET", "the button is not", ExpectEnabled<false>},
    {"expect on TARGET", "the toggle is on", ExpectOn<true>},
    {"expect off TARGET", "the toggle is off", ExpectOn<false>},
    {"expect pref KEY VALUE", "the preference has this value", ExpectPref<false>},
    {"expect pref part KEY TEXT", "the preference contains this", ExpectPref<true>},
    {"expect no pref KEY", "the preference is not set", ExpectNoPref},
    {"expect fits [TARGET]", "every text fits its widget, and the font has its letters", ExpectFits},
    {"dump [TARGET]", "prints the active widgets with rectangles, pictures and texts", Dump},
    {"screenshot FILE", "saves a PNG, relative to --output", Screenshot},
};

} // namespace
} // namespace kestrun
