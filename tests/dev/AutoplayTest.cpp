/*
 * Plays fights without a player and checks that the seed decides their course: the same seed gives
 * the same state hash, another one a different hash. It also guards the balance, with one level
 * that the starting team wins, one that it loses, and a level from each of ten chapters that must
 * be won in reasonable time.
 */
#include "dev/autoplay/Autoplay.h"

#include "levels/LevelId.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(Autoplay, TheSameSeedGivesTheSameFightAndANewcomerWinsIt) {
    const AutoplayOptions options{.level = "L01001001", .team = AutoplayOptions::Team::Start, .seed = 7};
    const AutoplayResult first = Autoplay(options);
    EXPECT_TRUE(first.won);
    EXPECT_EQ(first.errors, 0);
    EXPECT_EQ(Autoplay(options).stateHash, first.stateHash);
}

TEST(Autoplay, ATeamFarBehindFallsAndEachSeedGoesItsOwnWay) {
    AutoplayOptions options{.level = "L01004001", .team = AutoplayOptions::Team::Start};
    const AutoplayResult first = Autoplay(options);
    EXPECT_FALSE(first.won);
    EXPECT_FALSE(first.stalled);
    ++options.seed;
    EXPECT_NE(Autoplay(options).stateHash, first.stateHash);
}

class AutoplayChapter : public testing::TestWithParam<int> {};

TEST_P(AutoplayChapter, IsWonByTheReferenceTeam) {
    // Any change to the game deals the cards anew, and even a fair level is lost now and then.
    constexpr int attempts = 3;
    AutoplayOptions options{.level = MakeLevelId(GetParam(), GetParam() % levelsPerChapter + 1)};
    AutoplayResult result;
    // Tries one seed after another and stops at the first win, so the limits below judge the
    // winning run alone. An error or a stall fails the test at once, whatever later seeds would
    // bring.
    for (; !result.won && options.seed <= attempts; ++options.seed) {
        result = Autoplay(options);
        ASSERT_EQ(result.errors, 0);
        ASSERT_FALSE(result.stalled);
    }
    ASSERT_TRUE(result.won);
    EXPECT_GE(result.gameSeconds, 3 * 60);
    EXPECT_LE(result.gameSeconds, 8 * 60);
    EXPECT_GE(result.choices, 15);
}

INSTANTIATE_TEST_SUITE_P(Each, AutoplayChapter, testing::Range(1, 11), testing::PrintToStringParamName());

} // namespace
} // namespace kestrun
