#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kestrun {

/// One screen of the game and the way to it from the stop before.
struct TourStop {
    /// A window's class, which may be followed by "-" and a state, or the name of a page.
    std::string name;
    /// Lines of a play script.
    std::string script;
};

/// The folder that this tool was built from.
std::filesystem::path ProjectFolder();
/// The walk through every screen that tour.drive describes. It starts with a new save and a game that has not started.
std::vector<TourStop> ReadTour();
/// The names of all registered windows. The game must have loaded, as it makes one of every class.
std::vector<std::string> WindowClasses();

} // namespace kestrun
