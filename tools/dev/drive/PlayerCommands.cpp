// The script commands that stand for what a player does.

#include "dev/drive/Script.h"
#include "engine/ui/Widget.h"

#include <map>
#include <stdexcept>

namespace kestrun {
namespace {

// Starts the game if need be and waits for the target. The point is that of the uppermost match at
// this moment and does not follow it later.
Vec2 MiddleOf(Script& script, std::string_view target) {
    return script.Player().Find(target).Get<Widget>().CanvasRect().Centre();
}

// Without SECONDS the hold is 0, a plain tap.
void Tap(Script& script, const Arguments& arguments) {
    script.Player().Tap(arguments[0], arguments.NumberOr(1, 0));
}

void TapAt(Script& script, const Arguments& arguments) {
    script.Player().TapAt({arguments.Number(0), arguments.Number(1)});
}

// The target only gives the starting point. From there the drag goes by canvas distance, so
// whatever lies uppermost at that point receives it.
void Drag(Script& script, const Arguments& arguments) {
    script.Player().Drag(MiddleOf(script, arguments[0]), {arguments.Number(1), arguments.Number(2)});
}

void TurnWheel(Script& script, const Arguments& arguments) {
    script.Player().TurnWheel(MiddleOf(script, arguments[0]), arguments.Number(1));
}

void ScrollTo(Script& script, const Arguments& arguments) {
    script.Player().ScrollTo(arguments[0]);
}

// Quotes keep spaces together and are not typed themselves: type "two words" enters both words
// with the space between.
void Type(Script& script, const Arguments& arguments) {
    script.Player().Type(arguments.Plain(0));
}

// Names must match exactly, in lower case. An unknown one throws before the game is started for
// it.
void PressKey(Script& script, const Arguments& arguments) {
    static const std::map<std::string, Key> keys{
        {"left", Key::Left},           {"right", Key::Right}, {"up", Key::Up},        {"down", Key::Down},
        {"backspace", Key::Backspace}, {"enter", Key::Enter}, {"escape", Key::Escape}};
    const auto key = keys.find(arguments[0]);
    if (key == keys.end())
        throw std::invalid_argument("there is no such key");
    script.Player().PressKey(key->second, arguments.NumberOr(1, 0));
}

// The third number is the time. The command steps the frames itself, unlike the driver's bare
// `Steer`.
void Steer(Script& script, const Arguments& arguments) {
    script.Player().SteerFor({arguments.Number(0), arguments.Number(1)}, arguments.Number(2));
}

// "tap at 10 20" fits the names "tap" and "tap at"; the longer wins, so `at` is not taken for a
// target. A new command whose second word is lower case takes that word away from the shorter one
// in the same way.
const DriveCommands commands{
    {"tap TARGET [SECONDS]", "taps it, or holds it that long", Tap},
    {"tap at X Y", "taps a point of the canvas, from the bottom left", TapAt},
    {"drag TARGET DX DY", "drags from its middle; y is up", Drag},
    {"wheel TARGET NOTCHES", "turns the wheel over it; negative scrolls down", TurnWheel},
    {"scroll to TARGET", "brings it into view", ScrollTo},
    {"type TEXT", "types into the field that was tapped", Type},
    {"key NAME [SECONDS]", "left, right, up, down, backspace, enter or escape", PressKey},
    {"stick X Y SECONDS", "holds the joystick that way, or until a window hides it", Steer},
};

} // namespace
} // namespace kestrun
