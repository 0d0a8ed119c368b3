#pragma once

#include "frame/Singleton.h"

#include <map>

namespace kestrun {

/// One row of the task table.
struct TaskConfig {
    /// Throws if the table has no such task.
    explicit TaskConfig(std::string_view id);

    std::string taskId;
    std::string taskType;
    std::string diffcult;
    std::string Precondition;
    std::string taskEffect;
    std::string condition;
    std::string award;
};

/// The task table by list, read once.
class TaskConfigMgr final : public SingletonBase<TaskConfigMgr> {
public:
    void Init() override;

    /// In table order.
    const std::vector<TaskConfig>& getTaskListByTaskType(std::string_view taskType);

private:
    std::map<std::string, std::vector<TaskConfig>> taskConfigDic;
};

} // namespace kestrun
