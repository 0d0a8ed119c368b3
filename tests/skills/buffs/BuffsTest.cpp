/*
 * Runs numbered effects on actors and checks how properties, hit points, speed and look change
 * while the fight is stepped. Most cases go through `Give`, which hands text values to
 * SkillPoolFun::ExeEff; a few build a buff directly. The time stepped between two effects matters,
 * since it decides whether the earlier one has ended or still keeps the next away.
 */
#include "skills/buffs/Buffs.h"

#include "engine/animation/Figure.h"
#include "fight/actors/ActorTest.h"
#include "skills/buffs/SkillPoolFun.h"

namespace kestrun {
namespace {

using enum PropertyId;

class BuffsTest : public ActorTest {
protected:
    BuffsTest() {
        StartQuietFight();
        SetLeader(500, 100, 0);
    }

    // Passes a chance of "1", so that the effect is not left to luck.
    static void Give(ActorBase& actor, const char* id, const char* value, const char* time, float afterTime = 0) {
        SkillPoolFun::ExeEff(id, actor, "1", value, time, afterTime);
    }
};

TEST_F(BuffsTest, EachAddingEffectRaisesItsPropertyForItsTime) {
    // The flag picks the rate or the flat sum of the property, so 201 and 202 both raise Atk but
    // are read apart. Effect 222 has its own test below.
    const std::tuple<const char*, PropertyId, bool> cases[] = {
        {"201", Atk, true},          {"202", Atk, false},
        {"203", ExtraDamage, true},  {"204", Hp, false},
        {"205", Hp, true},           {"206", HpRecover, false},
        {"207", Atk, true},          {"208", Defense, false},
        {"209", Defense, true},      {"210", Penetrate, false},
        {"211", BulletNum, false},   {"212", BulletSpeed, true},
        {"213", Duration, false},    {"214", Duration, true},
        {"215", Cd, false},          {"216", Cd, true},
        {"217", DamageRange, true},  {"218", Repel, false},
        {"219", Repel, true},        {"220", CritRate, false},
        {"221", MoveSpeed, false},   {"223", CollectRange, false},
        {"224", CollectRange, true}, {"225", ExtraExp, false},
        {"226", ExtraExp, true},     {"301", ExtraGold, false},
        {"302", ExtraGold, true}};
    for (const auto& [id, property, isRate] : cases) {
        const float before = Leader().getPropertyAddById(property, false, false, isRate);
        Give(Leader(), id, "2", "0.1");
        // The time of "0.1" has to run out after these three steps but within the four that
        // follow.
        Step(3);
        EXPECT_FLOAT_EQ(Leader().getPropertyAddById(property, false, false, isRate), before + 2) << id;
        Step(4);
        EXPECT_FLOAT_EQ(Leader().getPropertyAddById(property, false, false, isRate), before) << id;
    }
}

TEST_F(BuffsTest, EffectsReplaceEachOtherButLeaveTalentsAndMoveTheMaximum) {
    Leader().addProperty(PropertyAddType::UnClearBdId, "p203,0,0,1,0.1");
    EXPECT_FLOAT_EQ(Leader().MaxHP(), 550);
    Give(Leader(), "205", "0.2", "1");
    Give(Leader(), "201", "0.1", "1");
    Give(Leader(), "207", "0.3", "1");
    // Rates add up before they are applied: 500 * (1 + 0.1 + 0.2) is 650, where multiplying them
    // in turn would give 660. Attack is 130 and not 140 because 207 has displaced the 0.1 of 201.
    EXPECT_FLOAT_EQ(Leader().MaxHP(), 650);
    EXPECT_FLOAT_EQ(Leader().propertyResult.lAtk, 130);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Leader().MaxHP(), 550);
    EXPECT_FLOAT_EQ(Leader().propertyResult.lAtk, 100);
}

TEST_F(BuffsTest, EndOfAHitPointBonusDoesNotLeaveTheLeaderWalkingDead) {
    Give(Leader(), "204", "200", "0.1");
    Leader().SetHp(50);
    // Taking the 200 back from 50 hit points would leave -150, so the loss has to stop at 1.
    StepSeconds(0.2f);
    EXPECT_EQ(Leader().MaxHP(), 500);
    EXPECT_EQ(Leader().Hp(), 1);
}

TEST_F(BuffsTest, ProtectionAddsUp) {
    Leader().AddBuff(MakeBuff<__108>(Leader(), 0, 1, 0));
    Leader().AddBuff(MakeBuff<__108>(Leader(), 0, 1, 0));
    Spawn(Leader().Position());
    // Two buffs of one second each have to protect for two: no harm at 1.9, a first hit of 10 by
    // 2.2. Running side by side, they would both be over after the first second.
    StepSeconds(1.9f);
    EXPECT_EQ(Leader().Hp(), 500);
    StepSeconds(0.3f);
    EXPECT_EQ(Leader().Hp(), 490);
}

TEST_F(BuffsTest, ChanceIsRolledInHundredths) {
    // Text that is no number counts as 0, and a chance above 1 as 1. For 0.07 about 4000 * 0.07 =
    // 280 runs are due, and only this case gets a margin.
    const std::pair<const char*, int> cases[] = {{"0", 0},      {"", 0},     {"often", 0},
                                                 {"0.07", 280}, {"1", 4000}, {"2", 4000}};
    for (const auto& [chance, expected] : cases) {
        int runs = 0;
        for (int i = 0; i < 4000; ++i) {
            Leader().SetHp(1);
            SkillPoolFun::ExeEff("103", Leader(), chance, "1", "", 0);
            runs += Leader().Hp() > 1;
        }
        EXPECT_NEAR(runs, expected, expected == 280 ? 35 : 0) << chance;
    }
    // Nothing is expected of these two calls but that they return.
    SkillPoolFun::ExeEff("601", Leader(), "1", "1", "", 0);
    SkillPoolFun::ExeEff("102", nullptr, "1", "1", "", 0);
}

TEST_F(BuffsTest, HealsStopAtTheMaximumAndTheBuffCoolsDown) {
    Leader().SetHp(100);
    Give(Leader(), "104", "0.2", "1", 1);
    // One heal gives 0.2 * 500 = 100 and blocks the next for 1 + 1 seconds: the try at 1.5 adds
    // nothing, the one at 2.1 does. The final 0.5 would lead to 550 and is cut to 500.
    StepSeconds(1.5f);
    Give(Leader(), "104", "0.2", "1", 1);
    EXPECT_EQ(Leader().Hp(), 200);
    StepSeconds(0.6f);
    Give(Leader(), "104", "0.2", "1", 1);
    EXPECT_EQ(Leader().Hp(), 300);
    Give(Leader(), "105", "0.5", "");
    EXPECT_EQ(Leader().Hp(), 500);
}

TEST_F(BuffsTest, FreezePinsForItsTimeAndThenKeepsTheNextAway) {
    ActorEnemy& monster = Spawn({18, 0});
    Give(monster, "102", "", "2", 3);
    StepSeconds(1);
    Monsters().Pause();
    Monsters().Resume();
    StepSeconds(0.9f);
    EXPECT_THAT(monster.Position(), IsNear({18, 0}));
    EXPECT_EQ(monster.animator->speed, 0);

    // Four seconds in, the monster has walked for two at speed 3, from 18 to 12. The block lasts 2
    // + 3 seconds, so a freeze is refused now but takes hold at 5.1.
    StepSeconds(2.1f);
    Give(monster, "102", "", "2", 3);
    EXPECT_NEAR(monster.Position().x, 12, 0.2f);
    EXPECT_EQ(monster.animator->speed, 1);
    StepSeconds(1.1f);
    Give(monster, "102", "", "2", 3);
    EXPECT_EQ(monster.animator->speed, 0);
}

TEST_F(BuffsTest, FrozenMonsterIsNotKnockedBack) {
    ActorEnemy& monster = Spawn({10, 0});
    Give(monster, "102", "", "2");
    Shove(monster);
    Step(4);
    EXPECT_EQ(monster.Hp(), 99);
    EXPECT_THAT(monster.Position(), IsNear({10, 0}));
}

TEST_F(BuffsTest, FrozenLookEndsWithTheLastOfFreezeAndSlow) {
    ActorEnemy& monster = Spawn({18, 0});
    Give(monster, "102", "", "1");
    Give(monster, "106", "-0.3", "2");
    // The freeze is over and the slow is not, so the look stays while the speed is 3 * 0.7 = 2.1.
    StepSeconds(1.5f);
    EXPECT_EQ(monster.animator->look, Look::Frozen);
    EXPECT_FLOAT_EQ(monster.propertyResult.fMoveSpeed, 2.1f);
    StepSeconds(0.6f);
    EXPECT_EQ(monster.animator->look, Look::Normal);
    EXPECT_FLOAT_EQ(monster.propertyResult.fMoveSpeed, 3);
}

TEST_F(BuffsTest, CulledMonsterGoesBackWithoutItsBuffs) {
    ActorEnemy& monster = Spawn({10, 0});
    Give(monster, "102", "", "9");
    Give(monster, "106", "-0.3", "9");
    // No step follows, so the buffs have to be undone within this call, long before their nine
    // seconds are up.
    monster.OnOutside();
    EXPECT_EQ(monster.animator->look, Look::Normal);
    EXPECT_EQ(monster.animator->speed, 1);
    EXPECT_FLOAT_EQ(monster.propertyResult.fMoveSpeed, 3);
}

TEST_F(BuffsTest, RegenerationTicksAtOnceAndThenEachTimeASecondIsPast) {
    ActorEnemy& monster = Spawn({10, 0});
    monster.baseProperty.HpRecover = 4;
    monster.ApplyBaseProperty();
    monster.addProperty("piece", "p204,0,0,1,0.5");
    monster.SetHp(50);
    const auto regeneration = MakeBuff<ResumeBlood>(monster, 1, 1, 1);
    std::vector<float> hitPoints;
    // A tick gives 4 * 1.5 = 6. The first comes with the first update; after it 0.4, 0.8 and 1.2
    // seconds pass, so the next falls on the fourth.
    for (int update = 0; update < 5; ++update) {
        regeneration->IUpdate(0.4f);
        hitPoints.push_back(monster.Hp());
    }
    EXPECT_THAT(hitPoints, testing::ElementsAre(56, 56, 56, 62, 62));
    monster.SetHp(98);
    for (int update = 0; update < 3; ++update)
        regeneration->IUpdate(0.4f);
    EXPECT_EQ(monster.Hp(), 100);
    EXPECT_FALSE(regeneration->IsOver());
}

TEST_F(BuffsTest, SpeedUpIsHeldForTheLongerOfItsTimes) {
    Give(Leader(), "222", "0.2", "1", 3);
    EXPECT_FLOAT_EQ(Leader().propertyResult.fMoveSpeed, 3.6f);
    // The block is the longer of 1 and 3 seconds, not their sum as for effects 102 and 104:
    // refused at 2.9, accepted at 3.1.
    StepSeconds(2.9f);
    Give(Leader(), "221", "100", "1");
    EXPECT_FLOAT_EQ(Leader().propertyResult.fMoveSpeed, 3);
    StepSeconds(0.2f);
    Give(Leader(), "221", "100", "1");
    EXPECT_FLOAT_EQ(Leader().propertyResult.fMoveSpeed, 4);
}

} // namespace
} // namespace kestrun
