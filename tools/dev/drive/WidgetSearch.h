#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

class Node;

/// Cuts at the separators that lie outside double quotes, and drops empty pieces. The quotes stay.
std::vector<std::string> SplitOutsideQuotes(std::string_view text, char separator);
bool IsQuoted(std::string_view word);
/// The word without its quotes; if it then starts with "@", the text of that name in the game's language.
std::string Spoken(std::string_view word);

/// The active nodes that a target names, in drawing order. A target is steps separated by "/", each found at any depth
/// below the one before: a node's name, or a text in double quotes (the whole text, or failing that a part of one).
/// "[n]" after a step picks one of its matches, from 0.
std::vector<Ref<Node>> FindShown(std::string_view target);

/// What the node's input field or first text says, without tags. Throws if it has neither.
std::string TextOf(Node& node);
/// The node that a tap on this one is meant for: itself, one around it, or the first inside it. Null if none answers.
Node* TapReceiver(Node& node);
/// A point on the screen at which a tap on the node reaches its receiver.
std::optional<Vec2> TapPoint(Node& node);
/// The active nodes that answer taps, covered or not.
std::vector<Ref<Node>> NodesThatAnswerTaps();

/// The active widgets on and below a node, one to a line, with rectangles, pictures and texts.
std::string DescribeWidgets(Node& root);
/// One line for each active text on or below the node that is too large for its widget or has letters the font lacks.
std::vector<std::string> TextFaults(Node& root);

} // namespace kestrun
