/*
 * Checks the daily, weekly and achievement lists: drawing, progress, points, boxes and saving.
 * Tasks advance through triggerTask; a finished one is claimed for points, and enough points open
 * a box. Daily and weekly lists are redrawn when their period ends, while achievements stay and
 * show one after the other. After moving the clock a test calls Init, which is where the lists are
 * renewed.
 */
#include "progression/tasks/TaskMgr.h"

#include "engine/resources/Resources.h"
#include "fight/actors/ActorInfo.h"
#include "frame/save/SaveMgr.h"
#include "items/MaterialsMgr.h"
#include "progression/ProgressionTest.h"

#include <set>

namespace kestrun {
namespace {

using enum redDotConfigKey;
using TaskType::achieve;
using TaskType::daily;
using TaskType::weekly;

class TaskMgrTest : public ProgressionTest {
protected:
    static TaskMgr& Tasks() { return TaskMgr::Instance(); }
    // Gives null when the list does not show the task, as for an achievement whose predecessor is
    // unclaimed.
    static std::shared_ptr<const TaskData> Visible(std::string_view list, std::string_view id) {
        for (const auto& task : Tasks().GetTaskDatas(list))
            if (task->taskId == id)
                return task;
        return nullptr;
    }
    static void Kill(int monsters) {
        Tasks().triggerTask(TaskIdStaticStr::KillMonster, {"m0001", EMMonsterType::normal, monsters});
    }
    /// Reaches every task that a day or a week can draw.
    static void PlayALot() {
        using namespace TaskIdStaticStr;
        for (const auto type : {EMMonsterType::boss, EMMonsterType::normal, EMMonsterType::jingying})
            Tasks().triggerTask(KillMonster, {"m0001", type, 99999});
        for (const char* material : {"matCoin", "matCash", "matLife", "matJinHua"})
            for (const auto code : {PatrolGet, ConsumeMaterial})
                Tasks().triggerTask(code, {material, "99999"});
        for (const auto code : {UpgradeHeroTimes, Recuit, CardCollect})
            Tasks().triggerTask(code, {"hero001", "4", 99});
        for (const auto code : {FinishSuddenLevel, UseBd, BdChange})
            Tasks().triggerTask(code, {"any", 99});
        // These kinds get nine separate reports of 1 instead of one large amount.
        for (int time = 0; time < 9; ++time)
            for (const auto code : {Login, WatchVideo, DrawCard})
                Tasks().triggerTask(code, {1});
        Tasks().triggerTask(PassLevel, {"L01", "1", "1", 99});
    }
    static int Claimable(std::string_view list) {
        return static_cast<int>(std::ranges::count_if(Tasks().GetTaskDatas(list), &TaskData::IsClaimable));
    }
};

TEST_F(TaskMgrTest, TasksPayPointsAndPointsOpenBoxes) {
    std::string difficulties;
    for (const auto& task : Tasks().GetTaskDatas(daily))
        difficulties += task->taskDifficult;
    // One digit per task: four of difficulty 1, three of 2 and one of 3.
    EXPECT_EQ(difficulties, "11112223");

    // Holds its own list, so the indexes below keep naming the same tasks after a claim.
    const TaskDatas tasks = Tasks().GetTaskDatas(daily);
    EXPECT_FALSE(Tasks().ClaimTask(tasks[0]->taskId, daily));
    EXPECT_FALSE(Dot(Root_Main_Task_daily).mIsShow);
    PlayALot();
    EXPECT_EQ(Dot(Root_Main_Task_daily).mRedCount, 8);

    EXPECT_TRUE(Tasks().ClaimTask(tasks[0]->taskId, daily));
    EXPECT_FALSE(Tasks().ClaimTask(tasks[0]->taskId, daily));
    // One task's points are too few for the first box; the second claim reaches its threshold
    // exactly.
    EXPECT_FALSE(Tasks().ClaimBox(0, daily));
    EXPECT_TRUE(Tasks().ClaimTask(tasks[1]->taskId, daily));
    EXPECT_EQ(Tasks().GetPoints(daily), Tasks().GetPointBoxes(daily)[0].threshold);
    EXPECT_TRUE(Dot(Root_Main_Task_daily).IsLit("0"));

    const auto gold = MaterialsMgr::GetGameCoin();
    EXPECT_TRUE(Tasks().ClaimBox(0, daily));
    EXPECT_FALSE(Tasks().ClaimBox(0, daily));
    EXPECT_GT(MaterialsMgr::GetGameCoin(), gold);
    // Eight tasks less the two claimed; the received box no longer counts.
    EXPECT_EQ(Dot(Root_Main_Task_daily).mRedCount, 6);

    // Box 1 must stay open beside a saved "10", so received boxes have to be compared as whole
    // numbers and not as pieces of text.
    Tasks().updateTaskBoxReceive(10, daily);
    EXPECT_EQ(SaveMgr::GetString(TaskMgr::DailyBoxReceivedBoxKey), "0,10");
    EXPECT_TRUE(Tasks().canReceiveBoxReward(1, daily));
}

TEST_F(TaskMgrTest, AQuotaBeyondItsPoolTakesEveryTaskOfThatDifficultyOnce) {
    Close();
    // Without a saved list the next start has to draw a new one, from the table put in below.
    SaveMgr::SetString(TaskMgr::DailyTaskKey, "");
    // The day has four tasks of difficulty 3 and six of difficulty 1.
    Use<Resources>().Put("ConfTable/task/taskPointCfg.txt",
                         "taskType\ttaskProportion\tpointProgress\trewardContent\tend\nheader\n"
                         "daily\t3,9;1,2;1,9\t20\tmatCoin,1\t\nweekly\t1,3\t40\tmatCoin,1\t\n");
    Start();
    std::string difficulties;
    std::set<std::string> ids;
    for (const auto& task : Tasks().GetTaskDatas(daily)) {
        difficulties += task->taskDifficult;
        ids.insert(task->taskId);
    }
    // Nine of difficulty 3 yield the four there are. Difficulty 1 is asked for twice, 2 and then
    // 9, and the second draw gets just the four left, six in all.
    EXPECT_EQ(difficulties, "3333111111");
    EXPECT_EQ(ids.size(), difficulties.size());
}

TEST_F(TaskMgrTest, ListsSurviveARestartAndAreRenewedWithTheirPeriod) {
    PlayALot();
    for (const auto list : {daily, weekly}) {
        // Leaves a claimed task and a received box in each list, so that both kinds of state are
        // there to be kept or renewed.
        Tasks().ClaimTask(Tasks().GetTaskDatas(list).back()->taskId, list);
        ASSERT_TRUE(Tasks().ClaimBox(0, list));
    }
    SaveMgr::SetMap("copy", SaveMgr::GetMap<std::string, std::string>(TaskMgr::DailyTaskKey));
    // Reading the saved map and writing it again must give the same text.
    EXPECT_EQ(SaveMgr::GetString(TaskMgr::DailyTaskKey), SaveMgr::GetString("copy"));
    const TaskDatas before = Tasks().GetTaskDatas(daily);
    Restart();
    EXPECT_TRUE(
        std::ranges::equal(before, Tasks().GetTaskDatas(daily), {}, &TaskData::SavedText, &TaskData::SavedText));

    // Sunday, which still belongs to the week.
    MoveClock(4 * day);
    Tasks().Init();
    EXPECT_EQ(Claimable(daily), 0);
    EXPECT_EQ(Tasks().GetPoints(daily), 0);
    // True although the points are back at 0: the call tells that the box was not received in this
    // period, not that it can be opened.
    EXPECT_TRUE(Tasks().canReceiveBoxReward(0, daily));
    EXPECT_FALSE(Dot(Root_Main_Task_daily).mIsShow);
    // Eight weekly tasks less the claimed one.
    EXPECT_EQ(Claimable(weekly), 7);
    EXPECT_FALSE(Tasks().canReceiveBoxReward(0, weekly));

    MoveClock(day);
    Tasks().Init();
    EXPECT_EQ(Claimable(weekly), 0);
    EXPECT_EQ(Tasks().GetPoints(weekly), 0);
    EXPECT_FALSE(Dot(Root_Main_Task_weekly).mIsShow);
    EXPECT_GT(Claimable(achieve), 0);
}

TEST_F(TaskMgrTest, AnAchievementShowsOnceItsPredecessorIsClaimed) {
    Kill(600);
    EXPECT_EQ(Visible(achieve, "avt002"), nullptr);
    EXPECT_TRUE(Dot(Root_Main_Task_achievement).IsLit("avt001"));
    ASSERT_TRUE(Tasks().ClaimTask("avt001", achieve));
    Restart();
    Kill(1);
    // The hidden achievement was counting all along: 600 kills before it showed and 1 after.
    EXPECT_EQ(Visible(achieve, "avt002")->taskBean->getProgress(), "601/2000");
    EXPECT_FALSE(Visible(achieve, "avt001")->IsClaimable());
    EXPECT_FALSE(Dot(Root_Main_Task_achievement).IsLit("avt001"));

    Tasks().resetTask(TaskIdStaticStr::KillMonster);
    // Restarting shows that the reset reached the save.
    Restart();
    EXPECT_EQ(Visible(achieve, "avt002")->taskBean->triggerNum, 0);
}

TEST_F(TaskMgrTest, ClaimableTasksSortFirstAndClaimedOnesLast) {
    Kill(2000);
    Tasks().ClaimTask("avt001", achieve);
    // Passed with the claimed task first and the claimable one last, so the sort has to move both.
    // The 2000 kills also finish avt002, whose target is 2000.
    const TaskDatas sorted = TaskMgr::sortTaskList({Visible(achieve, "avt001"), Tasks().GetTaskDatas(weekly).back(),
                                                    Visible(achieve, "avt021"), Visible(achieve, "avt002")});
    EXPECT_EQ(sorted[0]->taskId, "avt002");
    EXPECT_EQ(sorted[1]->taskId, "avt021");
    EXPECT_EQ(sorted[3]->taskId, "avt001");
}

} // namespace
} // namespace kestrun
