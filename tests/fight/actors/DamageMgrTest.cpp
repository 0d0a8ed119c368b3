/*
 * Checks the damage worked out for one hit, and the colour of its number, against sums small
 * enough to do by hand. Each test sets the leader's and a monster's numbers, sends a hit through
 * the Work helper and compares the result. A quiet fight is started by the fixture, so both actors
 * exist before a hit is built.
 */
#include "fight/actors/ActorTest.h"
#include "skills/SkillTable.h"
#include "support/TableCells.h"

namespace kestrun {
namespace {

class DamageMgrTest : public ActorTest {
protected:
    DamageMgrTest() { StartQuietFight(); }

    static DamageInfo Work(ActorBase& sender, ActorBase& receiver, EMDamageType type,
                           const SkillCombat* skill = nullptr) {
        DamageInfo hit{.sender = sender, .receiver = receiver, .skill = skill, .damageType = type};
        return DamageMgr::TransmitDamage(hit);
    }
};

TEST_F(DamageMgrTest, TouchIsAttackLessDefence) {
    ActorEnemy& monster = Spawn({10, 0});
    SetLeader(500, 0, 3);
    EXPECT_EQ(Work(monster, Leader(), EMDamageType::Self).fDamage, 7);
    // SelfReal leaves the defence of 3 out, so the whole attack of 10 arrives.
    EXPECT_EQ(Work(monster, Leader(), EMDamageType::SelfReal).fDamage, 10);
    SetLeader(500, 0, 12);
    // Defence above attack is not cut off at zero: 10 - 12 gives -2.
    EXPECT_EQ(Work(monster, Leader(), EMDamageType::Self).fDamage, -2);

    // 1 + (10 + 5 - 12) x (0.5 + 1)
    monster.baseProperty.fixedHarm = 1;
    monster.baseProperty.ExtraDamage = 0.5f;
    monster.battleAdd.addEffect("a", "p201,0,5");
    EXPECT_EQ(Work(monster, Leader(), EMDamageType::Self).fDamage, 5.5f);
}

TEST_F(DamageMgrTest, BulletAddsTheSkillsNumbersAndColours) {
    ActorEnemy& monster = Spawn({10, 0});
    monster.addProperty("a", "p202,0,0,0,2");
    SetLeader(500, 20, 0);
    Leader().addProperty("a", "p217,0,0,0,4");
    const SkillCombat nothing;
    SkillCombat skill = SkillTable::Instance().dicSkillIDIn.At(Leader().baseProperty.initialBd, 1);
    // Growth points to an empty record, so that only the numbers set below count. The record has
    // to outlive the skill that points to it.
    skill.growth = &nothing;
    skill.basAtk = 0;
    skill.atkCft = 1.5f;
    skill.finalDmg = 0.5f;
    // Captures by reference, so each call sees the coefficient and properties as they stand at
    // that moment.
    const auto shot = [&] {
        const DamageInfo hit = Work(Leader(), monster, EMDamageType::Bullet, &skill);
        return std::pair(hit.fDamage, hit.bloodColor);
    };

    // 4 + (20 x 2.5 - 2) x 1.5
    EXPECT_EQ(shot(), std::pair(76.f, EMBloodColor::White));
    skill.atkCft = 2.5f;
    // 4 + (20 x 3.5 - 2) x 1.5 = 106.
    EXPECT_EQ(shot(), std::pair(106.f, EMBloodColor::Yellow));
    // A sure critical hit, for the initial weapon alone.
    Leader().addProperty("b", "p205,0,1,0,1");
    // The critical hit multiplies the whole sum, 106 x 1.5 = 159, and red takes the place of
    // yellow.
    EXPECT_EQ(shot(), std::pair(159.f, EMBloodColor::Red));
    EXPECT_EQ(Work(Leader(), monster, EMDamageType::Self).bloodColor, EMBloodColor::White);
}

TEST_F(DamageMgrTest, TheYellowNumbersStartAboveTheTablesCoefficient) {
    // The table cell is changed while the application is closed, so that the new start reads it.
    Close();
    Overwrite("commonCfg", 0, "fontClr", "3");
    Start();
    StartQuietFight();
    ActorEnemy& monster = Spawn({10, 0});
    SetLeader(500, 20, 0);
    // The opposite sign of the sure critical hit above, which keeps red out of the results.
    Leader().addProperty("a", "p205,0,1,0,-1");
    const SkillCombat nothing;
    SkillCombat skill = SkillTable::Instance().dicSkillIDIn.At(Leader().baseProperty.initialBd, 1);
    skill.growth = &nothing;
    // The limit itself still gives white: 3 is not above 3, but 3.5 is.
    for (const auto& [coefficient, colour] :
         {std::pair{2.5f, EMBloodColor::White}, {3.f, EMBloodColor::White}, {3.5f, EMBloodColor::Yellow}}) {
        skill.atkCft = coefficient;
        EXPECT_EQ(Work(Leader(), monster, EMDamageType::Bullet, &skill).bloodColor, colour) << coefficient;
    }
}

} // namespace
} // namespace kestrun
