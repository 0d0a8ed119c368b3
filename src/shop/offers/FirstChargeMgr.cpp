/*
 * Tracks the first-charge gift through three saved values: the purchase flag, the number of claims
 * and the date of the last one. Init loads them into members, which the queries read; onBuy and
 * receiveReward change both the members and the save. A time updater clears the daily mark once
 * the saved date is no longer today's.
 */
#include "shop/offers/FirstChargeMgr.h"

#include "frame/common/GameCommon.h"
#include "frame/save/SaveMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "frame/time/GameTimeMgr.h"
#include "items/RewardMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "tables/keys/firstPay.h"
#include "tables/keys/systemId.h"

namespace kestrun {
namespace {

constexpr std::string_view boughtKey = "isBuy";
constexpr std::string_view receiveKey = "firstChargeReceiveNum";
constexpr std::string_view receivedDateKey = "firstChargeReceivedDate";

bool WasClaimedToday() {
    return SaveMgr::GetString(receivedDateKey) == GameTimeHelper::GetDayStr();
}

void RecountRedDot() {
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_FirstChargeBox);
}

/// Opens the next claim when the day changes.
class FirstChargeDayRefresh final : public ITimeUpdateAble {
public:
    void OnTrack() override {
        if (WasClaimedToday())
            return;
        SaveMgr::SetString(receivedDateKey, "");
        FirstChargeMgr::Instance().setIsReceived(false);
        RecountRedDot();
    }
};

} // namespace

REGISTER_CLASS(FirstChargeMgr);

void FirstChargeMgr::Init() {
    isBuy = SaveMgr::GetBool(boughtKey);
    receiveNum = SaveMgr::GetInt(receiveKey);
    isTodayReceived = WasClaimedToday();
    maxTime = Tables::firstPay().Int(firstPayKey::firstPay001, firstPayType::time);
    // Init can run again to reload the save, but the updater is registered just once.
    if (!std::exchange(IsInit, true))
        GameTimeMgr::Instance().AddMinUpdater(std::make_shared<FirstChargeDayRefresh>());
}

bool FirstChargeMgr::isShow() const {
    return receiveNum < maxTime && (Tables::systemId().Flag(systemIdKey::firstPay, systemIdType::isShow) ||
                                    GameCommon::SystemUnLcok(systemIdKey::firstPay));
}

// Days are split by '-', entries by ';' and fields by ',', of which the first is the material and
// the third the amount: "a,x,5;b,x,2-c,x,1" gives two entries for day one and one for day two.
std::vector<std::vector<MaterialNumModel>> FirstChargeMgr::Rewards() {
    std::vector<std::vector<MaterialNumModel>> days;
    for (const std::string& day : Tables::firstPay().List(firstPayKey::firstPay001, firstPayType::goods, '-')) {
        auto& rewards = days.emplace_back();
        for (const std::string& entry : Split(day, ';')) {
            const std::vector<std::string> fields = Split(entry, ',');
            rewards.emplace_back(fields[0], ParseInt(fields.at(2)));
        }
    }
    return days;
}

void FirstChargeMgr::receiveReward() {
    if (isReceived())
        return;
    // The count before the increment is the index of the next day: 0 claims day 1, and the stored
    // 1 then makes isReceived(1) true. The table needs at least maxTime days, because at throws
    // past the end.
    RewardMgr::ObtainRewards(Rewards().at(receiveNum), ItemPlayType::ShowWindow);
    isTodayReceived = true;
    SaveMgr::SetString(receivedDateKey, GameTimeHelper::GetDayStr());
    SaveMgr::SetInt(receiveKey, ++receiveNum);
    RecountRedDot();
}

void FirstChargeMgr::onBuy() {
    isBuy = true;
    SaveMgr::SetBool(boughtKey, true);
    RecountRedDot();
}

} // namespace kestrun
