/*
 * Draws one gift pack, keeps its remaining time current and passes taps on to GiftPacks::Buy. The
 * pack in m_key comes from the layout or from SetInfo, and everything else is derived from it.
 * Refresh does the full drawing on enabling, on a change of pack and after a purchase of the same
 * pack, while CountDown updates only the time.
 */
#include "shop/gifts/SectionShopGiftItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/cells/HeroAnimItem.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "items/cells/MaterialBgItem.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/offers/GiftPacks.h"
#include "shop/vip/windows/VipExpItem.h"
#include "tables/keys/materials.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

constexpr int purchasesLeftText = 854;
constexpr int timeLeftText = 1060;
constexpr int valueText = 1149;

// Lets Refresh fill optional texts without testing each one; a text that the layout left out is
// skipped.
void SetIfThere(const Ref<Text>& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

/// The figure of the hero that comes first in the pack; empty if the pack starts with something else.
std::string FigureOf(const StoreCfgBean& goods) {
    const HeroConfigInfoMgr& heroes = HeroConfigInfoMgr::Instance();
    const std::string_view first = NameOf(goods.Rewards.at(0).Key);
    // Only a first reward whose name is among the hero ids has a figure, taken from that hero's
    // first config entry.
    return std::ranges::count(heroes.HeroIds(), first) > 0 ? heroes.getHeroConfigInfosByHeroId(first)->front().uiUrl
                                                           : "";
}

} // namespace

REGISTER_CLASS(SectionShopGiftItem);

void SectionShopGiftItem::Bind(Binder& layout) {
    std::string goods;
    layout.Value("goods", goods);
    // This is the starting pack; a window may replace it later through SetInfo.
    m_key = ParseKey<storeCfgKey>(goods);
    layout.Value("unlock", m_UnlockStrs);

    layout.Field("reward", rewardCell);
    layout.Field("buy", buyButton);
    layout.Field("buy/m_BtnText", m_BtnText);
    layout.OptionalField("buy/lock", lock);
    layout.OptionalField("m_TitleText", m_TitleText);
    layout.OptionalField("m_LifeTime", m_LifeTime);
    layout.OptionalField("m_showPriceText", m_showPriceText);
    layout.OptionalField("m_suppervalue", m_suppervalue);
    layout.OptionalField("vipExpItem", vipExpItem);
    // Picture and hero belong together: ShowPicture uses both as soon as there is a picture.
    layout.OptionalField("packArt/picture", picture);
    layout.OptionalField("packArt/hero", hero);
    layout.Fields("pageTip", PageTips);
    layout.Click("buy", this, &SectionShopGiftItem::OnClick);
}

void SectionShopGiftItem::WhenCreated() {
    GlobalEvent::AddEvent(EMCommonEvent::Shopping, {this, &SectionShopGiftItem::BuyCall});
}

void SectionShopGiftItem::WhenEnabled() {
    StartRoutine(CountDown());
    // Draws at once, because CountDown waits a second before its first update.
    Refresh();
}

void SectionShopGiftItem::BuyCall(const ObjectArray& args) {
    // The event's first argument is the pack concerned, so cells for other packs ignore it.
    if (args.Get<storeCfgKey>(0) == m_key)
        Refresh();
}

void SectionShopGiftItem::SetInfo(storeCfgKey key) {
    m_key = key;
    Refresh();
}

bool SectionShopGiftItem::CheckShow() const {
    return GiftPacks::IsOpenToday(m_key);
}

void SectionShopGiftItem::Refresh() {
    const bool isOpen = CheckShow();
    // Also turns the cell back on when its pack is open, so a cell hidden earlier can return
    // through SetInfo.
    SetActive(isOpen);
    if (!isOpen)
        return;

    const StoreCfgBean goods(m_key);
    SetIfThere(m_TitleText, goods.DescribeString());
    // This text holds the purchases left only for packs without a time limit; RefreshTime at the
    // end replaces it for the others.
    SetIfThere(m_LifeTime, LanguageMgr::Format(purchasesLeftText, goods.GetLeftBuyTimes()));
    SetIfThere(m_showPriceText, goods.CostPriceSign() + goods.GetShowPrice());
    SetIfThere(m_suppervalue, WithLineBreaks(LanguageMgr::Format(valueText, goods.suppervalue)));
    // The filled cells are kept so that a window can add to them through RewardCells.
    rewardCells = FillCells(rewardCell, goods.Rewards, &MaterialBgItem::Show);
    m_BtnText->SetText(goods.PriceText());
    buyButton->grey = !goods.canBuy();
    if (lock)
        lock->SetActive(!GiftPacks::IsUnlocked(m_UnlockStrs));
    if (vipExpItem)
        vipExpItem->SetInfo(m_key);
    if (picture)
        ShowPicture(goods);
    RefreshTime();
}

void SectionShopGiftItem::ShowPicture(const StoreCfgBean& goods) {
    const std::string figure = FigureOf(goods);
    // Exactly one of the two is shown, so a cell reused for another pack does not keep the old
    // figure.
    picture->SetActive(figure.empty());
    hero->SetActive(!figure.empty());
    if (figure.empty())
        picture->SetPicture(goods.IconImg);
    else
        hero->SetInfo(figure);
}

void SectionShopGiftItem::RefreshTime() {
    // Without a time limit the text is left alone, which preserves the purchases left.
    if (const auto seconds = GiftPacks::SecondsLeft(m_key))
        SetIfThere(m_LifeTime, LanguageMgr::Format(timeLeftText, Common::GetTimeHHmmssFormatBySecond(*seconds)));
}

Routine SectionShopGiftItem::CountDown() {
    while (true) {
        co_await Wait::Seconds(1);
        RefreshTime();
    }
}

void SectionShopGiftItem::SetPageTips(int num) {
    // Pages count from 0: with three markers, 1 lights the second, and a number outside 0 to 2
    // lights none.
    for (int index = 0; index < std::ssize(PageTips); ++index)
        PageTips[index]->SetActive(index == num);
}

void SectionShopGiftItem::OnClick() {
    GiftPacks::Buy(m_key, m_UnlockStrs);
}

} // namespace kestrun
