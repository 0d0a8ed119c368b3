#pragma once

#include "engine/base/OrderedMap.h"
#include "progression/tasks/TaskData.h"

#include <functional>

namespace kestrun {

enum class redDotConfigKey;

/// One of `TaskMgr`'s lists, in order of insertion. It keeps each task as the save spells it, because every report
/// saves hundreds of achievements of which a handful have changed, and a fight's result makes dozens of reports in a
/// frame.
class TaskList {
public:
    TaskList(std::string_view saveKey, redDotConfigKey redDot) : saveKey(saveKey), redDot(redDot) {}

    void Clear() { entries.Clear(); }
    void Add(TaskData task);
    /// Null if the list has no such task.
    const TaskData* Find(const std::string& taskId) const;
    TaskDatas All() const;

    /// Saves what changes. False if no task is of the kind.
    bool ChangeKind(std::string_view taskEffectId, const std::function<void(TaskBaseBean&)>& change);
    /// Saves the list. False if that changes nothing.
    bool SetReceived(const std::string& taskId, bool isReceived);

    /// Each task's saved text by its id.
    using Texts = OrderedMap<std::string, std::string>;
    /// Empties the list and has `restore` fill it from the save. False, with the list empty, if nothing is saved or
    /// that throws.
    bool Load(const std::function<void(const Texts&)>& restore);
    void save() const;
    void RecountRedDot() const;

private:
    struct Entry {
        /// Must follow every change of the task.
        void Spell();

        std::shared_ptr<TaskData> task;
        // JSON strings, quoted and escaped.
        std::string savedKey{};
        std::string savedValue{};
    };

    std::string Joined(std::string Entry::*part) const;

    std::string_view saveKey;
    redDotConfigKey redDot;
    OrderedMap<std::string, Entry> entries;
};

} // namespace kestrun
