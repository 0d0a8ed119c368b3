/*
 * Checks what the game asks of its host platform: videos, vibration, purchase reports and
 * analytics. A recording host takes the place of the real one and keeps every call as a line of
 * text, which the tests take out and compare. Messages in the other direction, such as the stages
 * of a video, are fed in through PlatfromAPI. Purchase parts and several reports go out over time,
 * so the tests have to step the game before they look.
 */
#include "server/host/PlatfromAPI.h"

#include "frame/LanguageMgr.h"
#include "frame/SettingMgr.h"
#include "frame/startup/GameInit.h"
#include "heroes/HeroDataMgr.h"
#include "items/MaterialsMgr.h"
#include "server/analytics/OVKProManager.h"
#include "server/host/Host.h"
#include "shop/videos/ADMgr.h"
#include "support/AppTest.h"
#include "tables/keys/adConfig.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps each call as its name and arguments, separated by blanks.
class RecordingHost final : public Host {
public:
    // A broken host throws before it records anything. Otherwise a call such as VIB with the
    // argument 10 is kept as "VIB 10".
    Json Call(std::string_view method, const Arguments& arguments) override {
        if (broken)
            throw std::runtime_error("the host is broken");
        std::string& call = calls.emplace_back(method);
        for (const Json& argument : arguments)
            call += ' ' + argument.Text();
        return {};
    }
    bool IsNetworkReachable() const override { return online; }
    // Empties the record as it hands it over, so each check sees just the calls made since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    bool online = false;
    bool broken = false;

private:
    std::vector<std::string> calls;
};

class HostTest : public AppTest {
protected:
    // Set up with the fixture, so the recording host is in place before a test body first touches
    // PlatfromAPI.
    RecordingHost& host = app.Provide<Host, RecordingHost>();
};

TEST_F(HostTest, VideosWaitForTheNetwork) {
    PlatfromAPI::Instance();
    // While the host is offline these steps must not start the ads. The first request for a video
    // therefore ends in a tip.
    Step(3);
    PlatfromAPI::Instance().ShowVedio({});
    EXPECT_EQ(GameTopTip::Shown(), LanguageMgr::GetNamed("video.loading"));
    host.online = true;
    Step(3);
    PlatfromAPI::Instance().ShowVedio({});
    // Covers both requests, yet holds a single showAds: the one made offline was neither passed on
    // nor made up for later. The set-up calls come before it.
    EXPECT_THAT(host.Take(),
                ElementsAre("initAds 0 0 Kestrun bx-channel bx-ad", HasSubstr("setPublicProperties Kestrun "),
                            "initAppLog 0 brevix false", "showAds"));
}

TEST_F(HostTest, OnlyTheThreeStrengthsVibrate) {
    // Goes one step beyond the strengths at either end: 1, 2 and 3 give 10, 30 and 90, while 0 and
    // 4 make no call.
    for (int level = 0; level <= 4; ++level) {
        SettingMgr::Instance().SetVibrateOpen(level);
        PlatfromAPI::Instance().Vibrate();
    }
    EXPECT_THAT(host.Take(), ElementsAre("VIB 10", "VIB 30", "VIB 90"));
}

TEST_F(HostTest, LargePurchasesAreReportedInPartsSecondsApart) {
    PlatfromAPI::Instance().CheckPurchaseEvent("g", "alipay", 128);
    // A purchase of 128 is reported whole and without any step in between.
    EXPECT_THAT(host.Take(), ElementsAre("purchaseEvent g alipay 128"));

    for (const int yuan : {199, 200, 300, 600})
        PlatfromAPI::Instance().CheckPurchaseEvent("g", "alipay", yuan);
    std::string parts;
    for (int period = 0; period < 60; ++period) {
        StepSeconds(3);
        const std::vector<std::string> calls = host.Take();
        // At most one report may go out in three seconds, and a period without any is allowed. The
        // 60 periods give the 16 expected reports ample time.
        EXPECT_LE(calls.size(), 1u);
        for (const std::string& call : calls)
            parts += call.substr(call.rfind(' '));
    }
    // Each amount was cut out together with the blank before it, hence the blank at the start. 199
    // still goes out whole, and the splitting begins with 200.
    EXPECT_EQ(parts, " 199 128 68 28 18 6 128 128 64 8 128 128 128 128 128 8");
}

TEST_F(HostTest, EventsAreTypedByTheirKeysAndStepsAreSentOnce) {
    OVKProManager& analytics = OVKProManager::Instance();
    // Dots separate the keys, and the number after # gives the type: "6.5" becomes a number under
    // 1, "7" stays text under 2. The key with type 3 is left out, as is the last one, for which
    // there is no value.
    analytics.SendEvent("e", "b#1.a#2.odd#3.surplus#1", {"6.5", "7", 1});
    analytics.SendOnBoarding(OVKBoardStepKey::KaiShiYouXiIcon);
    analytics.SendOnBoarding(OVKBoardStepKey::KaiShiYouXiIcon);
    analytics.SetUserProperty(OVK_User_Property::level_team, "x", OVK_User_PropertySetType::Set);
    analytics.SetUserProperty(OVK_User_Property::level_team, "x", OVK_User_PropertySetType::None);
    EXPECT_THAT(host.Take(), ElementsAre(R"(MrvTrackEvent e {"b":6.5,"a":"7"})",
                                         R"(MrvTrackEvent onboarding_retain {"onboarding_step":21})",
                                         R"(MrvUserSet {"level_team":"x"})"));

    // Calls to the host now throw. The frame has to survive that, and the question about videos
    // still gets its answer of 1.
    host.broken = true;
    Step();
    EXPECT_EQ(analytics.VedioIsReady(), 1);
}

TEST_F(HostTest, SpendingAndPausingAreReported) {
    GameInit::InitGame();
    // The manager has to exist before the pause, or nobody would be there to report it.
    OVKProManager::Instance();
    Step();
    app.SetPaused(true);
    app.SetPaused(false);
    EXPECT_THAT(host.Take(), Contains(HasSubstr("last_login_time"))) << "also before the tables have loaded";

    GameInit::Instance().InitNow();
    HeroList& heroes = HeroDataMgr::Instance().heroInfos();
    // The second and third hero are copies, not further pointers to the first, so raising their
    // levels leaves the first as it was.
    heroes = {heroes[0], std::make_shared<HeroInfo>(*heroes[0]), std::make_shared<HeroInfo>(*heroes[0])};
    heroes[1]->level = heroes[2]->level = 2;
    const std::int64_t coins = MaterialsMgr::GetGameCoin();
    MaterialsMgr::DelGameCoin(1);
    app.SetPaused(true);
    // Other reports may come in between and in any order. Spending is reported at once with the
    // balance before and after, the coins left with the pause.
    EXPECT_THAT(
        host.Take(),
        testing::IsSupersetOf<std::string>(
            {fmt::format(
                 R"(MrvTrackEvent resource_use {{"resource_name":"matCoin","change_num":1,"change_before":{},"change_after":{}}})",
                 coins, coins - 1),
             fmt::format(R"(MrvUserSet {{"current_coin":{}}})", coins - 1), R"(MrvUserSet {"role_max_num":2})"}));
}

TEST_F(HostTest, AVideoIsReportedFromItsButtonToItsEnd) {
    host.online = true;
    GameInit::InitGame();
    GameInit::Instance().InitNow();
    Step(3);
    UIManager::OpenUIWindow("SignInWindow");
    Step(2);
    ADMgr::Instance().ShowRewardVideo(adConfigKey::ad014, {});
    // The first "closed" follows a "verify" and counts as watched to the end. The second has none
    // of its own and is reported with 0, so a verification serves for one ending.
    for (const std::string word : {"shown", "verify", "closed", "closed"})
        PlatfromAPI::Instance().Receive(Host::videoMessage, word);

    std::vector<std::string> events = host.Take();
    // Leaves the events about ads, so that other calls do not disturb the comparison of their
    // order.
    std::erase_if(events, [](const std::string& call) { return !call.starts_with("MrvTrackEvent ad_"); });
    EXPECT_THAT(events, ElementsAre(HasSubstr(R"(ad_button_show {"ad_id":"sign_in")"),
                                    HasSubstr(R"(ad_button_start {"ad_id":"sign_in"})"),
                                    HasSubstr(R"(ad_button_end {"ad_id":"sign_in","is_view_complete":1})"),
                                    HasSubstr(R"(ad_button_end {"ad_id":"sign_in","is_view_complete":0})")));
}

} // namespace
} // namespace kestrun
