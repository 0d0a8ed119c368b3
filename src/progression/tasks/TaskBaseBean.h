#pragma once

#include "frame/events/ObjectArray.h"

namespace kestrun {

class Json;

/// A kind of task: it turns reports into progress and words the task for the player. Each task record owns one, which
/// `TaskFactory` makes afresh from the table whenever the tasks are loaded.
class TaskBaseBean {
public:
    virtual ~TaskBaseBean() = default;

    virtual std::string getTaskDesc() const = 0;
    /// Throws if the arguments are not those of the kind.
    virtual void trigger(const ObjectArray& report) = 0;
    /// "3/10"; it may exceed the target.
    virtual std::string getProgress() const;
    /// From 0 to 1.
    float Share() const;
    void updateTriggerNum(int value);
    /// Throws if a field is missing or no number.
    virtual void updateCondition(std::string_view condition) = 0;
    virtual Json Saved() const;

    bool isAchieve = false;
    int targetNum = 0;
    int triggerNum = 0;

protected:
    virtual void updateIsAchieve() { isAchieve = triggerNum >= targetNum; }
    /// The progress stops at the largest `int`.
    void Count(std::int64_t amount);
};

} // namespace kestrun
