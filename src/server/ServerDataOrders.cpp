/*
 * Places payment orders with either of two wallets. RequestOrder encrypts the order, shows the
 * loading mask and posts it; OnOrderReply then passes the reply to the wallet's handOver function,
 * which records the trade with the host and starts the payment. The Wallet constants hold what
 * differs, so the flow itself is written once. A failure after the request has been posted goes
 * through FailOrder, which hides the mask, logs the reason and shows a tip.
 */
#include "server/ServerData.h"

#include "engine/app/Log.h"
#include "frame/EncryptTools.h"
#include "frame/LanguageMgr.h"
#include "frame/startup/LoadingMask.h"
#include "server/Params.h"
#include "server/host/ChannelManager.h"
#include "server/host/PlatfromAPI.h"
#include "tables/keys/storeCfg.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr std::string_view paymentErrorText = "pay.error";

/// What differs between the two wallets' orders.
struct Wallet {
    // A function rather than a string, because the address comes from the Params service at run
    // time while the wallets are compile-time constants.
    std::string (*url)();
    std::string_view requestLabel;
    std::string_view replyLabel;
    /// Throws, having recorded nothing, if the reply lacks anything.
    void (*handOver)(const Json& reply, const std::string& productId);
};

// Throws on an empty number too, so that no trade is recorded without one; OnOrderReply turns the
// exception into a failed order.
std::string TradeNumberOf(const Json& reply) {
    std::string number = reply.At("orderNO").Text();
    if (number.empty())
        throw JsonError("the trade number is empty");
    return number;
}

void HandOverToWeChat(const Json& reply, const std::string& productId) {
    // Every field is read before SetTradeOrder, so a missing one throws while nothing is recorded
    // yet. The eighth, signType, must be present although only the first seven are passed on.
    std::vector<std::string> fields;
    for (const char* name :
         {"appid", "partnerid", "prepayid", "nonceStr", "timeStamp", "package", "paySign", "signType"})
        fields.push_back(reply.At("data").At(name).Text());
    PlatfromAPI::Instance().SetTradeOrder(TradeNumberOf(reply), PayChannel::WEIXIN, productId);
    PlatfromAPI::Instance().WinXinPay(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]);
}

void HandOverToAlipay(const Json& reply, const std::string& productId) {
    // Here data is one text, handed to the wallet whole. It is read first for the same reason as
    // the WeChat fields.
    const std::string order = reply.At("data").Text();
    PlatfromAPI::Instance().SetTradeOrder(TradeNumberOf(reply), PayChannel::ALIPAY, productId);
    PlatfromAPI::Instance().AliPay(order);
}

constexpr Wallet weChat{Params::pay_order_url, "WeiXinPayOrder", "PayOrder", HandOverToWeChat};
constexpr Wallet alipay{Params::alipay_order_url, "AliPayOrder", "AliPayOrder", HandOverToAlipay};

void FailOrder(const Wallet& wallet, std::string_view reason) {
    LoadingMask::Hide();
    Log::Error("Request{} Error:{}", wallet.replyLabel, reason);
    GameTopTip::Tips(LanguageMgr::GetNamed(paymentErrorText));
}

void OnOrderReply(const Wallet& wallet, const std::string& productId, NetState state, const std::string& text) {
    if (state != NetState::Success)
        return FailOrder(wallet, text);
    Log::Info("----{} Response {}", wallet.replyLabel, text);
    try {
        wallet.handOver(Json::Parse(text), productId);
    } catch (const std::exception& failure) {
        FailOrder(wallet, failure.what());
    }
}

void RequestOrder(ServerData& server, const Wallet& wallet, std::string productId, std::string_view price,
                  storeCfgKey goods) {
    // Non-ASCII characters, such as those in packageName, are written as JSON escapes, so the text
    // to encrypt is plain ASCII.
    const std::string order = Json::Object({{"packageName", fmt::format("{}充值", gameTitle)},
                                            {"outTradeNo", productId},
                                            {"totalAmount", price},
                                            {"subject", Tables::storeCfg().Text(goods, storeCfgType::describe1)},
                                            {"project", ChannelManager::ThinkingChancel()}})
                                  .Write(Json::Escape::NonAscii);
    // If encryption gives no value, this throws before the mask is shown, so no mask is left
    // without a request to remove it.
    const std::string body = EncryptTools::AESEncrypt(order, Params::Settings().credentials.orderKey).value();
    LoadingMask::Show();
    // The wallet can be captured by reference because both wallets are namespace-scope constants
    // that outlive any request. The product id is copied, since this function returns before the
    // reply comes.
    server.StartPostRequest(wallet.url(), body, {server, [&wallet, productId](NetState state, const std::string& text) {
                                                     OnOrderReply(wallet, productId, state, text);
                                                 }});
    Log::Info("{}----{} {}", wallet.url(), wallet.requestLabel, order);
    Log::Info("----{} Encrypt:{}", wallet.requestLabel, body);
}

} // namespace

void ServerData::RequestPayOrder(std::string productId, std::string_view price, storeCfgKey goods) {
    RequestOrder(*this, weChat, std::move(productId), price, goods);
}

void ServerData::RequestAliPayOrder(std::string productId, std::string_view price, storeCfgKey goods) {
    RequestOrder(*this, alipay, std::move(productId), price, goods);
}

} // namespace kestrun
