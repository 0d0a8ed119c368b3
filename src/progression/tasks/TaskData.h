#pragma once

#include "progression/tasks/TaskBaseBean.h"

#include <memory>

namespace kestrun {

struct TaskConfig;

/// One task of a list. A holder may keep it across `TaskMgr::Init`, but it then no longer follows the game.
struct TaskData {
    /// A task with no progress.
    explicit TaskData(const TaskConfig& config);
    /// A saved task, with the reward and the condition that the table gives it now.
    TaskData(const TaskConfig& config, std::string_view savedText);

    bool IsClaimable() const { return taskBean->isAchieve && !isReceived; }
    std::string SavedText() const;

    void Fields(auto& field) {
        field("taskId", taskId)("taskType", taskType)("taskTypeId", taskTypeId)("taskDifficult", taskDifficult);
        field("reward", reward)("preTaskId", preTaskId)("isReceived", isReceived);
    }

    std::string taskId;
    /// One of `TaskType`.
    std::string taskType;
    /// One of `TaskIdStaticStr`.
    std::string taskTypeId;
    std::string taskDifficult;
    /// "key,count;key,count".
    std::string reward;
    /// The achievement to claim before this one shows, if any.
    std::string preTaskId;
    bool isReceived = false;
    std::unique_ptr<TaskBaseBean> taskBean;
};

using TaskDatas = std::vector<std::shared_ptr<const TaskData>>;

} // namespace kestrun
