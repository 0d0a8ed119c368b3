/*
 * Decides whether an interrupted fight can go on, then loads it or drops it. The saved `canResume`
 * flag carries the decision: a fight that cannot be restored and a refusal both clear it, while
 * continuing leaves it set for the game scene.
 */
#include "fight/windows/RestorationGameWindow.h"

#include "engine/scene/Binder.h"
#include "fight/FightInfo.h"
#include "fight/GameMgrResume.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "heroes/BattleTeamMgr.h"
#include "levels/LevelTables.h"

namespace kestrun {

REGISTER_CLASS(RestorationGameWindow);

bool RestorationGameWindow::HasFightToOffer() {
    if (!SaveMgr::GetBool(ResumeKey::canResume))
        return false;
    // Only the success of the lookup counts, so its result is dropped. A save without a level id
    // does not count as lost, since continuing then falls back on FightInfo's level.
    const auto lookUp = [](const std::string& levelId) { Tables::level().GetByKey(levelId); };
    const bool levelIsLost = SaveMgr::HasKey(ResumeKey::levelId) && !SaveMgr::Read(ResumeKey::levelId, lookUp);
    if (!levelIsLost && !BattleTeamMgr::Instance().getCurUseTeamList().empty())
        return true;
    SaveMgr::SetBool(ResumeKey::canResume, false);
    return false;
}

void RestorationGameWindow::Bind(Binder& layout) {
    layout.Click("continue", this, &RestorationGameWindow::OnContinueClickCB);
    layout.Click("abandon", this, &RestorationGameWindow::OnClickClose);
}

void RestorationGameWindow::OnContinueClickCB() {
    // Calls the base class, because this class's own OnClickClose would clear the flag.
    UIWindowBase::OnClickClose();
    FightInfo::Instance().strFightLevelID = SaveMgr::GetString(ResumeKey::levelId, FightInfo::LevelID());
    GameInit::Instance().ChangeScene(GameInit::strGameScene);
}

void RestorationGameWindow::OnClickClose() {
    SaveMgr::SetBool(ResumeKey::canResume, false);
    UIWindowBase::OnClickClose();
}

} // namespace kestrun
