#include "services/GiftCodeService.h"

#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/prefs/Database.h"

#include <algorithm>
#include <cctype>

namespace kestrun {
namespace {

/// The game shows the message as it comes, and the request does not tell its language.
Json Refusal(std::string_view message) {
    return Json::Object({{"code", 1}, {"msg", message}});
}

} // namespace

GiftCodeService::GiftCodeService(Database& database, std::string codeList)
    : database(database), codeList(std::move(codeList)) {
    database.Run("CREATE TABLE IF NOT EXISTS redeemedCodes (code TEXT PRIMARY KEY)");
}

Json GiftCodeService::Redeem(const Json& request) {
    std::string code(Trim(request.At("productId").Text()));
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    for (const std::string& line : Split(codeList, '\n')) {
        const std::vector<std::string> fields = Split(line, '=');
        if (line.starts_with('#') || fields.size() != 2 || Trim(fields[0]) != code)
            continue;
        if (database.Run("INSERT OR IGNORE INTO redeemedCodes VALUES (?) RETURNING 1", {code}).empty())
            return Refusal("Code already used / 兑换码已使用");
        return Json::Object({{"code", 0}, {"msg", "success"}, {"data", Trim(fields[1])}});
    }
    return Refusal("Unknown code / 兑换码无效");
}

} // namespace kestrun
