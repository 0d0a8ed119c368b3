#pragma once

#include "engine/scene/Templates.h"
#include "frame/Singleton.h"

namespace kestrun {

/// The running app's one `T`, for what shows in every scene. It is the root of a template that is instantiated on first
/// use and kept across scenes.
template <class T>
T& PersistentInstance(std::string_view templatePath) {
    Ref<T>& instance = InstanceSlot<T>();
    if (!instance) {
        Node& node = Instantiate(templatePath);
        node.persistent = true;
        instance = node.Get<T>();
    }
    return *instance;
}

} // namespace kestrun
