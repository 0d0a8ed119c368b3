#pragma once

#include "engine/scene/Component.h"
#include "progression/tasks/TaskType.h"

namespace kestrun {

class DynamicInfinityListRenderer;
class Slider;
class TaskBoxItem;
class Text;

/// A tab of the task window: one list of tasks.
class TaskView : public Component {
public:
    void Bind(Binder& layout) override;
    /// Also scrolls the list to its top.
    virtual void updateView();

protected:
    explicit TaskView(std::string_view taskType) : taskType(taskType) {}

    /// One of `TaskType`.
    const std::string_view taskType;

private:
    Ref<DynamicInfinityListRenderer> dlRender;
};

class AchievementTaskView final : public TaskView {
public:
    AchievementTaskView() : TaskView(TaskType::achieve) {}
};

/// A tab that also shows the activity points of its day or week, on a bar with their boxes.
class PeriodTaskView : public TaskView {
public:
    void Bind(Binder& layout) override;
    void updateView() override;

protected:
    PeriodTaskView(std::string_view taskType, EMTask boxClaimed) : TaskView(taskType), boxClaimed(boxClaimed) {}

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void renderProgress();

    const EMTask boxClaimed;
    Ref<Slider> progress;
    Ref<Text> txtNum;
    Ref<TaskBoxItem> boxItem;
};

class DailyTaskView final : public PeriodTaskView {
public:
    DailyTaskView() : PeriodTaskView(TaskType::daily, EMTask::updateDailyBox) {}
};

class WeeklyTaskView final : public PeriodTaskView {
public:
    WeeklyTaskView() : PeriodTaskView(TaskType::weekly, EMTask::updateWeeklyBox) {}
};

} // namespace kestrun
