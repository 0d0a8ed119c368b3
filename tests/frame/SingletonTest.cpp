/*
 * Checks how a manager is made on first use: stored, initialised once, placed on a persistent node
 * with a fixed name, and made anew after that node is destroyed.
 */
#include "frame/Singleton.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

// Outlives the single test, so the fixture sets it back to zero.
int probeInits = 0;

struct SingletonProbe final : SingletonBase<SingletonProbe> {
    void Init() override {
        ++probeInits;
        // Asks for the instance during its own Init. Were it not stored by then, this call would
        // make another one and never end.
        reached = &Instance();
    }

    SingletonProbe* reached = nullptr;
};

REGISTER_CLASS(SingletonProbe);

struct SingletonTest : AppTest {
    SingletonTest() { probeInits = 0; }
};

TEST_F(SingletonTest, TheManagerIsStoredBeforeItsInitAndMadeAgainOnceItsNodeIsGone) {
    SingletonProbe& manager = SingletonProbe::Instance();
    EXPECT_EQ(manager.reached, &manager);
    EXPECT_EQ(&SingletonProbe::Instance(), &manager);
    EXPECT_EQ(probeInits, 1);
    // The host sends its messages to this name.
    EXPECT_EQ(manager.GetNode().name, "[Singlton]SingletonProbe");
    EXPECT_TRUE(manager.GetNode().persistent);

    manager.GetNode().Destroy();
    Step();
    SingletonProbe::Instance();
    EXPECT_EQ(probeInits, 2);
}

} // namespace
} // namespace kestrun
