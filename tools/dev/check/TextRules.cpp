/*
 * Compares the English, simplified and traditional Chinese wording of the game's texts. The rows
 * of the Language table and the entries of the named texts file go through the same test, Agree,
 * which looks at emptiness and at the markers in each wording. Two icon descriptions get a further
 * test for stray letters.
 */
#include "dev/check/ContentCheck.h"
#include "engine/resources/Resources.h"
#include "tables/NamedTexts.h"
#include "tables/keys/Language.h"
#include "tables/keys/uiIcon.h"

namespace kestrun {

namespace {

/// The places that code fills or styles, in an order that is the same for every language.
std::vector<std::string_view> Markers(std::string_view text) {
    // The views point into the text passed in, or at literals, so they must not outlive that text.
    // "<color=red>{0}</color>" gives "</color>", "<color" and "{0" after sorting.
    std::vector<std::string_view> markers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with('{'))
            markers.push_back(rest.substr(0, rest.find('}')));
        for (const std::string_view marker : {"s%", "<color", "</color>"})
            if (rest.starts_with(marker))
                markers.push_back(marker);
    }
    // Sorting lets a translation reorder its placeholders. Repeats stay in the list, so their
    // number must match too.
    std::ranges::sort(markers);
    return markers;
}

// A text that is empty in all three languages agrees; one that is empty in only some does not.
bool Agree(const Translations& text) {
    return text.english.empty() == text.simplified.empty() && text.english.empty() == text.traditional.empty() &&
           Markers(text.english) == Markers(text.simplified) && Markers(text.english) == Markers(text.traditional);
}

constexpr std::string_view agreement = "all three languages must be written, with the same markers";

void CheckLanguageTable(ContentCheck& check) {
    using enum LanguageType;
    for (const auto& row : Tables::Language().Rows())
        check.Expect(Agree({row.Text(English), row.Text(ChineseSimplified), row.Text(ChineseTraditional)}), row,
                     agreement);
}

void CheckNamedTexts(ContentCheck& check) {
    int number = 0;
    for (const std::string& line : Split(Use<Resources>().Read(NamedTexts::file), '\n')) {
        ++number;
        // Each line is parsed on its own so that a fault can name the line it stands on.
        const NamedTexts one(line);
        // Entries whose name is a whole number are left out of the comparison.
        for (const auto& [name, text] : one.All())
            if (!TryParseInt(name) && !Agree(text))
                check.Fault(NamedTexts::file, number, name + ": " + std::string(agreement));
    }
}

void CheckTimeDescriptions(ContentCheck& check) {
    using enum LanguageType;
    for (const uiIconKey key : {uiIconKey::A_p210, uiIconKey::A_p215}) {
        const auto icon = Tables::uiIcon().GetByKey(key);
        const auto text = Tables::Language().GetByKey(icon.Text(uiIconType::des));
        // The longer "s%s" must go first: removing "s%" from it would leave its last "s" behind
        // and report a correct text.
        for (const LanguageType language : {English, ChineseSimplified, ChineseTraditional})
            check.Expect(!Contains(ReplaceAll(ReplaceAll(text.Text(language), "s%s", ""), "s%", ""), "s"), icon,
                         "the star-up window strips every \"s\" from this description, so only the unit may be one");
    }
}

const ContentRules rules{CheckLanguageTable, CheckNamedTexts, CheckTimeDescriptions};

} // namespace

} // namespace kestrun
