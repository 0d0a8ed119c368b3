#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// Has the processor load the first `bytes` of an object while it gets on with other work.
inline void Prefetch(const void* object, std::size_t bytes) {
    constexpr std::size_t cacheLine = 64;
    for (std::size_t offset = 0; offset < bytes; offset += cacheLine) {
        const char* line = static_cast<const char*>(object) + offset;
        __builtin_prefetch(line);
        // The compiler takes a function that only prefetches for one without effect, and drops each call of it: this
        // empty statement, which it must keep, keeps them.
        asm volatile("" : : "r"(line));
    }
}

namespace lookahead {

constexpr std::size_t nodeLead = 6;
constexpr std::size_t componentLead = 2 * nodeLead;
constexpr std::size_t lookupLead = 3 * nodeLead;
constexpr std::size_t componentBytes = 192;

} // namespace lookahead

/// For a walk over thousands of components, which otherwise spends most of its time waiting for memory: called at
/// `index`, it fetches a component some places further on, and the node of one that was fetched earlier. `at(index)`
/// gives a pointer, which may be null.
template <class At>
void LookAhead(std::size_t index, std::size_t count, At at) {
    using namespace lookahead;
    if (index + componentLead >= count)
        return;
    Prefetch(at(index + componentLead), componentBytes);
    if (const Component* component = at(index + nodeLead))
        Prefetch(&component->GetNode(), sizeof(Node));
}

/// The same over handles, each of which is looked up before its component can be fetched: that comes first, further
/// on.
template <class T>
void LookAhead(std::size_t index, const std::vector<Ref<T>>& handles) {
    if (index + lookahead::lookupLead < handles.size())
        Prefetch(handles[index + lookahead::lookupLead].Lookup(), 1);
    LookAhead(index, handles.size(), [&](std::size_t place) { return handles[place].Get(); });
}

/// As that, for a walk that reads only what `Component` itself holds, such as its flags.
template <class T>
void LookAheadAtFlags(std::size_t index, const std::vector<Ref<T>>& handles) {
    using namespace lookahead;
    if (index + componentLead >= handles.size())
        return;
    Prefetch(handles[index + componentLead].Lookup(), 1);
    Prefetch(handles[index + nodeLead].Get(), sizeof(Component));
}

/// Visits each of a list's components, looking ahead. `visit` must not change the list.
template <class T, class Visit>
void ForEachAhead(const std::vector<T*>& components, Visit visit) {
    for (std::size_t index = 0; index < components.size(); ++index) {
        LookAhead(index, components.size(), [&](std::size_t place) { return components[place]; });
        if (T* component = components[index])
            visit(*component);
    }
}

} // namespace kestrun
