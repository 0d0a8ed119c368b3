/*
 * Lists the roster's heroes for disbanding and, on a click, asks for confirmation unless the hero
 * is refused as busy; the callback given to Ask hides the card.
 */
#include "heroes/hub/DisbandFuntionPanel.h"

#include "heroes/HeroDataMgr.h"
#include "heroes/cells/HeroInfoItem.h"
#include "heroes/hub/DisbandHeroConfirmWindow.h"

namespace kestrun {

REGISTER_CLASS(DisbandFuntionPanel);

HeroList DisbandFuntionPanel::Heroes() const {
    const HeroDataMgr& roster = HeroDataMgr::Instance();
    return roster.getHeroList(roster.getCurHeroID());
}

void DisbandFuntionPanel::OnClickItem(HeroInfoItem& card) {
    if (!RefuseIfBusy(*card.Data()))
        DisbandHeroConfirmWindow::Ask(card.Data(), {card, [this, &card] { HideCard(card); }});
}

} // namespace kestrun
