#include "server/host/PlatfromAPI.h"

#include "engine/app/Log.h"
#include "engine/base/Strings.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/LoadingMask.h"
#include "frame/time/GameTimeHelper.h"
#include "items/RewardMgr.h"
#include "server/analytics/OVKProManager.h"
#include "shop/goods/StoreCfgBean.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

/// Holds the channel's name, the trade number and the goods' key name, joined by "|". Once the trade is granted, that
/// whole text becomes a key of its own.
constexpr std::string_view pendingTradeKey = "curTradeNo";
constexpr std::string_view firstPurchaseKey = "PayFirst";

std::string_view ChannelName(PayChannel channel) {
    return channel == PayChannel::ALIPAY ? "ALIPAY" : "WEIXIN";
}

int IsFirstPurchase() {
    return SaveMgr::GetInt(firstPurchaseKey, 1);
}

} // namespace

void PlatfromAPI::SetTradeOrder(std::string_view tradeNumber, PayChannel channel, std::string_view productId) {
    SaveMgr::SetString(pendingTradeKey, fmt::format("{}|{}|{}", ChannelName(channel), tradeNumber, productId));
    const StoreCfgBean goods(ParseKey<storeCfgKey>(productId));
    OVKProManager::Instance().SendEvent(
        "purchase_init", "order_id#2.pay_amount#1.pay_item#2.is_first_pay#1",
        {tradeNumber, FormatFloat(goods.GetPriceInCurrencyType(CashType::Cn)), goods.Name1, IsFirstPurchase()});
}

void PlatfromAPI::OnPayMessage(bool isSuccess, std::string_view code, PayChannel channel) {
    // What was paid for, and how, is taken from the trade and never from the message.
    if (const auto trade = Split(SaveMgr::GetString(pendingTradeKey), '|'); isSuccess && trade.size() > 1) {
        m_sotreCfgKey = ParseKey<storeCfgKey>(trade.back());
        channel = trade.front() == ChannelName(PayChannel::ALIPAY) ? PayChannel::ALIPAY : PayChannel::WEIXIN;
    }
    OnPayResult(isSuccess, code, channel);
}

void PlatfromAPI::OnPayResult(bool isSuccess, std::string_view errCode, PayChannel channel) {
    LoadingMask::Hide();
    const std::string trade = SaveMgr::GetString(pendingTradeKey);
    if (trade.empty())
        return;
    if (!isSuccess)
        return Log::Info("---购买失败 {}", errCode);
    if (!SaveMgr::GetString(trade).empty())
        return;

    RewardMgr::ObtainRewards(m_sotreCfgKey, ItemPlayType::ShowWindowAndPlay, true);
    SaveMgr::SetString(trade, NameOf(m_sotreCfgKey));
    SaveMgr::SetString(pendingTradeKey, "");
    SaveMgr::FocusSave();
    ReportPurchase(trade, channel);
}

void PlatfromAPI::ReportPurchase(const std::string& trade, PayChannel channel) {
    using Property = OVK_User_Property;
    using Kind = OVK_User_PropertySetType;
    const StoreCfgBean goods(m_sotreCfgKey);
    const float price = goods.GetPriceInCurrencyType(CashType::Cn);
    const std::string now = GameTimeHelper::GetDateTimeString();

    OVKProManager& analytics = OVKProManager::Instance();
    analytics.SetUserProperty(Property::first_pay_time, now, Kind::SetOnce);
    analytics.SetUserProperty(Property::last_pay_time, now, Kind::Set);
    analytics.SendEvent("purchase_finish", "order_id#2.pay_amount#1.pay_item#2.is_first_pay#1.pay_method#2",
                        {trade, FormatFloat(price), goods.Name1, IsFirstPurchase(), ChannelName(channel)});
    SaveMgr::SetInt(firstPurchaseKey, 0);
    CheckPurchaseEvent(NameOf(m_sotreCfgKey), channel == PayChannel::ALIPAY ? "alipay" : "weixinpay",
                       static_cast<int>(price));
    analytics.SetUserProperty(Property::total_revenue, price, Kind::Add);
}

} // namespace kestrun
