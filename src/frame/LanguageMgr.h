#pragma once

#include "frame/Singleton.h"
#include "tables/NamedTexts.h"

#include <fmt/format.h>

namespace kestrun {

enum class errorTipsKey;
enum class LanguageType;

/// The numbers under which a language is stored.
namespace LanguageCode {
constexpr int english = 10;
constexpr int chineseSimplified = 40;
constexpr int chineseTraditional = 41;
} // namespace LanguageCode

/// Every text that the player reads, in the current language: by its id in the `Language` table, or by its name in
/// content/texts. Named texts work before the tables have loaded.
class LanguageMgr final : public Singleton<LanguageMgr> {
public:
    void Init() override;

    /// "K:" and the id if there is no such text.
    static std::string GetValue(int key);
    static std::string GetValue(int key, LanguageType languageType);
    /// For an id that a table cell holds; throws if it is no number.
    static std::string GetValue(std::string_view key);
    /// With or without its "@"; throws if there is no such text.
    static std::string GetNamed(std::string_view name);

    /// The text of an id or of a name, with "{0}", "{1}" and so on filled in.
    template <class... Args>
    static std::string Format(int key, const Args&... args) {
        return Fill(GetValue(key), {fmt::to_string(args)...});
    }
    template <class... Args>
    static std::string Format(std::string_view name, const Args&... args) {
        return Fill(GetNamed(name), {fmt::to_string(args)...});
    }
    /// Throws if the text asks for more than it is given.
    static std::string Fill(std::string_view text, const std::vector<std::string>& contents);
    static std::string GetIntValueToFormat(int key, const std::vector<std::string>& contents);
    /// "####none###" if `key` is no number.
    static std::string GetValueToFormat(std::string_view key, const std::vector<std::string>& contents);
    static std::string GetValueToFormat(int key, std::string_view matchStr, const std::vector<std::string>& contents);
    /// Puts the replacements, one each, in place of the first occurrences of `matchString`.
    static std::string FormatReplace(std::string originalString, std::string_view matchString,
                                     const std::vector<std::string>& replaceString);

    int CurLanguageType() const { return _curLanguageType; }
    /// Also stores the choice.
    void ChangeLanguageType(int targetType);
    /// The stored choice, or else the system's language.
    static int GetCurLanguage();
    static int LanugageDependentSystem();

    Signal<> OnLanguageTypeChange;

private:
    template <class T>
    const T& Choose(const T& english, const T& simplified, const T& traditional) const;
    void Apply(int code);

    int _curLanguageType = LanguageCode::chineseSimplified;
    NamedTexts namedTexts;
};

/// Names a row of the `errorTips` table.
struct ErrorTipsBean {
    errorTipsKey Key;

    std::string TipsTextString() const;
};

/// Turns the two characters "\n", as table texts spell a line break, into a real one.
std::string WithLineBreaks(std::string_view text);

} // namespace kestrun
