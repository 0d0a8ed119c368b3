#pragma once

#include "engine/base/Strings.h"

#include <algorithm>

namespace kestrun {

// Claims and choices are saved as one text of entries joined by ",".

inline bool CommaListHas(std::string_view list, int number) {
    const std::vector<std::string> entries = Split(list, ',');
    return std::ranges::find(entries, std::to_string(number)) != entries.end();
}

inline void AppendToCommaList(std::string& list, std::string_view entry) {
    if (!list.empty())
        list += ',';
    list += entry;
}

} // namespace kestrun
