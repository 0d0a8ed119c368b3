/*
 * Checks tasks built from a code and a condition text: how reports move their progress, and how
 * they are worded. Each row of the first test builds a fresh task, feeds it the reports in order
 * and compares the progress text and the reached flag. The second test words every row of the task
 * table, so a new row is covered without a change here.
 */
#include "progression/tasks/TaskFactory.h"

#include "fight/actors/ActorInfo.h"
#include "frame/LanguageMgr.h"
#include "support/GameTest.h"
#include "tables/keys/taskCfg.h"

namespace kestrun {
namespace {

using TaskFactoryTest = GameTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(TaskFactoryTest, EachKindCountsOnlyWhatItsConditionNames) {
    using enum EMMonsterType;
    const struct {
        // The condition's format depends on the code. "10,1,normal" for 101 asks for 10 normal
        // monsters, so the boss in the second report is ignored and 7/10 remains.
        const char *code, *condition;
        // The order matters where the latest value counts: for 119, a 0.5 followed by a 0.4 ends
        // at 0/1.
        std::vector<ObjectArray> reports;
        // Done and target. Some kinds add up, as 10 + 1 = 11 for 104, others keep the best, as 31
        // out of 31 and 12 for 105. The first number may pass the target, but it stops at
        // 2147483647.
        const char* progress;
        bool reached;
    } cases[] = {
        {"101", "10,1,normal", {{"m1", normal, 7}, {"b1", boss, 3}}, "7/10", false},
        {"101", "2,1,2", {{"e1", jingying, 3}}, "3/2", true},
        {"101", "5,2,b0005", {{"b0005", boss, 1}, {"b0010", boss, 1}}, "1/5", false},
        {"102", "2,0", {{"L01", "1", "1", 1}, {"L01", "4", "2", 1}}, "2/2", true},
        {"102", "2,L01-2-3", {{"L01", "2", "3", 1}, {"L01", "3", "2", 1}, {"L02", "2", "3", 1}}, "1/2", false},
        {"103", "2", {{}, {}}, "2/2", true},
        {"104", "20", {{10}, {1}}, "11/20", false},
        {"105", "0,0,30", {{"hero001", "4", 31}, {"hero002", "5", 12}}, "31/30", true},
        {"106", "4,0,3", {{"hero001", "4", 2}, {"hero002", "5", 6}}, "2/3", false},
        {"107", "0,hero002,5", {{"hero001", "4", 9}, {"hero002", "5", 4}}, "4/5", false},
        {"108", "0,0,2", {{"hero001", "4", 1}, {"hero002", "5", 1}}, "2/2", true},
        {"109", "2,S", {{"S", 1}, {"SS", 1}}, "1/2", false},
        {"110", "1,417", {{"417", 1}}, "1/1", true},
        {"111", "50,matCoin", {{"matCoin", "30"}, {"matJinHua", "30"}}, "30/50", false},
        {"112", "3", {{}}, "1/3", false},
        {"113", "5,0,1", {{"hero001", "4", 1}}, "0/1", false},
        {"114", "bd01001,2", {{"bd01001", 1}, {"bd01002", 1}}, "1/2", false},
        {"115", "0,-1", {{"bd01001", 5}}, "1/1", true},
        {"115", "bd01001,6", {{"bd01001", 5}, {"bd01002", 6}}, "0/1", false},
        {"116", "1", {{}}, "1/1", true},
        {"117", "2,0", {{"matCoin", 1}, {"matCash", 1}}, "2/2", true},
        {"118", "3,5,0", {{"hero002", "5", 1}, {"hero001", "4", 1}}, "1/3", false},
        {"119", "bd01001,0.5", {{"bd01001", 0.5f}, {"bd01002", 0.1f}}, "1/1", true},
        {"119", "bd01001,0.5", {{"bd01001", 0.5f}, {"bd01001", 0.4f}}, "0/1", false},
        {"120", "9,matCoin", {{"matCoin", "5000000000"}, {"matCoin", "1"}}, "2147483647/9", true},
        {"121", "2", {{1}}, "1/2", false},
    };
    for (const auto& [code, condition, reports, progress, reached] : cases) {
        SCOPED_TRACE(std::string(code) + " " + condition);
        const auto task = TaskFactory::getTaskBean(code, condition);
        for (const ObjectArray& report : reports)
            task->trigger(report);
        EXPECT_EQ(task->getProgress(), progress);
        EXPECT_EQ(task->isAchieve, reached);
    }
    // An unknown code gives null, while a condition with too few parts throws: 105 takes three.
    EXPECT_EQ(TaskFactory::getTaskBean("122", "1"), nullptr);
    EXPECT_ANY_THROW(TaskFactory::getTaskBean("105", "0,0"));
}

TEST_F(TaskFactoryTest, EveryTaskOfTheTableIsWorded) {
    LanguageMgr::Instance().ChangeLanguageType(LanguageCode::english);
    for (const auto& row : Tables::taskCfg().Rows()) {
        const auto task = TaskFactory::getTaskBean(row.Text(taskCfgType::taskEffect), row.Text(taskCfgType::condition));
        // An opening brace left in the text would be a placeholder that got no value.
        EXPECT_THAT(task->getTaskDesc(), testing::AllOf(Not(HasSubstr("K:")), Not(HasSubstr("{")))) << row.Name();
    }
    // The fraction is worded as a percentage with two decimals.
    EXPECT_THAT(TaskFactory::getTaskBean("119", "bd01001,0.25")->getTaskDesc(), HasSubstr("25.00%"));
}

} // namespace
} // namespace kestrun
