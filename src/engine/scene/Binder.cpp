/*
 * Turns the text attributes of a layout element into typed fields, and finds nodes relative to the
 * bound one. The Value overloads pass a parser to Read or a table to Choice, and report whether
 * the attribute was there, so a component can keep its defaults for what the layout omits. Without
 * an element, reading finds no attributes and Data gives no children, while the node searches
 * still work.
 */
#include "engine/scene/Binder.h"

#include "engine/base/Strings.h"
#include "engine/scene/Theme.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {
namespace {

std::vector<float> ParseFloats(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text))
        numbers.push_back(ParseFloat(word));
    return numbers;
}

} // namespace

// An absent attribute leaves the field untouched. If the parser throws, the assignment is never
// reached, so the field keeps its old value then too.
template <class T, class Parser>
bool Binder::Read(std::string_view name, T& field, Parser parse) const {
    const std::string* text = element ? element->Find(name) : nullptr;
    if (text)
        field = parse(*text);
    return text != nullptr;
}

bool Binder::Value(std::string_view name, std::string& field) const {
    return Read(name, field, std::identity());
}

bool Binder::Value(std::string_view name, bool& field) const {
    return Choice(name, field, {{"true", true}, {"false", false}});
}

bool Binder::Value(std::string_view name, int& field) const {
    return Read(name, field, ParseInt);
}

bool Binder::Value(std::string_view name, float& field) const {
    return Read(name, field, ParseFloat);
}

bool Binder::Value(std::string_view name, Vec2& field) const {
    return Read(name, field, [name](const std::string& text) {
        const std::vector<float> numbers = ParseFloats(text);
        // One number serves for both axes, as front and back are then the same: "2" gives (2, 2),
        // and "2 3" gives (2, 3).
        if (numbers.empty() || numbers.size() > 2)
            ThrowBadValue(name, text);
        return Vec2{numbers.front(), numbers.back()};
    });
}

bool Binder::Value(std::string_view name, Color& field) const {
    return Read(name, field, Theme::Colour);
}

bool Binder::Value(std::string_view name, std::vector<float>& field) const {
    return Read(name, field, ParseFloats);
}

bool Binder::Value(std::string_view name, std::vector<std::string>& field) const {
    return Read(name, field, SplitWords);
}

std::vector<Binder> Binder::Data(std::string_view tag) const {
    std::vector<Binder> found;
    if (!element)
        return found;
    // Only direct children are matched. Each result shares this node but reads its attributes from
    // the child element.
    for (const Element& child : element->children) {
        if (child.tag == tag)
            found.emplace_back(node, &child);
    }
    return found;
}

Node* Binder::Find(std::string_view id) const {
    Node* found = &node;
    // Each step starts from the node the last one reached: "../panel/icon" goes to the parent,
    // then to a descendant panel, then to an icon below that. Once a step finds nothing, the rest
    // are skipped and the result is null.
    for (const std::string& step : Split(id, '/')) {
        if (found && step != ".")
            found = step == ".." ? found->Parent() : found->FindDescendant(step);
    }
    return found;
}

Node& Binder::Require(std::string_view id) const {
    if (Node* found = Find(id))
        return *found;
    throw std::out_of_range(fmt::format("nothing in {} has the id \"{}\"", node.name, id));
}

std::vector<Node*> Binder::FindAll(std::string_view id) const {
    std::vector<Node*> found;
    node.Visit([&](Node& candidate) {
        // The bound node itself is left out, even if its name matches.
        if (&candidate != &node && candidate.name == id)
            found.push_back(&candidate);
    });
    return found;
}

void Binder::ThrowBadValue(std::string_view name, std::string_view value) {
    throw std::invalid_argument(fmt::format("{} cannot be \"{}\"", name, value));
}

} // namespace kestrun
