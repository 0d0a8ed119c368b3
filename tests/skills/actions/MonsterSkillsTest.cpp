/*
 * Casts each monster skill inside a quiet fight and checks bullets, damage, movement and summons.
 * One parameterised test takes every row of outcomes through the same course: cast, watch to the
 * end, compare, then cast again and end the fight halfway. The tests after it look closely at
 * single skills, often changing a copied record with Edit so that times and distances can be
 * worked out. Several of them reuse pooled monsters or bullets, to show that nothing of the
 * earlier use stays behind.
 */
#include "engine/animation/Figure.h"
#include "engine/physics/Body.h"
#include "fight/UpdateMgr.h"
#include "fight/waves/ActorMgr.h"
#include "frame/ObjectPoolMgr.h"
#include "skills/Heading.h"
#include "skills/SkillFightTest.h"
#include "skills/SkillTable.h"
#include "skills/bullets/monsters/MonsterPoisons.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view lanePath = "Effects/Monsters/ChargeLane";
constexpr std::string_view markPath = "Effects/Monsters/LandingMark";

class MonsterSkillsTest : public SkillFightTest {
protected:
    /// Of the live bullets, in whole degrees from 0 to 359.
    static std::vector<int> Headings() {
        std::vector<int> headings;
        // Rounding comes first and the wrap after it: -90 becomes 270, and 359.7 becomes 360 and
        // then 0.
        for (const auto bullet : Bullets())
            headings.push_back((RoundToInt(HeadingOf(bullet->vDir)) + 360) % 360);
        return headings;
    }

    /// Removes a dummy and, within the frame, has the pool hand it out as a new monster.
    static void Recycle(ActorEnemy& dummy) {
        // The pool may hand out another object first, so monsters are removed and spawned until
        // the address is that of the dummy again. The caller's reference then means the new
        // monster. This works only for monsters from SpawnDummy, since the loop spawns that kind.
        ActorEnemy* next = &dummy;
        do {
            next->OnOutside();
            next = &SpawnDummy({6, 0});
        } while (next != &dummy);
    }
};

enum class Hurt { None, Skill, Touch, ThroughDefence };

/// What one cast does, by a monster that stands `distance` to the left of the leader and faces it.
struct Outcome {
    const char* skillId;
    float distance;
    Hurt hurt;
    /// Flying objects launched, the children of a cleaver included.
    int bullets = 0;
    /// Of the first one, unless it lies still. The leader is at 90.
    std::optional<int> heading{};
    int summoned = 0;
    /// How far the monster itself gets towards the leader.
    float moved = 0;
};

// GoogleTest finds this by its name and prints the skill id for a failing row instead of raw
// bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.skillId;
}

// One row for each monster skill in the table; the test checks that the counts agree. A heading of
// 270 points straight away from the leader, and rows with bullets but no heading expect them to
// lie still.
const Outcome outcomes[] = {{"ms001", 3, Hurt::Skill, 1, 90},
                            {"ms002", 2, Hurt::Skill, 5, 127},
                            {"ms003", 3, Hurt::Skill, 36, 270},
                            {"ms004", 1.4f, Hurt::ThroughDefence},
                            {.skillId = "ms005", .distance = 8, .hurt = Hurt::None, .moved = 6},
                            {.skillId = "ms006", .distance = 11, .hurt = Hurt::None, .moved = 9},
                            {"ms007", 3, Hurt::Skill, 9, 90},
                            {"ms008", 3, Hurt::Skill, 3, 90},
                            {"ms009", 3, Hurt::Skill, 3, 90},
                            {"ms010", 1.2f, Hurt::Skill, 1},
                            {"ms011", 1, Hurt::Skill, 1},
                            {"ms012", 9, Hurt::None, 5},
                            {.skillId = "ms013", .distance = 4, .hurt = Hurt::Touch, .moved = 4},
                            {.skillId = "ms014", .distance = 4, .hurt = Hurt::Touch, .moved = 4},
                            {.skillId = "ms015", .distance = 9, .hurt = Hurt::None, .summoned = 6},
                            {.skillId = "ms016", .distance = 12, .hurt = Hurt::None, .summoned = 5},
                            {.skillId = "ms017", .distance = 9, .hurt = Hurt::None, .summoned = 8},
                            {"ms018", 3, Hurt::Skill, 84, 270},
                            {"ms019", 3, Hurt::Skill, 1, 90}};

class EveryMonsterSkillTest : public MonsterSkillsTest, public testing::WithParamInterface<Outcome> {
protected:
    // With these values a touch costs 900, a blow through defence 1000, and a skill with an atkCft
    // of 0.5 would cost 1400.
    static constexpr float attack = 1000;
    static constexpr float defence = 100;

    struct Seen {
        int bullets = 0;
        std::optional<int> heading;
        float firstHit = 0;
        int summoned = 0;
        float moved = 0;
    };

    /// Follows a cast to its end, and takes away whatever it summons.
    Seen Watch(const ActorEnemy& monster) {
        const Vec2 start = monster.Position();
        Seen seen;
        // The pool hands the same objects out again, so launches are told by their age.
        std::unordered_map<Ref<FlyingObject>, float> ages;
        // Bullets and damage are looked at before each Step, so what Cast launched at once is seen
        // in frame 0. The 350 frames have to outlast every skill, because the test then expects no
        // bullets.
        for (int frame = 0; frame < 350; ++frame) {
            if (!seen.heading && !Bullets().empty() && Bullets().front()->vDir != Vec2{})
                seen.heading = Headings().front();
            // Moves last frame's ages out and leaves the map empty, so bullets that have gone are
            // forgotten.
            const auto before = std::exchange(ages, {});
            for (const auto bullet : Bullets()) {
                // Counts a launch when the object is new or has grown younger: an age of 0.9
                // followed by 0.02 means that the pool has reused it between two frames.
                seen.bullets += !before.contains(bullet) || before.at(bullet) > bullet->fExeTime;
                ages[bullet] = bullet->fExeTime;
            }
            // Keeps the damage of the first frame that shows some, so later hits are not added.
            if (seen.firstHit == 0)
                seen.firstHit = DamageTakenBy(Leader());
            seen.moved = std::max(seen.moved, monster.Position().x - start.x);
            Step();
            for (const auto other : ActorMgr::Instance()->AliveMonsters()) {
                if (other.Get() != &monster) {
                    // Removed in the frame it is seen, so it is counted once and has no time to
                    // act.
                    ++seen.summoned;
                    other->OnOutside();
                }
            }
        }
        return seen;
    }

    static float DamageOf(Hurt hurt, const SkillCombat& skill) {
        switch (hurt) {
        case Hurt::Skill:
            return attack * (1 + skill.atkCft) - defence;
        case Hurt::Touch:
            return attack - defence;
        case Hurt::ThroughDefence:
            return attack;
        default:
            return 0;
        }
    }
};

TEST_P(EveryMonsterSkillTest, DoesWhatItsRowSaysAndEndsWithTheFight) {
    ASSERT_EQ(std::size(outcomes), SkillTable::Instance().dicMonsterSkill.Ids().size());
    const Outcome& expected = GetParam();
    const SkillCombat& skill = Record(expected.skillId);
    ActorEnemy& monster = SpawnElite({-expected.distance, 0});
    monster.baseProperty.lAtk = attack;
    monster.ApplyBaseProperty();
    Leader().baseProperty.lDef = defence;
    Leader().ApplyBaseProperty();
    Step();

    Cast(monster, skill);
    const Seen seen = Watch(monster);
    EXPECT_EQ(seen.bullets, expected.bullets);
    EXPECT_EQ(seen.heading, expected.heading);
    EXPECT_NEAR(seen.firstHit, DamageOf(expected.hurt, skill), 1);
    EXPECT_EQ(DamageTakenBy(monster), 0);
    // A spot that another monster has taken stays empty.
    EXPECT_LE(seen.summoned, expected.summoned);
    // At least half must appear, rounded up: 3 of 5, or 4 of 8, while 0 expected still allows 0.
    EXPECT_GE(seen.summoned, (expected.summoned + 1) / 2);
    EXPECT_NEAR(seen.moved, expected.moved, 0.1f);
    EXPECT_THAT(Bullets(), IsEmpty());

    // Only a weak pointer is kept, because a shared one would itself keep the shot alive past the
    // fight.
    const std::weak_ptr<ExeActionInfo> unfinished = Cast(monster, skill);
    Step(5);
    ExpectNothingSurvivesTheFight(unfinished);
}

INSTANTIATE_TEST_SUITE_P(, EveryMonsterSkillTest, testing::ValuesIn(outcomes),
                         [](const auto& test) { return test.param.skillId; });

TEST_F(MonsterSkillsTest, ABarrageIsAFanThatTurnsWithEachVolley) {
    ActorEnemy& monster = SpawnElite({-9, 0});
    SkillCombat& barrage = Edit("ms003");
    barrage.atkNum = 2;
    // A step wider than the fan and a step of zero both give no shots. All three casts run at the
    // same time, so bullets from these two would show up among the headings below.
    for (const char* empty : {"10,20", "60,0"}) {
        barrage.shotAgl = empty;
        Cast(monster, barrage);
    }
    barrage.shotAgl = "60,15,10";
    Cast(monster, barrage);
    EXPECT_THAT(Bullets(), IsEmpty()) << "even the first volley waits for the timers";
    StepSeconds(barrage.bulletGap + 0.1f);
    // A fan of 60 in steps of 15 has 60 / 15 = 4 shots, from 90 + 30 = 120 down to 75, and the
    // second volley is turned by 10.
    EXPECT_THAT(Headings(), ElementsAre(120, 105, 90, 75, 130, 115, 100, 85));
}

TEST_F(MonsterSkillsTest, ACleaverBurstsIntoARingThatItIsItselfReusedFor) {
    ActorEnemy& monster = SpawnElite({-9, 5});
    SkillCombat& skill = Edit("ms007");
    skill.atkNum = 7;
    Cast(monster, skill);
    const Ref<FlyingObject> father = Bullets().at(0);
    StepSeconds(skill.atkDistance / skill.bulletSpeed + 0.1f);
    // The step is the whole part of 360 / 7, so 51, and the last shot stands at 6 * 51 = 306.
    EXPECT_THAT(Headings(), ElementsAre(0, 51, 102, 153, 204, 255, 306));
    EXPECT_EQ(Bullets().at(0), father);
    EXPECT_FLOAT_EQ(father->GetNode().Scale().x, 0.7f);

    StepSeconds(skill.atkDistance / skill.bulletSpeed + 0.2f);
    EXPECT_THAT(Bullets(), IsEmpty());
    Cast(monster, skill);
    // A reused bullet must not keep the 0.7 it had as part of a ring.
    EXPECT_FLOAT_EQ(Bullets().at(0)->GetNode().Scale().x, 1);
}

TEST_F(MonsterSkillsTest, AHomingShotSteersForHalfItsReach) {
    SkillCombat& skill = Edit("ms019");
    // A reach of 8 at speed 4 is 2 s of flight, so the steering lasts about 1 s. It has ended by
    // the time the leader jumps back.
    skill.atkDistance = 8;
    skill.bulletSpeed = 4;
    Cast(SpawnElite({-9, 0}), skill);
    StepSeconds(0.2f);
    const Ref<FlyingObject> shot = Bullets().at(0);
    const Vec2 home = Leader().Position();
    Leader().rb->SetPosition(home + Vec2{0, 5});
    StepSeconds(1);
    const Vec2 steered = shot->vDir;
    EXPECT_GT(steered.y, 0.4f);
    Leader().rb->SetPosition(home);
    StepSeconds(0.2f);
    EXPECT_EQ(shot->vDir, steered);
}

TEST_F(MonsterSkillsTest, APoolStrikesAtOnceAndThenAtItsInterval) {
    ActorEnemy& monster = SpawnElite({-2, 0});
    monster.baseProperty.lAtk = 100;
    monster.ApplyBaseProperty();
    SkillCombat& skill = Edit("ms010");
    skill.harmRge = 2.5f;
    skill.bulletGap = 1;
    skill.duration = 2.5f;
    skill.atkCft = -0.4f;
    // This is 100 * (1 - 0.4) = 60, less the leader's defence.
    const float strike = 60 - Leader().propertyResult.lDef;
    Step();
    Cast(monster, skill);
    Step();
    EXPECT_NEAR(DamageTakenBy(Leader()), strike, 1);
    StepSeconds(4);
    // Strikes come at 0, 1 and 2 s of the 2.5 s, which makes three, with a tolerance of 1 for
    // each.
    EXPECT_NEAR(DamageTakenBy(Leader()), 3 * strike, 3);
}

TEST_F(MonsterSkillsTest, ATrailShrinksBehindItsMonsterAndEndsWithIt) {
    ActorEnemy& monster = SpawnDummy({-6, 0});
    SkillCombat& skill = Edit("ms011");
    skill.shotAgl = "2,0.45,0.5";
    skill.harmRge = 1;
    Cast(monster, skill);
    const auto trail = Bullets<Bullet_M_XingZouFangDu>().at(0);
    // The monster moves after the first point of the trail is laid, so that the first two points
    // lie 3 apart.
    monster.rb->SetPosition(monster.Position() + Vec2{0, 3});
    StepSeconds(1);
    ASSERT_THAT(trail->Points(), SizeIs(3));
    EXPECT_NEAR(trail->RadiusOf(trail->Points()[0]), 0.5f, 0.02f);
    EXPECT_NEAR(trail->Points()[1].pos.y - trail->Points()[0].pos.y, 3, 0.01f);

    // The same object is alive again as another monster, so the trail cannot tell from the object
    // alone that its owner is gone.
    Recycle(monster);
    Step();
    EXPECT_THAT(Bullets(), IsEmpty());
    EXPECT_EQ(monster.GetNode().FindInChildren<FlyingObject>(), nullptr);
}

TEST_F(MonsterSkillsTest, AChargeHoldsItsGroundAndDoesNotMoveTheNextMonster) {
    ActorEnemy& monster = SpawnDummy({-9, 0});
    const SkillCombat& skill = Record("ms005");
    const Vec2 start = monster.Position();
    Cast(monster, skill);
    monster.rb->velocity = {0, 5};
    StepSeconds(skill.bulletGap / 2);
    EXPECT_EQ(monster.Position(), start);
    EXPECT_THAT(Shown(lanePath), SizeIs(1));

    Recycle(monster);
    const Vec2 newStart = monster.Position();
    EXPECT_THAT(Shown(lanePath), IsEmpty());
    StepSeconds(2);
    // A charge still tied to the object would carry the new monster along.
    EXPECT_LT(Distance(monster.Position(), newStart), 0.01f);
}

TEST_F(MonsterSkillsTest, AChargeStopsAtAFenceEvenAcrossAPause) {
    const float fenceX = Leader().Position().x - 6;
    for (int post = -5; post <= 5; ++post) {
        Node& piece = ObjectPoolMgr::Instance().GetObject("Maps/Fence");
        piece.SetWorldPosition({fenceX, Leader().Position().y + static_cast<float>(post)});
        // In this fixture monsters pass through the layer of the obstacles.
        piece.layer = 0;
    }
    const SkillCombat& skill = Record("ms006");
    // Without a fence this skill carries a monster 9 forward, which is past the posts from each of
    // these distances. Pausing for 0 s is the plain case to compare with.
    for (const float pause : {0.f, 3.f}) {
        for (const float distance : {7.5f, 8.3f, 9.f, 9.7f}) {
            ActorEnemy& monster = SpawnElite({-distance, 0.3f});
            Step();
            Cast(monster, skill);
            StepSeconds(skill.bulletGap / 2);
            UpdateMgr::SetPause(true);
            StepSeconds(pause);
            UpdateMgr::SetPause(false);
            StepSeconds(3);
            EXPECT_NEAR(monster.Position().x, fenceX - 1, 0.5f) << pause << " s of pause, from " << distance;
            monster.OnOutside();
        }
    }
}

TEST_F(MonsterSkillsTest, ALeapLandsWhereItsMarkStoppedAndWaitsOutAPause) {
    ActorEnemy& monster = SpawnElite({-5, 0});
    SkillCombat& skill = Edit("ms013");
    skill.shotAgl = "1,0.5,1";
    skill.bulletGap = 0.3f;
    skill.duration = 1;
    const Vec2 marked = Leader().Position() + Vec2{0, 3};
    Cast(monster, skill);
    StepSeconds(0.2f);
    Leader().rb->SetPosition(marked);
    StepSeconds(0.5f);
    // The leader leaves after the mark has settled, so the landing must ignore this move.
    Leader().rb->SetPosition(marked + Vec2{4, 0});
    EXPECT_EQ(Shown(markPath).at(0)->WorldPosition(), marked);

    UpdateMgr::SetPause(true);
    StepSeconds(3);
    UpdateMgr::SetPause(false);
    StepSeconds(0.2f);
    // Only 0.9 s of the fight have passed here, as the 3 s of pause do not count, so the monster
    // is still in the air and unseen.
    EXPECT_EQ(monster.animator->color.a, 0);
    EXPECT_EQ(monster.tranMsgPos->Scale(), Vec2{}) << "where a boss has its health bar";
    StepSeconds(0.5f);
    EXPECT_EQ(monster.animator->color.a, 1);
    EXPECT_LT(Distance(monster.Position(), marked), 0.01f);
}

TEST_F(MonsterSkillsTest, AMonsterKilledInMidLeapComesBackWhole) {
    // Three moments of the leap; the assertion below makes sure that the figure is not fully
    // visible at any of them, so there is something to restore.
    for (const float killedAfter : {0.2f, 0.7f, 1.3f}) {
        ActorEnemy& monster = SpawnElite({-5, 0});
        const Vec2 figurePlace = monster.GetAnimTra().Position();
        const Vec2 shadowScale = monster.traShadown->Scale();
        Cast(monster, Record("ms014"));
        StepSeconds(killedAfter);
        ASSERT_LT(monster.animator->color.a, 1);
        monster.OnDeath();
        Step();
        EXPECT_EQ(monster.animator->color.a, 1);
        EXPECT_EQ(monster.GetAnimTra().Position(), figurePlace);
        EXPECT_EQ(monster.traShadown->Scale(), shadowScale);
        EXPECT_EQ(monster.tranMsgPos->Scale(), (Vec2{1, 1}));
        EXPECT_THAT(Shown(markPath), IsEmpty());
    }
}

TEST_F(MonsterSkillsTest, ASummonsRingAppearsAMomentAfterItsMarks) {
    ActorEnemy& monster = SpawnElite({-9, 0});
    SkillCombat& skill = Edit("ms015");
    skill.bulletNum = 4;
    skill.atkDistance = 3;
    // An arbitrary share that the summoned monsters must take over from their summoner.
    monster.monsterProperty.iDropPercent = 37;
    Cast(monster, skill);
    // The marks come first: after 0.26 s the summoner is still alone, and by 0.32 s all four have
    // arrived.
    StepSeconds(0.26f);
    EXPECT_EQ(ActorMgr::Instance()->AliveCount(), 1);
    StepSeconds(0.06f);
    const auto monsters = ActorMgr::Instance()->AliveMonsters();
    ASSERT_THAT(monsters, SizeIs(5));
    // Four places at 360 / 4 = 90 degrees from each other, clockwise from straight up at a
    // distance of 3. Index 0 of monsters is the summoner, hence the i + 1.
    const Vec2 offsets[] = {{0, 3}, {3, 0}, {0, -3}, {-3, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_LT(Distance(monsters[i + 1]->Position(), monster.Position() + offsets[i]), 0.15f) << i;
        EXPECT_EQ(monsters[i + 1]->monsterProperty.iDropPercent, 37);
    }
}

} // namespace
} // namespace kestrun
