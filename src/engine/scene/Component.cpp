/*
 * Turns the enabled flag and the node's active flag into hook calls. `Sync` compares them with
 * `running` and acts only on a change, while `Finish` ends a component's life for good. Both set
 * their flags before they call a hook, so a hook that comes back here finds the new state.
 */
#include "engine/scene/Component.h"

#include "engine/app/Failures.h"
#include "engine/scene/Scene.h"

#include <utility>

namespace kestrun {

void Component::SetEnabled(bool value) {
    enabled = value;
    Sync();
}

void Component::Remove() {
    Use<Scene>().doomedComponents.push_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    hasRoutines = true;
    return Routines::Start(this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) {
    Routines::Stop(this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false))
        Routines::StopAll(this);
}

void Component::Sync() {
    if (finished || node->underConstruction)
        return;
    // The first activation creates a disabled component too, so `WhenCreated` may run without
    // `WhenEnabled`.
    if (node->active && !std::exchange(created, true))
        Guarded([this] { WhenCreated(); });
    // Read after `WhenCreated`, which may have changed either flag.
    const bool shouldRun = enabled && node->active;
    if (std::exchange(running, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        Use<Scene>().Schedule(*this);
        Guarded([this] { WhenEnabled(); });
    } else {
        Use<Scene>().NoteLeaving(*this);
        Guarded([this] { WhenDisabled(); });
    }
}

void Component::DropOut(Pass pass) {
    wantsPass[pass] = false;
    Use<Scene>().leaving[pass].push_back(this);
}

void Component::Finish() {
    // Stays set, so no later `Sync` runs a hook again.
    if (std::exchange(finished, true))
        return;
    if (std::exchange(running, false)) {
        Use<Scene>().NoteLeaving(*this);
        Guarded([this] { WhenDisabled(); });
    }
    if (created)
        Guarded([this] { WhenDestroyed(); });
}

} // namespace kestrun
