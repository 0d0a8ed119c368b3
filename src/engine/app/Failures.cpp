#include "engine/app/Failures.h"

#include <utility>

#include <fmt/format.h>

namespace kestrun {
namespace {

/// A failure that repeats every frame must not fill the memory or the terminal.
constexpr std::size_t maxKeptMessages = 100;

void Print(std::string_view message) {
    fmt::print(stderr, "failure: {}\n", message);
}

} // namespace

void Failures::Report(std::string_view message) {
    ++count;
    if (observer)
        observer(message);
    if (messages.size() < maxKeptMessages) {
        messages.emplace_back(message);
        Print(message);
    }
}

std::vector<std::string> Failures::Take() {
    count = 0;
    return std::exchange(messages, {});
}

void ReportFailure(std::string_view message) {
    if (Failures* failures = App::Exists() ? App::Current().Find<Failures>() : nullptr)
        failures->Report(message);
    else
        Print(message);
}

} // namespace kestrun
