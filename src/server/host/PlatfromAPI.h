#pragma once

#include "frame/Singleton.h"

#include <deque>

namespace kestrun {

class Host;
enum class storeCfgKey;

enum class PayChannel { WEIXIN, ALIPAY };

/// The game's only door to the host: rewarded videos, payments, purchase reports and vibration. It keeps the pending
/// real-money trade in the store and grants a paid one exactly once.
class PlatfromAPI final : public SingletonBase<PlatfromAPI> {
public:
    /// Null when no host is attached.
    static Host* GetAndroid();

    /// Takes one of the host's messages.
    void Receive(std::string_view message, std::string_view text);

    /// The handler gets each of the host's result words: "shown", "error", "loading", "verify" or "closed". Until the
    /// host's advertising is ready this shows a tip, gives false and never calls the handler.
    bool ShowVedio(Callback<const std::string&> handler);
    /// For the time that the vibration setting calls for.
    void Vibrate();

    /// Replaces any pending trade.
    void SetTradeOrder(std::string_view tradeNumber, PayChannel channel, std::string_view productId);
    void WinXinPay(std::string appid, std::string partnerid, std::string prepayid, std::string nonceStr,
                   std::string timeStamp, std::string package, std::string paySign);
    void AliPay(std::string order);
    bool isWXAppInstalled();

    /// Reports a purchase for install attribution. A large amount goes out in parts, some seconds apart.
    void CheckPurchaseEvent(std::string_view name, std::string_view method, int amount);

private:
    struct PurchaseReport {
        std::string name;
        std::string method;
        int amount;
    };

    void WhenStarted() override;
    void EachFrame() override;
    Routine InitSdkOnceOnline();
    void InitSdk();

    void OnPayMessage(bool isSuccess, std::string_view code, PayChannel channel);
    void OnPayResult(bool isSuccess, std::string_view errCode, PayChannel channel);
    void ReportPurchase(const std::string& trade, PayChannel channel);
    static void PurchaseEvent(const PurchaseReport& report);

    bool IsInitSDK = false;
    Callback<const std::string&> VedioResultCall;
    storeCfgKey m_sotreCfgKey{};
    std::deque<PurchaseReport> PurchaeEventQueues;
    /// In game seconds.
    double nextSendTime = 0;
    float CheckTime = 0;
};

} // namespace kestrun
