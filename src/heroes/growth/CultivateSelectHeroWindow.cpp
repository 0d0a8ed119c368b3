/*
 * Shows the team in use above the hero list and leads a choice from either to the growth window. A
 * tap on a team seat calls onClickTeamHero, which joins the path of the selection event in
 * onChangeSelectHero. Both event subscriptions last only while the panel is enabled.
 */
#include "heroes/growth/CultivateSelectHeroWindow.h"

#include "heroes/BattleTeamMgr.h"
#include "heroes/cells/HeroItem.h"
#include "heroes/growth/UpgradePageWindow.h"
#include "heroes/teams/TeamLineup.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/DynamicInfinityListRenderer.h"

namespace kestrun {

REGISTER_CLASS(CultivateSelectHeroWindow);

void CultivateSelectHeroWindow::Bind(Binder& layout) {
    layout.Field("lineup", lineup);
    layout.Field("dlRender", dlRender);
    layout.Click("closePicker", this, [this] { SetActive(false); });
    lineup->seatClicked = {this, &CultivateSelectHeroWindow::onClickTeamHero};
}

void CultivateSelectHeroWindow::WhenEnabled() {
    GlobalEvent::AddEvent(EMUpgradeHeroChange::changeCultivateViewSelectHero,
                          {this, &CultivateSelectHeroWindow::onChangeSelectHero});
    GlobalEvent::AddEvent(EMUpdateTeam::switchBattleTeam, {this, &CultivateSelectHeroWindow::switchTeam});
}

void CultivateSelectHeroWindow::WhenDisabled() {
    GlobalEvent::RemoveEvent(EMUpgradeHeroChange::changeCultivateViewSelectHero,
                             {this, &CultivateSelectHeroWindow::onChangeSelectHero});
    GlobalEvent::RemoveEvent(EMUpdateTeam::switchBattleTeam, {this, &CultivateSelectHeroWindow::switchTeam});
}

// The list goes back to its start each time, so a new order is seen from the top.
void CultivateSelectHeroWindow::OnOpen(const HeroList& heroes) {
    dlRender->ScrollToStart();
    dlRender->SetDataProvider<HeroItem>(heroes, [](HeroItem& cell, const SharedHero& hero) {
        cell.updateHero(hero, {.isShowStar = true, .isShowUpgradeAni = true});
    });
    lineup->Show(BattleTeamMgr::Instance().getCurUseTeam());
}

// The first argument is the team's number. It is stored as well as shown, because OnOpen asks
// BattleTeamMgr for it.
void CultivateSelectHeroWindow::switchTeam(const ObjectArray& args) {
    const int team = args.Get<int>(0);
    lineup->Show(team);
    BattleTeamMgr::Instance().setCurUseTeam(team);
}

void CultivateSelectHeroWindow::onChangeSelectHero(const ObjectArray& args) {
    // The arguments pass through whole; the growth window takes the hero's id from the first.
    UIManager::OpenUIWindow<UpgradePageWindow>(args);
}

void CultivateSelectHeroWindow::onClickTeamHero(const SharedHero& hero) {
    // A seat may hand over no hero, and then nothing opens.
    if (hero)
        onChangeSelectHero({hero->id});
}

} // namespace kestrun
