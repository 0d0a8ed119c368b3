/*
 * Fills the pause window from the settings and the leader's skills, and turns giving up into a
 * loss. The cells write changes to SettingMgr as they are tapped; OnClose then saves them together
 * and passes the joystick setting to a running fight.
 */
#include "fight/windows/PauseWindow.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/windows/GameWinWindow.h"
#include "fight/windows/PauseItem.h"
#include "frame/LanguageMgr.h"
#include "frame/SettingMgr.h"
#include "skills/SkillTable.h"
#include "skills/runners/SkillAble.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/CommonTipsWindow.h"

namespace kestrun {

namespace {

constexpr int giveUpQuestionText = 285;

} // namespace

REGISTER_CLASS(PauseBdItem);
REGISTER_CLASS(PauseWindow);

void PauseWindow::Bind(Binder& layout) {
    layout.Fields("setting", pauseItems);
    layout.Field("skill", pauseBdItem);
    layout.Click("continue", this, &PauseWindow::OnClickClose);
    layout.Click("giveUp", this, &PauseWindow::onBtnGiveUpClick);
}

void PauseWindow::OnOpen() {
    // A cell's position is its Type, so the layout must list the cells in the order of that enum:
    // 0 is Music, 4 is Vibration.
    for (std::size_t i = 0; i < pauseItems.size(); ++i)
        pauseItems[i]->updateItem(static_cast<PauseItem::Type>(i));
    updateUnlockWeapon();
}

void PauseWindow::updateUnlockWeapon() {
    const auto& owned = GameMgr::Instance().actorPlayer->skillAble->dicHasSkill;
    std::vector<std::string> ids = owned.Keys();
    // Weapons come first, and the stable partition keeps the order inside both groups.
    std::ranges::stable_partition(ids, [](const auto& id) { return SkillTable::Instance().dicSkillIDIn.Contains(id); });
    FillCells(pauseBdItem, ids, [&](PauseBdItem& cell, const std::string& id) { cell.updateItem(id, owned.At(id)); });
}

void PauseWindow::onBtnGiveUpClick() {
    // The second answer closes the pause window too, so it leads back to the fight.
    UIManager::OpenUIWindow<CommonTipsWindow>({LanguageMgr::GetValue(giveUpQuestionText), true, true, false})
        ->setConfig({this, &PauseWindow::giveUp}, {this, &PauseWindow::OnClickClose});
}

void PauseWindow::giveUp() {
    // A fight already won must not open the loss.
    if (GameMgr::Instance().bGameWin)
        return;
    OnClickClose();
    UIManager::OpenUIWindow<GameFailedWindow>();
}

void PauseWindow::OnClose() {
    SettingMgr::Instance().save();
    if (GameMgr::bGameRunning())
        GameMgr::Instance().ApplyJoystickSetting();
}

} // namespace kestrun
