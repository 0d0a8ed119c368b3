#pragma once

#include "frame/Singleton.h"
#include "progression/tasks/TaskList.h"
#include "progression/tasks/TaskType.h"

namespace kestrun {

/// A reward for the activity points of a day or a week.
struct TaskPointBox {
    bool IsClaimable() const { return isAchieve && !isReceived; }

    int threshold = 0;
    /// "key,count;key,count".
    std::string reward;
    bool isAchieve = false;
    bool isReceived = false;
};

/// The daily tasks, the weekly tasks and the achievements, to which the rest of the game reports what the player does.
/// A `taskType` is one of `TaskType`.
///
///     TaskMgr::Instance().triggerTask(TaskIdStaticStr::DrawCard, {count});
class TaskMgr final : public SingletonBase<TaskMgr> {
public:
    static constexpr std::string_view DailyTaskKey = "dailyTask";
    static constexpr std::string_view WeeklyTaskKey = "weeklyTask";
    static constexpr std::string_view AchievementTaskKey = "achievementTask";
    static constexpr std::string_view DailyBoxReceivedBoxKey = "DailyBoxReceivedBoxKey";
    static constexpr std::string_view WeeklyBoxReceivedBoxKey = "WeeklyBoxReceivedBoxKey";

    TaskMgr();

    /// Reloads everything. A new day or week takes effect only here.
    void Init() override;

    /// Every task of the kind counts the report, claimed or not. Always true.
    bool triggerTask(std::string_view taskEffectId, const ObjectArray& report = {});
    void resetTask(std::string_view taskEffectId);

    /// Of the achievements, only the visible ones.
    TaskDatas GetTaskDatas(std::string_view taskType) const;
    /// Into the order of display.
    static TaskDatas sortTaskList(TaskDatas tasks);
    /// Pays a finished task, once.
    bool ClaimTask(std::string_view taskId, std::string_view taskType);
    /// False if that changes nothing.
    bool updateTaskReceiveStatus(std::string_view taskId, std::string_view taskType, bool isReceived);

    // The achievements have no points and no boxes.
    int GetPoints(std::string_view taskType) const;
    std::vector<TaskPointBox> GetPointBoxes(std::string_view taskType) const;
    /// Pays a reached box, once in its period.
    bool ClaimBox(int index, std::string_view taskType);
    /// Whether the box is unclaimed, reached or not.
    bool canReceiveBoxReward(int index, std::string_view taskType) const;
    void updateTaskBoxReceive(int index, std::string_view taskType);
    /// The indexes of the claimed boxes, such as "0,2".
    std::string getTaskBoxStr(std::string_view taskType) const;

private:
    void initAchievementTask();
    TaskDatas getShowAchievementTask() const;
    TaskList& ListOf(std::string_view taskType);
    void ChangeTasksOfKind(std::string_view taskEffectId, const std::function<void(TaskBaseBean&)>& change);

    TaskList dailyTasks;
    TaskList weeklyTasks;
    TaskList achieveTasks;
};

} // namespace kestrun
