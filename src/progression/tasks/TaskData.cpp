/*
 * Builds a task from its table row, and for a saved one lays the saved fields and progress over
 * it.
 */
#include "progression/tasks/TaskData.h"

#include "engine/json/Record.h"
#include "progression/tasks/TaskConfigMgr.h"
#include "progression/tasks/TaskFactory.h"

namespace kestrun {

TaskData::TaskData(const TaskConfig& config)
    : taskId(config.taskId), taskType(config.taskType), taskTypeId(config.taskEffect), taskDifficult(config.diffcult),
      reward(config.award), preTaskId(config.Precondition),
      taskBean(TaskFactory::getTaskBean(config.taskEffect, config.condition)) {
    if (!taskBean)
        throw std::invalid_argument("task " + taskId + " is of the unknown kind " + taskTypeId);
}

TaskData::TaskData(const TaskConfig& config, std::string_view savedText) : TaskData(config) {
    const Json saved = Json::Parse(savedText);
    ReadJson(saved, *this);
    // `ReadJson` fills `reward` from the save, so this must come after it.
    reward = config.award;
    // Also works out `isAchieve` anew against the table's present target; the saved flag is not
    // read.
    taskBean->updateTriggerNum(saved.At("taskBean").At("triggerNum").Int());
}

std::string TaskData::SavedText() const {
    Json saved = ToJson(*this);
    // `Fields` leaves the bean out.
    saved.Set("taskBean", taskBean->Saved());
    return saved.Write();
}

} // namespace kestrun
