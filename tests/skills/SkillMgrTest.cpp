/*
 * Checks the figures that SkillMgr works out for a shot from the skill record, its growth record
 * and the additions on the caster, and the target points it picks on the screen. The fixture sets
 * base and growth to numbers that can be followed by hand, and Figures gathers the results in one
 * list.
 */
#include "skills/SkillMgr.h"

#include "fight/camera/ScreenBoder.h"
#include "skills/SkillFightTest.h"

namespace kestrun {
namespace {

class SkillMgrTest : public SkillFightTest {
protected:
    SkillMgrTest() {
        // Wipes the monster's own values, so that only the attack of 100 and the test's additions
        // count.
        actor.baseProperty = {};
        actor.baseProperty.lAtk = 100;
        actor.baseProperty.initialBd = skill.skillId;
        actor.ApplyBaseProperty();

        skill.growth = &growth;
        skill.isScaled = true;
        skill.bulletNum = 2, growth.bulletNum = 1;
        skill.bulletSpeed = 8, growth.bulletSpeed = 2;
        skill.basAtk = 7, growth.basAtk = 3;
        skill.atkCft = 0.5f, growth.atkCft = 0.25f;
        skill.finalDmg = 0.25f, growth.finalDmg = 0.125f;
        skill.penetrateNum = 1, growth.penetrateNum = 2;
        skill.repel = 60, growth.repel = 40;
        skill.harmRge = 1.5f, growth.harmRge = 0.5f;
        // The interval and the duration take no growth: the 50s would show at once in the expected
        // 2 and 4.
        skill.shotGap = 2, growth.shotGap = 50;
        skill.duration = 4, growth.duration = 50;
    }

    std::vector<float> Figures() const {
        return {static_cast<float>(SkillMgr::GetBulletNum(actor, skill)),
                SkillMgr::GetBulletSpeed(actor, skill),
                SkillMgr::GetSkillAtk(actor, skill),
                SkillMgr::GetSkillAtkCft(actor, skill),
                SkillMgr::GetSkillExtraDamage(actor, skill),
                SkillMgr::GetSkillExtraDamageFixed(actor, skill),
                static_cast<float>(SkillMgr::GetBulletPenetrateCount(actor, skill)),
                SkillMgr::GetRepel(actor, skill),
                SkillMgr::GetSkillScale(actor, skill),
                SkillMgr::GetSkillCD(actor, skill),
                SkillMgr::GetSkillDuration(actor, skill)};
    }

    ActorEnemy& actor = SpawnDummy({15, 0});
    SkillCombat& skill = Edit("bd01001");
    SkillCombat growth;
};

TEST_F(SkillMgrTest, FiguresAddGrowthAndTheAdditionsThatTheSkillAccepts) {
    actor.addProperty("rates", "p213,0,0,1,0.5;p212,1,0,1,0.5;p201,1,0,1,0.5;p201,0,0,1,0.25;p217,0,0,1,0.5;"
                               "p216,0,0,1,0.5;p211,0,0,1,0.25;p215,0,0,1,-0.25;p210,0,0,1,0.5");
    actor.addProperty("fixed", "p212,0,0,0,1;p217,0,0,0,9;p214,0,0,0,2;p210,0,0,0,1");
    // Additions come on top of base and growth: speed is (8 + 2) * 1.5 + 1 = 16, duration is 4 *
    // 1.5 + 1 = 7, and 3 * 1.5 = 4.5 bullets are cut to 4.
    EXPECT_THAT(Figures(), testing::ElementsAre(4, 16, 160, 1, 0.875f, 9, 5, 150, 2.5f, 1.5f, 7));

    skill.acceptedProperties.reset();
    // Without accepted additions there are 2 + 1 = 3 bullets at speed 8 + 2 = 10. Attack stays at
    // 100 * 1.5 + 7 + 3 = 160, because its rate does not depend on what the skill accepts.
    EXPECT_THAT(Figures(), testing::ElementsAre(3, 10, 160, 0.75f, 0.375f, 0, 3, 100, 2, 2, 4));
}

TEST_F(SkillMgrTest, FiguresKeepToTheirLimits) {
    actor.addProperty("piece", "p215,0,0,1,-2;p211,0,0,1,1;p213,0,1,0,2");
    // A rate of -2 would make the interval 2 * (1 - 2) = -2, which is held at 0.
    EXPECT_EQ(SkillMgr::GetSkillCD(actor, skill), 0);
    skill.isScaled = false;
    EXPECT_EQ(SkillMgr::GetSkillScale(actor, skill), 1);

    EXPECT_EQ(SkillMgr::GetBulletNum(actor, skill), 5);
    skill.skillId = "bd01002";
    EXPECT_EQ(SkillMgr::GetBulletNum(actor, skill), 3) << "the addition is for the initial weapon alone";
    skill.growth = nullptr;
    EXPECT_THROW(SkillMgr::GetBulletNum(actor, skill), std::out_of_range);
}

TEST_F(SkillMgrTest, TargetPointsPreferLoneMonstersAndKeepApart) {
    const Vec2 origin = Leader().Position();
    const Vec2 lone = SpawnDummy({-2, 2}).Position();
    SpawnDummy({2, 2});
    SpawnDummy({2, 3});
    SpawnDummy({0, -6});
    Step();
    // The pair stands only 1 apart, and the fourth monster, 6 away, is beyond the reach of 5.
    EXPECT_THAT(SkillMgr::GetInScreenPoss(origin, 1, 5, 1.5f), testing::ElementsAre(lone));

    // Keeping 1.5 apart rules out using both of the pair, so at least four of the six points are
    // places where no monster stands.
    const std::vector<Vec2> points = SkillMgr::GetInScreenPoss(origin, 6, 5, 1.5f);
    ASSERT_EQ(points.size(), 6u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_LE(Distance(points[i], origin), 5);
        EXPECT_LE(std::abs(points[i].x - origin.x), ScreenBoder::Instance().fWDistance + 1e-4f);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(Distance(points[i], points[j]), 1.5f);
    }
    // Nine points 5 apart cannot fit within a radius of 1, so the number asked for wins over the
    // spacing.
    EXPECT_EQ(SkillMgr::GetInScreenPoss(origin, 9, 1, 5).size(), 9u) << "when they cannot keep apart";
}

} // namespace
} // namespace kestrun
