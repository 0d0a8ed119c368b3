/*
 * Loads the theme's colours and styles, and fills elements in from them. ApplyStyle adds only
 * attributes that are still absent, so whatever is applied first wins: the element's own values,
 * then its named styles, then the style of its tag.
 */
#include "engine/scene/Theme.h"

#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {

void Theme::Init() {
    constexpr std::string_view file = "theme.xml";
    const auto xml = Use<Resources>().TryRead(file);
    if (!xml)
        return;
    for (Element& entry : Element::Parse(*xml, file).children) {
        // Taken out, or each element with this style would be given the name as an attribute.
        const std::string name = entry.Take("name");
        if (entry.tag == "Color") {
            colours[name] = Colour(entry.Get("value"));
        } else {
            // Resolves the style's own `style` list at once, so a style has to stand below those
            // it builds on.
            Apply(entry);
            styles[name] = std::move(entry);
        }
    }
}

Color Theme::Colour(std::string_view text) {
    // The part before the slash is looked up afresh, so it may be a name or a "#" value.
    if (const auto slash = text.find('/'); slash != text.npos)
        return Colour(text.substr(0, slash)).WithAlpha(ParseFloat(text.substr(slash + 1)));
    const auto& colours = Use<Theme>().colours;
    const auto found = colours.find(text);
    return found == colours.end() ? Color::Parse(text) : found->second;
}

void Theme::Apply(Element& element) const {
    std::vector<std::string> names = SplitWords(element.Take("style"));
    // For "title big", `big` goes in first and `title` fills the gaps.
    std::ranges::reverse(names);
    for (const std::string& name : names) {
        const auto found = styles.find(name);
        if (found == styles.end())
            throw std::runtime_error(fmt::format("{}: the theme has no style \"{}\"", element.where, name));
        ApplyStyle(element, found->second);
    }
    if (const auto found = styles.find(element.tag); found != styles.end())
        ApplyStyle(element, found->second);
}

void Theme::ApplyStyle(Element& element, const Element& style) const {
    for (const auto& attribute : style.attributes) {
        // A style may serve several kinds of element, so what it adds need not be read.
        if (std::ranges::count(element.attributes, attribute.name, &Element::Attribute::name) == 0)
            element.attributes.push_back({attribute.name, attribute.value, true});
    }
}

} // namespace kestrun
