/*
 * Checks drawing heroes from card pools: the picks by weight, the floors that force a quality
 * after too many misses, and the saved counters behind them. In the first tests Rig gives one pool
 * fresh counters and Draw dictates what chance would yield, so that the work of the floors is
 * visible. The later ones draw thousands of times from the real pools and compare the results with
 * the shown odds and countdowns.
 */
#include "heroes/recruit/DrawCardMgr.h"

#include "frame/save/SaveMgr.h"
#include "heroes/HeroTest.h"
#include "tables/keys/cardPool.h"

#include <cmath>

namespace kestrun {
namespace {

class DrawCardMgrTest : public HeroTest {
protected:
    static DrawCardMgr& Draws() { return DrawCardMgr::Instance(); }

    /// Makes a fresh pool with these floors.
    static void Rig(const std::string& floors) {
        Pin(Tables::cardPool().Text(pool, cardPoolType::floors), floors);
        // The save goes before init, which would otherwise load the counters of the draws before.
        SaveMgr::DeleteKey("draw_card_data");
        Draws().init();
    }
    /// Draws once for each digit, which is the quality that chance gives, and returns the qualities that came out.
    static std::string Draw(std::string_view natural) {
        std::string drawn;
        // A single quality with a single weight leaves nothing to chance, so a different quality
        // in the result must come from a floor.
        Pin(Tables::cardPool().Text(pool, cardPoolType::qtyWgt), "1");
        for (const char quality : natural) {
            Pin(Tables::cardPool().Text(pool, cardPoolType::quality), std::string(1, quality));
            drawn += std::to_string(Draws().getRandomResultByCardPoolId(pool, 1).at(0).quality);
        }
        return drawn;
    }

    static constexpr const char* pool = "cpl03";
};

TEST_F(DrawCardMgrTest, FloorsFireAndResetByTheirSpanAndOrder) {
    // A floor is written as quality and span: 5,4 forces a 5 on the fourth draw after the last
    // one. A 5 that comes by chance restarts the count and also resets the floor for 4. Order
    // matters when just the floor for 4 is due and chance gives a 5: listed second it lets the 5
    // stand, listed first it turns it into a 4. When both are due, the 5 wins in either order.
    const struct {
        const char *floors, *natural, *drawn;
        // Draws left until the floor fires, or -1 if the pool has no floor for that quality. In
        // the fourth case three draws without a 5 leave 6 of 9.
        int leftOf5, leftOf4;
    } cases[] = {
        {"5,4", "33333333", "33353335", 4, -1},
        {"5,4", "353333", "353335", 4, -1},
        {"5,9;4,3", "335", "335", 9, 3},
        {"4,3;5,9", "335", "334", 6, 3},
        {"5,4;4,2", "3333", "3435", 4, 2},
        {"4,2;5,4", "3333", "3435", 4, 2},
        {"5,4;4,2", "", "", 4, 2},
        {"", "333", "333", -1, -1},
    };
    for (const auto& [floors, natural, drawn, leftOf5, leftOf4] : cases) {
        SCOPED_TRACE(std::string(floors) + " " + natural);
        Rig(floors);
        EXPECT_EQ(Draw(natural), drawn);
        EXPECT_EQ(Draws().getFloorLeftTimes(pool, "5"), leftOf5);
        EXPECT_EQ(Draws().getFloorLeftTimes(pool, "4"), leftOf4);
    }
}

TEST_F(DrawCardMgrTest, CountersAreSavedAndAFailedDrawMovesNone) {
    Rig("5,4");
    Draw("353");
    EXPECT_ANY_THROW(Draw("9"));
    // The 5 came on the second of three draws, so one of the four is used up. The draw that threw
    // must not count as another.
    EXPECT_EQ(Draws().getFloorLeftTimes(pool, "5"), 3);
    EXPECT_EQ(SaveMgr::GetString("draw_card_data"),
              R"({"keys":["cpl03"],"values":[{"drawTimes":3,"lastDrawedTimes":[{"quality":"5","times":2}]}]})");
    Draws().init();
    // Carries on from the save: the last 5 was draw 2, so draw 6, the third one here, is forced.
    EXPECT_EQ(Draw("333"), "335");
}

TEST_F(DrawCardMgrTest, WhatHasNoWeightIsNeverPicked) {
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(DrawCardMgr::randomByWeight("a,b,c", "0,1,"), "b");
        // A hero counts here only if the kind exists and has the wanted quality, so the two large
        // weights have no effect. The blank last weight above counts as zero.
        EXPECT_EQ(DrawCardMgr::randomHeroIdByQuality("hero001,nobody,hero002", "9,9,1", "5"), "hero002");
    }
    EXPECT_EQ(DrawCardMgr::randomByWeight("a,b", "0,0"), "");
    // Fewer weights than entries is an error, whereas weights that are all zero give an empty
    // result.
    EXPECT_ANY_THROW(DrawCardMgr::randomByWeight("a,b", "1"));
}

TEST_F(DrawCardMgrTest, ManyDrawsAgreeWithTheShownOdds) {
    constexpr int draws = 6000;
    for (const auto& row : Tables::cardPool().Rows())
        Pin(row.Text(cardPoolType::floors), "");
    Draws().init();
    for (const auto& row : Tables::cardPool().Rows()) {
        const auto odds = Draws().getQualityWeight(row.Name());
        // A pool with one quality has no spread to measure, so 300 draws do.
        const int count = odds.size() > 1 ? draws : draws / 20;
        std::map<std::string, int> byQuality;
        std::set<std::string> kinds;
        for (const DrawnHero& hero : Draws().getRandomResultByCardPoolId(row.Name(), count)) {
            ASSERT_EQ(HeroConfigInfoMgr::Instance().getQualityByHeroId(hero.heroId), std::to_string(hero.quality));
            ++byQuality[std::to_string(hero.quality)];
            kinds.insert(hero.heroId);
        }
        for (const auto& [quality, share] : odds) {
            // Standard deviation of a binomial count. A share of 0.1 in 6000 draws gives 600 with
            // a deviation of about 23, so up to about 93 off is accepted. With a share of 1 it is
            // zero and the count must be exact.
            const double deviation = std::sqrt(count * share * (1 - share));
            EXPECT_NEAR(byQuality[quality], count * share, 4 * deviation) << row.Name() << " quality " << quality;
        }
        EXPECT_THAT(kinds, testing::UnorderedElementsAreArray(row.List(cardPoolType::cardId, ','))) << row.Name();
    }
}

TEST_F(DrawCardMgrTest, NoRunOfDrawsOutlastsAFloorOrItsCountdown) {
    for (const auto& row : Tables::cardPool().Rows()) {
        for (const auto& floor : row.Entries(cardPoolType::floors)) {
            const int quality = ParseInt(floor[0]), span = ParseInt(floor[1]);
            // The counters go on from earlier draws, so the run of misses starts with those
            // already made.
            int misses = span - Draws().getFloorLeftTimes(row.Name(), floor[0]), longest = 0;
            for (const DrawnHero& hero : Draws().getRandomResultByCardPoolId(row.Name(), 2000)) {
                misses = hero.quality >= quality ? 0 : misses + 1;
                longest = std::max(longest, misses);
            }
            // Equality checks both sides: a floor of 10 allows nine misses in a row, and 2000
            // draws are expected to reach that limit at least once.
            EXPECT_EQ(longest, span - 1) << row.Name() << " quality " << quality;
            EXPECT_EQ(Draws().getFloorLeftTimes(row.Name(), floor[0]), span - misses) << row.Name();
        }
    }
}

} // namespace
} // namespace kestrun
