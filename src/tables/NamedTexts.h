#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kestrun {

/// One text in the game's three languages.
struct Translations {
    std::string english;
    std::string simplified;
    std::string traditional;
};

/// Every text of content/texts by its name, such as "stamina.title"; one with a fixed id is named by its digits.
/// Layouts and code use it for texts that need no row of the Language table.
class NamedTexts {
public:
    /// Below the content folder.
    static constexpr std::string_view file = "Texts/named.txt";

    NamedTexts() = default;
    /// Throws std::invalid_argument at a line that lacks a language.
    explicit NamedTexts(std::string_view fileText);

    /// Null if no text has this name. A leading "@" is ignored.
    const Translations* Find(std::string_view name) const;
    const auto& All() const { return texts; }

private:
    std::map<std::string, Translations, std::less<>> texts;
};

} // namespace kestrun
