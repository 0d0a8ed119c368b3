/*
 * Turns the preference store into a flat JSON record and writes such a record back. The type in
 * front of each key, as in "int#gold" with the value "5", tells the restore which setter to use,
 * here SetInt("gold", 5).
 */
#include "server/account/EqualBackUp.h"

#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "frame/save/SaveMgr.h"
#include "server/account/UserAccountBean.h"
#include "server/windows/CertificationWindow.h"

#include <algorithm>

namespace kestrun {
namespace {

constexpr std::string_view SkipKeys[] = {UserAccountBean::playerIdKey, UserAccountBean::phoneKey,
                                         CertificationWindow::neededKey};

// The type decides the setter, but a number must also parse: "abc" for an int goes to KeepDamaged
// instead of being stored as a number. An unknown type is ignored.
void RestoreEntry(std::string_view type, std::string_view key, const std::string& text) {
    if (type == "string")
        SaveMgr::SetString(key, text);
    else if (const auto number = TryParseFloat(text); number && type == "float")
        SaveMgr::SetFloat(key, *number);
    else if (const auto integer = TryParseInt(text); integer && type == "int")
        SaveMgr::SetInt(key, *integer);
    else if (type == "float" || type == "int")
        Use<Prefs>().KeepDamaged(key, text);
}

} // namespace

GameInit::PreferenceTexts EqualBackUp::GetAllDatas() {
    return GameInit::GetSharedPreferencesDics();
}

bool EqualBackUp::CheckSkip(std::string_view key) {
    return std::ranges::count(SkipKeys, key) > 0;
}

Json EqualBackUp::ToJsonData() const {
    std::vector<Json::Member> members;
    for (const auto& [type, entries] : GetAllDatas()) {
        for (const auto& [key, text] : entries) {
            if (!CheckSkip(key))
                members.emplace_back(type + '#' + key, text);
        }
    }
    return Json::Object(std::move(members));
}

void EqualBackUp::ParseJson(const Json& record) const {
    for (const auto& [name, value] : record.Members()) {
        const std::vector<std::string> fields = Split(name, '#');
        // Skips names without a "#" and values that are null, arrays or objects, so one odd member
        // does not stop the rest.
        if (fields.size() >= 2 && !value.IsNull() && !value.IsArray() && !value.IsObject())
            RestoreEntry(fields[0], fields[1], value.Text());
    }
}

} // namespace kestrun
