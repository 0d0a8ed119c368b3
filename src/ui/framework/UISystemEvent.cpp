/*
 * Keeps two tables of handlers in one service, one by event and one by window name and then by
 * event, which the Register functions fill and `Dispatch` looks up for a window's step.
 */
#include "ui/framework/UISystemEvent.h"

#include "engine/app/Failures.h"
#include "engine/app/Log.h"

namespace kestrun {
namespace {

// An exception that gets here is reported and goes no further, so `Dispatch` still reaches its
// second table.
void Announce(const auto& handlers, UIWindowBase& window, UIEvent event) {
    try {
        if (const auto found = handlers.find(event); found != handlers.end())
            found->second(window, {});
    } catch (const std::exception& failure) {
        ReportFailure(fmt::format("UISystemEvent Dispatch error:{}", failure.what()));
    }
}

} // namespace

void UISystemEvent::RegisterAllUIEvent(UIEvent event, UICallBack callBack) {
    Use<UISystemEvent>().s_allUIEvents[event].Add(std::move(callBack));
}

void UISystemEvent::RemoveAllUIEvent(UIEvent event, Owner owner) {
    // Only the table for all windows is searched; handlers added with `RegisterEvent` stay in
    // place.
    Handlers& handlers = Use<UISystemEvent>().s_allUIEvents;
    if (const auto found = handlers.find(event); found != handlers.end())
        found->second.Remove(owner);
    else
        Log::Error("RemoveAllUIEvent don't exits: {}", static_cast<int>(event));
}

void UISystemEvent::RegisterEvent(const std::string& UIName, UIEvent event, UICallBack callBack) {
    Use<UISystemEvent>().s_singleUIEvents[UIName][event].Add(std::move(callBack));
}

void UISystemEvent::Dispatch(UIWindowBase& window, UIEvent event) {
    UISystemEvent& events = Use<UISystemEvent>();
    Announce(events.s_allUIEvents, window, event);
    // The index operator adds an empty entry for a name without handlers, which `Announce` then
    // passes over.
    Announce(events.s_singleUIEvents[window.UIName()], window, event);
}

void UISystemEvent::Clear() {
    Use<UISystemEvent>().s_allUIEvents.clear();
    Use<UISystemEvent>().s_singleUIEvents.clear();
}

} // namespace kestrun
