/*
 * Edits a working copy of the patrol team and previews its income and bonuses before anything is
 * saved. Taps on the hero list and on the seats come in as global events that change
 * `tempHeroIds`, and a change that takes effect redraws the list marks, the seats, the income and
 * the bonuses from it. The seats have to be drawn before a hero can be added, because drawing them
 * counts the unlocked ones, which is the limit for additions. The joined ids reach `PatrolMgr`
 * only through the save button.
 */
#include "progression/patrol/windows/CruisingWindow.h"

#include "engine/ui/FillCells.h"
#include "frame/LanguageMgr.h"
#include "frame/common/GameCommon.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/ExchangeSort.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/teams/TeamHeroSelectItem.h"
#include "items/MainMaterialsPanel.h"
#include "items/cells/AmountItems.h"
#include "progression/patrol/windows/PatrolCells.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/TeamCfg.h"
#include "tables/keys/commonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/CommonTipsWindow.h"
#include "ui/widgets/DynamicInfinityListRenderer.h"

namespace kestrun {
namespace {

constexpr int emptyTeamText = 954;

/// The unlock condition of each seat on show.
std::vector<std::string> SeatConditions() {
    using enum TeamCfgType;
    std::vector<std::string> conditions;
    for (const TeamCfgType seat : {sat1, sat2, sat3, sat4, sat5})
        conditions.push_back(Tables::TeamCfg().Text(TeamCfgKey::sys2, seat));
    // The second number of the setting limits the seats, so it needs at least two parts: "5,3"
    // keeps the first three conditions.
    const int teamMax = ParseInt(Split(Tables::commonCfg().Text(commonCfgKey::A1, commonCfgType::teamMax), ',').at(1));
    // The minimum keeps a larger limit from adding blank conditions at the end.
    conditions.resize(std::min<std::size_t>(conditions.size(), teamMax));
    return conditions;
}

} // namespace

REGISTER_CLASS(CruisingWindow);

void CruisingWindow::Bind(Binder& layout) {
    layout.Field("seat", teamHeroItem);
    layout.Field("resourceItem", resourceItem);
    layout.Field("skillDescItem", skillDescItem);
    layout.Field("noIncome", noIncome);
    layout.Field("noBonuses", noBonuses);
    layout.Field("dlRender", dlRender);
    layout.Click("save", this, &CruisingWindow::onSaveClick);
}

void CruisingWindow::OnOpen() {
    GlobalEvent::AddEvent(EMUpdateTeam::addToPatrolTeam, {this, &CruisingWindow::AddHero});
    GlobalEvent::AddEvent(EMUpdateTeam::removeFromPatrolTeam, {this, &CruisingWindow::RemoveHero});
    tempHeroIds = Split(PatrolMgr::Instance().patrolHeroIds, ',');
    // A hero lost with a damaged roster would hold its seat unseen.
    std::erase_if(tempHeroIds, [](const auto& id) { return id.empty() || !HeroDataMgr::Instance().getHeroInfo(id); });
    // Both calls read `tempHeroIds`, so it has to be filled and cleaned first.
    ListHeroes();
    updateTeamList();
}

void CruisingWindow::OnClose() {
    GlobalEvent::RemoveEvent(EMUpdateTeam::addToPatrolTeam, {this, &CruisingWindow::AddHero});
    GlobalEvent::RemoveEvent(EMUpdateTeam::removeFromPatrolTeam, {this, &CruisingWindow::RemoveHero});
    MainMaterialsPanel::GiveBack();
}

void CruisingWindow::ListHeroes() {
    HeroList& heroes = HeroDataMgr::Instance().heroInfos();
    // This sorts the manager's own list in place, not a copy, so other readers of `heroInfos` see
    // the new order too.
    ExchangeSort(heroes, GameCommon::compareQuality);
    // The callback reads `tempHeroIds` through `this` whenever it runs, so refreshing the list is
    // enough to renew the selection marks.
    dlRender->SetDataProvider<TeamHeroSelectItem>(heroes, [this](TeamHeroSelectItem& cell, const SharedHero& hero) {
        cell.updateType(EMUpdateTeam::addToPatrolTeam);
        cell.updateHero(hero, true);
        cell.updateIsSelected(tempHeroIds);
    });
}

void CruisingWindow::AddHero(const ObjectArray& args) {
    const auto& id = args.Get<std::string>(0);
    // A full team ignores further heroes: with three unlocked seats and three heroes, a fourth is
    // dropped until one is removed. An id already in the team is ignored as well.
    if (tempHeroIds.size() >= curTeamNum || std::ranges::count(tempHeroIds, id))
        return;
    tempHeroIds.push_back(id);
    ShowChangedTeam();
}

void CruisingWindow::RemoveHero(const ObjectArray& args) {
    // `std::erase` returns how many ids it removed, so an id outside the team redraws nothing.
    if (std::erase(tempHeroIds, args.Get<std::string>(0)))
        ShowChangedTeam();
}

void CruisingWindow::ShowChangedTeam() {
    dlRender->RefreshDataProvider();
    updateTeamList();
}

void CruisingWindow::updateTeamList() {
    // While the seats are filled this is also the index of the next hero to place, so a locked
    // seat uses none up. With two heroes and seats that are open, locked and open, the heroes land
    // in the first and third seats and the count ends at 2.
    curTeamNum = 0;
    FillCells(teamHeroItem, SeatConditions(), [this](PatrolTeamItem& seat, const std::string& condition) {
        const bool unlocked = BdUnlockMgr::Instance().canUnlock(condition);
        const bool taken = unlocked && curTeamNum < tempHeroIds.size();
        seat.updatePatrolTeamHero(taken ? tempHeroIds[curTeamNum] : "", unlocked, condition);
        if (unlocked)
            ++curTeamNum;
    });
    updateResources();
    updateSkillDesc();
}

void CruisingWindow::updateResources() {
    const PatrolAmounts speeds = PatrolMgr::Instance().getPatrolResourcesSpeed(Team());
    ShowPatrolIncome(resourceItem, speeds);
    noIncome->SetActive(speeds.empty());
}

void CruisingWindow::updateSkillDesc() {
    std::vector<panelEftBean> bonuses = PatrolMgr::getPatrolLifeSkill(Team());
    // A force can bring a fixed bonus, a rate or both. Each that is not zero gets its own line
    // after those of the life skills.
    for (const auto& [skill, bonus] : PatrolMgr::getForceSkill(Team())) {
        const std::string id = std::to_string(static_cast<int>(skill));
        if (bonus.addFixedNum != 0)
            bonuses.emplace_back(panelEftBean::fixedType, id, static_cast<float>(bonus.addFixedNum));
        if (bonus.addRateNum != 0)
            bonuses.emplace_back(panelEftBean::rateType, id, bonus.addRateNum);
    }
    FillCells(skillDescItem, bonuses, &PatrolSkillDescItem::updateItem);
    noBonuses->SetActive(bonuses.empty());
}

void CruisingWindow::onSaveClick() {
    // An empty team is refused with a tip. The window stays open and the patrol keeps the heroes
    // it has.
    if (tempHeroIds.empty()) {
        UIManager::OpenUIWindow<CommonTipsWindow>({LanguageMgr::GetValue(emptyTeamText), true, false, false})
            ->setConfig({});
        return;
    }
    PatrolMgr::Instance().updatePatrolHeroIds(Team());
    OnClickClose();
}

std::string CruisingWindow::Team() const {
    return Join(tempHeroIds, ",");
}

} // namespace kestrun
