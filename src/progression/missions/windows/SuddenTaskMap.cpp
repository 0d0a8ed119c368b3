/*
 * Draws the mission markers on the map and keeps their bars moving. The map fills a marker from
 * each record, hands it the tap callback and sets it on its place; from then on the marker works
 * from its own copy of the record. It ticks about once a second and asks the task bean whether the
 * run is complete instead of trusting the stored status, so a run that ends while the map is open
 * changes its marker without a new list.
 */
#include "progression/missions/windows/SuddenTaskMap.h"

#include "engine/app/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "frame/time/CountDown.h"
#include "progression/missions/SuddenTaskBean.h"

namespace kestrun {

using TaskStatus = SuddenTaskMgr::TaskStatus;

REGISTER_CLASS(SuddenTaskMapItem);
REGISTER_CLASS(SuddenTaskMap);

void SuddenTaskMapItem::Bind(Binder& layout) {
    layout.Field("m_HardImage", m_HardImage);
    layout.Field("m_HeadIcon", m_HeadIcon);
    layout.Field("progress", progress);
    layout.Field("m_Bg", m_Bg);
    layout.Value("m_Bg_Sprites", m_Bg_Sprites);
    layout.Fields("m_StatusTips", m_StatusTips);
    layout.Field("m_SuccessRoot", m_SuccessRoot);
    layout.Field("m_FailRoot", m_FailRoot);
    // `ClickCall` is read at the tap and not here, so the map can assign it after binding.
    layout.Click(".", this, [this] { ClickCall(*this); });
}

void SuddenTaskMapItem::SetInfo(const SuddenTaskMgr::SuddenDataBean& mission) {
    m_Data = mission;
    const SuddenTaskBean bean(mission.taskId);
    const bool complete = bean.IsComplete();
    // The record may still say that the mission runs when its time is up, so completion found by
    // the bean overrides the stored status.
    m_TaskStatus = complete ? TaskStatus::Complete : mission.status;
    m_HardImage->SetPicture(bean.HardImgUrl());
    m_HeadIcon->SetPicture(bean.headImg);
    progress->SetActive(!complete);
    m_SuccessRoot->SetActive(complete && mission.success);
    m_FailRoot->SetActive(complete && !mission.success);
    const auto status = static_cast<std::size_t>(m_TaskStatus);
    m_Bg->SetPicture(m_Bg_Sprites.at(status));
    for (std::size_t index = 0; index < m_StatusTips.size(); ++index)
        m_StatusTips[index]->SetActive(index == status);
    RefreshProgress();
}

void SuddenTaskMapItem::EachFrame() {
    Check += Time::Delta();
    if (Check > 1) {
        // Keeps the remainder, so that the ticks do not drift: 1.02 leaves 0.02.
        Check -= 1;
        RefreshProgress();
    }
}

void SuddenTaskMapItem::RefreshProgress() {
    const SuddenTaskBean bean(m_Data.taskId);
    if (m_TaskStatus == TaskStatus::Normal) {
        // An expiry check may have come first, and taken the countdown with the mission.
        if (SuddenTaskMgr::Instance().TaskIsEnd(m_Data.taskId))
            SetActive(false);
        else if (const auto offer = bean.EndCountDown())
            progress->SetValue(1 - offer->Pro());
    } else if (m_TaskStatus == TaskStatus::Begin) {
        // `SetInfo` calls this method again, but with the status at `Complete` neither branch
        // runs, so the nesting stops there.
        if (bean.IsComplete())
            SetInfo(m_Data);
        else if (const auto run = bean.CompleteCountDown())
            progress->SetValue(run->Pro());
    }
}

void SuddenTaskMap::Bind(Binder& layout) {
    layout.Fields("place", m_PosTrans);
    layout.Field("marker", m_TaskMapItem);
}

void SuddenTaskMap::SetInfo(const std::vector<SuddenTaskMgr::SuddenDataBean>& missions,
                            const Callback<SuddenTaskMapItem&>& onTap) {
    FillCells(m_TaskMapItem, missions, [&](SuddenTaskMapItem& marker, const SuddenTaskMgr::SuddenDataBean& mission) {
        marker.SetInfo(mission);
        marker.ClickCall = onTap;
        marker.GetNode().Get<Widget>().SetAnchoredPosition(m_PosTrans.at(mission.index)->AnchoredPosition());
    });
}

} // namespace kestrun
