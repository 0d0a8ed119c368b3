/*
 * Opens a queued window, passing on whether it was given arguments.
 */
#include "ui/popups/PopupInfo.h"

#include "engine/app/Failures.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

void PopupInfo::Open() const {
    Guarded([this] { UIManager::OpenUIWindow(strUIName, {}, param.has_value(), param.value_or(ObjectArray())); });
}

} // namespace kestrun
