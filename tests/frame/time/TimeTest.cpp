/*
 * Checks timers, waits, calendar helpers, cool-downs and periodic trackers against a clock that
 * moves only when told to, so ticks and dates can be stated exactly. Timers of DelayCB advance
 * through Pass, which calls their Update after each frame; the other tests use Step, StepSeconds
 * or MoveClock. Several tests share the fixture's callback and read how often it ran from calls.
 */
#include "engine/app/Time.h"
#include "frame/time/CoroutineMgr.h"
#include "frame/time/CountDownTimerManager.h"
#include "frame/time/DelayCB.h"
#include "frame/time/GameTimeHelper.h"
#include "frame/time/GameTimeMgr.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

constexpr int hour = 3600;

class TimeTest : public AppTest {
protected:
    // Frames are stepped one at a time, because a timer's result depends on how the time is cut
    // up: ten updates of 0.3 seconds are not one of 3.
    void Pass(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) {
            Step(1, seconds);
            DelayCB::Update();
        }
    }

    int calls = 0;
    Callback<> call{app, [this] { ++calls; }};
};

TEST_F(TimeTest, RepeatingTimersDropTheirOvershoot) {
    // At 0.3 seconds a frame the interval of 1 is passed on the fourth frame, at 1.2. The extra
    // 0.2 is dropped, so the next runs fall on frames 8 and 12, and 11 frames give two. Carrying
    // the overshoot along would give three by 3.3 seconds. The further 40 frames add one run, as
    // the limit is 3.
    DelayCB::CallBackOfIntervalTimer(1, call, 3);
    Pass(11, 0.3f);
    EXPECT_EQ(calls, 2);
    Pass(40, 0.3f);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimeTest, ATimersCallbackMayClearAllTimersAndAddOneToTheSamePass) {
    // The callback removes its own timer while it is running, along with the failing one that
    // waits behind it. The timer it then adds has no delay and must run in the same pass, once.
    DelayCB::CallBackOfIntervalTimer(0, {app, [this] {
                                             DelayCB::DestroyAllTimer();
                                             DelayCB::DelayCallBack(0, call);
                                         }});
    DelayCB::DelayCallBack(0, {app, [] { FAIL(); }});
    Pass(1, 0.02f);
    EXPECT_EQ(calls, 1);
    Pass(3, 0.02f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, ANameReachesAllItsTimersAndNoOthers) {
    DelayCB::CallBackOfIntervalTimer(1, call, TimerEvent::endless, false, "");
    DelayCB::CallBackOfIntervalTimer(1, call, TimerEvent::endless, false, "");
    DelayCB::DelayCallBack(1, true, call);
    // Both timers of that name run their callback once more as they are destroyed, which makes 2.
    // The delayed call was added without a name and stays.
    DelayCB::DestroyTimer("", true);
    EXPECT_EQ(calls, 2);
    EXPECT_THROW(DelayCB::GetTimer(""), std::out_of_range);
    // Game time now stands still, yet the delayed call comes due within the 3 seconds passed,
    // since its second argument makes it count unscaled time.
    Time::SetScale(0);
    Pass(10, 0.3f);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimeTest, AWaitRunsItsActionOnceWhenItsCheckHoldsOrItsGameTimeHasPassed) {
    bool ready = true;
    const auto check = [&] { return ready; };
    // The check already holds, so the action runs inside this call, before any frame is stepped.
    CoroutineMgr::WaitForCheckFun(check, call);
    EXPECT_EQ(calls, 1);

    ready = false;
    CoroutineMgr::WaitForCheckFun(check, call);
    Step(3);
    ready = true;
    Step(3);
    EXPECT_EQ(calls, 2);

    // The wait counts game time: a second at scale 0 adds nothing to the half second needed, and a
    // second at scale 1 completes it.
    Time::SetScale(0);
    CoroutineMgr::WaitForSeconds(0.5f, call);
    StepSeconds(1);
    EXPECT_EQ(calls, 2);
    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimeTest, WeeksTurnOnMondayAndDatesFollowTheCalendar) {
    // The clock starts at noon on 14 January 2026, a Wednesday. Four and a half days less a second
    // lead to the last second of Sunday the 18th, whose week began on Monday the 12th. The next
    // Sunday is the 25th, not the current day.
    MoveClock(4 * 24 * hour + 12 * hour - 1);
    EXPECT_EQ(GameTimeHelper::GetDateTimeString(), "2026-01-18 23:59:59");
    EXPECT_EQ(GameTimeHelper::GetWeekDayStr(), "2026-01-12");
    EXPECT_EQ(GameTimeHelper::GetNextWeekDay(DayOfWeek::Sunday), DateTime(2026, 1, 25));
    EXPECT_FALSE(GameTimeHelper::GetTimeOut("2026-01-19"));
    MoveClock(1);
    EXPECT_EQ(GameTimeHelper::GetWeekDayStr(), "2026-01-19");
    EXPECT_EQ(GameTimeHelper::GetTimeSpan("2026-01-18", true).Days(), -1);
    EXPECT_EQ(GameTimeHelper::GetDateTimeStringAfterDay(-1, "2024-03-01"), "2024-02-29");
}

TEST_F(TimeTest, TimeStampsRoundToTheNearestSecondAndHalvesToTheEvenOne) {
    auto& clock = static_cast<SteppedClock&>(Use<Clock>());
    const std::int64_t start = startMilliseconds / 1000;
    // The moves add up to 0.5, 1.2, 1.5 and 2.5 seconds after an even start. They round to 0, 1, 2
    // and 2; rounding halves up would give 1 and 3 for the first and last.
    for (const auto& [moved, expected] :
         {std::pair{500, start}, {700, start + 1}, {300, start + 2}, {1000, start + 2}}) {
        clock.Move(moved);
        EXPECT_EQ(GameTimeHelper::GetTimeStamp(), expected) << moved;
    }
    // Without rounding the result is in milliseconds, the sum of all four moves.
    EXPECT_EQ(GameTimeHelper::GetTimeStamp(false), startMilliseconds + 2500);
}

TEST_F(TimeTest, ACoolDownSurvivesAReloadAndAClockSetBack) {
    CountDownTimerManager& timers = CountDownTimerManager::Instance();
    timers.AddCountDownTimer("Life", 600);
    // 1250 seconds hold two full periods of 600 and 50 seconds of a third, leaving 550, or
    // 00:09:10. Restarting with false clears the count of 2 but keeps that remainder.
    MoveClock(1250);
    timers.Init();
    const auto life = timers.GetCountDownTimer("Life");
    EXPECT_EQ(life->GetCoolDownCount(), 2);
    life->RestarCurrentTime(false);
    EXPECT_EQ(life->GetCoolDownCount(), 0);
    EXPECT_EQ(life->GetCurrentTimeHMS(), "00:09:10");

    // The stored time now lies an hour ahead of the clock. The remaining time must be one full
    // period, not a period plus that hour.
    MoveClock(-hour);
    timers.Init();
    EXPECT_EQ(timers.GetCountDownTimer("Life")->GetCurrentTime(), 600);
    timers.ClearCountDownTimer("Life");
    EXPECT_FALSE(timers.GetCountDownTimer("Life"));
}

TEST_F(TimeTest, ATrackerTicksAtOnceThenPeriodicallyUnlessHeldOrEnded) {
    struct ThreeTicks : ITimeUpdateAble {
        void OnTrack() override { ++ticks; }
        bool IsEnd() override { return ticks == 3; }
        int ticks = 0;
    };
    const auto tracker = std::make_shared<ThreeTicks>();
    // The first tick comes on adding and the second after 10 seconds. The 20 held seconds bring
    // none. Of the 40 that follow only one tick counts, as IsEnd then reports 3 and the tracker is
    // let go.
    GameTimeMgr::Instance().AddTenSUpdater(tracker);
    StepSeconds(11);
    GameTimeMgr::Instance().SetHeld(true);
    StepSeconds(20);
    EXPECT_EQ(tracker->ticks, 2);
    GameTimeMgr::Instance().SetHeld(false);
    StepSeconds(40);
    EXPECT_EQ(tracker->ticks, 3);
}

TEST_F(TimeTest, TheLastTrackerToLeaveStopsThePassesAndTheNextStartsThemAfresh) {
    struct Counter : ITimeUpdateAble {
        void OnTrack() override { ++ticks; }
        int ticks = 0;
    };
    GameTimeMgr& trackers = GameTimeMgr::Instance();
    const auto first = std::make_shared<Counter>();
    const auto second = std::make_shared<Counter>();
    // The first counter leaves at 50 seconds and the second joins at 70, ticking at once. Its next
    // ticks are due at 130 and 190. A schedule left over from the first would tick it at 120,
    // within the 59 seconds checked below.
    trackers.AddMinUpdater(first);
    StepSeconds(50);
    trackers.RemoveMinUpdater(first);
    StepSeconds(20);
    trackers.AddMinUpdater(second);
    StepSeconds(59);
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(second->ticks, 1);
    StepSeconds(2);
    EXPECT_EQ(second->ticks, 2);
    StepSeconds(60);
    EXPECT_EQ(second->ticks, 3) << "one pass a minute, not two";
}

} // namespace
} // namespace kestrun
