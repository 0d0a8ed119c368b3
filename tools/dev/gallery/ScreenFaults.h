#pragma once

#include <string>
#include <vector>

namespace kestrun {

class Node;

/// What is wrong with the active widgets on and below a node, a line each that names the widget: a text that overflows,
/// is cut off, lacks a glyph or still holds a marker, an icon without a picture, and a button off the screen. What a
/// scroll view can bring into view does not count as cut off.
std::vector<std::string> ScreenFaults(Node& root);

} // namespace kestrun
