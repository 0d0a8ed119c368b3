/*
 * Checks what a patrol team earns: the time paid for, the rate per hero, the VIP gains and the
 * events around a change of team. MoveClock simulates the waiting, and CollectGold turns a
 * collection into the gold it added, so the time tests expect multiples of 30 gold per 600
 * seconds. The constructor sets the team before it resets the collection time, and each test
 * counts from there.
 */
#include "progression/patrol/PatrolMgr.h"

#include "frame/events/GlobalEvent.h"
#include "frame/save/SaveMgr.h"
#include "heroes/config/HeroConfigInfo.h"
#include "items/MaterialsMgr.h"
#include "levels/LevelTables.h"
#include "progression/ProgressionTest.h"
#include "progression/missions/SuddenTaskMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

using enum PatrolCollectType;
constexpr materialsKey gold = materialsKey::matCoin, cells = materialsKey::matJinHua;

class PatrolMgrTest : public ProgressionTest {
protected:
    static constexpr int period = 600;

    /// One hero who adds nothing to gold.
    PatrolMgrTest() {
        Patrol().updatePatrolHeroIds(AddHero("hero026"));
        Patrol().updateLastCollectTime();
    }

    static PatrolMgr& Patrol() { return PatrolMgr::Instance(); }
    static std::int64_t CollectGold(PatrolCollectType type) {
        const auto before = MaterialsMgr::GetGameCoin();
        Patrol().collectPatrolResources(type, {}, true, false);
        return MaterialsMgr::GetGameCoin() - before;
    }
    static float RateOf(const std::string& heroId, LifeSkillId skill) {
        return HeroDataMgr::Instance().getHeroInfo(heroId)->Config().lifeSkillDic().At(skill).addRateNum;
    }
};

TEST_F(PatrolMgrTest, PaysForTheTimeAwayUpToTheCap) {
    MoveClock(3 * period);
    Restart();
    // A quick collection pays a fixed 12 periods and leaves the waiting time alone, so the normal
    // one still finds its 3.
    EXPECT_EQ(CollectGold(quick), 12 * 30);
    EXPECT_EQ(CollectGold(normal), 3 * 30);
    EXPECT_EQ(CollectGold(normal), 0);
    MoveClock(5 * day);
    // Five days are 720 periods, of which 48, or eight hours, are paid.
    EXPECT_EQ(CollectGold(normal), 48 * 30);
    // A clock set back gives a negative span, which must pay nothing rather than take gold.
    MoveClock(-day);
    EXPECT_EQ(CollectGold(normal), 0);

    const auto tasks = TaskMgr::Instance().GetTaskDatas(TaskType::achieve);
    const auto collected = std::ranges::find(tasks, TaskIdStaticStr::PatrolGet, &TaskData::taskTypeId);
    // The achievement adds up the three paying collections: 12 + 3 + 48 = 63 periods.
    EXPECT_EQ((*collected)->taskBean->triggerNum, 63 * 30);
}

TEST_F(PatrolMgrTest, TheRateFollowsTheLastLevelTheSkillsAndTheForces) {
    PassUpTo(9, 5);
    const PatrolAmounts base = Patrol().getPatrolCollect();
    const MaterialNumModel first = ParseMaterialList(Tables::level().Text("L01009005", levelType::patrolBaseAward))[0];
    EXPECT_EQ(base.At(first.Key), first.Num);
    const auto rate = [](const std::string& team, materialsKey material) {
        return static_cast<double>(Patrol().getPatrolResourcesSpeed(team).At(material));
    };
    const auto baseOf = [&](materialsKey material) { return static_cast<double>(base.At(material)); };

    // A helper raises the others' cells, but not its own.
    const std::string helper = AddHero("hero009", 6), plain = AddHero("hero001"), sameForce = AddHero("hero020");
    // One share alone: the id 404 adds nothing, and the helper's bonus skips the helper.
    EXPECT_EQ(rate(helper + ",404", cells), baseOf(cells));
    // Two shares plus the bonus on the plain hero's one: a rate of 0.2 would give 2.2 times the
    // base. The tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(rate(helper + "," + plain, cells), (2 + RateOf(helper, LifeSkillId::OtherCellCollect)) * baseOf(cells),
                1);

    // Copies of one kind are no force; a force's bonus counts for each hero of the team.
    EXPECT_EQ(rate(plain + "," + AddHero("hero001"), gold), 2 * baseOf(gold));
    // Three shares, each raised by 9 percent: a base of 100 gives 327.
    EXPECT_NEAR(rate(Join({plain, sameForce, helper}, ","), gold), 3 * baseOf(gold) * 1.09, 1);
    EXPECT_TRUE(Patrol().getPatrolResourcesSpeed("").empty());
}

TEST_F(PatrolMgrTest, VipPrivilegesRaiseGoldAndCells) {
    PassUpTo(9, 5);
    const PatrolAmounts plain = Patrol().getPatrolResources(quick);
    VipMgr::Instance().AddVipPoint(10'000'000);
    const PatrolAmounts raised = Patrol().getPatrolResources(quick);
    EXPECT_GT(raised.At(gold), plain.At(gold));
    EXPECT_GT(raised.At(cells), plain.At(cells));
}

TEST_F(PatrolMgrTest, ANewTeamCollectsForTheOldOneAndTellsBeforeTheTimeMoves) {
    // Notes the uncollected seconds at the moment of each event, which shows whether listeners
    // hear before or after the time is reset.
    struct Listener : Object {
        void Hear() { spans.push_back(PatrolMgr::Instance().SecondsSinceCollection()); }
        std::vector<std::int64_t> spans;
    } listener;
    GlobalEvent::AddEvent(EMCommonEvent::UpdatePatrol, {&listener, &Listener::Hear});
    const std::string first = AddHero("hero001"), second = AddHero("hero002");
    const auto before = MaterialsMgr::GetGameCoin();

    MoveClock(period);
    Patrol().updatePatrolHeroIds(first + "," + second);
    MoveClock(period);
    Patrol().updatePatrolHeroIds(second + "," + first);
    // Thirty gold is one period of the old single hero. The second call names the same two heroes
    // in another order and pays nothing, though another period has passed.
    EXPECT_EQ(MaterialsMgr::GetGameCoin(), before + 30);
    EXPECT_THAT(listener.spans, testing::ElementsAre(period, 0));
    EXPECT_TRUE(Patrol().isInPatrolTeam(second));
}

TEST_F(PatrolMgrTest, ACollectionDuringTheTripleVideoCountsAsOneOfTheThree) {
    MoveClock(5 * day);
    const auto before = MaterialsMgr::GetGameCoin();
    UIManager::OpenUIWindow("PatrolRewardWindow");
    player.Tap("PatrolRewardWindow/btnMulti");
    // Collected while the video runs: 48 * 30 = 1440 now, and the video adds the other two shares
    // for 4320 in all.
    const auto once = CollectGold(normal);
    player.Wait(5);
    EXPECT_EQ(MaterialsMgr::GetGameCoin() - before, 3 * once);
}

TEST_F(PatrolMgrTest, ALongAbsenceFillsTheMissionBoard) {
    SuddenTaskMgr& missions = SuddenTaskMgr::Instance();
    while (!missions.DataBeanLists().empty())
        missions.RemoveDataBean(missions.DataBeanLists()[0].taskId);
    MoveClock(899);
    Patrol().triggerSuddenTask();
    EXPECT_FALSE(SaveMgr::HasKey("lastTriggerTime"));

    // That is 1,728,000,000 seconds; the number of new missions has to stop at the free places.
    MoveClock(20000 * day);
    Patrol().triggerSuddenTask();
    EXPECT_EQ(missions.FreePlaces(), 0);
}

} // namespace
} // namespace kestrun
