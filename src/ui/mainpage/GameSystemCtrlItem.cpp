/*
 * Shows a feature's entry as locked or unlocked, and explains the lock when it is tapped.
 */
#include "ui/mainpage/GameSystemCtrlItem.h"

#include "engine/scene/Binder.h"
#include "progression/SystemIdBean.h"
#include "tables/keys/systemId.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {

REGISTER_CLASS(GameSystemCtrlItem);

void GameSystemCtrlItem::Bind(Binder& layout) {
    std::string name;
    layout.Value("KeyStr", name);
    Key = ParseKey<systemIdKey>(name);
    layout.OptionalField("m_UnLock", m_UnLock);
    layout.OptionalField("m_Lock", m_Lock);
    if (m_Lock)
        layout.Click("m_Lock", this, &GameSystemCtrlItem::OnClickTips);
}

void GameSystemCtrlItem::WhenEnabled() {
    // The state is read only on enabling, so a feature that unlocks while its entry is on view
    // changes its look the next time the entry is enabled.
    const bool unlocked = SystemIdBean(Key).SystemIsUnlock();
    if (m_UnLock)
        m_UnLock->SetActive(unlocked);
    if (m_Lock)
        m_Lock->SetActive(!unlocked);
}

void GameSystemCtrlItem::OnClickTips() {
    GameTopTip::Tips(SystemIdBean(Key).SystemUnlcokTips());
}

} // namespace kestrun
