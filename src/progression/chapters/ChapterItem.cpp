/*
 * Shows the selected level's chapter on its track and turns taps into a new level selection. Init
 * takes the chapter from the level id, stores in iMaxMovePage how far the player may go, and ends
 * in SetLevel, which taps on the track go through as well. SetLevel refuses a level beyond that
 * limit, and otherwise saves the choice and updates the texts. RefreshBoxes redraws the boxes from
 * the values that Init left.
 */
#include "progression/chapters/ChapterItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/events/GlobalEvent.h"
#include "levels/LevelId.h"
#include "levels/LevelTables.h"
#include "progression/LevelMgr.h"
#include "progression/chapters/ChapterLooks.h"
#include "progression/chapters/LevelTrack.h"
#include "progression/reddots/RedDotMgr.h"
#include "tables/keys/map.h"
#include "tables/keys/redDotConfig.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr int recommendedText = 1093;
constexpr int passFirstText = 1117;
constexpr int lastLevelIndex = levelsPerChapter - 1;

} // namespace

REGISTER_CLASS(ChapterItem);

void ChapterItem::Bind(Binder& layout) {
    layout.Field("txtChapter", txtChapter);
    layout.Field("txtLevel", txtLevel);
    layout.Field("txtRecommend", txtRecommend);
    layout.Field("imgMap", imgMap);
    layout.Field("levels", levels);
    // The track reports level numbers from 1, while SetLevel takes an index from 0.
    levels->levelClicked.Add(this, [this](int level) { SetLevel(level - 1); });
}

void ChapterItem::WhenCreated() {
    LanguageMgr::Instance().OnLanguageTypeChange.Add(this, &ChapterItem::OnLanguageTypeChange);
    GlobalEvent::AddEvent(redDotConfigKey::Root_Main_ChapterBox, {this, &ChapterItem::RefreshBoxes});
}

void ChapterItem::WhenDestroyed() {
    GlobalEvent::RemoveEvent(redDotConfigKey::Root_Main_ChapterBox, {this, &ChapterItem::RefreshBoxes});
}

void ChapterItem::Init(std::string levelId) {
    lk = std::move(levelId);
    chapter = Tables::level().Int(lk, levelType::chapterId);
    txtChapter->SetText(fmt::format("{}. {}", chapter, ChapterLooks::Name(chapter)));
    imgMap->SetPicture(ChapterLooks::OfMap(chapter, mapType::mapMainScene));

    const LevelMgr& progress = LevelMgr::Instance();
    // The count of passed levels is also the index of the first one not passed: with levels 1 and
    // 2 passed, index 2 is level 3, the furthest that can be chosen.
    iMaxMovePage = progress.GetChapterPassLevel(progress.GetChoseChapter());
    // A complete chapter counts 5, one past the last index, so it is held at 4.
    const int next = chapter == progress.GetSelectChapter() ? std::min(iMaxMovePage, lastLevelIndex) : 0;
    // Divides by the last index rather than the level count, so level 1 gives 0, level 3 gives 0.5
    // and level 5 fills the track.
    levels->SetProgress(static_cast<float>(next) / lastLevelIndex);
    SetLevel(next);
}

void ChapterItem::SetLevel(int levelIndex) {
    const int level = levelIndex + 1;
    // A level out of reach leaves the selection alone and only shows a tip, which names the level
    // before the tapped one.
    if (levelIndex > iMaxMovePage)
        return GameTopTip::Tips(ChapterLooks::AboutLevel(passFirstText, level - 1));
    levels->Highlight(level);
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_ChapterBox);
    LevelMgr::Instance().SetChoseLevel(levelIndex);
    txtLevel->SetText(ChapterLooks::LevelName(level));
    txtRecommend->SetText(LanguageMgr::Format(
        recommendedText, Tables::level().Text(MakeLevelId(chapter, level), levelType::recommendLv)));
}

void ChapterItem::RefreshBoxes() {
    levels->ShowBoxes(chapter, iMaxMovePage);
}

} // namespace kestrun
