/*
 * Ties the seats, the roster list, the sort button and the team tabs together around one team
 * index. Tabs and roster cells don't call the window; they send team events, which it hears only
 * while enabled. Each handler changes BattleTeamMgr first and then redraws from it, so what is
 * shown comes from the stored team. Opening, switching teams and choosing another order rebuild
 * the list; adding or removing a hero only refreshes the marks and seats.
 */
#include "heroes/teams/EditTeamWindow.h"

#include "frame/LanguageMgr.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/HeroOrder.h"
#include "heroes/cells/SortHeroItem.h"
#include "heroes/teams/TeamHeroSelectItem.h"
#include "heroes/teams/TeamLineup.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/CommonTipsWindow.h"
#include "ui/tips/GameTopTip.h"
#include "ui/widgets/DynamicInfinityListRenderer.h"

namespace kestrun {

REGISTER_CLASS(EditTeamWindow);

namespace {

constexpr int teamRulesText = 1094;

} // namespace

void EditTeamWindow::Bind(Binder& layout) {
    layout.Field("lineup", lineup);
    layout.Field("dlRender", dlRender);
    layout.Field("sortHeroItem", sortHeroItem);
    layout.Click("start", this, [this] { StartBattleFrom(*this); });
    layout.Click("back", this, &EditTeamWindow::onBtnBack);
    layout.Click("tips", this, &EditTeamWindow::onBtnTips);
    // These reach into the child components, so they must come after the Field calls that fill the
    // references.
    lineup->seatClicked = {this, &EditTeamWindow::removeHero};
    sortHeroItem->clickCall = {this, &EditTeamWindow::updateSort};
}

void EditTeamWindow::WhenEnabled() {
    GlobalEvent::AddEvent(EMUpdateTeam::removeFromBattleTeam, {this, &EditTeamWindow::removeFromTeam});
    GlobalEvent::AddEvent(EMUpdateTeam::addToBattleTeam, {this, &EditTeamWindow::addToTeam});
    GlobalEvent::AddEvent(EMUpdateTeam::switchBattleTeam, {this, &EditTeamWindow::switchTeam});
}

void EditTeamWindow::WhenDisabled() {
    // The pairs must match those in WhenEnabled; one left behind would let a disabled window go on
    // changing teams.
    GlobalEvent::RemoveEvent(EMUpdateTeam::removeFromBattleTeam, {this, &EditTeamWindow::removeFromTeam});
    GlobalEvent::RemoveEvent(EMUpdateTeam::addToBattleTeam, {this, &EditTeamWindow::addToTeam});
    GlobalEvent::RemoveEvent(EMUpdateTeam::switchBattleTeam, {this, &EditTeamWindow::switchTeam});
}

void EditTeamWindow::OnOpen() {
    // The index comes first, since both the seats and the list are drawn for it.
    curTeamIndex = BattleTeamMgr::Instance().getCurUseTeam();
    sortHeroItem->initView(sortType);
    lineup->Show(curTeamIndex);
    renderHero();
}

// Rebuilds the list for the current team and order, and goes back to its top because the members
// have moved there.
void EditTeamWindow::renderHero() {
    HeroList& roster = HeroDataMgr::Instance().heroInfos();
    SortHeroes(roster, sortType,
               [this](const SharedHero& hero) { return BattleTeamMgr::Instance().isInTeam(hero->id, curTeamIndex); });
    dlRender->ScrollToStart();
    dlRender->SetDataProvider<TeamHeroSelectItem>(roster, [this](TeamHeroSelectItem& cell, const SharedHero& hero) {
        // The order matters: the marks are worked out from the hero and from the kind of list, so
        // both have to be set before updateIsSelected.
        cell.updateHero(hero, false);
        cell.updateType(EMUpdateTeam::addToBattleTeam);
        cell.updateIsSelected(BattleTeamMgr::Instance().getTeamList(curTeamIndex));
    });
}

// Keeps the scroll position as well, so the hero just tapped stays under the finger. It moves to
// the front only at the next renderHero.
void EditTeamWindow::updateIsSelected() {
    const std::vector<TeamHeroInfo> seats = BattleTeamMgr::Instance().getTeamList(curTeamIndex);
    for (const Ref<TeamHeroSelectItem>& cell : dlRender->GetItemLists<TeamHeroSelectItem>())
        cell->updateIsSelected(seats);
    lineup->Show(curTeamIndex);
}

void EditTeamWindow::updateSort(HeroSortType type) {
    // Stores the new order and compares the old one in a single step. Choosing quality while
    // quality is in force changes nothing and keeps the list where it is.
    if (std::exchange(sortType, type) != type)
        renderHero();
}

void EditTeamWindow::switchTeam(const ObjectArray& args) {
    // The sort, the ticks and the seats all read this index, so it has to change before they are
    // redrawn.
    curTeamIndex = args.Get<int>(0);
    renderHero();
    lineup->Show(curTeamIndex);
    BattleTeamMgr::Instance().setCurUseTeam(curTeamIndex);
}

void EditTeamWindow::addToTeam(const ObjectArray& args) {
    BattleTeamMgr& teams = BattleTeamMgr::Instance();
    const auto& id = args.Get<std::string>(0);
    // The free seat is looked for first, so a full team is reported as full even if it also holds
    // a hero of the same kind. Either refusal leaves the team and the display untouched.
    const int seat = teams.getEmptySit(curTeamIndex);
    if (seat == BattleTeamMgr::noSeat)
        return GameTopTip::Tips(LanguageMgr::GetNamed("team.isFull"));
    if (teams.haveSameHero(curTeamIndex, id))
        return GameTopTip::Tips(LanguageMgr::GetNamed("team.sameHero"));
    teams.addHeroInTeam(curTeamIndex, id, seat);
    updateIsSelected();
}

void EditTeamWindow::removeFromTeam(const ObjectArray& args) {
    BattleTeamMgr::Instance().removeHeroInTeam(curTeamIndex, args.Get<std::string>(0));
    updateIsSelected();
}

void EditTeamWindow::removeHero(const SharedHero& hero) {
    // A tap on an empty seat brings null and does nothing. A taken seat goes the same way as the
    // event from the list, so both end in the same redraw.
    if (hero)
        removeFromTeam({hero->id});
}

void EditTeamWindow::onBtnBack() {
    OnClickClose();
    UIManager::OpenUIWindow("StartGameWindow");
}

void EditTeamWindow::onBtnTips() {
    UIManager::OpenUIWindow<CommonTipsWindow>(
        {WithLineBreaks(LanguageMgr::GetValue(teamRulesText)), false, false, true});
}

} // namespace kestrun
