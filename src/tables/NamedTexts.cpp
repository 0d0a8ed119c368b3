/*
 * Splits the text into lines of four tab-separated fields and files them by the first for Find.
 */
#include "tables/NamedTexts.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <stdexcept>

namespace kestrun {

NamedTexts::NamedTexts(std::string_view fileText) {
    int number = 0;
    for (const std::string& line : Split(fileText, '\n')) {
        // Empty lines count too, so that an error gives the true line number.
        ++number;
        if (line.empty())
            continue;
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() != 4)
            throw std::invalid_argument(fmt::format("{}:{}: expected a name and three languages", file, number));
        // A name that occurs twice keeps its later line.
        texts[fields[0]] = {fields[1], fields[2], fields[3]};
    }
}

const Translations* NamedTexts::Find(std::string_view name) const {
    const auto found = texts.find(name.starts_with('@') ? name.substr(1) : name);
    return found == texts.end() ? nullptr : &found->second;
}

} // namespace kestrun
