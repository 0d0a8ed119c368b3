/*
 * Shows the chapter of the box that comes next and pays that box on a tap. OnOpen asks
 * ChapterBoxes for it, keeps it in awardState and draws the track, the button and the rewards from
 * it. A tap on another level only runs InitAward, which previews that level's box while
 * awardState, and so what the button pays, stays the same. After a successful claim OnOpen runs
 * again to move on.
 */
#include "progression/chapters/ChapterBoxWindow.h"

#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "items/MaterialNumModel.h"
#include "items/cells/MaterialItem.h"
#include "levels/LevelId.h"
#include "progression/LevelMgr.h"
#include "progression/chapters/ChapterLooks.h"
#include "progression/chapters/LevelTrack.h"
#include "progression/reddots/RedDotMgr.h"
#include "tables/keys/map.h"
#include "tables/keys/materials.h"
#include "tables/keys/redDotConfig.h"

namespace kestrun {
namespace {

constexpr int rewardTitleText = 1114;

/// 0 if none is passed.
int HighestPassedLevel(int chapter) {
    // Counts down from the top, so unlike LevelMgr::GetChapterPassLevel it looks past gaps: with
    // levels 1 and 3 passed it gives 3.
    int level = levelsPerChapter;
    while (level > 0 && !LevelMgr::Instance().IsPass(chapter, level))
        --level;
    return level;
}

void ShowReward(MaterialItem& cell, const MaterialNumModel& reward) {
    cell.updateItem(std::string(NameOf(reward.Key)), std::to_string(reward.TotalNum()));
}

} // namespace

REGISTER_CLASS(ChapterBoxWindow);

void ChapterBoxWindow::Bind(Binder& layout) {
    layout.Field("imgMap", imgMap);
    layout.Field("txtChapter", txtChapter);
    layout.Field("txtLevelAward", txtLevelAward);
    layout.Field("levels", levels);
    layout.Field("objBTEnable", objBTEnable);
    layout.Field("objBTDisable", objBTDisable);
    layout.Field("objItemPrefab", objItemPrefab);
    layout.Field("scrollRect", scrollRect);
    layout.Click("objBTEnable", this, &ChapterBoxWindow::OnAwardClickCB);
    // Has to follow the Field call for the track, since the reference is used here at once.
    levels->levelClicked.Add(this, &ChapterBoxWindow::InitAward);
}

void ChapterBoxWindow::OnOpen() {
    awardState = ChapterBoxes::GetCanAward();
    txtChapter->SetText(ChapterLooks::Name(awardState.chapter));
    imgMap->SetPicture(ChapterLooks::OfMap(awardState.chapter, mapType::mapMainScene));
    const int passed = HighestPassedLevel(awardState.chapter);
    // The cast keeps the division from truncating: 2 passed levels of 5 give 0.4, not 0.
    levels->SetProgress(static_cast<float>(passed) / levelsPerChapter);
    levels->ShowBoxes(awardState.chapter, passed);

    const bool claimable = awardState.state == AwardState::claimable;
    objBTEnable->SetActive(claimable);
    objBTDisable->SetActive(!claimable);
    InitAward(awardState.level);
}

void ChapterBoxWindow::OnClose() {
    // ChapterItem listens for an event under this same key to redraw its own boxes.
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_ChapterBox);
}

void ChapterBoxWindow::OnAwardClickCB() {
    // Drawing everything again picks up the next box, which may lie in another chapter. A refused
    // claim leaves the window as it is.
    if (ChapterBoxes::Claim(awardState.chapter, awardState.level))
        OnOpen();
}

void ChapterBoxWindow::InitAward(int level) {
    txtLevelAward->SetText(ChapterLooks::AboutLevel(rewardTitleText, level));
    FillCells(objItemPrefab, ChapterBoxes::Rewards(awardState.chapter, level), ShowReward);
    scrollRect->ScrollToStart();
    levels->Highlight(level);
}

} // namespace kestrun
