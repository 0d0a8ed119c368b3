/*
 * Checks what passing levels sets in motion: progress and selection in LevelMgr, the gems in the
 * safe box, the chapter boxes and the features that open. These are shared, so the steps within a
 * test build on one another and their order matters. Progress and Selection fold two getters into
 * a pair, so that one comparison covers both.
 */
#include "progression/LevelMgr.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"
#include "items/MaterialsMgr.h"
#include "progression/ChapterBoxes.h"
#include "progression/ProgressionTest.h"
#include "progression/SystemIdBean.h"
#include "shop/offers/SafeBox.h"
#include "tables/keys/systemId.h"

namespace kestrun {
namespace {

using LevelMgrTest = ProgressionTest;
using Pair = std::pair<int, int>;

// Gives the whole chapters passed and the levels passed in the next one, so 4-2 reads as {3, 2}.
// The tenth chapter is not turned into a whole one: 10-5 stays {9, 5}.
Pair Progress() {
    return {LevelMgr::Instance().GetMaxPassChapter(), LevelMgr::Instance().GetMaxPassChapter_MaxPassLevel()};
}

Pair Selection() {
    return {LevelMgr::Instance().GetSelectChapter(), LevelMgr::Instance().GetSelectLevel()};
}

TEST_F(LevelMgrTest, FirstPassesMoveTheProgressAndTheSelection) {
    const struct {
        Pair passed, progress, selection;
    } stages[] = {{{1, 0}, {0, 0}, {1, 1}},
                  {{1, 3}, {0, 3}, {1, 4}},
                  {{3, 5}, {3, 0}, {4, 1}},
                  {{4, 2}, {3, 2}, {4, 3}},
                  {{10, 5}, {9, 5}, {10, 5}}};
    for (const auto& [passed, progress, selection] : stages) {
        // The first stage passes nothing and shows the starting state. Later, 3-5 moves the
        // selection on to 4-1, but after 10-5 there is nowhere to go.
        PassUpTo(passed.first, passed.second);
        EXPECT_EQ(Progress(), progress);
        EXPECT_EQ(Selection(), selection);
    }
}

TEST_F(LevelMgrTest, AGapEndsTheProgressAndARepeatOnlyFillsTheSafeBox) {
    LevelMgr& levels = LevelMgr::Instance();
    for (const int level : {1, 2, 4})
        levels.PassLevel("L01", 1, level);
    // Level 3 is missing, so progress stops at 2 although level 4 itself counts as passed.
    EXPECT_EQ(Progress(), Pair(0, 2));
    EXPECT_TRUE(levels.IsPass(1, 4));

    const int gems = SafeBox::Content();
    levels.PassLevel("L01", 1, 1);
    // Repeating level 1 does not pull the selection back to 2.
    EXPECT_EQ(Selection(), Pair(1, 5));
    EXPECT_GT(SafeBox::Content(), gems);
    // A repeat adds something, but less than a third of what the three first passes left in the
    // box.
    EXPECT_LT(SafeBox::Content() - gems, gems / 3);

    levels.SetChoseChapter(12);
    levels.SetChoseLevel(7);
    // Choices past the end are held to the last chapter and level.
    EXPECT_EQ(Selection(), Pair(10, 5));
}

TEST_F(LevelMgrTest, BoxesPayOnceAndComeInOrder) {
    const auto expectNext = [](const char* levelId, int state) {
        EXPECT_EQ(ChapterBoxes::GetCanAward().lk, levelId);
        EXPECT_EQ(ChapterBoxes::GetCanAward().state, state);
    };
    expectNext("L01001001", AwardState::waitingForPass);
    EXPECT_FALSE(ChapterBoxes::Claim(1, 1));

    PassUpTo(1, 5);
    const MaterialNumModel reward = ChapterBoxes::Rewards(1, 1).at(0);
    // Noted before the claims, so that the sum below also shows that the second claim paid
    // nothing.
    const auto held = MaterialsMgr::GetNum(reward.Key);
    EXPECT_TRUE(ChapterBoxes::Claim(1, 1));
    EXPECT_FALSE(ChapterBoxes::Claim(1, 1));
    EXPECT_EQ(MaterialsMgr::GetNum(reward.Key), held + reward.TotalNum());
    expectNext("L01001002", AwardState::claimable);

    for (int level = 2; level <= 5; ++level)
        ChapterBoxes::Claim(1, level);
    // With the five boxes of chapter 1 claimed, the next one belongs to 2-1, which is not passed
    // yet.
    expectNext("L01002001", AwardState::waitingForPass);
}

TEST_F(LevelMgrTest, FeaturesOpenWithTheirLevel) {
    const auto entryShows = [this](const std::string& feature) {
        Use<Resources>().Put(feature + ".xml", "<Node class='SystemUnlockCommon' key='" + feature + "'/>");
        const Node& entry = Instantiate(feature);
        // The entry gets a frame to set its visibility before it is read.
        Step();
        return entry.IsActive();
    };
    const SystemIdBean missions(systemIdKey::suddenTask);
    PassUpTo(1, 2);
    EXPECT_FALSE(missions.SystemIsUnlock());
    EXPECT_THAT(missions.SystemUnlcokTips(), testing::HasSubstr("1-3"));
    // Both features are still locked here, but this one keeps its entry in view while monthCard
    // hides its own.
    EXPECT_TRUE(entryShows("suddenTask"));
    EXPECT_FALSE(entryShows("monthCard"));

    PassUpTo(1, 3);
    EXPECT_TRUE(missions.SystemIsUnlock());
    EXPECT_TRUE(entryShows("monthCard"));
    EXPECT_TRUE(SystemIdBean(systemIdKey::task).SystemIsUnlock());
    EXPECT_EQ(SystemIdBean(systemIdKey::task).SystemUnlcokTips(), "");
}

} // namespace
} // namespace kestrun
