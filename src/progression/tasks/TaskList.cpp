/*
 * Keeps a list of tasks beside the text each is saved as. A change alters a task, spells its entry
 * again and writes the whole list; loading clears the list and lets a callback fill it from the
 * saved texts. Adding a task or changing progress leaves the red dot alone until a recount is
 * asked for.
 */
#include "progression/tasks/TaskList.h"

#include "engine/app/Log.h"
#include "frame/save/SaveMgr.h"
#include "progression/reddots/RedDotMgr.h"

namespace kestrun {

void TaskList::Entry::Spell() {
    savedKey = Json(task->taskId).Write();
    // The task's JSON becomes a JSON string in its turn, so `save` can paste it in as it is.
    savedValue = Json(task->SavedText()).Write();
}

void TaskList::Add(TaskData task) {
    const auto added = std::make_shared<TaskData>(std::move(task));
    entries.Add(added->taskId, {added}).Spell();
}

const TaskData* TaskList::Find(const std::string& taskId) const {
    const Entry* entry = entries.Find(taskId);
    return entry ? entry->task.get() : nullptr;
}

TaskDatas TaskList::All() const {
    TaskDatas all;
    for (const auto& [id, entry] : entries)
        all.push_back(entry.task);
    return all;
}

bool TaskList::ChangeKind(std::string_view taskEffectId, const std::function<void(TaskBaseBean&)>& change) {
    bool found = false, changed = false;
    for (auto& [id, entry] : entries) {
        if (entry.task->taskTypeId != taskEffectId)
            continue;
        found = true;
        TaskBaseBean& bean = *entry.task->taskBean;
        // Both are compared, as a kind may flip `isAchieve` without moving the number.
        const std::pair before(bean.triggerNum, bean.isAchieve);
        change(bean);
        if (before != std::pair(bean.triggerNum, bean.isAchieve)) {
            entry.Spell();
            changed = true;
        }
    }
    if (changed)
        save();
    return found;
}

bool TaskList::SetReceived(const std::string& taskId, bool isReceived) {
    Entry* entry = entries.Find(taskId);
    if (!entry || entry->task->isReceived == isReceived)
        return false;
    entry->task->isReceived = isReceived;
    // `save` writes the kept text and not the task, so without this the old flag would be saved.
    entry->Spell();
    save();
    return true;
}

bool TaskList::Load(const std::function<void(const Texts&)>& restore) {
    Clear();
    const bool loaded = SaveMgr::Read(saveKey, [&](const std::string& text) {
        restore(FromJsonText<DictionaryToJsonTools<std::string, std::string>>(text).ToDictionary());
    });
    // `restore` may have added some tasks before it threw.
    if (!loaded)
        Clear();
    return loaded;
}

std::string TaskList::Joined(std::string Entry::*part) const {
    std::string joined;
    // A spelled part has at least its quotes, so `joined` is empty only before the first one.
    for (const auto& [id, entry] : entries)
        joined.append(joined.empty() ? "" : ",").append(entry.*part);
    return joined;
}

void TaskList::save() const {
    // What `SaveMgr::SetMap` would write, without escaping every task again.
    const std::string text =
        fmt::format(R"({{"keys":[{}],"values":[{}]}})", Joined(&Entry::savedKey), Joined(&Entry::savedValue));
    SaveMgr::SetString(saveKey, text);
    Log::Info("task jsonStr: {}", text);
}

void TaskList::RecountRedDot() const {
    RedDotMgr::Instance().UpdateRedPoint(redDot);
}

} // namespace kestrun
