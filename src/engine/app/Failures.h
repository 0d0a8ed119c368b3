#pragma once

#include "engine/app/App.h"

#include <exception>
#include <string>
#include <string_view>

namespace kestrun {

/// The one place that hears of every caught failure. A player's game goes on; a test, script or tool reads the record
/// and fails.
class Failures final : public Service {
public:
    void Report(std::string_view message);
    int Count() const { return count; }
    /// Hands over the messages (the first few, if there were many) and starts counting afresh.
    std::vector<std::string> Take();
    /// Also told of each failure; a tool sets it to hear of those during shutdown.
    std::function<void(std::string_view)> observer;

private:
    std::vector<std::string> messages;
    int count = 0;
};

void ReportFailure(std::string_view message);

/// Runs `work`. If that throws, reports the failure and gives false.
template <class Function>
bool Guarded(Function&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
        return false;
    }
}

} // namespace kestrun
