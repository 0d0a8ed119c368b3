#include "services/IdentityCheck.h"

#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "services/Secrets.h"

#include <chrono>

namespace kestrun {
namespace {

constexpr TokenForm leadingDigits{17, decimalDigits};
constexpr TokenForm checkDigit{1, "0123456789Xx"};
constexpr std::size_t birthdayAt = 6;
constexpr std::size_t birthdayLength = 8;
/// Odd for a man.
constexpr std::size_t sexDigitAt = 16;

bool IsWellFormed(std::string_view number) {
    if (!leadingDigits.Matches(number.substr(0, leadingDigits.length)) ||
        !checkDigit.Matches(number.substr(leadingDigits.length)))
        return false;
    const int birthday = ParseInt(number.substr(birthdayAt, birthdayLength));
    return (std::chrono::year(birthday / 10000) / (birthday / 100 % 100) / (birthday % 100)).ok();
}

} // namespace

Json CheckIdentity(std::string_view number, std::string_view name) {
    Json person = Json::Object({{"result", "1"}, {"sex", ""}, {"birthday", ""}, {"address", ""}});
    if (!name.empty() && IsWellFormed(number)) {
        person.Set("result", "0");
        person.Set("sex", (number[sexDigitAt] - '0') % 2 == 1 ? "男" : "女");
        person.Set("birthday", number.substr(birthdayAt, birthdayLength));
    }
    return Json::Object({{"code", 200}, {"data", person}});
}

} // namespace kestrun
