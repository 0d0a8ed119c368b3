#include "progression/tasks/TaskList.h"

#include "engine/app/Log.h"
#include "frame/save/SaveMgr.h"
#include "progression/reddots/RedDotMgr.h"

namespace kestrun {

void TaskList::Clear() {
    tasks.Clear();
    savedTexts.Clear();
}

void TaskList::Add(TaskData task) {
    const auto added = std::make_shared<TaskData>(std::move(task));
    tasks.Add(added->taskId, added);
    savedTexts.Add(added->taskId, added->SavedText());
}

const TaskData* TaskList::Find(const std::string& taskId) const {
    const auto* task = tasks.Find(taskId);
    return task ? task->get() : nullptr;
}

TaskDatas TaskList::All() const {
    TaskDatas all;
    for (const auto& [id, task] : tasks)
        all.push_back(task);
    return all;
}

bool TaskList::ChangeKind(std::string_view taskEffectId, const std::function<void(TaskBaseBean&)>& change) {
    bool found = false, changed = false;
    for (const auto& [id, task] : tasks) {
        if (task->taskTypeId != taskEffectId)
            continue;
        found = true;
        TaskBaseBean& bean = *task->taskBean;
        const std::pair before(bean.triggerNum, bean.isAchieve);
        change(bean);
        if (before != std::pair(bean.triggerNum, bean.isAchieve)) {
            savedTexts.At(id) = task->SavedText();
            changed = true;
        }
    }
    if (changed)
        save();
    return found;
}

bool TaskList::SetReceived(const std::string& taskId, bool isReceived) {
    const auto* task = tasks.Find(taskId);
    if (!task || (*task)->isReceived == isReceived)
        return false;
    (*task)->isReceived = isReceived;
    savedTexts.At(taskId) = (*task)->SavedText();
    save();
    return true;
}

OrderedMap<std::string, std::string> TaskList::LoadTexts() const {
    return SaveMgr::GetMap<std::string, std::string>(saveKey);
}

void TaskList::save() const {
    const std::string text = ToJsonText(DictionaryToJsonTools(savedTexts));
    SaveMgr::SetString(saveKey, text);
    Log::Info("task jsonStr: {}", text);
}

void TaskList::RecountRedDot() const {
    RedDotMgr::Instance().UpdateRedPoint(redDot);
}

} // namespace kestrun
