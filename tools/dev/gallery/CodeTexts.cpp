/*
 * Scans source files for texts that code names by id or by quoted name, and reports those that the
 * game cannot supply. Each file is read whole, searched for a few fixed introductions, and each
 * mention is looked up in the language tables or the named texts. The lookups use the game's
 * services, so a game must be running.
 */
#include "dev/gallery/CodeTexts.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "frame/LanguageMgr.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

/// What comes before the id or the quoted name of a text.
constexpr std::string_view introductions[] = {"Text = ", "GetNamed(", "LanguageMgr::Format("};

// The results are views into `code`, which must outlive them.
std::vector<std::string_view> MentionedTexts(std::string_view code) {
    std::vector<std::string_view> texts;
    for (const std::string_view introduction : introductions) {
        for (auto at = code.find(introduction); at != code.npos; at = code.find(introduction, at + 1)) {
            const std::string_view rest = code.substr(at + introduction.size());
            // GetNamed("Tip.Start") gives Tip.Start, and "Text = 1203;" gives 1203. If neither a
            // quote nor a digit follows, the view is empty and is dropped below.
            const std::string_view text = rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1)
                                                                : rest.substr(0, rest.find_first_not_of("0123456789"));
            // A name that ends in a dot is only the start of one.
            if (!text.empty() && !text.ends_with('.'))
                texts.push_back(text);
        }
    }
    return texts;
}

// A number is looked up as an id, anything else as a name. An id counts as missing if its value is
// empty or starts with "K:".
bool Exists(std::string_view text, const NamedTexts& named) {
    const auto id = TryParseInt(text);
    if (!id)
        return named.Find(text) != nullptr;
    const std::string words = LanguageMgr::GetValue(*id);
    return !words.empty() && !words.starts_with("K:");
}

} // namespace

std::vector<std::string> MissingCodeTexts(const std::filesystem::path& folder) {
    const NamedTexts named(Use<Resources>().Read(NamedTexts::file));
    std::vector<std::string> faults;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file())
            continue;
        const std::string code = ReadFile(file);
        for (const std::string_view text : MentionedTexts(code)) {
            if (!Exists(text, named))
                faults.push_back(fmt::format("{}: there is no text {}", file.path().filename().string(), text));
        }
    }
    return faults;
}

} // namespace kestrun
