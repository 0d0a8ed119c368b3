/*
 * Sorts the stored roster and hands it to the hero picker. Enabling the page, closing the growth
 * window and choosing another order all lead through updateInfos, which sorts first and then opens
 * the picker.
 */
#include "heroes/growth/UpgradePage.h"

#include "engine/scene/Binder.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/HeroEvents.h"
#include "heroes/HeroOrder.h"
#include "heroes/cells/SortHeroItem.h"
#include "heroes/growth/CultivateSelectHeroWindow.h"

namespace kestrun {

REGISTER_CLASS(UpgradePage);

void UpgradePage::Bind(Binder& layout) {
    layout.Field("sortHeroItem", sortHeroItem);
    layout.Field("selectHeroWindow", selectHeroWindow);
    layout.Click("btnChangeHero", this, &UpgradePage::showChangeHero);
    sortHeroItem->clickCall = {this, &UpgradePage::updateSort};
}

void UpgradePage::WhenEnabled() {
    // The growth window sorts the same roster by quality for its own use, so this page's order has
    // to be restored when it closes.
    GlobalEvent::AddEvent(EMUpgradeHeroChange::closeUpgradeWindow, {this, &UpgradePage::updateInfos});
    sortHeroItem->initView(sortType);
    updateInfos();
}

void UpgradePage::WhenDisabled() {
    GlobalEvent::RemoveEvent(EMUpgradeHeroChange::closeUpgradeWindow, {this, &UpgradePage::updateInfos});
}

void UpgradePage::updateInfos() {
    SortHeroes(HeroDataMgr::Instance().heroInfos(), sortType);
    showChangeHero();
}

void UpgradePage::updateSort(HeroSortType type) {
    // Choosing the current order again leaves the list alone, including its scroll position, which
    // OnOpen would reset.
    if (type == sortType)
        return;
    sortType = type;
    updateInfos();
}

void UpgradePage::showChangeHero() {
    selectHeroWindow->SetActive(true);
    selectHeroWindow->OnOpen(HeroDataMgr::Instance().heroInfos());
}

} // namespace kestrun
