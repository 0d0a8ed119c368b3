#pragma once

#include "frame/Singleton.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

/// The first-charge gift: one purchase opens a short series of rewards, of which one can be claimed each day.
class FirstChargeMgr final : public SingletonBase<FirstChargeMgr> {
public:
    void Init() override;

    /// Whether the main page shows the entry.
    bool isShow() const;
    bool isBought() const { return isBuy; }
    bool canReceived() const { return isBuy && !isReceived(); }
    /// Whether today's claim, or the last of all, has been made.
    bool isReceived() const { return receiveNum >= maxTime || isTodayReceived; }
    /// Days count from 1.
    bool isReceived(int day) const { return day <= receiveNum; }
    int getReceivedNum() const { return receiveNum; }
    void setIsReceived(bool value) { isTodayReceived = value; }
    /// Day by day.
    static std::vector<std::vector<MaterialNumModel>> Rewards();

    /// Claims the next day. The caller sees to it that the gift is bought.
    void receiveReward();
    /// `PurchaseEffects` calls it.
    void onBuy();

private:
    bool isBuy = false;
    int receiveNum = 0;
    bool isTodayReceived = false;
    int maxTime = 3;
    bool IsInit = false;
};

} // namespace kestrun
