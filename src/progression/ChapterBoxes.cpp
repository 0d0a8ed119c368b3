/*
 * Works out which first-pass box comes next, what a box holds and whether it can be paid. Passes
 * come from LevelMgr, contents from the award table, and a claim is one saved flag per level.
 * Claim ties these together: it checks the pass and the flag, pays what Rewards lists and then
 * sets the flag, after which GetCanAward moves on to another box.
 */
#include "progression/ChapterBoxes.h"

#include "engine/app/Log.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "items/RewardMgr.h"
#include "levels/LevelTables.h"
#include "progression/LevelMgr.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

constexpr int heroCardType = 4;

std::string ClaimKey(int chapter, int level) {
    return fmt::format("ChapterLevelBoxAwarded_{}_{}", chapter, level);
}

AwardState BoxOf(int chapter, int level, int state) {
    return {MakeLevelId(chapter, level), level, chapter, state};
}

} // namespace

// Returns the earliest passed level whose box is unclaimed, or else the level after the last
// passed one. With chapters 1 and 2 passed and claimed it gives chapter 3, level 1; with nothing
// passed, chapter 1, level 1.
AwardState ChapterBoxes::GetCanAward() {
    const int chapters = GameInit::Instance().iMaxChapter;
    int lastChapter = 1, lastLevel = 0;
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        for (int level = 1; level <= levelsPerChapter; ++level) {
            if (!LevelMgr::Instance().IsPass(chapter, level))
                continue;
            if (!IsClaimed(chapter, level))
                return BoxOf(chapter, level, AwardState::claimable);
            lastChapter = chapter;
            lastLevel = level;
        }
    }
    if (lastLevel == levelsPerChapter)
        return BoxOf(std::min(lastChapter + 1, chapters), 1, AwardState::waitingForPass);
    return BoxOf(lastChapter, lastLevel + 1, AwardState::waitingForPass);
}

bool ChapterBoxes::IsClaimed(int chapter, int level) {
    return SaveMgr::GetBool(ClaimKey(chapter, level));
}

std::vector<MaterialNumModel> ChapterBoxes::Rewards(int chapter, int level) {
    std::vector<MaterialNumModel> rewards;
    for (MaterialNumModel reward :
         ParseMaterialList(Tables::award().Text(MakeLevelId(chapter, level), awardType::firstAward))) {
        if (Tables::materials().Int(reward.Key, materialsType::materialType) == heroCardType) {
            Log::Error("不发英雄卡");
            continue;
        }
        std::swap(reward.Num, reward.ExNum);
        rewards.push_back(reward);
    }
    return rewards;
}

bool ChapterBoxes::Claim(int chapter, int level) {
    // A second call for the same level ends here, because the first one has set the claim flag.
    if (!LevelMgr::Instance().IsPass(chapter, level) || IsClaimed(chapter, level))
        return false;
    RewardMgr::ObtainRewards(Rewards(chapter, level), ItemPlayType::ShowWindow);
    SaveMgr::SetBool(ClaimKey(chapter, level), true);
    return true;
}

} // namespace kestrun
