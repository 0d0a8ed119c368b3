#pragma once

#include "engine/json/Json.h"
#include "frame/Singleton.h"
#include "server/account/UserAccountBean.h"

namespace kestrun {

class IServerBackUp;
enum class storeCfgKey;

/// `Error` is a broken transfer or a status of 400 or more, `Success` the status 200, `ResponseError` any other.
enum class NetState { Error, ResponseError, Success };

/// Gets the reply's body on success, and otherwise a description of the error.
using NetCallback = Callback<NetState, const std::string&>;

/// Every exchange with the servers, and the current account. Requests run on this manager, so they outlive scenes.
/// Each calls back once, in a later frame; none is retried or queued.
class ServerData final : public SingletonBase<ServerData> {
public:
    using LoginResult = UserAccountResultBean<UserAccountBean>;
    using ExistResult = UserAccountResultBean<ExistAccountBean>;

    static constexpr std::string_view ClientType = "6";

    // Transport. Only a POST carries the application's credentials.
    static Routine PostCoroutine(std::string url, std::string postData, NetCallback callback);
    static Routine GetCoroutine(std::string url, NetCallback callback);
    void StartPostRequest(std::string url, std::string postData, NetCallback callback);
    void StartGetRequest(std::string url, NetCallback callback);
    /// Asks the identity service about a person.
    static Routine Certification(std::string idNumber, std::string name, NetCallback callback);

    // The account
    UserAccountBean& CurAccount();
    static UserAccountBean GetSaveAccount(bool useSaved);
    bool IsLogIn() { return !CurAccount().IsVisitor; }
    /// Has a login code sent to the phone.
    void PostPhoneIdCode(std::string_view phone_num, int scene, Callback<bool> callback);
    /// `password` is the login code.
    void PhoneAcountLogin(std::string_view phone_num, std::string_view password,
                          Callback<const LoginResult&> resultCall);
    void PostExistAccount(std::string_view playerid, Callback<const ExistResult&> callback);

    // The cloud save
    /// Whether this device's store already holds the current account's server copy.
    static bool IsLoadedServerdata();
    static void SetIsLoadedServerdata(bool value);
    /// Notes in the store that the server has no save for the current account, so the next download succeeds empty.
    static void ExpectNoServerSave();
    static Json GetAllRecordJsonStr();
    /// Calls back true for a confirmed upload. An empty record is never sent.
    void SaveUserAllData(std::string_view playerId, const Json& record, Callback<bool> callback);
    /// Calls back true once the server's record is in the store, which it unseals, and false with the store untouched.
    void GetUserAllData(std::string_view playerId, Callback<bool> callback);
    /// Whether the last download failed although the server answered.
    bool DownloadWasUnreadable() const { return downloadWasUnreadable; }
    /// Goes on as a visitor, with the store unsealed, so that nothing is uploaded over the account's save.
    void LeaveAccount();
    /// Does nothing for a visitor, or while the account's save has yet to be downloaded.
    void UpLoadCurAccountData();

    // Payment orders. Each shows the loading mask, which stays until the order fails or the host answers.
    void RequestPayOrder(std::string productId, std::string_view price, storeCfgKey goods);
    void RequestAliPayOrder(std::string productId, std::string_view price, storeCfgKey goods);

private:
    static std::vector<std::unique_ptr<IServerBackUp>> BackUpDelpoyer();
    static bool Restore(const Json& record);

    std::optional<UserAccountBean> account;
    bool downloadWasUnreadable = false;
};

} // namespace kestrun
