#include "skills/Targeting.h"

#include "engine/physics/Shape.h"
#include "skills/ExeActionInfo.h"
#include "skills/Heading.h"
#include "skills/SkillFightTest.h"

namespace kestrun {
namespace {

class TargetingTest : public SkillFightTest {
protected:
    TargetingTest() {
        shot.skillInfo.self = Leader();
        shot.iEnemyLayerMask = Physics::Mask(ActorEnemy::physicsLayer);
    }

    /// A shape on the monsters' layer that belongs to no actor.
    static void Stone(Vec2 offset, float radius) {
        Node& stone = Node::Create("Stone");
        stone.layer = Use<Scene>().LayerId(ActorEnemy::physicsLayer);
        stone.SetWorldPosition(Leader().Position() + offset);
        stone.Add<CircleShape>().radius = radius;
    }

    ExeActionInfo shot;
};

TEST_F(TargetingTest, TheNearestEnemyOnScreenIsThatOfTheScreensThirtyTwoNearestShapes) {
    const Rect screen = ScreenBox(Leader().Position());
    ASSERT_GT(std::min(screen.Size().x, screen.Size().y), 8) << "the screen leaves no room for a narrower search";
    const Ref<ActorBase> monster = SpawnDummy({0, -3.6f});
    Stone({0, 1}, 0.1f);
    Step();
    EXPECT_EQ(NearestEnemyOnScreen(shot), monster) << "behind a lone stone";

    for (int i = 1; i < 31; ++i)
        Stone(FromHeading(i * 37.f) * (1 + i * 0.05f), 0.1f);
    // It reaches well into the middle of the screen, though its centre lies further off than the monster's.
    Stone({4.4f, 0}, 1.5f);
    Step();
    EXPECT_EQ(Nearest(EnemiesOnScreen(shot), Leader().Position()), monster);
    EXPECT_EQ(NearestEnemyOnScreen(shot), monster) << "the thirty-second nearest shape";

    Stone({0, -2}, 0.1f);
    Step();
    EXPECT_EQ(NearestEnemyOnScreen(shot), nullptr) << "behind thirty-two stones";
}

} // namespace
} // namespace kestrun
