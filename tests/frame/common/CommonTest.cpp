/*
 * Checks how numbers, times and qualities are written for the player, and how heroes are ordered.
 * The tests favour the edges: values that round up to the next unit, indexes past a table's end
 * and heroes that tie.
 */
#include "frame/common/Common.h"

#include "frame/common/GameCommon.h"
#include "heroes/HeroInfo.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using CommonTest = AppTest;

// Halves round to the even digit, so 1500 and 2500 both give "2K". The unit is picked before
// rounding, which is why 999999 becomes "1000K" and not "1M". T is the last unit. Attack values
// stay written out at 123456 and are shortened in the millions.
TEST_F(CommonTest, ShortensLargeNumbers) {
    const struct {
        double value;
        int decimals;
        bool isAttack;
        const char* text;
    } cases[] = {
        {0, 1, false, "0"},          {999, 0, false, "999"},   {1234, 1, false, "1.2K"},   {1500, 0, false, "2K"},
        {2500, 0, false, "2K"},      {10000, 1, false, "10K"}, {-1234, 1, false, "-1.2K"}, {999999, 1, false, "1000K"},
        {123456, 2, true, "123456"}, {2.5e6, 1, true, "2.5M"}, {3.26e9, 1, false, "3.3B"}, {4e15, 1, false, "4000T"},
    };
    for (const auto& [value, decimals, isAttack, text] : cases)
        EXPECT_EQ(Common::ValueChange(value, decimals, isAttack), text);

    EXPECT_EQ(Common::ValueChangeDot(123), "123");
    EXPECT_EQ(Common::ValueChangeDot(123456), "123,456");
    EXPECT_EQ(Common::ValueChangeDot(1234567), "1,234,567");
}

TEST_F(CommonTest, WritesTimesAndDates) {
    // 90061 seconds are 25 hours, 1 minute and 1 second. Hours do not roll over into days, and in
    // the shorter format minutes do not roll over into hours.
    EXPECT_EQ(Common::GetTimeHHmmssFormatBySecond(90061), "25:01:01");
    EXPECT_EQ(Common::GetTimemmssFormatBySecond(3725), "62:05");
    EXPECT_EQ(Common::GetTimemmssFormatBySecond(0), "00:00");
    EXPECT_EQ(Common::GetDateyyyMMddHHMMSS(), "20260114120000Z");
    EXPECT_EQ(Common::GetTimeyyyyMMddBySecond(Common::GetTimeStampNowL() + Common::Day), "20260115");
}

// Each lookup has its own range and its own answer beyond it: plain text for the coloured string,
// "D" for the sign, an exception for the name colour.
TEST_F(CommonTest, UnknownQualitiesFallBack) {
    EXPECT_EQ(GameCommon::GetQualityColorString(5, "x"), "<color=#F1A927FF>x</color>");
    EXPECT_EQ(GameCommon::GetQualityColorString(6, "x"), "x");
    EXPECT_EQ(GameCommon::GetQualitySignStr(6), "SS");
    EXPECT_EQ(GameCommon::GetQualitySignStr(7), "D");
    EXPECT_EQ(GameCommon::GetQualityStr(0), "");
    EXPECT_THROW(GameCommon::getQualityNameColor(7), std::out_of_range);
}

TEST_F(CommonTest, EachHeroOrderPutsItsOwnBestFirst) {
    // Each hero has the highest value in exactly one of the three numbers, so every order has a
    // different winner.
    const HeroInfo finest{"1", "hero003", 1, 5, 1}, starriest{"2", "hero002", 5, 2, 5},
        highest{"3", "hero001", 9, 3, 2};
    const std::pair<HeroSortType, HeroInfo> bests[] = {
        {HeroSortType::quality, finest}, {HeroSortType::star, starriest}, {HeroSortType::level, highest}};
    for (const auto& [order, best] : bests) {
        for (const HeroInfo& other : {finest, starriest, highest}) {
            // True means that the second hero may stand before the first. That includes a tie, so
            // a hero compared with itself also gives true.
            EXPECT_TRUE(GameCommon::sortHero(order, other, best));
            EXPECT_EQ(GameCommon::sortHero(order, best, other), other.id == best.id);
        }
    }
    HeroInfo laterKind = finest;
    laterKind.heroId = "hero004";
    // With equal numbers the heroId decides, and the smaller one goes first.
    EXPECT_FALSE(GameCommon::sortHero(HeroSortType::quality, finest, laterKind));
}

} // namespace
} // namespace kestrun
