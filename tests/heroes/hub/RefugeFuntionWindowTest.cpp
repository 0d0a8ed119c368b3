/*
 * Follows one hero through the refuge window from recruitment to disbanding, and checks the
 * analytics written for both as well as the note on the emptied list.
 */
#include "heroes/hub/RefugeFuntionWindow.h"

#include "engine/app/Log.h"
#include "heroes/HeroTest.h"
#include "heroes/recruit/RecruitMgr.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

using testing::ContainsRegex;

using RefugeFuntionWindowTest = HeroTest;

TEST_F(RefugeFuntionWindowTest, AHeroIsReportedComingAndGoingAndTheEmptyListSaysSo) {
    // With no other heroes, the recruit is the whole list, so disbanding it must bring up the
    // note.
    Roster().RefreshHeroDatas({});
    RecruitMgr::Instance().AddRecruitQueue("rct01", 60);
    MoveClock(hour);
    UIManager::OpenUIWindow<RefugeFuntionWindow>()->ShowFuntionPanel("Recruit");

    // The desktop's host writes its analytics to the log.
    Use<Log>().keepOn = true;
    testing::internal::CaptureStderr();
    player.Tap("RecruitPanel/entry");
    player.Tap("ObtainRewardWindow/close");
    player.Tap("SelectGroup/Disband");
    const std::size_t notesBefore = CountShown("DisbandPanel/emptyNote");
    player.Tap("DisbandPanel/card");
    player.Tap("DisbandHeroConfirmWindow/confirm");
    const std::string log = testing::internal::GetCapturedStderr();
    Use<Log>().keepOn = false;

    // The character class accepts quotes with or without backslashes, as nested JSON escapes them.
    EXPECT_THAT(log, ContainsRegex(R"(role_get.*role_name[\\":]+[A-DS]_.*避难所招募.*role_use.*遣散)"));
    EXPECT_EQ(notesBefore, 0u);
    EXPECT_EQ(CountShown("DisbandPanel/emptyNote"), 1u);
}

} // namespace
} // namespace kestrun
