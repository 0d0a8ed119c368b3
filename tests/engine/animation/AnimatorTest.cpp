/*
 * Steps an animator by fixed frame times and compares poses and events with values worked out by
 * hand. The fixture starts "slide", which moves a card relative to its rest, and offers "tick", a
 * short loop with two events. Events and clip ends go into one list, `heard`, in the order in
 * which they come.
 */
#include "engine/animation/Animator.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using testing::ElementsAre;

class AnimatorTest : public AppTest {
protected:
    AnimatorTest() {
        animator.eventReached.Add(app, [this](const std::string& name) { heard.push_back(name); });
        animator.completed.Add(app, [this](const std::string& name) { heard.push_back("end of " + name); });
    }

    // The order of these members matters: `animator` and `card` refer into `root`, and the
    // constructor's body runs only after all of them are set.
    Node& root = Make(R"(
        <Node class="Animator" play="slide">
          <clip name="slide" length="1">
            <track target="card" x="0 10" scale="1 3" ease="linear"/>
            <track target="badge" shown="0:0 0.5:1"/>
            <track alpha="0 1" ease="linear"/>
          </clip>
          <clip name="tick" length="0.1" loop="true"><event time="0.1" name="last"/><event time="0" name="first"/></clip>
          <Sprite id="card" position="100 5" scale="-2 2"/>
          <Node id="badge" active="false"/>
        </Node>)");
    Animator& animator = root.Get<Animator>();
    Node& card = root.At("card");
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, MovesNodesFromTheirRestAndHoldsTheLastPose) {
    EXPECT_EQ(card.Get<Sprite>().color.a, 0) << "the first pose shows before any frame";
    Step(1, 0.25f);
    // At a quarter of the clip the offset is 2.5, added to the rest of 100, and the scale factor
    // is 1.5, which turns -2 and 2 into -3 and 3, so the card stays mirrored.
    EXPECT_EQ(card.Position(), (Vec2{102.5f, 5}));
    EXPECT_EQ(card.Scale(), (Vec2{-3, 3}));
    EXPECT_FALSE(root.At("badge").IsActive());

    card.SetPosition({200, 0});
    Step(10, 0.25f);
    // The position set from outside has become the new rest, so the last pose is 200 + 10.
    EXPECT_EQ(card.Position(), (Vec2{210, 0}));
    EXPECT_TRUE(root.At("badge").IsActive());
    EXPECT_THAT(heard, ElementsAre("end of slide"));

    animator.Play("tick");
    EXPECT_EQ(card.Position(), (Vec2{200, 0}));
    EXPECT_FALSE(root.At("badge").IsActive());
}

TEST_F(AnimatorTest, ReuseAndCopiesStartAgainWithoutDrifting) {
    Step(2, 0.25f);
    EXPECT_EQ(Instantiate(root).At("card").Position(), (Vec2{100, 5}));
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(card.Position(), (Vec2{100, 5}));
    EXPECT_EQ(card.Scale(), (Vec2{-2, 2}));
}

TEST_F(AnimatorTest, ALongFrameMissesNoEventAndAListenerMayChangeTheClip) {
    animator.Play("tick");
    Step(1, 0.15f);
    animator.Play("tick");
    // Playing the clip that already runs does not restart it. It stands at 0.05 after the first
    // step, so this one takes it over the end at 0.1 and adds "last", the clip's end and the next
    // "first".
    Step(1, 0.1f);
    EXPECT_THAT(heard, ElementsAre("first", "last", "end of tick", "first", "last", "end of tick", "first"));

    heard.clear();
    animator.eventReached.Add(app, [this] { animator.Play("slide"); });
    // The step would cover several rounds, but the listener changes the clip at the first event.
    // The rest of the frame is dropped, which leaves "slide" at 0.
    Step(1, 0.3f);
    EXPECT_THAT(heard, ElementsAre("last"));
    EXPECT_EQ(animator.CurrentClip(), "slide");
    EXPECT_EQ(animator.Progress(), 0);
}

TEST_F(AnimatorTest, SpeedRepeatAndCrossFade) {
    animator.Play("slide", true);
    animator.speed = 2;
    Step(3, 0.25f);
    animator.speed = 0;
    Step(3, 0.25f);
    // Three frames at double speed make 1.5 seconds, which is halfway through the second round, so
    // 100 + 5. At speed 0 the next three add nothing.
    EXPECT_EQ(card.Position().x, 105);

    animator.speed = 1;
    animator.CrossFade("tick", 0.5f);
    Step(1, 0.25f);
    // Half of the cross-fade is over, so the card is midway between its old pose at 105 and its
    // rest at 100.
    EXPECT_EQ(card.Position().x, 102.5f);
}

TEST_F(AnimatorTest, WidgetsSlideIntoThePlacesThatTheirLayoutGivesThem) {
    const std::string widgets = R"(<Widget id="free" size="50" anchor="top"/>
                                   <Row><Widget size="80"/><Widget id="cell" size="80"/></Row></Canvas>)";
    Node& still = Make("<Canvas>" + widgets);
    Node& moving = Make(R"(<Canvas class="Animator" play="enter"><clip name="enter" length="1">
                             <track target="free" y="-40 0" alpha="0 1" ease="linear"/>
                             <track target="cell" y="-40 0" alpha="0 1" ease="linear"/></clip>)" +
                        widgets);
    for (const float share : {0.5f, 1.f}) {
        Step(2, 0.25f);
        for (const char* id : {"free", "cell"}) {
            const Node& node = *moving.FindDescendant(id);
            // Both canvases lay out the same widgets, so the difference is the clip's offset
            // alone: -20 at half time, 0 at the end.
            EXPECT_EQ(node.Position() - still.FindDescendant(id)->Position(), (Vec2{0, -40 * (1 - share)})) << id;
            EXPECT_EQ(node.Get<Widget>().alpha, share) << id;
        }
    }
}

TEST_F(AnimatorTest, MistakesAreRefused) {
    EXPECT_THROW(animator.Play("slid"), std::exception);
    for (const std::string track : {R"(target="nobody" x="1")", R"(rotation="0 1")", R"(x="1:0 0:1")", R"(ease="odd")"})
        EXPECT_THROW(Make(R"(<Animator><clip name="a" length="1"><track )" + track + "/></clip></Animator>"),
                     std::exception)
            << track;
}

} // namespace
} // namespace kestrun
