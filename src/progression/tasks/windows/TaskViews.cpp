/*
 * Draws the tabs of the task window from what TaskMgr returns at that moment, keeping no copy of
 * tasks or points. A full updateView fills the list and, on the daily and weekly tabs, the point
 * bar. A claimed box redraws just the bar, through the event that each period tab listens to while
 * it is enabled.
 */
#include "progression/tasks/windows/TaskViews.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/events/GlobalEvent.h"
#include "progression/tasks/windows/TaskItems.h"
#include "ui/widgets/DynamicInfinityListRenderer.h"

namespace kestrun {

REGISTER_CLASS(AchievementTaskView);
REGISTER_CLASS(DailyTaskView);
REGISTER_CLASS(WeeklyTaskView);

void TaskView::Bind(Binder& layout) {
    layout.Field("dlRender", dlRender);
}

void TaskView::updateView() {
    dlRender->ScrollToStart();
    dlRender->SetDataProvider<TaskItem>(TaskMgr::sortTaskList(TaskMgr::Instance().GetTaskDatas(taskType)),
                                        &TaskItem::updateItem);
}

void PeriodTaskView::Bind(Binder& layout) {
    TaskView::Bind(layout);
    layout.Field("progress", progress);
    layout.Field("txtPoints", txtNum);
    layout.Field("box", boxItem);
}

void PeriodTaskView::updateView() {
    TaskView::updateView();
    renderProgress();
}

void PeriodTaskView::WhenEnabled() {
    // Leaves the task list alone, so claiming a box does not scroll it back to the top.
    GlobalEvent::AddEvent(boxClaimed, {this, &PeriodTaskView::renderProgress});
}

void PeriodTaskView::WhenDisabled() {
    GlobalEvent::RemoveEvent(boxClaimed, {this, &PeriodTaskView::renderProgress});
}

void PeriodTaskView::renderProgress() {
    const int points = TaskMgr::Instance().GetPoints(taskType);
    const std::vector<TaskPointBox> boxes = TaskMgr::Instance().GetPointBoxes(taskType);
    // The last threshold stands for the full bar, so it has to be the highest. With thresholds 20,
    // 50 and 100, 50 points give 0.5; without the casts the integer division would give 0.
    const auto shareOfBar = [&boxes](int value) {
        return static_cast<float>(value) / static_cast<float>(boxes.back().threshold);
    };
    txtNum->SetText(std::to_string(points));
    progress->SetValue(shareOfBar(points));
    FillCells(boxItem, boxes, [&](TaskBoxItem& cell, const TaskPointBox& box, int index) {
        cell.updateItem(index, box, taskType);
        // Uses the same scale as the bar, so the fill reaches a box exactly when its threshold is
        // met.
        cell.GetNode().Get<Widget>().placement.anchor = Vec2{shareOfBar(box.threshold), 0.5f};
    });
}

} // namespace kestrun
