/*
 * Numbers the names of an enumeration by their place in one text. Find tries a text as a name and
 * then as a number; Value turns its miss into an exception.
 */
#include "tables/NameList.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <stdexcept>

namespace kestrun {

NameList::NameList(std::string title, std::string_view source) : title(std::move(title)), names(Split(source, ' ')) {
    for (int value = 0; value < Count(); ++value) {
        const std::size_t length = names[value].size();
        // The keys view the source text, not `names`. A repeated name keeps its first value.
        values.emplace(source.substr(0, length), value);
        // The last name has no blank after it, hence the cap.
        source.remove_prefix(std::min(length + 1, source.size()));
    }
}

const std::string& NameList::Name(int value) const {
    if (value < 0 || value >= Count())
        throw std::out_of_range(fmt::format("{} has no value {}", title, value));
    return names[value];
}

std::optional<int> NameList::Find(std::string_view text) const {
    if (const auto found = values.find(Trim(text)); found != values.end())
        return found->second;
    const auto value = TryParseInt(text);
    return value && *value >= 0 && *value < Count() ? value : std::nullopt;
}

int NameList::Value(std::string_view text) const {
    if (const auto value = Find(text))
        return *value;
    throw std::out_of_range(fmt::format("{} has no member \"{}\"", title, text));
}

} // namespace kestrun
