#pragma once

#include "engine/app/App.h"
#include "engine/base/Callback.h"

#include <string>

namespace kestrun {

/// Delayed and repeated calls, in scaled seconds. Unlike a routine, an invocation goes on while its owner is inactive.
class Invocations final : public Service {
public:
    static void Invoke(float delay, Callback<> call, std::string_view name = {});
    static void InvokeRepeating(float delay, float interval, Callback<> call, std::string_view name = {});
    /// Without a name, all of the owner's.
    static void Cancel(Owner owner, std::string_view name = {});

    void OnPhase(Phase phase) override;

private:
    struct Entry {
        Callback<> call;
        std::string name;
        double dueTime;
        /// 0 for a single call.
        float interval;
    };

    std::vector<Entry> entries;
};

} // namespace kestrun
