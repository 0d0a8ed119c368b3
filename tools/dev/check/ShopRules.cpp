/*
 * Checks the tables of the shop and of what it sells: goods and their payment, funds, first-pay
 * rewards, the safe, the pass, boxes, VIP levels and offer pop-ups. Most checks walk one table and
 * follow its keys into others, above all into storeCfg, whose rows CheckPayment, ExpectBoughtOnce
 * and ExpectHook judge on behalf of their callers. State such as the previous fund or VIP level
 * lives inside one check, so the checks do not depend on each other. Within a check the order of
 * rows can matter, since funds and VIP levels must ascend.
 */
#include "dev/check/ContentCheck.h"
#include "frame/common/Common.h"
#include "levels/LevelId.h"
#include "tables/keys/Passport.h"
#include "tables/keys/adConfig.h"
#include "tables/keys/boxpool.h"
#include "tables/keys/firstPay.h"
#include "tables/keys/giftBag.h"
#include "tables/keys/materials.h"
#include "tables/keys/monthCard.h"
#include "tables/keys/safeBoxCfg.h"
#include "tables/keys/sectionFund.h"
#include "tables/keys/storeCfg.h"
#include "tables/keys/vipLv.h"
#include "tables/keys/windowTips.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace kestrun {

namespace {

using Goods = Table<storeCfgKey, storeCfgType>::Row;

/// The pass's purchase view shows four rewards and scrolls to the rest.
constexpr std::size_t fewestSuperRewardKinds = 5;

// One item can list several ways to pay, and each is checked by itself. A type other than these
// three passes without a check.
void CheckPayment(ContentCheck& check, const Goods& goods) {
    using enum storeCfgType;
    for (const std::string& type : goods.List(payType, ',')) {
        // The order of the conditions matters: the slot is looked up in adConfig only once adId is
        // known to be filled.
        if (type == "Vedio")
            check.Expect(!goods.Text(adAward).empty() && !goods.Text(adId).empty() &&
                             Tables::adConfig().Int(goods.Text(adId), adConfigType::dayMax) > 0,
                         goods, "video goods need an adAward and a slot with a daily limit");
        else if (type == "GameCash")
            check.Expect(!goods.Text(gamePrice).empty(), goods, "the goods needs a gamePrice");
        else if (type == "Cash")
            check.Expect(ParseFloat(goods.List(cnPrice, ',')[0]) > 0, goods, "the goods needs a cnPrice");
    }
}

void CheckGoods(ContentCheck& check) {
    using enum storeCfgType;
    for (const Goods& goods : Tables::storeCfg().Rows()) {
        CheckPayment(check, goods);
        // The count starts with the goods' own content and grows by the pack's goods further down.
        // With 2 in content and 3 in the pack, pro must list 5 chances.
        std::size_t rewards = goods.List(content, ',').size();
        check.Expect(goods.List(contentnum, ',').size() == rewards && goods.List(extraGift, ',').size() == rewards,
                     goods, "content, contentnum and extraGift must be equally long");
        // Goods that neither swap their rewards nor belong to the daily deals need no pack, so the
        // rest does not apply to them.
        if (goods.Text(swapRewardsClass).empty() && !goods.Name().starts_with("dailyDeals"))
            continue;
        // Without a key there is no pack to look up, so the row is left after the report.
        if (!check.Expect(!goods.Text(giftBagId).empty(), goods, "a deal needs a pack with chances"))
            continue;
        const auto pack = Tables::giftBag().GetByKey(goods.Text(giftBagId));
        rewards += pack.List(giftBagType::goods).size();
        check.Expect(pack.List(giftBagType::pro, ',').size() == rewards, pack, "each reward needs one chance");
    }
}

// Limit types 0 and 1 are refused even with a limitTimes of 1. A missing limitTimes counts as 0
// and fails as well.
void ExpectBoughtOnce(ContentCheck& check, const Goods& goods) {
    const int limit = goods.Int(storeCfgType::limitType);
    check.Expect(limit != 0 && limit != 1 && goods.IntOr(storeCfgType::limitTimes, 0) == 1, goods,
                 "the goods must be limited to one purchase for good");
}

// The hook is compared as exact text, so renaming a reward class means changing both the table and
// the name given here.
void ExpectHook(ContentCheck& check, const Goods& goods, const std::string& hook) {
    check.Expect(goods.Text(storeCfgType::rewardClassName) == hook, goods, "the goods needs the hook " + hook);
}

void CheckSpecialGoods(ContentCheck& check) {
    const auto store = Tables::storeCfg();
    ExpectBoughtOnce(check, store.GetByKey(storeCfgKey::safeBox002));
    ExpectHook(check, store.GetByKey(storeCfgKey::skipAd001), "NoVedioReward");
    // The position of a row in monthCard picks its hook, so this order must follow the table, and
    // a card added there needs an entry here. Both goods of a card share one hook.
    const char* const cardHooks[] = {"NormalMonthCardReward", "SuperMonthCardReward", "NewSuperMonthCardReward"};
    for (const auto& card : Tables::monthCard().Rows())
        for (const monthCardType column : {monthCardType::firstGoodsKey, monthCardType::GoodsKey})
            ExpectHook(check, store.GetByKey(card.Text(column)), cardHooks[card.Index()]);

    // Unlike in CheckGoods, contentnum is parsed here as one number and not split at commas.
    const auto stamina = store.GetByKey(storeCfgKey::g010);
    check.Expect(TryParseInt(stamina.Text(storeCfgType::contentnum)) > 0, stamina, "stamina needs exactly one amount");
    const auto video = Tables::adConfig().GetByKey(adConfigKey::ad010);
    check.Expect(video.Text(adConfigType::value).starts_with("1,"), video, "value must be \"1,\" and the stamina");
    const auto patrol = Tables::adConfig().GetByKey(adConfigKey::ad005);
    check.Expect(!patrol.Text(adConfigType::value).empty(), patrol, "value must give the quick patrol's seconds");
}

void CheckFunds(ContentCheck& check) {
    using enum sectionFundType;
    // Starting from 0 forces the first row to be fund 1. Funds of 1, 1, 2 pass; 1, 3 skips one and
    // 1, 2, 1 goes back, so both fail. The rows of one fund must therefore stand together.
    int fund = 0;
    // Keeps the goods first seen for each fund and each of its two store columns.
    std::map<std::pair<int, sectionFundType>, std::string> goodsByFund;
    for (const auto& row : Tables::sectionFund().Rows()) {
        check.Expect(row.Name() == MakeLevelId(row.Int(chapter), row.Int(level)), row, "the cells must name the level");
        const int previous = std::exchange(fund, row.Int(type));
        check.Expect(fund >= 1 && (fund == previous || fund == previous + 1), row, "funds must count up from 1");
        for (const sectionFundType column : {storeID1, storeID2}) {
            const std::string& goods = row.Text(column);
            // Checking the purchase limit where a fund begins is enough, because the next check
            // holds its later rows to the same goods.
            if (fund != previous)
                ExpectBoughtOnce(check, Tables::storeCfg().GetByKey(goods));
            // emplace leaves an existing entry alone and returns it, so the first row of a fund
            // sets the goods and later rows are compared with them.
            check.Expect(goodsByFund.emplace(std::pair{fund, column}, goods).first->second == goods, row,
                         "all levels of a fund must be unlocked by the same goods");
        }
    }
}

void CheckFirstPayAndSafe(ContentCheck& check) {
    // A dash separates the days, so the number of parts must equal the number of days in time.
    for (const auto& row : Tables::firstPay().Rows())
        check.Expect(std::ssize(row.List(firstPayType::goods, '-')) == row.Int(firstPayType::time), row,
                     "each day needs its rewards");
    using enum safeBoxCfgType;
    // Neighbouring limits may be equal: 10, 10 and 50 pass, while 20, 10 and 50 fail.
    for (const auto& row : Tables::safeBoxCfg().Rows())
        check.Expect(0 < row.Int(canBuy) && row.Int(canBuy) <= row.Int(oncelimit) &&
                         row.Int(oncelimit) <= row.Int(pmtlimit),
                     row, "canBuy, oncelimit and pmtlimit must ascend from above 0");
}

void CheckPass(ContentCheck& check) {
    // Only the first part of supAward is kept, so the same reward in different amounts counts as
    // one kind.
    std::set<std::string> superRewards;
    for (const auto& row : Tables::Passport().Rows()) {
        check.Expect(row.Int(PassportType::value) > 0, row, "a level must cost points");
        // The level is compared as text, so "01" would not match the key lv1.
        check.Expect(row.Name() == "lv" + row.Text(PassportType::level), row, "level must match the key");
        superRewards.insert(row.List(PassportType::supAward, ',')[0]);
    }
    const auto pass = Tables::storeCfg().GetByKey(storeCfgKey::Passport001);
    check.Expect(superRewards.size() >= fewestSuperRewardKinds, pass, "the pass needs five kinds of super reward");
    // The result is empty if the cell is no number. An empty optional is not above 0, so the
    // dereference after it is not reached.
    const auto season = TryParseLong(pass.Text(storeCfgType::ctnTimes));
    check.Expect(season > 0 && *season % Common::Day == 0, pass, "the season must last whole days");
}

void CheckBoxes(ContentCheck& check) {
    // The material's own key is also the key of its boxpool row, so the two must be renamed
    // together.
    for (const auto& row : Tables::materials().Rows())
        if (row.Text(materialsType::swapclass) == "PassPortBoxSwapper")
            check.Expect(Tables::boxpool().Contains(row.Name()), row, "the box needs a boxpool row");
    for (const auto& row : Tables::boxpool().Rows())
        check.Expect(row.List(boxpoolType::mtId, ',').size() == row.List(boxpoolType::quantity, ',').size(), row,
                     "each material needs one quantity");
}

void CheckVipLevels(ContentCheck& check) {
    // Starting at -1 lets the first level need 0 points. After that 0, 100, 300 passes, and a
    // repeated value fails.
    int below = -1;
    for (const auto& row : Tables::vipLv().Rows()) {
        const int needed = row.Int(vipLvType::needExp);
        check.Expect(needed > std::exchange(below, needed), row, "needExp must ascend");
        // Index counts from 0, so the first row must be level 1 and no level may be left out.
        check.Expect(row.Int(vipLvType::vipLv) == row.Index() + 1, row, "vipLv must match the key");
    }
}

void CheckOfferPopups(ContentCheck& check) {
    // This set works both ways: a name in windowTips that is absent here is a fault, and so is a
    // name here that no row of windowTips raises. A new offer must be added in both places.
    const std::set<std::string> offers = {"PopOutDailyDeals",  "PopOutHeroGift",  "PopOutJiJin",     "PopOutMonthCard",
                                          "PopOutSectionGift", "PopOutShouChong", "PopOutSkipVedio", "PopOutTeHui",
                                          "PopOutXinShou",     "PopOutZhanLing"};
    // These come just before the fight closes every window.
    const std::set<std::string> closingEvents = {"GameNoVedio", "GameVedio", "GameWin01", "GameWin02"};
    // Begins with all offers and loses each one that a row raises, so what is left at the end has
    // no rule.
    std::set<std::string> unused = offers;
    for (const auto& row : Tables::windowTips().Rows()) {
        // Only the last condition of the list is looked at; a closing event earlier in the list is
        // accepted.
        check.Expect(!closingEvents.contains(row.List(windowTipsType::opcdtIds, ',').back()), row,
                     "the pop-up would close at once");
        for (const std::string& offer : row.List(windowTipsType::opResults, ',')) {
            check.Expect(offers.contains(offer), row, offer + " is no offer");
            unused.erase(offer);
        }
    }
    // A missing rule has no row of its own, so the fault is pinned to the table's last row.
    for (const std::string& offer : unused)
        check.Fault(Tables::windowTips().Rows().back(), "no rule raises " + offer);
}

const ContentRules rules{CheckGoods, CheckSpecialGoods, CheckFunds,     CheckFirstPayAndSafe,
                         CheckPass,  CheckBoxes,        CheckVipLevels, CheckOfferPopups};

} // namespace

} // namespace kestrun
