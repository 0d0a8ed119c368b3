#pragma once

#include "engine/base/Callback.h"
#include "engine/base/ClassRegistry.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Node.h"

namespace kestrun {

class Binder;

/// Looks or behaviour on a node, which owns it. A failure in a hook is reported and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    /// Takes values and references from the template. It runs once, before any hook, also on an inactive node, and
    /// after the components below this node are bound. On a copy it runs again, so references stay inside the copy.
    virtual void Bind(Binder&) {}
    /// Takes over, after `Bind`, what the original of a copied node has changed since its own `Bind`.
    virtual void CopyState(const Component& /*original*/) {}

    Node& GetNode() const { return *node; }
    /// Of the whole node.
    void SetActive(bool value) { node->SetActive(value); }
    bool IsActive() const { return node->IsActive(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active node.
    bool IsRunning() const { return running; }
    /// Removes this component alone at the end of the frame.
    void Remove();

    /// The routine ends early when the node turns inactive.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

protected:
    /// Once, when the node is first active.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first `EachFrame`.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only if `WhenCreated` has run.
    virtual void WhenDestroyed() {}
    virtual void WhenAppPaused(bool /*paused*/) {}
    virtual void WhenAppQuits() {}

private:
    friend class Node;
    friend class Scene;
    friend class Templates;

    enum Pass { FixedPass, FramePass, LatePass, passCount };

    // A component that does not override one of these drops out of that pass, which is why overrides cannot call them.
    virtual void EachFixedStep() { DropOut(FixedPass); }
    virtual void EachFrame() { DropOut(FramePass); }
    virtual void EachFrameLate() { DropOut(LatePass); }
    void DropOut(Pass pass);

    /// Runs just before `Bind`, for a base class that must bind whatever its subclasses do.
    virtual void BindBase(Binder&) {}

    /// Runs the hooks that a change of the active or enabled flag calls for.
    void Sync();
    void Finish();

    Node* node = nullptr;
    bool enabled = true;
    bool running = false;
    bool created = false;
    bool started = false;
    bool finished = false;
    bool hasRoutines = false;
    bool wantsPass[passCount] = {true, true, true};
    bool inPass[passCount] = {};
    /// Counts, by pass, the times it has come into it, so that the pass can tell an entry from before it last left.
    std::uint8_t admissions[passCount] = {};
};

} // namespace kestrun
