/*
 * Runs the path finder in a small scene of walls and checks the points it returns. PathTo builds
 * the finder, lets the scene and the physics step once so that the shapes are in place, and then
 * asks for a path from the origin.
 */
#include "fight/map/FindPath.h"
#include "engine/physics/Shape.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

class FindPathTest : public AppTest {
protected:
    /// For an actor at the origin, whose grid has a node every half unit.
    std::vector<Vec2> PathTo(Vec2 target) {
        FindPath& finder = Make(R"(<CircleShape radius="0.5" trigger="true"/>)").Add<FindPath>();
        Step();
        Use<Physics>().Step();
        return finder.FindingPath({}, target);
    }
    Shape& Wall(std::string position, std::string size) {
        return Make("<BoxShape physicsLayer='Obstacle' position='" + position + "' boxSize='" + size + "'/>")
            .Get<Shape>();
    }
};

TEST_F(FindPathTest, LeadsRoundAWallToTheNodeNearestTheTarget) {
    const Shape& wall = Wall("0.9 0", "0.2 1.4");
    const std::vector<Vec2> path = PathTo({30, 0});
    ASSERT_FALSE(path.empty());
    // The target lies beyond the grid, so the path ends at the nearest node inside it.
    EXPECT_EQ(path.back(), (Vec2{2, 0}));
    Vec2 previous;
    for (const Vec2 point : path) {
        // Half-unit nodes are 0.5 apart, or about 0.71 on the diagonal, so 0.75 allows no skipped
        // node.
        EXPECT_LT(Distance(previous, point), 0.75f);
        // The clearance equals the radius of the actor's circle.
        EXPECT_GE(Distance(wall.ClosestPoint(point), point), 0.5f);
        previous = point;
    }
}

TEST_F(FindPathTest, IsEmptyWithNowhereToGoOrNoWayThere) {
    // The node nearest this target is the one the actor stands on.
    EXPECT_THAT(PathTo({0.1f, 0.1f}), testing::IsEmpty());
    Wall("0.9 0", "0.2 20");
    EXPECT_THAT(PathTo({30, 0}), testing::IsEmpty());
    // This wall covers the start as well.
    Wall("0 0", "20 20");
    EXPECT_THAT(PathTo({30, 0}), testing::IsEmpty());
}

} // namespace
} // namespace kestrun
