/*
 * Moves the player's record between the local store and the server. An upload gathers the
 * serializers' shares into one JSON object, wraps it with the player's id and sends it encoded; a
 * download decodes the reply and hands the object back to the same serializers. Two flags in the
 * store steer this: one says that the server copy is loaded, which uploads of the current account
 * wait for, the other that there is no copy to fetch.
 */
#include "server/ServerData.h"

#include "engine/app/Random.h"
#include "engine/json/Json.h"
#include "frame/save/SaveMgr.h"
#include "frame/time/CoroutineMgr.h"
#include "server/Params.h"
#include "server/SaveEncoding.h"
#include "server/account/EqualBackUp.h"

namespace kestrun {
namespace {

constexpr std::string_view serverCopyLoadedKey = "IsLoadServerData";
/// In the store, so that a game that ends between the account switch and the loading still knows.
constexpr std::string_view noServerSaveKey = "account_hasNoSave";

bool IsUploadConfirmed(std::string_view reply) {
    try {
        return Json::Parse(reply).At("code").Text() == "0";
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace

bool ServerData::IsLoadedServerdata() {
    return SaveMgr::GetBool(serverCopyLoadedKey);
}

// Loading ends the need for the other mark. Left in place, it would make a later download skip the
// server and succeed empty.
void ServerData::SetIsLoadedServerdata(bool value) {
    SaveMgr::SetBool(serverCopyLoadedKey, value);
    if (value)
        SaveMgr::DeleteKey(noServerSaveKey);
}

void ServerData::ExpectNoServerSave() {
    SaveMgr::SetBool(noServerSaveKey, true);
}

// Upload and restore both take their serializers from here, so whatever is added is carried in
// both directions.
std::vector<std::unique_ptr<IServerBackUp>> ServerData::BackUpDelpoyer() {
    std::vector<std::unique_ptr<IServerBackUp>> serializers;
    serializers.push_back(std::make_unique<EqualBackUp>());
    return serializers;
}

Json ServerData::GetAllRecordJsonStr() {
    Json record = Json::Object();
    for (const auto& serializer : BackUpDelpoyer()) {
        const Json share = serializer->ToJsonData();
        // All shares land in one flat object, so serializers must not use the same member names.
        for (const auto& [name, member] : share.Members())
            record.Set(name, member);
    }
    return record;
}

void ServerData::SaveUserAllData(std::string_view playerId, const Json& record, Callback<bool> callback) {
    // It would replace the account's save with nothing.
    if (record.Members().empty())
        return CoroutineMgr::WaitForFrameEnd({this, [callback] { callback(false); }});

    // The record travels as text inside the envelope, not as a nested object:
    // {"playerId":"7","data":"{\"int#gold\":\"5\"}"}.
    const Json envelope = Json::Object({{"playerId", playerId}, {"data", record.Write()}});
    const auto letter = static_cast<char>(Random::Range('A', 'Z' + 1));
    StartPostRequest(Params::SaveUserAllDataUrl(), CustomEncrypt(letter, envelope.Write()),
                     {this, [callback](NetState state, const std::string& reply) {
                          callback(state == NetState::Success && IsUploadConfirmed(reply));
                      }});
}

void ServerData::GetUserAllData(std::string_view playerId, Callback<bool> callback) {
    // Restoring an empty object unseals the store and writes no entry. The mark stays until
    // SetIsLoadedServerdata(true) removes it.
    if (SaveMgr::GetBool(noServerSaveKey))
        return CoroutineMgr::WaitForFrameEnd({this, [callback] { callback(Restore(Json::Object())); }});

    StartPostRequest(Params::GetUserAllDataUrl(), Json::Object({{"playerId", playerId}}).Write(),
                     {this, [this, callback](NetState state, const std::string& reply) {
                          const auto record = Json::TryParse(CustomDecrypt(reply).value_or(""));
                          // The state is tested before Restore runs, so the error text of a failed
                          // request never reaches the store.
                          const bool restored = state == NetState::Success && record && Restore(*record);
                          // A status 200 with an undecodable body sets this flag; a lost
                          // connection clears it.
                          downloadWasUnreadable = state == NetState::Success && !restored;
                          callback(restored);
                      }});
}

// The type is checked before the seal is touched, so a refused record changes nothing.
bool ServerData::Restore(const Json& record) {
    if (!record.IsObject())
        return false;
    SaveMgr::SetSealed(false);
    for (const auto& serializer : BackUpDelpoyer())
        serializer->ParseJson(record);
    return true;
}

// Both the stored keys and the account in memory must go: the next CurAccount then finds no id and
// creates a visitor.
void ServerData::LeaveAccount() {
    SaveMgr::SetSealed(false);
    SaveMgr::DeleteKey(UserAccountBean::playerIdKey);
    SaveMgr::DeleteKey(UserAccountBean::phoneKey);
    account.reset();
}

void ServerData::UpLoadCurAccountData() {
    // Until the download, the store would replace the account's save with next to nothing.
    if (IsLogIn() && IsLoadedServerdata())
        SaveUserAllData(CurAccount().PlayerId, GetAllRecordJsonStr(), {});
}

} // namespace kestrun
