/*
 * Builds an overlay with one obstacle widget, refreshes it and reads from the colours which grid
 * cells count as blocked.
 */
#include "fight/map/UIAstarMap.h"
#include "engine/ui/Image.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using UIAstarMapTest = AppTest;

TEST_F(UIAstarMapTest, ReddensTheCellsUnderAnObstacle) {
    Node& overlay = Make(R"(
        <Widget class="UIAstarMap" size="200 120">
          <Widget id="map_Root" anchor="fill"><Image id="MapNode" anchor="center" active="false"/></Widget>
          <Widget id="obj_Root" anchor="fill"><Widget anchor="center" at="40 20" size="50 30"/></Widget>
        </Widget>)");
    overlay.Get<UIAstarMap>().RefreshMap();

    std::vector<std::string> blocked;
    for (const Ref<Image> cell : overlay.AllInChildren<Image>()) {
        // A reddened cell has no green left. The hidden MapNode image is among the images searched
        // too, but its colour keeps it off the list.
        if (cell->GetColor().g == 0)
            blocked.push_back(cell->GetNode().name);
    }
    EXPECT_THAT(blocked, testing::ElementsAre("3_2", "4_2"));
}

} // namespace
} // namespace kestrun
