/*
 * Reads and writes level passes and the main page's selection as plain values in the save. Pass
 * flags are stored under numbers and the selection as indexes, and the getters convert between the
 * two. PassLevel is the path after a win: it fills the safe box and updates its red dot for any
 * pass, then on a first pass saves the flag, reports to analytics and has SelectLevelAfter move
 * the selection.
 */
#include "progression/LevelMgr.h"

#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "levels/LevelId.h"
#include "progression/reddots/RedDotMgr.h"
#include "server/analytics/OVKProManager.h"
#include "shop/offers/SafeBox.h"
#include "shop/offers/UserOpMgr.h"
#include "tables/keys/UserOp.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

constexpr std::string_view selectedChapterKey = "L01_SelectChapter";
constexpr std::string_view selectedLevelKey = "L01_SelectLevel";

std::string PassKey(int chapter, int level) {
    return fmt::format("L01_Chapter_{}_Level_{}", chapter, level);
}

int ChapterCount() {
    return GameInit::Instance().iMaxChapter;
}

} // namespace

bool LevelMgr::IsPass(int chapter, int level) const {
    return SaveMgr::GetBool(PassKey(chapter, level));
}

// Stops at the first gap: with levels 1, 2 and 4 passed the result is 2.
int LevelMgr::GetChapterPassLevel(int chapterIndex) const {
    int passed = 0;
    while (passed < levelsPerChapter && IsPass(chapterIndex + 1, passed + 1))
        ++passed;
    return passed;
}

int LevelMgr::GetMaxPassChapter() const {
    int index = 0;
    // The loop ends at the last index even if that chapter is complete, so with ten chapters all
    // passed the result is 9, not 10.
    while (index < ChapterCount() - 1 && GetChapterPassLevel(index) == levelsPerChapter)
        ++index;
    return index;
}

int LevelMgr::GetMaxPassChapter_MaxPassLevel() const {
    return GetChapterPassLevel(GetMaxPassChapter());
}

int LevelMgr::GetSelectChapter() const {
    return std::min(GetChoseChapter() + 1, ChapterCount());
}

int LevelMgr::GetSelectLevel() const {
    const int level = GetChoseLevel() + 1;
    // A chapter index at or past the end is clamped by GetSelectChapter; capping the level as well
    // keeps the pair on a level of the last chapter.
    return GetChoseChapter() >= ChapterCount() ? std::min(level, levelsPerChapter) : level;
}

std::string LevelMgr::GetSelectedLevelId() const {
    return MakeLevelId(GetSelectChapter(), GetSelectLevel());
}

int LevelMgr::GetChoseChapter() const {
    return SaveMgr::GetInt(selectedChapterKey);
}

int LevelMgr::GetChoseLevel() const {
    return SaveMgr::GetInt(selectedLevelKey);
}

void LevelMgr::SetChoseChapter(int chapterIndex) {
    SaveMgr::SetInt(selectedChapterKey, chapterIndex);
}

void LevelMgr::SetChoseLevel(int levelIndex) {
    SaveMgr::SetInt(selectedLevelKey, levelIndex);
}

void LevelMgr::PassLevel(std::string_view type, int chapter, int level) {
    // Must be read before the flag is saved below, or no pass would ever count as the first.
    const bool isFirstPass = !IsPass(chapter, level);
    SafeBox::Fill(isFirstPass);
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_BaoXianGui);
    if (type == mainLevelMode)
        UserOpMgr::Instance().UpdateOp(level >= levelsPerChapter ? UserOpKey::GamePassLastLevel
                                                                 : UserOpKey::GamePassLevel);
    if (!isFirstPass)
        return;

    SaveMgr::SetBool(PassKey(chapter, level), true);
    OVKProManager& analytics = OVKProManager::Instance();
    analytics.SetUserProperty(OVK_User_Property::current_chapter, chapter, OVK_User_PropertySetType::Set);
    analytics.SetUserProperty(OVK_User_Property::current_level, level, OVK_User_PropertySetType::Set);
    SelectLevelAfter(type, chapter, level);
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_GuanQiaJiJin);
}

void LevelMgr::SelectLevelAfter(std::string_view type, int chapter, int level) {
    // A number is the index of its successor.
    if (type != mainLevelMode || level < levelsPerChapter) {
        SetChoseLevel(level);
    } else if (chapter < ChapterCount()) {
        // Passing level 5 of chapter 3 stores chapter index 3 and level index 0, which selects
        // level 1 of chapter 4.
        SetChoseChapter(chapter);
        SetChoseLevel(0);
    } else {
        // No chapter follows the last one, so the level just passed stays selected; its indexes
        // are its numbers less one.
        SetChoseChapter(chapter - 1);
        SetChoseLevel(level - 1);
    }
}

} // namespace kestrun
