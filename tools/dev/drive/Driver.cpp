/*
 * Stands in for the player: it pushes input events and advances the game frame by frame, so that
 * waiting here means stepping the app and not sleeping. Targets are looked up among the shown
 * nodes, and layout runs before a position is relied on. Most actions step the game themselves so
 * that it takes in the event. Steer is the exception: it only pushes events, and its caller must
 * step.
 */
#include "dev/drive/Driver.h"

#include "dev/drive/WidgetSearch.h"
#include "engine/app/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UserInterface.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {
namespace {

using Kind = InputEvent::Kind;

/// The longest wait for a moving target to come to rest; some pulse for ever.
constexpr float settleSeconds = 0.5f;
constexpr float dragRestSeconds = 0.3f;

// Every step lasts one frame at the target rate, for instance 1/60 of a second at 60, however long
// it really takes.
float FrameSeconds() {
    return 1 / static_cast<float>(Time::TargetFrameRate());
}

void Push(Kind kind, Vec2 position) {
    Use<Input>().Push({kind, position});
}

// Takes the first match that can be tapped, so a covered match does not hide a reachable one.
std::optional<Vec2> FirstTapPoint(std::string_view target) {
    for (const Ref<Node>& node : FindShown(target)) {
        if (const auto point = TapPoint(*node))
            return point;
    }
    return std::nullopt;
}

// Explains a failed tap, from the broadest cause to the narrowest: no match, a match that takes no
// taps, or something else at its middle.
std::string WhyUnreachable(std::string_view target) {
    const auto found = FindShown(target);
    if (found.empty())
        return "it is not shown";
    Node* receiver = TapReceiver(*found.back());
    if (!receiver || !receiver->TryGet<Widget>())
        return "nothing there answers a tap";
    const Vec2 middle = receiver->Get<Widget>().CanvasRect().Centre();
    const Node* hit = Use<UserInterface>().HitTest(middle);
    return fmt::format("a tap at its middle, {:.0f} {:.0f}, reaches {}", middle.x, middle.y,
                       hit ? hit->Path() : "nothing");
}

Joystick* ShownJoystick() {
    for (const Ref<Canvas>& canvas : Use<UserInterface>().Canvases()) {
        if (auto* stick = canvas->GetNode().FindInChildren<Joystick>(); stick && stick->IsRunning())
            return stick;
    }
    return nullptr;
}

} // namespace

void Driver::Step(int frames) const {
    for (int i = 0; i < frames; ++i)
        App::Current().Step(FrameSeconds());
}

void Driver::Wait(float seconds) const {
    // The condition never holds, so this always runs for the full time.
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) const {
    const double end = Time::UnscaledElapsed() + seconds;
    while (!condition()) {
        // The half frame absorbs rounding in the clock, which could otherwise add a step. At 0.1
        // seconds a frame, a wait of 0.3 steps at 0, 0.1 and 0.2 and stops at 0.3, where 0.35 is
        // past the end. The condition is tested before the time, so even a wait of 0 tests it
        // once.
        if (Time::UnscaledElapsed() + FrameSeconds() / 2 > end)
            return false;
        Step();
    }
    return true;
}

Node& Driver::Find(std::string_view target, float seconds) const {
    if (!WaitUntil([target] { return !FindShown(target).empty(); }, seconds))
        throw std::runtime_error(fmt::format("{} is not shown", target));
    // The nodes may have just appeared, so they are laid out before the caller reads their
    // positions.
    Use<UserInterface>().LayOut();
    return *FindShown(target).back();
}

void Driver::Tap(std::string_view target, float holdSeconds) const {
    Use<UserInterface>().LayOut();
    std::optional<Vec2> point;
    const auto locate = [&] { return (point = FirstTapPoint(target)).has_value(); };
    if (WaitUntil(locate)) {
        // A target rests when two tries in a row find the same point. The first try compares with
        // nothing and so never counts. If it keeps moving until the time is up, the latest point
        // is tapped; if it has vanished by then, the point is empty and the tap fails below.
        const auto rests = [&, before = std::optional<Vec2>()]() mutable {
            return locate() && std::exchange(before, point) == point;
        };
        WaitUntil(rests, settleSeconds);
    }
    if (!point)
        throw std::runtime_error(fmt::format("cannot tap {}: {}", target, WhyUnreachable(target)));
    TapAt(*point, holdSeconds);
}

void Driver::TapAt(Vec2 point, float holdSeconds) const {
    Push(Kind::PointerDown, point);
    // Press and release fall in different frames, so the game sees the pointer down for at least
    // one.
    Step();
    Wait(holdSeconds);
    Push(Kind::PointerUp, point);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 by, float seconds) const {
    Push(Kind::PointerDown, from);
    Step();
    // At least one move is made, which also keeps the division below from being by 0. Half a
    // second at 60 frames makes 30 moves, the 15th of them halfway.
    const int frames = std::max(RoundToInt(seconds / FrameSeconds()), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Push(Kind::PointerMove, from + by * (static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    // The pointer rests before it lets go, so the release does not come straight out of the
    // movement.
    Wait(dragRestSeconds);
    Push(Kind::PointerUp, from + by);
    Step();
}

void Driver::TurnWheel(Vec2 point, float notches) const {
    Use<Input>().Push({Kind::Wheel, point, {0, notches}});
    Step();
}

void Driver::ScrollTo(std::string_view target) const {
    Find(target);
    Widget& widget = FindShown(target).front()->Get<Widget>();
    // Scroll views can be nested, so each one around the widget is scrolled, from the innermost
    // outwards.
    for (Node* around = widget.GetNode().Parent(); around; around = around->Parent()) {
        if (ScrollView* view = around->TryGet<ScrollView>())
            view->ScrollTo(widget);
    }
    Step();
}

void Driver::Type(std::string text) const {
    if (!Use<Input>().textEntry)
        throw std::runtime_error("no field has the keyboard: tap one first");
    Use<Input>().Push({.kind = Kind::Text, .text = std::move(text)});
    Step();
}

void Driver::PressKey(Key key, float holdSeconds) const {
    Use<Input>().Push({.kind = Kind::KeyDown, .key = key});
    Step();
    Wait(holdSeconds);
    Use<Input>().Push({.kind = Kind::KeyUp, .key = key});
    Step();
}

// Returns whether the joystick can be reached. A zero direction, or a joystick out of reach,
// cancels a pointer that is down. Otherwise the pointer moves from the grip by the direction times
// the radius: 0.5 to the side with a radius of 80 is 40 away.
bool Driver::Steer(Vec2 direction) const {
    Joystick* stick = ShownJoystick();
    const auto grip = stick ? TapPoint(stick->GetNode()) : std::nullopt;
    if (!grip || direction == Vec2{}) {
        if (Use<Input>().IsPointerDown())
            Push(Kind::PointerCancel, Use<Input>().PointerPosition());
        return grip.has_value();
    }
    // Pressing only while the stick is free lets this be called every frame to change direction
    // without letting go.
    if (!stick->IsHeld())
        Push(Kind::PointerDown, *grip);
    Push(Kind::PointerMove, *grip + direction * stick->Radius());
    return true;
}

void Driver::SteerFor(Vec2 direction, float seconds) const {
    if (!WaitUntil([&] { return Steer(direction); }))
        throw std::runtime_error("no joystick can be reached");
    Step();
    // Steering is renewed each frame and ends early once the joystick can no longer be reached.
    // One frame is taken off the time because the step above has used it.
    WaitUntil([&] { return !Steer(direction); }, seconds - FrameSeconds());
    Push(Kind::PointerCancel, Use<Input>().PointerPosition());
    Step();
}

void Driver::Screenshot(const std::filesystem::path& file) const {
    // The picture is taken without a step, so the layout must be brought up to date by hand.
    Use<UserInterface>().LayOut();
    Use<Renderer>().Screenshot().SavePng(file);
}

} // namespace kestrun
