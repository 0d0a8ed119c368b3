#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kestrun {

struct MonkeyOptions {
    /// Where there is no save yet, an odd seed starts from a new one and an even seed from a rich one.
    std::uint64_t seed = 1;
    int actions = 1000;
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    /// Prints each action before it is done.
    bool trace = false;
};

struct MonkeyResult {
    int actions = 0;
    int windowsSeen = 0;
    int fights = 0;
    /// Caught failures, broken rules and dead ends.
    int errors = 0;
    /// The names of the windows seen.
    std::vector<std::string> windows;

    void Fields(auto& field) {
        field("actions", actions)("windowsSeen", windowsSeen)("fights", fights)("errors", errors)("windows", windows);
    }
};

/// Starts a game of its own and maltreats it at random. Each different error goes to the standard error stream, with
/// the actions that led to it; the same options lead there again.
MonkeyResult RunMonkey(const MonkeyOptions& options);

} // namespace kestrun
