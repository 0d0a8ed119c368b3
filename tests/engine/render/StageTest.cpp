/*
 * Checks what the camera shows of a scene: which sprite is in front, what a mask or a surround
 * does, what is batched or left out, and how the camera follows a node. The colour tests build
 * nodes from XML, take a shot and compare colours at world points, which the camera turns into
 * canvas points. Red and blue squares overlap at the origin in the ordering tests, so the colour
 * there tells which one lies in front.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/Sprite.h"

namespace kestrun {
namespace {

class StageTest : public DrawingTest {
protected:
    StageTest() {
        for (const char* color : {"red", "blue"})
            DefineSquare(color);
    }

    std::string WorldColorAt(Vec2 point) const { return ColorAt(camera.WorldToCanvas(point)); }

    Camera& camera = Make("<Camera/>").Get<Camera>();
};

// With equal orders the later sprite is in front, or with sortByY the lower one. A group takes its
// place by its own order, and its children's orders count inside it alone: red at -5 in a group of
// order 10 covers blue at 9, and blue at 99 in the higher group stays behind.
TEST_F(StageTest, OrdersGroupsAndHeightsDecideWhatIsInFront) {
    // In each the red sprite must cover the blue one.
    const char* cases[] = {
        R"(<Sprite picture="blue"/><Sprite picture="red"/>)",
        R"(<Sprite picture="red" order="-8"/><Sprite picture="blue" order="-9"/>)",
        R"(<Sprite picture="red" sortByY="true"/><Sprite picture="blue" sortByY="true" position="0 0.2"/>)",
        R"(<Sprite picture="red" order="256"/><Sprite picture="blue" order="-1"/>)",
        R"(<Sprite picture="red" sortByY="true" position="0 -0.2"/><Sprite picture="blue" sortByY="true" position="0 -0.1"/>)",
        R"(<Sprite picture="red" sortByY="true" position="0 0.1"/><Sprite picture="blue" sortByY="true" position="0 0.2"/>)",
        R"(<SortingGroup order="10"><Sprite picture="red" order="-5"/></SortingGroup><Sprite picture="blue" order="9"/>)",
        R"(<SortingGroup order="1">
             <SortingGroup sortByY="true"><Sprite picture="red"/></SortingGroup>
             <SortingGroup sortByY="true" position="0 0.2"><Sprite picture="blue" order="99"/></SortingGroup>
           </SortingGroup>)"};
    for (const char* sprites : cases) {
        Node& root = Make(fmt::format("<Node>{}</Node>", sprites));
        Shoot();
        EXPECT_EQ(WorldColorAt({}), "ff0000") << sprites;
        // Destroying takes effect at the end of a frame, so a step is needed before the next case
        // is made.
        root.Destroy();
        Step();
    }
}

TEST_F(StageTest, APooledSpriteFollowsItsNewParentAndAnOverlayKeepsItsOwn) {
    Make(R"(<Sprite picture="blue" order="5"/>)");
    Node& sprite = Make(R"(<Sprite picture="red"/>)");
    for (int i = 0; i < 10; ++i) {
        sprite.SetActive(false);
        sprite.SetActive(true);
    }
    Node& holder = Make(R"(<SortingGroup order="10"/>)");
    sprite.SetParent(holder);
    Shoot();
    EXPECT_EQ(WorldColorAt({}), "ff0000");

    // The overlay draws nothing, and below it the red sprite is no longer drawn with the stage, so
    // blue shows in spite of its lower order.
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Sketch>().draw = [](DrawList&) {};
    holder.SetParent(canvas);
    Shoot();
    EXPECT_EQ(WorldColorAt({}), "0000ff");
}

TEST_F(StageTest, DrawablesKeepTheirOrderAndLeaveCleanlyAfterAFrameClosesTheGaps) {
    Node& first = Make(R"(<Sprite picture="blue"/>)");
    Make(R"(<Sprite picture="red"/>)");
    Node& last = Make(R"(<Sprite picture="blue"/>)");
    first.SetActive(false);
    Shoot();
    EXPECT_EQ(WorldColorAt({}), "0000ff");

    // The last one has moved into the gap, and must leave from its new place.
    last.SetActive(false);
    Shoot();
    EXPECT_EQ(WorldColorAt({}), "ff0000");
    // Coming back puts it at the end of the drawing order, so it now covers the red sprite, which
    // was made after it.
    first.SetActive(true);
    Shoot();
    EXPECT_EQ(WorldColorAt({}), "0000ff");
}

TEST_F(StageTest, AMaskEmptiesABarAndASurroundDarkensTheRest) {
    Node& bar = Make(R"(<Node><Mask id="mask" size="4 1"/><Sprite picture="red" size="4 1" mask="../mask"/></Node>)");
    // The bar spans x from -2 to 2 and the moved mask from -5 to -1, so red is left between -2 and
    // -1. The blue square spans -3 to 3, and the green surround begins beyond it.
    bar.At("mask").SetPosition({-3, 0});
    Make(R"(<Sprite picture="blue" scale="6" surround="#00ff00" order="-1"/>)");
    Shoot();
    EXPECT_EQ(WorldColorAt({-1.1f, 0}), "ff0000");
    EXPECT_EQ(WorldColorAt({-0.9f, 0}), "0000ff");
    for (const Vec2 outside : {Vec2{-3.1f, 0}, {3.1f, 0}, {5, 9}, {0, -3.1f}})
        EXPECT_EQ(WorldColorAt(outside), "00ff00");
}

TEST_F(StageTest, ACrowdIsOneBatchAndWhatIsOutOfViewIsLeftOut) {
    for (int i = 0; i < 200; ++i) {
        Sprite& sprite = Node::Create("Monster").Add<Sprite>();
        sprite.picture = Picture::Load(i % 2 ? "red" : "blue");
        sprite.look = i % 3 ? Look::Normal : Look::Frozen;
        // The view reaches 5.625 to either side. The second hundred have their left edges at 6.5
        // and are left out, while the heights from -4 to 4 are all in view.
        sprite.GetNode().SetPosition({i < 100 ? 0.f : 7.f, i % 9 - 4.f});
    }
    const DrawList& list = Use<Renderer>().ListFrame();
    EXPECT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Vertices().size(), 4u * (100 + 1));
}

TEST_F(StageTest, TheCameraTrailsAtAnyFrameRateWithinItsExtensionsLimits) {
    struct Wall final : CameraExtension {
        Vec2 Adjust(Vec2 position) const override { return {std::min(position.x, 2.f), position.y}; }
    };
    camera.GetNode().Add<Wall>();
    camera.damping = 2;
    // One second passes in both rounds, in which y covers nine tenths of the way to 10. The second
    // round reaches 9 again, and not 9.9, because Follow() starts the camera from the new target,
    // which is still at the origin.
    for (const int frameRate : {30, 144}) {
        Node& target = Node::Create("Leader");
        camera.Follow(target);
        target.SetPosition({10, 10});
        Step(frameRate, 1.f / frameRate);
        EXPECT_EQ(camera.GetNode().Position().x, 2);
        EXPECT_NEAR(camera.GetNode().Position().y, 9, 0.01);
    }
    // The view is 20 units high and 11.25 wide, so from a camera at (2, 9) its top left corner is
    // at (2 - 5.625, 19).
    EXPECT_NEAR(Distance(camera.ViewportToWorld({0, 1}), {2 - 5.625f, 19}), 0, 0.01);
    EXPECT_NEAR(Distance(camera.CanvasToWorld({0, 1280}), {2 - 5.625f, 19}), 0, 0.01);
}

} // namespace
} // namespace kestrun
