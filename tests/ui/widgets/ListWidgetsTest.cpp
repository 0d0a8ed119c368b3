/*
 * Checks the list that reuses its cells, the view that scrolls by pages and the group of tabs,
 * each built from a small layout written in the test. The list tests record which items get drawn,
 * because drawing too much would not show in the picture. The other tests record what the widgets
 * tell their callbacks and compare it with the state they end in.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITest.h"
#include "ui/widgets/DynamicInfinityListRenderer.h"
#include "ui/widgets/PageScrollView.h"
#include "ui/widgets/SelectBtnsGroup.h"

namespace kestrun {
namespace {

using testing::ElementsAre;

/// Three columns in a view four blocks high.
class RecycledListTest : public UITest {
protected:
    // A cell of 90 and a gap of 10 make a block of 100, so the view of 300 by 400 holds three
    // columns and four rows.
    RecycledListTest() {
        Show(R"(<ScrollView id="view" size="300 400" anchor="bottom-left">
                  <Widget id="list" class="DynamicInfinityListRenderer" CellSize="90" SpacingSize="10" ColumnCount="3">
                    <Text/>
                  </Widget>
                </ScrollView>)");
        list = The<DynamicInfinityListRenderer>("list");
    }

    // Forgets earlier draws, so that drawn holds only those since this call. Each cell's node is
    // named after the item it shows last, which lets a test find it by item.
    void Fill(int count) {
        drawn.clear();
        list->SetDataProvider<Text>(std::views::iota(0, count), [this](Text& cell, int item) {
            drawn.push_back(item);
            cell.GetNode().name = "item" + std::to_string(item);
        });
        Step();
    }
    float Scrolled() { return list->GetWidget().AnchoredPosition().y; }

    Ref<DynamicInfinityListRenderer> list;
    std::vector<int> drawn;
};

TEST_F(RecycledListTest, ScrollingDrawsOnlyTheRowThatComesIntoReach) {
    Fill(3000);
    // Four rows in view and one beyond, at three cells each.
    EXPECT_EQ(drawn.size(), 15u);
    list->GetWidget().SetAnchoredPosition({0, 1050});
    Step();
    // Clears what the long jump to 1050 drew, leaving only the draws of the next 100.
    drawn.clear();
    list->GetWidget().SetAnchoredPosition({0, 1150});
    Step();
    // At 1150 the view reaches into row 15, and one row more is kept ready: row 16, which starts
    // with item 16 * 3 = 48. The rows in between were drawn already and must not be drawn again.
    EXPECT_THAT(drawn, ElementsAre(48, 49, 50));
    // Seven rows of three: five in view at 1150, with one before and one after them.
    EXPECT_EQ(list->GetItemLists<Text>().size(), 21u);
    EXPECT_EQ(list->GetNode().ChildCount(), 22) << "the pool and the prototype";
}

TEST_F(RecycledListTest, AShorterListReplacesTheCellsAndStartsItsLastRowAtTheLeft) {
    Fill(50);
    Fill(10);
    EXPECT_EQ(drawn.size(), 10u);
    EXPECT_EQ(list->GetItemLists<Text>().size(), 10u);
    // Item 9 is alone in the fourth row. Three blocks of 100 and its own 90 taken from the height
    // of 400 leave 10 below it.
    EXPECT_EQ(RectOf("item9"), "5 10 90 90");
    // Four rows just fill the view, so there is nothing to scroll.
    EXPECT_FALSE(The<ScrollView>("view").WantsDrag({0, 1}));
}

TEST_F(RecycledListTest, LocatingShowsEvenTheLastItemAndRefusesAnIndexOutside) {
    Fill(100);
    list->LocateRenderItemAtTarget(31);
    Step(2);
    // Item 31 is in row 31 / 3 = 10, which starts at 1000.
    EXPECT_EQ(Scrolled(), 1000);
    list->LocateRenderItemAtIndex(99, 0.2f);
    Step(20);
    // A hundred items take 34 rows, or 3400, and the view covers 400 of that. Scrolling therefore
    // ends at 3000, though the last row starts at 3300.
    EXPECT_EQ(Scrolled(), 3000);
    EXPECT_THROW(list->LocateRenderItemAtIndex(100), std::out_of_range);
    EXPECT_THROW(list->LocateRenderItemAtTarget(-1), std::out_of_range);
}

using SelfDrawingCellTest = UITest;

TEST_F(SelfDrawingCellTest, IsAnnouncedAndDrawsItselfBeforeTheListsOwnerDoes) {
    Show(R"(<ScrollView size="300 400">
              <Widget id="list" class="DynamicInfinityListRenderer">
                <Widget class="ItemRender"><Button id="m_Btn"><Text id="m_TxtName" text="blank"/></Button></Widget>
              </Widget>
            </ScrollView>)");
    std::vector<std::string> seen;
    const auto look = [&seen](DynamicInfinityItem& cell) {
        seen.push_back(cell.GetNode().FindDescendant("m_TxtName")->Get<Text>().GetText());
    };
    auto& list = The<DynamicInfinityListRenderer>("list");
    // The same look serves twice: here for the cell as it is announced, still with the layout's
    // text, and below as the owner's own drawing. The second look finds "axe" only if the cell has
    // drawn itself first.
    list.InitRendererList({}, {list, look});
    list.SetDataProvider<ItemRender>(std::vector<std::string>{"axe"},
                                     [&look](ItemRender& cell, const std::string&) { look(cell); });
    Step();
    EXPECT_THAT(seen, ElementsAre("blank", "axe"));
}

using PagedViewTest = UITest;

TEST_F(PagedViewTest, ADragTurnsOnePageOnceItIsLongEnough) {
    const struct {
        int dragNum;
        float pages;
        int lastPage;
        int expected;
    } cases[] = {{0, 0.3f, 4, 3}, {0, -0.3f, 4, 1}, {0, 0.2f, 4, 2}, {2, 0.3f, 4, 2}, {0, 0.6f, 2, 2}};
    // Every case starts on page 2. Dragging 0.3 of a page turns it and 0.2 does not; an m_dragNum
    // of 2 makes 0.3 too short; and with page 2 as the last, even 0.6 stays there.
    for (const auto& [dragNum, pages, lastPage, expected] : cases) {
        Show(fmt::format(
            R"(<ScrollView id="view" class="PageScrollView" m_dragNum="{}" direction="horizontal" size="400">
                              <Widget size="2000 400"/>
                            </ScrollView>)",
            dragNum));
        // Not a page number, so the check fails if the view never reports one.
        int told = -1;
        PageScrollView& view = The<PageScrollView>("view");
        view.InitManager(5, {view, [&told](int page) { told = page; }}, 2, lastPage, false);
        player.Drag({360, 640}, {-400 * pages, 0});
        player.Wait(1);
        EXPECT_EQ(told, expected) << pages;
        // Five pages of 400 leave 1600 to scroll, so page 3, at 1200, is at 3 / 4.
        EXPECT_NEAR(The<ScrollView>("view").NormalizedPosition().x, static_cast<float>(expected) / 4, 1e-4) << pages;
    }
}

using TabGroupTest = UITest;

TEST_F(TabGroupTest, SelectsByTapOrNameAndIgnoresAnUnknownName) {
    Show(R"(<Row id="tabs" class="SelectBtnsGroup">
              <Button id="left" class="SelectBtn" size="100"/><Button id="right" class="SelectBtn" size="100"/>
            </Row>)");
    std::vector<std::string> told;
    SelectBtnsGroup& tabs = The<SelectBtnsGroup>("tabs");
    tabs.BtnClickCall = {tabs, [&told](SelectBtn& tab) { told.push_back(tab.Name()); }};
    player.Tap("left");
    tabs.SetSelect("right");
    // An unknown name neither calls back nor takes the selection away from the right tab.
    tabs.SetSelect("middle");
    EXPECT_THAT(told, ElementsAre("left", "right"));
    EXPECT_FALSE(The<SelectBtn>("left").IsSelected());
    EXPECT_TRUE(The<SelectBtn>("right").IsSelected());
}

} // namespace
} // namespace kestrun
