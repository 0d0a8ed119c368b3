#include "ui/framework/UISystemEvent.h"

#include "engine/app/Failures.h"

namespace kestrun {

void UISystemEvent::RegisterAllUIEvent(UIEvent event, UICallBack callBack) {
    Use<UISystemEvent>().s_allUIEvents[event].Add(std::move(callBack));
}

void UISystemEvent::RemoveAllUIEvent(UIEvent event, Owner owner) {
    Use<UISystemEvent>().s_allUIEvents[event].Remove(owner);
}

void UISystemEvent::RegisterEvent(const std::string& UIName, UIEvent event, UICallBack callBack) {
    Use<UISystemEvent>().s_singleUIEvents[UIName][event].Add(std::move(callBack));
}

void UISystemEvent::Dispatch(UIWindowBase& window, UIEvent event) {
    UISystemEvent& events = Use<UISystemEvent>();
    Guarded([&] { events.s_allUIEvents[event](window, {}); });
    Guarded([&] { events.s_singleUIEvents[window.UIName()][event](window, {}); });
}

void UISystemEvent::Clear() {
    Use<UISystemEvent>().s_allUIEvents.clear();
    Use<UISystemEvent>().s_singleUIEvents.clear();
}

} // namespace kestrun
