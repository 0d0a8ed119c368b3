/*
 * Fills three task lists, counts the game's reports on them, and pays for finished tasks and
 * reached point boxes. Init comes first: it wipes the saved state of a day or week that is over,
 * restores or draws its tasks, and builds the achievements. After that a report passes through
 * ChangeTasksOfKind to the beans of all three lists, while a claim is marked in the one list that
 * ListOf picks. Points and claimed boxes are not held in members but read from SaveMgr on demand,
 * under the keys of the matching Period.
 */
#include "progression/tasks/TaskMgr.h"

#include "engine/app/Random.h"
#include "frame/events/GlobalEvent.h"
#include "frame/save/SaveMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "frame/time/GameTimeMgr.h"
#include "items/RewardMgr.h"
#include "progression/tasks/TaskConfigMgr.h"
#include "tables/keys/redDotConfig.h"
#include "tables/keys/taskPointCfg.h"

#include <tuple>

namespace kestrun {
namespace {

/// What sets the daily and the weekly list apart.
struct Period {
    std::string_view taskType;
    // The row of taskPointCfg that holds the quotas, thresholds and box rewards of this period.
    taskPointCfgKey row;
    // Preference keys.
    std::string_view start, tasks, claimedBoxes, points;
    // Sent once a box is marked as claimed, so that a listener already reads the new state.
    EMTask boxEvent;
};

constexpr Period day{TaskType::daily,       taskPointCfgKey::daily,          DayRefreshUpdate::dayKey,
                     TaskMgr::DailyTaskKey, TaskMgr::DailyBoxReceivedBoxKey, "mtl014",
                     EMTask::updateDailyBox};
constexpr Period week{TaskType::weekly,       taskPointCfgKey::weekly,          "LastWeekRefreshDate",
                      TaskMgr::WeeklyTaskKey, TaskMgr::WeeklyBoxReceivedBoxKey, "mtl015",
                      EMTask::updateWeeklyBox};

/// Null for the achievements.
const Period* PeriodOf(std::string_view taskType) {
    if (taskType == TaskType::daily)
        return &day;
    return taskType == TaskType::weekly ? &week : nullptr;
}

/// A quota beyond its pool takes the whole pool.
void randomTask(const Period& period, TaskList& list) {
    // A quota is a pair of difficulty and number. The search in the list keeps a second quota of
    // the same difficulty from drawing a task again.
    for (const auto& quota : Tables::taskPointCfg().Entries(period.row, taskPointCfgType::taskProportion)) {
        std::vector<const TaskConfig*> pool;
        for (const TaskConfig& config : TaskConfigMgr::Instance().getTaskListByTaskType(period.taskType))
            if (config.diffcult == quota.at(0) && !list.Find(config.taskId))
                pool.push_back(&config);
        // Each drawn task leaves the pool, so none comes twice. With a quota of 3 and a pool of 2,
        // both are drawn and the empty pool ends the loop.
        for (int left = ParseInt(quota.at(1)); left > 0 && !pool.empty(); --left) {
            const auto drawn = pool.begin() + Random::Index(pool.size());
            list.Add(TaskData(**drawn));
            pool.erase(drawn);
        }
    }
}

// Compares the saved start of the period with the current one. The wipe has to precede Load,
// because period.tasks is the key that the list was built with, and the old tasks would otherwise
// come back.
void LoadPeriod(const Period& period, const std::string& currentStart, TaskList& list) {
    if (GameTimeHelper::SavedDay(period.start) != currentStart) {
        SaveMgr::SetString(period.start, currentStart);
        SaveMgr::SetInt(period.points, 0);
        SaveMgr::SetString(period.tasks, "");
        SaveMgr::SetString(period.claimedBoxes, "");
    }
    const auto restore = [&list](const TaskList::Texts& saved) {
        for (const auto& [id, text] : saved)
            list.Add(TaskData(TaskConfig(id), text));
    };
    // A draw happens only when Load returns false, and is saved at once so that the next Init in
    // the same period finds the same tasks.
    if (!list.Load(restore)) {
        randomTask(period, list);
        list.save();
    }
}

} // namespace

REGISTER_CLASS(TaskMgr);

TaskMgr::TaskMgr()
    : dailyTasks(DailyTaskKey, redDotConfigKey::Root_Main_Task_daily),
      weeklyTasks(WeeklyTaskKey, redDotConfigKey::Root_Main_Task_weekly),
      achieveTasks(AchievementTaskKey, redDotConfigKey::Root_Main_Task_achievement) {}

void TaskMgr::Init() {
    LoadPeriod(day, GameTimeHelper::GetDayStr(), dailyTasks);
    LoadPeriod(week, GameTimeHelper::GetWeekDayStr(), weeklyTasks);
    initAchievementTask();
    // Counted last, when all three lists are filled.
    for (const TaskList* list : {&dailyTasks, &weeklyTasks, &achieveTasks})
        list->RecountRedDot();
}

void TaskMgr::initAchievementTask() {
    std::vector<TaskConfig> configs = TaskConfigMgr::Instance().getTaskListByTaskType(TaskType::achieve);
    // The predecessor is looked up among the tasks added so far, so a chain works only if each
    // member has a higher id than the one before it.
    std::ranges::sort(configs, {}, &TaskConfig::taskId);
    const auto restore = [&](const TaskList::Texts& saved) {
        for (const TaskConfig& config : configs) {
            const std::string* text = saved.Find(config.taskId);
            TaskData task = text ? TaskData(config, *text) : TaskData(config);
            // A chain shares the count of its first member, also with links that an update adds.
            if (const TaskData* predecessor = achieveTasks.Find(task.preTaskId); predecessor && !saved.empty())
                task.taskBean->updateTriggerNum(predecessor->taskBean->triggerNum);
            achieveTasks.Add(std::move(task));
        }
    };
    // The configs decide which achievements exist, and the saved texts only supply their state.
    // Without a save, the empty texts make every task start fresh and switch off the sharing of
    // counts.
    if (!achieveTasks.Load(restore))
        restore({});
    achieveTasks.save();
}

bool TaskMgr::triggerTask(std::string_view taskEffectId, const ObjectArray& report) {
    ChangeTasksOfKind(taskEffectId, [&](TaskBaseBean& bean) { bean.trigger(report); });
    // Sent even if no task is of this kind. The lists and red dots are up to date by then.
    GlobalEvent::DispatchEvent(EMTask::updataTask);
    return true;
}

// Sets the count of every task of the kind to zero. Unlike a report, it sends no event.
void TaskMgr::resetTask(std::string_view taskEffectId) {
    ChangeTasksOfKind(taskEffectId, [](TaskBaseBean& bean) { bean.updateTriggerNum(0); });
}

void TaskMgr::ChangeTasksOfKind(std::string_view taskEffectId, const std::function<void(TaskBaseBean&)>& change) {
    for (TaskList* list : {&dailyTasks, &weeklyTasks, &achieveTasks})
        if (list->ChangeKind(taskEffectId, change))
            list->RecountRedDot();
}

// Any code other than daily or weekly leads to the achievements.
TaskList& TaskMgr::ListOf(std::string_view taskType) {
    if (taskType == TaskType::daily)
        return dailyTasks;
    return taskType == TaskType::weekly ? weeklyTasks : achieveTasks;
}

TaskDatas TaskMgr::GetTaskDatas(std::string_view taskType) const {
    if (taskType == TaskType::daily)
        return dailyTasks.All();
    return taskType == TaskType::weekly ? weeklyTasks.All() : getShowAchievementTask();
}

TaskDatas TaskMgr::getShowAchievementTask() const {
    TaskDatas tasks = achieveTasks.All();
    // An achievement stays hidden until its predecessor is claimed; one without a predecessor in
    // the list is shown. The lookup uses the full list, since erase_if is moving the entries of
    // the local copy.
    std::erase_if(tasks, [this](const auto& task) {
        const TaskData* predecessor = achieveTasks.Find(task->preTaskId);
        return predecessor && !predecessor->isReceived;
    });
    return tasks;
}

TaskDatas TaskMgr::sortTaskList(TaskDatas tasks) {
    std::ranges::sort(tasks, {}, [](const auto& task) {
        // False sorts before true: first the finished tasks that wait for their claim, then the
        // ongoing ones, then the claimed ones. Ties go by difficulty and then id, both compared as
        // text, so "10" precedes "9".
        return std::tuple(task->isReceived, !task->taskBean->isAchieve, std::string_view(task->taskDifficult),
                          std::string_view(task->taskId));
    });
    return tasks;
}

bool TaskMgr::ClaimTask(std::string_view taskId, std::string_view taskType) {
    const TaskList& list = ListOf(taskType);
    const TaskData* task = list.Find(std::string(taskId));
    // The mark is set as the last condition, before the payment. A second claim changes nothing
    // there, gets false and is not paid.
    if (!task || !task->taskBean->isAchieve || !updateTaskReceiveStatus(taskId, taskType, true))
        return false;
    RewardMgr::ObtainRewards(task->reward, ItemPlayType::ShowWindowAndPlay);
    GlobalEvent::DispatchEvent(EMTask::updataTask);
    list.RecountRedDot();
    return true;
}

bool TaskMgr::updateTaskReceiveStatus(std::string_view taskId, std::string_view taskType, bool isReceived) {
    return ListOf(taskType).SetReceived(std::string(taskId), isReceived);
}

int TaskMgr::GetPoints(std::string_view taskType) const {
    const Period* period = PeriodOf(taskType);
    return period ? SaveMgr::GetInt(period->points) : 0;
}

std::vector<TaskPointBox> TaskMgr::GetPointBoxes(std::string_view taskType) const {
    const Period* period = PeriodOf(taskType);
    if (!period)
        return {};
    const auto row = Tables::taskPointCfg().GetByKey(period->row);
    const auto thresholds = row.List(taskPointCfgType::pointProgress, ',');
    // Runs parallel to the thresholds: entry 0 is the reward of box 0. The separator is '-'
    // because a reward itself contains commas.
    const auto rewards = row.List(taskPointCfgType::rewardContent, '-');
    std::vector<TaskPointBox> boxes;
    for (int index = 0; index < std::ssize(thresholds); ++index) {
        const int threshold = ParseInt(thresholds[index]);
        boxes.push_back(
            {threshold, rewards.at(index), GetPoints(taskType) >= threshold, !canReceiveBoxReward(index, taskType)});
    }
    return boxes;
}

bool TaskMgr::ClaimBox(int index, std::string_view taskType) {
    const std::vector<TaskPointBox> boxes = GetPointBoxes(taskType);
    // The boxes were built just now from the saved points and claims, so this check does not
    // depend on what a view last displayed.
    if (index < 0 || index >= std::ssize(boxes) || !boxes[index].IsClaimable())
        return false;
    RewardMgr::ObtainRewards(boxes[index].reward, ItemPlayType::ShowWindowAndPlay);
    updateTaskBoxReceive(index, taskType);
    return true;
}

bool TaskMgr::canReceiveBoxReward(int index, std::string_view taskType) const {
    // Compares whole entries, not characters: with "0,2" saved, box 2 is claimed and box 1 is
    // free, and a saved "10" would not count as box 1.
    return PeriodOf(taskType) && std::ranges::count(Split(getTaskBoxStr(taskType), ','), std::to_string(index)) == 0;
}

void TaskMgr::updateTaskBoxReceive(int index, std::string_view taskType) {
    const Period* period = PeriodOf(taskType);
    if (!period)
        return;
    const std::string claimed = getTaskBoxStr(taskType);
    // The comma goes only between entries: an empty text becomes "0", and adding box 2 makes it
    // "0,2".
    SaveMgr::SetString(period->claimedBoxes, claimed + (claimed.empty() ? "" : ",") + std::to_string(index));
    GlobalEvent::DispatchEvent(period->boxEvent);
    ListOf(taskType).RecountRedDot();
}

std::string TaskMgr::getTaskBoxStr(std::string_view taskType) const {
    const Period* period = PeriodOf(taskType);
    return period ? SaveMgr::GetString(period->claimedBoxes) : "";
}

} // namespace kestrun
