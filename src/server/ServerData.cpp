/*
 * Runs the game's HTTP exchanges and keeps the current account. A request built here ends in
 * Exchange, which sorts the response into a NetState and calls back. For login and existence
 * checks, ReadingResult puts a JSON reader between that callback and the caller, so the caller
 * gets a typed result instead of text. The account is read from the store when first asked for and
 * then kept in memory.
 */
#include "server/ServerData.h"

#include "engine/app/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Address.h"
#include "engine/net/Http.h"
#include "frame/save/SaveMgr.h"
#include "server/Params.h"

#include <fmt/format.h>

namespace kestrun {

REGISTER_CLASS(ServerData);

namespace {

constexpr int httpSuccess = 200;
constexpr int loginAccepted = 200;
constexpr int existenceAnswered = 0;

// Takes both parameters by value because the routine suspends during the transfer; references to
// the caller's objects could dangle by the time it resumes.
Routine Exchange(HttpRequest request, NetCallback callback) {
    HttpResponse response;
    co_await Http::Send(std::move(request), response);
    // The error text is tested first, so a status is compared only when the transfer brought no
    // error. A 204, for example, ends as ResponseError.
    if (!response.error.empty())
        callback(NetState::Error, response.error);
    else if (response.status == httpSuccess)
        callback(NetState::Success, response.body);
    else
        callback(NetState::ResponseError, response.error);
}

HttpRequest JsonRequest(std::string url) {
    return {std::move(url), {{"Content-Type", "application/json"}}};
}

/// A failed request, and a reply that `read` refuses or cannot read, both give an unsuccessful result.
template <class T>
NetCallback ReadingResult(Callback<const UserAccountResultBean<T>&> callback, std::optional<T> (*read)(const Json&)) {
    // The wrapper takes over the owner of the callback it wraps, so both are bound to the same
    // object.
    return {callback.GetOwner(), [callback, read](NetState state, const std::string& text) {
                std::optional<T> result;
                try {
                    if (state == NetState::Success)
                        result = read(Json::Parse(text));
                } catch (const JsonError& error) {
                    Log::Error("ServerData:: bad reply: {}", error.what());
                }
                // Called outside the try block, so a JsonError thrown by the receiver is not
                // logged as a bad reply. After a failure the data is a default T.
                callback({result.has_value(), result.value_or(T())});
            }};
}

std::optional<UserAccountBean> ReadLogin(const Json& reply) {
    if (reply.At("code").Int() != loginAccepted)
        return std::nullopt;
    // Only the id is taken from the reply. The phone stays empty, so whoever stores the account
    // has to supply it.
    const UserAccountBean account{false, reply.At("data").At("sn").Text(), {}};
    // The store takes an empty id for a visitor.
    return account.PlayerId.empty() ? std::nullopt : std::optional(account);
}

// Separates "no save" from "no answer": code 0 with exist 0 is a successful result whose
// IsExistAccount is false, while any other code gives an unsuccessful one.
std::optional<ExistAccountBean> ReadExistence(const Json& reply) {
    if (reply.At("code").Int() != existenceAnswered)
        return std::nullopt;
    return ExistAccountBean{reply.At("exist").Int() == 1};
}

} // namespace

// Not a coroutine itself: the headers and body are put together during the call, and the routine
// returned is the one from Exchange.
Routine ServerData::PostCoroutine(std::string url, std::string postData, NetCallback callback) {
    HttpRequest request = JsonRequest(std::move(url));
    request.headers.emplace_back("appId", Params::Settings().credentials.appId);
    request.headers.emplace_back("appSecret", Params::Settings().credentials.appSecret);
    request.body = std::move(postData);
    return Exchange(std::move(request), std::move(callback));
}

Routine ServerData::GetCoroutine(std::string url, NetCallback callback) {
    return Exchange(JsonRequest(std::move(url)), std::move(callback));
}

void ServerData::StartPostRequest(std::string url, std::string postData, NetCallback callback) {
    StartRoutine(PostCoroutine(std::move(url), std::move(postData), std::move(callback)));
}

void ServerData::StartGetRequest(std::string url, NetCallback callback) {
    StartRoutine(GetCoroutine(std::move(url), std::move(callback)));
}

// Both values go into the query string, percent-encoded so that a non-ASCII name or a character
// such as & cannot break it. The service gets its own APPCODE authorization instead of the appId
// and appSecret headers.
Routine ServerData::Certification(std::string idNumber, std::string name, NetCallback callback) {
    HttpRequest request{
        fmt::format("{}?idcard={}&name={}", Params::IdentityCheckUrl(), PercentEncode(idNumber), PercentEncode(name))};
    request.headers.emplace_back("Authorization", "APPCODE " + Params::Settings().credentials.identityAppCode);
    return Exchange(std::move(request), std::move(callback));
}

// Loads the account on first use and again after LeaveAccount has reset it. That reset also ends
// the life of the object referred to, so don't hold the reference across it.
UserAccountBean& ServerData::CurAccount() {
    if (!account)
        account = GetSaveAccount(true);
    return *account;
}

// Without a stored id, or with useSaved false, the result is a visitor carrying the device's id
// and no phone. Neither the store nor the current account is changed.
UserAccountBean ServerData::GetSaveAccount(bool useSaved) {
    std::string playerId = SaveMgr::GetString(UserAccountBean::playerIdKey);
    if (!useSaved || playerId.empty())
        return {true, Use<Device>().id, {}};
    return {false, std::move(playerId), SaveMgr::GetString(UserAccountBean::phoneKey)};
}

// Success means only that the status was 200; the reply's body is not read.
void ServerData::PostPhoneIdCode(std::string_view phone_num, int scene, Callback<bool> callback) {
    StartPostRequest(Params::account_smssend(), Json::Object({{"scene", scene}, {"mobile", phone_num}}).Write(),
                     {this, [callback](NetState state, const std::string&) { callback(state == NetState::Success); }});
}

// Leaves the current account as it is. The receiver gets the new id in the result and has to apply
// it.
void ServerData::PhoneAcountLogin(std::string_view phone_num, std::string_view password,
                                  Callback<const LoginResult&> resultCall) {
    const Json request = Json::Object({{"client", ClientType},
                                       {"appId", Params::Settings().credentials.appId},
                                       {"code", password},
                                       {"scene", "mobile"},
                                       {"mobile", phone_num}});
    StartPostRequest(Params::account_login(), request.Write(), ReadingResult(std::move(resultCall), ReadLogin));
}

void ServerData::PostExistAccount(std::string_view playerid, Callback<const ExistResult&> callback) {
    StartPostRequest(Params::CheckExistUserUrl(), Json::Object({{"playerId", playerid}}).Write(),
                     ReadingResult(std::move(callback), ReadExistence));
}

} // namespace kestrun
