/*
 * Shows the chosen chapter and level with the recommended strength, and lets the player change the
 * team before the fight. `OnOpen` fills in the texts and the line-up and listens for a team
 * switch; `OnClose` ends the listening. A switch reaches both the line-up on screen and
 * `BattleTeamMgr`.
 */
#include "ui/mainpage/StartGameWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/FightInfo.h"
#include "frame/LanguageMgr.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroEvents.h"
#include "heroes/teams/TeamLineup.h"
#include "levels/LevelTables.h"
#include "progression/LevelMgr.h"
#include "progression/chapters/ChapterLooks.h"
#include "tables/keys/map.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

constexpr int recommendedText = 2402;

} // namespace

REGISTER_CLASS(StartGameWindow);

void StartGameWindow::Bind(Binder& layout) {
    layout.Field("lineup", lineup);
    layout.Field("imgMap", imgMap);
    layout.Field("txtChapter", txtChapter);
    layout.Field("txtLevel", txtLevel);
    layout.Field("txtRecommon", txtRecommon);
    layout.Click("editTeam", this, &StartGameWindow::onBtnSwitch);
    layout.Click("start", this, [this] { StartBattleFrom(*this); });
    // The line-up is dereferenced here, so its field has to be bound earlier in this method.
    lineup->seatClicked = {this, &StartGameWindow::onBtnSwitch};
}

void StartGameWindow::OnOpen() {
    const LevelMgr& levels = LevelMgr::Instance();
    imgMap->SetPicture(ChapterLooks::OfMap(levels.GetSelectChapter(), mapType::mapMainScene));
    txtChapter->SetText(ChapterLooks::Name(levels.GetSelectChapter()));
    txtLevel->SetText(ChapterLooks::LevelName(levels.GetSelectLevel()));
    // This comes from the level in `FightInfo`, while the picture and names above come from the
    // selection in `LevelMgr`. Whoever opens the window must have set both to the same level.
    txtRecommon->SetText(
        LanguageMgr::Format(recommendedText, Tables::level().Text(FightInfo::LevelID(), levelType::recommendLv)));
    lineup->Show(BattleTeamMgr::Instance().getCurUseTeam());
    GlobalEvent::AddEvent(EMUpdateTeam::switchBattleTeam, {this, &StartGameWindow::switchTeam});
}

void StartGameWindow::OnClose() {
    GlobalEvent::RemoveEvent(EMUpdateTeam::switchBattleTeam, {this, &StartGameWindow::switchTeam});
}

void StartGameWindow::switchTeam(const ObjectArray& args) {
    const int team = args.Get<int>(0);
    lineup->Show(team);
    BattleTeamMgr::Instance().setCurUseTeam(team);
}

void StartGameWindow::onBtnSwitch() {
    OnClickClose();
    UIManager::OpenUIWindow("EditTeamWindow");
}

} // namespace kestrun
