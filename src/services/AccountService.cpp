#include "services/AccountService.h"

#include "engine/json/Json.h"
#include "engine/prefs/Database.h"
#include "services/Secrets.h"

#include <algorithm>

namespace kestrun {
namespace {

constexpr TokenForm smsCodeForm{6, decimalDigits};
constexpr std::chrono::minutes codeLifetime{10};
constexpr int triesPerCode = 5;
constexpr std::size_t maxPhoneBytes = 64;

// The account API reports success as 200, the save API as 0.
constexpr int accountSuccess = 200;
constexpr int wrongCode = 401;
constexpr int saveSuccess = 0;

std::string PhoneOf(const Json& request) {
    std::string phone = request.At("mobile").Text();
    const bool hasControls = std::ranges::any_of(phone, [](unsigned char byte) { return byte < ' '; });
    if (phone.empty() || phone.size() > maxPhoneBytes || hasControls)
        throw std::invalid_argument("not a phone number");
    return phone;
}

} // namespace

AccountService::AccountService(Database& database, SmsSender sendSms)
    : database(database), sendSms(std::move(sendSms)) {
    database.Run("CREATE TABLE IF NOT EXISTS accounts (phone TEXT UNIQUE, playerId TEXT PRIMARY KEY, save TEXT)");
}

Json AccountService::SendCode(const Json& request) {
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(sentCodes, [now](const auto& entry) { return entry.second.expiry < now; });

    const std::string phone = PhoneOf(request);
    sentCodes[phone] = {smsCodeForm.Generate(), now + codeLifetime, triesPerCode};
    sendSms(phone, sentCodes[phone].code);
    return Json::Object({{"code", accountSuccess}});
}

Json AccountService::Login(const Json& request) {
    const std::string phone = PhoneOf(request);
    if (!UseCode(phone, request.At("code").Text()))
        return Json::Object({{"code", wrongCode}, {"msg", "wrong or expired code"}});

    database.Run("INSERT OR IGNORE INTO accounts VALUES (?, ?, '')", {phone, uniqueIdForm.Generate()});
    const auto rows = database.Run("SELECT playerId FROM accounts WHERE phone = ?", {phone});
    const Json account = Json::Object({{"sn", std::get<std::string>(rows.at(0).at(0))}});
    return Json::Object({{"code", accountSuccess}, {"data", account}});
}

bool AccountService::UseCode(const std::string& phone, const std::string& code) {
    const auto found = sentCodes.find(phone);
    if (found == sentCodes.end())
        return false;
    SentCode& sent = found->second;
    const bool accepted = std::chrono::steady_clock::now() <= sent.expiry && SameSecret(code, sent.code);
    if (accepted || --sent.triesLeft == 0)
        sentCodes.erase(found);
    return accepted;
}

Json AccountService::HasSave(const Json& request) {
    return Json::Object({{"code", saveSuccess}, {"exist", DownloadSave(request).empty() ? 0 : 1}});
}

Json AccountService::UploadSave(const Json& envelope) {
    const std::string save = envelope.At("data").Text();
    if (!Json::Parse(save).IsObject())
        throw std::invalid_argument("the save is not a JSON object");
    // A player may have logged in elsewhere, and cannot change accounts until the old one's save has been taken.
    database.Run("INSERT INTO accounts VALUES (NULL, ?1, ?2) ON CONFLICT (playerId) DO UPDATE SET save = ?2",
                 {envelope.At("playerId").Text(), save});
    return Json::Object({{"code", saveSuccess}});
}

std::string AccountService::DownloadSave(const Json& request) {
    const auto rows = database.Run("SELECT save FROM accounts WHERE playerId = ?", {request.At("playerId").Text()});
    return rows.empty() ? std::string() : std::get<std::string>(rows[0][0]);
}

} // namespace kestrun
