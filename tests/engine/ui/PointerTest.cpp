/*
 * Feeds pointer, wheel, key and text input to widgets built from XML and checks what they report.
 * A test lays out a canvas, then acts through the player driver or sends raw events, and reads the
 * outcome from the widgets or from one string that collects clicks and stick moves in the order
 * they come. Positions are in canvas units, with y pointing up.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITest.h"

namespace kestrun {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

constexpr Vec2 middle{360, 640};

class PointerTest : public UITest {
protected:
    // Each click appends the button's id, so heard tells which buttons were clicked, how often and
    // in what order.
    PointerTest() {
        Use<UserInterface>().buttonClicked.Add(app, [this](Button& button) { heard += button.GetNode().name; });
    }

    // Runs a frame after the event, so events sent one by one fall into separate frames.
    void Send(InputEvent event) {
        Use<Input>().Push(std::move(event));
        Step();
    }

    std::string heard;
};

TEST_F(PointerTest, ATapReachesWhatLiesOnTop) {
    // Each case pairs a layout with the id that must be clicked, empty for none. In the clipped
    // case the button spans x 260 to 660 and covers the tap at 360, but the clip leaves just 435
    // to 485. In the last case the button begins at 380, yet so small a one also takes a tap close
    // by.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Button id="a" size="100"/><Button id="b" size="100"/>)", "b"},
        {R"(<Button id="a" size="100"/><Image tint="ink" size="200"/>)", "a"},
        {R"(<Button id="a" size="100"/><Widget blocks="true" size="200"/>)", ""},
        {R"(<Button id="a" size="300"><Widget blocks="true" size="200"/></Button>)", ""},
        {R"(<Button id="a" size="100"/><Button id="b" size="100" interactable="false"/>)", ""},
        {R"(<Button id="a" size="100"/><Widget touchable="false"><Button id="b" size="100"/></Widget>)", "a"},
        {R"(<Button id="a" size="100"/><Button id="b" size="100" scale="0"/>)", "a"},
        {R"(<Button id="a" size="100"><Bar/></Button>)", "a"},
        {R"(<Widget clip="true" size="50" at="100 0"><Button id="a" size="400"/></Widget>)", ""},
        {R"(<Button id="a" size="20" at="30 0"/>)", "a"},
    };
    for (const auto& [xml, clicked] : cases) {
        Show(xml);
        player.TapAt(middle);
        EXPECT_EQ(std::exchange(heard, {}), clicked) << xml;
    }
}

TEST_F(PointerTest, TheCanvasOfTheHigherOrderIsOnTop) {
    Make(R"(<Canvas order="1"><Button id="a" size="100"/></Canvas>)");
    Show(R"(<Button id="b" size="100"/>)");
    player.TapAt(middle);
    EXPECT_EQ(heard, "a");
}

TEST_F(PointerTest, APressIsNoClickIfItLeavesIsCancelledOrLosesItsButton) {
    Show(R"(<Button id="a" size="100"/>)");
    player.Drag(middle, {200, 0});
    Send({Kind::PointerDown, middle});
    EXPECT_TRUE(The("a").looksPressed);
    Send({Kind::PointerCancel, middle});
    EXPECT_FALSE(The("a").looksPressed);
    Send({Kind::PointerDown, middle});
    The("a").GetNode().Destroy();
    Step();
    Send({Kind::PointerUp, middle});
    EXPECT_EQ(heard, "");
}

TEST_F(PointerTest, TwoTapsInOneFrameDoNotPassTheWindowThatTheFirstOpens) {
    Show(R"(<Button id="a" size="100"/><Widget id="window" anchor="fill" blocks="true" active="false"/>)");
    The<Button>("a").clicked.Add(app, [this] { The("window").SetActive(true); });
    // All four events wait in one frame, so the second tap must be tested against the window that
    // the first has just opened; otherwise heard would be "aa".
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp, Kind::PointerDown, Kind::PointerUp})
        Use<Input>().Push({kind, middle});
    Step();
    EXPECT_EQ(heard, "a");
}

TEST_F(PointerTest, NestedViewsShareDragsByDirectionAndADragIsNoClick) {
    Show(R"(<ScrollView id="outer" size="400"><Widget height="1400">
              <ScrollView id="inner" direction="horizontal" anchor="top" size="400"><Button id="a" size="900 400"/></ScrollView>
            </Widget></ScrollView>)");
    // Mostly sideways, so the inner view takes it: content 900 wide in a view of 400 leaves 500 to
    // scroll, and 100 / 500 = 0.2.
    player.Drag(middle, {-100, 20});
    // Mostly upward, so the outer view takes it: 100 of 1400 - 400 = 1000, counted down from 1 at
    // the top, gives 0.9.
    player.Drag(middle, {20, 100});
    EXPECT_NEAR(The<ScrollView>("inner").NormalizedPosition().x, 0.2f, 0.01f);
    EXPECT_NEAR(The<ScrollView>("outer").NormalizedPosition().y, 0.9f, 0.01f);
    EXPECT_EQ(heard, "");
    player.TapAt(middle);
    EXPECT_EQ(heard, "a");
}

TEST_F(PointerTest, AListCoastsAndAlwaysComesToRestWithinItsEnds) {
    Show(R"(<ScrollView id="view" size="400"><Widget id="content" height="3000"/></ScrollView>)");
    ScrollView& view = The<ScrollView>("view");
    // 0 at the top end and 3000 - 400 = 2600 at the bottom end; a negative value means pulled past
    // the top.
    const auto scrolled = [&] { return view.Content().AnchoredPosition().y; };
    player.Drag(middle, {0, -200});
    EXPECT_LT(scrolled(), 0);
    StepSeconds(1);
    EXPECT_EQ(scrolled(), 0);

    Send({Kind::PointerDown, middle});
    for (float y = 20; y <= 100; y += 20)
        Send({Kind::PointerMove, middle + Vec2{0, y}});
    Send({Kind::PointerUp, middle + Vec2{0, 100}});
    StepSeconds(0.5f);
    const float caughtAt = scrolled();
    EXPECT_GT(caughtAt, 300);
    // The press catches the coasting list, which then stays where it was.
    player.TapAt(middle);
    EXPECT_EQ(scrolled(), caughtAt);

    player.TurnWheel(middle, -100);
    EXPECT_EQ(scrolled(), 2600);
    // Shrinking leaves 500 - 400 = 100 to scroll, so the list has to come back from 2600.
    The("content").SetHeight(500);
    StepSeconds(1);
    EXPECT_EQ(scrolled(), 100);

    The("content").SetHeight(1400);
    // 1 is the top, so 0.25 lies 0.75 of the 1000 units down.
    view.SetVerticalPosition(0.25f);
    Step();
    EXPECT_EQ(scrolled(), 750);
}

TEST_F(PointerTest, TabsExcludeEachOtherAndASwitchFlips) {
    Show(R"(<Column><Tabs><Tab id="a" on="true"/><Tab id="b"/></Tabs><Toggle id="c" style="switch"/></Column>)");
    std::vector<bool> changes;
    The<Toggle>("a").changed.Add(app, [&](bool on) { changes.push_back(on); });
    for (const char* id : {"b", "b", "c"})
        player.Tap(id);
    EXPECT_THAT(changes, ElementsAre(false));
    EXPECT_TRUE(The<Toggle>("b").IsOn());
    EXPECT_TRUE(The<Toggle>("c").IsOn());
    player.Tap("c");
    EXPECT_FALSE(The<Toggle>("c").IsOn());
}

TEST_F(PointerTest, AnInteractableBarFollowsThePointer) {
    Show(R"(<Bar id="bar" width="400" interactable="true"/>)");
    // The bar's left end is at 160, so the pointer at 460 stands at 300 / 400 of it.
    player.Drag(middle, {100, 0});
    EXPECT_FLOAT_EQ(The<Slider>("bar").Value(), 0.75f);
}

TEST_F(PointerTest, AFieldTakesTypedComposedAndPastedTextWhileItHasTheKeyboard) {
    Show(R"(<InputField id="name" maxLength="4"/><InputField id="code" anchor="top" digitsOnly="true"/>)");
    const InputField& name = The<InputField>("name");
    player.Tap("name");
    player.Type("a");
    // Text being composed shows in the label, and Backspace meanwhile leaves the field's own text
    // alone.
    Send({.kind = Kind::Composition, .text = "wang"});
    player.PressKey(Key::Backspace);
    EXPECT_EQ(The<Text>("name").GetText(), "awang");
    player.Type("王");
    // The line break is dropped and the limit of 4 counts characters, not bytes: the paste makes
    // a王小明, and Backspace takes the last one.
    Send({.kind = Kind::Paste, .text = "小\n明明"});
    player.PressKey(Key::Backspace);
    EXPECT_EQ(name.GetText(), "a王小");

    player.Tap("code");
    player.Type("1 2x3");
    EXPECT_EQ(The<InputField>("code").GetText(), "123");
    player.Tap("name");
    player.Type("!");
    EXPECT_EQ(name.GetText(), "a王小!");
    canvas->SetActive(false);
    EXPECT_FALSE(Use<Input>().textEntry);
}

TEST_F(PointerTest, TheJoystickReportsEveryFrameOfAMoveByPointerOrKeys) {
    Show(R"(<Stick id="stick"/>)");
    Joystick& stick = The<Joystick>("stick");
    stick.moveStarted.Add(app, [this] { heard += '('; });
    stick.moved.Add(app, [this](Vec2 way) { heard += way == Vec2{1, 0} ? 'R' : way == Vec2{0, 1} ? 'U' : '?'; });
    stick.moveEnded.Add(app, [this] { heard += ')'; });
    Send({Kind::PointerDown, {200, 900}});
    Send({Kind::PointerMove, {600, 900}});
    // No event arrives in this frame, yet the held stick reports again, hence the second R. The
    // base is centred on the press: 80 + 120 = 200 and 780 + 120 = 900.
    Step();
    EXPECT_EQ(RectOf("base"), "80 780 240 240");
    Send({Kind::PointerUp, {600, 900}});
    player.PressKey(Key::W);
    EXPECT_EQ(std::exchange(heard, {}), "(RR)(U)");

    player.Steer({1, 0});
    Step();
    // Switching the stick off cuts the move short without a closing report, and the base is at its
    // resting place afterwards.
    stick.SetActive(false);
    stick.SetActive(true);
    Step();
    EXPECT_EQ(heard, "(R");
    EXPECT_EQ(RectOf("base"), "240 160 240 240");
}

} // namespace
} // namespace kestrun
