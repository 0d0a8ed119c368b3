/*
 * Reads the task table into one list per task type; each entry is built from its row's name, which
 * looks the row up again by key.
 */
#include "progression/tasks/TaskConfigMgr.h"

#include "tables/keys/taskCfg.h"

namespace kestrun {

REGISTER_CLASS(TaskConfigMgr);

TaskConfig::TaskConfig(std::string_view id) : taskId(id) {
    const auto row = Tables::taskCfg().GetByKey(id);
    taskType = row.Text(taskCfgType::taskType);
    diffcult = row.Text(taskCfgType::diffcult);
    Precondition = row.Text(taskCfgType::precondition);
    taskEffect = row.Text(taskCfgType::taskEffect);
    condition = row.Text(taskCfgType::condition);
    award = row.Text(taskCfgType::award);
}

void TaskConfigMgr::Init() {
    taskConfigDic.clear();
    for (const auto& row : Tables::taskCfg().Rows())
        taskConfigDic[row.Text(taskCfgType::taskType)].emplace_back(row.Name());
}

const std::vector<TaskConfig>& TaskConfigMgr::getTaskListByTaskType(std::string_view taskType) {
    // A type without tasks gets an empty list added, so the reference is valid for it too, until
    // the next `Init`.
    return taskConfigDic[std::string(taskType)];
}

} // namespace kestrun
