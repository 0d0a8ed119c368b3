/*
 * Adds a borrowed currency bar to the hero choice, which OnClose gives back, and passes the
 * confirmed record to OkClick only after OnClickClose has returned.
 */
#include "heroes/recruit/windows/HeroChoooseWindow.h"

#include "items/MainMaterialsPanel.h"

namespace kestrun {

REGISTER_CLASS(HeroChoooseWindow);

void HeroChoooseWindow::Bind(Binder& layout) {
    HeroChoiceWindow::Bind(layout);
    layout.Field("currencyBar", currencyBar);
}

void HeroChoooseWindow::OnOpen() {
    using enum MainMaterialsPanel::EMMATType;
    MainMaterialsPanel::Lend(currencyBar, {Coin, Cash, Life, JinHua});
}

void HeroChoooseWindow::OnClose() {
    MainMaterialsPanel::GiveBack();
}

void HeroChoooseWindow::OnChosen(const SharedHero& hero) {
    OnClickClose();
    OkClick(*hero);
}

} // namespace kestrun
