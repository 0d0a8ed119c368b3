/*
 * Runs the gift page by deciding which shelves show and numbering the packs on the paged ones. The
 * timed shelf is decided at each enabling, the video offer at creation and after each shopping
 * event, and the page numbers once at the start.
 */
#include "shop/gifts/GiftShopPanel.h"

#include "engine/scene/Binder.h"
#include "frame/events/GlobalEvent.h"
#include "shop/gifts/SectionShopGiftItem.h"
#include "shop/vip/VipMgr.h"
#include "ui/widgets/PageScrollView.h"

namespace kestrun {

REGISTER_CLASS(GiftShopPanel);

void GiftShopPanel::Bind(Binder& layout) {
    layout.Fields("pageView", pageViews);
    layout.Field("timedShelf", ShowPanel);
    layout.Field("VipGiftPanel", VipGiftPanel);
    // Needs ShowPanel, so it must follow the binding of that field.
    Time_Gift_items = ShowPanel->AllInChildren<SectionShopGiftItem>();
}

void GiftShopPanel::WhenCreated() {
    GlobalEvent::AddEvent(EMCommonEvent::Shopping, {this, &GiftShopPanel::RefreshNoVedioGift});
    RefreshNoVedioGift();
}

void GiftShopPanel::WhenEnabled() {
    // The cells decide anew at each visit, so their shelf must too.
    for (const Ref<SectionShopGiftItem>& cell : Time_Gift_items)
        cell->SetActive(cell->CheckShow());
    // The first cell decides for the whole shelf, and at() throws if the shelf has none.
    ShowPanel->SetActive(Time_Gift_items.at(0)->CheckShow());
}

void GiftShopPanel::WhenStarted() {
    for (const Ref<PageScrollView>& view : pageViews) {
        int pages = 0;
        // Numbering restarts in each view: three cells get 0, 1 and 2, which leaves pages at 3 for
        // InitManager.
        for (const Ref<SectionShopGiftItem>& cell : view->GetNode().AllInChildren<SectionShopGiftItem>())
            cell->SetPageTips(pages++);
        view->InitManager(pages, {}, 0, pages, true);
    }
}

void GiftShopPanel::RefreshNoVedioGift() {
    VipGiftPanel->SetActive(!VipMgr::Instance().NoVedioIsBuy());
}

} // namespace kestrun
