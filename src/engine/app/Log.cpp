/*
 * Prints a line to standard error unless the log service exists and has both its switches off.
 */
#include "engine/app/Log.h"

namespace kestrun {

void Log::Write(std::string_view level, fmt::string_view format, fmt::format_args args) {
    const Log* log = App::Exists() ? App::Current().Find<Log>() : nullptr;
    if (!log || log->enabled || log->keepOn)
        fmt::print(stderr, "{}: {}\n", level, fmt::vformat(format, args));
}

} // namespace kestrun
