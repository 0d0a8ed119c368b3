#pragma once

#include "engine/app/App.h"
#include "engine/scene/Component.h"

#include <utility>

namespace kestrun {

/// Where the running app keeps the one component of a class, for classes whose scene creates them: such a class
/// stores itself here in `WhenCreated` and hands the handle out as its `Instance()`.
template <class T>
Ref<T>& InstanceSlot() {
    struct Slot final : Service {
        Ref<T> instance;
    };
    return Use<Slot>().instance;
}

/// A manager that is a component on a persistent node of its own, made on first use. It is stored before `Init` runs,
/// so `Init` may reach managers that reach back. The node of a registered class is named after it, and the host
/// addresses its messages to that name.
template <class T>
class SingletonBase : public Component {
public:
    static T& Instance() {
        Ref<T>& instance = InstanceSlot<T>();
        if (!instance) {
            Node& node = Node::Create("[Singlton]" + std::string(ClassRegistry::NameOf(typeid(T))));
            node.persistent = true;
            instance = node.Add<T>();
            static_cast<SingletonBase&>(*instance).Init();
        }
        return *instance;
    }

    /// Loads the manager's saved state.
    virtual void Init() {}
};

/// A manager that needs no node, made on first use and kept until the app ends. It too is stored before `Init` runs.
template <class T>
class Singleton : public Service {
public:
    static T& Instance() { return Use<T>(); }
};

} // namespace kestrun
