#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kestrun {

/// The member names of one table enumeration, in the order of their values.
class NameList {
public:
    /// `names` is separated by blanks and outlives the list. The title names the enumeration in errors.
    NameList(std::string title, std::string_view names);

    int Count() const { return static_cast<int>(names.size()); }
    const std::string& Name(int value) const;
    /// White space around the text is ignored, and digits stand for the member with that value.
    std::optional<int> Find(std::string_view text) const;
    /// As Find, but throws std::out_of_range for a text that names no member.
    int Value(std::string_view text) const;

private:
    std::string title;
    std::vector<std::string> names;
    std::unordered_map<std::string_view, int> values;
};

/// A row-key or column enumeration of a table. Their names need no loaded table.
template <class Enum>
concept TableEnum = requires(Enum member) {
    NamesOf(member);
};

template <TableEnum Enum>
const std::string& NameOf(Enum member) {
    return NamesOf(member).Name(static_cast<int>(member));
}

template <TableEnum Enum>
Enum ParseKey(std::string_view text) {
    return static_cast<Enum>(NamesOf(Enum{}).Value(text));
}

template <TableEnum Enum>
std::optional<Enum> TryParseKey(std::string_view text) {
    if (const auto value = NamesOf(Enum{}).Find(text))
        return static_cast<Enum>(*value);
    return std::nullopt;
}

} // namespace kestrun
