/*
 * Lets the player pick the current hero or disband another from the roster. A tap opens the
 * details window and gives it two callbacks, which lead back to `Select` and `Disband`; after a
 * change, both refresh the roster and close the details.
 */
#include "heroes/hub/SelectFuntionPanel.h"

#include "frame/LanguageMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/cells/HeroInfoItem.h"
#include "heroes/hub/DisbandHeroConfirmWindow.h"
#include "heroes/hub/HeroOpWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {

REGISTER_CLASS(SelectFuntionPanel);

// Replaces the base's mask, so a hero in use is not masked here.
void SelectFuntionPanel::Mark(HeroInfoItem& card) const {
    card.SetSelect(card.Data()->id == HeroDataMgr::Instance().getCurHeroID());
}

void SelectFuntionPanel::OnClickItem(HeroInfoItem& card) {
    // The callbacks keep their own share of the hero, because a refresh may give this card another
    // one.
    const SharedHero hero = card.Data();
    const auto details = UIManager::OpenUIWindow<HeroOpWindow>();
    details->SetInfo(hero);
    details->SetActions({this, [this, hero](HeroOpWindow& window) { Select(*hero, window); }},
                        {this, [this, hero](HeroOpWindow& window) { Disband(hero, window); }});
}

void SelectFuntionPanel::Select(const HeroInfo& hero, HeroOpWindow& details) {
    HeroDataMgr::Instance().setCurHeroID(hero.id);
    RefreshItem();
    details.OnClickClose();
}

void SelectFuntionPanel::Disband(const SharedHero& hero, HeroOpWindow& details) {
    // Tested before the busy check, so a current hero that is also in use gets this message.
    if (hero->id == HeroDataMgr::Instance().getCurHeroID())
        return GameTopTip::Tips(LanguageMgr::GetNamed("hub.heroIsCurrent"));
    if (RefuseIfBusy(*hero))
        return;
    // The details stay open if the player cancels, since this callback runs only after the
    // removal.
    DisbandHeroConfirmWindow::Ask(hero, {details, [this, &details] {
                                             RefreshItem();
                                             details.OnClickClose();
                                         }});
}

} // namespace kestrun
