/*
 * Shows one mission from a copy of its board record and passes that copy to a callback when a
 * button is pressed. SetInfo redraws everything and decides which status to show.
 * RefreshLeftTimeText updates only the time of a running mission, until the run is complete and a
 * full redraw through Refresh takes over. Refresh reads the record again and leaves the panel as
 * it is if the mission is gone.
 */
#include "progression/missions/windows/SuddenTaskInfoPanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/time/CountDown.h"
#include "items/cells/MaterialBgItem.h"
#include "progression/missions/SuddenTaskBean.h"
#include "tables/keys/uiIcon.h"

namespace kestrun {
namespace {

using TaskStatus = SuddenTaskMgr::TaskStatus;

constexpr int timeLeftText = 385;

} // namespace

REGISTER_CLASS(SuddenTaskInfoPanel);

void SuddenTaskInfoPanel::Bind(Binder& layout) {
    layout.Field("m_TitleText", m_TitleText);
    layout.Field("m_TaskDesc", m_TaskDesc);
    layout.Field("type/value", m_TypeText);
    layout.Field("party/value", m_MaxNumText);
    layout.Field("time/value", m_TaskTimeText);
    layout.Field("m_LeftCompleteTime", m_LeftCompleteTime);
    layout.Field("m_HardIcon", m_HardIcon);
    layout.Field("reward", rewardCell);
    layout.Fields("statusPanel", StatusPanels);
    // The handlers read m_Data at the click, so they pass on the mission that was set last.
    layout.Click("start", this, [this] { StartTaskCall(m_Data); });
    layout.Click("delete", this, [this] { DeleteTaskCall(m_Data); });
    layout.Click("giveUp", this, [this] { GiveUpCall(m_Data); });
    layout.Click("claim", this, [this] { GetRewardCall(m_Data); });
}

void SuddenTaskInfoPanel::SetInfo(const Mission& mission) {
    m_Data = mission;
    SuddenTaskBean bean(mission.taskId);
    const bool complete = bean.IsComplete();
    m_TaskStatus = complete ? TaskStatus::Complete : mission.status;

    const std::string type = LanguageMgr::GetValue(Tables::uiIcon().Text("A_" + bean.taskType, uiIconType::name));
    m_TitleText->SetText(type);
    m_TypeText->SetText(type);
    m_TaskDesc->SetText(bean.DesString());
    m_HardIcon->SetPicture(bean.HardImgUrl());
    m_MaxNumText->SetText(std::to_string(bean.maxHero));
    // The panels must be bound in the order of TaskStatus: waiting, running, complete.
    for (std::size_t index = 0; index < StatusPanels.size(); ++index)
        StatusPanels[index]->SetActive(index == static_cast<std::size_t>(m_TaskStatus));

    const TaskAddtion bonuses = SuddenTaskMgr::GetTaskAddtion(mission);
    // Before the run is complete the full reward is shown; a stored failure lowers the amounts
    // only after that.
    FillCells(rewardCell, bean.RewardsWith(bonuses, !complete || mission.success), &MaterialBgItem::Show);
    // Changes only this bean, for display; a countdown that is already running keeps its length.
    bean.Shorten(bonuses);
    m_TaskTimeText->SetText(bean.GetNeedTimeStr());
    RefreshLeftTimeText();
}

void SuddenTaskInfoPanel::RefreshLeftTimeText() {
    // Also ends the round trip through Refresh and SetInfo, which calls this method again once the
    // status has become Complete.
    if (m_TaskStatus != TaskStatus::Begin)
        return;
    const SuddenTaskBean bean(m_Data.taskId);
    // Past its end a countdown starts over, and the panel would offer only to forfeit the reward.
    if (bean.IsComplete())
        Refresh();
    else if (const auto run = bean.CompleteCountDown())
        m_LeftCompleteTime->SetText(LanguageMgr::GetValue(timeLeftText) + run->GetCurrentTimeHMS());
}

void SuddenTaskInfoPanel::Refresh() {
    if (const auto mission = SuddenTaskMgr::Instance().GetDataBean(m_Data.taskId))
        SetInfo(*mission);
}

} // namespace kestrun
