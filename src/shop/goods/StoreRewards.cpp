/*
 * Holds the classes that goods rows name to change what a purchase grants or to add an effect
 * after it. StoreCfgBean makes them by name, a swapper in GetFinallyRewards and a reward in
 * DoExtraReward, and passes them the goods key. They keep no state between purchases; lasting
 * changes go to managers such as GoodsMgr and VipMgr.
 */
#include "shop/goods/StoreRewards.h"

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "frame/time/GameTimeHelper.h"
#include "items/RewardMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "shop/goods/GoodsMgr.h"
#include "shop/offers/GiftPacks.h"
#include "shop/vip/MonthCardBean.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

void LogReward(storeCfgKey key) {
    Log::Info("发奖：==={}", NameOf(key));
}

/// Keeps each reward of a daily deal by its own chance.
class TehuiSwapReward : public BaseStoreSwapReward {
public:
    std::vector<MaterialNumModel> SwapRewards(storeCfgKey key) override {
        const std::vector<MaterialNumModel> rewards = StoreCfgBean(key).Rewards;
        // Chances pair up with the rewards by index, so there must be at least as many of them.
        const std::vector<float> chances = DailyDeal::Chances(key);
        std::vector<MaterialNumModel> kept;
        for (std::size_t index = 0; index < rewards.size(); ++index)
            if (Random::Value() < chances.at(index))
                kept.push_back(rewards[index]);
        return kept;
    }
};

/// The last deal of the seven also gives the prize hero.
class TehuiLastSwapReward final : public TehuiSwapReward {
public:
    std::vector<MaterialNumModel> SwapRewards(storeCfgKey key) override {
        // The ordinary rewards are still drawn by chance. The hero is added after the draw, so
        // chance cannot remove it, but it is left out if GoodsMgr finds none.
        std::vector<MaterialNumModel> rewards = TehuiSwapReward::SwapRewards(key);
        if (const SharedHero prize = GoodsMgr::Instance().GetCurXinShouHeroInfo())
            rewards.emplace_back(prize->heroId, 1);
        return rewards;
    }
};

/// Records that today's deal is bought.
class TehuiReward final : public BaseStoreReward {
public:
    void DoReward(storeCfgKey) override {
        // Stores the day and the flag, each with its own save. The index of the deal is not moved
        // on here.
        GoodsMgr::Instance().SetBuyXinShouDate(GameTimeHelper::GetDayStr());
        GoodsMgr::Instance().SetTodayIsBuy(true);
    }
};

class NoVedioReward final : public BaseStoreReward {
public:
    void DoReward(storeCfgKey) override { VipMgr::Instance().SetNoVedio(true); }
};

/// Starts or extends a month card, and grants what comes with each purchase of it.
template <VipCardType card>
class MonthCardReward final : public BaseStoreReward {
public:
    void DoReward(storeCfgKey key) override {
        LogReward(key);
        // The card is added before its rewards are granted, and the red dot is updated last, when
        // both are done.
        VipMgr::Instance().AddMonthCard(card);
        RewardMgr::ObtainReward(MonthCardBean(card).BuyReward, ItemPlayType::ShowWindowAndPlay);
        RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_MonthCard);
    }
};

using NormalMonthCardReward = MonthCardReward<VipCardType::Normal>;
using SuperMonthCardReward = MonthCardReward<VipCardType::Super>;
using NewSuperMonthCardReward = MonthCardReward<VipCardType::Super_new>;

/// For trying out a new goods row.
class TestStoreReward final : public BaseStoreReward {
public:
    void DoReward(storeCfgKey key) override { LogReward(key); }
};

} // namespace

// The table's cells refer to these registered names, so renaming a class or an alias means
// changing the rows that use it.
REGISTER_CLASS(TehuiSwapReward);
REGISTER_CLASS(TehuiLastSwapReward);
REGISTER_CLASS(TehuiReward);
REGISTER_CLASS(NoVedioReward);
REGISTER_CLASS(NormalMonthCardReward);
REGISTER_CLASS(SuperMonthCardReward);
REGISTER_CLASS(NewSuperMonthCardReward);
REGISTER_CLASS(TestStoreReward);

} // namespace kestrun
