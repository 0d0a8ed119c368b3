/*
 * Offers the pass at its price, with a strip of its super rewards that the arrows move by whole
 * cells. Each time the view is enabled, it refills the strip and counts the cells that do not fit.
 * That count turns the scroll position into cells and back, and decides which arrows show.
 */
#include "shop/pass/windows/BuyPassPortView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "items/cells/MaterialBgItem.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/pass/PassPortMgr.h"
#include "shop/pay/PayMgr.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

constexpr storeCfgKey giftKey = storeCfgKey::Passport001;
constexpr int priceText = 1142;
constexpr int cellsInView = 4;
/// Of a cell; a position that was set reads back a hair short.
constexpr float tolerance = 0.01f;

} // namespace

REGISTER_CLASS(BuyPassPortView);

void BuyPassPortView::Bind(Binder& layout) {
    layout.Field("txtPrice", txtPrice);
    layout.Field("materialItem", materialItem);
    layout.Field("bar", bar);
    layout.Field("nodeBtnPre", nodeBtnPre);
    layout.Field("nodeBtnNext", nodeBtnNext);
    layout.Click("nodeBtnPre", this, [this] { Step(-1); });
    layout.Click("nodeBtnNext", this, [this] { Step(1); });
    layout.Click("buy", this, &BuyPassPortView::OnBuyClicked);
    bar->scrolled.Add(this, [this](Vec2) { ShowArrows(); });
}

void BuyPassPortView::WhenEnabled() {
    txtPrice->SetText(LanguageMgr::Format(priceText, FormatFloat(StoreCfgBean(giftKey).CostPrice())));
    const auto cells = FillCells(materialItem, PassPortMgr::Instance().getAllSuperReward(),
                                 [](MaterialBgItem& cell, const auto& sum) { cell.SetInfo(sum.first, sum.second); });
    hiddenCells = std::max(static_cast<int>(cells.size()) - cellsInView, 0);
    bar->ScrollToStart();
    ShowArrows();
}

float BuyPassPortView::CellsPassed() const {
    // With 10 cells, 6 are hidden, so position 0.5 gives 3.01. Without the tolerance, 2.999 would
    // be floored to 2 and a step forward would end at 3 again.
    return bar->NormalizedPosition().x * static_cast<float>(hiddenCells) + tolerance;
}

void BuyPassPortView::Step(int cells) {
    const int target = std::clamp(FloorToInt(CellsPassed()) + cells, 0, hiddenCells);
    bar->StopMovement();
    // Needs hiddenCells above 0. When it is 0, ShowArrows hides both arrows, as 0.01 is neither at
    // least 1 nor below 0.
    bar->SetHorizontalPosition(static_cast<float>(target) / static_cast<float>(hiddenCells));
}

void BuyPassPortView::ShowArrows() {
    nodeBtnPre->SetActive(CellsPassed() >= 1);
    nodeBtnNext->SetActive(CellsPassed() < static_cast<float>(hiddenCells));
}

void BuyPassPortView::OnBuyClicked() {
    if (!PassPortMgr::Instance().isBoughgt)
        PayMgr::Instance().BuyGoods(giftKey);
}

} // namespace kestrun
