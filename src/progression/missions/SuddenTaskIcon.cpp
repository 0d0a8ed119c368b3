/*
 * Shows the state of the mission red dot on the main page and opens the mission map on a click.
 * WhenStarted turns the lock into two nodes, one of them active, and OnClick reads the lock back
 * from there, so a click does what the picture shows. RefreshRedDot redraws from the dot's current
 * data and runs at the start and on each event heard while the icon is enabled.
 */
#include "progression/missions/SuddenTaskIcon.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "frame/events/GlobalEvent.h"
#include "progression/SystemIdBean.h"
#include "progression/missions/windows/SuddenTaskMapWindow.h"
#include "progression/reddots/RedDotMgr.h"
#include "tables/keys/systemId.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr auto dotKey = redDotConfigKey::Root_Main_SuddenTask;

} // namespace

REGISTER_CLASS(SuddenTaskIcon);

void SuddenTaskIcon::Bind(Binder& layout) {
    layout.Field("m_RewardTips", m_RewardTips);
    layout.Field("m_NewTips", m_NewTips);
    layout.Field("m_NewNumText", m_NewNumText);
    layout.Field("m_Lock", m_Lock);
    layout.Field("m_UnLock", m_UnLock);
    layout.Click(".", this, &SuddenTaskIcon::OnClick);
}

void SuddenTaskIcon::WhenStarted() {
    const bool unlocked = SystemIdBean(systemIdKey::suddenTask).SystemIsUnlock();
    m_Lock->SetActive(!unlocked);
    m_UnLock->SetActive(unlocked);
    RefreshRedDot();
}

void SuddenTaskIcon::WhenEnabled() {
    GlobalEvent::AddEvent(dotKey, {this, &SuddenTaskIcon::RefreshRedDot});
}

void SuddenTaskIcon::WhenDisabled() {
    // Names the same object and method as WhenEnabled, so the two calls must be changed together.
    GlobalEvent::RemoveEvent(dotKey, {this, &SuddenTaskIcon::RefreshRedDot});
}

void SuddenTaskIcon::RefreshRedDot() {
    const RedDotData& dot = *RedDotMgr::Instance().GetRedDotData(dotKey);
    // A waiting reward takes the place of the new missions' mark, and a dot that is not shown
    // hides both.
    const bool rewardWaits = dot.IsLit(RedDotEntry::missionComplete);
    m_RewardTips->SetActive(dot.mIsShow && rewardWaits);
    m_NewTips->SetActive(dot.mIsShow && !rewardWaits);
    m_NewNumText->SetText(std::to_string(dot.mExtDatas.size()));
}

void SuddenTaskIcon::OnClick() {
    if (m_Lock->IsActiveSelf())
        GameTopTip::Tips(SystemIdBean(systemIdKey::suddenTask).SystemUnlcokTips());
    else
        UIManager::OpenUIWindow<SuddenTaskMapWindow>();
}

} // namespace kestrun
