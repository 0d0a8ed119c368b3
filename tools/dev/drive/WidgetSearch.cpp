/*
 * Finds nodes of the running game's scene by a written target, works out where a tap on one would
 * land, and describes widgets and their texts for scripts and checks. Searches go through one
 * depth-first walk that skips inactive and doomed branches, so results come in the order of the
 * scene tree. A target is cut into steps, and each step searches below the matches of the step
 * before. Tap points are tested against the user interface's own hit test, so a covered widget
 * yields no point where it is covered. Nothing is cached: each call reads the scene as it is at
 * that moment.
 */
#include "dev/drive/WidgetSearch.h"

#include "engine/base/Strings.h"
#include "engine/render/Output.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Translator.h"
#include "engine/ui/UserInterface.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {
namespace {

/// Where in a widget a tap is tried, along each axis: the middle first.
constexpr float tapSpots[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

// Visits a node before its children. An inactive or doomed node ends the walk for its whole
// branch, even if nodes below it are active themselves.
template <class Function>
void VisitShown(Node& node, const Function& visit) {
    if (!node.IsActive() || node.IsDoomed())
        return;
    visit(node);
    for (Node* child : node.Children())
        VisitShown(*child, visit);
}

// Null if the node has no text or its text is disabled. The pointer also serves as a yes-or-no
// test in searches.
Text* ShownText(const Node& node) {
    Text* text = node.TryGet<Text>();
    return text && text->IsEnabled() ? text : nullptr;
}

// Tags are cut only from rich text; in plain text they are letters like others.
// "<color=#ff0000>Hi</color>" first loses 15 characters from position 0, then 8 from position 2,
// which leaves "Hi". A tag without ">" takes the rest of the text with it, as the end then falls
// back to the text's size.
std::string WithoutTags(Text& text) {
    std::string plain = text.GetText();
    for (const char* tag : {"<color=", "</color", "<sprite="}) {
        for (auto start = plain.find(tag); text.Style().richText && start != plain.npos; start = plain.find(tag))
            plain.erase(start, std::min(plain.find('>', start), plain.size()) - start + 1);
    }
    return plain;
}

// Roots may lie inside one another, so a node can be reached more than once. It is kept at its
// first place in the result, and later visits are dropped.
template <class Test>
std::vector<Ref<Node>> Search(const std::vector<Ref<Node>>& roots, bool includeRoots, Test test) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& root : roots) {
        VisitShown(*root, [&](Node& node) {
            // Without `includeRoots` a root is left out of its own walk, but it can still be found
            // below another root.
            if ((includeRoots || &node != root.Get()) && test(node) && std::ranges::count(found, Ref<Node>(node)) == 0)
                found.push_back(node);
        });
    }
    return found;
}

// Matches one step of a target below, or for texts also on, the nodes found so far.
std::vector<Ref<Node>> FollowStep(const std::vector<Ref<Node>>& roots, std::string_view step) {
    // For "Row[2]" the bracket is at 3, so "Row" is searched first and its third match is taken.
    // An index past the end gives no nodes. A quoted step ends in a quote, so brackets inside the
    // quotes stay part of the text, and a step that starts with its last bracket is taken as a
    // name.
    if (const auto bracket = step.rfind('['); step.ends_with(']') && bracket != step.npos && bracket > 0) {
        const auto all = FollowStep(roots, step.substr(0, bracket));
        const auto index = static_cast<std::size_t>(ParseInt(step.substr(bracket + 1, step.size() - bracket - 2)));
        return index < all.size() ? std::vector{all[index]} : std::vector<Ref<Node>>{};
    }
    // A name must be below the root, so "A/A" needs a second A inside the first. A text may be on
    // the root itself, so that a name and then a quoted text can pick a node that shows the text
    // itself.
    if (!IsQuoted(step))
        return Search(roots, false, [step](Node& node) { return node.name == step; });
    const std::string words = Spoken(step);
    // Whole texts come first: if one node says "Play" and another "Play again", the step "Play" in
    // quotes finds just the first. Parts of texts count when no whole text matches.
    auto exact =
        Search(roots, true, [&](Node& node) { return ShownText(node) && WithoutTags(*ShownText(node)) == words; });
    if (!exact.empty())
        return exact;
    return Search(roots, true,
                  [&](Node& node) { return ShownText(node) && Contains(WithoutTags(*ShownText(node)), words); });
}

// Builds the end of a widget's line. Each part brings its own leading blank, so a widget without
// any of them adds nothing.
std::string DescribeState(const Node& node) {
    std::string state;
    if (const Image* image = node.TryGet<Image>(); image && image->IsEnabled() && image->GetPicture())
        state += ' ' + image->GetPicture().Path();
    // Line breaks are written as a backslash and an n, because a widget must stay on one line.
    // Tags are kept here.
    if (Text* text = ShownText(node))
        state += fmt::format(" \"{}\"{}", ReplaceAll(text->GetText(), "\n", "\\n"),
                             text->Lines().Overflows() ? " OVERFLOWS" : "");
    if (const Button* button = node.TryGet<Button>())
        state += button->IsInteractable() ? " (button)" : " (disabled)";
    if (const Toggle* toggle = node.TryGet<Toggle>())
        state += toggle->IsOn() ? " (on)" : " (off)";
    if (const Slider* slider = node.TryGet<Slider>())
        state += fmt::format(" ({:.2f})", slider->Value());
    return state;
}

} // namespace

std::vector<std::string> SplitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    bool quoted = false;
    for (const char character : text) {
        // Flips `quoted` at each quote and leaves it alone at other characters. Cut at "/", the
        // text Menu/"a/b"/Icon gives Menu, "a/b" and Icon.
        quoted = quoted != (character == '"');
        if (character == separator && !quoted)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    if (quoted)
        throw std::invalid_argument("a quote is not closed");
    // Doubled, leading and trailing separators therefore do no harm, and an empty text gives no
    // pieces. A quoted empty word stays, since its quotes are kept.
    std::erase(pieces, "");
    return pieces;
}

// The size check keeps a single quote character from counting as both the opening and the closing
// one.
bool IsQuoted(std::string_view word) {
    return word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
}

std::string Spoken(std::string_view word) {
    return Use<Translator>().Translate(IsQuoted(word) ? word.substr(1, word.size() - 2) : word);
}

// Starts at the scene's top node, which is also the result if the target has no steps. Once a step
// finds nothing, the later ones have no roots to search and the result stays empty. An unclosed
// quote throws.
std::vector<Ref<Node>> FindShown(std::string_view target) {
    std::vector<Ref<Node>> found{Use<Scene>().Top()};
    for (const std::string& step : SplitOutsideQuotes(target, '/'))
        found = FollowStep(found, step);
    return found;
}

// An input field's content wins over texts on or below the node, and is returned as it is, without
// cutting tags.
std::string TextOf(Node& node) {
    if (const InputField* field = node.TryGet<InputField>())
        return field->GetText();
    const auto texts = Search({node}, true, ShownText);
    if (texts.empty())
        throw std::runtime_error(node.Path() + " shows no text");
    return WithoutTags(*ShownText(*texts.front()));
}

// Looks outward first, so a label inside a button leads to the button. The search below the node
// runs only if that finds nothing, and takes the first match in tree order.
Node* TapReceiver(Node& node) {
    if (Node* around = UserInterface::PressTarget(&node))
        return around;
    const auto inside = Search({node}, false, Handles<PointerHandler>);
    return inside.empty() ? nullptr : inside.front().Get();
}

std::optional<Vec2> TapPoint(Node& node) {
    Node* receiver = TapReceiver(node);
    if (!receiver)
        return std::nullopt;
    // If the receiver is the node or inside it, the receiver's area is tried. If the receiver is
    // around the node, the node's own area is tried, so that the tap lands on the node itself; a
    // node without a widget falls back to the receiver's area.
    const Widget* widget = (receiver->IsWithin(node) || !node.TryGet<Widget>() ? *receiver : node).TryGet<Widget>();
    if (!widget)
        return std::nullopt;
    const Rect area = widget->CanvasRect();
    const Rect screen{{}, Use<Output>().CanvasSize()};
    // Tries up to 25 points, row by row. For an area at (100, 200) of 200x40 the first is its
    // middle, (200, 220), and the next is (150, 220).
    for (const float y : tapSpots) {
        for (const float x : tapSpots) {
            const Vec2 point = area.min + area.Size() * Vec2{x, y};
            // The point must be on the screen, and whatever is hit there must pass the press to
            // the same receiver. This rules out points that another widget covers.
            if (screen.Contains(point) && UserInterface::PressTarget(Use<UserInterface>().HitTest(point)) == receiver)
                return point;
        }
    }
    return std::nullopt;
}

std::vector<Ref<Node>> NodesThatAnswerTaps() {
    return Search({Use<Scene>().Top()}, false, Handles<PointerHandler>);
}

std::string DescribeWidgets(Node& root) {
    std::string lines;
    VisitShown(root, [&](Node& node) {
        const Widget* widget = node.TryGet<Widget>();
        if (!widget)
            return;
        // Counts the widgets around this one up to the root, not the nodes, so nodes without a
        // widget add no indent.
        int depth = 0;
        for (const Widget* outer = widget->Parent(); outer && outer->GetNode().IsWithin(root); outer = outer->Parent())
            ++depth;
        const Rect area = widget->CanvasRect();
        // The first field pads an empty string to `depth`, which gives one blank for each level.
        lines += fmt::format("{:{}}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]{}\n", "", depth, node.name, area.min.x, area.min.y,
                             area.Size().x, area.Size().y, DescribeState(node));
    });
    return lines;
}

// Size and glyphs are checked apart, so one text can give two lines.
std::vector<std::string> TextFaults(Node& root) {
    std::vector<std::string> faults;
    for (const Ref<Node>& node : Search({root}, true, ShownText)) {
        Text& text = *ShownText(*node);
        if (text.Lines().Overflows() && !text.GetText().empty())
            faults.push_back(fmt::format("{}: \"{}\" does not fit", node->Path(), text.GetText()));
        if (!text.Lines().MissingGlyphs().empty())
            faults.push_back(fmt::format("{}: the font lacks \"{}\"", node->Path(), text.Lines().MissingGlyphs()));
    }
    return faults;
}

} // namespace kestrun
