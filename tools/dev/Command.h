#pragma once

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace kestrun {

/// One sub-command of kestrun-dev. Each lives in a file of its own, which defines a constant of this class and
/// thereby adds it to the tool.
class Command {
public:
    /// Runs the sub-command and gives the exit code.
    using Action = std::function<int()>;
    /// Adds the sub-command's options to its parser; the action runs once they are parsed.
    using Setup = Action (*)(CLI::App& parser);

    Command(std::string name, std::string description, Setup setup)
        : name(std::move(name)), description(std::move(description)), setup(setup) {
        All().push_back(this);
    }

    static std::vector<const Command*>& All();

    const std::string name;
    const std::string description;
    const Setup setup;
};

} // namespace kestrun
