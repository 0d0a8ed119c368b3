#pragma once

#include "engine/app/App.h"
#include "engine/base/Color.h"
#include "engine/scene/Element.h"

#include <map>

namespace kestrun {

/// The named colours and styles of "theme.xml":
///
///     <Color name="amber" value="#ffb629"/>
///     <Style name="title" style="heading" color="amber"/>
///
/// A style supplies the attributes that an element does not set itself. One named after a tag applies to every element
/// with that tag.
class Theme final : public Service {
public:
    void Init() override;

    /// Takes a colour's name or a "#" value; a name may be followed by "/" and an opacity, as in "ink/0.6".
    static Color Colour(std::string_view text);
    /// Works in the element's `style` list, of which later entries win, and then its tag's style.
    void Apply(Element& element) const;

private:
    void ApplyStyle(Element& element, const Element& style) const;

    std::map<std::string, Color, std::less<>> colours;
    std::map<std::string, Element, std::less<>> styles;
};

} // namespace kestrun
