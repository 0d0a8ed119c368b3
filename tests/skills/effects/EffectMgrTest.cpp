/*
 * Plays effects from a small template and checks where they are placed, whom they hang on and how
 * their objects are used again. A played effect ends through its handle or when its time runs out,
 * and delayed calls advance only while RunTimers updates them.
 */
#include "skills/effects/EffectMgr.h"

#include "frame/ObjectPoolMgr.h"
#include "frame/time/DelayCB.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using Info = EffectMgr::EffectPlayInfo;
using Relative = EffectMgr::EMRelativeType;
using Parent = EffectMgr::EMParentNodeType;

class EffectMgrTest : public AppTest {
protected:
    EffectMgrTest() { Use<Resources>().Put("Spark.xml", R"(<Node scale="2"/>)"); }

    void RunTimers(float seconds) {
        // Rounded, because a quotient such as 0.9 / 0.02 can fall just below 45 and would lose a
        // frame if it were cut.
        for (int frame = RoundToInt(seconds / 0.02f); frame > 0; --frame) {
            Step();
            DelayCB::Update();
        }
    }
};

TEST_F(EffectMgrTest, PlacesAnEffectByItsReferences) {
    // In this node's own space the offset (0, 1) is doubled to (0, 2), turned to (-2, 0) and moved
    // to (8, 0). With the position alone it becomes (10, 1).
    Node& self = Make(R"(<Node position="10 0" rotation="90" scale="2"/>)");
    const struct {
        Relative relative;
        Parent parent;
        Vec2 expected;
    } cases[] = {
        {Relative::World, Parent::World, {0, 1}},
        {Relative::Self, Parent::World, {8, 0}},
        {Relative::Self, Parent::Self, {8, 0}},
        {Relative::SelfPosition, Parent::World, {10, 1}},
        {Relative::Self, Parent::SelfPosition, {0, 1}},
        {Relative::Target, Parent::World, {0, 1}},
        {Relative::WorldRelativePosition, Parent::World, {3, 5}},
    };
    for (const auto& [relative, parent, expected] : cases) {
        Info info = Info::At("Spark", {0, 1}, 1);
        info.emPosRelativeType = relative;
        info.emParentType = parent;
        const Ref<Node> effect = EffectMgr::PlayEffect(info, self, {}, {3, 4})->objFX;
        EXPECT_LT(Distance(effect->WorldPosition(), expected), 1e-4f) << static_cast<int>(relative);
        EXPECT_EQ(effect->Parent() == &self, parent == Parent::Self);
    }
    EXPECT_FALSE(EffectMgr::PlayEffect(Info::Attached("Spark", 1))) << "no node to sit on";
    EXPECT_FALSE(EffectMgr::PlayEffect(Info{}, self)) << "no template";
}

TEST_F(EffectMgrTest, AnEffectEndedEarlyIsNotEndedAgainInItsNextUse) {
    Info info = Info::At("Spark", {}, 0.5f);
    info.vScaleOffset = {1, 1};
    const EffectMgr::Handle first = EffectMgr::PlayEffect(info);
    const Ref<Node> object = first->objFX;
    first->Complete();
    // The second call must change nothing, or the object could be handed out twice.
    first->Complete();

    info.fDuration = 1;
    EXPECT_EQ(EffectMgr::PlayEffect(info)->objFX, object);
    // The template's scale of 2 plus the offset of 1 is 3; adding it again on reuse would give 4.
    EXPECT_EQ(object->Scale(), (Vec2{3, 3})) << "the offset must not pile up";
    // A duration of zero means no end.
    info.fDuration = 0;
    const Ref<Node> endless = EffectMgr::PlayEffect(info)->objFX;
    EXPECT_NE(endless, object);

    // The first play's 0.5 seconds are long over here, yet the object stays active until its
    // second play's full second is up.
    RunTimers(0.9f);
    EXPECT_TRUE(object->IsActive());
    RunTimers(0.2f);
    EXPECT_FALSE(object->IsActive());
    EXPECT_TRUE(endless->IsActive());
}

} // namespace
} // namespace kestrun
