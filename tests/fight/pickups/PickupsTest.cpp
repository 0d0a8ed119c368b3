/*
 * Follows pick-ups from the moment they are placed until they are collected or fade: experience
 * gems, dropped items and chests. The tests place them near or far from the leader, let time pass
 * and read the counters, the list of gems or the activity of the object. Placed objects are
 * pooled, so a reference still works after its object has gone inactive.
 */
#include "engine/physics/Shape.h"
#include "engine/render/Sprite.h"
#include "fight/UpdateMgr.h"
#include "fight/pickups/DropItem.h"
#include "fight/pickups/DropedItemManager.h"
#include "fight/pickups/Exp.h"
#include "fight/pickups/ExpMgr.h"
#include "fight/pickups/SpecialBox.h"
#include "support/FightTest.h"

namespace kestrun {
namespace {

class PickupsTest : public FightTest {
protected:
    PickupsTest() {
        StartEmptyFight();
        // At this level the gems of these tests do not fill the bar, which would set the
        // experience they check back to 0.
        Counters().iPlayerLevel = 30;
    }

    static Exp& Drop(Vec2 position, std::string_view type = "1") {
        ExpMgr::Instance().GenarateExp(position, type);
        // A new gem is added at the end of the list.
        return *ExpMgr::Instance().Gems().back();
    }
};

TEST_F(PickupsTest, ProgressCountsDroppedGemsUpToTheTarget) {
    Counters().iCurCollectExp = 0;
    Game().iTargetExpCount = 200;
    // Out of a target of 200, the types add 20, nothing, 50 and 100. The last gem would bring 270,
    // so progress is held at 1.
    for (const auto& [type, progress] : {std::pair{"1", 0.1f}, {"4", 0.1f}, {"2", 0.35f}, {"3", 0.85f}, {"3", 1.f}}) {
        Drop({50, 0}, type);
        EXPECT_FLOAT_EQ(Counters().fMissionProgress, progress);
    }
    // Dropping moves the mission's progress; experience comes only with picking up.
    EXPECT_EQ(Counters().iPlayerExp, 0);
}

TEST_F(PickupsTest, AGemInRangeFliesOneTickLaterAndChasesALeaderWhoLeft) {
    const Exp& gem = Drop({1, 0}, "3");
    ASSERT_TRUE(player.WaitUntil([&] { return gem.wasInRange; }, 0.15f));
    EXPECT_TRUE(gem.IsLying());
    StepSeconds(0.12f);
    EXPECT_FALSE(gem.IsLying());

    Leader().GetNode().SetPosition({-15, 0});
    // The pause stays on until the end, so the flight has to go on during it.
    UpdateMgr::SetPause(true);
    StepSeconds(1);
    EXPECT_EQ(Counters().iPlayerExp, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(Counters().iPlayerExp, 100);
}

TEST_F(PickupsTest, AShortLivedGemFadesAwayUnlessItIsPulledInTime) {
    Game().dicEnvSkill = EnvSkill::Parse("601,8");
    const Exp& lost = Drop({50, 0});
    Exp& saved = Drop({0, 9});
    // Just past the life of 8 seconds the far gem is fading but still lies there.
    StepSeconds(8.3f);
    EXPECT_TRUE(lost.IsLying());
    saved.MoveToPlayer(Leader().GetNode(), true);
    StepSeconds(0.5f);
    EXPECT_FALSE(lost.IsActive());
    // Only the pulled gem was collected, and its type is worth 20.
    EXPECT_EQ(Counters().iPlayerExp, 20);
}

TEST_F(PickupsTest, AGemFadesInAndAPulledGemShowsAgainWhileItFadesAway) {
    Game().dicEnvSkill = EnvSkill::Parse("601,1");
    Exp& gem = Drop({50, 0});
    // A reference, so each check below reads the present colour.
    const float& alpha = gem.GetNode().Get<Sprite>().color.a;
    EXPECT_EQ(alpha, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(alpha, 1);
    // 1.35 seconds after the drop, the life of 1 second is over and the fade is under way.
    StepSeconds(1.25f);
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    gem.MoveToPlayer(Leader().GetNode(), true);
    StepSeconds(0.1f);
    EXPECT_EQ(alpha, 1);
    EXPECT_FALSE(gem.IsGone());
}

TEST_F(PickupsTest, EachKindOfPickUpDoesItsOwnThing) {
    const auto pickUp = [this](const std::string& id, int num) {
        const DropItem& item = DropItem::Place(Leader().Position(), id, num);
        Step(3);
        EXPECT_FALSE(item.IsActive()) << id;
    };
    pickUp("matCoin", 30);
    pickUp("matCoin", 12);
    pickUp("bd01003", 1);
    Leader().SetHp(1);
    pickUp("cbp001", 1);
    EXPECT_GT(Leader().Hp(), Leader().MaxHP() / 4);
    pickUp("cbp002", 1);
    StepSeconds(0.6f);
    // This pick-up drew in the opening gems, which lie out of the leader's reach.
    EXPECT_THAT(ExpMgr::Instance().Gems(), testing::IsEmpty());
    // Only the coins are kept as loot, with both amounts added: 30 + 12.
    EXPECT_EQ(DropedItemManager::Instance().getDropItems(), (DropedItemManager::Items{{"matCoin", 42}}));
}

TEST_F(PickupsTest, AChestOpensOnceEachTimeItIsPlaced) {
    // More than the pool holds, so that one comes round again.
    for (int round = 0; round < 11; ++round) {
        SpecialBox& chest = SpecialBox::Place(Leader().Position() + Vec2{0.3f, 0});
        ASSERT_TRUE(player.WaitUntil([] { return IsShowing("SpecialBoxWindow"); }));
        // A second touch of an open chest must do nothing, or closing the windows could leave the
        // fight paused.
        chest.OnCollisionEnter(*Leader().collider);
        UIManager::CloseAllUI();
        EXPECT_FALSE(UpdateMgr::bIsPause());
    }
}

} // namespace
} // namespace kestrun
