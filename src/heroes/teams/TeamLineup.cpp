/*
 * Draws one battle team and starts the fight with the team in use. Show reads the managers afresh,
 * filling first the seats and the total and then the tabs, and it stores neither the team number
 * nor the members, so the owner must call it again after any change. Taps on seats leave through
 * seatClicked. StartBattleFrom stands apart from the component: it works on the team in use, which
 * need not be the one shown.
 */
#include "heroes/teams/TeamLineup.h"

#include "engine/app/Log.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "fight/FightInfo.h"
#include "fight/GameMgrResume.h"
#include "frame/LanguageMgr.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/CombatPower.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/teams/TeamBtn.h"
#include "heroes/teams/TeamHeroItem.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/teamLock.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/tips/GameTopTip.h"

#include <array>

namespace kestrun {

REGISTER_CLASS(TeamLineup);

namespace {

constexpr int totalPowerText = 2403;

} // namespace

void TeamLineup::Bind(Binder& layout) {
    layout.Field("teamItem", teamItem);
    layout.Field("btnItem", btnItem);
    layout.Field("txtTotal", txtTotal);
}

void TeamLineup::Show(int team) {
    renderTeamHero(team);
    renderTemBtn(team);
}

void TeamLineup::renderTeamHero(int team) {
    // A damaged save may hold two heroes on a seat, or one beyond the last: a seat shows its first, and only the
    // five seats count.
    const std::vector<TeamHeroInfo> members = BattleTeamMgr::Instance().getTeamList(team);
    // A seat without a member keeps a null hero, and that null goes to the power sum as well as to
    // the cell.
    std::array<SharedHero, BattleTeamMgr::seatCount> seated;
    int total = 0;
    for (int seat = 0; seat < BattleTeamMgr::seatCount; ++seat) {
        const auto member = std::ranges::find(members, seat, &TeamHeroInfo::index);
        if (member != members.end())
            seated[seat] = HeroDataMgr::Instance().getHeroInfo(member->id);
        total += CombatPowerCalc::CalcHeroCombatPower(seated[seat], seat == BattleTeamMgr::captainSeat);
    }
    FillCells(teamItem, seated, [this](TeamHeroItem& cell, const SharedHero& hero, int seat) {
        const std::string& condition = BattleTeamMgr::SeatCondition(seat);
        // seatClicked is read at the tap and not here, so the owner may set it after Show.
        cell.clickCall = {this, [this](SharedHero tapped) { seatClicked(std::move(tapped)); }};
        cell.updateHero(hero, seat, BdUnlockMgr::Instance().canUnlock(condition), condition);
    });
    txtTotal->SetText(LanguageMgr::Format(totalPowerText, total));
}

void TeamLineup::renderTemBtn(int team) {
    const auto locks = Tables::teamLock().GetByKey(teamLockKey::teamCombat);
    // Teams count from 0 but their lock columns from 1: tab 0 reads the condition "team1", tab 1
    // reads "team2".
    FillCells(btnItem, std::views::iota(0, locks.Int(teamLockType::maxTeam)), [&](TeamBtn& tab, int number) {
        const std::string& condition = locks.Text(ParseKey<teamLockType>(fmt::format("team{}", number + 1)));
        tab.updateBtn(number, number == team, BdUnlockMgr::Instance().canUnlock(condition), condition);
    });
}

void StartBattleFrom(UIWindowBase& window) {
    const BattleTeamMgr& teams = BattleTeamMgr::Instance();
    // An empty team also has no captain, so this test comes first to give it its own message.
    if (teams.getCurUseTeamList().empty())
        return GameTopTip::Tips(LanguageMgr::GetNamed("team.isEmpty"));
    if (teams.isCapEmpty(teams.getCurUseTeam()))
        return GameTopTip::Tips(LanguageMgr::GetNamed("team.noCaptain"));
    window.OnClickClose();
    Log::Info("开始关卡: {}", FightInfo::LevelID());
    // Cleared before the scene changes, so that the game scene finds no earlier fight to resume.
    SaveMgr::SetBool(ResumeKey::canResume, false);
    GameInit::Instance().ChangeScene(GameInit::strGameScene);
}

} // namespace kestrun
