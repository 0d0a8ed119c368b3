#include "fight/windows/RestorationGameWindow.h"

#include "engine/scene/Binder.h"
#include "fight/FightInfo.h"
#include "fight/GameMgrResume.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"

namespace kestrun {

REGISTER_CLASS(RestorationGameWindow);

void RestorationGameWindow::Bind(Binder& layout) {
    layout.Click("continue", this, &RestorationGameWindow::OnContinueClickCB);
    layout.Click("abandon", this, &RestorationGameWindow::OnClickClose);
}

void RestorationGameWindow::OnContinueClickCB() {
    UIWindowBase::OnClickClose();
    FightInfo::Instance().strFightLevelID = SaveMgr::GetString(ResumeKey::levelId, FightInfo::LevelID());
    GameInit::Instance().ChangeScene(GameInit::strGameScene);
}

void RestorationGameWindow::OnClickClose() {
    SaveMgr::SetBool(ResumeKey::canResume, false);
    UIWindowBase::OnClickClose();
}

} // namespace kestrun
