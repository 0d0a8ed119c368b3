/*
 * Settles a fight as its result window opens, and pays when the player picks a button. OnOpen
 * fills `dropItems`, and both buttons pay from that list, once or three times over. The report
 * goes out through OnShow, from the opening animation or from a button, whichever comes first.
 * OnClickClose also ends the fight, so both buttons grant the reward before they call it.
 */
#include "fight/windows/GameWinWindow.h"

#include "engine/animation/Particles.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "fight/FightInfo.h"
#include "fight/FightRewards.h"
#include "fight/GameMgr.h"
#include "fight/windows/BoxItem.h"
#include "frame/LanguageMgr.h"
#include "frame/audio/AudioMgr.h"
#include "frame/common/Common.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "frame/save/SaveMgr.h"
#include "items/ItemPlayType.h"
#include "items/MaterialNumModel.h"
#include "items/RewardMgr.h"
#include "items/cells/MaterialItem.h"
#include "levels/LevelTables.h"
#include "server/analytics/OVKProManager.h"
#include "shop/offers/UserOpMgr.h"
#include "shop/videos/AdConfigBean.h"

namespace kestrun {

namespace {

/// Nothing reads it, but saves have always carried it.
constexpr std::string_view oldResumeKey = "GameMgr_ResumeGame3";
/// The names of a chapter's levels follow this text.
constexpr int levelNamesBase = 157;
constexpr int videosLeftText = 213;
constexpr int videoMultiplier = 3;

AdConfigBean TripleVideo() {
    return AdConfigBean(AdIdClass::AdPassTrible);
}

} // namespace

REGISTER_CLASS(GameWinWindow);
REGISTER_CLASS(GameFailedWindow);

void GameWinWindow::Bind(Binder& layout) {
    layout.Value("isWin", isWin);
    layout.Field("txtTime", txtTime);
    layout.Field("txtKillNum", txtKillNum);
    layout.Field("txtMapName", txtMapName);
    layout.Field("unlocks", unlocks);
    layout.Field("listBd", listBd);
    layout.Field("listMaterial", listMaterial);
    layout.Field("noRewards", noRewards);
    layout.Field("materialItem", materialItem);
    layout.Field("triple", extraBtn);
    layout.Field("txtLeftTime", txtLeftTime);
    // A layout may lack this node, so OnShow tests it before it plays the particles.
    layout.OptionalField("par", par);
    layout.Click("collect", this, &GameWinWindow::OnAwardClickCB);
    layout.Click("triple", this, &GameWinWindow::OnAdAwardClickCB);
}

void GameWinWindow::OnOpen() {
    isReported = false;
    SaveMgr::SetBool(oldResumeKey, false);
    AudioMgr::PlaySFX2D(isWin ? AudioKey::GameWin : AudioKey::GameFailded);
    ShowSummary();
    // ShowRewards and both buttons read this list, so it has to be filled before they run.
    dropItems = SettleFightRewards(isWin);
    OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::GuanKaChengGongShiBai);
    ShowRewards();

    const auto level = Tables::level().GetByKey(FightInfo::LevelID());
    const std::string& mode = level.Text(levelType::levelType);
    const int chapter = level.Int(levelType::chapterId), difficulty = level.Int(levelType::difficultyId);
    PlayerInfoMgr& profile = PlayerInfoMgr::Instance();
    // A level that was passed before shows no unlocks. The question must be asked before passLevel
    // below, or a first win would look like a repeat and hide them.
    ShowUnlocks(profile.checkIsLevelPassed(mode, chapter, difficulty) ? DropedItemManager::Items()
                                                                      : DropedItemManager::Instance().getUnlockItem());
    if (isWin)
        profile.passLevel(mode, chapter, difficulty);
}

void GameWinWindow::ShowSummary() {
    const auto level = Tables::level().GetByKey(FightInfo::LevelID());
    const GameMgrResume& counters = GameMgr::Instance().mgrResume;
    // The difficulty picks the second name by offset: difficulty 2 reads text 157 + 2 = 159.
    txtMapName->SetText(
        LanguageMgr::Format("result.level", LanguageMgr::GetValue(level.Text(levelType::lvName)),
                            LanguageMgr::GetValue(levelNamesBase + level.Int(levelType::difficultyId))));
    // The cast drops the fraction, so 83.9 seconds count as 83.
    txtTime->SetText(Common::GetTimeHHmmssFormatBySecond(static_cast<int>(counters.fPlayTime)));
    txtKillNum->SetText(std::to_string(counters.iKillCount));
}

void GameWinWindow::ShowRewards() {
    FillCells(listMaterial, materialItem, dropItems, [](MaterialItem& cell, const auto& reward) {
        cell.updateItem(reward.first, std::to_string(reward.second), ItemType::marerial);
    });
    noRewards->SetActive(dropItems.empty());

    const AdConfigBean video = TripleVideo();
    // With no videos left the button stays in sight but takes no taps.
    extraBtn->SetInteractable(!video.IsUsedUp());
    txtLeftTime->SetActive(video.IsLimit());
    // With 2 of 5 videos left this reads 2/5. The line above hides it for a slot without a limit.
    txtLeftTime->SetText(LanguageMgr::Format(videosLeftText, fmt::format("{}/{}", video.GetLeftTime(), video.dayMax)));
}

void GameWinWindow::ShowUnlocks(const DropedItemManager::Items& unlockItems) {
    unlocks->SetActive(!unlockItems.empty());
    FillCells(listBd, materialItem, unlockItems, [](MaterialItem& cell, const auto& item) {
        cell.updateItem(item.first, std::to_string(item.second), BoxItem::KindOf(item.first));
    });
}

void GameWinWindow::OnShow() {
    // The exchange sets the flag and returns its old value, so the first call passes and later
    // ones of the same opening stop here.
    if (std::exchange(isReported, true))
        return;
    if (par)
        Particles::PlayAll(*par);
    ReportFightResult(isWin);
}

void GameWinWindow::OnAwardClickCB() {
    // A quick tap comes before the opening animation has ended.
    OnShow();
    // The key records whether the video was still on offer when the player took the single reward.
    UserOpMgr::Instance().UpdateOp(TripleVideo().IsUsedUp() ? UserOpKey::GameWin01 : UserOpKey::GameWin02);
    getReward(1);
    OnClickClose();
}

void GameWinWindow::OnAdAwardClickCB() {
    // Asked again at the tap, since the button's state dates from the opening.
    if (TripleVideo().IsUsedUp())
        return;
    OnShow();
    // The callback runs later and uses this window, which is still in the same opening then,
    // because WatchVideo drops the reward of a closed one. The video is counted here, so one that
    // is broken off uses up nothing.
    WatchVideo(TripleVideo().Key(), [this] {
        TripleVideo().AddTimes(1);
        getReward(videoMultiplier);
        OnClickClose();
    });
}

// With `times` at 3, a drop of 4 pays 12. The list is not emptied, so a second call would pay
// again; both callers close the window straight after.
void GameWinWindow::getReward(int times) {
    for (const auto& [id, amount] : dropItems)
        RewardMgr::ObtainReward(MaterialNumModel(id, times * amount), ItemPlayType::Default);
}

// Both buttons end here, on a win and on a loss, and the window is closed before the fight is
// ended.
void GameWinWindow::OnClickClose() {
    UIWindowBase::OnClickClose();
    GameMgr::Instance().EndFight();
}

} // namespace kestrun
