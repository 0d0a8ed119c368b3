/*
 * Holds the progress arithmetic that the kinds of task share.
 */
#include "progression/tasks/TaskBaseBean.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace kestrun {

std::string TaskBaseBean::getProgress() const {
    return fmt::format("{}/{}", triggerNum, targetNum);
}

float TaskBaseBean::Share() const {
    if (isAchieve)
        return 1;
    // Without a target the share is 0 until the task is achieved, which also avoids a division by
    // zero.
    return targetNum > 0 ? static_cast<float>(triggerNum) / static_cast<float>(targetNum) : 0;
}

void TaskBaseBean::updateTriggerNum(int value) {
    triggerNum = value;
    updateIsAchieve();
}

Json TaskBaseBean::Saved() const {
    return Json::Object(
        {{"condition", ""}, {"isAchieve", isAchieve}, {"targetNum", targetNum}, {"triggerNum", triggerNum}});
}

void TaskBaseBean::Count(std::int64_t amount) {
    // Worked out in 64 bits so that nothing wraps: at 2147483640 the room is 7, and an amount of
    // 100 adds just 7.
    const std::int64_t room = std::int64_t{std::numeric_limits<int>::max()} - triggerNum;
    updateTriggerNum(static_cast<int>(triggerNum + std::min(amount, room)));
}

} // namespace kestrun
