/*
 * Checks the rules around recruiting: the timed queue, what VIP privileges change, the counters of
 * draws and box progress, and the choice between two ways to pay. PinKind fixes the table cells a
 * test depends on, and State reaches the one manager that holds the queue and the progress.
 * MoveClock and Restart stand for time away from the game, so that saved state and timers are
 * tested together.
 */
#include "heroes/recruit/RecruitMgr.h"

#include "frame/LanguageMgr.h"
#include "frame/time/GameTimeMgr.h"
#include "heroes/HeroTest.h"
#include "heroes/recruit/RecruitBean.h"
#include "heroes/recruit/RecruitBtnController.h"
#include "tables/keys/recruit.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

class RecruitMgrTest : public HeroTest {
protected:
    static RecruitMgr& State() { return RecruitMgr::Instance(); }
    static void PinKind(recruitKey kind, recruitType column, const char* value) {
        Pin(Tables::recruit().Text(kind, column), value);
    }
};

TEST_F(RecruitMgrTest, TheQueueFillsReusesNamesAndWaitsAcrossARestart) {
    PinKind(recruitKey::rct01, recruitType::queueing, "3");
    for (int place = 0; place < 3; ++place)
        EXPECT_TRUE(State().AddRecruitQueue("rct01", 600));
    EXPECT_TRUE(State().IsRecruitQueueMax());
    EXPECT_FALSE(State().AddRecruitQueue("rct01", 600));
    State().DoEndRecuriteQueue("RecruitQueue1");
    EXPECT_TRUE(State().RecuriteQueueComplete("RecruitQueue1"));
    State().RemoveRecruitQueue("RecruitQueue1");
    // Takes the name that was just freed but goes to the end of the list, which is why it is found
    // at index 2 below.
    State().AddRecruitQueue("rct01", 900);

    MoveClock(600);
    Restart();
    EXPECT_EQ(State().RecruitQueueLists().at(2).queueName, "RecruitQueue1");
    // After 600 seconds the first entry is done, while the renewed one has 300 of its 900 left. A
    // name that is not in the queue counts as not complete.
    EXPECT_TRUE(State().RecuriteQueueComplete("RecruitQueue0"));
    EXPECT_FALSE(State().RecuriteQueueComplete("RecruitQueue1"));
    EXPECT_FALSE(State().RecuriteQueueComplete("RecruitQueue7"));
}

TEST_F(RecruitMgrTest, VipAddsPlacesAndCutsTheWaitAndGemPricesOnly) {
    PinKind(recruitKey::rct01, recruitType::queueing, "2");
    PinKind(recruitKey::rct01, recruitType::time, "1000");
    // Both prices are the same, so a discount given to the wrong currency would show.
    PinKind(recruitKey::rct01, recruitType::expend, "matCash,300;matCoin,300");
    const RecruitBean kind(recruitKey::rct01);
    const int extraPlaces = static_cast<int>(TopPrivilege(VipEftRewardType::ZhaoMuShuLiang).addFixed);
    ASSERT_GT(extraPlaces, 0);
    // Adds until the queue refuses, so its length afterwards is the real limit.
    while (State().AddRecruitQueue("rct01", 60)) {
    }
    EXPECT_EQ(std::ssize(State().RecruitQueueLists()), 2 + extraPlaces);

    EXPECT_NEAR(kind.GetRecruitTime(), 1000 * (1 - TopPrivilege(VipEftRewardType::ZhaoMuShiJian).addRate), 1);
    // 15% off 300 is 255 in single precision, and 254 if the sum is widened on the way.
    ASSERT_FLOAT_EQ(TopPrivilege(VipEftRewardType::XiaoHaoYuanBao).addRate, 0.15f);
    EXPECT_EQ(kind.expendMats()[0].Num, 255);
    EXPECT_EQ(kind.expendMats()[1].Num, 300);
}

TEST_F(RecruitMgrTest, APoolsCounterIsSharedAndEndsWithTheDayButBoxProgressStays) {
    // The counter belongs to the pool: 1 through rct02 and 10 through rct03 read as 11 from
    // either, while rct04 has its own.
    RecruitBean(recruitKey::rct02).AddRecruitNum(1);
    RecruitBean(recruitKey::rct03).AddRecruitNum(10);
    State().AddChooseProgress(60);
    // Takes the price of one box from the 60 points, which leaves the 10 that must outlast the
    // day.
    State().DelChooseProgress(RecruitMgr::GetChooseNeed(RecruitChooseBoxType::Cheng));
    Restart();
    EXPECT_EQ(RecruitBean(recruitKey::rct02).GetRecruitNum(), 11);
    EXPECT_EQ(RecruitBean(recruitKey::rct04).GetRecruitNum(), 0);

    MoveClock(day);
    GameTimeMgr::Instance().InvokeAll();
    EXPECT_EQ(RecruitBean(recruitKey::rct02).GetRecruitNum(), 0);
    EXPECT_EQ(State().GetChooseProgress(), 10);
}

TEST_F(RecruitMgrTest, ThePriceButtonPrefersTheItemAndKeepsToTheDailyLimit) {
    PinKind(recruitKey::rct03, recruitType::itemCost, "mtl601,10");
    PinKind(recruitKey::rct03, recruitType::dailyLimit, "20");
    auto& buttons = Show<RecruitBtnController>("RecruitButtons");
    std::string paid;
    buttons.MatClickCall = {buttons, [&] { paid += "gems "; }};
    buttons.ItemClickCall = {buttons, [&] { paid += "keys "; }};

    // One item short of the ten needed, so the other price is offered. SetInfo is called again
    // once the stock has changed.
    Hold("mtl601", 9);
    buttons.SetInfo(recruitKey::rct03);
    player.Tap("Cost_Mat_Item");
    Hold("mtl601", 12);
    buttons.SetInfo(recruitKey::rct03);
    EXPECT_EQ(CountShown("Cost_Mat_Item"), 0u);
    EXPECT_EQ(TextAt("itemCost"), "12/10");
    // Ten more draws reach the limit of 20 exactly and are allowed. From 11 they would make 21, so
    // the second tap pays nothing and shows a tip.
    RecruitBean(recruitKey::rct03).SetRecruitNum(10);
    player.Tap("Cost_Item_Item");
    RecruitBean(recruitKey::rct03).SetRecruitNum(11);
    player.Tap("Cost_Item_Item");
    EXPECT_EQ(paid, "gems keys ");
    EXPECT_EQ(GameTopTip::Shown(), LanguageMgr::GetValue(1092));
}

} // namespace
} // namespace kestrun
