/*
 * Looks up the player's texts and switches the language. `Init` loads the named texts, hands
 * `GetNamed` to the translator and applies the stored or system language. Lookups by id go to the
 * `Language` table and lookups by name to the loaded texts; unless the caller names a language,
 * `Choose` picks the version by `_curLanguageType`. The formatting methods fill in the text that
 * was found. `Apply` switches the language in memory, while `ChangeLanguageType` also saves it and
 * signals the change.
 */
#include "frame/LanguageMgr.h"

#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "engine/ui/Translator.h"
#include "frame/extensions/MethodExtend.h"
#include "frame/save/SaveMgr.h"
#include "tables/keys/Language.h"
#include "tables/keys/errorTips.h"

#include <fmt/args.h>

namespace kestrun {
namespace {

constexpr std::string_view languageKey = "LanguageType";

} // namespace

// Any code but the two Chinese ones picks `english`: 41 gives `traditional`, while 10 or an
// unknown 7 gives `english`.
template <class T>
const T& LanguageMgr::Choose(const T& english, const T& simplified, const T& traditional) const {
    if (_curLanguageType == LanguageCode::chineseSimplified)
        return simplified;
    return _curLanguageType == LanguageCode::chineseTraditional ? traditional : english;
}

void LanguageMgr::Init() {
    namedTexts = NamedTexts(Use<Resources>().Read(NamedTexts::file));
    Use<Translator>().SetSource(GetNamed);
    // `ChangeLanguageType` would not do here: with 40 stored, it would match the field's initial
    // value and return before the font was set.
    Apply(GetCurLanguage());
}

std::string LanguageMgr::GetValue(int key) {
    using enum LanguageType;
    return GetValue(key, Instance().Choose(English, ChineseSimplified, ChineseTraditional));
}

std::string LanguageMgr::GetValue(int key, LanguageType languageType) {
    const auto row = static_cast<LanguageKey>(key);
    return Tables::Language().Contains(row) ? Tables::Language().Text(row, languageType) : fmt::format("K:{}", key);
}

std::string LanguageMgr::GetValue(std::string_view key) {
    return GetValue(ParseInt(key));
}

std::string LanguageMgr::GetNamed(std::string_view name) {
    const LanguageMgr& languages = Instance();
    const Translations* text = languages.namedTexts.Find(name);
    if (!text)
        throw std::out_of_range(fmt::format("there is no text named \"{}\"", name));
    return WithLineBreaks(languages.Choose(text->english, text->simplified, text->traditional));
}

std::string LanguageMgr::Fill(std::string_view text, const std::vector<std::string>& contents) {
    // The number of arguments is known only at run time, hence the store. All are strings, so
    // "{1}/{0}" with "3" and "9" gives "9/3", but a number format such as "{0:d}" throws.
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& content : contents)
        args.push_back(content);
    return fmt::vformat(text, args);
}

std::string LanguageMgr::GetIntValueToFormat(int key, const std::vector<std::string>& contents) {
    return Fill(GetValue(key), contents);
}

std::string LanguageMgr::GetValueToFormat(std::string_view key, const std::vector<std::string>& contents) {
    const auto id = TryParseInt(key);
    return id ? GetIntValueToFormat(*id, contents) : "####none###";
}

std::string LanguageMgr::GetValueToFormat(int key, std::string_view matchStr,
                                          const std::vector<std::string>& contents) {
    return FormatReplace(GetValue(key), matchStr, contents);
}

std::string LanguageMgr::FormatReplace(std::string originalString, std::string_view matchString,
                                       const std::vector<std::string>& replaceString) {
    std::size_t position = 0;
    for (const std::string& replacement : replaceString) {
        position = originalString.find(matchString, position);
        if (position == std::string::npos)
            break;
        originalString.replace(position, matchString.size(), replacement);
        // Going on behind the inserted text keeps it from being matched itself: "#/#" with "1#"
        // and "9" becomes "1#/9".
        position += replacement.size();
    }
    return originalString;
}

void LanguageMgr::ChangeLanguageType(int targetType) {
    if (targetType == _curLanguageType)
        return;
    // The new language is in force and saved before the signal, so listeners that fetch texts get
    // the new ones.
    Apply(targetType);
    SaveMgr::SetInt(languageKey, targetType);
    SaveMgr::FocusSave();
    OnLanguageTypeChange();
}

int LanguageMgr::GetCurLanguage() {
    return SaveMgr::GetInt(languageKey, LanugageDependentSystem());
}

int LanguageMgr::LanugageDependentSystem() {
    const SystemLanguage language = Use<Device>().language;
    if (language == SystemLanguage::ChineseSimplified)
        return LanguageCode::chineseSimplified;
    return language == SystemLanguage::ChineseTraditional ? LanguageCode::chineseTraditional : LanguageCode::english;
}

void LanguageMgr::Apply(int code) {
    // Must come first, as `Choose` reads it to pick the script; English shares the simplified one.
    _curLanguageType = code;
    Use<Font>().SetScript(Choose(Font::Script::Simplified, Font::Script::Simplified, Font::Script::Traditional));
    Use<Translator>().LanguageChanged();
}

std::string ErrorTipsBean::TipsTextString() const {
    return LanguageMgr::GetValue(Tables::errorTips().Int(Key, errorTipsType::tipsTxt));
}

std::string WithLineBreaks(std::string_view text) {
    return MethodExtend::ReplaceAll(text, "\\n", "\n");
}

} // namespace kestrun
