#pragma once

#include "engine/app/App.h"

#include <fmt/format.h>

namespace kestrun {

/// Notes for developers, on the standard error stream. A logged error is one that the game has dealt with; a fault in
/// the game itself is thrown or goes to `ReportFailure`.
class Log final : public Service {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write("info", format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write("warning", format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write("error", format, fmt::make_format_args(args...));
    }

    bool enabled = true;
    /// Overrules `enabled`; set from the command line.
    bool keepOn = false;

private:
    static void Write(std::string_view level, fmt::string_view format, fmt::format_args args);
};

} // namespace kestrun
