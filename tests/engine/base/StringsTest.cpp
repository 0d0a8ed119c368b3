/*
 * Pins down the edge cases of splitting, parsing and printing text.
 */
#include "engine/base/Strings.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitKeepsEmptyFields) {
    EXPECT_THAT(Split("a;;b;", ';'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("", ';'), ElementsAre(""));
}

TEST(Strings, ParsersTakeWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    // The last one is one more than a 32-bit int can hold.
    for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"})
        EXPECT_THROW(ParseInt(bad), std::invalid_argument) << bad;
    EXPECT_FALSE(TryParseFloat("nan"));
}

TEST(Strings, FloatsPrintWithoutTheirRoundingError) {
    // The product is about 15.000001 as a float; the shorter text hides that error.
    EXPECT_EQ(FormatFloat(0.15f * 100), "15");
    EXPECT_EQ(FormatFloat(1.f / 3), "0.3333333");
    // A tie goes to the even digit, so 2.5 becomes 2 and not 3.
    EXPECT_EQ(FormatFixed(2.5, 0), "2");
}

} // namespace
} // namespace kestrun
