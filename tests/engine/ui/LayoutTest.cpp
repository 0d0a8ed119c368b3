/*
 * Checks where widgets, rows, columns, grids and texts end up, and how texts and repeated cells
 * are filled. The tests show a layout from XML, find widgets by id, and compare rectangles written
 * as left, bottom, width and height. The canvas is 720 by 1280 with its origin at the bottom left,
 * which explains the numbers for widgets that lie directly on it.
 */
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Translator.h"
#include "engine/ui/UITest.h"

namespace kestrun {
namespace {

using LayoutTest = UITest;

// The padded row counts neither its inactive nor its anchored child: 40 + 10 + 20 and twice 5 make
// a width of 80. With grow, the 300 left beside the fixed 100 are shared 1 to 2, so the last
// widget gets 200. A widget held at its maxWidth of 50 leaves the remaining 350 to the other.
TEST_F(LayoutTest, PlacesWidgets) {
    // Each lies in a box of 400 by 200 at the canvas's origin.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Widget id="x" size="100 50"/>)", "150 75 100 50"},
        {R"(<Widget id="x" size="100 50" anchor="top-left" at="10 -20" pivot="right"/>)", "10 130 100 50"},
        {R"(<Widget id="x" anchor="fill" margin="1 2 3 4"/>)", "1 4 396 194"},
        {R"(<Node><Widget id="x" anchor="bottom" size="fill 30"/></Node>)", "0 0 400 30"},
        {R"(<Row id="x" gap="10" padding="5"><Widget size="40"/><Widget size="90" active="false"/><Widget size="20"/>
            <Widget size="300" anchor="top"/></Row>)",
         "160 75 80 50"},
        {R"(<Row size="fill"><Widget size="100"/><Widget size="fill"/><Widget id="x" size="fill" grow="2"/></Row>)",
         "200 0 200 200"},
        {R"(<Row size="fill"><Widget size="fill" maxWidth="50"/><Widget id="x" size="fill"/></Row>)", "50 0 350 200"},
        {R"(<Row size="fill" spread="true"><Widget size="40"/><Widget id="x" size="40" alignSelf="top"/></Row>)",
         "360 160 40 40"},
        {R"(<Column size="fill" gap="10" align="left"><Widget size="40"/><Widget id="x" size="40"/></Column>)",
         "0 110 40 40"},
        {R"(<Column><Widget size="fill 20"/><ScrollView id="x" width="100"><Widget height="900"/></ScrollView></Column>)",
         "150 0 100 180"},
        {R"(<Grid size="fill" cell="150 60" gap="10"><Widget/><Widget/><Widget id="x"/></Grid>)", "45 70 150 60"},
        {R"(<Grid size="fill" columns="2" centerRows="true"><Widget size="fill 50"/><Widget/><Widget id="x"/></Grid>)",
         "100 100 200 50"},
        {R"(<Image id="x" image="Skin/empty" width="80"/>)", "160 68 80 64"},
    };
    // In the first grid two cells of 150 and a gap fill 310, which leaves 45 on either side, and
    // the third cell starts a second row at 200 - 60 - 10 - 60 = 70. With centerRows the lone
    // third cell of 200 is centred at x = 100.
    for (const auto& [xml, rect] : cases) {
        Show(fmt::format(R"(<Widget anchor="bottom-left" size="400 200">{}</Widget>)", xml));
        EXPECT_EQ(RectOf("x"), rect) << xml;
    }
}

TEST_F(LayoutTest, TheLongestTextGivesWayByWrappingAndThenShrinks) {
    Show(R"(<Row id="row" width="400"><Text id="short" text="Level 12"/>
              <Text id="long" text="A description that is far too long to stay on one line"/></Row>
            <Text id="boxed" size="150 40" fontSize="36" wrap="false" text="Shrinking"/>)");
    // The short text keeps its line. The long one wraps at its full size of 26 and decides the
    // height of the row.
    EXPECT_EQ(The<Text>("short").Lines().LineCount(), 1);
    const TextLayout& lines = The<Text>("long").Lines();
    EXPECT_GT(lines.LineCount(), 1);
    EXPECT_EQ(lines.FontSize(), 26);
    EXPECT_FLOAT_EQ(The("row").Size().y, lines.Size().y);
    EXPECT_LT(The<Text>("boxed").Lines().FontSize(), 36);
    EXPECT_FALSE(The<Text>("boxed").Lines().Overflows());
}

TEST_F(LayoutTest, ANodeThatCodeMovesStaysThereUnlessItIsInAFlow) {
    Show(R"(<Widget id="free" size="20" anchor="top"/><Row><Widget id="flowing" size="20"/></Row>)");
    The("free").GetNode().SetWorldPosition({100, 100});
    The("flowing").GetNode().SetWorldPosition({100, 100});
    Step(2);
    // The free widget is centred on the point it was moved to. The row puts its own child back in
    // the middle of the canvas, at 360 - 10 and 640 - 10.
    EXPECT_EQ(RectOf("free"), "90 90 20 20");
    EXPECT_EQ(RectOf("flowing"), "350 630 20 20");
    // Setting the anchored position ties the widget to its anchor again: 10 below the top edge,
    // its bottom is at 1280 - 10 - 20 = 1250.
    The("free").SetAnchoredPosition({0, -10});
    EXPECT_EQ(RectOf("free"), "350 1250 20 20");
}

TEST_F(LayoutTest, HiddenWidgetsAreLaidOutOnlyOnRequest) {
    Show(R"(<Widget active="false" anchor="fill"><Widget id="x" size="fill 30"/></Widget>)");
    // LocalRect() shows that nothing has been laid out yet, and Size() then does it on request.
    // This order matters, because asking for the size first would hide the difference.
    EXPECT_EQ(The("x").LocalRect().Size(), Vec2{});
    EXPECT_EQ(The("x").Size(), (Vec2{720, 30}));
}

TEST_F(LayoutTest, NamedTextsFollowTheLanguageUntilCodeSetsThem) {
    std::string language = "en:";
    // The source reads `language` through a reference, so a change shows up once LanguageChanged()
    // is called.
    Use<Translator>().SetSource([&](std::string_view name) { return language + std::string(name); });
    Show(R"(<Text id="named" text="@yes"/><Text id="set" text="@no"/>)");
    EXPECT_EQ(The<Text>("named").GetText(), "en:yes");
    // Text set by code is taken literally, even with the "@" that marks a name in a layout.
    The<Text>("set").SetText("@typed");
    language = "zh:";
    Use<Translator>().LanguageChanged();
    EXPECT_EQ(The<Text>("named").GetText(), "zh:yes");
    EXPECT_EQ(The<Text>("set").GetText(), "@typed");
}

TEST_F(LayoutTest, FillCellsReusesItsOwnCellsAndHidesTheRest) {
    Show(R"(<Column id="list"><Widget size="10"/><Text id="cell" size="50"/></Column>)");
    const Ref<Text> prototype = The<Text>("cell");
    // The second call needs two cells and must return the first two of the earlier three, in the
    // same order. The index counts from 0, so item 8 gives "1:8".
    const auto first = FillCells(prototype, std::vector<std::string>{"a", "b", "c"}, &Text::SetText);
    const auto second = FillCells(prototype, std::views::iota(7, 9), [](Text& cell, int item, int index) {
        cell.SetText(fmt::format("{}:{}", index, item));
    });
    Step();
    EXPECT_THAT(second, testing::ElementsAre(first[0], first[1]));
    EXPECT_EQ(second[1]->GetText(), "1:8");
    // The height is 10 for the widget and 50 for each of the two cells in use; the third is hidden
    // and takes no room.
    EXPECT_EQ(The("list").Size().y, 110);
}

TEST_F(LayoutTest, MistakesInALayoutAreRefused) {
    // A scroll view must hold exactly one child, so both none and two are refused.
    for (const char* xml :
         {R"(<Widget anchor="up"/>)", R"(<Widget padding="1 2 3"/>)", R"(<Widget grow="2"/>)",
          R"(<Button text="a"><Image/></Button>)", "<ScrollView/>", "<ScrollView><Row/><Row/></ScrollView>"})
        EXPECT_ANY_THROW(Make(xml)) << xml;
}

} // namespace
} // namespace kestrun
