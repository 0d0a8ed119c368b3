/*
 * Checks the mission board from refill to claim: offers appear with time, a hero is sent on one,
 * and the reward is paid once. Tests that need a known board empty it first, add their own mission
 * and then move the clock to make things happen. Bonuses are checked last, both as the VIP
 * privileges grant them and at extreme values.
 */
#include "progression/missions/SuddenTaskMgr.h"

#include "frame/time/GameTimeMgr.h"
#include "heroes/config/HeroConfigInfo.h"
#include "items/MaterialsMgr.h"
#include "progression/ProgressionTest.h"
#include "progression/missions/SuddenTaskBean.h"
#include "progression/tasks/TaskMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/materials.h"
#include "tables/keys/sudTaskRdm.h"
#include "tables/keys/suddenTask.h"

#include <set>

namespace kestrun {
namespace {

using Status = SuddenTaskMgr::TaskStatus;

class SuddenTaskMgrTest : public ProgressionTest {
protected:
    /// A combat mission of the lowest grade, which pays cells and gold.
    const std::string mission = "task1001";

    static SuddenTaskMgr& Board() { return SuddenTaskMgr::Instance(); }
    static void EmptyTheBoard() {
        while (!Board().DataBeanLists().empty())
            Board().RemoveDataBean(Board().DataBeanLists()[0].taskId);
    }
    // Gives the timers their turn right after the clock moves, so the count includes what the move
    // made due.
    std::size_t SizeAfter(std::int64_t seconds) {
        MoveClock(seconds);
        GameTimeMgr::Instance().InvokeAll();
        return Board().DataBeanLists().size();
    }
    static const RedDotData& MissionDot() { return Dot(redDotConfigKey::Root_Main_SuddenTask); }
};

TEST_F(SuddenTaskMgrTest, TheBoardIsRefilledDailyAndToppedUpOnceHoweverLongTheAbsence) {
    EXPECT_EQ(SizeAfter(0), 9u);
    EXPECT_EQ(MissionDot().mRedCount, 9);
    // After this call the nine offers no longer count as new, so the dot goes out.
    Board().RefreshNew();
    EXPECT_FALSE(MissionDot().mIsShow);

    EXPECT_EQ(SizeAfter(1799), 9u);
    EXPECT_EQ(SizeAfter(1), 10u);
    std::set<int> places;
    for (const auto& offer : Board().DataBeanLists())
        places.insert(offer.index);
    // A set drops duplicates, so ten different indexes mean that no two offers share a place.
    EXPECT_THAT(places, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));

    EmptyTheBoard();
    // Six hours hold twelve spans of 1800 seconds, yet the absence yields a single top-up of
    // three.
    EXPECT_EQ(SizeAfter(6 * hour), 3u);
    EXPECT_EQ(SizeAfter(3 * day), 9u);
}

TEST_F(SuddenTaskMgrTest, ADrawEndsAtTheCapsAndRepeatsNothing) {
    std::vector<std::string> ids = Board().GetNewTaskIds(1000);
    for (const auto& offer : Board().DataBeanLists())
        ids.push_back(offer.taskId);
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
    for (const auto& grade : Tables::sudTaskRdm().Rows()) {
        if (const int cap = grade.Int(sudTaskRdmType::max); cap > 0) {
            // Counts offered and drawn missions together, since those already on the board use up
            // their grade's cap too.
            EXPECT_EQ(std::ranges::count(ids, grade.Name(), [](const auto& id) { return SuddenTaskBean(id).taskHard; }),
                      cap);
        }
    }
}

TEST_F(SuddenTaskMgrTest, AMissionIsSentFinishedAndClaimedAcrossARestart) {
    EmptyTheBoard();
    Board().AddTask({mission});
    // Good at combat, and quick.
    const std::string hero = AddHero("hero025");
    const HeroConfigInfo& config = HeroDataMgr::Instance().getHeroInfo(hero)->Config();
    const float saved = config.lifeSkillDic().At(LifeSkillId::ReduceSuddenTime).addRateNum;
    const float raised = config.GetTotalPanelEfts(HeroEffectKind::speciality)[0].num;
    const SuddenTaskBean bean(mission);

    Board().StartTask(mission, hero);
    EXPECT_TRUE(Board().HeroInTask(hero));
    // An id that is merely the beginning of the hero's id must not match.
    EXPECT_FALSE(Board().HeroInTask(hero.substr(0, hero.size() - 1)));
    // Two seconds before the shortened end: 3600 seconds with a saving of 0.1 would end at 3240,
    // so the clock would move 3238.
    MoveClock(RoundToInt(static_cast<float>(bean.time) * (1 - saved)) - 2);
    EXPECT_FALSE(Board().ClaimTask(mission));
    MoveClock(2);
    EXPECT_TRUE(bean.IsComplete());

    MoveClock(3 * day);
    Restart();
    // The finished mission outlives three days and a restart, and it is the one entry left on the
    // dot.
    EXPECT_THAT(MissionDot().mExtDatas.Keys(), testing::ElementsAre(RedDotEntry::missionComplete));
    const MaterialNumModel reward = bean.Rewards[1];
    const auto held = MaterialsMgr::GetNum(reward.Key);
    EXPECT_TRUE(Board().ClaimTask(mission));
    EXPECT_FALSE(Board().ClaimTask(mission));
    EXPECT_NEAR(static_cast<double>(MaterialsMgr::GetNum(reward.Key) - held), reward.Num * (1.0 + raised), 1);
    EXPECT_FALSE(Board().HeroInTask(hero));

    std::map<std::string, int> reported;
    // Sums the counts by task type. A type without a task would read 0, so the expected 1s also
    // show that both types are present.
    for (const auto& task : TaskMgr::Instance().GetTaskDatas(TaskType::achieve))
        reported[task->taskTypeId] += task->taskBean->triggerNum;
    EXPECT_EQ(reported["109"], 1);
    EXPECT_EQ(reported["110"], 1);
}

TEST_F(SuddenTaskMgrTest, GivingUpFreesTheHeroesAndLetsAnOldOfferExpire) {
    EmptyTheBoard();
    Board().AddTask({mission});
    const std::string hero = AddHero("hero001");
    Board().StartTask(mission, hero);
    MoveClock(2 * day);
    Board().CheckClear();
    EXPECT_FALSE(Board().TaskIsEnd(mission));

    // Back to Normal with no heroes, the mission is a plain offer again. It is two days old by
    // now, so the next CheckClear drops it.
    Board().UpDataTask(mission, Status::Normal, "");
    EXPECT_FALSE(Board().HeroInTask(hero));
    EXPECT_FALSE(Board().ClaimTask(mission));
    Board().CheckClear();
    EXPECT_FALSE(Board().CheckInDatas(mission));
}

TEST_F(SuddenTaskMgrTest, VipPrivilegesWidenTheBoardShortenARunAndRaiseEachTheirOwnMaterial) {
    using enum VipEftRewardType;
    VipMgr::Instance().AddVipPoint(10'000'000);
    const auto privilege = [](VipEftRewardType type) { return VipMgr::Instance().Addition().GettAddBean(type); };
    Board().AddTask(Board().GetNewTaskIds(1000));
    EXPECT_EQ(Board().DataBeanLists().size(), 10 + privilege(TuFaShuLiang).addFixed);
    // Guards the line above, which would also hold with a privilege of 0.
    EXPECT_GT(Board().DataBeanLists().size(), 10u);

    // With no heroes named, the bonuses come from the VIP privileges alone.
    const TaskAddtion bonuses = SuddenTaskMgr::GetTaskAddtion(suddenTaskKey::task1001, {});
    SuddenTaskBean bean(mission);
    bean.Shorten(bonuses);
    EXPECT_LT(bean.timeAfterAdd, bean.time);
    for (const auto& [material, type] :
         {std::pair("matCoin", TuFaJinBi), {"matJinHua", TuFaXiBao}, {"mtl006", TuFaShengWu}}) {
        ASSERT_GT(privilege(type).addRate, 0);
        EXPECT_FLOAT_EQ(bonuses.Raise({material, 100}), 100 * (1 + privilege(type).addRate)) << material;
    }
    EXPECT_EQ(bonuses.Raise({"matCash", 100}), 100);
}

TEST_F(SuddenTaskMgrTest, ExtremeBonusesNeitherStallARunNorTakeMaterialsAway) {
    SuddenTaskBean bean(mission);
    TaskAddtion bonuses;
    // Puts the shortened time below zero: time * (1 - TimeDown) = -1.5. The result has to stop at
    // 0.
    bonuses.TimeDown = 1 + 1.5f / static_cast<float>(bean.time);
    bonuses.GetAddtion(bean.Rewards[0].Key).addFixedNum = -9999;
    bean.Shorten(bonuses);
    EXPECT_EQ(bean.timeAfterAdd, 0);
    // The first reward falls below zero and must be left out instead of being paid as a loss.
    EXPECT_THAT(bean.RewardsWith(bonuses, true), testing::ElementsAre(bean.Rewards[1]));
}

} // namespace
} // namespace kestrun
