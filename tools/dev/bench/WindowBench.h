#pragma once

#include <string>
#include <vector>

namespace kestrun {

struct WindowOpening {
    std::string window;
    /// Of the dearest frame from the tap until the window has entered, with its drawing.
    double milliseconds;
};

/// Walks the gallery's tour in a game of its own, and gives the first opening of each window, the slowest first.
std::vector<WindowOpening> MeasureWindows();

} // namespace kestrun
