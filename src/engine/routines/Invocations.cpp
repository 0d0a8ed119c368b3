/*
 * Keeps calls with their due times on the scaled clock and runs those that are due in the Resume
 * phase, each at most once per phase.
 */
#include "engine/routines/Invocations.h"

#include "engine/app/Failures.h"
#include "engine/app/Time.h"

namespace kestrun {

void Invocations::Invoke(float delay, Callback<> call, std::string_view name) {
    InvokeRepeating(delay, 0, std::move(call), name);
}

void Invocations::InvokeRepeating(float delay, float interval, Callback<> call, std::string_view name) {
    Use<Invocations>().entries.push_back({std::move(call), std::string(name), Time::Elapsed() + delay, interval});
}

void Invocations::Cancel(Owner owner, std::string_view name) {
    for (Entry& entry : Use<Invocations>().entries) {
        // The call is emptied, not erased, because a running call may cancel others while OnPhase
        // walks the list by index.
        if (entry.call.GetOwner() == owner && (name.empty() || entry.name == name))
            entry.call = {};
    }
}

void Invocations::OnPhase(Phase phase) {
    if (phase != Phase::Resume)
        return;
    const double now = Time::Elapsed();
    // The count is fixed beforehand, so calls added meanwhile wait for the next phase.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (entries[i].dueTime > now)
            continue;
        // Copied because the call may add entries and move the vector's storage.
        const Callback<> call = entries[i].call;
        // Stepping from the due time avoids drift: due at 1.0 every 0.5 and run at 1.1, it is next
        // due at 1.5. This precedes the call, so a cancellation made inside it holds.
        if (entries[i].interval > 0)
            entries[i].dueTime += entries[i].interval;
        else
            entries[i].call = {};
        Guarded(call);
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.call; });
}

} // namespace kestrun
