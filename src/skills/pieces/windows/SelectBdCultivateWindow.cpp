/*
 * Lets the player put together the heroes to feed, starting from the choice handed in. Each
 * addHeroToUpgradeBd event toggles one id in the window's own list, then updates the experience
 * preview and the marks on the cells. Confirming dispatches the whole list and closes the window.
 */
#include "skills/pieces/windows/SelectBdCultivateWindow.h"

#include "frame/events/GlobalEvent.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/cells/HeroItem.h"
#include "heroes/growth/UpgradePageWindow.h"
#include "items/MainMaterialsPanel.h"
#include "skills/pieces/BdFeeding.h"
#include "skills/pieces/windows/BdUpgradeCells.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/DynamicInfinityListRenderer.h"

namespace kestrun {

REGISTER_CLASS(SelectBdCultivateWindow);

void SelectBdCultivateWindow::Bind(Binder& layout) {
    layout.Field("experience", experience);
    layout.Field("dlRender", dlRender);
    layout.Field("empty", empty);
    layout.Click("btnConfirm", this, &SelectBdCultivateWindow::onClickConfirm);
}

void SelectBdCultivateWindow::WhenEnabled() {
    GlobalEvent::AddEvent(EMUpgradeHeroChange::addHeroToUpgradeBd, {this, &SelectBdCultivateWindow::updateSelectIds});
}

void SelectBdCultivateWindow::WhenDisabled() {
    GlobalEvent::RemoveEvent(EMUpgradeHeroChange::addHeroToUpgradeBd,
                             {this, &SelectBdCultivateWindow::updateSelectIds});
}

void SelectBdCultivateWindow::OnOpenWith(const ObjectArray& objs) {
    using enum MainMaterialsPanel::EMMATType;
    MainMaterialsPanel::Lend(GetNode(), {Coin, Cash, JinHua});
    target = HeroDataMgr::Instance().getHeroInfo(objs.Get<std::string>(0));
    // The second argument is optional; without it the choice starts empty.
    selectedIds = objs.size() > 1 ? objs.Get<BdFeeding::HeroIds>(1) : BdFeeding::HeroIds();

    const HeroList heroes = BdFeeding::Candidates(*target);
    empty->SetActive(heroes.empty());
    dlRender->ScrollToStart();
    // The lambda reads selectedIds through the window, so a cell filled later shows the choice as
    // it is by then.
    dlRender->SetDataProvider<HeroItem>(heroes, [this](HeroItem& cell, const SharedHero& hero) {
        cell.updateHero(hero, {.isShowStar = true, .isShowMask = true});
        cell.updateUsedTips(selectedIds);
    });
    experience->Show(*target, selectedIds);
}

void SelectBdCultivateWindow::OnClose() {
    // If the growth window is still open beneath, it takes the currency bar over; otherwise the
    // bar is given back.
    if (const auto growth = UIManager::GetUI<UpgradePageWindow>(); growth && growth->IsOpen())
        growth->BorrowCurrencyBar();
    else
        MainMaterialsPanel::GiveBack();
}

void SelectBdCultivateWindow::updateSelectIds(const ObjectArray& args) {
    const auto& id = args.Get<std::string>(0);
    // The number erased tells whether the id was chosen, so a removed id is not added straight
    // back. From {a, b}, the id b leaves {a}, and c gives {a, b, c} if CanChooseMore allows it; if
    // not, the list stays unchanged.
    const bool wasChosen = std::erase(selectedIds, id) > 0;
    if (!wasChosen && BdFeeding::CanChooseMore(selectedIds, *target))
        selectedIds.push_back(id);
    experience->Show(*target, selectedIds);
    for (const Ref<HeroItem>& cell : dlRender->GetItemLists<HeroItem>())
        cell->updateIsSelected(selectedIds);
}

void SelectBdCultivateWindow::onClickConfirm() {
    GlobalEvent::DispatchEvent(EMUpgradeHeroChange::updateBdUpgradeAddHeroList, {selectedIds});
    OnClickClose();
}

} // namespace kestrun
