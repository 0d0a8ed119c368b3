/*
 * Switches between the offer of the pass and the packs of pass points, with a title to match, by
 * whether the pass is bought. It decides on opening and again on updateBuyView, so the window can
 * change over while it is open.
 */
#include "shop/pass/windows/BuyPassPortWindow.h"

#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/events/GlobalEvent.h"
#include "shop/pass/PassPortMgr.h"

namespace kestrun {
namespace {

constexpr int passTitle = 2013;
constexpr int levelsTitle = 2019;

} // namespace

REGISTER_CLASS(BuyPassPortWindow);

void BuyPassPortWindow::Bind(Binder& layout) {
    layout.Field("buyView", buyView);
    layout.Field("buyLevelView", buyLevelView);
    layout.Field("title", txtTitle);
}

void BuyPassPortWindow::WhenCreated() {
    GlobalEvent::AddEvent(EMPassPort::updateBuyView, {this, &BuyPassPortWindow::ShowView});
}

void BuyPassPortWindow::ShowView() {
    const bool isBought = PassPortMgr::Instance().isBoughgt;
    buyView->SetActive(!isBought);
    buyLevelView->SetActive(isBought);
    txtTitle->SetText(LanguageMgr::GetValue(isBought ? levelsTitle : passTitle));
}

} // namespace kestrun
