/*
 * Checks how text is broken into lines, shrunk to a box, drawn and decoded. A layout is measured
 * when it is constructed, and the tests then ask it for its lines, font size and overflow. One
 * test also draws a layout and compares pixels with the places that the measuring implies.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/DrawingTest.h"
#include "engine/text/FontFace.h"
#include "engine/text/Utf8.h"

namespace kestrun {
namespace {

using TextLayoutTest = DrawingTest;

std::string LinesOf(const TextLayout& layout) {
    std::string lines = layout.Line(0);
    for (int i = 1; i < layout.LineCount(); ++i)
        lines += "|" + layout.Line(i);
    return lines;
}

// At size 20 a width of 88 holds four Chinese characters or seven digits. A full stop may not
// begin a line, so it takes the character before it along; an opening bracket may not end one, and
// "100%" stays whole.
TEST_F(TextLayoutTest, BreaksLinesWhereEachScriptAllows) {
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "one two|three"},
        {"a\n\nb\r\n", "a||b|"},
        {"0000000000", "0000000|000"},
        {"不能在该时段进入游戏", "不能在该|时段进入|游戏"},
        {"体力不足。请购买", "体力不|足。请购|买"},
        {"获得奖（两倍）", "获得奖|（两倍）"},
        {"攻击力100%", "攻击力|100%"},
        {"<color=#00ff00>one</color> two", "one two"},
        {"a<b </color>", "a<b"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(TextLayout(text, {.size = 20}, {88, TextLayout::unbounded})), lines);
    // Tags that cannot be resolved, here a bad colour and a picture that the style lacks, stay as
    // plain text.
    EXPECT_EQ(TextLayout("<color=#oops><sprite=3>", {}).Line(0), "<color=#oops><sprite=3>");
    EXPECT_EQ(TextLayout("<color=#ff0000>a", {.richText = false}).Line(0), "<color=#ff0000>a");
}

TEST_F(TextLayoutTest, ShrinksToFitAndTellsWhenItCannot) {
    const TextStyle style{.size = 40, .minSize = 20};
    const TextLayout natural("Claim all", style);
    EXPECT_EQ(TextLayout("Claim all", style, natural.Size()).FontSize(), 40);

    // Four square characters in a width of 120 leave 30 for each.
    const TextLayout shrunk("领取全部", style, {120, 44});
    EXPECT_EQ(shrunk.FontSize(), 30);
    EXPECT_FALSE(shrunk.Overflows());
    EXPECT_EQ(TextLayout("Strengthen", style, {150, 500}).LineCount(), 1) << "shrinks rather than cut a word";
    // Even at the least size of 20 the four characters need 80 in a row, and two rows are higher
    // than 30.
    EXPECT_TRUE(TextLayout("领取全部", style, {60, 30}).Overflows());
    EXPECT_FALSE(TextLayout("", style, {0, 0}).Overflows());
}

TEST_F(TextLayoutTest, DrawsColoursOutlinesAndPicturesWhereItMeasuredThem) {
    const TextStyle style{.size = 100, .sprites = {DefineSquare("blue")}};
    const TextLayout layout("█<color=#ff0000>█<color=#00ff0080>█</color></color><sprite=0>█", style);
    Shoot([&](DrawList& list) {
        layout.Draw(list, {}, {{100, 0}, {720, 400}}, {.align = {0, 0.5f}, .outline = 8, .outlineColor = {1, 0, 1}});
    });
    // The text begins at x = 100 and its outline 8 before that, so 88 is still black and 96
    // magenta. At 350 the half transparent green also halves its outline: magenta over black gives
    // 800080, and green over that 408040.
    const std::pair<float, std::string> cases[] = {{88, "000000"},  {96, "ff00ff"},  {150, "ffffff"}, {197, "ffffff"},
                                                   {250, "ff0000"}, {350, "408040"}, {458, "0000ff"}, {560, "ffffff"}};
    for (const auto& [x, color] : cases)
        EXPECT_EQ(ColorAt({x, 200}), color) << x;
}

TEST_F(TextLayoutTest, NamesWhatTheFontLacks) {
    EXPECT_EQ(TextLayout("Aé简體\n×😀", {}).MissingGlyphs(), "😀");
    EXPECT_THAT([] { FontFace("No Such Family"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("not installed")));
}

TEST(Utf8Test, SurvivesBrokenSequences) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé简😀")), "aé简😀");
    // A stray byte and a sequence that is cut short each become one replacement character, and the
    // letter that follows is kept.
    EXPECT_EQ(DecodeUtf8("\x80x\xE7\xAEy\xE7"), U"\uFFFDx\uFFFDy\uFFFD");
}

} // namespace
} // namespace kestrun
