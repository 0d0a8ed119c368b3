#pragma once

#include "frame/events/ObjectArray.h"

#include <optional>

namespace kestrun {

/// A window that waits for its turn in a popup queue.
struct PopupInfo {
    template <class Window>
    static PopupInfo Of(std::optional<ObjectArray> param) {
        return {std::string(ClassRegistry::NameOf(typeid(Window))), std::move(param)};
    }

    /// A failure is reported, not thrown.
    void Open() const;

    std::string strUIName;
    /// Without it the window is opened without arguments.
    std::optional<ObjectArray> param;
};

} // namespace kestrun
