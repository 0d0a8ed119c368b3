#pragma once

namespace kestrun {

class Node;
class Widget;

// These place a panel that is anchored to the middle of a full-screen window, and keep it on the screen.

/// Just below a tapped widget.
void PlaceBelow(Widget& panel, const Node& anchor);
/// In the middle of the screen's width, at the height of a tapped widget.
void PlaceLevelWith(Widget& panel, const Node& anchor);

} // namespace kestrun
