// The count sources of VIP, the month cards, the pass and the offers.

#include "frame/common/Common.h"
#include "progression/reddots/BaseRDRefresher.h"
#include "shop/offers/FirstChargeMgr.h"
#include "shop/offers/LevelFund.h"
#include "shop/offers/SafeBox.h"
#include "shop/pass/PassPortMgr.h"
#include "shop/vip/MonthCardBean.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/sectionFund.h"

namespace kestrun {
namespace {

/// An entry for each VIP level.
class VipRDRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override {
        const VipMgr& vip = VipMgr::Instance();
        RedDotEntries entries;
        // Levels the player has not reached get an entry too, set to false. At VIP level 2 with
        // the reward of level 1 taken, entry 1 is false, entry 2 true and the rest false.
        for (int level = 1; level <= vip.MaxVipLv(); ++level)
            entries.Add(std::to_string(level), vip.VipLv() >= level && !vip.GetLvIsRewarded(level));
        return entries;
    }
};

class MonthCardRefresher final : public BaseRDRefresher {
    static constexpr std::pair<VipCardType, const char*> cardEntries[] = {
        {VipCardType::Normal, "1"}, {VipCardType::Super, "2"}, {VipCardType::Super_new, "4"}};
    // Shares one set of names with the cards above, so a new card must not reuse it.
    static constexpr const char* extraRewardEntry = "3";

    RedDotEntries GetDatas() const override {
        RedDotEntries entries;
        // Unlike the VIP levels, a card that fails either test adds no entry at all.
        for (const auto& [type, entry] : cardEntries)
            if (const MonthCardBean card(type); card.IsEffect() && card.GetEnable())
                entries.Add(entry, true);
        if (VipMgr::Instance().MonthCardExtraGetEnable() && VipMgr::Instance().AnyMonthCardIsEffected())
            entries.Add(extraRewardEntry, true);
        return entries;
    }
};

class FirstChargeRDRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override { return {{"firstChargeBox", FirstChargeMgr::Instance().canReceived()}}; }
};

class PassPortRewardRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override {
        const PassPortMgr& pass = PassPortMgr::Instance();
        // The second track counts only once the pass is bought; until then its entry is there but
        // false.
        return {{"ordinary", pass.haveReward(true)}, {"super", pass.isBoughgt && pass.haveReward(false)}};
    }
};

class GuanQiaJiJinRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override {
        const auto row = LevelFund::FirstClaimableRow();
        // Gives at most one entry, named after the first claimable row, so the name moves on when
        // another row becomes the first.
        return row ? RedDotEntries{{NameOf(*row), true}} : RedDotEntries();
    }
};

class BaoXianGuiRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override {
        // The entry is named after the current time, so counts made at different times while the
        // box is full can give different names.
        return SafeBox::IsFull() ? RedDotEntries{{Common::GetDateyyyMMddHHMMSS(), true}} : RedDotEntries();
    }
};

// The classes are local to this file, so other code cannot name them and depends on this
// registration.
REGISTER_CLASS(VipRDRefresher);
REGISTER_CLASS(MonthCardRefresher);
REGISTER_CLASS(FirstChargeRDRefresher);
REGISTER_CLASS(PassPortRewardRefresher);
REGISTER_CLASS(GuanQiaJiJinRefresher);
REGISTER_CLASS(BaoXianGuiRefresher);

} // namespace
} // namespace kestrun
