/*
 * Sends a gift code to the service and turns the reply into rewards. `Redeem` turns away an empty
 * code or the one redeemed last, then posts the rest; when the reply comes, it first tells the
 * caller and then hands the text to `TakeReply`. A success is granted and the code stored, a
 * refusal is shown as a tip, and errors thrown while reading or granting end in the log.
 */
#include "ui/settings/GiftCodes.h"

#include "engine/app/Log.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "frame/LanguageMgr.h"
#include "frame/save/SaveMgr.h"
#include "items/MaterialNumModel.h"
#include "items/RewardMgr.h"
#include "server/Params.h"
#include "server/ServerData.h"
#include "tables/MaterialsType.h"
#include "tables/keys/materials.h"
#include "tables/keys/storeCfg.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

/// Empty if the member is missing or null.
std::string MemberText(const Json& object, std::string_view name) {
    const Json* member = object.Find(name);
    return member && !member->IsNull() ? member->Text() : "";
}

/// `data` is "sku;" and a goods id, or a list such as "matCash-200;matCoin-5000".
void Grant(std::string_view data) {
    const std::vector<std::string> parts = Split(data, ';');
    if (parts[0] == "sku")
        return RewardMgr::ObtainRewards(ParseKey<storeCfgKey>(parts.at(1)), ItemPlayType::ShowWindowAndPlay, true);

    std::vector<MaterialNumModel> rewards;
    for (const std::string& part : parts) {
        const std::vector<std::string> fields = Split(part, '-');
        const auto key = ParseKey<materialsKey>(fields[0]);
        // Weapons are left out with a logged error, while the other parts of the same list are
        // still granted.
        if (ParseMaterialsType(Tables::materials().Text(key, materialsType::materialType)) == MaterialsType::weapon)
            Log::Error("不发BD");
        else
            rewards.emplace_back(key, ParseInt(fields.at(1)));
    }
    if (!rewards.empty())
        RewardMgr::ObtainRewards(rewards, ItemPlayType::ShowWindow);
}

} // namespace

bool GiftCodes::Redeem(const std::string& code, Callback<> answered) {
    if (code.empty() || code == SaveMgr::GetString(lastCodeKey)) {
        GameTopTip::Tips(LanguageMgr::GetNamed(code.empty() ? "settings.code.empty" : "settings.code.used"));
        return false;
    }
    const Json body = Json::Object({{"productId", code}, {"size", "1"}, {"playerIds", Json::Array()}});
    // The network state is ignored, so the text alone decides the outcome. `answered` comes first,
    // so the caller is released whatever the reply holds.
    const auto onReply = [code, answered](NetState, const std::string& reply) {
        answered();
        TakeReply(code, reply);
    };
    // The service spends the code, so the grant must not depend on a window's being there.
    ServerData& server = ServerData::Instance();
    server.StartPostRequest(Params::RedeemCodeUrl(), body.Write(), {server, onReply});
    return true;
}

void GiftCodes::TakeReply(const std::string& code, const std::string& reply) {
    Log::Info("兑换码:{}", reply);
    try {
        const Json answer = Json::Parse(reply);
        const std::string message = MemberText(answer, "msg");
        // Both members must agree. Any other answer counts as a refusal, and one without a message
        // passes without a tip.
        if (MemberText(answer, "code") == "0" && message == "success") {
            Grant(answer.At("data").Text());
            // Stored only after the grant, so a grant that throws leaves the code unrecorded.
            SaveMgr::SetString(lastCodeKey, code);
        } else if (!message.empty()) {
            GameTopTip::Tips(message);
        }
    } catch (const std::exception& failure) {
        Log::Error("兑换码:{} error:{}", reply, failure.what());
    }
}

} // namespace kestrun
