/*
 * Switches a child node on or off to match one node of the red-dot tree, read once at start and
 * again at each event sent under the same key.
 */
#include "progression/reddots/RedDotParent.h"

#include "engine/scene/Binder.h"
#include "frame/events/GlobalEvent.h"
#include "progression/reddots/RedDotMgr.h"

namespace kestrun {

REGISTER_CLASS(RedDotParent);
REGISTER_CLASS(RedDotItem);

void RedDotParent::Bind(Binder& layout) {
    layout.Field("RedDot", RedDot);
    std::string name;
    layout.Value("RedDotKeyString", name);
    Key = ParseKey<redDotConfigKey>(name);
}

void RedDotParent::WhenStarted() {
    // Events announce only later recounts, so the present state has to be read here first.
    RefreshRedDot();
    GlobalEvent::AddEvent(Key, {this, &RedDotParent::RefreshRedDot});
}

void RedDotParent::WhenDestroyed() {
    GlobalEvent::RemoveEvent(Key, {this, &RedDotParent::RefreshRedDot});
}

void RedDotParent::RefreshRedDot() {
    RedDot->SetActive(RedDotMgr::Instance().GetRedDotData(Key)->mIsShow);
}

void RedDotItem::Bind(Binder& layout) {
    layout.Field("RedDot", RedDot);
}

} // namespace kestrun
