#pragma once

#include "engine/base/OrderedMap.h"
#include "progression/tasks/TaskData.h"

#include <functional>

namespace kestrun {

enum class redDotConfigKey;

/// One of `TaskMgr`'s lists, in order of insertion. It remembers each task's saved text, because every material spent
/// saves hundreds of achievements of which a handful have changed.
class TaskList {
public:
    TaskList(std::string_view saveKey, redDotConfigKey redDot) : saveKey(saveKey), redDot(redDot) {}

    void Clear();
    void Add(TaskData task);
    /// Null if the list has no such task.
    const TaskData* Find(const std::string& taskId) const;
    TaskDatas All() const;

    /// Saves what changes. False if no task is of the kind.
    bool ChangeKind(std::string_view taskEffectId, const std::function<void(TaskBaseBean&)>& change);
    /// Saves the list. False if that changes nothing.
    bool SetReceived(const std::string& taskId, bool isReceived);

    /// What the save holds: each task's text by its id.
    OrderedMap<std::string, std::string> LoadTexts() const;
    void save() const;
    void RecountRedDot() const;

private:
    std::string_view saveKey;
    redDotConfigKey redDot;
    OrderedMap<std::string, std::shared_ptr<TaskData>> tasks;
    OrderedMap<std::string, std::string> savedTexts;
};

} // namespace kestrun
