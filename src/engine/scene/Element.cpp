/*
 * Reads XML into a tree of plain `Element` values that no longer need the parser's document.
 * `Parse` loads the text and `Convert` copies it from the root down, with one `Locator` giving
 * each element its place in the source. Looking an attribute up also marks it as read.
 */
#include "engine/scene/Element.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace kestrun {
namespace {

/// Turns offsets, which must not decrease, into "file:line".
class Locator {
public:
    Locator(std::string_view text, std::string_view file) : text(text), file(file) {}

    std::string At(std::ptrdiff_t offset) {
        for (; position < offset && position < std::ssize(text); ++position)
            line += text[position] == '\n';
        return fmt::format("{}:{}", file, line);
    }

private:
    std::string_view text;
    std::string_view file;
    std::ptrdiff_t position = 0;
    int line = 1;
};

Element Convert(pugi::xml_node node, Locator& locator) {
    // The place is taken before the children are converted: a parent starts ahead of them, which
    // keeps the offsets from decreasing.
    Element element{node.name(), {}, {}, locator.At(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.Set(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, locator));
    }
    return element;
}

} // namespace

Element Element::Parse(std::string_view xml, std::string_view file) {
    Locator locator(xml, file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw std::runtime_error(fmt::format("{}: {}", locator.At(result.offset), result.description()));
    return Convert(document.document_element(), locator);
}

// The pointer goes into `attributes`, so a later `Set` or `Take` may leave it dangling.
const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return nullptr;
    found->wasRead = true;
    return &found->value;
}

std::string Element::Get(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

void Element::Set(std::string_view name, std::string value) {
    // Drops an earlier value first, so names stay unique and the last of two wins.
    Take(name);
    attributes.push_back({std::string(name), std::move(value)});
}

std::string Element::Take(std::string_view name) {
    std::string value = Get(name);
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
    return value;
}

} // namespace kestrun
