/*
 * Keeps permanent and use-once handlers in separate lists per key and runs them on dispatch.
 * Permanent handlers go first, then the use-once ones, after which the key is cleared from both
 * maps. Handlers may add or remove subscriptions while they run, and both loops are built to bear
 * that.
 */
#include "frame/events/GlobalEvent.h"

#include "engine/app/Failures.h"
#include "engine/app/Log.h"

namespace kestrun {

void GlobalEvent::AddEvent(const EventKey& key, EventHandle handle, bool isUseOnce) {
    GlobalEvent& bus = Use<GlobalEvent>();
    auto& handlers = (isUseOnce ? bus.useOnce : bus.permanent)[key];
    std::erase_if(handlers, [](const EventHandle& old) { return !old; });
    // Only a permanent handler of an enumeration key may be added twice; other repeats are refused
    // with a warning.
    if ((isUseOnce || key.IsText()) && std::ranges::count(handlers, handle) > 0)
        Log::Warning("already existing EventType: {} handle: EventHandle",
                     key.IsText() ? key.text : std::to_string(key.value));
    else
        handlers.push_back(std::move(handle));
}

void GlobalEvent::RemoveEvent(const EventKey& key, const EventHandle& handle) {
    GlobalEvent& bus = Use<GlobalEvent>();
    if (const auto found = bus.useOnce.find(key); found != bus.useOnce.end()) {
        std::erase(found->second, handle);
        // `DispatchEvent` goes by the key's presence, not the list's length, so an empty list left
        // here would still make it clear the permanent handlers.
        if (found->second.empty() && !key.IsText())
            bus.useOnce.erase(found);
    }
    auto& handlers = bus.permanent[key];
    // Takes out the latest equal handle only, so a handler added twice needs two removals.
    if (const auto last = std::find(handlers.rbegin(), handlers.rend(), handle); last != handlers.rend())
        handlers.erase(std::next(last).base());
}

void GlobalEvent::RemoveEvent(const EventKey& key) {
    Use<GlobalEvent>().useOnce.erase(key);
    Use<GlobalEvent>().permanent.erase(key);
}

void GlobalEvent::DispatchEvent(const EventKey& key, const ObjectArray& args) {
    GlobalEvent& bus = Use<GlobalEvent>();
    bus.CallPermanent(key, args);
    if (!bus.useOnce.contains(key))
        return;
    // The list is looked up afresh each time and the handle copied, since a handler may change or
    // erase it. One added meanwhile still runs in this pass.
    for (std::size_t i = 0; bus.useOnce.contains(key) && i < bus.useOnce[key].size(); ++i)
        Guarded([handle = bus.useOnce[key][i], &args] { handle(args); });
    RemoveEvent(key);
}

void GlobalEvent::CallPermanent(const EventKey& key, const ObjectArray& args) const {
    const auto found = permanent.find(key);
    if (found == permanent.end())
        return;
    // Iterates over a copy: a handler added during the pass waits for the next dispatch.
    for (const EventHandle& handle : std::vector(found->second)) {
        // A failure ends the permanent handlers of an enumeration key, while those of a text key
        // carry on.
        if (!Guarded([&] { handle(args); }) && !key.IsText())
            break;
    }
}

} // namespace kestrun
