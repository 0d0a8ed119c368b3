/*
 * Switches between three views and keeps title, tab and visible view in step through the single
 * field state. Opening, a tap on another tab and the task event all end in changeView, which
 * redraws the current view alone. Hidden views may be out of date until they are chosen.
 */
#include "progression/tasks/windows/TaskWindow.h"

#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/events/GlobalEvent.h"
#include "items/MainMaterialsPanel.h"
#include "progression/tasks/windows/TaskViews.h"
#include "ui/widgets/SelectBtnsGroup.h"

namespace kestrun {
namespace {

/// In the order of `TaskViewState`.
constexpr int titleTexts[] = {1329, 1330, 6};

} // namespace

REGISTER_CLASS(TaskWindow);

void TaskWindow::Bind(Binder& layout) {
    layout.Field("title", txtTitle);
    layout.Field("currencyBar", currencyBar);
    layout.Field("tabs", tabs);
    layout.Field("dailyTaskView", views[0]);
    layout.Field("weeklyTaskView", views[1]);
    layout.Field("achievementTaskView", views[2]);
    tabs->BtnClickCall = {this, &TaskWindow::OnTabClicked};
}

void TaskWindow::OnOpen() {
    // Set before the tab is selected, so that a click callback from SetSelect would find no
    // change. That is also why changeView is called explicitly.
    state = TaskViewState::daily;
    tabs->SetSelect(static_cast<int>(state));
    changeView();
}

Routine TaskWindow::EnterAnim() {
    // This also runs on the way back from the settings, which send the bar home.
    using enum MainMaterialsPanel::EMMATType;
    MainMaterialsPanel::Lend(currencyBar, {Life, JinHua, Coin, Cash, Setting});
    return UIWindowBase::EnterAnim();
}

void TaskWindow::OnClose() {
    // Ends the loan that EnterAnim made.
    MainMaterialsPanel::GiveBack();
}

void TaskWindow::WhenEnabled() {
    GlobalEvent::AddEvent(EMTask::updataTask, {this, &TaskWindow::changeView});
}

void TaskWindow::WhenDisabled() {
    GlobalEvent::RemoveEvent(EMTask::updataTask, {this, &TaskWindow::changeView});
}

void TaskWindow::OnTabClicked(SelectBtn& tab) {
    // The position among the siblings is the state, so tabs, views, titles and enum have to be
    // reordered together.
    const auto chosen = static_cast<TaskViewState>(tab.GetNode().SiblingIndex());
    // Stores the new state and compares the old one. A tap on the current tab does nothing, which
    // keeps its scroll position.
    if (std::exchange(state, chosen) != chosen)
        changeView();
}

void TaskWindow::changeView() {
    const auto current = static_cast<std::size_t>(state);
    txtTitle->SetText(LanguageMgr::GetValue(titleTexts[current]));
    for (std::size_t index = 0; index < views.size(); ++index)
        views[index]->SetActive(index == current);
    views[current]->updateView();
}

} // namespace kestrun
