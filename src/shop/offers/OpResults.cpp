/*
 * Supplies the offers that pop-up rules can make. UserOpCollection creates them by their
 * registered names, asks CheckEnable and may then call Excute on the same object. Those built on
 * FeatureOffer name a feature and a window and supply the sale test, while the base class adds the
 * unlock test. PagedGiftOffer also passes the window the position of the first pack that can be
 * bought.
 */
#include "frame/common/GameCommon.h"
#include "frame/time/GameTimeHelper.h"
#include "shop/goods/GoodsMgr.h"
#include "shop/offers/BaseOpResult.h"
#include "shop/offers/FirstChargeMgr.h"
#include "shop/offers/GiftPacks.h"
#include "shop/pass/PassPortMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/storeCfg.h"
#include "tables/keys/systemId.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

/// An offer that belongs to a feature which the player must have unlocked.
class FeatureOffer : public BaseOpResult {
public:
    // Final, so that a derived offer can change the sale test but not drop the unlock test.
    bool CheckEnable() const final { return IsOnSale() && GameCommon::SystemUnLcok(feature); }
    void Excute() const override { UIManager::OpenUIWindow(window); }

protected:
    FeatureOffer(systemIdKey feature, std::string window) : feature(feature), window(std::move(window)) {}
    virtual bool IsOnSale() const = 0;

    systemIdKey feature;
    std::string window;
};

/// Opens a window that pages through gift packs, at the first that can be bought.
class PagedGiftOffer : public FeatureOffer {
public:
    // value() throws when no pack can be bought, so call this only after CheckEnable has returned
    // true.
    void Excute() const final { UIManager::OpenUIWindow(window, {}, true, {GiftPacks::FirstBuyable(keys).value()}); }

protected:
    PagedGiftOffer(systemIdKey feature, std::string window, GiftPacks::Keys keys)
        : FeatureOffer(feature, std::move(window)), keys(std::move(keys)) {}

private:
    bool IsOnSale() const final { return GiftPacks::FirstBuyable(keys).has_value(); }

    // Fixed when the offer is made, so the check and the position refer to the same list even if
    // HeroSet would give another one later.
    GiftPacks::Keys keys;
};

// Ends with the purchase, even while daily claims are still open.
struct PopOutShouChong final : FeatureOffer {
    PopOutShouChong() : FeatureOffer(systemIdKey::firstPay, "FirstChargeWindow") {}
    bool IsOnSale() const override { return !FirstChargeMgr::Instance().isBought(); }
};

struct PopOutXinShou final : FeatureOffer {
    PopOutXinShou() : FeatureOffer(systemIdKey::noviceBag, "XinShouGiftWindow") {}
    bool IsOnSale() const override { return GiftPacks::FirstBuyable(GiftPacks::NoviceSet()).has_value(); }
};

struct PopOutDailyDeals final : FeatureOffer {
    PopOutDailyDeals() : FeatureOffer(systemIdKey::dailyDeals, "Day7GIftWindow") {}
    bool IsOnSale() const override {
        const GoodsMgr::BuyMsgBean& deal = GoodsMgr::Instance().BuyMsg();
        // The mark of a purchase made yesterday stays 1 until DailyDeal::AdvanceDay clears it; the
        // date test lets the offer through before that.
        return deal.XinShowBuyLastDay != GameTimeHelper::GetDayStr() || deal.XinShowTodayIsBuy == 0;
    }
};

// Opens the same window as PopOutDailyDeals, but asks for no unlocked feature and ignores the
// purchase date: a mark of 1 blocks it until the mark is cleared.
struct PopOutTeHui final : BaseOpResult {
    bool CheckEnable() const override { return GoodsMgr::Instance().BuyMsg().XinShowTodayIsBuy != 1; }
    void Excute() const override { UIManager::OpenUIWindow("Day7GIftWindow"); }
};

struct PopOutHeroGift final : PagedGiftOffer {
    PopOutHeroGift() : PagedGiftOffer(systemIdKey::spofr, "HeroGiftWindow", GiftPacks::HeroSet()) {}
};

struct PopOutSectionGift final : PagedGiftOffer {
    PopOutSectionGift() : PagedGiftOffer(systemIdKey::sectionBag, "SectionGiftWindow", GiftPacks::SectionSet()) {}
};

/// The last tier's funds are not advertised.
struct PopOutJiJin final : FeatureOffer {
    PopOutJiJin() : FeatureOffer(systemIdKey::sectionFund, "GuanQiaJiJinWindow") {}
    bool IsOnSale() const override {
        using enum storeCfgKey;
        return GiftPacks::FirstBuyable({sectionFund001, sectionFund002, sectionFund003, sectionFund004}).has_value();
    }
};

struct PopOutMonthCard final : FeatureOffer {
    PopOutMonthCard() : FeatureOffer(systemIdKey::monthCard, "MonthCardWindow") {}
    bool IsOnSale() const override {
        const VipMgr& vip = VipMgr::Instance();
        // On sale until both cards are in force at once.
        return !vip.MonthCardIsEffected(VipCardType::Normal) || !vip.MonthCardIsEffected(VipCardType::Super_new);
    }
};

struct PopOutSkipVedio final : FeatureOffer {
    PopOutSkipVedio() : FeatureOffer(systemIdKey::skipAd, "NoVedioGiftWindow") {}
    bool IsOnSale() const override { return !VipMgr::Instance().NoVedioIsBuy(); }
};

struct PopOutZhanLing final : FeatureOffer {
    PopOutZhanLing() : FeatureOffer(systemIdKey::passPort, "PassPortWindow") {}
    bool IsOnSale() const override { return !PassPortMgr::Instance().isBoughgt; }
};

} // namespace

// ClassRegistry::Make receives these names from the opResults cells, so renaming a class means
// changing the table too.
REGISTER_CLASS(PopOutShouChong);
REGISTER_CLASS(PopOutXinShou);
REGISTER_CLASS(PopOutDailyDeals);
REGISTER_CLASS(PopOutTeHui);
REGISTER_CLASS(PopOutHeroGift);
REGISTER_CLASS(PopOutSectionGift);
REGISTER_CLASS(PopOutJiJin);
REGISTER_CLASS(PopOutMonthCard);
REGISTER_CLASS(PopOutSkipVedio);
REGISTER_CLASS(PopOutZhanLing);

} // namespace kestrun
