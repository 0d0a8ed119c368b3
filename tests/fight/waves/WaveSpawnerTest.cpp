/*
 * Drives the spawner by hand and counts the monsters that come of it: main waves, timed groups,
 * elites, bosses and the barrier around them. A test begins a quiet fight, describes its batches
 * with Add, hands them over with Arm and then calls Tick. Ticks move the spawner's own clock by a
 * tenth of a second each, while warnings and summonings run on scene time and need StepSeconds.
 * Changes to a batch belong before Arm, which passes the batches on.
 */
#include "fight/waves/WaveSpawner.h"

#include "fight/actors/ActorTest.h"
#include "fight/pickups/Exp.h"
#include "fight/waves/ArenaBarrier.h"
#include "frame/save/SaveMgr.h"
#include "skills/Heading.h"

namespace kestrun {
namespace {

using enum GenerateMonsterInfo::Trigger;

/// The test ticks the spawner itself. Monsters that come in one frame are never refused for want of room.
class WaveSpawnerTest : public ActorTest {
protected:
    void Begin(std::string levelId = "L01001001") {
        StartQuietFight(std::move(levelId));
        Leader().bWuDi = true;
        // The opening gems have already been counted, and would otherwise bring the thresholds of
        // later waves closer.
        Counters().iCurCollectExp = 0;
        Counters().fMissionProgress = 0;
    }
    /// A ring of one point, with one monster, twelve times a minute.
    GenerateMonsterInfo& Add(int lot, GenerateMonsterInfo::Trigger trigger = MainWave) {
        GenerateMonsterInfo& gmi = batches[lot];
        gmi.lotNum = lot;
        gmi.iFlushType = trigger;
        // Twelve a minute is one every 5 seconds, or 50 ticks.
        gmi.frequency = trigger == MainWave ? WholeRange{12, 12} : WholeRange{1, 1};
        gmi.iAngle = gmi.iDotMakeNum = 1;
        gmi.fGenerateDistan = 6;
        gmi.vecMonsterID = {RecordOf(lot).strMonsterID};
        return gmi;
    }
    void Arm() { Monsters().SetBatches(FightInfo::LevelID(), batches); }
    /// Gives how many monsters are alive afterwards.
    static int Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i)
            Monsters().Spawner().Tick();
        return Monsters().AliveCount();
    }
    static int Wave() { return Monsters().mgrResume.iCurLotNum; }
    static bool IsStopped() { return Monsters().Spawner().bStopGenerate(); }
    void BeginFenced() {
        Begin();
        Game().dicEnvSkill = EnvSkill::Parse("602,0,9,30,Maps/Fence");
        // The barrier is set after the fight has begun, so the monsters are initialised again with
        // it in place.
        Monsters().InitGenerateMonster(FightInfo::LevelID());
        Add(1);
    }

    OrderedMap<int, GenerateMonsterInfo> batches;
};

TEST_F(WaveSpawnerTest, MainWaveFillsAnEmptyFieldAndThenKeepsItsInterval) {
    Begin();
    Add(1);
    Arm();
    // Below five monsters one comes at each tick; from then on the interval of 50 ticks holds.
    EXPECT_EQ(Tick(5), 5);
    EXPECT_EQ(Tick(49), 5);
    EXPECT_EQ(Tick(), 6);
    Monsters().iMaxMonster = 6;
    EXPECT_EQ(Tick(100), 6);
}

TEST_F(WaveSpawnerTest, CapIsTestedPerPointAndStrayingMakesRoom) {
    Begin();
    GenerateMonsterInfo& wave = Add(1);
    wave.iAngle = 8;
    wave.iDotMakeNum = 4;
    wave.iLotMax = 10;
    Arm();
    // The cap is tested before each point, not before each monster: 0, 4 and 8 are below 10, so
    // three points of 4 come and make 12.
    EXPECT_EQ(Tick(100), 12);
    for (int i = 0; i < 3; ++i) {
        // The list is asked again for each call, because a monster that is hit or strays leaves
        // it. Three of each leave 12 - 6 = 6.
        Hit(*Monsters().AliveMonsters()[0], 1e9f);
        Monsters().AliveMonsters()[0]->OnOutside();
    }
    EXPECT_EQ(Tick(50), 6 + 4);
}

TEST_F(WaveSpawnerTest, PointsShrinkToTheRoomThatIsLeft) {
    Begin();
    Add(1).iAngle = 8;
    batches.At(1).iDotMakeNum = 4;
    Monsters().iMaxMonster = 20;
    Arm();
    // The full ring would bring 8 x 4 = 32 monsters, more than 20, so it comes with 4 points.
    // Fewer points are used, but each still brings its 4 monsters, so the next wave goes past the
    // limit to 24.
    EXPECT_EQ(Tick(), 16);
    EXPECT_EQ(Tick(50), 24);
}

TEST_F(WaveSpawnerTest, WavesStepOneAtATimeAndAWarningHoldsThemForFiveSeconds) {
    Begin();
    Add(1);
    Add(2).expThreshold = 100;
    Add(3).expThreshold = 200;
    batches.At(3).iWarning = 2;
    Arm();
    Tick(10);
    // Enough for both thresholds, yet each tick moves on by a single wave: first 2, then 3.
    Counters().iCurCollectExp = 200;
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(Wave(), 2);
    EXPECT_EQ(Tick(), 6);
    EXPECT_EQ(Wave(), 3);

    Monsters().SweepAll();
    // The warning lasts 5 seconds of scene time. At 4.9 the wave is still held back and the effect
    // is showing; at 5.3 both have ended.
    StepSeconds(4.9f);
    EXPECT_EQ(Tick(), 0);
    EXPECT_TRUE(Use<Scene>().Top().FindDescendant("FX_bosslaixi_g"));
    StepSeconds(0.4f);
    EXPECT_EQ(Tick(), 1);
    EXPECT_FALSE(Use<Scene>().Top().FindDescendant("FX_bosslaixi_g"));
}

TEST_F(WaveSpawnerTest, TimedGroupComesAsASquareAfterEachWaitAndPeriod) {
    Begin();
    // A cap of 0 keeps the main wave away, so only the group is counted.
    Add(1).iLotMax = 0;
    GenerateMonsterInfo& swarm = Add(701, TimedGroup);
    swarm.firstWait = 5;
    // The end of the range is left out, so the period is 10 each time. With the wait of 5 that
    // makes 15 seconds, or 150 ticks, for the first group and again for the second.
    swarm.period = WholeRange::Parse("10-11");
    swarm.frequency = WholeRange::Parse("10");
    Arm();
    EXPECT_EQ(Tick(149), 0);
    // Ten monsters asked for become the largest full square, 3 x 3 = 9.
    EXPECT_EQ(Tick(), 9);
    EXPECT_EQ(Tick(149), 9);
    EXPECT_EQ(Tick(), 18);
    const ActorEnemy& flier = *Monsters().AliveMonsters()[0];
    EXPECT_EQ(flier.moveType, EMMoveType::KeepDir);
    // The group flies towards the leader at the origin and keeps that direction.
    EXPECT_GT(Dot(flier.vForward, (-flier.Position()).Normalized()), 0.9f);
}

TEST_F(WaveSpawnerTest, ElitesAndBossesComeOnceAfterTheirSummoningAndOnlyBossesAgainOnAResume) {
    Begin();
    Add(1).iLotMax = 0;
    Add(eliteLot, Progress);
    Add(bossLot, Progress).progressThreshold = 0.5f;
    batches.At(bossLot).iWarning = 3;
    Arm();
    Tick(3);
    // The elite's summoning takes a little over a second, so nothing is there yet.
    StepSeconds(1);
    EXPECT_EQ(Monsters().AliveCount(), 0);
    Counters().fMissionProgress = 0.5f;
    Tick(3);
    // The boss has 5 seconds of warning before its own summoning, so it appears just after 6
    // seconds.
    StepSeconds(6);
    EXPECT_EQ(Monsters().AliveCount(), 1);
    StepSeconds(0.2f);
    ASSERT_EQ(Monsters().AliveCount(), 2);
    EXPECT_EQ(Monsters().AliveMonsters()[0]->mMonsterType, EMMonsterType::jingying);
    EXPECT_EQ(Monsters().AliveMonsters()[1]->mMonsterType, EMMonsterType::boss);

    Game().SaveGame();
    Monsters().InitGenerateMonster(FightInfo::LevelID());
    // The boss is not noted as used, so a resumed fight brings it again.
    EXPECT_THAT(Monsters().mgrResume.vecUsedGenerateMonsterInfo4, testing::ElementsAre(eliteLot));
}

TEST_F(WaveSpawnerTest, BarrierClearsTheFieldAndOutlastsAWarning) {
    BeginFenced();
    Add(2).iWarning = 1;
    Add(eliteLot, Progress);
    Arm();
    EXPECT_EQ(Tick(), 0);
    EXPECT_EQ(Monsters().Barrier().vecObstacile.size(), 12u);
    StepSeconds(6);
    // The warning of wave 2 has run out by now, but the one monster is the elite: the barrier
    // still holds the main waves back.
    EXPECT_EQ(Tick(), 1);
    Hit(*Monsters().AliveMonsters()[0], 1e9f);
    // The elite's death lets the waves go on; a won fight stops them.
    EXPECT_FALSE(IsStopped());
    Game().bGameWin = true;
    EXPECT_TRUE(IsStopped());
}

TEST_F(WaveSpawnerTest, FallenBarrierDoesNotTakeTheNextOneWithIt) {
    BeginFenced();
    Add(eliteLot, Progress);
    Add(eliteLot + 1, Progress).progressThreshold = 0.5f;
    Arm();
    Tick();
    StepSeconds(1.2f);
    // A copy, because the member holds the second barrier's pieces by the time both are counted.
    const auto first = Monsters().Barrier().vecObstacile;
    Hit(*Monsters().AliveMonsters().at(0), 1e9f);
    Counters().fMissionProgress = 0.5f;
    Tick();
    StepSeconds(1);
    const auto isActive = [](Ref<Node> piece) { return piece->IsActive(); };
    EXPECT_EQ(std::ranges::count_if(first, isActive), 0);
    EXPECT_EQ(std::ranges::count_if(Monsters().Barrier().vecObstacile, isActive), 12);
}

TEST_F(WaveSpawnerTest, FenceHoldsAFastLeaderAtALowFrameRate) {
    Begin();
    // Keeps gems out of the leader's path, since gaining a level would open a window in the middle
    // of the run.
    for (const Ref<Exp>& gem : Use<Scene>().Top().AllInChildren<Exp>())
        gem->GetNode().SetPosition({99, 99});
    const EnvSkill ring = EnvSkill::Parse("602,0,9,6,Maps/Fence").at("602");
    ArenaBarrier fence(Monsters(), &ring);
    fence.EnvSkillCreate602();
    Leader().propertyResult.fMoveSpeed = 9;
    // Each of these leads between two pieces.
    for (const float heading : {3.f, 93.f, 225.f}) {
        Leader().rb->SetPosition({});
        // 45 frames of 1/30 second at speed 9 would carry the leader 13.5 units, well past the
        // fence at 9.
        for (int frame = 0; frame < 45; ++frame) {
            Step(1, 1 / 30.f);
            Leader().OnMove(FromHeading(heading));
        }
        EXPECT_NEAR(Leader().Position().Length(), 8.5f, 0.5f) << heading;
    }
}

TEST_F(WaveSpawnerTest, RunningFightCullsWhatStraysOnEitherAxis) {
    StartFight();
    const float reach = Monsters().fDestoryDistan;
    // Each axis is measured by itself and the limit still counts as inside, so even the corner at
    // {reach, -reach} is not outside.
    EXPECT_FALSE(Monsters().IsOutside({reach, -reach}));
    ActorEnemy& strayed = Spawn({3, -reach - 2});
    StepSeconds(0.2f);
    EXPECT_TRUE(strayed.bDeath);
    EXPECT_GE(Monsters().AliveCount(), 5);
}

TEST_F(WaveSpawnerTest, EveryLevelsRowsCanBeRead) {
    StartEmptyFight();
    for (int chapter = 1; chapter <= GameInit::Instance().iMaxChapter; ++chapter) {
        for (int level = 1; level <= levelsPerChapter; ++level) {
            const auto rows = GenerateMonsterInfo::ReadLevel(MakeLevelId(chapter, level));
            EXPECT_EQ(rows.At(bossLot).iFlushType, Progress);
            // The limit is left out when drawing, so an equal pair would be an empty range.
            EXPECT_GT(rows.At(701).period.limit, rows.At(701).period.least);
            for (const auto& [lot, gmi] : rows) {
                // Looks each list of points up the other way round: its first point has to lead
                // back to the same monster.
                for (const auto& [id, points] : gmi.dicDotMonsterID)
                    EXPECT_EQ(gmi.MonsterAt(points.at(0)), id);
            }
        }
    }
}

} // namespace
} // namespace kestrun
