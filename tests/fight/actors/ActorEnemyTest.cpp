/*
 * Spawns monsters around a leader who does not shoot, and checks how they move, bite, take hits,
 * die, drop things and come back when they stray. Monsters are created from table records through
 * the manager, so a test changes a record or its row first and spawns afterwards. It then lets
 * time pass or calls the handlers directly. The leader has 1000 hit points and no defence, so a
 * bite of 10 shows in full.
 */
#include "engine/physics/Shape.h"
#include "fight/actors/ActorEnemyHunter.h"
#include "fight/actors/ActorKongTou.h"
#include "fight/actors/ActorTest.h"
#include "fight/actors/MonsterSnap.h"
#include "fight/pickups/DropItem.h"
#include "fight/pickups/SpecialBox.h"
#include "frame/ObjectPoolMgr.h"

namespace kestrun {
namespace {

class ActorEnemyTest : public ActorTest {
protected:
    ActorEnemyTest() {
        StartQuietFight();
        SetLeader(1000, 0, 0);
    }

    // Gives the live row, so an edit reaches the monsters created after it.
    static LevelMonsterInfo& RowOf(const ActorInfo& info) {
        return MonsterSnap::Instance().dicMonster.at(MakeMonsterKey(info.strMapID, info.strMonsterID, info.iLotNum));
    }
};

TEST_F(ActorEnemyTest, TakesItsNumbersFromItsRowOrItsLevel) {
    const ActorInfo info = RecordOf(1);
    RowOf(info).skillIds = {"ms999"};
    const ActorEnemy& plain = *Monsters().CreateMonster(info, {5, 0});
    EXPECT_EQ(plain.Hp(), RowOf(info).fHp);
    EXPECT_EQ(plain.baseProperty.lAtk, RowOf(info).fAtk);
    RowOf(info).iMonsterLv = 3;
    LevelMonsterLvInfo& kind = MonsterSnap::Instance().dicMonsterLv.at(info.strMonsterID);
    kind.fHP = 100;
    kind.fHPGrow = 20;
    kind.fAtk = 7;
    kind.fAtkGrow = 3;
    // Placed away from the first, as a normal monster is refused where another stands. At level 3
    // it gets (100 + 20) * 3 = 360 hit points and, likewise, (7 + 3) * 3 = 30 attack.
    const ActorEnemy& levelled = *Monsters().CreateMonster(info, {9, 0});
    EXPECT_EQ(levelled.Hp(), 360);
    // A level gives an attack as it gives hit points, or the monster would do no harm.
    EXPECT_EQ(levelled.baseProperty.lAtk, 30);
}

TEST_F(ActorEnemyTest, ChaserWaitsAtTheLeaderAndBitesOncePerRecovery) {
    ActorEnemy& monster = Spawn({3, 0});
    // 3 units at 3 a second bring it to the leader in about a second, with one bite by then and
    // two more in the next second.
    StepSeconds(1);
    EXPECT_TRUE(monster.bStopMove);
    EXPECT_LT(monster.GetNode().Scale().x, 0);
    EXPECT_EQ(Leader().Hp(), 990);
    StepSeconds(1);
    EXPECT_EQ(Leader().Hp(), 970);
    EXPECT_THAT(Leader().Position(), IsNear({0, 0}));
}

TEST_F(ActorEnemyTest, FlierPassesThroughAndABomberDoesNotBite) {
    ActorInfo info = RecordOf(1);
    RowOf(info).skillIds = {"ms004"};
    info.moveType = EMMoveType::KeepDir;
    info.vForward = {-1, 0};
    ActorEnemy& monster = Spawn({3, 0}, info);
    // 6 units in 2 seconds take it from 3 through the leader to -3 without a bite.
    StepSeconds(2);
    EXPECT_THAT(monster.Position(), IsNear({-3, 0}, 0.15f));
    EXPECT_EQ(Leader().Hp(), 1000);
}

TEST_F(ActorEnemyTest, HitStunsAndKnocksBackAllButElites) {
    ActorEnemy& monster = Spawn({10, 0});
    ActorEnemy& elite = Spawn({0, 10}, RecordOf(eliteLot));
    // Each monster is hit twice within one frame, and just one of the hits costs its point.
    for (int i = 0; i < 2; ++i) {
        Shove(monster);
        Shove(elite);
    }
    Step(4);
    EXPECT_EQ(monster.Hp(), 99);
    EXPECT_EQ(elite.Hp(), 99);
    EXPECT_NEAR(monster.Position().x, 10.3f, 0.1f);
    EXPECT_LT(elite.Position().y, 10);
    StepSeconds(1);
    EXPECT_LT(monster.Position().x, 9);
}

TEST_F(ActorEnemyTest, DeathCountsOnceAndDropsAGemButStrayingDoesNeither) {
    const int gems = Counters().iCurDropExpCount;
    ActorEnemy& killed = Spawn({10, 0});
    ActorEnemy& strayed = Spawn({-10, 0});
    Hit(killed, 100);
    strayed.OnOutside();
    // Both have left the crowd already; going through death and straying again must not count or
    // drop anything more.
    for (ActorEnemy* monster : {&killed, &strayed}) {
        Hit(*monster, 100);
        monster->OnDeath();
        monster->OnOutside();
        Monsters().OnActordeath(*monster);
    }
    EXPECT_EQ(Counters().iKillCount, 1);
    EXPECT_EQ(Game().getKillMonsterDic().At(EMMonsterType::normal).At(killed.strMonsterID), 1);
    EXPECT_EQ(Counters().iCurDropExpCount, gems + 1);
    EXPECT_EQ(Monsters().AliveCount(), 0);
}

// Gaps in the crowd close on the next tick, and a monster that has moved up must still be the one that leaves.
TEST_F(ActorEnemyTest, EachLeavesTheCrowdItselfAfterTheGapsClose) {
    std::vector<ActorEnemy*> crowd;
    for (const float x : {10.f, 20.f, 30.f, 40.f})
        crowd.push_back(&Spawn({x, 0}));
    Monsters().OnActordeath(*crowd[0]);
    Monsters().OnActordeath(*crowd[2]);
    Step();
    // Two are left, so crowd[3] no longer has its fourth place.
    Monsters().OnActordeath(*crowd[3]);
    Step();
    EXPECT_THAT(Monsters().AliveMonsters(), testing::ElementsAre(Ref<ActorEnemy>(*crowd[1])));
    Monsters().OnActordeath(*crowd[1]);
    Step();
    EXPECT_THAT(Monsters().AliveMonsters(), testing::IsEmpty());
    EXPECT_EQ(Monsters().AliveCount(), 0);
}

TEST_F(ActorEnemyTest, OnlyANormalMonsterIsRefusedWhereAnotherStands) {
    Spawn({10, 0});
    Step();
    EXPECT_FALSE(Monsters().CreateMonster(RecordOf(1), {10, 0}));
    EXPECT_TRUE(Monsters().CreateMonster(RecordOf(eliteLot), {10, 0}));
}

TEST_F(ActorEnemyTest, EliteIsPutBackAheadAndLeavesAChestAndDrops) {
    ActorEnemy& elite = Spawn({0, 30}, RecordOf(eliteLot));
    elite.OnOutside();
    EXPECT_THAT(elite.Position(), IsNear({Monsters().fDestoryDistan - 2, 0}));
    Hit(elite, 100);
    EXPECT_EQ(CountActive<SpecialBox>(), 1);
    EXPECT_EQ(CountActive<DropItem>(),
              Tables::levelDrop().Entries(FightInfo::LevelID(), levelDropType::mstDrop).size());
}

TEST_F(ActorEnemyTest, StragglerIsPutBackAlongAStripAndNotAtAllOnAClosedMap) {
    using enum MapShape::Kind;
    const float back = Monsters().fDestoryDistan - 2;
    const std::pair<MapShape::Kind, Vec2> cases[] = {
        {VerticalStrip, {0, back}}, {HorizontalStrip, {-back, 0}}, {Closed, {5, 5}}};
    // Points left and up, so the signs show: the vertical strip keeps the upward part, the
    // horizontal one the leftward part.
    Leader().vForward = {-0.6f, 0.8f};
    ActorEnemy& boss = Spawn({5, 5}, RecordOf(bossLot));
    for (const auto& [kind, place] : cases) {
        Monsters().map.kind = kind;
        // Back to the start each time, or the closed map would show the previous case's place.
        boss.rb->SetPosition({5, 5});
        boss.OnOutside();
        EXPECT_THAT(boss.Position(), IsNear(place));
    }
}

TEST_F(ActorEnemyTest, StuckEliteFindsItsWayRoundAWall) {
    Node& wall = Node::Create("wall");
    wall.layer = Use<Scene>().LayerId("Obstacle");
    wall.SetPosition({4, 0});
    // Added after the quiet start has switched off the other shapes, so this one stays solid.
    wall.Add<BoxShape>().size = {0.5f, 1};
    ActorEnemy& elite = Spawn({6, 0}, RecordOf(eliteLot));
    // With a free path, 2 seconds at 3 a second would bring the elite all the way from 6 to the
    // leader.
    StepSeconds(2);
    EXPECT_GT(elite.Position().x, 4);
    StepSeconds(8);
    EXPECT_TRUE(elite.bStopMove);
}

TEST_F(ActorEnemyTest, LastBossWinsAtItsDeathAndLiesHarmlessUntilTakenBack) {
    Game().iTargetNum = 2;
    ActorInfo escort = RecordOf(bossLot);
    escort.monsterType = EMMonsterType::jingying;
    const int gems = Counters().iCurDropExpCount;
    // The escort comes from the boss batch but is no boss, so it does not count towards the target
    // of 2 and the next death is the first that does.
    Hit(Spawn({9, 0}, escort), 100);
    Hit(Spawn({0, 0}, RecordOf(bossLot)), 100);
    // The dead boss lies on the leader all this time and must not bite. Both bodies still count as
    // alive until they are taken back shortly after.
    StepSeconds(2);
    EXPECT_FALSE(Game().bGameWin);
    EXPECT_EQ(Monsters().AliveCount(), 2);
    EXPECT_EQ(Leader().Hp(), 1000);
    StepSeconds(0.2f);
    EXPECT_EQ(Monsters().AliveCount(), 0);
    Hit(Spawn({9, 0}, RecordOf(bossLot)), 100);
    EXPECT_TRUE(Game().bGameWin);
    EXPECT_EQ(Counters().iCurDropExpCount, gems);
}

TEST_F(ActorEnemyTest, CrateOpensOnceAndOnlyForAHero) {
    auto& crate = ObjectPoolMgr::Instance().GetObject("Map/1/SquareKongTou").Get<ActorKongTou>();
    crate.GetNode().SetPosition({8, 8});
    DamageInfo byMonster{.sender = Spawn({10, 0}), .receiver = crate, .damageType = EMDamageType::Self};
    // Neither a hit sent by a monster nor one without a sender opens the crate.
    crate.DoDamage(DamageMgr::TransmitDamage(byMonster));
    Hit(crate, 5);
    EXPECT_FALSE(crate.bDeath);
    Shove(crate);
    Shove(crate);
    EXPECT_EQ(CountActive<DropItem>(), 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(crate.IsActive());
}

} // namespace
} // namespace kestrun
