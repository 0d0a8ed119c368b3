/*
 * Links the map, the info panel and the mission board, and turns the panel's buttons into changes
 * of the board. A tap passes the marker's record to the panel; the panel hands a record back
 * through one of its callbacks, and the matching method acts at once or opens a window that calls
 * back later. A finished action ends in `FinishAction`, which hides the panel and redraws the
 * markers, since both hold copies that do not follow the board. A tick about once a second keeps
 * the countdown text current and redraws the map when new missions arrive.
 */
#include "progression/missions/windows/SuddenTaskMapWindow.h"

#include "engine/app/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/time/CountDown.h"
#include "frame/time/CountDownTimerManager.h"
#include "items/MainMaterialsPanel.h"
#include "progression/missions/windows/SuddenTaskDeleteWindow.h"
#include "progression/missions/windows/SuddenTaskInfoPanel.h"
#include "progression/missions/windows/SuddenTaskMap.h"
#include "progression/missions/windows/SuddenTaskPrepareWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/TipsConfirmWindow.h"

namespace kestrun {
namespace {

constexpr int topUpText = 859;
constexpr int giveUpText = 860;

} // namespace

REGISTER_CLASS(SuddenTaskMapWindow);
REGISTER_CLASS(SuddenTaskMapDrager);

void SuddenTaskMapWindow::Bind(Binder& layout) {
    layout.Field("info", m_SuddenTaskInfoPanel);
    layout.Field("map", m_SuddenTaskMap);
    layout.Field("m_TaskRefreshTime", m_TaskRefreshTime);
    layout.Field("mapView", mapView);
    layout.Field("emptyNote", emptyNote);
    layout.Field("currencyBar", currencyBar);
    m_SuddenTaskInfoPanel->StartTaskCall = {this, &SuddenTaskMapWindow::TaskStart};
    m_SuddenTaskInfoPanel->GetRewardCall = {this, &SuddenTaskMapWindow::TaskReward};
    m_SuddenTaskInfoPanel->GiveUpCall = {this, &SuddenTaskMapWindow::TaskGiveUp};
    m_SuddenTaskInfoPanel->DeleteTaskCall = {this, &SuddenTaskMapWindow::TaskDelete};
}

void SuddenTaskMapWindow::OnOpen() {
    using enum MainMaterialsPanel::EMMATType;
    // Lent here and given back in `OnClose`, so the two calls must stay paired.
    MainMaterialsPanel::Lend(currencyBar, {Coin, Cash, Life, JinHua});
    RefreshPanel();
    ShowTaskInfoPanel(false);
    mapView->SetHorizontalPosition(0.5f);
    mapView->SetVerticalPosition(0.5f);
}

void SuddenTaskMapWindow::OnClose() {
    MainMaterialsPanel::GiveBack();
}

void SuddenTaskMapWindow::ShowTaskInfoPanel(bool show) {
    m_SuddenTaskInfoPanel->SetActive(show);
}

void SuddenTaskMapWindow::EachFrame() {
    Check += Time::Delta();
    if (Check > 1) {
        Check -= 1;
        RefreshTimer();
    }
}

void SuddenTaskMapWindow::RefreshPanel() {
    SuddenTaskMgr::Instance().RefreshNew();
    RefreshMap();
    RefreshTimer();
}

void SuddenTaskMapWindow::RefreshMap() {
    SuddenTaskMgr& board = SuddenTaskMgr::Instance();
    // `CheckClear` goes before the list is read, so that the markers and the empty note show the
    // board as it leaves it.
    board.CheckClear();
    m_SuddenTaskMap->SetInfo(board.DataBeanLists(), {this, &SuddenTaskMapWindow::ClickMapItem});
    emptyNote->SetActive(board.DataBeanLists().empty());
}

void SuddenTaskMapWindow::RefreshTimer() {
    // `RefreshPanel` runs `RefreshNew` and then calls this method again; the nesting ends once no
    // top-up is due and no record has `isnew` at 1.
    SuddenTaskMgr& board = SuddenTaskMgr::Instance();
    // The board's own tracker may have come first to the top-up.
    if (board.TopUpIfDue() || std::ranges::count(board.DataBeanLists(), 1, &Mission::isnew) > 0)
        RefreshPanel();
    const auto topUp = CountDownTimerManager::Instance().GetCountDownTimer(SuddenTaskMgr::topUpTimer);
    m_TaskRefreshTime->SetText(LanguageMgr::GetValue(topUpText) + topUp->GetCurrentTimeHMS());
}

void SuddenTaskMapWindow::ClickMapItem(SuddenTaskMapItem& marker) {
    m_SuddenTaskInfoPanel->SetInfo(marker.Data());
    ShowTaskInfoPanel(true);
}

void SuddenTaskMapWindow::TaskStart(const Mission& mission) {
    // The offer may have run out since the tap, so it is checked before the window opens. That
    // window checks again before it starts the mission.
    if (!SuddenTaskPrepareWindow::CheckStillOffered(mission.taskId))
        return;
    const auto window = UIManager::OpenUIWindow<SuddenTaskPrepareWindow>();
    window->SetInfo(mission);
    window->ClickCall = {this, &SuddenTaskMapWindow::FinishAction};
}

void SuddenTaskMapWindow::TaskReward(const Mission& mission) {
    SuddenTaskMgr::Instance().ClaimTask(mission.taskId);
    FinishAction();
}

void SuddenTaskMapWindow::TaskGiveUp(const Mission& mission) {
    // The id is copied, because the answer comes after this call, when the reference may hold
    // another mission or none.
    const auto giveUp = [this, id = mission.taskId] {
        SuddenTaskMgr::Instance().UpDataTask(id, SuddenTaskMgr::TaskStatus::Normal, "");
        FinishAction();
    };
    UIManager::OpenUIWindow<TipsConfirmWindow>()->SetInfo(LanguageMgr::GetValue(giveUpText), {this, giveUp});
}

void SuddenTaskMapWindow::TaskDelete(const Mission& mission) {
    const auto remove = [this, id = mission.taskId] {
        SuddenTaskMgr::Instance().RemoveDataBean(id);
        FinishAction();
    };
    UIManager::OpenUIWindow<SuddenTaskDeleteWindow>()->ClickCall = {this, remove};
}

void SuddenTaskMapWindow::FinishAction() {
    ShowTaskInfoPanel(false);
    RefreshMap();
}

void SuddenTaskMapDrager::HidePanel() {
    GetNode().FindInParents<SuddenTaskMapWindow>()->ShowTaskInfoPanel(false);
}

} // namespace kestrun
