#pragma once

#include "engine/app/App.h"
#include "ui/framework/UIWindowBase.h"

#include <map>

namespace kestrun {

enum class UIEvent {
    OnOpen,
    OnClose,
    OnHide,
    OnShow,
    OnInit,
    OnDestroy,
    OnRefresh,
    OnStartEnterAnim,
    OnCompleteEnterAnim,
    OnStartExitAnim,
    OnCompleteExitAnim,
    OnStartPauseAnim,
    OnCompletePauseAnim,
    OnStartRestoreAnim,
    OnCompleteRestoreAnim
};

/// Lets code outside a window watch the steps of its life. Handlers for all windows run before those for one name.
class UISystemEvent final : public Service {
public:
    static void RegisterAllUIEvent(UIEvent event, UICallBack callBack);
    /// Removes the owner's handlers.
    static void RemoveAllUIEvent(UIEvent event, Owner owner);
    static void RegisterEvent(const std::string& UIName, UIEvent event, UICallBack callBack);
    static void Dispatch(UIWindowBase& window, UIEvent event);
    static void Clear();

private:
    using Handlers = std::map<UIEvent, Signal<UIWindowBase&, const ObjectArray&>>;

    Handlers s_allUIEvents;
    std::map<std::string, Handlers> s_singleUIEvents;
};

} // namespace kestrun
