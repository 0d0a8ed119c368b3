#pragma once

#include "progression/tasks/TaskBaseBean.h"

namespace kestrun {

/// Knows every kind of task by its effect code.
class TaskFactory {
public:
    TaskFactory() = delete;

    /// Null for an unknown code. Throws if the condition does not fit the kind.
    static std::unique_ptr<TaskBaseBean> getTaskBean(std::string_view id, std::string_view condition);
};

} // namespace kestrun
