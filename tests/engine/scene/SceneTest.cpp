/*
 * Checks the life of nodes and components: the order of their hooks, placement under parents,
 * building from templates, loading, and removal at the end of a frame. Probe and Ticker write to
 * the Journal service as their hooks run, and the tests compare its lines after stepping frames.
 * Since taking the lines empties the journal, an expectation covers just what happened since the
 * last one.
 */
#include "engine/scene/Scene.h"
#include "engine/app/Random.h"
#include "engine/scene/Binder.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Journal : Service {
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

// Notes each of its hooks in the journal. `lastWish` runs inside the destroy hook, after the note,
// so a test can change the scene in the middle of a removal.
class Probe final : public Component {
public:
    void Bind(Binder& layout) override {
        layout.Value("label", label);
        layout.OptionalField("target", target);
    }

    std::string label;
    Ref<Node> target;
    std::function<void()> lastWish = [] {};

private:
    static void Note(const char* hook) { Use<Journal>().lines.emplace_back(hook); }
    void WhenCreated() override { Note("create"); }
    void WhenEnabled() override { Note("enable"); }
    void WhenStarted() override { Note("start"); }
    void EachFrame() override { Note("frame"); }
    void WhenDisabled() override { Note("disable"); }
    void WhenDestroyed() override {
        Note("destroy");
        lastWish();
    }
};
REGISTER_CLASS(Probe);

/// Notes its label each frame, and then does what it is told.
class Ticker final : public Component {
public:
    void Bind(Binder& layout) override { layout.Value("label", label); }

    std::string label;
    std::function<void()> then = [] {};

private:
    void EachFrame() override {
        Use<Journal>().lines.push_back(label);
        then();
    }
};
REGISTER_CLASS(Ticker);

using SceneTest = AppTest;

TEST_F(SceneTest, HooksFollowRealChangesAlsoThroughAncestors) {
    Journal& journal = Use<Journal>();
    // Under an inactive root not even the create hook runs; it waits until the node first becomes
    // active.
    const Ref<Node> root = Make(R"(<Node active="false"><Probe id="child"/></Node>)");
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre());

    root->SetActive(true);
    // Setting the state it already has must not enable the child a second time.
    root->SetActive(true);
    Step(2);
    EXPECT_THAT(journal.Take(), ElementsAre("create", "enable", "start", "frame", "frame"));

    root->SetActive(false);
    root->At("child").SetActive(false);
    Step();
    // The root is still inactive, so this has no effect until the next line. The child is then
    // enabled once, and it is not started again.
    root->At("child").SetActive(true);
    root->SetActive(true);
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("disable", "enable", "frame"));

    root->Destroy();
    // A destroyed node lives on to the end of the frame and gets one more frame hook. After that
    // the reference is empty, even when a new node takes the slot, and using it throws.
    EXPECT_TRUE(root);
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("frame", "disable", "destroy"));
    Node::Create("takes the freed slot");
    EXPECT_FALSE(root);
    EXPECT_THROW(root->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Node& parent = Make(R"(<Node position="10 0" rotation="90" scale="2"/>)");
    Node& kept = Make(R"(<Node position="10 4"/>)");
    Node& moved = Make(R"(<Node position="1 0"/>)");
    // Keeping the world placement, the offset (0, 4) from the parent is turned back by 90 degrees
    // and halved, which gives (2, 0). The other node keeps its local (1, 0), which is doubled and
    // turned to (0, 2) and so lies at (10, 2) in the world.
    kept.SetParent(parent, true);
    moved.SetParent(parent);
    EXPECT_LT(Distance(kept.Position(), {2, 0}), 1e-5f);
    EXPECT_EQ(kept.WorldScale(), (Vec2{1, 1}));
    EXPECT_LT(Distance(moved.WorldPosition(), {10, 2}), 1e-5f);
    parent.SetPosition({});
    EXPECT_LT(Distance(moved.WorldPosition(), {0, 2}), 1e-5f);
}

TEST_F(SceneTest, AWorldPlacementIsNeverStaleInAnyOrderOfChangesAndReadings) {
    std::vector<Node*> chain;
    for (int depth = 0; depth < 4; ++depth)
        chain.push_back(&Node::Create("Link", chain.empty() ? nullptr : chain.back()));
    // The result indexes the chain of four, so the upper bound must be excluded.
    const auto anyDepth = [] { return Random::Range(0, 4); };
    for (int round = 0; round < 500; ++round) {
        Node& changed = *chain[anyDepth()];
        const float amount = Random::Range(0.5f, 1.5f);
        if (round % 5 == 0)
            changed.SetRotation(round % 2 ? amount * 90 : 0);
        else if (round % 7 == 0)
            changed.SetScale(amount);
        else
            changed.SetPosition({amount, -amount});

        // One link is read after each change, so others go through several changes unread. The
        // expected placement is multiplied afresh from the root down to that link and depends on
        // no earlier reading.
        const int read = anyDepth();
        Affine expected;
        for (const Node* link : std::span(chain).first(read + 1))
            expected = expected * Affine::From(link->Position(), link->Rotation(), link->Scale());
        ASSERT_LT(Distance(chain[read]->World().Point({1, 2}), expected.Point({1, 2})), 1e-4f) << round;
    }
}

TEST_F(SceneTest, ACopyRefersToItsOwnNodes) {
    Node& original = Make(R"(<Probe label="a"><Node><Node id="target"/></Node></Probe>)");
    Node& copy = Instantiate(original);
    EXPECT_EQ(copy.Get<Probe>().label, "a");
    // A target that still pointed into the original would not lie within the copy.
    EXPECT_TRUE(copy.Get<Probe>().target->IsWithin(copy));
}

TEST_F(SceneTest, PiecesTakeParametersOverridesStylesAndChildren) {
    Use<Resources>().Put("theme.xml", R"(<Theme><Style name="loud" label="LOUD" unused="1"/></Theme>)");
    // The title given replaces the default and titleEnd keeps its own, which makes "Hi!". The
    // child takes the place of the slot, between head and foot, hence index 1. A style may hold
    // attributes that the component does not know.
    Use<Resources>().Put("Pieces/Frame.xml", R"(
        <Node param.title="none" param.titleEnd="!" param.extra="false">
          <Probe id="head" label="$title$titleEnd"/><Slot/><Probe id="foot"/><Node id="extra" if="$extra"/>
        </Node>)");
    Node& root = Make(R"(<Frame title="Hi" foot.style="loud"><Node id="body"/></Frame>)");
    EXPECT_EQ(root.At("head").Get<Probe>().label, "Hi!");
    EXPECT_EQ(root.At("foot").Get<Probe>().label, "LOUD");
    EXPECT_EQ(root.At("body").SiblingIndex(), 1);
    EXPECT_FALSE(root.Find("extra"));
}

TEST_F(SceneTest, MistakesInATemplateNameTheirLine) {
    for (const char* mistake : {R"(<Probe lable="x"/>)", "<Prob/>", R"(<Node scale="big"/>)", R"(<Node style="no"/>)"})
        EXPECT_THAT([&] { Make(std::string("<Node>\n") + mistake + "</Node>"); },
                    ThrowsMessage<std::exception>(HasSubstr(".xml:2: ")));
    // A failed template must leave no nodes behind.
    Step();
    EXPECT_EQ(Use<Scene>().Top().ChildCount(), 0);
}

TEST_F(SceneTest, ALoadWaitsForTheFramesEndAndSparesPersistentRoots) {
    Use<Resources>().Put("Scenes/Next.xml", "<Node/>");
    const Ref<Node> old = Node::Create("old");
    const Ref<Node> kept = Node::Create("kept");
    kept->persistent = true;
    Use<Scene>().Load("Next");
    EXPECT_TRUE(old);
    Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Use<Scene>().Find("Next"));
}

TEST_F(SceneTest, AsynchronousLoadsNeverEndInTheFrameOfTheirRequest) {
    Resources& resources = Use<Resources>();
    resources.Put("Scenes/Next.xml", "<Node/>");
    resources.Put("Notes.txt", "noted");
    std::vector<std::string> read;
    const auto note = [&read](const std::optional<std::string>& text) { read.push_back(text.value_or("missing")); };
    // The second read is requested while the first one's callback runs, so it must wait for the
    // following frame. A file that does not exist arrives as an empty optional.
    resources.ReadAsync("Notes.txt", {app, [&](const std::optional<std::string>& text) {
                                          note(text);
                                          resources.ReadAsync("Nowhere.txt", {app, note});
                                      }});
    Use<Scene>().LoadAsync("Next");
    EXPECT_THAT(read, ElementsAre());
    Step();
    EXPECT_THAT(read, ElementsAre("noted"));
    // The loaded scene appears one frame later than the first text.
    EXPECT_FALSE(Use<Scene>().Find("Next"));
    Step();
    EXPECT_THAT(read, ElementsAre("noted", "missing"));
    EXPECT_TRUE(Use<Scene>().Find("Next"));
}

TEST_F(SceneTest, ADestroyHookMayRescueAChildOrAddOne) {
    Node& root = Make(R"(<Probe><Probe id="lent"/></Probe>)");
    const Ref<Node> lent = root.At("lent");
    // Moved to the top in time, the child is spared and keeps running. The node added here still
    // goes with the root: it is created, enabled, disabled and destroyed without ever starting, as
    // no frame reaches it.
    root.Get<Probe>().lastWish = [&] {
        lent->SetParent({});
        Node::Create("late", root).Add<Probe>();
    };
    // Drops the create and enable notes of both probes.
    Use<Journal>().Take();
    root.Destroy();
    Step();
    EXPECT_TRUE(lent->Get<Probe>().IsRunning());
    EXPECT_THAT(Use<Journal>().Take(), ElementsAre("start", "start", "frame", "frame", "disable", "destroy", "create",
                                                   "enable", "disable", "destroy"));
}

TEST_F(SceneTest, AComponentKeepsItsTurnUnlessItIsOutOfTheFrameAtItsEnd) {
    Node& root = Make(R"(<Node><Ticker id="a" label="a"/><Ticker id="b" label="b"/><Ticker id="c" label="c"/></Node>)");
    Ticker& a = root.At("a").Get<Ticker>();
    Ticker& b = root.At("b").Get<Ticker>();
    Step();
    Journal& journal = Use<Journal>();
    journal.Take();

    // A component that is switched off and on again before the frame ends keeps its place, whether
    // this happens inside a frame or between two.
    b.then = [&] {
        a.SetEnabled(false);
        a.SetEnabled(true);
    };
    Step();
    b.then = [] {};
    b.SetEnabled(false);
    b.SetEnabled(true);
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("a", "b", "c", "a", "b", "c")) << "back before the frame's end";

    // This time b is out when the frame ends and loses its place. Once enabled again it runs last,
    // so the order becomes a, c, b.
    b.then = [&] { b.SetEnabled(false); };
    Step();
    b.SetEnabled(true);
    b.then = [] {};
    Step(2);
    EXPECT_THAT(journal.Take(), ElementsAre("a", "b", "c", "a", "c", "b", "a", "c", "b")) << "back in a later frame";

    // Several changes in one frame count by their final state: b ends up off and does not run.
    // Between the frames it ends up on, and must be entered once although it was enabled twice.
    a.then = [&] {
        b.SetEnabled(false);
        b.SetEnabled(true);
        b.SetEnabled(false);
    };
    Step();
    a.then = [] {};
    b.SetEnabled(true);
    b.SetEnabled(false);
    b.SetEnabled(true);
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("a", "c", "a", "c", "b")) << "never twice in a frame";
}

} // namespace
} // namespace kestrun
