#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// One XML element of a template. Those that components see have their includes, parameters and styles worked in.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
        /// Lets the loader refuse a misspelt attribute.
        mutable bool wasRead = false;
    };

    /// `file` is for error messages.
    static Element Parse(std::string_view xml, std::string_view file);

    /// Null if the attribute is missing.
    const std::string* Find(std::string_view name) const;
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    void Set(std::string_view name, std::string value);
    /// Removes the attribute and gives its value, or "".
    std::string Take(std::string_view name);
    /// An element with a lower-case tag is data for the components of its parent, not a node.
    bool IsData() const { return tag[0] >= 'a'; }

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// "file:line".
    std::string where;
};

} // namespace kestrun
