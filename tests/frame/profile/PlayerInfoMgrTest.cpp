/*
 * Checks which levels count as passed, what of the player's profile survives a restart, and that
 * generated ids are unique. Progress is written through passLevel and read back through
 * checkIsLevelPassed, with Restart between them where the save itself is under test. Mode "L01"
 * and the other modes keep their records differently.
 */
#include "frame/profile/PlayerInfoMgr.h"

#include "frame/profile/IdentityGenerator.h"
#include "frame/save/SaveMgr.h"
#include "support/GameTest.h"

#include <set>

namespace kestrun {
namespace {

struct ProfileTest : GameTest {
    static PlayerInfoMgr& Profile() { return PlayerInfoMgr::Instance(); }
    static void PassChapter(int chapter) {
        for (int level = 1; level <= 5; ++level)
            Profile().passLevel("L01", chapter, level);
    }
};

TEST_F(ProfileTest, ACompletedChapterPassesNothingOfTheNext) {
    EXPECT_FALSE(Profile().checkIsLevelPassed("L01", 1, 1));
    PassChapter(1);
    Restart();
    // The record names the last finished chapter and the levels passed in the one after it.
    // Finishing level 5 of chapter 1 is therefore stored as chapter 1, level 0.
    EXPECT_EQ(SaveMgr::GetString("levelPassed_"), R"({"keys":["L01"],"values":[{"chapter":1,"level":0}]})");
    EXPECT_TRUE(Profile().checkIsLevelPassed("L01", 1, 5));
    EXPECT_FALSE(Profile().checkIsLevelPassed("L01", 2, 1));

    Profile().passLevel("L01", 2, 1);
    EXPECT_TRUE(Profile().checkIsLevelPassed("L01", 2, 1));
    EXPECT_FALSE(Profile().checkIsLevelPassed("L01", 2, 2));

    // Goes on to the last chapter, whose final level must count as passed although no chapter
    // follows.
    const int last = GameInit::Instance().iMaxChapter;
    for (int chapter = 2; chapter <= last; ++chapter)
        PassChapter(chapter);
    EXPECT_TRUE(Profile().checkIsLevelPassed("L01", last, 5));
}

TEST_F(ProfileTest, OtherModesKeepTheirBestRecord) {
    Profile().passLevel("L02", 1, 3);
    Profile().passLevel("L02", 1, 2);
    // The weaker result does not replace the better one. In this mode a pass in chapter 1 answers
    // for chapter 2 of the check, and one in chapter 2 for chapter 3.
    EXPECT_TRUE(Profile().checkIsLevelPassed("L02", 2, 3));
    Profile().passLevel("L02", 2, 1);
    EXPECT_TRUE(Profile().checkIsLevelPassed("L02", 3, 1));
    EXPECT_FALSE(Profile().checkIsLevelPassed("L02", 3, 2));
}

TEST_F(ProfileTest, KeepsLevelAndTalentsUnderTheUserId) {
    Profile().SetLv(590);
    // 590 is the highest level accepted, so this call changes nothing.
    Profile().SetLv(591);
    Profile().updateGeniusData(3, 2);
    Restart();
    EXPECT_EQ(Profile().lv(), 590);
    EXPECT_EQ(Profile().getGeniusLevelByType(3), 2);

    // Another user id reads other keys, so the level and talents start afresh.
    Profile().SetUid("7");
    Restart();
    EXPECT_EQ(Profile().lv(), 1);
    EXPECT_EQ(Profile().getGeniusLevelByType(3), 0);
    EXPECT_EQ(Profile().userName(), "Player_7");
}

TEST_F(ProfileTest, IdsCountSecondsAndNeverRepeat) {
    IdentityGenerator& generator = IdentityGenerator::GetInstance();
    // The last three digits number the ids within a second, so one second holds a thousand.
    EXPECT_EQ(generator.GetIdentity() / 1000, 663'854'400);

    // More than one second has room for, and then some in the second that those spilled into.
    std::set<std::int64_t> ids;
    // Of the first 1200 ids, about 200 already use numbers of the next second. The second batch
    // starts in that second and has to go on after them.
    for (int batch = 0; batch < 2; ++batch, MoveClock(1)) {
        for (int i = 0; i < 1200; ++i)
            ids.insert(generator.GetIdentity());
    }
    EXPECT_EQ(ids.size(), 2400u);
}

} // namespace
} // namespace kestrun
