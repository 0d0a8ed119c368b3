// The count sources of the tasks, the missions, the chapter boxes and the account.

#include "engine/base/ClassRegistry.h"
#include "progression/ChapterBoxes.h"
#include "progression/missions/SuddenTaskBean.h"
#include "progression/missions/SuddenTaskMgr.h"
#include "progression/reddots/BaseRDRefresher.h"
#include "progression/tasks/TaskMgr.h"
#include "server/ServerData.h"

namespace kestrun {
namespace {

/// An entry for each task by its id, and for each point box by its index.
template <const std::string_view& taskType>
class TaskRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override {
        RedDotEntries entries;
        for (const auto& task : TaskMgr::Instance().GetTaskDatas(taskType))
            entries.Add(task->taskId, task->IsClaimable());
        int index = 0;
        for (const TaskPointBox& box : TaskMgr::Instance().GetPointBoxes(taskType))
            entries.Add(std::to_string(index++), box.IsClaimable());
        return entries;
    }
};

using DailyTaskRefresher = TaskRefresher<TaskType::daily>;
using WeeklyTaskRefresher = TaskRefresher<TaskType::weekly>;
using AchievementTaskRefresher = TaskRefresher<TaskType::achieve>;

/// The new missions by id, up to the first one that is complete.
class SuddenTaskRDRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override {
        RedDotEntries entries;
        for (const auto& mission : SuddenTaskMgr::Instance().DataBeanLists()) {
            if (mission.status == SuddenTaskMgr::TaskStatus::Begin && SuddenTaskBean(mission.taskId).IsComplete()) {
                entries.Add(RedDotEntry::missionComplete, true);
                break;
            }
            if (mission.isnew == 1)
                entries[mission.taskId] = true;
        }
        return entries;
    }
};

class ChapterBoxRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override {
        const AwardState next = ChapterBoxes::GetCanAward();
        return next.state == AwardState::claimable ? RedDotEntries{{next.lk, true}} : RedDotEntries();
    }
};

class AccountBindRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override { return {{"isbind", !ServerData::Instance().IsLogIn()}}; }
};

REGISTER_CLASS(DailyTaskRefresher);
REGISTER_CLASS(WeeklyTaskRefresher);
REGISTER_CLASS(AchievementTaskRefresher);
REGISTER_CLASS(SuddenTaskRDRefresher);
REGISTER_CLASS(ChapterBoxRefresher);
REGISTER_CLASS(AccountBindRefresher);

} // namespace
} // namespace kestrun
