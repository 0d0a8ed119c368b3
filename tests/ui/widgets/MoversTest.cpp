/*
 * Runs the two moving widgets over many frames and checks where they end: a road of tiles that
 * scrolls in a loop, and a thrown node that reports its arrival.
 */
#include "ui/widgets/Movers.h"

#include "engine/ui/UITest.h"
#include "ui/widgets/MoveBgNodeScript.h"

namespace kestrun {
namespace {

using MoversTest = UITest;

TEST_F(MoversTest, TheRoadKeepsItsTurnedOrderWhenAScrollIsAbandoned) {
    Show(R"(<Widget id="road" class="MoveBgNodeScript" playTime="1" size="100">
              <Image id="bgNode" size="100"/><Image id="bgNode" size="100"/><Image id="bgNode" size="100"/>
            </Widget>)");
    MoveBgNodeScript& road = The<MoveBgNodeScript>("road");
    player.Wait(road.playBgMove());
    player.Wait(road.playBgMove());
    player.Wait(road.playBgMove() / 2);
    road.reset();
    // As long as a whole scroll, so a half that was still running would shift the tiles.
    player.Wait(1);
    std::vector<float> places;
    for (const Node* tile : road.GetNode().Children())
        places.push_back(tile->Position().x);
    // Each full scroll sends the front tile to the back. Two of them turn 0, 100, 200 into 100,
    // 200, 0, and the abandoned third must not change that.
    EXPECT_THAT(places, testing::ElementsAre(100, 200, 0));
}

TEST_F(MoversTest, AThrownNodeArrivesOnlyOnItsWayBackIn) {
    Show(R"(<Node id="target"/><Node id="thrown" class="VectorMoveObj" position="0.5 0"/>)");
    int arrivals = 0;
    VectorMoveObj& thrown = The<VectorMoveObj>("thrown");
    thrown.SetTarget(canvas->At("target"), {thrown, [&arrivals] { ++arrivals; }});
    // The node starts only half a unit from its target, yet the first frames must not count as an
    // arrival.
    Step(15);
    EXPECT_EQ(arrivals, 0);
    Step(100);
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace kestrun
