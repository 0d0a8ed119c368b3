/*
 * Pages through a set of gift packs with one reused pack cell. Opening fetches the set from the
 * subclass, then SetIndex picks the page and SetInfo fills it. Redraws keep both the set and the
 * page, and the subclasses supply only the set and the wording of the discount.
 */
#include "shop/gifts/PagedGiftWindow.h"

#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "shop/gifts/SectionShopGiftItem.h"
#include "shop/goods/StoreCfgBean.h"

namespace kestrun {
namespace {

constexpr std::string_view heroValueText = "gift.heroValue";
constexpr int sectionValueText = 2355;

} // namespace

REGISTER_CLASS(HeroGiftWindow);
REGISTER_CLASS(SectionGiftWindow);

void PagedGiftWindow::Bind(Binder& layout) {
    layout.Field("LeftBtn", LeftBtn);
    layout.Field("RightBtn", RightBtn);
    layout.Field("GiftItem", GiftItem);
    layout.Field("DisableBtn", DisableBtn);
    layout.Field("buy", BuyBtn);
    layout.Field("DiscountText", DiscountText);
    layout.Click("LeftBtn", this, [this] { ChangeIndex(-1); });
    layout.Click("RightBtn", this, [this] { ChangeIndex(1); });
}

void PagedGiftWindow::OnOpenWith(const ObjectArray& objs) {
    // The set must be in place first, since SetIndex takes its bounds from it.
    keys = Offer();
    SetIndex(objs.Get<int>(0));
}

void PagedGiftWindow::SetIndex(int index) {
    const int last = static_cast<int>(keys.size()) - 1;
    // With four packs last is 3, so -1 gives 3 and 4 gives 0. Any index past the end gives 0, not
    // a remainder.
    CurIndex = index < 0 ? last : index > last ? 0 : index;
    LeftBtn->SetActive(CurIndex != 0);
    RightBtn->SetActive(CurIndex != last);
    GiftItem->SetPageTips(CurIndex);
    SetInfo(keys[CurIndex]);
}

void PagedGiftWindow::SetInfo(storeCfgKey key) {
    // Read anew on each call, so a redraw after a purchase can swap the buy button for the
    // disabled one.
    const StoreCfgBean goods(key);
    GiftItem->SetInfo(key);
    BuyBtn->SetActive(goods.canBuy());
    DisableBtn->SetActive(!goods.canBuy());
    DiscountText->SetText(DiscountLine(goods.suppervalue));
}

std::string HeroGiftWindow::DiscountLine(const std::string& percent) const {
    return LanguageMgr::Format(heroValueText, percent);
}

std::string SectionGiftWindow::DiscountLine(const std::string& percent) const {
    return LanguageMgr::Format(sectionValueText, percent);
}

} // namespace kestrun
